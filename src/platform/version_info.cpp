/*
 * Builds the version record from the build's version and date and from translatable texts. Each
 * request builds the list anew, so the texts follow the translator installed at that moment;
 * VersionValue searches such a fresh list by name.
 */
#include "platform/version_info.h"

#include "platform/text_vorlage.h"

#include <algorithm>
#include <cstdint>

namespace dachvis {

namespace {

// The year is the last part of the build date "dd.mm.yyyy".
std::string Baujahr(std::string_view datum)
{
    // A date without a point is returned whole.
    const auto punkt = datum.rfind('.');
    if (punkt == std::string_view::npos)
        return std::string(datum);
    return std::string(datum.substr(punkt + 1));
}

std::vector<TVersionsEintrag> EintraegeBauen()
{
    const std::string datum = DACHVIS_BUILD_DATE;
    return {
        { "CompanyName", TextVorlage("Version", "Dachvis-Entwicklung") },
        { "FileDescription",
            TextVorlage("Version", "Dachvis – Widerstandsverlauf auf Flachdächern") },
        { "FileVersion", VierteiligeVersion(DACHVIS_VERSION) },
        { "BuildDate", datum },
        { "LegalCopyright",
            Einsetzen(TextVorlage("Version", "© %1 Dachvis-Entwicklung"), { Baujahr(datum) }) },
        { "Comments", TextVorlage("Version", "Lecksuche mit elektrischem Strom") },
    };
}

} // namespace

std::vector<TVersionsEintrag> VersionsEintraege()
{
    return EintraegeBauen();
}

std::string VersionValue(std::string_view name)
{
    const std::vector<TVersionsEintrag> eintraege = VersionsEintraege();
    const auto it = std::find_if(eintraege.begin(), eintraege.end(),
        [name](const TVersionsEintrag& e) { return e.Name == name; });
    // The list is local to this call, so the text is returned as a copy.
    return it == eintraege.end() ? std::string() : it->Wert;
}

std::string VierteiligeVersion(std::string_view version)
{
    std::string ergebnis;
    for (int teil = 0; teil < 4; ++teil) {
        std::uint32_t zahl = 0;
        std::size_t pos = 0;
        while (pos < version.size() && version[pos] >= '0' && version[pos] <= '9') {
            // Capped after every digit, so a long number cannot overflow: at most 65535 * 10 + 9
            // is formed. "70000" becomes 65535.
            zahl = std::min<std::uint32_t>(
                zahl * 10 + static_cast<std::uint32_t>(version[pos] - '0'), 65535);
            ++pos;
        }
        const auto punkt = version.find('.');
        version = punkt == std::string_view::npos ? std::string_view() : version.substr(punkt + 1);
        if (teil > 0)
            ergebnis += '.';
        ergebnis += std::to_string(zahl);
    }
    return ergebnis;
}

} // namespace dachvis
