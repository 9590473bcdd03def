// The program's version record: the named texts the About window shows, built into the
// program. Version number and build date come from the build.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dachvis {

struct TVersionsEintrag
{
    std::string Name;
    std::string Wert;
};

// Every entry of the record: CompanyName, FileDescription, FileVersion, BuildDate,
// LegalCopyright, Comments; the texts in the language of the texts installed.
std::vector<TVersionsEintrag> VersionsEintraege();

// The text of the named entry, or "" when the record has no such entry.
std::string VersionValue(std::string_view name);

// The About window's second line. Left empty: the program names no contact.
inline constexpr const char* ContactLine = "";

// A version text as the four numbers of a file version: "1.0.0" gives "1.0.0.0". Missing or
// unreadable numbers count as 0; a fifth and later one is dropped.
std::string VierteiligeVersion(std::string_view version);

} // namespace dachvis
