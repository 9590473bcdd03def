// The language the program speaks: German, its own, or English. Chosen from the desktop's
// locale at start unless the user has picked one in the settings file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace dachvis {

class IniDatei;

enum class Sprache : std::uint8_t { Deutsch, Englisch };

// Reads an environment variable; nullptr when it is not set.
using UmgebungLesen = std::function<const char*(const char* name)>;

// The desktop's language as the C library's messages take it: the first of LANGUAGE (a list
// separated by colons, its first entry), LC_ALL, LC_MESSAGES and LANG that is set and not
// empty decides. English for "en" and its regions (en_US.UTF-8, en_GB, en), German otherwise,
// "C" and "POSIX" included: German is the program's own language.
Sprache SpracheDerUmgebung(const UmgebungLesen& lesen);
Sprache SpracheDerUmgebung();

// "de" and "en", as the settings file holds them.
std::string_view SprachKuerzel(Sprache sprache);
std::optional<Sprache> SpracheAusKuerzel(std::string_view kuerzel);

// The language picked in the settings file ([SPRACHE] Sprache=de|en), if one was picked; an
// unknown value counts as none.
std::optional<Sprache> GewaehlteSprache(const IniDatei& ini);
// Records the user's pick. The section exists only once a language was picked, so that the
// file of a user who never chose stays as it was.
void GewaehlteSpracheSchreiben(IniDatei& ini, Sprache sprache);

} // namespace dachvis
