#include "model/direkt_loesung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace dachvis {
namespace {

bool WirdGerechnet(const TRaster& r, int x, int y)
{
    return x >= 1 && y >= 1 && x <= r.AnzHor - 2 && y <= r.AnzVer - 2
        && (r.Arten[RasterIndex(x, y)] == paFrei || r.Arten[RasterIndex(x, y)] == paInnenRand);
}

// The steady state of the sweep's rule, computed independently of the solver: the rule as
// stated (a free cell the mean of all eight neighbours, an inner-edge cell the mean of its
// free and fixed neighbours) applied in floating point by over-relaxed Gauss-Seidel until no
// cell moves by more than 1e-9 units (relative to the values' size near the 32-bit limit).
std::vector<double> Referenz(const TRaster& r)
{
    std::vector<double> u(RasterZellen);
    for (int i = 0; i < RasterZellen; ++i)
        u[i] = r.Werte[i];
    const double omega = 1.8;
    double skala = 1;
    for (const double w : u)
        skala = std::max(skala, std::abs(w));
    for (int runde = 0; runde < 200000; ++runde) {
        double groesste = 0;
        for (int y = 1; y <= r.AnzVer - 2; ++y) {
            for (int x = 1; x <= r.AnzHor - 2; ++x) {
                if (!WirdGerechnet(r, x, y))
                    continue;
                const int i = RasterIndex(x, y);
                double summe = 0;
                int anzahl = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int j = RasterIndex(x + dx, y + dy);
                        if ((dx == 0 && dy == 0)
                            || (r.Arten[i] == paInnenRand && r.Arten[j] != paFrei
                                && r.Arten[j] != paKonstantWert))
                            continue;
                        summe += u[j];
                        ++anzahl;
                    }
                }
                if (anzahl == 0)
                    continue;
                const double aenderung = summe / anzahl - u[i];
                groesste = std::max(groesste, std::abs(aenderung));
                u[i] += omega * aenderung;
            }
        }
        if (groesste < 1e-9 + 1e-13 * skala)
            return u;
    }
    ADD_FAILURE() << "the reference did not converge";
    return u;
}

class DirektLoesungTest : public testing::Test
{
protected:
    std::unique_ptr<TRaster> raster = std::make_unique<TRaster>();

    void SetUp() override
    {
        // Whatever lies outside the area in use must stay; so must every fixed cell.
        std::mt19937 gen(7);
        std::uniform_int_distribution<int> wert(-5 * 8192, 105 * 8192);
        for (int i = 0; i < RasterZellen; ++i)
            raster->Werte[i] = wert(gen);
    }

    void Flaeche(int anzHor, int anzVer, double links, double oben, double rechts, double unten)
    {
        raster->AnzHor = anzHor;
        raster->AnzVer = anzVer;
        for (int x = 0; x < anzHor; ++x) {
            Setzen(x, 0, paKonstantWert, oben);
            Setzen(x, anzVer - 1, paKonstantWert, unten);
        }
        for (int y = 0; y < anzVer; ++y) {
            Setzen(0, y, paKonstantWert, links);
            Setzen(anzHor - 1, y, paKonstantWert, rechts);
        }
    }

    void Setzen(int x, int y, std::uint8_t art, double prozent)
    {
        raster->Arten[RasterIndex(x, y)] = static_cast<TPunktArt>(art);
        raster->Werte[RasterIndex(x, y)] = ProzentToWert(prozent);
    }

    void Kasten(int x0, int y0, int x1, int y1, std::uint8_t art, double prozent)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                Setzen(x, y, art, prozent + (art == paFliessend ? x - x0 + 2 * (y - y0) : 0));
    }

    // Every solved cell within one unit of the reference, every other cell as it was.
    void PruefenGegenReferenz(const std::vector<std::uint8_t>& festgehalten = {})
    {
        const auto vorher = std::make_unique<TRaster>(*raster);
        const std::vector<double> soll = Referenz(*raster);
        const DirektErgebnis ergebnis = DirektLoesen(*raster);
        EXPECT_LT(ergebnis.Restaenderung, 1e-3);
        int geloest = 0;
        for (int y = 0; y < RasterZellen / RasterStride; ++y) {
            for (int x = 0; x < RasterStride; ++x) {
                const int i = RasterIndex(x, y);
                const bool frei = festgehalten.empty() || !festgehalten[i];
                if (WirdGerechnet(*raster, x, y) && frei) {
                    ASSERT_NEAR(raster->Werte[i], soll[i], 1.0) << x << ", " << y;
                    geloest += raster->Werte[i] != vorher->Werte[i];
                } else {
                    ASSERT_EQ(raster->Werte[i], vorher->Werte[i]) << x << ", " << y;
                }
                ASSERT_EQ(raster->Arten[i], vorher->Arten[i]);
            }
        }
        EXPECT_GT(geloest, 0);
    }
};

TEST_F(DirektLoesungTest, EveryKindOfCellAgainstAnIndependentSolution)
{
    Flaeche(48, 37, 10, 20, 30, 40);
    Setzen(30, 20, paAbflussPunkt, 0); // the drain point
    Kasten(5, 5, 9, 8, paKonstantWert, 60); // a skylight
    Kasten(12, 28, 13, 30, paKonstantWert, 0); // a second leak
    Kasten(20, 25, 24, 29, paFliessend, 30);
    // An inner-edge cell inside the flowing box counts nothing and keeps its value.
    Setzen(22, 27, paInnenRand, 77);
    // A thin wall of inner-edge cells, and a frame of them around the skylight.
    for (int y = 3; y <= 22; ++y)
        Setzen(35, y, paInnenRand, 50);
    for (int x = 4; x <= 10; ++x) {
        Setzen(x, 4, paInnenRand, 50);
        Setzen(x, 9, paInnenRand, 50);
    }
    Setzen(4, 6, paInnenRand, 50);
    Setzen(10, 7, paInnenRand, 50);
    // A kind the program never makes is left alone like a fixed one.
    Setzen(40, 30, 9, 95);
    PruefenGegenReferenz();
}

TEST_F(DirektLoesungTest, SmallestAndOddShapes)
{
    // One unknown; a single interior column; a single interior row; a long thin grid.
    for (const auto [hor, ver] : { std::array { 3, 3 }, { 3, 40 }, { 41, 3 }, { 499, 6 } }) {
        SCOPED_TRACE(testing::Message() << hor << "x" << ver);
        for (int y = 1; y < ver - 1; ++y)
            for (int x = 1; x < hor - 1; ++x)
                raster->Arten[RasterIndex(x, y)] = paFrei;
        Flaeche(hor, ver, 0, 100, 25, 50);
        PruefenGegenReferenz();
    }
}

TEST_F(DirektLoesungTest, GridOfFullSizeWithTheDrainPointAgainstSweepsOfItsOwnRule)
{
    // At full size the reference would take too long; the solution must then be a fixed
    // point of the exact rule to within rounding: the exact mean of every solved cell's
    // neighbours (already rounded themselves) lies within one unit of the cell.
    Flaeche(499, 499, 100, 100, 100, 100);
    Setzen(200, 300, paAbflussPunkt, 0);
    Kasten(50, 50, 90, 70, paKonstantWert, 0);
    for (int y = 100; y < 400; ++y)
        Setzen(301, y, paInnenRand, 50);
    for (int y = 1; y < 498; ++y)
        for (int x = 1; x < 498; ++x)
            if (raster->Arten[RasterIndex(x, y)] == paFrei)
                raster->Werte[RasterIndex(x, y)] = ProzentToWert(100);
    const DirektErgebnis ergebnis = DirektLoesen(*raster);
    EXPECT_LT(ergebnis.Restaenderung, 1e-3);
    EXPECT_EQ(ergebnis.OhneHalt, 0);
    for (int y = 1; y < 498; ++y) {
        for (int x = 1; x < 498; ++x) {
            if (!WirdGerechnet(*raster, x, y))
                continue;
            double summe = 0;
            int anzahl = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const auto art = raster->Arten[RasterIndex(x + dx, y + dy)];
                    if ((dx == 0 && dy == 0)
                        || (raster->Arten[RasterIndex(x, y)] == paInnenRand && art != paFrei
                            && art != paKonstantWert))
                        continue;
                    summe += raster->Werte[RasterIndex(x + dx, y + dy)];
                    ++anzahl;
                }
            }
            ASSERT_NEAR(summe / anzahl, raster->Werte[RasterIndex(x, y)], 1.0) << x << ", " << y;
        }
    }
}

TEST_F(DirektLoesungTest, FewerThanThreePointsLeaveEverythingAsItWas)
{
    for (const auto [hor, ver] : { std::array { 2, 50 }, { 50, 2 }, { 0, 0 }, { 1, 499 } }) {
        raster->AnzHor = hor;
        raster->AnzVer = ver;
        const auto vorher = std::make_unique<TRaster>(*raster);
        const DirektErgebnis ergebnis = DirektLoesen(*raster);
        EXPECT_EQ(ergebnis.Zellen, 0);
        EXPECT_EQ(raster->Werte, vorher->Werte) << hor << "x" << ver;
        EXPECT_EQ(SweepAbweichung(*raster), 0);
    }
}

TEST_F(DirektLoesungTest, RegionThatTouchesNoFixedCellKeepsItsValues)
{
    // A room walled in by two layers of inner-edge cells: the inner layer counts only the
    // room, the outer only the outside, so nothing fixed holds the room and its layer.
    Flaeche(40, 40, 0, 50, 100, 50);
    for (int y = 1; y < 39; ++y)
        for (int x = 1; x < 39; ++x)
            raster->Arten[RasterIndex(x, y)] = paFrei;
    std::vector<std::uint8_t> raum(RasterZellen, 0);
    for (int y = 10; y <= 25; ++y) {
        for (int x = 10; x <= 25; ++x) {
            const bool aussen = x <= 10 || x >= 25 || y <= 10 || y >= 25;
            const bool innen = !aussen && (x <= 11 || x >= 24 || y <= 11 || y >= 24);
            if (aussen || innen)
                raster->Arten[RasterIndex(x, y)] = paInnenRand;
            raum[RasterIndex(x, y)] = !aussen;
        }
    }
    const auto vorher = std::make_unique<TRaster>(*raster);
    PruefenGegenReferenz(raum);
    for (int i = 0; i < RasterZellen; ++i) {
        if (raum[i]) {
            ASSERT_EQ(raster->Werte[i], vorher->Werte[i]);
        }
    }
    *raster = *vorher;
    EXPECT_EQ(DirektLoesen(*raster).OhneHalt, 14 * 14);
}

TEST_F(DirektLoesungTest, ValuesAtTheEndsOfTheRange)
{
    Flaeche(30, 25, 0, 0, 0, 0);
    for (int y = 1; y < 24; ++y)
        for (int x = 1; x < 29; ++x)
            raster->Arten[RasterIndex(x, y)] = paFrei;
    for (int x = 0; x < 30; ++x) {
        raster->Werte[RasterIndex(x, 0)] = std::numeric_limits<RasterWert>::max();
        raster->Werte[RasterIndex(x, 24)] = std::numeric_limits<RasterWert>::min();
    }
    raster->Werte[RasterIndex(5, 5)] = std::numeric_limits<RasterWert>::min();
    PruefenGegenReferenz();
    for (int y = 1; y < 24; ++y)
        for (int x = 1; x < 29; ++x)
            ASSERT_GT(raster->Werte[RasterIndex(x, y)], std::numeric_limits<RasterWert>::min());
}

TEST_F(DirektLoesungTest, SolvedGridIsCloseToTheSweepsOwnFixedPoint)
{
    // One row-by-row sweep after the solve moves each cell by little more than its
    // truncation; before, far from the steady state, by much more.
    Flaeche(60, 50, 100, 100, 100, 100);
    for (int y = 1; y < 49; ++y)
        for (int x = 1; x < 59; ++x)
            Setzen(x, y, paFrei, 100);
    Setzen(20, 30, paAbflussPunkt, 0);
    const std::int64_t vorher = SweepAbweichung(*raster);
    const auto kopie = std::make_unique<TRaster>(*raster);
    DirektLoesen(*raster);
    const std::int64_t nachher = SweepAbweichung(*raster);
    EXPECT_EQ(raster->Werte[RasterIndex(20, 30)], 0);
    EXPECT_GT(vorher, 100 * nachher);
    EXPECT_LE(nachher, 2 * 58 * 48);
    // Looking does not change the grid.
    const auto gesehen = std::make_unique<TRaster>(*raster);
    SweepAbweichung(*raster);
    EXPECT_EQ(raster->Werte, gesehen->Werte);
}

TEST(DirektText, TimeInMillisecondsAndTheSweepsDifferenceInPercentPoints)
{
    EXPECT_EQ(DirektText(0.0125, 8192 * 3 + 4096, ","), "Sofort gelöst  (12 ms  Diff = 3,50)");
    EXPECT_EQ(DirektText(1.5, 0, "."), "Sofort gelöst  (1500 ms  Diff = 0.00)");
}

} // namespace
} // namespace dachvis
