// The sentences of the core's messages, made in this one place for the window and the picture
// command: in German as the program speaks, or in the language of the translator installed
// (texte/text_vorlage.h).
#pragma once

#include "platform/meldung.h"

#include <string>
#include <string_view>

namespace dachvis {

std::string MeldungsText(const Meldung& meldung);

// The message box of a full disturbance list: its text and its title.
std::string MaximalzahlText();
std::string MaximalzahlTitel();

} // namespace dachvis
