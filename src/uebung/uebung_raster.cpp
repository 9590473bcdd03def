#include "uebung/uebung_raster.h"

#include "model/dach_modell.h"
#include "model/feld_anzeige.h"
#include "model/init_raster.h"
#include "stoerungen/einbrennen.h"

#include <algorithm>

namespace dachvis {

namespace {

// The exercise builds its grid without showing anything in the settings column: the fields
// keep the roof of before, and no handler runs.
class StilleAnzeige final : public FeldAnzeige
{
public:
    void WertZeigen(Feld, double) override { }
    void NeuZeichnen() override { }
};

// The calculate button's environment without a window: always pressed, row by row.
void ZweitesLeckSetzen(TRaster& raster, const Leck& leck)
{
    const auto i = static_cast<std::size_t>(RasterIndex(leck.Spalte, leck.Zeile));
    raster.Arten[i] = paKonstantWert;
    raster.Werte[i] = ProzentToWert(0.0);
}

void RasterBauen(DachModell& modell, const TStoerungsListe* liste, int breite, int hoehe)
{
    StilleAnzeige still;
    InitRaster(modell, still);
    if (liste)
        StoerungenEinbrennen(
            modell.Raster(), *liste, breite, hoehe, modell.Dach.APunktHor, modell.Dach.APunktVer);
}

std::optional<UebungsAufgabe> MitLecksBauen(
    DachModell& modell, const TStoerungsListe* liste, UebungsAufgabe aufgabe, int breite, int hoehe)
{
    const Leck& erstes = aufgabe.Lecks.front();
    modell.Dach.APosHor = erstes.Ort.Hor;
    modell.Dach.APosVer = erstes.Ort.Ver;
    RasterBauen(modell, liste, breite, hoehe);
    for (std::size_t k = 1; k < aufgabe.Lecks.size(); ++k)
        ZweitesLeckSetzen(modell.Raster(), aufgabe.Lecks[k]);
    return aufgabe;
}

} // namespace

UebungsVorher VorherSichern(
    const DachModell& modell, const TStoerungsListe& liste, const TSonde& r, const TSonde& g)
{
    UebungsVorher vorher;
    vorher.Raster = std::make_unique<TRaster>(modell.Raster());
    vorher.Dach = modell.Dach;
    vorher.Iteration = modell.Iteration;
    vorher.FarbSchema = modell.FarbSchema;
    vorher.Liste = liste;
    vorher.RSonde = r;
    vorher.GSonde = g;
    return vorher;
}

void VorherZurueck(
    const UebungsVorher& vorher, DachModell& modell, TStoerungsListe& liste, TSonde& r, TSonde& g)
{
    if (vorher.Raster)
        modell.Raster() = *vorher.Raster;
    modell.Dach = vorher.Dach;
    modell.Iteration = vorher.Iteration;
    modell.FarbSchema = vorher.FarbSchema;
    liste = vorher.Liste;
    r = vorher.RSonde;
    g = vorher.GSonde;
}

std::optional<UebungsAufgabe> UebungAufbauen(DachModell& modell, const TStoerungsListe& liste,
    UebungsArt art, std::uint32_t nummer, int breite, int hoehe)
{
    const TStoerungsListe* hindernisse = art == UebungsArt::MitStoerungen ? &liste : nullptr;
    // The leaks are drawn on the roof as it will be, so none falls under a disturbance.
    RasterBauen(modell, hindernisse, breite, hoehe);
    const int anzahl = art == UebungsArt::ZweiLecks ? 2 : 1;
    auto lecks
        = LeckeZiehen(nummer, anzahl, modell.Raster(), modell.Dach.SizeHor, modell.Dach.SizeVer);
    if (!lecks)
        return std::nullopt;
    UebungsAufgabe aufgabe;
    aufgabe.Art = art;
    aufgabe.Nummer = nummer;
    aufgabe.Lecks = std::move(*lecks);
    return MitLecksBauen(modell, hindernisse, std::move(aufgabe), breite, hoehe);
}

SzenarioAufgabe UebungAufbauen(DachModell& modell, const TStoerungsListe& liste,
    const std::vector<MeterPunkt>& lecks, int breite, int hoehe)
{
    RasterBauen(modell, &liste, breite, hoehe);
    const TRaster& raster = modell.Raster();
    const int anzHor = std::min(raster.AnzHor, MaxRasterPunkte);
    const int anzVer = std::min(raster.AnzVer, MaxRasterPunkte);
    UebungsAufgabe aufgabe;
    aufgabe.Art = UebungsArt::Szenario;
    LeckProblem erstesProblem = LeckProblem::Keins;
    for (const MeterPunkt& ort : lecks) {
        const int spalte = MeterZuZelle(anzHor, ort.Hor, modell.Dach.SizeHor);
        const int zeile = MeterZuZelle(anzVer, ort.Ver, modell.Dach.SizeVer);
        LeckProblem problem = LeckProblem::Keins;
        if (spalte < 1 || spalte >= anzHor - 1 || zeile < 1 || zeile >= anzVer - 1) {
            problem = LeckProblem::AmRand;
        } else {
            // The grid holds the old drain point and the burnt list: a leak may sit on a free
            // cell or where the drain point is now, but not where a disturbance has been burnt.
            const std::uint8_t art
                = raster.Arten[static_cast<std::size_t>(RasterIndex(spalte, zeile))];
            if (art != paFrei && art != paAbflussPunkt)
                problem = LeckProblem::UnterStoerung;
        }
        if (problem == LeckProblem::Keins)
            aufgabe.Lecks.push_back({ spalte, zeile, ort });
        else if (erstesProblem == LeckProblem::Keins)
            erstesProblem = problem;
    }
    if (aufgabe.Lecks.empty())
        return { std::nullopt,
            erstesProblem == LeckProblem::Keins ? LeckProblem::AmRand : erstesProblem };
    return { MitLecksBauen(modell, &liste, std::move(aufgabe), breite, hoehe), LeckProblem::Keins };
}

} // namespace dachvis
