// Reading rich text (RTF) into styled text. The reader takes any bytes: it never recurses,
// keeps the group nesting on a stack of bounded depth and skips what it does not know.
#pragma once

#include "platform/rtf_text.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace dachvis {

// Groups nested deeper than this are read over without effect; real documents stay far below.
inline constexpr std::size_t MaxRtfTiefe = 512;

// True when the bytes open with "{\rtf", after nothing but blanks and line ends.
bool IstRtf(std::string_view bytes);

// The text of an RTF document, or nothing when the bytes are not rich text (see IstRtf).
// Broken rich text gives what could be read: a missing closing brace or a cut-off end loses
// nothing before it. Every \'hh is taken in Windows-1252.
std::optional<TFormatText> RtfLesen(std::string_view bytes);

} // namespace dachvis
