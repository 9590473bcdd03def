// Thin smooth lines: which pixels a line covers and by how much, each pixel once, and nothing
// outside the area whatever the coordinates.
#include "platform/linien_deckung.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace dachvis;

namespace {

constexpr int Breite = 20;
constexpr int Hoehe = 16;

using Anteile = std::map<std::pair<int, int>, int>; // (x, y) -> share of 255

Anteile Decken(LinienDeckung& deckung, std::vector<PunktF> punkte, double breite)
{
    Anteile a;
    for (const std::uint32_t index : deckung.Decken(punkte, breite, Breite, Hoehe)) {
        const auto stelle
            = std::make_pair(static_cast<int>(index % Breite), static_cast<int>(index / Breite));
        EXPECT_EQ(a.count(stelle), 0u) << "pixel given twice: " << index;
        a[stelle] = deckung.Anteil(index);
    }
    return a;
}

struct GeradenFall
{
    const char* name;
    std::vector<PunktF> punkte;
    double breite;
    Anteile erwartet;
};

// Rows (or columns) 3 .. 8 of one pixel row or column, each with the same share.
Anteile Reihe(bool waagrecht, int quer, int anteil)
{
    Anteile a;
    for (int k = 3; k <= 8; ++k)
        a[waagrecht ? std::make_pair(k, quer) : std::make_pair(quer, k)] = anteil;
    return a;
}

Anteile Vereint(Anteile a, const Anteile& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

class GeradeLinien : public testing::TestWithParam<GeradenFall>
{
};

// From pixel centre to pixel centre the columns 3 .. 8 are covered (the end's column is the
// next segment's). A band one pixel wide on a pixel row covers it wholly; on the border of two
// rows it covers half of each; a band two pixels wide centred on a row covers it and half of
// each neighbour.
TEST_P(GeradeLinien, CoverTheRowsTheirBandFallsOn)
{
    const GeradenFall& f = GetParam();
    LinienDeckung deckung;
    EXPECT_EQ(Decken(deckung, f.punkte, f.breite), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, GeradeLinien,
    testing::Values(
        GeradenFall { "waagrecht", { { 3.5, 5.5 }, { 9.5, 5.5 } }, 1.0, Reihe(true, 5, 255) },
        GeradenFall {
            "waagrecht_rueckwaerts", { { 9.5, 5.5 }, { 3.5, 5.5 } }, 1.0, Reihe(true, 5, 255) },
        GeradenFall { "senkrecht", { { 7.5, 3.5 }, { 7.5, 9.5 } }, 1.0, Reihe(false, 7, 255) },
        GeradenFall { "auf_der_grenze", { { 3.5, 6.0 }, { 9.5, 6.0 } }, 1.0,
            Vereint(Reihe(true, 5, 128), Reihe(true, 6, 128)) },
        GeradenFall { "zwei_breit", { { 3.5, 5.5 }, { 9.5, 5.5 } }, 2.0,
            Vereint(Vereint(Reihe(true, 4, 128), Reihe(true, 5, 255)), Reihe(true, 6, 128)) }),
    [](const testing::TestParamInfo<GeradenFall>& info) { return info.param.name; });

TEST(LinienDeckungTest, WhereSegmentsMeetAPixelKeepsItsLargestShareOnce)
{
    // An L: each leg alone, then both as one line.
    const std::vector<PunktF> quer { { 2.5, 4.3 }, { 9.5, 4.3 } };
    const std::vector<PunktF> hinab { { 9.5, 4.3 }, { 9.7, 12.5 } };
    LinienDeckung deckung;
    const Anteile a = Decken(deckung, quer, 1.2);
    const Anteile b = Decken(deckung, hinab, 1.2);
    const Anteile beide = Decken(deckung, { quer[0], quer[1], hinab[1] }, 1.2);
    Anteile erwartet = a;
    for (const auto& [stelle, anteil] : b)
        erwartet[stelle] = std::max(erwartet[stelle], anteil);
    EXPECT_EQ(beide, erwartet);
    EXPECT_FALSE(a.empty());
    EXPECT_FALSE(b.empty());
}

TEST(LinienDeckungTest, EachLineStartsFromAnEmptyArea)
{
    LinienDeckung deckung;
    const Anteile erste = Decken(deckung, { { 2.5, 2.5 }, { 12.5, 2.5 } }, 1.0);
    const Anteile zweite = Decken(deckung, { { 2.5, 10.5 }, { 12.5, 10.5 } }, 1.0);
    ASSERT_FALSE(erste.empty());
    for (const auto& [stelle, anteil] : erste)
        EXPECT_EQ(
            deckung.Anteil(static_cast<std::uint32_t>(stelle.second * Breite + stelle.first)), 0);
    EXPECT_EQ(zweite.size(), erste.size());
    // Another area size starts afresh as well.
    EXPECT_FALSE(
        deckung.Decken(std::vector<PunktF> { { 0.5, 0.5 }, { 4.5, 0.5 } }, 1.0, 5, 1).empty());
    EXPECT_EQ(Decken(deckung, { { 2.5, 10.5 }, { 12.5, 10.5 } }, 1.0), zweite);
}

TEST(LinienDeckungTest, PointsThatAreNotFiniteDropTheirSegmentsOnly)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    LinienDeckung deckung;
    const Anteile rechts = Decken(deckung, { { 12.5, 8.5 }, { 17.5, 8.5 } }, 1.0);
    EXPECT_EQ(
        Decken(deckung, { { 2.5, 8.5 }, { NaN, 8.5 }, { 12.5, 8.5 }, { 17.5, 8.5 } }, 1.0), rechts);
    EXPECT_EQ(Decken(deckung, { { 12.5, 8.5 }, { 17.5, 8.5 }, { Inf, -Inf } }, 1.0), rechts);
    EXPECT_TRUE(Decken(deckung, { { 12.5, 8.5 }, { 17.5, 8.5 } }, NaN).empty());
    EXPECT_TRUE(Decken(deckung, { { 12.5, 8.5 }, { 17.5, 8.5 } }, 0).empty());
    EXPECT_TRUE(Decken(deckung, { { 12.5, 8.5 } }, 1.0).empty());
}

TEST(LinienDeckungTest, FarCoordinatesAndHugeWidthsStayOnTheArea)
{
    constexpr double Fern = 1e300;
    LinienDeckung deckung;
    // Across the whole area and far beyond it: every column of row 7 (and only it).
    Anteile zeile;
    for (int x = 0; x < Breite; ++x)
        zeile[{ x, 7 }] = 255;
    EXPECT_EQ(Decken(deckung, { { -Fern, 7.5 }, { Fern, 7.5 } }, 1.0), zeile);
    EXPECT_TRUE(Decken(deckung, { { -Fern, -Fern }, { -Fern, Fern } }, 1.0).empty());
    // A band wider than anything covers the area once, every pixel wholly.
    EXPECT_EQ(Decken(deckung, { { 0.5, 7.5 }, { 19.5, 7.5 } }, 1e200).size(),
        static_cast<std::size_t>(Breite - 1) * Hoehe);
}

TEST(LinienDeckungTest, ExtentHoldsEveryPixelTouched)
{
    LinienDeckung deckung;
    for (const std::vector<PunktF>& linie :
        std::vector<std::vector<PunktF>> { { { 3.2, 4.9 }, { 3.9, 5.1 } }, // shorter than a pixel
            { { 1.3, 14.6 }, { 18.1, 1.2 }, { 0.4, 0.7 } }, { { -5, 3.3 }, { 30, 12.8 } },
            { { 19.9, 15.9 }, { 19.8, -3 } } }) {
        const auto beruehrt = deckung.Decken(linie, 1.2, Breite, Hoehe);
        const Rect& u = deckung.Umfang();
        ASSERT_FALSE(beruehrt.empty());
        EXPECT_GE(u.left, 0);
        EXPECT_GE(u.top, 0);
        EXPECT_LE(u.right, Breite);
        EXPECT_LE(u.bottom, Hoehe);
        for (const std::uint32_t index : beruehrt) {
            const int x = static_cast<int>(index % Breite);
            const int y = static_cast<int>(index / Breite);
            EXPECT_TRUE(x >= u.left && x < u.right && y >= u.top && y < u.bottom) << x << "," << y;
        }
    }
    EXPECT_TRUE(
        deckung.Decken(std::vector<PunktF> { { -9, -9 }, { -8, -9 } }, 1, Breite, Hoehe).empty());
    EXPECT_EQ(deckung.Umfang().Width(), 0);
}

} // namespace
