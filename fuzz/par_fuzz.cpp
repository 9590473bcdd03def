// The disturbance files: reading, drawing, burning into the grid and editing with the mouse.
// The input is a header (paint-area and grid size, drain point, roof, colour scheme), a
// two-byte length n, n bytes of the file, and mouse actions.
#include "display/farb_tabelle.h"
#include "display/speicher_canvas.h"
#include "fuzz_eingabe.h"
#include "model/dach_modell.h"
#include "model/feld_anzeige.h"
#include "model/init_raster.h"
#include "stoerungen/bearbeiten.h"
#include "stoerungen/einbrennen.h"
#include "stoerungen/par_datei.h"
#include "stoerungen/param_umrechnung.h"
#include "stoerungen/stoerung.h"
#include "stoerungen/stoerung_zeichnen.h"
#include "temp_ordner.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace dachvis::fuzz {
namespace {

// The fields take what the grid rebuild shows; their limits are not the point here.
class OhneFelder final : public FeldAnzeige
{
public:
    void WertZeigen(Feld, double) override { }
    void NeuZeichnen() override { }
};

// A real number from the input: mostly a plain one, sometimes any bit pattern.
double Real(Eingabe& eingabe)
{
    const std::uint8_t art = eingabe.Byte();
    if (art >= 0xF0) {
        const std::uint64_t lo = eingabe.U32();
        return std::bit_cast<double>(lo | (std::uint64_t { eingabe.U32() } << 32));
    }
    return static_cast<std::int16_t>(eingabe.U16()) / 64.0;
}

// A grid resolution: mostly a small grid, which keeps the runs fast, sometimes one up to and
// beyond the largest, sometimes any 32-bit value.
std::int32_t Rastergroesse(Eingabe& eingabe)
{
    const std::uint8_t art = eingabe.Byte();
    if (art >= 0xF0)
        return eingabe.I32();
    if (art >= 0xC0)
        return static_cast<std::int32_t>(eingabe.U16() % 1200) - 100;
    return art % 64 - 4;
}

void ListePruefen(const TStoerungsListe& liste)
{
    FUZZ_PRUEFEN(liste.Anzahl <= MaxStoerungen);
    FUZZ_PRUEFEN(liste.Selektiert == 0 || liste.IstInListe(liste.Selektiert));
    FUZZ_PRUEFEN(liste.ZiehModus >= -1 && liste.ZiehModus <= 8);
}

void LesenPruefen(std::span<const std::uint8_t> par, TStoerungsListe& liste)
{
    const ParLadeErgebnis r = ParLesen(par, liste);
    const int saetze = static_cast<int>(par.size() / StoerungSatzGroesse);
    FUZZ_PRUEFEN(!r.Fehler);
    FUZZ_PRUEFEN(r.Geladen == std::min(saetze, MaxStoerungen));
    FUZZ_PRUEFEN(r.Ausgelassen == saetze - r.Geladen);
    FUZZ_PRUEFEN(liste.Anzahl == r.Geladen && liste.Selektiert == 0);

    // Records go through byte for byte, the reserved bytes and any NaN included.
    const std::vector<std::uint8_t> bytes = ParBytes(liste);
    const std::size_t erwartet = static_cast<std::size_t>(r.Geladen) * StoerungSatzGroesse;
    FUZZ_PRUEFEN(bytes.size() == erwartet);
    FUZZ_PRUEFEN(std::equal(bytes.begin(), bytes.end(), par.begin()));

    // The file reader sees the same records and counts as the reader of bytes.
    const std::filesystem::path datei = TempOrdner() / "stoerungen.par";
    DateiFuellen(datei, par);
    TStoerungsListe ausDatei;
    const ParLadeErgebnis d = ParDateiLaden(datei, ausDatei);
    FUZZ_PRUEFEN(!d.Fehler && d.Geladen == r.Geladen && d.Ausgelassen == r.Ausgelassen);
    FUZZ_PRUEFEN(ParBytes(ausDatei) == bytes);
}

// Burning writes cells of the grid in use only, with kinds and values a cell can hold.
void EinbrennenPruefen(const TRaster& vorher, const TRaster& nachher, const TStoerungsListe& liste)
{
    const std::int64_t spalten = std::clamp(nachher.AnzHor, 0, RasterStride);
    const std::int64_t zeilen = std::clamp(nachher.AnzVer, 0, RasterZellen / RasterStride);
    bool artErlaubt[256] = {};
    for (int k = 1; k <= liste.InGebrauch(); ++k)
        artErlaubt[liste.Stoerung(k).Art] = liste.Stoerung(k).Art <= paFliessend;
    constexpr std::size_t stride = RasterStride;
    for (std::size_t zeile = 0; zeile < RasterZellen / stride; ++zeile) {
        const std::size_t anfang = zeile * stride;
        // Most rows are untouched; compare them whole first.
        if (std::memcmp(&vorher.Werte[anfang], &nachher.Werte[anfang], stride * sizeof(RasterWert))
                == 0
            && std::memcmp(&vorher.Arten[anfang], &nachher.Arten[anfang], stride) == 0)
            continue;
        for (std::size_t u = anfang; u < anfang + stride; ++u) {
            if (vorher.Werte[u] == nachher.Werte[u] && vorher.Arten[u] == nachher.Arten[u])
                continue;
            FUZZ_PRUEFEN(static_cast<std::int64_t>(u % stride) < spalten);
            FUZZ_PRUEFEN(static_cast<std::int64_t>(zeile) < zeilen);
            FUZZ_PRUEFEN(artErlaubt[nachher.Arten[u]]);
            FUZZ_PRUEFEN(nachher.Werte[u] >= -WertGrenze && nachher.Werte[u] <= WertGrenze);
        }
    }
}

struct Flaechen
{
    SpeicherCanvas paintBox { 80, 60 };
    SpeicherCanvas bildPuffer { 80, 60 };
    TFarbTabelle farben {};
};

// Opening the parameter dialog and pressing OK unchanged keeps a box that lies on the roof.
void DialogPruefen(TStoerungsListe& liste, int k, const Massstab& m, Flaechen& f)
{
    if (!liste.IstInListe(k))
        return;
    const TStoerung vorher = liste.Stoerung(k);
    ParamDialogOk(liste, k, ParamAusStoerung(vorher, m), m,
        Zeichenflaeche { f.paintBox, f.bildPuffer, f.farben });
    const TStoerung& s = liste.Stoerung(k);
    const bool vernuenftig = m.W > 0 && m.H > 0 && m.W <= 100000 && m.H <= 100000
        && m.SizeHor >= 1e-3 && m.SizeHor <= 1e6 && m.SizeVer >= 1e-3 && m.SizeVer <= 1e6;
    const auto aufDach = [](std::int32_t p, int n) { return p >= 0 && p <= n; };
    if (vernuenftig && aufDach(vorher.X1, m.W) && aufDach(vorher.X2, m.W) && aufDach(vorher.Y1, m.H)
        && aufDach(vorher.Y2, m.H)) {
        FUZZ_PRUEFEN(s.X1 == vorher.X1 && s.X2 == vorher.X2);
        FUZZ_PRUEFEN(s.Y1 == vorher.Y1 && s.Y2 == vorher.Y2);
    }
    FUZZ_PRUEFEN(s.Rund <= 1 && !std::isnan(s.Widerstand) && s.Widerstand >= 0);
}

void Bearbeiten(Eingabe& eingabe, TStoerungsListe& liste, const Massstab& m, Flaechen& f)
{
    const Zeichenflaeche flaeche { f.paintBox, f.bildPuffer, f.farben };
    for (int schritt = 0; schritt < 64 && !eingabe.Leer(); ++schritt) {
        const std::uint8_t aktion = eingabe.Byte() % 7;
        const int x = eingabe.Koordinate();
        const int y = eingabe.Koordinate();
        switch (aktion) {
        case 0: {
            const LinksDruckErgebnis r = LinksDruck(liste, x, y, flaeche);
            FUZZ_PRUEFEN(r.NeuSelektiert == 0 || r.NeuSelektiert == liste.Selektiert);
            break;
        }
        case 1: {
            const int k = liste.Selektiert;
            const TStoerung vorher = liste.IstInListe(k) ? liste.Stoerung(k) : TStoerung {};
            ZiehSchritt(liste, LinkeTaste::Gehalten, x, y, flaeche);
            if (liste.IstInListe(k)) {
                // A drag never makes a proper box empty or inverted.
                const TStoerung& s = liste.Stoerung(k);
                FUZZ_PRUEFEN(vorher.X1 >= vorher.X2 || s.X1 < s.X2);
                FUZZ_PRUEFEN(vorher.Y1 >= vorher.Y2 || s.Y1 < s.Y2);
            }
            break;
        }
        case 2:
            ZiehSchritt(liste, LinkeTaste::Frei, x, y, flaeche);
            FUZZ_PRUEFEN(liste.ZiehModus == -1);
            break;
        case 3: {
            const int k = RechtsDruck(liste, x, y);
            FUZZ_PRUEFEN(k == 0 || k == liste.Selektiert);
            DialogPruefen(liste, k, m, f);
            break;
        }
        case 4: {
            const int vorher = liste.InGebrauch();
            const Anlegen a = StoerungAnlegen(liste,
                (x & 1) != 0 ? EinfuegeArt::Fliessend : EinfuegeArt::Konstant, x, y, f.paintBox,
                f.farben);
            FUZZ_PRUEFEN(a == Anlegen::Angelegt ? liste.InGebrauch() == vorher + 1
                                                : vorher == MaxStoerungen);
            break;
        }
        case 5: {
            const bool ausgewaehlt = liste.IstInListe(liste.Selektiert);
            const int vorher = liste.InGebrauch();
            const LoeschErgebnis r = SelektierteLoeschen(liste, f.paintBox, f.farben, [] {});
            FUZZ_PRUEFEN(r.Geloescht == ausgewaehlt);
            FUZZ_PRUEFEN(liste.InGebrauch() == vorher - (ausgewaehlt ? 1 : 0));
            break;
        }
        default:
            StoerungenZeichnen(f.paintBox, f.farben, liste);
            break;
        }
        ListePruefen(liste);
    }
}

} // namespace
} // namespace dachvis::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace dachvis;
    using namespace dachvis::fuzz;

    // One grid for the whole process, as the program has one: 1.25 MB is not made per run.
    static DachModell modell;
    static const auto vorher = std::make_unique<TRaster>();

    Eingabe eingabe(daten, groesse);
    const int w = eingabe.Koordinate();
    const int h = eingabe.Koordinate();
    TRaster& raster = modell.Raster();
    raster.AnzHor = Rastergroesse(eingabe);
    raster.AnzVer = Rastergroesse(eingabe);
    TDachParameter& dach = modell.Dach;
    dach.SizeHor = Real(eingabe);
    dach.SizeVer = Real(eingabe);
    dach.APosHor = Real(eingabe);
    dach.APosVer = Real(eingabe);
    dach.Links = Real(eingabe);
    dach.Oben = Real(eingabe);
    dach.Rechts = Real(eingabe);
    dach.Unten = Real(eingabe);
    dach.APunkt = Real(eingabe);
    const std::uint8_t schalter = eingabe.Byte();
    Flaechen flaechen;
    SetFarbSchema(flaechen.farben, schalter & 7);

    TStoerungsListe liste;
    // A drag may still be going on when a file is loaded.
    liste.ZiehModus = static_cast<std::int32_t>(schalter >> 4) % 10 - 1;
    const std::size_t parLaenge = eingabe.U16();
    LesenPruefen(eingabe.Bytes(parLaenge), liste);
    ListePruefen(liste);

    OhneFelder felder;
    InitRaster(modell, felder);
    // The drain point as the rebuild placed it, or any cell at all.
    const bool freierAbfluss = (schalter & 8) != 0;
    const int ax = freierAbfluss ? eingabe.Koordinate() : dach.APunktHor;
    const int ay = freierAbfluss ? eingabe.Koordinate() : dach.APunktVer;
    *vorher = raster;
    StoerungenEinbrennen(raster, liste, w, h, ax, ay);
    EinbrennenPruefen(*vorher, raster, liste);

    StoerungenZeichnen(flaechen.paintBox, flaechen.farben, liste);
    for (int k = 1; k <= liste.InGebrauch(); ++k)
        MarkierungZeichnen(flaechen.paintBox, liste.Stoerung(k));

    const Massstab massstab { dach.SizeHor, dach.SizeVer, w, h };
    Bearbeiten(eingabe, liste, massstab, flaechen);

    // What editing leaves is saved and loaded as it is.
    const std::vector<std::uint8_t> bytes = ParBytes(liste);
    TStoerungsListe geladen;
    ParLesen(bytes, geladen);
    FUZZ_PRUEFEN(ParBytes(geladen) == bytes);
    return 0;
}
