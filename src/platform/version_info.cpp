#include "platform/version_info.h"

#include <algorithm>
#include <cstdint>

namespace dachvis {

namespace {

// The year is the last part of the build date "dd.mm.yyyy".
std::string Baujahr(std::string_view datum)
{
    const auto punkt = datum.rfind('.');
    if (punkt == std::string_view::npos)
        return std::string(datum);
    return std::string(datum.substr(punkt + 1));
}

std::vector<TVersionsEintrag> EintraegeBauen()
{
    const std::string datum = DACHVIS_BUILD_DATE;
    return {
        { "CompanyName", "Dachvis-Entwicklung" },
        { "FileDescription", "Dachvis – Widerstandsverlauf auf Flachdächern" },
        { "FileVersion", VierteiligeVersion(DACHVIS_VERSION) },
        { "BuildDate", datum },
        { "LegalCopyright", "© " + Baujahr(datum) + " Dachvis-Entwicklung" },
        { "Comments", "Lecksuche mit elektrischem Strom" },
    };
}

} // namespace

const std::vector<TVersionsEintrag>& VersionsEintraege()
{
    static const std::vector<TVersionsEintrag> eintraege = EintraegeBauen();
    return eintraege;
}

std::string VersionValue(std::string_view name)
{
    const auto& eintraege = VersionsEintraege();
    const auto it = std::find_if(eintraege.begin(), eintraege.end(),
        [name](const TVersionsEintrag& e) { return e.Name == name; });
    return it == eintraege.end() ? std::string() : it->Wert;
}

std::string VierteiligeVersion(std::string_view version)
{
    std::string ergebnis;
    for (int teil = 0; teil < 4; ++teil) {
        std::uint32_t zahl = 0;
        std::size_t pos = 0;
        while (pos < version.size() && version[pos] >= '0' && version[pos] <= '9') {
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
