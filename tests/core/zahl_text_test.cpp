/*
 * Checks how real numbers are written as field text and how text is read back as real numbers and
 * 32-bit integers. A table of value, decimals and expected text drives the formatter, while the
 * parsers are called directly with good and bad strings. The strict parsers need the whole text to
 * fit and otherwise give an empty result; the prefix variants stop where the number ends.
 */
#include "platform/zahl_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace dachvis {
namespace {

struct FormatFall {
    double wert;
    int nachKomma;
    const char* text;
};

class FormatRealTest : public testing::TestWithParam<FormatFall> { };

TEST_P(FormatRealTest, ShowsTheFieldText)
{
    const auto& f = GetParam();
    EXPECT_EQ(FormatReal(f.wert, f.nachKomma), f.text) << f.wert;
}

// A result that rounds to a whole number loses its decimals, so 99.999 gives 100 and not 100.00,
// and -0.004 gives 0 without a sign. Exact halves go away from zero (0.125 to 0.13), but the
// double nearest 9.995 lies just below the half and gives 9.99.
INSTANTIATE_TEST_SUITE_P(Faelle, FormatRealTest,
    testing::Values(FormatFall { 2.5, 2, "2.50" }, FormatFall { 15, 2, "15" },
        FormatFall { 0.125, 2, "0.13" }, FormatFall { 100, 2, "100" },
        FormatFall { 2.345, 2, "2.35" }, // 2.34499999... expands to ...50000 at 17 places
        FormatFall { 0.004, 2, "0" }, FormatFall { -0.004, 2, "0" },
        FormatFall { -12.5, 2, "-12.50" }, FormatFall { 0.1, 2, "0.10" },
        FormatFall { 9.995, 2, "9.99" }, FormatFall { 99.999, 2, "100" },
        FormatFall { 12.346, 2, "12.35" }, FormatFall { 7, 0, "7" }, FormatFall { 7.5, 0, "8" },
        FormatFall { 2.37, 1, "2.4" }, FormatFall { 1e25, 2, "10000000000000000900" },
        FormatFall { -1e300, 2, "-1000000000000000050" },
        FormatFall { 123456789.125, 2, "123456789.13" }));

TEST(ParseReal, AcceptsTheWholeGrammar)
{
    EXPECT_EQ(ParseReal("12.5"), 12.5);
    EXPECT_EQ(ParseReal("  7"), 7.0);
    EXPECT_EQ(ParseReal("1e2"), 100.0);
    EXPECT_EQ(ParseReal("-.5E-1"), -0.05);
    EXPECT_EQ(ParseReal("+3."), 3.0);
    EXPECT_EQ(ParseReal("."), 0.0);
    EXPECT_EQ(ParseReal("-."), 0.0);
}

TEST(ParseReal, RejectsEverythingElse)
{
    for (const char* text : { "", "-", "+", "7 ", "1e", "1e+", "1,5", "abc", "1.2.3", "e5",
             "1e400", "0x10" })
        EXPECT_FALSE(ParseReal(text).has_value()) << '"' << text << '"';
    // Too small a number is accepted as zero, whereas 1e400 above exceeds the range of a double
    // and is rejected.
    EXPECT_EQ(ParseReal("1e-400"), 0.0);
}

TEST(ParseRealPrefix, TakesTheLeadingNumber)
{
    EXPECT_EQ(ParseRealPrefix("12.5abc"), 12.5);
    // Without a leading number the result is 0, where ParseIntPrefix gives no value.
    EXPECT_EQ(ParseRealPrefix("abc"), 0.0);
    EXPECT_EQ(ParseRealPrefix("3e"), 3.0);
    EXPECT_EQ(ParseRealPrefix(" -2.25x"), -2.25);
}

TEST(ParseInt, DecimalAndHexadecimal)
{
    EXPECT_EQ(ParseInt("500"), 500);
    EXPECT_EQ(ParseInt("  -12"), -12);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt("$1F"), 31);
    EXPECT_EQ(ParseInt("x10"), 16);
    EXPECT_EQ(ParseInt("0X10"), 16);
    EXPECT_EQ(ParseInt("2147483647"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    // The two values one past the 32-bit limits fail, and so does a minus sign before a
    // hexadecimal prefix.
    for (const char* text : { "", "-", "2147483648", "-2147483649", "-$10", "1.0", "12 ", "0x",
             "$", "99999999999999999999" })
        EXPECT_FALSE(ParseInt(text).has_value()) << '"' << text << '"';
}

TEST(ParseIntPrefix, TakesTheLeadingDigits)
{
    EXPECT_EQ(ParseIntPrefix("42abc"), 42);
    EXPECT_EQ(ParseIntPrefix(" -3"), -3);
    EXPECT_FALSE(ParseIntPrefix("abc").has_value());
    // Too large a number is clamped to the limit here, where ParseInt gives no value.
    EXPECT_EQ(ParseIntPrefix("99999999999"), std::numeric_limits<std::int32_t>::max());
}

} // namespace
} // namespace dachvis
