// The search exercise: a hidden leak (or two) on the roof, the readings the trainee takes with
// the two probes, the guess, and the result of an attempt. Nothing here knows a window.
#pragma once

#include "display/sonden.h"
#include "model/raster.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dachvis {

enum class UebungsArt {
    Einfach, // the current roof without disturbances
    MitStoerungen, // the current disturbances, seen as obstacles
    ZweiLecks, // a second hidden leak, a single cell of 0 % constant resistance
    Szenario, // leak, roof and disturbances from a scenario file
};

// "einfach", "mit Störungen", "zwei Lecks", "aus Szenario", as the results file names the kind
// whatever the language of the texts.
std::string_view UebungsArtKennung(UebungsArt art);
// The same in the language of the texts, for the windows and the report.
std::string UebungsArtText(UebungsArt art);

// A leak needs at least one grid point between itself and the edge: the edge cells hold
// fixed values, and a leak beside them would be found by looking at the edge fields.
inline constexpr int LeckRandAbstand = 2;

// A place on the roof in metres from its top-left corner.
struct MeterPunkt
{
    double Hor = 0;
    double Ver = 0;
    friend bool operator==(const MeterPunkt&, const MeterPunkt&) = default;
};

struct Leck
{
    int Spalte = 0;
    int Zeile = 0;
    // The grid point's place in metres, as the drain-point fields would hold it.
    MeterPunkt Ort;
    friend bool operator==(const Leck&, const Leck&) = default;
};

// Draws anzahl leaks for exercise number nummer on a grid whose disturbances are already
// burnt in: each in a cell at least LeckRandAbstand points from every edge and not under a
// disturbance (a disturbance would bury it), a second one apart from the first. The same
// number on the same roof gives the same leaks. Nothing when the grid has no such cell (it
// needs at least 5 points each way).
std::optional<std::vector<Leck>> LeckeZiehen(
    std::uint32_t nummer, int anzahl, const TRaster& raster, double sizeHor, double sizeVer);

// The grid point's place in metres for a cell: the inverse of the drain point's cell rule.
MeterPunkt ZellenOrt(int spalte, int zeile, const TRaster& raster, double sizeHor, double sizeVer);

double Abstand(const MeterPunkt& a, const MeterPunkt& b);

// Which probe the arrow of a reading points to: the one with the lower reading, nearer the
// leak. Equal readings give no direction.
enum class PfeilRichtung { Keiner, ZurRSonde, ZurGSonde };
PfeilRichtung PfeilRichtungBei(RasterWert rWert, RasterWert gWert);

// One complete reading: both probes placed since the reading before.
struct Messung
{
    MeterPunkt R;
    MeterPunkt G;
    RasterWert RWert = 0;
    RasterWert GWert = 0;
    // Boxes the bar lit: negative toward the R-Sonde, positive toward the G-Sonde.
    int Stufe = 0;
    PfeilRichtung Richtung = PfeilRichtung::Keiner;
};

Messung MessungAus(const TSonde& r, const TSonde& g);

// What the exercise is: how it was set and where the leaks are.
struct UebungsAufgabe
{
    UebungsArt Art = UebungsArt::Einfach;
    std::uint32_t Nummer = 0; // the seed; 0 for an exercise from a scenario
    std::string Szenario; // the scenario file's name, for an exercise from one
    std::vector<Leck> Lecks;
};

// One attempt, as the results table of the session keeps it.
struct ErgebnisZeile
{
    int Nr = 0;
    UebungsArt Art = UebungsArt::Einfach;
    std::uint32_t Nummer = 0;
    std::string Szenario;
    int Messungen = 0;
    double Sekunden = 0;
    std::optional<MeterPunkt> Tipp;
    // From the guess to the nearest leak; nothing without a guess.
    std::optional<double> Abstand;
    std::vector<MeterPunkt> Lecks;
    // From the leak map of the attempt's readings, once it has been shown after the reveal:
    // the area of its 90 % region and whether a hidden leak lay in that region.
    std::optional<double> Flaeche90;
    std::optional<bool> LeckImBereich;
};

// One exercise from its start to its reveal.
class Uebung
{
public:
    Uebung(UebungsAufgabe aufgabe, double startSekunden);

    const UebungsAufgabe& Aufgabe() const { return aufgabe_; }

    // A probe has been placed (r and g as they are now). Returns the reading it completes when
    // the other probe has been placed since the last reading; the reading is logged.
    std::optional<Messung> SondeGesetzt(SondenArt art, const TSonde& r, const TSonde& g);
    // The program has put both probes back to their corners: a reading needs both placed anew.
    void SondenZurueckgesetzt();
    // True once a probe has been placed in this exercise, so that its markers belong on the
    // picture.
    bool SondenSichtbar() const { return sondenSichtbar_; }
    const std::vector<Messung>& Messungen() const { return messungen_; }

    void TippSetzen(const MeterPunkt& tipp) { tipp_ = tipp; }
    const std::optional<MeterPunkt>& Tipp() const { return tipp_; }

    bool Aufgeloest() const { return ergebnis_.has_value(); }
    // Ends the search: the result with the distance from the guess to the nearest leak. A
    // second call returns the first result.
    const ErgebnisZeile& Aufloesen(double jetztSekunden, int nr);
    const std::optional<ErgebnisZeile>& Ergebnis() const { return ergebnis_; }

private:
    UebungsAufgabe aufgabe_;
    double start_ = 0;
    bool rNeu_ = false;
    bool gNeu_ = false;
    bool sondenSichtbar_ = false;
    std::vector<Messung> messungen_;
    std::optional<MeterPunkt> tipp_;
    std::optional<ErgebnisZeile> ergebnis_;
};

// "Abstand 1.25 m · 7 Messungen · 83 s" with the given decimal separator; without a guess
// "kein Tipp" stands for the distance. In the language of the texts.
std::string ErgebnisText(const ErgebnisZeile& zeile, std::string_view dezimal);

// "%5.2f / %5.2f m": the pointer's place without the value beneath, for the read-out while
// the field is hidden. Nothing when the area has no pixels.
std::optional<std::string> CursorOrtText(
    double sizeHor, double sizeVer, int x, int y, int breite, int hoehe, std::string_view dezimal);

} // namespace dachvis
