/*
 * Places the hidden leaks of an exercise by seeded random draws, turns pairs of probe placements
 * into logged readings and closes an attempt with a result row. LeckeZiehen checks each drawn cell
 * against the kinds in the grid and the leaks already found, then stores its place in metres. An
 * Uebung collects readings through SondeGesetzt until Aufloesen stores the result, which also
 * stops the logging. Times come in as seconds from the caller, so start and end must be read from
 * the same clock.
 */
#include "uebung/uebung.h"

#include "platform/text_vorlage.h"
#include "uebung/uebung_zufall.h"

#include <algorithm>
#include <cmath>

namespace dachvis {

namespace {

// Draws before a second leak may lie close to the first, and before the drawing gives up on
// a grid that disturbances cover almost wholly and searches it in order instead.
constexpr int ZuegeMitAbstand = 2000;
constexpr int ZuegeHoechstens = 4000;

bool LeckErlaubt(const TRaster& raster, int spalte, int zeile)
{
    // The drain point of the roof as it was does not count: the exercise moves it.
    const TPunktArt art = raster.Arten[static_cast<std::size_t>(RasterIndex(spalte, zeile))];
    return art == paFrei || art == paAbflussPunkt;
}

// Compares squared distances in cells, which avoids a root: with mindestens 5, an offset of 3
// columns and 4 rows passes, since 25 >= 25. An empty list passes, so the first leak is bound by
// its cell alone.
bool WeitGenug(const std::vector<Leck>& lecks, int spalte, int zeile, int mindestens)
{
    return std::all_of(lecks.begin(), lecks.end(), [&](const Leck& l) {
        const int dx = l.Spalte - spalte;
        const int dy = l.Zeile - zeile;
        return dx * dx + dy * dy >= mindestens * mindestens && (dx != 0 || dy != 0);
    });
}

} // namespace

std::string_view UebungsArtKennung(UebungsArt art)
{
    switch (art) {
    case UebungsArt::Einfach:
        return "einfach";
    case UebungsArt::MitStoerungen:
        return "mit Störungen";
    case UebungsArt::ZweiLecks:
        return "zwei Lecks";
    case UebungsArt::Szenario:
        return "aus Szenario";
    }
    return {};
}

std::string UebungsArtText(UebungsArt art)
{
    switch (art) {
    case UebungsArt::Einfach:
        return TextVorlage("Uebung", "einfach");
    case UebungsArt::MitStoerungen:
        return TextVorlage("Uebung", "mit Störungen");
    case UebungsArt::ZweiLecks:
        return TextVorlage("Uebung", "zwei Lecks");
    case UebungsArt::Szenario:
        return TextVorlage("Uebung", "aus Szenario");
    }
    return {};
}

// A grid of 50 columns over 10 m puts column 5 at 5 * 10 / 50 = 1 m. A grid without points gives
// the corner (0, 0) instead of a division by zero.
MeterPunkt ZellenOrt(int spalte, int zeile, const TRaster& raster, double sizeHor, double sizeVer)
{
    const int anzHor = std::min(raster.AnzHor, MaxRasterPunkte);
    const int anzVer = std::min(raster.AnzVer, MaxRasterPunkte);
    if (anzHor <= 0 || anzVer <= 0)
        return {};
    return { spalte * sizeHor / anzHor, zeile * sizeVer / anzVer };
}

std::optional<std::vector<Leck>> LeckeZiehen(
    std::uint32_t nummer, int anzahl, const TRaster& raster, double sizeHor, double sizeVer)
{
    const int anzHor = std::min(raster.AnzHor, MaxRasterPunkte);
    const int anzVer = std::min(raster.AnzVer, MaxRasterPunkte);
    const int breite = anzHor - 2 * LeckRandAbstand;
    const int hoehe = anzVer - 2 * LeckRandAbstand;
    // The negated comparisons also turn away NaN sizes. With 5 points each way breite and hoehe
    // are 1, which leaves the middle cell alone.
    if (breite < 1 || hoehe < 1 || anzahl < 1 || !(sizeHor > 0) || !(sizeVer > 0))
        return std::nullopt;

    UebungsZufall zufall(nummer);
    // Two leaks a quarter of the roof apart, where there is room, so the needle can tell them.
    const int abstand = std::max(1, std::min(breite, hoehe) / 4);
    std::vector<Leck> lecks;
    const auto aufnehmen = [&](int spalte, int zeile) {
        lecks.push_back({ spalte, zeile, ZellenOrt(spalte, zeile, raster, sizeHor, sizeVer) });
    };
    while (static_cast<int>(lecks.size()) < anzahl) {
        bool gefunden = false;
        for (int zug = 0; zug < ZuegeHoechstens && !gefunden; ++zug) {
            // Column first, then row, both drawn even if the cell is then refused: this order is
            // part of what ties an exercise number to its leaks. Another order would move the
            // leaks of known numbers.
            const int spalte = LeckRandAbstand + zufall.Zahl(breite);
            const int zeile = LeckRandAbstand + zufall.Zahl(hoehe);
            // On an inner area of 46 by 26 cells abstand is 26 / 4 = 6. Tries 0 to 1999 demand
            // that distance, tries 2000 to 3999 merely a different cell.
            const int mindestens = zug < ZuegeMitAbstand ? abstand : 1;
            if (LeckErlaubt(raster, spalte, zeile) && WeitGenug(lecks, spalte, zeile, mindestens)) {
                aufnehmen(spalte, zeile);
                gefunden = true;
            }
        }
        // The sweep takes the first permitted cell row by row and uses no random numbers, so the
        // result still depends on number and roof alone. It also makes failure certain: nothing is
        // returned only if no permitted cell is left.
        for (int zeile = LeckRandAbstand; zeile < LeckRandAbstand + hoehe && !gefunden; ++zeile)
            for (int spalte = LeckRandAbstand; spalte < LeckRandAbstand + breite && !gefunden;
                 ++spalte)
                if (LeckErlaubt(raster, spalte, zeile) && WeitGenug(lecks, spalte, zeile, 1)) {
                    aufnehmen(spalte, zeile);
                    gefunden = true;
                }
        // All or nothing: a first leak already found is dropped if the second has no place.
        if (!gefunden)
            return std::nullopt;
    }
    return lecks;
}

double Abstand(const MeterPunkt& a, const MeterPunkt& b)
{
    return std::hypot(a.Hor - b.Hor, a.Ver - b.Ver);
}

PfeilRichtung PfeilRichtungBei(RasterWert rWert, RasterWert gWert)
{
    if (rWert < gWert)
        return PfeilRichtung::ZurRSonde;
    if (gWert < rWert)
        return PfeilRichtung::ZurGSonde;
    return PfeilRichtung::Keiner;
}

// Richtung compares the raw readings while Stufe comes from VergleichsWert, so a reading can have
// a direction and still a Stufe of 0. PfeilZeichnen relies on the two being separate.
Messung MessungAus(const TSonde& r, const TSonde& g)
{
    Messung messung;
    messung.R = { r.PosHor, r.PosVer };
    messung.G = { g.PosHor, g.PosVer };
    messung.RWert = r.Wert;
    messung.GWert = g.Wert;
    messung.Stufe = VergleichsWert(r.Wert, g.Wert);
    messung.Richtung = PfeilRichtungBei(r.Wert, g.Wert);
    return messung;
}

Uebung::Uebung(UebungsAufgabe aufgabe, double startSekunden)
    : aufgabe_(std::move(aufgabe))
    , start_(startSekunden)
{ }

// Placing R, R, G gives one reading, at G, with R where it was put last. After the reveal the
// flags are still set, but nothing is logged.
std::optional<Messung> Uebung::SondeGesetzt(SondenArt art, const TSonde& r, const TSonde& g)
{
    sondenSichtbar_ = true;
    (art == SondenArt::R ? rNeu_ : gNeu_) = true;
    if (!rNeu_ || !gNeu_ || Aufgeloest())
        return std::nullopt;
    // Both flags fall together, so the next reading needs both probes again, not just the one that
    // moves.
    rNeu_ = gNeu_ = false;
    messungen_.push_back(MessungAus(r, g));
    return messungen_.back();
}

// Drops a half-finished pair only. The logged readings stay, and so does sondenSichtbar_.
void Uebung::SondenZurueckgesetzt()
{
    rNeu_ = gNeu_ = false;
}

const ErgebnisZeile& Uebung::Aufloesen(double jetztSekunden, int nr)
{
    // A repeated call ignores its time and number, so the row cannot change once it has been
    // shown.
    if (ergebnis_)
        return *ergebnis_;
    ErgebnisZeile zeile;
    zeile.Nr = nr;
    zeile.Art = aufgabe_.Art;
    zeile.Nummer = aufgabe_.Nummer;
    zeile.Szenario = aufgabe_.Szenario;
    zeile.Messungen = static_cast<int>(messungen_.size());
    // A clock that has gone back counts as 0 s rather than a negative time.
    zeile.Sekunden = std::max(0.0, jetztSekunden - start_);
    zeile.Tipp = tipp_;
    for (const Leck& leck : aufgabe_.Lecks) {
        zeile.Lecks.push_back(leck.Ort);
        if (tipp_) {
            const double d = Abstand(*tipp_, leck.Ort);
            // Keeps the smaller distance: leaks 3 m and 1.5 m from the guess give 1.5. Without a
            // guess the field stays empty, which ErgebnisText shows as "kein Tipp".
            zeile.Abstand = zeile.Abstand ? std::min(*zeile.Abstand, d) : d;
        }
    }
    // Aufgeloest() is true from here on. The row holds its own copy of the guess, so a later
    // TippSetzen does not reach it.
    ergebnis_ = std::move(zeile);
    return *ergebnis_;
}

std::string ErgebnisText(const ErgebnisZeile& zeile, std::string_view dezimal)
{
    const std::string abstand = zeile.Abstand ? Einsetzen(TextVorlage("Uebung", "Abstand %1 m"),
                                    { FestKomma(*zeile.Abstand, 0, dezimal) })
                                              : TextVorlage("Uebung", "kein Tipp");
    // Singular for exactly 1; 0 takes the plural.
    const std::string messungen
        = Einsetzen(zeile.Messungen == 1 ? TextVorlage("Uebung", "%1 Messung")
                                         : TextVorlage("Uebung", "%1 Messungen"),
            { std::to_string(zeile.Messungen) });
    return Einsetzen(TextVorlage("Uebung", "%1 · %2 · %3 s"),
        { abstand, messungen, std::to_string(RundenGerade(zeile.Sekunden)) });
}

std::optional<std::string> CursorOrtText(
    double sizeHor, double sizeVer, int x, int y, int breite, int hoehe, std::string_view dezimal)
{
    if (breite <= 0 || hoehe <= 0)
        return std::nullopt;
    return FestKomma(PixelMeter(x, sizeHor, breite), 5, dezimal) + " / "
        + FestKomma(PixelMeter(y, sizeVer, hoehe), 5, dezimal) + " m";
}

} // namespace dachvis
