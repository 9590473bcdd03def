/*
 * Checks how the six numbered colour schemes fill their tables and how values and resistances are
 * mapped to table entries. Most scheme tests build a fresh table through one helper and compare
 * chosen entries with literal colours, while others check properties of whole tables, such as
 * repeated pairs or steady channels. The lookup tests use a table that holds its own indices
 * instead, so the result names the chosen entry and no palette is involved. The last test joins
 * both halves by running real schemes through both lookups.
 */
#include "display/farb_tabelle.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace dachvis {
namespace {

struct Eintrag
{
    int index;
    Farbe farbe;
};

// Returns a table filled by the given scheme. The marker colour has a non-zero top byte, so an
// entry the scheme leaves untouched fails the plain colour test, which wants the top eight bits
// clear.
TFarbTabelle Tabelle(std::int32_t schema)
{
    TFarbTabelle t {};
    t.fill(0xDEADBEEF); // every entry must be overwritten
    SetFarbSchema(t, schema);
    return t;
}

// Compares only the listed entries. EXPECT_EQ lets the loop go on after a mismatch, so one run
// reports every wrong row. The index goes straight into the subscript, so callers must list only
// entries that exist in the table.
void PruefeEintraege(std::int32_t schema, const std::vector<Eintrag>& eintraege)
{
    const TFarbTabelle t = Tabelle(schema);
    for (const auto& e : eintraege) {
        EXPECT_EQ(t[static_cast<std::size_t>(e.index)], e.farbe)
            << "Schema " << schema << ", Eintrag " << e.index;
    }
}

TEST(FarbSchema, ItemTextsInBoxOrder)
{
    // The size is asserted first because the subscripts below would be out of range on a shorter
    // list. Texts count from 0 but schemes from 1, so "Rot" at position 2 belongs to scheme 3.
    ASSERT_EQ(FarbSchemaTexte.size(), 6u);
    EXPECT_EQ(FarbSchemaTexte[0], "Grey");
    EXPECT_EQ(FarbSchemaTexte[1], "Grau");
    EXPECT_EQ(FarbSchemaTexte[2], "Rot");
    EXPECT_EQ(FarbSchemaTexte[3], "Iron");
    EXPECT_EQ(FarbSchemaTexte[4], "Rain A");
    EXPECT_EQ(FarbSchemaTexte[5], "Rain B");
}

TEST(FarbSchema, EverySchemeFillsAllEntriesWithPlainColours)
{
    for (std::int32_t schema = 1; schema <= 6; ++schema) {
        const TFarbTabelle t = Tabelle(schema);
        for (std::size_t i = 0; i < t.size(); ++i)
            ASSERT_EQ(t[i] >> 24, 0u) << "Schema " << schema << ", Eintrag " << i;
    }
}

TEST(FarbSchema, UnknownNumbersGiveGrey)
{
    const TFarbTabelle grey = Tabelle(1);
    // 0 and 7 lie just outside the valid range 1 to 6, and the two limits catch arithmetic on the
    // number that would overflow.
    for (std::int32_t schema : { 0, 7, -1, 100, std::numeric_limits<std::int32_t>::min(),
             std::numeric_limits<std::int32_t>::max() })
        EXPECT_EQ(Tabelle(schema), grey) << schema;
}

TEST(FarbSchema, GreyRunsFromWhiteToBlack)
{
    // Entry i holds the grey level 255 - i, so entry 200 gives 55.
    PruefeEintraege(
        1, { { 0, Weiss }, { 1, Rgb(254, 254, 254) }, { 200, Rgb(55, 55, 55) }, { 255, Schwarz } });
}

TEST(FarbSchema, RotRunsFromBlackToRed)
{
    PruefeEintraege(3,
        { { 0, Schwarz }, { 128, Rgb(128, 0, 0) }, { 200, Rgb(200, 0, 0) },
            { 255, Rgb(255, 0, 0) } });
}

Farbe GrauStufe(std::uint8_t g)
{
    return Rgb(g, g, g);
}

TEST(FarbSchema, GrauExpandsItsRamp)
{
    // The ramp is stored with fewer steps than the table has entries, so neighbours share a level:
    // 1 and 2 both give 2, 7 and 8 both give 9. Entry 15 stands alone between two pairs.
    PruefeEintraege(2,
        { { 0, GrauStufe(0) }, { 1, GrauStufe(2) }, { 2, GrauStufe(2) }, { 7, GrauStufe(9) },
            { 8, GrauStufe(9) }, { 15, GrauStufe(16) }, { 90, GrauStufe(92) },
            { 200, GrauStufe(202) }, { 253, Weiss }, { 254, Weiss }, { 255, Weiss } });
}

TEST(FarbSchema, RainAHitsItsAnchorsAndEnd)
{
    PruefeEintraege(5,
        { { 0, Schwarz }, { 34, Rgb(255, 0, 255) }, { 209, Rgb(0, 0, 200) },
            { 253, Rgb(243, 243, 252) }, { 254, Rgb(243, 243, 252) },
            { 255, Rgb(243, 243, 252) } });
}

TEST(FarbSchema, RainAInBetweenColours)
{
    const Farbe erwartet[16] = { Rgb(119, 0, 119), Rgb(231, 0, 231), Rgb(229, 0, 167),
        Rgb(196, 0, 55), Rgb(196, 55, 0), Rgb(228, 167, 0), Rgb(231, 241, 0), Rgb(119, 178, 0),
        Rgb(7, 115, 0), Rgb(0, 165, 98), Rgb(0, 224, 203), Rgb(0, 202, 243), Rgb(0, 97, 220),
        Rgb(6, 6, 201), Rgb(87, 87, 219), Rgb(168, 168, 236) };
    const TFarbTabelle t = Tabelle(5);
    // The rows run from entry 15 (b = 0) to entry 240 (b = 15). These multiples of 15 are the
    // entries that belong to no pair.
    for (int b = 0; b < 16; ++b)
        EXPECT_EQ(t[static_cast<std::size_t>(15 * b + 15)], erwartet[b])
            << "Eintrag " << 15 * b + 15;
}

TEST(FarbSchema, IronListedRows)
{
    PruefeEintraege(4,
        { { 0, Rgb(0, 0, 0) }, { 1, Rgb(36, 0, 0) }, { 2, Rgb(36, 0, 0) }, { 16, Rgb(115, 0, 11) },
            { 32, Rgb(143, 0, 55) }, { 48, Rgb(155, 0, 104) }, { 64, Rgb(156, 0, 146) },
            { 80, Rgb(149, 2, 182) }, { 96, Rgb(135, 17, 201) }, { 112, Rgb(89, 46, 219) },
            { 128, Rgb(20, 72, 231) }, { 144, Rgb(3, 100, 240) }, { 160, Rgb(0, 125, 245) },
            { 176, Rgb(0, 154, 251) }, { 192, Rgb(0, 184, 254) }, { 200, Rgb(0, 199, 254) },
            { 208, Rgb(9, 212, 254) }, { 224, Rgb(63, 232, 255) }, { 240, Rgb(172, 246, 255) },
            { 253, Rgb(249, 255, 255) }, { 254, Rgb(249, 255, 255) },
            { 255, Rgb(249, 255, 255) } });
}

// Lists the same entry numbers as the rows used by the steadiness test below, so the end points of
// each stretch there are pinned here.
const std::vector<Eintrag> RainBZeilen = { { 0, Rgb(74, 3, 1) }, { 1, Rgb(74, 3, 0) },
    { 16, Rgb(103, 25, 0) }, { 32, Rgb(154, 61, 0) }, { 48, Rgb(198, 87, 0) },
    { 64, Rgb(223, 113, 0) }, { 80, Rgb(178, 141, 7) }, { 96, Rgb(60, 171, 67) },
    { 112, Rgb(8, 197, 142) }, { 128, Rgb(3, 215, 212) }, { 144, Rgb(9, 204, 241) },
    { 160, Rgb(20, 168, 254) }, { 176, Rgb(36, 110, 255) }, { 192, Rgb(60, 31, 251) },
    { 200, Rgb(68, 26, 249) }, { 208, Rgb(86, 38, 247) }, { 224, Rgb(113, 102, 251) },
    { 240, Rgb(165, 191, 255) }, { 255, Rgb(205, 230, 255) } };

TEST(FarbSchema, RainBListedRows)
{
    PruefeEintraege(6, RainBZeilen);
}

// Every base colour but the first and last fills two neighbouring entries.
TEST(FarbSchema, ExpandedSchemesKeepTheirPairs)
{
    for (std::int32_t schema : { 2, 4, 5 }) {
        const TFarbTabelle t = Tabelle(schema);
        for (int b = 0; b <= 16; ++b) {
            for (int j = 1; j <= 7; ++j) {
                // A block of 15 entries is one single entry followed by seven pairs. For b = 0 the
                // pairs are (1, 2) to (13, 14), and for b = 16 the last is (253, 254), which
                // leaves 255 on its own.
                const auto e = static_cast<std::size_t>(15 * b + 2 * j - 1);
                EXPECT_EQ(t[e], t[e + 1]) << "Schema " << schema << ", Eintrag " << e;
            }
        }
    }
}

// Extracts byte k of a colour, counted from the lowest. Callers treat the three bytes alike, so
// they do not depend on which one is red.
std::uint8_t Kanal(Farbe f, int k)
{
    return static_cast<std::uint8_t>((f >> (8 * k)) & 0xFF);
}

// Between two listed rows each channel moves steadily from one row's value to the next one's,
// never beyond them: no bumps and no overshoot in the stored palettes.
void PruefeStetig(std::int32_t schema, const std::vector<int>& zeilen)
{
    const TFarbTabelle t = Tabelle(schema);
    for (std::size_t z = 0; z + 1 < zeilen.size(); ++z) {
        const int von = zeilen[z];
        const int bis = zeilen[z + 1];
        for (int k = 0; k < 3; ++k) {
            const int a = Kanal(t[static_cast<std::size_t>(von)], k);
            const int b = Kanal(t[static_cast<std::size_t>(bis)], k);
            // Comparing with the previous entry catches a step backwards, and comparing with b
            // catches an overshoot. When a equals b the first branch applies and forces the whole
            // stretch to stay constant.
            int vorher = a;
            for (int e = von + 1; e <= bis; ++e) {
                const int w = Kanal(t[static_cast<std::size_t>(e)], k);
                if (b >= a)
                    EXPECT_TRUE(w >= vorher && w <= b) << "Schema " << schema << " Eintrag " << e;
                else
                    EXPECT_TRUE(w <= vorher && w >= b) << "Schema " << schema << " Eintrag " << e;
                vorher = w;
            }
        }
    }
}

TEST(FarbSchema, IronAndRainBRunSteadilyBetweenTheirRows)
{
    const std::vector<int> zeilen
        = { 0, 1, 16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 200, 208, 224, 240, 255 };
    PruefeStetig(4, zeilen);
    PruefeStetig(6, zeilen);
}

// A smooth palette has no sudden jumps: apart from the listed jump from entry 0 to 1 in
// "Iron", no channel changes by more than the steepest stretch of listed rows needs ("Iron"
// red climbs from 36 to 115 within 14 entries, seven base colours) from one entry to the next.
TEST(FarbSchema, IronAndRainBHaveNoJumps)
{
    for (std::int32_t schema : { 4, 6 }) {
        const TFarbTabelle t = Tabelle(schema);
        // Starting at 2 makes the first comparison entry 1 against 2, which leaves out the step
        // from 0 to 1.
        for (std::size_t e = 2; e < t.size(); ++e) {
            for (int k = 0; k < 3; ++k) {
                // The channels are promoted to int before subtracting, so a falling channel gives
                // a negative difference rather than wrapping around.
                const int d = Kanal(t[e], k) - Kanal(t[e - 1], k);
                EXPECT_LE(std::abs(d), 20) << "Schema " << schema << " Eintrag " << e;
            }
        }
    }
}

// A table whose entry i is the number i shows which entry an operation picks.
TFarbTabelle IndexTabelle()
{
    TFarbTabelle t {};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = static_cast<Farbe>(i);
    return t;
}

struct WertFall
{
    RasterWert wert;
    Farbe index;
};

class WertFarbeTest : public testing::TestWithParam<WertFall>
{
};

TEST_P(WertFarbeTest, PicksEntryOfValueShiftedBy12)
{
    EXPECT_EQ(WertFarbe(IndexTabelle(), GetParam().wert), GetParam().index) << GetParam().wert;
}

// One entry spans 4096 raw units, which is half a percent: 4095 still picks entry 0, 4096 picks 1,
// and 100 percent picks 200. The shift rounds down, so 49.99 percent stays at 99. Results outside
// the table are clamped, so 256 * 4096 gives 255 and negative values give 0.
INSTANTIATE_TEST_SUITE_P(Faelle, WertFarbeTest,
    testing::Values(WertFall { 0, 0 }, WertFall { 4095, 0 }, WertFall { 4096, 1 },
        WertFall { ProzentToWert(49.99), 99 }, WertFall { ProzentToWert(49.5), 99 },
        WertFall { ProzentToWert(50.0), 100 }, WertFall { ProzentToWert(100.0), 200 },
        WertFall { 255 * 4096 + 4095, 255 }, WertFall { 256 * 4096, 255 },
        WertFall { ProzentToWert(1000.0), 255 }, WertFall { -1, 0 }, WertFall { -4096, 0 },
        WertFall { ProzentToWert(-50.0), 0 },
        WertFall { std::numeric_limits<RasterWert>::max(), 255 },
        WertFall { std::numeric_limits<RasterWert>::min(), 0 }));

struct WiderstandFall
{
    double prozent;
    Farbe index;
};

class WiderstandFarbeTest : public testing::TestWithParam<WiderstandFall>
{
};

TEST_P(WiderstandFarbeTest, PicksEntryOfResistanceRoundedHalfToEven)
{
    EXPECT_EQ(WiderstandFarbe(IndexTabelle(), GetParam().prozent), GetParam().index)
        << GetParam().prozent;
}

INSTANTIATE_TEST_SUITE_P(Faelle, WiderstandFarbeTest,
    testing::Values(WiderstandFall { 0.0, 0 }, WiderstandFall { 50.0, 128 },
        WiderstandFall { 30.0, 76 }, WiderstandFall { 10.0, 26 }, WiderstandFall { 100.0, 255 },
        WiderstandFall { 99.9, 255 }, WiderstandFall { 99.7, 254 }, WiderstandFall { 100.1, 255 },
        WiderstandFall { 1e300, 255 }, WiderstandFall { -0.1, 0 }, WiderstandFall { -1e300, 0 },
        WiderstandFall { std::numeric_limits<double>::infinity(), 255 },
        WiderstandFall { -std::numeric_limits<double>::infinity(), 0 },
        WiderstandFall { std::numeric_limits<double>::quiet_NaN(), 0 }));

TEST(FarbSchema, FieldAndShapeOfTheSameResistanceDiffer)
{
    TFarbTabelle rot {};
    SetFarbSchema(rot, 3);
    // The same 100 percent picks entry 200 through the raw value but entry 255 through the
    // resistance, so the two reds differ. In scheme 1 entry 200 is 255 - 200 = 55, not black.
    EXPECT_EQ(WertFarbe(rot, ProzentToWert(100.0)), Rgb(200, 0, 0));
    EXPECT_EQ(WiderstandFarbe(rot, 100.0), Rgb(255, 0, 0));
    TFarbTabelle grey {};
    SetFarbSchema(grey, 1);
    EXPECT_EQ(WertFarbe(grey, ProzentToWert(0.0)), Weiss);
    EXPECT_EQ(WertFarbe(grey, ProzentToWert(100.0)), Rgb(55, 55, 55));
}

} // namespace
} // namespace dachvis
