// The grid of an exercise: what the window held before it, so that leaving gives it back
// exactly, and the roof built around the hidden leaks and relaxed without being shown.
#pragma once

#include "display/sonden.h"
#include "model/berechnung.h"
#include "model/dach_parameter.h"
#include "model/iterations_parameter.h"
#include "model/raster.h"
#include "stoerungen/stoerung.h"
#include "uebung/uebung.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace dachvis {

class DachModell;

// Everything an exercise changes in the model, as it was before the exercise.
struct UebungsVorher
{
    std::unique_ptr<TRaster> Raster;
    TDachParameter Dach;
    TIterationsParameter Iteration;
    std::int32_t FarbSchema = 0;
    TStoerungsListe Liste;
    TSonde RSonde;
    TSonde GSonde;
};

UebungsVorher VorherSichern(
    const DachModell& modell, const TStoerungsListe& liste, const TSonde& r, const TSonde& g);
// Writes it all back; the grid object stays the same (a reference to it stays valid).
void VorherZurueck(
    const UebungsVorher& vorher, DachModell& modell, TStoerungsListe& liste, TSonde& r, TSonde& g);

// Builds the grid of an exercise of the given kind on the model's roof: the drain point moves
// to the first hidden leak, the disturbances are burnt in for UebungsArt::MitStoerungen (for
// a paint area of breite x hoehe pixels, as switching off the edit mode burns them), a
// second leak becomes a single cell of 0 % constant resistance. The number fields are not
// touched; the model's drain-point position holds the hidden one until it is restored.
// Nothing when the roof has no room for a leak; the grid is rebuilt all the same, and the
// caller gives back what it held before.
std::optional<UebungsAufgabe> UebungAufbauen(DachModell& modell, const TStoerungsListe& liste,
    UebungsArt art, std::uint32_t nummer, int breite, int hoehe);

// Why a leak given from outside cannot be hidden: it lies on the roof's edge (or beyond it),
// or under a disturbance, where the disturbance would be burnt over it and no reading could
// find it.
enum class LeckProblem { Keins, AmRand, UnterStoerung };

struct SzenarioAufgabe
{
    std::optional<UebungsAufgabe> Aufgabe;
    // Why no leak remained, when Aufgabe is empty.
    LeckProblem Problem = LeckProblem::Keins;
};

// The same for leaks given in metres (from a scenario): the disturbances of the list are
// burnt in, the first leak is the drain point, every further one a 0 % cell. Leaks outside
// the grid's interior or under a disturbance are left out; no exercise when none remains,
// with the problem of the first leak.
SzenarioAufgabe UebungAufbauen(DachModell& modell, const TStoerungsListe& liste,
    const std::vector<MeterPunkt>& lecks, int breite, int hoehe);

} // namespace dachvis
