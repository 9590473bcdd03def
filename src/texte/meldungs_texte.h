// The sentences of the core's messages, in German as the program speaks, made in this one place
// for the window and the picture command.
#pragma once

#include "platform/meldung.h"

#include <string>

namespace dachvis {

std::string MeldungsText(const Meldung& meldung);

} // namespace dachvis
