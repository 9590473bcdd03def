// The sections and keys of an INI text together with their line numbers, so that a reader can
// say in which line a value is wrong, and values of any length (the settings file's reader
// stops after 49 characters, which is too short for a path).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dachvis {

struct IniEintrag
{
    std::string Schluessel;
    std::string Wert;
    int Zeile = 0; // counted from 1
};

struct IniAbschnitt
{
    std::string Name;
    int Zeile = 0;
    std::vector<IniEintrag> Eintraege;
};

struct IniGliederung
{
    std::vector<IniAbschnitt> Abschnitte;
    // Lines that are neither blank, a comment (";"), a section nor "key=value", or that hold
    // control characters or bytes that are no UTF-8; the settings file ignores such lines, a
    // scenario refuses them.
    std::vector<int> Unlesbar;
};

// The same rules as the settings file's reader: names and values without the blanks around
// them, CR LF or LF line ends, a byte order mark at the start skipped. Keys before the first
// section belong to no section and are left out.
IniGliederung IniGliedern(std::string_view text);

// ASCII letters compared without case, as section and key names are.
bool NameGleich(std::string_view a, std::string_view b);

// The first value of the key in the first section of that name that has it; nullptr when none
// has.
const IniEintrag* IniSuchen(
    const IniGliederung& gliederung, std::string_view abschnitt, std::string_view schluessel);

} // namespace dachvis
