/*
 * Decides between German and English, from environment variables or from the settings file, and
 * writes a pick back to that file. The two sources are read separately and nothing here ranks
 * them; the caller does that. Locale names are matched loosely by SpracheDesNamens, settings
 * values strictly by SpracheAusKuerzel.
 */
#include "platform/sprache.h"

#include "platform/ini_datei.h"

#include <array>
#include <cstdlib>
#include <string>

namespace dachvis {

namespace {

constexpr std::string_view SprachSektion = "SPRACHE";
constexpr std::string_view SprachSchluessel = "Sprache";

Sprache SpracheDesNamens(std::string_view name)
{
    // "en", "en_US.UTF-8", "en@quot": the language is the part before "_", "." or "@".
    const auto ende = name.find_first_of("_.@");
    // Without a separator ende is npos and the whole name is taken, so "eng" does not count as
    // English.
    const std::string_view sprache = name.substr(0, ende);
    return sprache == "en" ? Sprache::Englisch : Sprache::Deutsch;
}

} // namespace

Sprache SpracheDerUmgebung(const UmgebungLesen& lesen)
{
    constexpr std::array<const char*, 4> variablen { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };
    for (const char* variable : variablen) {
        // An empty function reads as if no variable were set, which ends in German.
        const char* wert = lesen ? lesen(variable) : nullptr;
        if (!wert || !*wert)
            continue;
        // LANGUAGE lists languages by preference; its first named one counts.
        std::string_view liste(wert);
        while (!liste.empty()) {
            const auto trenner = liste.find(':');
            const std::string_view name = liste.substr(0, trenner);
            // Empty entries are skipped: ":en_GB:de" gives English. A value made only of colons
            // names nothing, and the next variable is tried.
            if (!name.empty())
                return SpracheDesNamens(name);
            liste = trenner == std::string_view::npos ? std::string_view {}
                                                      : liste.substr(trenner + 1);
        }
    }
    return Sprache::Deutsch;
}

Sprache SpracheDerUmgebung()
{
    return SpracheDerUmgebung([](const char* name) { return std::getenv(name); });
}

std::string_view SprachKuerzel(Sprache sprache)
{
    return sprache == Sprache::Englisch ? "en" : "de";
}

// Exact match only: "EN" or "en_US" gives nothing.
std::optional<Sprache> SpracheAusKuerzel(std::string_view kuerzel)
{
    if (kuerzel == "de")
        return Sprache::Deutsch;
    if (kuerzel == "en")
        return Sprache::Englisch;
    return std::nullopt;
}

std::optional<Sprache> GewaehlteSprache(const IniDatei& ini)
{
    return SpracheAusKuerzel(ini.Lesen(SprachSektion, SprachSchluessel, ""));
}

void GewaehlteSpracheSchreiben(IniDatei& ini, Sprache sprache)
{
    ini.Schreiben(SprachSektion, SprachSchluessel, SprachKuerzel(sprache));
}

} // namespace dachvis
