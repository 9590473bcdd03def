// The words of the calculate button and of the status bar after a run or a direct solve, made
// in this one place for the window and the picture command.
#pragma once

#include "model/berechnung.h"
#include "model/direkt_loesung.h"

#include <string>

namespace dachvis {

// "Neuberechnung" when idle, "Abbruch" while a run is in progress.
std::string RechenKnopfText(RechenKnopf knopf);

// During a run "%d Iterationen  (%4.2f)", at its end "%d Iterationen  (%d sec  Diff = %4.2f)",
// with the summed change in percent points and the stand's decimal separator.
std::string RechenStandText(const RechenStand& stand);

// "Sofort gelöst (73 ms, exakt)" with the milliseconds rounded half to even, or that the solve
// was cancelled or found no exact result and left the field as it was.
std::string DirektStatusText(const DirektErgebnis& ergebnis);

} // namespace dachvis
