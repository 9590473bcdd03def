#include "model/berechnung.h"

#include "model/dach_modell.h"
#include "model/schnell_sweep.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

namespace dachvis {

namespace {

constexpr std::int64_t SekundenProTag = 86400;

int InnenGroesse(std::int32_t anzahl)
{
    return std::min(anzahl, MaxRasterPunkte) - 2;
}

} // namespace

std::int64_t KriteriumToWert(double p)
{
    if (std::isnan(p))
        return 0;
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double grenze = 9223372036854775808.0;
    const double wert = std::nearbyint(p * WertEinsProzent);
    if (wert >= grenze)
        return std::numeric_limits<std::int64_t>::max();
    if (wert < -grenze)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(wert);
}

double LaufzeitSekunden()
{
    const auto jetzt = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(jetzt).count();
}

// At least four characters, padded with leading blanks. to_chars ignores the C locale, which a
// toolkit may have set.
std::string FestKomma42(double wert, std::string_view dezimalzeichen)
{
    char puffer[400];
    const auto [ende, fehler]
        = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 2);
    std::string text = fehler == std::errc {} ? std::string(puffer, ende) : std::string("0.00");
    if (text.size() < 4)
        text.insert(0, 4 - text.size(), ' ');
    if (const auto punkt = text.find('.'); punkt != std::string::npos)
        text.replace(punkt, 1, dezimalzeichen);
    return text;
}

std::int32_t VerstricheneSekunden(double start, double ende)
{
    const double sekunden = std::nearbyint(ende - start);
    if (!std::isfinite(sekunden))
        return 0;
    // Only the part below one day counts. fmod is exact, also beyond the int range. A clock
    // running backwards counts from the end of the day before.
    double tagesRest = std::fmod(sekunden, double { SekundenProTag });
    if (tagesRest < 0)
        tagesRest += SekundenProTag;
    return static_cast<std::int32_t>(tagesRest);
}

RechenErgebnis Calculate(
    DachModell& modell, RechenUmgebung& umgebung, const RechenOptionen& optionen)
{
    TRaster& raster = modell.Raster();
    const TIterationsParameter& iteration = modell.Iteration;

    const std::int64_t kriterium = KriteriumToWert(iteration.AbbruchKriterium);
    // Starts at the criterion so that the first test passes.
    std::int64_t abweichungsSumme = kriterium;
    const int nx = InnenGroesse(raster.AnzHor);
    const int ny = InnenGroesse(raster.AnzVer);
    const double start = optionen.Zeit();
    umgebung.RechnenBeschriften(RechenKnopf::Abbruch);
    umgebung.SetzeMauszeiger(Mauszeiger::Sanduhr);

    // The fast form holds the newest values while loaded; the grid is brought up to date
    // before anybody else may look at it.
    SchnellSweep* const schnell = optionen.Schnell;
    bool geladen = false;
    const auto zurueckschreiben = [&] {
        if (geladen)
            schnell->Zurueckschreiben(raster);
        geladen = false;
    };

    std::int32_t zaehler = 0;
    while (zaehler < iteration.MaxIteration && umgebung.RechnenGedrueckt()
        && abweichungsSumme >= kriterium) {
        ++zaehler;
        if (umgebung.ZufallsReihenfolge()) {
            zurueckschreiben();
            abweichungsSumme = SweepZufall(raster, nx, ny, modell.Zufall);
        } else if (schnell) {
            if (!geladen)
                schnell->Laden(raster, nx, ny);
            geladen = true;
            abweichungsSumme = schnell->Sweep();
        } else {
            abweichungsSumme = optionen.Zeilenweise(raster, nx, ny);
        }
        // A nested handler may set anything; the divisor must not become 0.
        if (zaehler % std::max(iteration.RefreshAnz, 1) != 0)
            continue;
        zurueckschreiben();
        umgebung.StatusText(
            { RechenStandArt::Fortschritt, zaehler, abweichungsSumme, 0, optionen.Dezimalzeichen });
        umgebung.EreignisseVerarbeiten();
        umgebung.FeldZeichnen();
    }
    zurueckschreiben();

    RechenErgebnis ergebnis;
    ergebnis.Iterationen = zaehler;
    ergebnis.AbweichungsSumme = abweichungsSumme;
    ergebnis.Sekunden = VerstricheneSekunden(start, optionen.Zeit());
    umgebung.StatusText({ RechenStandArt::Ende, zaehler, abweichungsSumme, ergebnis.Sekunden,
        optionen.Dezimalzeichen });
    umgebung.SetzeMauszeiger(Mauszeiger::Normal);
    umgebung.RechnenLoesen();
    umgebung.RechnenBeschriften(RechenKnopf::Neuberechnung);
    return ergebnis;
}

} // namespace dachvis
