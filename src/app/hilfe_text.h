// The German help text built into the program, shown until a help file replaces it.
#pragma once

#include "platform/rtf_text.h"

namespace dachvis {

// The title and the sections of the old program (purpose, what the picture shows,
// disturbances, calculating, probes), then the Extras menu and its shortcuts, the overlays,
// the probe log, the leak map, the direct solve, the value table, scenarios, undo, the
// exercise, the report and the language.
TFormatText EingebauterHilfetext();

} // namespace dachvis
