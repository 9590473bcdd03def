// The command speaks the language of the desktop's locale: its help, its errors and its
// report in English under an English locale, in German under a German one or none at all.
#include "../gemeinsam/datei_hilfen.h"
#include "../gemeinsam/pdf_hilfen.h"
#include "kommando_test.h"
#include "model/einstellungen.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace dachvis {
namespace {

// The other tests read the command's German, whatever the machine's locale; the programs
// they start inherit it.
class DeutscheTexte : public ::testing::Environment
{
public:
    void SetUp() override { ::setenv("LANGUAGE", "de", 1); }
};
const auto* const deutsch = ::testing::AddGlobalTestEnvironment(new DeutscheTexte);

// Words only German has, in a few forms the command's texts use.
bool HatDeutsch(const std::string& text)
{
    static const std::regex deutsch(
        "ä|ö|ü|Ä|Ö|Ü|ß|\\b(Aufruf|Einstellungsdatei|Datei|und|oder|nicht|keine|Bericht|"
        "Einstellungen|Sonde|Sonden|Störungen|Widerstand|Letzte|Berechnung|Rasterpunkte|Wert|"
        "Seite|ungültige|Rückgabewert|Bild|Fläche)\\b");
    return std::regex_search(text, deutsch);
}

struct Umgebung
{
    const char* name;
    // What the shell sets before the command; the other locale variables are unset.
    const char* setzen;
    bool englisch;
};

class SpracheKommando : public test::KommandoTest, public ::testing::WithParamInterface<Umgebung>
{
protected:
    SpracheKommando()
        : KommandoTest("dachvis_sprache_")
    { }

    int Ausfuehren(const std::string& argumente)
    {
        const std::string befehl = std::string("cd '") + ordner_.string()
            + "' && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + GetParam().setzen + " '"
            + DACHVIS_BILD_PROGRAMM + "' " + argumente + " >ausgabe.txt 2>fehler.txt";
        const int status = std::system(befehl.c_str());
        ausgabe_ = test::Lesen(Pfad("ausgabe.txt"));
        fehlerText_ = test::Lesen(Pfad("fehler.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_P(SpracheKommando, HilfeInDerSpracheDesDesktops)
{
    ASSERT_EQ(Ausfuehren("--help"), ExitOk);
    if (GetParam().englisch) {
        EXPECT_EQ(ausgabe_.rfind("Usage: dachvis-bild [--ini FILE]", 0), 0u) << ausgabe_;
        EXPECT_NE(ausgabe_.find("Exit status: 0 success"), std::string::npos) << ausgabe_;
        EXPECT_FALSE(HatDeutsch(ausgabe_)) << ausgabe_;
    } else {
        EXPECT_EQ(ausgabe_.rfind("Aufruf: dachvis-bild [--ini DATEI]", 0), 0u) << ausgabe_;
        EXPECT_NE(ausgabe_.find("Rückgabewert: 0 Erfolg"), std::string::npos) << ausgabe_;
    }
    // The options are the same words in every language.
    for (const char* option : { "--punkte", "--direkt", "--bericht", "--lecksuche", "--rauschen" })
        EXPECT_NE(ausgabe_.find(option), std::string::npos) << option;
}

TEST_P(SpracheKommando, FehlerInDerSpracheDesDesktops)
{
    ASSERT_EQ(Ausfuehren("--punkte viele --aus a.bmp"), ExitAufruf);
    if (GetParam().englisch) {
        EXPECT_EQ(fehlerText_.rfind("dachvis-bild: invalid number of points viele. Usage:", 0), 0u)
            << fehlerText_;
        EXPECT_FALSE(HatDeutsch(fehlerText_)) << fehlerText_;
    } else {
        EXPECT_EQ(fehlerText_.rfind("dachvis-bild: ungültige Punktzahl viele. Aufruf:", 0), 0u)
            << fehlerText_;
    }

    // A message of the core: a settings file that is no file.
    std::filesystem::create_directory(Pfad("ordner.ini"));
    ASSERT_EQ(Ausfuehren("--ini ordner.ini --aus a.bmp"), ExitDateiFehler);
    EXPECT_EQ(fehlerText_,
        GetParam().englisch ? "Settings file ordner.ini cannot be read\n"
                            : "Einstellungsdatei ordner.ini kann nicht gelesen werden\n");
}

TEST_P(SpracheKommando, BerichtInDerSpracheDesDesktops)
{
    EinstellungenSchreiben(Pfad("Dachvis.ini"), test::KleinesDach(100, 90, 80, 70));
    ASSERT_EQ(Ausfuehren("--rechnen --bericht b.pdf"), ExitOk) << fehlerText_;
    const std::string text = test::PdfText(Pfad("b.pdf"));
    ASSERT_FALSE(text.empty());
    if (GetParam().englisch) {
        for (const char* teil : { "Dachvis – Report", "Settings", "Resistance left",
                 "Last calculation", "3 iterations", "Probes", "R probe", "Comparison bar",
                 "No disturbances.", "Dachvis report – page 1 of " })
            EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
        EXPECT_FALSE(HatDeutsch(text)) << text;
    } else {
        for (const char* teil : { "Dachvis – Bericht", "Einstellungen", "Widerstand Links",
                 "Letzte Berechnung", "3 Iterationen", "Sonden", "R-Sonde", "Vergleichsbalken",
                 "Keine Störungen.", "Dachvis-Bericht – Seite 1 von " })
            EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Gebietsschemata, SpracheKommando,
    ::testing::Values(Umgebung { "LangEnglisch", "LANG=en_US.UTF-8", true },
        Umgebung { "LcAllEnglischVorLang", "LC_ALL=en_GB.UTF-8 LANG=de_DE.UTF-8", true },
        Umgebung { "LanguageEnglisch", "LANGUAGE=en:de LANG=de_DE.UTF-8", true },
        Umgebung { "LangDeutsch", "LANG=de_DE.UTF-8", false },
        Umgebung { "OhneGebietsschema", "", false }, Umgebung { "C", "LANG=C", false }),
    [](const ::testing::TestParamInfo<Umgebung>& info) { return std::string(info.param.name); });

} // namespace
} // namespace dachvis
