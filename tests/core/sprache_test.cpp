/*
 * Tests how the program settles on its language. The first suite hands SpracheDerUmgebung a lookup
 * over a map instead of the real process environment, so each case fixes exactly which variables
 * exist and nothing from the machine leaks in. The second test covers the explicit choice kept in
 * an IniDatei, which is written and read back through the same object in memory.
 */
#include "platform/ini_datei.h"
#include "platform/sprache.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace dachvis {
namespace {

struct UmgebungsFall
{
    std::map<std::string, std::string> Variablen;
    Sprache Erwartet;
};

class SpracheDerUmgebungTest : public ::testing::TestWithParam<UmgebungsFall>
{
};

TEST_P(SpracheDerUmgebungTest, FolgtDerErstenGesetztenVariable)
{
    const auto& fall = GetParam();
    // A name not in the map gives nullptr and an empty entry gives "", as getenv does, so the
    // cases can tell unset from empty. The pointer belongs to the map inside the test parameter
    // and outlives the call.
    const auto lesen = [&](const char* name) -> const char* {
        const auto it = fall.Variablen.find(name);
        return it == fall.Variablen.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(SpracheDerUmgebung(lesen), fall.Erwartet);
}

// German is the result for an empty environment and for locales of neither language, such as C and
// fr.
INSTANTIATE_TEST_SUITE_P(Faelle, SpracheDerUmgebungTest,
    ::testing::Values(UmgebungsFall { {}, Sprache::Deutsch },
        UmgebungsFall { { { "LANG", "en_US.UTF-8" } }, Sprache::Englisch },
        UmgebungsFall { { { "LANG", "de_DE.UTF-8" } }, Sprache::Deutsch },
        UmgebungsFall { { { "LANG", "C.UTF-8" } }, Sprache::Deutsch },
        UmgebungsFall { { { "LANG", "fr_FR.UTF-8" } }, Sprache::Deutsch },
        // "eng" or "english" are no names of English in a locale.
        UmgebungsFall { { { "LANG", "eng" } }, Sprache::Deutsch },
        UmgebungsFall { { { "LANG", "en" } }, Sprache::Englisch },
        UmgebungsFall { { { "LANG", "en@quot" } }, Sprache::Englisch },
        // The order of precedence: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
        UmgebungsFall {
            { { "LC_MESSAGES", "en_GB.UTF-8" }, { "LANG", "de_DE.UTF-8" } }, Sprache::Englisch },
        UmgebungsFall {
            { { "LC_ALL", "de_AT.UTF-8" }, { "LC_MESSAGES", "en_GB" } }, Sprache::Deutsch },
        UmgebungsFall {
            { { "LANGUAGE", "en_US:de" }, { "LC_ALL", "de_DE.UTF-8" } }, Sprache::Englisch },
        UmgebungsFall { { { "LANGUAGE", "de:en" }, { "LANG", "en_US.UTF-8" } }, Sprache::Deutsch },
        // Empty values and empty list entries are as if not set.
        UmgebungsFall { { { "LANGUAGE", "" }, { "LC_ALL", "" }, { "LANG", "en_US.UTF-8" } },
            Sprache::Englisch },
        UmgebungsFall {
            { { "LANGUAGE", "::en" }, { "LANG", "de_DE.UTF-8" } }, Sprache::Englisch }));

TEST(GewaehlteSprache, NurEineGewaehlteSpracheStehtInDerDatei)
{
    // There is a section, but none for the language, so the first write has to add it.
    IniDatei ini("[ALLGEMEIN]\r\nX=1\r\n");
    EXPECT_FALSE(GewaehlteSprache(ini));
    GewaehlteSpracheSchreiben(ini, Sprache::Englisch);
    EXPECT_EQ(GewaehlteSprache(ini), Sprache::Englisch);
    EXPECT_NE(ini.Inhalt().find("[SPRACHE]"), std::string::npos);
    // A second write must replace the English choice, not leave it in force.
    GewaehlteSpracheSchreiben(ini, Sprache::Deutsch);
    EXPECT_EQ(GewaehlteSprache(ini), Sprache::Deutsch);

    // A value the program does not know is no choice: the desktop's language holds.
    EXPECT_FALSE(GewaehlteSprache(IniDatei("[SPRACHE]\nSprache=fr\n")));
    // Section and key match in any case, and the blanks around key and value do not count.
    EXPECT_EQ(GewaehlteSprache(IniDatei("[sprache]\nsprache = en \n")), Sprache::Englisch);
}

} // namespace
} // namespace dachvis
