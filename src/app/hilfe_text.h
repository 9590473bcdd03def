// The German help text built into the program, shown until a help file replaces it.
#pragma once

#include "platform/rtf_text.h"

namespace dachvis {

// The title and five sections: purpose, what the picture shows, disturbances, calculating,
// probes.
TFormatText EingebauterHilfetext();

} // namespace dachvis
