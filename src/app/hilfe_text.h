// The help text built into the program, shown until a help file replaces it.
#pragma once

#include "platform/rtf_text.h"
#include "platform/sprache.h"

namespace dachvis {

// The title and the same sections in either language: purpose, what the picture shows,
// disturbances, calculating and probes as the old program had them, then the Extras menu and
// its shortcuts, the overlays, the probe log, the leak map, the direct solve, the value
// table, scenarios, undo, the exercise, the report and the language.
TFormatText EingebauterHilfetext(Sprache sprache = Sprache::Deutsch);

} // namespace dachvis
