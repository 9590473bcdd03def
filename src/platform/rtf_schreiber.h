// Writing styled text as rich text (RTF) that word processors open and RtfLesen reads back to
// the same text.
#pragma once

#include "platform/rtf_text.h"

#include <string>

namespace dachvis {

// An ANSI document in code page 1252 with a font and a colour table. Characters of the code
// page are written as \'hh, all others as \uN with "?" for readers that do not know \u.
// Every paragraph ends with \par; each run is a group of its own, so an unset attribute is
// simply not written and reads back unset.
std::string RtfSchreiben(const TFormatText& text);

} // namespace dachvis
