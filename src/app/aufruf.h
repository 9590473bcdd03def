// What dachvis answers on the command line before any window opens: --version and --help.
// Everything else goes on to the toolkit, which takes its own options (-platform, -style ...).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace dachvis {

enum class ProgrammAufruf { Starten, Version, Hilfe };

// The arguments after the program name; --help wins over --version wherever they stand.
ProgrammAufruf AufrufLesen(std::span<const std::string_view> argumente);

// "dachvis 1.0.0"
std::string ProgrammVersionsText();
std::string ProgrammHilfeText();

} // namespace dachvis
