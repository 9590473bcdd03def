// The leak map: from the readings alone, how likely the leak is at each point of the roof, and
// which reading would narrow it down most.
#pragma once

#include "analyse/messungen.h"
#include "display/sonden.h"
#include "model/dach_parameter.h"
#include "model/raster.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace dachvis {

// The noise assumed on a reading's difference, in percent points, before the bar rounds it.
inline constexpr double StandardMessRauschen = 1.0;

struct LeckSteuerung
{
    // 0 ... 1, called now and then from the computing thread (may be empty).
    std::function<void(double anteil)> Fortschritt;
    // Set from another thread to stop; looked at between the steps, and within the selected
    // inversion every few thousand columns, but not inside the sparse factorisation.
    const std::atomic<bool>* Abbrechen = nullptr;
};

enum class LeckStatus {
    Fertig,
    Abgebrochen,
    // No candidate point gives the readings a probability above zero (in double precision):
    // the readings contradict the roof as set up, or the noise is taken as zero.
    NichtErklaert,
    // No usable roof (fewer than three points a side, no size), a reading with a probe off
    // the roof or a step outside -8 ... 8, a noise below zero or not a number, or no point at
    // all where a leak can be.
    UngueltigeEingabe,
};

struct LeckKarte
{
    LeckStatus Status = LeckStatus::UngueltigeEingabe;
    std::int32_t AnzHor = 0;
    std::int32_t AnzVer = 0;
    // Per grid point, index x + AnzHor * y: the probability that the leak is there; 0 where no
    // leak can be. Sums to 1. Empty unless Fertig.
    std::vector<double> Wahrscheinlichkeit;
    RasterPunkt Wahrscheinlichster;
    // The smallest set of points holding 90 % of the probability, most likely first, and the
    // roof area they stand for.
    std::vector<RasterPunkt> Bereich90;
    double Flaeche90 = 0; // m²
    // Points where a leak can be, and those left out because a leak there would cut a part of
    // the roof off from every fixed value (see leck_karte.cpp).
    std::int32_t Kandidaten = 0;
    std::int32_t Abgeschnitten = 0;
    // The reading (index into the list) that made the input invalid, when one did.
    std::optional<std::size_t> UngueltigeMessung;
};

// The bar's step for a difference R - G in percent: rounded to whole percent halves to even,
// through VergleichsStufen, as VergleichsWert does for two grid values.
int StufeFuerDifferenz(double prozent);

// The probability that a reading shows step stufe when the noise-free difference is prozent:
// the normal mass (standard deviation sigma) over the differences the bar shows as that step.
// With sigma 0, 1 for the step of the difference itself and 0 otherwise.
double StufenWahrscheinlichkeit(int stufe, double prozent, double sigma);

// The grid point a probe at pos metres reads on a side of groesse metres and anzahl points:
// the point whose cell of groesse / anzahl metres holds the position, the last for the far
// edge (the rule SondeSetzen follows through the pixels).
int SondenPunkt(double pos, double groesse, std::int32_t anzahl);

// The leak map for the roof as set up: the grid's kinds and values with the drain point
// (dach.APunktHor / APunktVer, when that cell still is the drain point) taken away, the leak's
// resistance dach.APunkt, the readings and the noise sigma in percent points.
LeckKarte LeckKarteBerechnen(const TRaster& raster, const TDachParameter& dach,
    std::span<const SondenMessung> messungen, double sigma = StandardMessRauschen,
    const LeckSteuerung& steuerung = {});

// What each candidate's leak would make the probes read: per grid point asked for, per
// candidate, the real-valued steady state in percent.
struct LeckVorhersage
{
    LeckStatus Status = LeckStatus::UngueltigeEingabe;
    std::vector<RasterPunkt> Kandidaten;
    std::vector<std::vector<double>> Werte;
};

LeckVorhersage LeckVorhersagen(const TRaster& raster, const TDachParameter& dach,
    std::span<const RasterPunkt> punkte, const LeckSteuerung& steuerung = {});

struct VorschlagsRaster
{
    // Distance between the two probes of a pair, m.
    double Abstand = 1.0;
    // At most this many pair origins over the roof; their lattice is coarsened to keep to it,
    // as each lattice point costs a solve with the factorised roof (about 30 ms at 499 x 499).
    int MaxUrsprunge = 36;
    // The expectation looks at no more than this many of the most likely points.
    int MaxPunkte = 4000;
};

struct MessVorschlag
{
    LeckStatus Status = LeckStatus::UngueltigeEingabe;
    // The pair to measure next (Stufe unused), when Fertig.
    SondenMessung Paar;
    // The expected area of the 90 % region after that reading, and the area now, m².
    double ErwarteteFlaeche90 = 0;
    double Flaeche90Jetzt = 0;
    std::int32_t GeprueftePaare = 0;
};

// Among probe pairs on a lattice over the roof, horizontal and vertical, the one whose reading
// leaves the smallest expected 90 % area (expectation over the current map and the steps it
// makes likely).
MessVorschlag NaechsteMessung(const TRaster& raster, const TDachParameter& dach,
    std::span<const SondenMessung> messungen, double sigma = StandardMessRauschen,
    const VorschlagsRaster& gitter = {}, const LeckSteuerung& steuerung = {});

} // namespace dachvis
