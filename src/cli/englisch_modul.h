// The picture command's English texts live in a module of their own (see CMakeLists.txt):
// the command opens it only under an English locale. What the two sides agree on.
#pragma once

#include "platform/text_vorlage.h"

namespace dachvis {

inline constexpr char EnglischModul[] = "dachvis-englisch.so";
inline constexpr char EnglischEinstieg[] = "dachvis_englisch_laden";

// The module's one entry: sets *uebersetzer to the built-in translation, which stays loaded
// until the process ends, and returns true; false when it cannot be loaded.
using EnglischEinstiegFunktion = bool (*)(TextUebersetzer* uebersetzer);

} // namespace dachvis
