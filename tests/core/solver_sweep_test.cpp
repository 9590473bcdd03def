/*
 * Checks the grid sweeps against a slow reference that works by coordinates, on two copies of one
 * pseudo-random grid. After the fixture has filled both, the sweep runs on raster and
 * ReferenzPunkt visits the same cells on referenz; then the sums of changes and the whole arrays
 * must agree. Updates happen in place, so a cell reads neighbours already changed in the same
 * sweep and the order of cells matters. For the random sweep Zufallsweg foretells that order,
 * before the sweep moves the generator on. CalcPunkt is tested apart, on one cell with neighbours
 * set by hand.
 */
#include "model/solver.h"
#include "model/zufall.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace dachvis {
namespace {

// The update of one cell as the rule states it, by coordinates: a free cell takes the mean of
// all eight neighbours, an inner-edge cell the mean of its free and fixed neighbours (or keeps
// its value without any), the quotient truncated toward zero; other kinds stay.
void ReferenzPunkt(TRaster& r, int x, int y, std::int64_t& summe)
{
    const int i = RasterIndex(x, y);
    const auto art = r.Arten[i];
    if (art != paFrei && art != paInnenRand)
        return;
    // Eight int32 values can add up to about 2^34, too much for 32 bits but exact in a double.
    double nachbarSumme = 0;
    int anzahl = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            const int j = RasterIndex(x + dx, y + dy);
            // The kind of a neighbour matters only to an inner-edge cell; a free cell counts
            // unknown kinds too.
            if (art == paInnenRand && r.Arten[j] != paFrei && r.Arten[j] != paKonstantWert)
                continue;
            nachbarSumme += r.Werte[j];
            ++anzahl;
        }
    }
    const double alt = r.Werte[i];
    // Only an inner-edge cell can end with no counted neighbour; keeping the old value avoids 0 /
    // 0 and adds nothing to the sum.
    const double neu = anzahl == 0 ? alt : std::trunc(nachbarSumme / anzahl);
    summe += static_cast<std::int64_t>(std::fabs(alt - neu));
    r.Werte[i] = static_cast<RasterWert>(neu);
}

class SweepTest : public testing::Test
{
protected:
    // Values over the whole int32 range in places, every kind, also one the program never
    // makes; the whole array is filled so that a stray write anywhere shows.
    void Fuellen(unsigned startwert)
    {
        std::mt19937 gen(startwert);
        std::uniform_int_distribution<int> prozent(-20 * 8192, 120 * 8192);
        std::uniform_int_distribution<int> art(0, 11);
        for (int i = 0; i < RasterZellen; ++i) {
            raster->Werte[i] = prozent(gen);
            const int a = art(gen);
            // Draws 0 to 5 give a free cell, 6 to 10 the codes 0 to 4 and 11 the code 7, so most
            // cells get updated.
            raster->Arten[i] = static_cast<TPunktArt>(a <= 5 ? paFrei : a <= 10 ? a - 6 : 7);
        }
        // Extremes side by side push a neighbour sum out of the int32 range: two maxima make
        // 4294967294. They must be set before the copy below, or the grids would start out
        // different.
        raster->Werte[RasterIndex(3, 3)] = std::numeric_limits<RasterWert>::max();
        raster->Werte[RasterIndex(4, 3)] = std::numeric_limits<RasterWert>::max();
        raster->Werte[RasterIndex(3, 4)] = std::numeric_limits<RasterWert>::min();
        raster->Werte[RasterIndex(6, 6)] = std::numeric_limits<RasterWert>::min();
        raster->Werte[RasterIndex(7, 6)] = std::numeric_limits<RasterWert>::min();
        *referenz = *raster;
    }

    // A failed ASSERT leaves only this helper, not the calling test, so each call reports one bad
    // cell and the test goes on.
    void ErwarteGleich()
    {
        for (int i = 0; i < RasterZellen; ++i) {
            ASSERT_EQ(raster->Werte[i], referenz->Werte[i])
                << "cell " << i % RasterStride << "," << i / RasterStride;
        }
        ASSERT_EQ(raster->Arten, referenz->Arten);
    }

    std::unique_ptr<TRaster> raster = std::make_unique<TRaster>();
    std::unique_ptr<TRaster> referenz = std::make_unique<TRaster>();
};

TEST_F(SweepTest, RowByRowMatchesTheReference)
{
    struct Fall
    {
        int nx, ny;
    };
    for (const Fall f : { Fall { 12, 9 }, Fall { 1, 5 }, Fall { 5, 1 }, Fall { 40, 3 } }) {
        Fuellen(static_cast<unsigned>(f.nx * 1000 + f.ny));
        for (int iteration = 0; iteration < 4; ++iteration) {
            std::int64_t erwartet = 0;
            for (int y = 1; y <= f.ny; ++y) {
                for (int x = 1; x <= f.nx; ++x)
                    ReferenzPunkt(*referenz, x, y, erwartet);
            }
            EXPECT_EQ(SweepZeilenweise(*raster, f.nx, f.ny), erwartet) << f.nx << " x " << f.ny;
            ErwarteGleich();
        }
    }
}

TEST_F(SweepTest, FullSizeGridStaysInsideTheArrays)
{
    Fuellen(7);
    std::int64_t erwartet = 0;
    for (int y = 1; y <= MaxInnenPunkte; ++y) {
        for (int x = 1; x <= MaxInnenPunkte; ++x)
            ReferenzPunkt(*referenz, x, y, erwartet);
    }
    EXPECT_EQ(SweepZeilenweise(*raster, MaxInnenPunkte, MaxInnenPunkte), erwartet);
    ErwarteGleich();
}

TEST_F(SweepTest, EmptyInteriorUpdatesNothing)
{
    Fuellen(3);
    // The pair -1, -3 has a positive product, so a guard on nx * ny alone would let it through.
    for (const auto& [nx, ny] : { std::pair { 0, 5 }, std::pair { 5, 0 }, std::pair { -1, -3 } }) {
        Zufallsgenerator zufall;
        EXPECT_EQ(SweepZeilenweise(*raster, nx, ny), 0);
        EXPECT_EQ(SweepZufall(*raster, nx, ny, zufall), 0);
        ErwarteGleich();
        // Nothing was drawn either.
        Zufallsgenerator frisch;
        // Fresh generators give equal sequences, so an equal next draw shows an untouched
        // generator; the wide range makes a chance match unlikely.
        EXPECT_EQ(zufall.Random(1 << 30), frisch.Random(1 << 30));
    }
}

// The random walk as the rule describes it: one discarded column draw, a row, then pairs of
// (new column, update, new row, update).
std::vector<std::pair<int, int>> Zufallsweg(Zufallsgenerator zufall, int nx, int ny)
{
    // The generator comes by value, so the walk uses up a copy and the caller's generator is still
    // unmoved for the real sweep.
    std::vector<std::pair<int, int>> weg;
    zufall.Random(nx);
    int y = zufall.Random(ny) + 1;
    // The halving drops an odd cell: 3 x 3 gives 4 pairs and 8 updates, 1 x 1 gives none.
    for (int paar = 0; paar < nx * ny / 2; ++paar) {
        // The first update of a pair still uses the row left by the draw before, so successive
        // cells share a column and a row in turn.
        const int x = zufall.Random(nx) + 1;
        weg.emplace_back(x, y);
        y = zufall.Random(ny) + 1;
        weg.emplace_back(x, y);
    }
    return weg;
}

struct ZufallsFall
{
    int nx, ny;
    std::size_t updates;
};

// WithParamInterface adds just the parameter; TestWithParam would bring a second testing::Test
// base beside the one of SweepTest.
class ZufallsSweepTest : public SweepTest, public testing::WithParamInterface<ZufallsFall>
{
};

TEST_P(ZufallsSweepTest, WalksTheInteriorWithTheDrawnCells)
{
    const auto& f = GetParam();
    Fuellen(static_cast<unsigned>(f.nx * 31 + f.ny));
    Zufallsgenerator zufall;
    // One generator runs through all three sweeps, so a draw too many or too few in one would
    // shift the walk of the next.
    for (int iteration = 0; iteration < 3; ++iteration) {
        const auto weg = Zufallsweg(zufall, f.nx, f.ny);
        ASSERT_EQ(weg.size(), f.updates);
        std::int64_t erwartet = 0;
        for (const auto& [x, y] : weg) {
            ASSERT_TRUE(x >= 1 && x <= f.nx && y >= 1 && y <= f.ny);
            ReferenzPunkt(*referenz, x, y, erwartet);
        }
        EXPECT_EQ(SweepZufall(*raster, f.nx, f.ny, zufall), erwartet);
        ErwarteGleich();
    }
    // The sweeps drew exactly what the walks needed: the next draws agree.
    Zufallsgenerator nachgezogen;
    // Each sweep takes two draws up front and one per update: 4 x 3 makes 14, three sweeps 42. A 1
    // x 1 interior updates nothing yet still costs the two.
    for (int iteration = 0; iteration < 3; ++iteration) {
        nachgezogen.Random(f.nx);
        nachgezogen.Random(f.ny);
        for (std::size_t k = 0; k < f.updates; ++k)
            nachgezogen.Random(k % 2 == 0 ? f.nx : f.ny);
    }
    EXPECT_EQ(zufall.Random(1 << 30), nachgezogen.Random(1 << 30));
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZufallsSweepTest,
    testing::Values(ZufallsFall { 4, 3, 12 }, ZufallsFall { 3, 3, 8 }, ZufallsFall { 1, 1, 0 },
        ZufallsFall { 1, 5, 4 }, ZufallsFall { 7, 2, 14 }, ZufallsFall { 25, 17, 424 }));

struct PunktFall
{
    const char* name;
    TPunktArt art;
    RasterWert alt;
    // Neighbours from the top left, row by row, without the cell itself.
    std::array<RasterWert, 8> werte;
    std::array<std::uint8_t, 8> arten;
    RasterWert neu;
};

class CalcPunktTest : public testing::TestWithParam<PunktFall>
{
};

TEST_P(CalcPunktTest, UpdatesOneCell)
{
    const auto& f = GetParam();
    auto raster = std::make_unique<TRaster>();
    const int mitte = RasterIndex(5, 5);
    // Index steps to the neighbours in the order of PunktFall::werte. They hold for a row stride
    // of 500 and must change with it.
    const int versatz[8] = { -501, -500, -499, -1, 1, 499, 500, 501 };
    for (int k = 0; k < 8; ++k) {
        raster->Werte[mitte + versatz[k]] = f.werte[k];
        raster->Arten[mitte + versatz[k]] = static_cast<TPunktArt>(f.arten[k]);
    }
    raster->Werte[mitte] = f.alt;
    raster->Arten[mitte] = f.art;

    // A start other than zero shows that CalcPunkt adds to the sum instead of setting it.
    std::int64_t summe = 1000;
    CalcPunkt(*raster, mitte, summe);

    EXPECT_EQ(raster->Werte[mitte], f.neu);
    // Widened before subtracting, because the change from Min to Max is 4294967295.
    EXPECT_EQ(summe, 1000 + std::llabs(std::int64_t { f.alt } - f.neu));
    EXPECT_EQ(raster->Arten[mitte], f.art);
}

constexpr std::array<std::uint8_t, 8> AlleFrei {};
constexpr std::array<std::uint8_t, 8> Gemischt { 0, 1, 2, 3, 4, 7, 0, 1 };
constexpr RasterWert Max = std::numeric_limits<RasterWert>::max();
constexpr RasterWert Min = std::numeric_limits<RasterWert>::min();

// The quotients tell truncation from other rounding: -9 / 8 gives -1 where a right shift by 3
// gives -2, and -7 / 8 gives 0. A free cell counts all of Gemischt, 288 / 8 = 36; an inner-edge
// cell takes only codes 0 and 1, so (10 + 20 + 30) / 3 = 20, and -7 / 2 is cut to -3.
INSTANTIATE_TEST_SUITE_P(Faelle, CalcPunktTest,
    testing::Values(PunktFall { "MinusNeunGibtMinusEins", paFrei, 0, { -9, 0, 0, 0, 0, 0, 0, 0 },
                        AlleFrei, -1 },
        PunktFall { "NeunGibtEins", paFrei, 5, { 9, 0, 0, 0, 0, 0, 0, 0 }, AlleFrei, 1 },
        PunktFall { "MinusSieben", paFrei, 3, { -7, 0, 0, 0, 0, 0, 0, 0 }, AlleFrei, 0 },
        PunktFall { "MinusSechzehn", paFrei, 0, { -16, 0, 0, 0, 0, 0, 0, 0 }, AlleFrei, -2 },
        PunktFall {
            "FreiZaehltJedeArt", paFrei, 0, { 8, 16, 24, 32, 40, 48, 56, 64 }, Gemischt, 36 },
        PunktFall { "GrenzwerteOhneUeberlauf", paFrei, Min,
            { Max, Max, Max, Max, Max, Max, Max, Max }, AlleFrei, Max },
        PunktFall { "InnenRandNurFreiUndFest", paInnenRand, 0,
            { 10, 20, 1000, 1000, 1000, 1000, 30, 1000 }, { 0, 1, 2, 3, 4, 7, 0, 2 }, 20 },
        PunktFall { "InnenRandSchneidetAb", paInnenRand, 0, { -4, -3, 0, 0, 0, 0, 0, 0 },
            { 0, 1, 2, 2, 2, 2, 2, 2 }, -3 },
        PunktFall { "InnenRandOhneZaehlendeNachbarn", paInnenRand, 777, { 1, 2, 3, 4, 5, 6, 7, 8 },
            { 2, 3, 4, 3, 2, 4, 3, 2 }, 777 },
        PunktFall { "FestBleibt", paKonstantWert, 50, { 800, 0, 0, 0, 0, 0, 0, 0 }, AlleFrei, 50 },
        PunktFall {
            "AbflussBleibt", paAbflussPunkt, 50, { 800, 0, 0, 0, 0, 0, 0, 0 }, AlleFrei, 50 },
        PunktFall {
            "FliessendBleibt", paFliessend, 50, { 800, 0, 0, 0, 0, 0, 0, 0 }, AlleFrei, 50 },
        PunktFall { "FremdeArtBleibt", static_cast<TPunktArt>(9), 50, { 800, 0, 0, 0, 0, 0, 0, 0 },
            AlleFrei, 50 }),
    [](const testing::TestParamInfo<PunktFall>& info) { return info.param.name; });

} // namespace
} // namespace dachvis
