// The run of the calculate button: sweeps until the summed change of an iteration falls below
// the criterion, the iteration limit is reached or the button is released, showing progress
// and letting the window handle its events every RefreshAnz iterations.
#pragma once

#include "model/solver.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dachvis {

class DachModell;
class SchnellSweep;

// The captions of the calculate button: idle, and while a run is in progress.
enum class RechenKnopf { Neuberechnung, Abbruch };

// What a run has to show in the status bar: its progress every RefreshAnz iterations, and its
// end with the seconds it took.
enum class RechenStandArt { Fortschritt, Ende };

struct RechenStand
{
    RechenStandArt Art = RechenStandArt::Fortschritt;
    std::int32_t Iterationen = 0;
    // The summed change of the last iteration in cell units (8192 a percent point), or the
    // criterion if none ran.
    std::int64_t AbweichungsSumme = 0;
    // Only at the end.
    std::int32_t Sekunden = 0;
    // The user's decimal separator, as the run was given it (RechenOptionen).
    std::string Dezimalzeichen = ".";

    friend bool operator==(const RechenStand&, const RechenStand&) = default;
};

enum class Mauszeiger { Normal, Sanduhr };

// What a run needs of the main window.
class RechenUmgebung
{
public:
    virtual ~RechenUmgebung() = default;

    // The calculate button is still down; a click during the event processing lifts it.
    virtual bool RechnenGedrueckt() = 0;
    // Lifts the button without running its click handler.
    virtual void RechnenLoesen() = 0;
    virtual void RechnenBeschriften(RechenKnopf knopf) = 0;
    // The random-order check box; asked before every iteration.
    virtual bool ZufallsReihenfolge() = 0;
    // The second panel of the status bar.
    virtual void StatusText(const RechenStand& stand) = 0;
    virtual void SetzeMauszeiger(Mauszeiger zeiger) = 0;
    // Handles the pending events of the window; any handler may run in here, a rebuild of the
    // grid and a nested run included.
    virtual void EreignisseVerarbeiten() = 0;
    // Draws the field picture from the grid into the paint area now.
    virtual void FeldZeichnen() = 0;
};

// A clock in seconds; only differences count.
using Uhr = std::function<double()>;

// Seconds of a steady clock: a run's duration does not jump when the system time is set.
double LaufzeitSekunden();

struct RechenOptionen
{
    // The user's decimal separator, handed on with every RechenStand.
    std::string Dezimalzeichen = ".";
    Uhr Zeit = LaufzeitSekunden;
    ZeilenSweep Zeilenweise = SweepZeilenweise;
    // When set, row-by-row sweeps run on this fast form of the grid instead of Zeilenweise.
    // It is loaded before the first sweep after each round of event processing and written
    // back before the next one, so whatever a handler changes in between is taken up and
    // nothing it wrote is undone. Nested runs may share it.
    SchnellSweep* Schnell = nullptr;
};

struct RechenErgebnis
{
    std::int32_t Iterationen = 0;
    std::int64_t AbweichungsSumme = 0; // of the last iteration, or the criterion if none ran
    std::int32_t Sekunden = 0;
};

// One run. The interior size is taken at the start and kept, so a rebuild from inside the
// event processing (same grid object, maybe smaller) cannot push the sweep out of the arrays.
// MaxIteration is read at every test and RefreshAnz at every progress point; the criterion
// only at the start.
RechenErgebnis Calculate(
    DachModell& modell, RechenUmgebung& umgebung, const RechenOptionen& optionen = {});

// The stop criterion in cell units: p * 8192 rounded to the nearest integer, halves to even.
// It is compared with a sum over many cells, never stored in one, so the cell limit of
// ProzentToWert does not apply; only the 64-bit range does (far beyond any sum a run can
// reach). NaN gives 0.
std::int64_t KriteriumToWert(double p);

// printf's "%4.2f" with the given decimal separator, as the status texts show numbers.
std::string FestKomma42(double wert, std::string_view dezimalzeichen);

// Whole seconds from start to ende, halves to even, without whole days.
std::int32_t VerstricheneSekunden(double start, double ende);

} // namespace dachvis
