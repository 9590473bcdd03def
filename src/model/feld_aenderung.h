// What a changed number field of the settings column does to the model. The window's change
// handlers (and the in-memory fields of kern_felder.h) call these with the field's Value.
#pragma once

#include "model/feld_anzeige.h"

#include <cstdint>

namespace dachvis {

class DachModell;

// Highest resistance the handlers accept; the edge fields stop there anyway, the drain-point
// field already at 70.
inline constexpr double MaxProzent = 100.0;

// Edges: store the value (above 100: store and show 100), then write the edge cells' values,
// leaving their kinds as the last rebuild made them. Left and right write rows 1 ... AnzVer-2,
// top and bottom the whole row, corners included.
void LinksGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert);
void ObenGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert);
void RechtsGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert);
void UntenGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert);

// Drain-point resistance: store it (above 100: store and show 100); when the drain-point cell
// lies in column and row 1 or beyond, save what it holds and write the new value into it.
void APunktGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert);

// Roof size: stored only; the drain point moves at the next position edit or rebuild.
void SizeHorGeaendert(DachModell& modell, double wert);
void SizeVerGeaendert(DachModell& modell, double wert);

// Drain-point position: take the drain point off its cell and put it on the new one if that
// cell is free, then ask for a repaint (the horizontal edit returns early, without a repaint,
// when the new column or the current row is below 1).
void APosHorGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert);
void APosVerGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert);

// Resolution: store it (above 499: 499, while the field keeps what was typed), rebuild the
// grid and ask for a repaint.
void AnzHorGeaendert(DachModell& modell, FeldAnzeige& anzeige, std::int32_t wert);
void AnzVerGeaendert(DachModell& modell, FeldAnzeige& anzeige, std::int32_t wert);

// Solver settings. RefreshAnz keeps its value when given one below 1.
void MaxIterationGeaendert(DachModell& modell, std::int32_t wert);
void RefreshAnzGeaendert(DachModell& modell, std::int32_t wert);
void AbbruchKriteriumGeaendert(DachModell& modell, double wert);

// The handler of any of the fourteen fields; an integer field's value arrives as a double
// holding a whole number.
void FeldGeaendert(DachModell& modell, FeldAnzeige& anzeige, Feld feld, double wert);

} // namespace dachvis
