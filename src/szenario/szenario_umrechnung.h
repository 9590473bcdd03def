// Between a scenario and the program: the model's values and the list in metres for saving;
// the records in pixels of the present paint area and the values as texts for the number
// fields for loading.
#pragma once

#include "model/einstellungen.h"
#include "model/feld_anzeige.h"
#include "stoerungen/par_datei.h"
#include "stoerungen/param_umrechnung.h"
#include "szenario/szenario.h"

#include <string>
#include <vector>

namespace dachvis {

class TStoerungsListe;

// Every value the program holds and every disturbance of the list, its pixels converted to
// metres by the parameter dialog's rule (X1 * SizeHor / W, rows alike), without bringing them
// onto the roof, so that a box dragged partly off the paint area comes back where it was.
TSzenario SzenarioAusModell(
    const TEinstellungen& werte, const TStoerungsListe& liste, const Massstab& massstab);

// Replaces the list by the scenario's records, in pixels of the paint area W x H by the
// dialog's rule: X1 = Round(X1 * W / SizeHor), halves to even, rows alike, the corners as
// they are. At most MaxStoerungen; the rest is counted in Ausgelassen. Nothing is selected
// afterwards and the drag mode stays, as after loading a PAR file.
ParLadeErgebnis StoerungenAusSzenario(
    const TSzenario& szenario, TStoerungsListe& liste, const Massstab& massstab);

// A value as it is typed into its number field.
struct FeldEingabe
{
    Feld feld;
    std::string Text;

    bool operator==(const FeldEingabe&) const = default;
};

// The values the scenario names, as texts for their fields, in the order start-up shows the
// values of the settings file (sizes, positions, resolutions, solver settings), then the five
// resistances, which the start-up leaves to the grid build. Each text reads back as the very
// number of the scenario; the colour scheme has no number field and is not among them.
std::vector<FeldEingabe> SzenarioEingaben(const TSzenario& szenario);

// The settings with the scenario's values in place of those it names.
TEinstellungen MitSzenario(TEinstellungen werte, const TSzenario& szenario);

} // namespace dachvis
