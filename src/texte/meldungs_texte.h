// The sentences of the core's messages, in German as the program speaks, made in this one place
// for the window and the picture command.
#pragma once

#include "platform/meldung.h"

#include <string>
#include <string_view>

namespace dachvis {

std::string MeldungsText(const Meldung& meldung);

// The message box of a full disturbance list: its text and its title.
inline constexpr std::string_view MaximalzahlText = "Maximalzahl Störungen erreicht";
inline constexpr std::string_view MaximalzahlTitel = " Achtung  ";

} // namespace dachvis
