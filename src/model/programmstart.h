// The model's part of the main window's creation and of its destruction: the settings go
// into the model and through the number fields, and the model's values go back out.
#pragma once

#include "model/einstellungen.h"

#include <functional>

namespace dachvis {

class DachModell;
class FeldAnzeige;

// The start-up up to the final rebuild:
//  1. the drain point's cell becomes (0, 0);
//  2. the settings are stored into the model as read;
//  3. the sizes, positions, resolutions and solver settings are shown in their fields, in
//     that order, each field's handler storing its limited or rounded value before the next
//     is shown (the two resolution handlers rebuild the grid);
//  4. farbenEinrichten runs: the window selects the scheme entry of modell.FarbSchema and
//     builds its colour table there;
//  5. the grid is rebuilt once more.
void Starten(DachModell& modell, FeldAnzeige& anzeige, const TEinstellungen& werte,
    const std::function<void()>& farbenEinrichten);

// What the settings file keeps at exit: the model's values, not the fields' texts.
TEinstellungen EinstellungenAusModell(const DachModell& modell);

} // namespace dachvis
