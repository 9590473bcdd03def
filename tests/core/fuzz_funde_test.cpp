// Faults the fuzzers found in the readers of outside bytes, kept as plain tests of the core.
#include "platform/rtf_leser.h"
#include "platform/rtf_schreiber.h"

#include <gtest/gtest.h>

namespace dachvis {
namespace {

std::string SchriftDesErstenLaufs(std::string_view rtf)
{
    const std::optional<TFormatText> t = RtfLesen(rtf);
    if (!t || t->Absaetze.empty() || t->Absaetze[0].Laeufe.empty())
        return "<kein Lauf>";
    return t->Absaetze[0].Laeufe[0].Format.Schriftart;
}

struct SchriftFall
{
    const char* name;
    const char* rtf;
    const char* schrift;
};

class RtfSchriftname : public testing::TestWithParam<SchriftFall>
{
};

// The writer puts characters beyond the basic plane into a font name as a surrogate pair; the
// font table used to drop both halves, so such a name did not survive writing and reading.
TEST_P(RtfSchriftname, PairsSurrogatesAsTheTextDoes)
{
    EXPECT_EQ(SchriftDesErstenLaufs(GetParam().rtf), GetParam().schrift);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RtfSchriftname,
    testing::Values(
        SchriftFall { "Paar", "{\\rtf1{\\fonttbl{\\f0 A\\u-10179?\\u-8704?B;}}\\f0 x\\par}",
            "A\xF0\x9F\x98\x80"
            "B" },
        SchriftFall {
            "GrossesU", "{\\rtf1{\\fonttbl{\\f0 \\u128512 ;}}\\f0 x\\par}", "\xF0\x9F\x98\x80" },
        SchriftFall { "HoheAllein", "{\\rtf1{\\fonttbl{\\f0 A\\u-10179?B;}}\\f0 x\\par}", "AB" },
        SchriftFall { "TiefeAllein", "{\\rtf1{\\fonttbl{\\f0 A\\u-8704?B;}}\\f0 x\\par}", "AB" },
        // A high half at the end of one name does not pair with the start of the next.
        SchriftFall { "UeberDieGrenze",
            "{\\rtf1{\\fonttbl{\\f1 A\\u-10179?;}{\\f0 \\u-8704?B;}}\\f0 x\\par}", "B" }),
    [](const testing::TestParamInfo<SchriftFall>& info) { return std::string(info.param.name); });

TEST(RtfSchriftname, BeyondTheBasicPlaneSurvivesWritingAndReading)
{
    TFormatText t;
    TZeichenformat f;
    f.Schriftart = "Noto \xF0\x9F\x98\x80 Emoji";
    t.Absaetze.push_back({ TAusrichtung::Links, { { "Text", f } } });
    const std::string rtf = RtfSchreiben(t);
    const std::optional<TFormatText> gelesen = RtfLesen(rtf);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(*gelesen, t) << rtf;
    EXPECT_EQ(RtfSchreiben(*gelesen), rtf);
}

} // namespace
} // namespace dachvis
