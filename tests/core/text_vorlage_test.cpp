/*
 * Checks that values land in the numbered places of a text template and that a translation
 * replaces the template before they do. The parameterised cases call Einsetzen directly; the
 * fixture's test installs a lambda through TexteUebersetzen and sees its effect in MeldungsText
 * and RechenKnopfText. That installed function outlives a single call, so it has to be reset after
 * each test.
 */
#include "platform/text_vorlage.h"
#include "texte/meldungs_texte.h"
#include "texte/status_texte.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace dachvis {
namespace {

struct EinsetzFall
{
    const char* Vorlage;
    std::vector<std::string> Werte;
    const char* Erwartet;
};

class EinsetzenTest : public ::testing::TestWithParam<EinsetzFall>
{
};

TEST_P(EinsetzenTest, SetztDieWerteEinmalEin)
{
    const auto& fall = GetParam();
    std::string text;
    // The braced lists are spelled out per length, so a case can pass at most two values; a third
    // would be dropped by the default branch.
    switch (fall.Werte.size()) {
    case 0:
        text = Einsetzen(fall.Vorlage, {});
        break;
    case 1:
        text = Einsetzen(fall.Vorlage, { fall.Werte[0] });
        break;
    default:
        text = Einsetzen(fall.Vorlage, { fall.Werte[0], fall.Werte[1] });
        break;
    }
    EXPECT_EQ(text, fall.Erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, EinsetzenTest,
    ::testing::Values(
        EinsetzFall { "Datei %1, Zeile %2", { "a.par", "7" }, "Datei a.par, Zeile 7" },
        // A language may put the values in another order.
        EinsetzFall { "line %2 of %1", { "a.par", "7" }, "line 7 of a.par" },
        // A value is never read as a template: a file named "%2" stays "%2".
        EinsetzFall { "%1 / %2", { "%2", "x" }, "%2 / x" },
        EinsetzFall { "100%% = %1", { "voll" }, "100% = voll" },
        // A number without a value, a lone % at the end, % before a letter: as written.
        EinsetzFall { "%1 und %3", { "a", "b" }, "a und %3" }, EinsetzFall { "50 %", {}, "50 %" },
        EinsetzFall { "%x%1", { "y" }, "%xy" }));

class UebersetzteTexte : public ::testing::Test
{
protected:
    // Runs after a failed assertion too, so no lambda holding a reference to a test's locals stays
    // installed.
    void TearDown() override { TexteUebersetzen({}); }
};

TEST_F(UebersetzteTexte, DieVorlageWirdUebersetztUndDieWerteDanachEingesetzt)
{
    // Equal keys keep their insertion order, so the comparison below also proves that the inner
    // sentence is asked for before the frame around it.
    std::multimap<std::string, std::string> gefragt;
    TexteUebersetzen([&](const char* kontext, const char* vorlage) -> std::string {
        gefragt.emplace(kontext, vorlage);
        if (std::string(vorlage) == "Datei %1, Zeile %2: %3")
            return "line %2 of %1: %3";
        if (std::string(vorlage) == "%1=%2 ist keine Zahl mit Dezimalpunkt (z. B. 12.5)")
            return "%1=%2 is no number";
        return {}; // untranslated: the German template stands
    });
    // The value "%1" passes through two insertions: first into "%1=%2 is no number", then as part
    // of %3 in the frame. Scanning inserted text again would turn it into "a.szenario".
    Meldung meldung { MeldungsArt::KeineZahl, "a.szenario", { 12 }, { "Breite", "%1" } };
    EXPECT_EQ(MeldungsText(meldung), "line 12 of a.szenario: Breite=%1 is no number");
    using Frage = std::pair<const std::string, std::string>;
    EXPECT_EQ(gefragt,
        (std::multimap<std::string, std::string> {
            Frage { "Meldung", "%1=%2 ist keine Zahl mit Dezimalpunkt (z. B. 12.5)" },
            Frage { "Meldung", "Datei %1, Zeile %2: %3" } }));

    gefragt.clear();
    EXPECT_EQ(RechenKnopfText(RechenKnopf::Abbruch), "Abbruch");
    EXPECT_EQ(gefragt, (std::multimap<std::string, std::string> { Frage { "Status", "Abbruch" } }));

    // The same meldung now reads in German, so its text follows the function installed at the
    // call.
    TexteUebersetzen({});
    EXPECT_EQ(MeldungsText(meldung),
        "Datei a.szenario, Zeile 12: Breite=%1 ist keine Zahl mit Dezimalpunkt (z. B. 12.5)");
}

} // namespace
} // namespace dachvis
