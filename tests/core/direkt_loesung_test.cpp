#include "model/direkt_loesung.h"
#include "model/mehrgitter.h"
#include "model/mehrgitter_kerne.h"

#include "../gemeinsam/harte_daecher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace dachvis {
namespace {

bool WirdGerechnet(const TRaster& r, int x, int y)
{
    return x >= 1 && y >= 1 && x <= r.AnzHor - 2 && y <= r.AnzVer - 2
        && (r.Arten[RasterIndex(x, y)] == paFrei || r.Arten[RasterIndex(x, y)] == paInnenRand);
}

// The rule as stated: a free cell counts all eight neighbours; an inner-edge cell its free and
// fixed-value neighbours.
bool Zaehlt(const TRaster& r, int i, int j)
{
    return r.Arten[i] != paInnenRand || r.Arten[j] == paFrei || r.Arten[j] == paKonstantWert;
}

constexpr std::array<int, 8> Nachbarn { -RasterStride - 1, -RasterStride, -RasterStride + 1,
    -1, 1, RasterStride - 1, RasterStride, RasterStride + 1 };

// The exact steady state of the sweep's rule, computed independently of the solver: the
// equations assembled from the rule as stated, a sparse LDL^T factorisation, and iterative
// refinement of the correction to the rounded first solution with residuals in long double.
// Cells of regions that reach no fixed value keep their values. Rounding is half to even; a
// value that lies within 1e-9 of a half unit is reported as undecided (Zweifel); six rounds
// of refinement in long double leave the reference far more accurate than that.
struct Referenz
{
    std::vector<RasterWert> Soll;
    std::vector<std::uint8_t> Geloest;
    std::vector<std::uint8_t> Zweifel;
    std::vector<long double> Wert;
};

Referenz ReferenzLoesen(const TRaster& r)
{
    Referenz ref { std::vector<RasterWert>(r.Werte.begin(), r.Werte.end()),
        std::vector<std::uint8_t>(RasterZellen, 0), std::vector<std::uint8_t>(RasterZellen, 0),
        std::vector<long double>(RasterZellen, 0.0L) };
    std::vector<int> spalte(RasterZellen, -1);
    std::vector<int> zellen;
    for (int y = 1; y <= r.AnzVer - 2; ++y) {
        for (int x = 1; x <= r.AnzHor - 2; ++x) {
            if (!WirdGerechnet(r, x, y))
                continue;
            const int i = RasterIndex(x, y);
            int anzahl = 0;
            for (const int d : Nachbarn)
                anzahl += Zaehlt(r, i, i + d);
            if (anzahl > 0)
                zellen.push_back(i);
        }
    }
    std::vector<std::uint8_t> unbekannt(RasterZellen, 0);
    for (const int i : zellen)
        unbekannt[i] = 1;
    // Regions that reach no fixed value: breadth first along the couplings.
    std::vector<int> region(RasterZellen, -1);
    std::vector<std::uint8_t> gehalten;
    for (const int start : zellen) {
        if (region[start] >= 0)
            continue;
        const int nummer = static_cast<int>(gehalten.size());
        gehalten.push_back(0);
        std::vector<int> offen { start };
        region[start] = nummer;
        while (!offen.empty()) {
            const int i = offen.back();
            offen.pop_back();
            for (const int d : Nachbarn) {
                const int j = i + d;
                if (!Zaehlt(r, i, j))
                    continue;
                if (!unbekannt[j]) {
                    gehalten[nummer] = 1;
                } else if (region[j] < 0) {
                    region[j] = nummer;
                    offen.push_back(j);
                }
            }
        }
    }
    std::vector<int> loesen;
    for (const int i : zellen) {
        if (gehalten[region[i]]) {
            spalte[i] = static_cast<int>(loesen.size());
            loesen.push_back(i);
        } else {
            unbekannt[i] = 0;
        }
    }
    const int n = static_cast<int>(loesen.size());
    if (n == 0)
        return ref;
    std::vector<Eigen::Triplet<double>> eintraege;
    Eigen::VectorXd b(n);
    for (int k = 0; k < n; ++k) {
        const int i = loesen[k];
        double rechts = 0;
        int anzahl = 0;
        for (const int d : Nachbarn) {
            const int j = i + d;
            if (!Zaehlt(r, i, j))
                continue;
            ++anzahl;
            if (unbekannt[j])
                eintraege.emplace_back(k, spalte[j], -1.0);
            else
                rechts += r.Werte[j];
        }
        eintraege.emplace_back(k, k, static_cast<double>(anzahl));
        b[k] = rechts;
    }
    Eigen::SparseMatrix<double> a(n, n);
    a.setFromTriplets(eintraege.begin(), eintraege.end());
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> faktor(a);
    EXPECT_EQ(faktor.info(), Eigen::Success);
    const Eigen::VectorXd erste = faktor.solve(b);
    // v: the first solution rounded; the correction d to it solves A d = b - A v, whose
    // right-hand side is exact in integers.
    std::vector<long long> v(RasterZellen);
    for (int i = 0; i < RasterZellen; ++i)
        v[i] = r.Werte[i];
    for (int k = 0; k < n; ++k)
        v[loesen[k]] = std::llround(erste[k]);
    std::vector<long double> korrektur(RasterZellen, 0.0L);
    const auto rest = [&](int k) {
        const int i = loesen[k];
        long long ganz = 0;
        long double bruch = 0;
        int anzahl = 0;
        for (const int d : Nachbarn) {
            const int j = i + d;
            if (!Zaehlt(r, i, j))
                continue;
            ++anzahl;
            ganz += v[j];
            bruch += korrektur[j];
        }
        return static_cast<long double>(ganz - anzahl * v[i])
            + (bruch - anzahl * korrektur[i]);
    };
    Eigen::VectorXd s(n);
    for (int runde = 0; runde < 6; ++runde) {
        for (int k = 0; k < n; ++k)
            s[k] = static_cast<double>(rest(k));
        const Eigen::VectorXd c = faktor.solve(s);
        for (int k = 0; k < n; ++k)
            korrektur[loesen[k]] += c[k];
    }
    for (int k = 0; k < n; ++k) {
        const int i = loesen[k];
        const long double wert = static_cast<long double>(v[i]) + korrektur[i];
        const long double unten = std::floor(wert);
        const long double bruch = wert - unten;
        long long gerundet = static_cast<long long>(unten) + (bruch > 0.5L ? 1 : 0);
        if (bruch == 0.5L && static_cast<long long>(unten) % 2 != 0)
            ++gerundet;
        ref.Soll[i] = static_cast<RasterWert>(gerundet);
        ref.Geloest[i] = 1;
        ref.Zweifel[i] = std::abs(bruch - 0.5L) < 1e-9L;
        ref.Wert[i] = wert;
    }
    return ref;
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

    // Every solved cell exactly the reference's value, every other cell as it was; the solve
    // proven exact. Cells the reference cannot decide (within 1e-9 of a half unit) must be
    // one of the two neighbours and are counted in zweifel.
    DirektErgebnis PruefenGegenReferenz(int* zweifel = nullptr)
    {
        const auto vorher = std::make_unique<TRaster>(*raster);
        const Referenz ref = ReferenzLoesen(*raster);
        const DirektErgebnis ergebnis = DirektLoesen(*raster);
        EXPECT_EQ(ergebnis.Status, DirektStatus::Exakt);
        int geloest = 0;
        int unsicher = 0;
        for (int i = 0; i < RasterZellen; ++i) {
            if (ref.Geloest[i] && ref.Zweifel[i]) {
                ++unsicher;
                if (!zweifel)
                    ADD_FAILURE() << "undecided: " << i % RasterStride << ", " << i / RasterStride
                                  << std::setprecision(15) << " " << ref.Wert[i] << " -> "
                                  << raster->Werte[i];
                EXPECT_LE(std::abs(static_cast<long long>(raster->Werte[i]) - ref.Soll[i]), 1)
                    << i % RasterStride << ", " << i / RasterStride;
            } else if (raster->Werte[i] != ref.Soll[i]) {
                ADD_FAILURE() << "cell " << i % RasterStride << ", " << i / RasterStride
                              << ": " << raster->Werte[i] << " instead of " << ref.Soll[i]
                              << (ref.Geloest[i] ? "" : " (not to be solved)");
                break;
            }
            geloest += ref.Geloest[i];
            EXPECT_EQ(raster->Arten[i], vorher->Arten[i]);
        }
        EXPECT_EQ(ergebnis.Zellen, geloest);
        EXPECT_GT(geloest, 0);
        if (zweifel)
            *zweifel = unsicher;
        else
            EXPECT_EQ(unsicher, 0);
        return ergebnis;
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
    EXPECT_EQ(ergebnis.Status, DirektStatus::Exakt);
    EXPECT_LT(ergebnis.Schranke, 0.5);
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
    PruefenGegenReferenz();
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

TEST_F(DirektLoesungTest, InsulatedSerpentineCorridorsAtSeveralSizes)
{
    // Along the corridor the error of an approximate solution grows with the square of its
    // length: at 180 points a residual far below a unit still rounded cells the wrong way.
    for (const int n : { 12, 37, 96, 180 }) {
        SCOPED_TRACE(n);
        test::SerpentinenDach(*raster, n);
        PruefenGegenReferenz();
    }
}

TEST_F(DirektLoesungTest, EnclosedRegions)
{
    Flaeche(70, 60, 100, 80, 60, 40);
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> wert(0, 100 * 8192);
    for (int y = 1; y < 59; ++y)
        for (int x = 1; x < 69; ++x)
            Setzen(x, y, paFrei, 0), raster->Werte[RasterIndex(x, y)] = wert(gen);
    const auto rahmen = [&](int x0, int y0, int x1, int y1, std::uint8_t art, double prozent) {
        for (int x = x0; x <= x1; ++x)
            Setzen(x, y0, art, prozent), Setzen(x, y1, art, prozent);
        for (int y = y0; y <= y1; ++y)
            Setzen(x0, y, art, prozent), Setzen(x1, y, art, prozent);
    };
    // A room behind a double inner-edge wall with a leak inside: held by the leak alone.
    rahmen(3, 3, 20, 20, paInnenRand, 50);
    rahmen(4, 4, 19, 19, paInnenRand, 50);
    Setzen(12, 12, paAbflussPunkt, 0);
    // A room inside a ring of fixed values, and one inside a ring of flowing values.
    rahmen(25, 3, 40, 18, paKonstantWert, 70);
    rahmen(45, 3, 60, 18, paFliessend, 30);
    // A room behind a single inner-edge wall, which conducts.
    rahmen(5, 30, 25, 50, paInnenRand, 10);
    // A room behind a double wall of which nothing is fixed: kept as it was.
    rahmen(35, 30, 55, 50, paInnenRand, 50);
    rahmen(36, 31, 54, 49, paInnenRand, 50);
    const DirektErgebnis ergebnis = PruefenGegenReferenz();
    EXPECT_EQ(ergebnis.OhneHalt, 19 * 19);
}

TEST_F(DirektLoesungTest, ValuesNearTheEndsOfTheRangeAlongACorridor)
{
    test::SerpentinenDach(*raster, 40);
    for (int i = 0; i < RasterZellen; ++i) {
        if (raster->Arten[i] == paKonstantWert)
            raster->Werte[i] = std::numeric_limits<RasterWert>::max() - 3;
        else if (raster->Arten[i] == paAbflussPunkt)
            raster->Werte[i] = std::numeric_limits<RasterWert>::min() + 1;
    }
    PruefenGegenReferenz();
    for (int i = 0; i < RasterZellen; ++i)
        ASSERT_GT(raster->Werte[i], std::numeric_limits<RasterWert>::min());
}

TEST_F(DirektLoesungTest, ThinWallsOfEveryKind)
{
    Flaeche(64, 48, 100, 90, 20, 0);
    for (int y = 1; y < 47; ++y)
        for (int x = 1; x < 63; ++x)
            raster->Arten[RasterIndex(x, y)] = paFrei;
    // One cell thick, each with a gap, one of them a kind the program never makes.
    const std::array<std::uint8_t, 5> arten { paKonstantWert, paAbflussPunkt, paInnenRand,
        paFliessend, 9 };
    for (std::size_t k = 0; k < arten.size(); ++k) {
        const int x = 8 + 11 * static_cast<int>(k);
        for (int y = 1; y < 47; ++y)
            if (y < 20 + static_cast<int>(k) || y > 24 + static_cast<int>(k))
                Setzen(x, y, arten[k], 10.0 + 15.0 * static_cast<double>(k));
        // And a diagonal one.
        for (int d = 0; d < 8; ++d)
            Setzen(x + 1 + d, 30 + d, arten[k], 55);
    }
    PruefenGegenReferenz();
}

TEST_F(DirektLoesungTest, ExactHalvesAreRoundedToEven)
{
    // 5 x 3 points: the free cell (1, 1) sees only fixed values, the mean of which lies on a
    // half unit; the inner-edge cell (3, 1) counts three values, so its value is no binary
    // fraction and the residual never vanishes.
    for (const auto [summe, soll] :
        { std::array { 4, 0 }, { 12, 2 }, { -4, 0 }, { -12, -2 }, { 20, 2 }, { 5, 1 } }) {
        SCOPED_TRACE(summe);
        Flaeche(5, 3, 0, 0, 0, 0);
        Setzen(1, 1, paFrei, 0);
        Setzen(2, 1, paAbflussPunkt, 0);
        Setzen(3, 1, paInnenRand, 0);
        for (const auto [x, y] : { std::array { 2, 0 }, { 4, 0 }, { 2, 2 }, { 4, 2 } })
            Setzen(x, y, paAbflussPunkt, 0);
        raster->Werte[RasterIndex(1, 0)] = summe;
        raster->Werte[RasterIndex(3, 0)] = 1;
        raster->Werte[RasterIndex(4, 1)] = 1;
        const DirektErgebnis ergebnis = DirektLoesen(*raster);
        ASSERT_EQ(ergebnis.Status, DirektStatus::Exakt);
        EXPECT_EQ(raster->Werte[RasterIndex(1, 1)], soll);
        EXPECT_EQ(raster->Werte[RasterIndex(3, 1)], 1); // 2 / 3
    }
    // The same alone: a single unknown, its residual exactly zero after one round.
    Flaeche(3, 3, 0, 0, 0, 0);
    raster->Arten[RasterIndex(1, 1)] = paFrei;
    raster->Werte[RasterIndex(1, 0)] = 8 * 1001 + 4;
    ASSERT_EQ(DirektLoesen(*raster).Status, DirektStatus::Exakt);
    EXPECT_EQ(raster->Werte[RasterIndex(1, 1)], 1002);
}

TEST_F(DirektLoesungTest, SolvingASolvedGridChangesNothing)
{
    test::SerpentinenDach(*raster, 30);
    ASSERT_EQ(DirektLoesen(*raster).Status, DirektStatus::Exakt);
    const auto geloest = std::make_unique<TRaster>(*raster);
    ASSERT_EQ(DirektLoesen(*raster).Status, DirektStatus::Exakt);
    EXPECT_EQ(raster->Werte, geloest->Werte);
}

// A solve keeps its buffers, the multigrid hierarchy and its proven bound for the next solve,
// on whichever thread that runs. Equations that differ, even only in what one inner-edge cell
// counts, must get none of it: the solve after another roof is the one a solve with nothing
// kept makes, figure for figure. On the same equations with other values the result is exact
// again.
TEST_F(DirektLoesungTest, WhatASolveKeepsServesOnlyTheSameEquations)
{
    Flaeche(60, 45, 10, 20, 30, 40);
    for (int y = 5; y <= 30; ++y)
        Setzen(25, y, paInnenRand, 50);
    Kasten(40, 10, 45, 14, paKonstantWert, 10);
    const auto anfang = std::make_unique<TRaster>(*raster);

    const auto wieFrisch = [&](const char* fall) {
        SCOPED_TRACE(fall);
        const auto kopie = std::make_unique<TRaster>(*raster);
        DirektSteuerung frisch;
        frisch.OhneVorrat = true;
        const DirektErgebnis soll = DirektLoesen(*kopie, frisch);
        // On a thread of its own, as the window solves.
        DirektErgebnis ist;
        std::thread([&] { ist = DirektLoesen(*raster); }).join();
        EXPECT_EQ(ist.Status, DirektStatus::Exakt);
        EXPECT_EQ(ist.Status, soll.Status);
        EXPECT_EQ(ist.Weg, soll.Weg);
        EXPECT_EQ(ist.Schritte, soll.Schritte);
        EXPECT_EQ(ist.Runden, soll.Runden);
        EXPECT_EQ(ist.Schranke, soll.Schranke);
        EXPECT_EQ(raster->Werte, kopie->Werte);
    };

    // The wall counts a fixed neighbour; then, flowing, it does not: only the diagonal of three
    // wall cells differs.
    Setzen(26, 12, paKonstantWert, 70);
    ASSERT_EQ(DirektLoesen(*raster).Status, DirektStatus::Exakt);
    raster->Werte = anfang->Werte;
    Setzen(26, 12, paFliessend, 70);
    wieFrisch("one wall cell's count");

    // The same equations, other values.
    raster->Werte = anfang->Werte;
    Setzen(26, 12, paFliessend, 70);
    for (int y = 0; y < 45; ++y)
        Setzen(0, y, paKonstantWert, 90);
    PruefenGegenReferenz();

    // Another unknown less.
    raster->Werte = anfang->Werte;
    Setzen(30, 20, paKonstantWert, 0);
    wieFrisch("a fixed cell more");
}

// Solves that run at the same time cannot share what is kept: one of them works in buffers of
// its own. Two roofs of different layouts, solved on two threads at once several times over,
// each end exactly as when solved alone.
TEST_F(DirektLoesungTest, SolvesAtTheSameTimeOnTwoThreads)
{
    Flaeche(70, 50, 10, 20, 30, 40);
    for (int y = 5; y <= 40; ++y)
        Setzen(30, y, paInnenRand, 50);
    Kasten(50, 10, 55, 14, paKonstantWert, 10);
    const auto ersterStart = std::make_unique<TRaster>(*raster);
    const auto zweiterStart = std::make_unique<TRaster>();
    test::SerpentinenDach(*zweiterStart, 40);

    DirektSteuerung frisch;
    frisch.OhneVorrat = true;
    const auto ersterSoll = std::make_unique<TRaster>(*ersterStart);
    const auto zweiterSoll = std::make_unique<TRaster>(*zweiterStart);
    ASSERT_EQ(DirektLoesen(*ersterSoll, frisch).Status, DirektStatus::Exakt);
    ASSERT_EQ(DirektLoesen(*zweiterSoll, frisch).Status, DirektStatus::Exakt);
    ASSERT_NE(ersterSoll->Werte, ersterStart->Werte);
    ASSERT_NE(zweiterSoll->Werte, zweiterStart->Werte);

    for (int runde = 0; runde < 6; ++runde) {
        SCOPED_TRACE(runde);
        const auto erster = std::make_unique<TRaster>(*ersterStart);
        const auto zweiter = std::make_unique<TRaster>(*zweiterStart);
        std::atomic<int> bereit { 0 };
        const auto loesen = [&](TRaster& r, DirektStatus& status) {
            // Both start together, as far as two threads can be made to.
            ++bereit;
            while (bereit.load() < 2) { }
            status = DirektLoesen(r).Status;
        };
        DirektStatus ersterStatus {};
        DirektStatus zweiterStatus {};
        std::thread a(loesen, std::ref(*erster), std::ref(ersterStatus));
        std::thread b(loesen, std::ref(*zweiter), std::ref(zweiterStatus));
        a.join();
        b.join();
        EXPECT_EQ(ersterStatus, DirektStatus::Exakt);
        EXPECT_EQ(zweiterStatus, DirektStatus::Exakt);
        EXPECT_EQ(erster->Werte, ersterSoll->Werte);
        EXPECT_EQ(zweiter->Werte, zweiterSoll->Werte);
    }
}

// A roof with work to do, and what stopping it early must leave.
class DirektSteuerungTest : public DirektLoesungTest
{
protected:
    void SetUp() override
    {
        DirektLoesungTest::SetUp();
        test::SerpentinenDach(*raster, 60);
        vorher = std::make_unique<TRaster>(*raster);
    }

    void Unveraendert(const DirektErgebnis& ergebnis, DirektStatus status)
    {
        EXPECT_EQ(ergebnis.Status, status);
        EXPECT_EQ(ergebnis.Zellen, 0);
        EXPECT_EQ(raster->Werte, vorher->Werte);
        EXPECT_EQ(raster->Arten, vorher->Arten);
        EXPECT_EQ(raster->AnzHor, vorher->AnzHor);
    }

    std::unique_ptr<TRaster> vorher;
};

TEST_F(DirektSteuerungTest, CancelledBeforeOrWhileSolvingLeavesTheGridAsItWas)
{
    std::atomic<bool> abbrechen { true };
    DirektSteuerung steuerung;
    steuerung.Abbrechen = &abbrechen;
    Unveraendert(DirektLoesen(*raster, steuerung), DirektStatus::Abgebrochen);

    // Cancelled at the first report of progress, as a window would from its thread.
    abbrechen = false;
    int meldungen = 0;
    steuerung.Fortschritt = [&](double) {
        ++meldungen;
        abbrechen = true;
    };
    Unveraendert(DirektLoesen(*raster, steuerung), DirektStatus::Abgebrochen);
    EXPECT_GE(meldungen, 1);
}

TEST_F(DirektSteuerungTest, OutOfTimeLeavesTheGridAsItWasAndSaysSo)
{
    DirektSteuerung steuerung;
    steuerung.ZeitGrenze = 1e-9;
    Unveraendert(DirektLoesen(*raster, steuerung), DirektStatus::NichtNachgewiesen);
}

TEST_F(DirektSteuerungTest, ProgressAndLimitsThatAreKept)
{
    std::atomic<bool> abbrechen { false };
    std::vector<double> anteile;
    DirektSteuerung steuerung;
    steuerung.Abbrechen = &abbrechen;
    steuerung.ZeitGrenze = 600;
    steuerung.Fortschritt = [&](double anteil) { anteile.push_back(anteil); };
    const Referenz ref = ReferenzLoesen(*raster);
    const DirektErgebnis ergebnis = DirektLoesen(*raster, steuerung);
    ASSERT_EQ(ergebnis.Status, DirektStatus::Exakt);
    EXPECT_EQ(std::vector<RasterWert>(raster->Werte.begin(), raster->Werte.end()), ref.Soll);
    ASSERT_GE(anteile.size(), 2u);
    EXPECT_EQ(anteile.front(), 0.0);
    EXPECT_EQ(anteile.back(), 1.0);
    for (const double a : anteile) {
        EXPECT_GE(a, 0.0);
        EXPECT_LE(a, 1.0);
    }
}

// ---- The loops of each instruction set. Every path must give the plain loops' bits: they
// differ in how they walk the rows (blocks of eight, tails, masks, every second fine column),
// and a slip there shows as a changed or a written cell that should not be. ----

constexpr std::array AllePfade { SweepPfad::Skalar, SweepPfad::Avx2, SweepPfad::Avx512 };

class RechenPfadTest : public DirektLoesungTest
{
protected:
    // hor x ver points with every kind of cell, placed in proportion: a skylight framed by
    // inner-edge cells, a drain point, a leak, a flowing box, a thin wall and a kind the
    // program never makes.
    void Dach(int hor, int ver)
    {
        Flaeche(hor, ver, 10, 20, 30, 40);
        Kasten(1, 1, hor - 2, ver - 2, paFrei, 50);
        const auto x = [&](double a) { return std::clamp(static_cast<int>(a * hor), 1, hor - 2); };
        const auto y = [&](double a) { return std::clamp(static_cast<int>(a * ver), 1, ver - 2); };
        Kasten(x(0.15), y(0.15), x(0.3), y(0.25), paKonstantWert, 60);
        Kasten(x(0.1), y(0.1), x(0.35), y(0.1), paInnenRand, 50);
        Kasten(x(0.1), y(0.3), x(0.35), y(0.3), paInnenRand, 50);
        Setzen(x(0.6), y(0.4), paAbflussPunkt, 0);
        Kasten(x(0.7), y(0.7), x(0.72), y(0.73), paKonstantWert, 0);
        Kasten(x(0.2), y(0.6), x(0.4), y(0.8), paFliessend, 20);
        Kasten(x(0.55), y(0.2), x(0.55), y(0.9), paInnenRand, 50);
        Setzen(x(0.85), y(0.5), 9, 95);
    }

    // The equations from the rule as stated (Zaehlt), as the solve must set them up.
    GleichungsGitter Gleichungen() const
    {
        const int nx = raster->AnzHor;
        const int ny = raster->AnzVer;
        GleichungsGitter g(nx, ny);
        for (int y = 1; y < ny - 1; ++y) {
            for (int x = 1; x < nx - 1; ++x) {
                const int i = RasterIndex(x, y);
                if (raster->Arten[i] == paFrei) {
                    g.Typen[x + nx * y] = GleichungsGitter::Frei;
                    continue;
                }
                int anzahl = 0;
                for (const int d : Nachbarn)
                    anzahl += Zaehlt(*raster, i, i + d);
                if (raster->Arten[i] == paInnenRand && anzahl > 0) {
                    g.Typen[x + nx * y] = GleichungsGitter::Rand;
                    g.Diagonale[x + nx * y] = static_cast<std::uint8_t>(anzahl);
                }
            }
        }
        for (int y = 1; y < ny - 1; ++y) {
            for (int x = 1; x < nx - 1; ++x) {
                const int i = x + nx * y;
                if (g.Typen[i] != GleichungsGitter::Rand)
                    continue;
                for (int k = 0, bit = 0; k < 9; ++k) {
                    if (k == 4)
                        continue;
                    if (g.Typen[i + g.Versatz(k)] == GleichungsGitter::Frei)
                        g.Maske[i] |= static_cast<std::uint8_t>(1u << bit);
                    ++bit;
                }
            }
        }
        g.RandzellenSammeln();
        return g;
    }

    // Random values on the unknowns, 0 elsewhere; whole numbers when ganz.
    static std::vector<double> Zufall(const GleichungsGitter& g, unsigned saat, bool ganz)
    {
        std::mt19937 gen(saat);
        std::uniform_real_distribution<double> wert(-1000.0, 1000.0);
        std::vector<double> v(g.Typen.size(), 0.0);
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (g.Unbekannt(static_cast<int>(i)))
                v[i] = ganz ? std::round(wert(gen)) : wert(gen);
        }
        return v;
    }
};

// Sizes around the vector width and the coarsening's halving, odd and even, and a roof of
// the benchmark's size.
constexpr std::array<std::array<int, 2>, 9> PfadGroessen { { { 3, 3 }, { 4, 5 }, { 9, 7 },
    { 10, 10 }, { 17, 12 }, { 26, 19 }, { 31, 33 }, { 64, 61 }, { 150, 150 } } };

TEST_F(RechenPfadTest, OperatorOnEveryPathIsTheRuleAndWritesOnlyTheUnknowns)
{
    for (const auto [hor, ver] : PfadGroessen) {
        SCOPED_TRACE(testing::Message() << hor << "x" << ver);
        Dach(hor, ver);
        GleichungsGitter g = Gleichungen();
        // Whole numbers sum exactly in any order: the rule as stated is the reference.
        const std::vector<double> ganz = Zufall(g, 11, true);
        const std::vector<double> bruch = Zufall(g, 12, false);
        std::vector<double> soll(g.Typen.size(), -0.25);
        for (int i = 0; i < static_cast<int>(soll.size()); ++i) {
            if (!g.Unbekannt(i))
                continue;
            const int x = i % hor;
            const int y = i / hor;
            const int ri = RasterIndex(x, y);
            double s = g.Diag(i) * ganz[i];
            for (int k = 0; k < 8; ++k) {
                const int j = i + g.Versatz(k < 4 ? k : k + 1);
                if (Zaehlt(*raster, ri, ri + Nachbarn[k]))
                    s -= ganz[j];
            }
            soll[i] = s;
        }
        std::vector<double> erster;
        for (const SweepPfad pfad : AllePfade) {
            if (!SweepPfadVerfuegbar(pfad))
                continue;
            SCOPED_TRACE(static_cast<int>(pfad));
            g.Pfad = pfad;
            std::vector<double> q(g.Typen.size(), -0.25);
            g.Anwenden(ganz.data(), q.data());
            EXPECT_EQ(q, soll);
            std::fill(q.begin(), q.end(), -0.25);
            g.Anwenden(bruch.data(), q.data());
            if (erster.empty())
                erster = q;
            EXPECT_EQ(q, erster);
        }
    }
}

TEST_F(RechenPfadTest, VCycleAndFullMultigridStartOnEveryPathGiveTheSameBits)
{
    for (const auto [hor, ver] : PfadGroessen) {
        SCOPED_TRACE(testing::Message() << hor << "x" << ver);
        Dach(hor, ver);
        GleichungsGitter g = Gleichungen();
        const std::vector<double> r = Zufall(g, 21, false);
        std::vector<double> z0;
        std::vector<double> x0;
        for (const SweepPfad pfad : AllePfade) {
            if (!SweepPfadVerfuegbar(pfad))
                continue;
            SCOPED_TRACE(static_cast<int>(pfad));
            g.Pfad = pfad;
            VZyklus zyklus(g);
            if (hor * ver > 1000) {
                EXPECT_GE(zyklus.Ebenen(), 3);
            }
            std::vector<double> z(g.Typen.size(), 0.0);
            std::vector<double> x(g.Typen.size(), 7.0);
            // Twice: the second call must not depend on what the first left behind.
            zyklus.Anwenden(r.data(), z.data());
            zyklus.Anwenden(r.data(), z.data());
            // With a work array of the caller's that holds anything at the unknowns, as the
            // conjugate gradients lend theirs: the same z.
            std::vector<double> arbeit(g.Typen.size(), 0.0);
            for (int i = 0; i < static_cast<int>(arbeit.size()); ++i)
                arbeit[i] = g.Unbekannt(i) ? 1e6 + i : 0.0;
            std::vector<double> zGeliehen(g.Typen.size(), 0.0);
            zyklus.Anwenden(r.data(), zGeliehen.data(), arbeit.data());
            EXPECT_EQ(zGeliehen, z);
            zyklus.Start(r.data(), x.data());
            for (int i = 0; i < static_cast<int>(z.size()); ++i) {
                if (!g.Unbekannt(i)) {
                    ASSERT_EQ(z[i], 0.0) << i;
                    ASSERT_EQ(x[i], 0.0) << i;
                }
            }
            if (z0.empty()) {
                z0 = z;
                x0 = x;
                continue;
            }
            EXPECT_EQ(z, z0);
            EXPECT_EQ(x, x0);
        }
    }
}

// The fine level's sweeps solve each row's chain as a scan: on every path the same bits, and
// within rounding what lexicographic Gauss-Seidel on the rule as stated gives.
TEST_F(RechenPfadTest, RowSweepsAreGaussSeidelOnEveryPath)
{
    for (const auto [hor, ver] : PfadGroessen) {
        SCOPED_TRACE(testing::Message() << hor << "x" << ver);
        Dach(hor, ver);
        const GleichungsGitter g = Gleichungen();
        const std::vector<double> b = Zufall(g, 31, false);
        const std::vector<double> start = Zufall(g, 32, false);
        // x_i = (b_i + the counted neighbours) / diagonal, cell after cell.
        const auto gaussSeidel = [&](std::vector<double>& x, bool vorwaerts) {
            const int n = static_cast<int>(x.size());
            for (int k = 0; k < n; ++k) {
                const int i = vorwaerts ? k : n - 1 - k;
                if (!g.Unbekannt(i))
                    continue;
                const int ri = RasterIndex(i % hor, i / hor);
                double s = b[i];
                for (int nb = 0; nb < 8; ++nb) {
                    if (Zaehlt(*raster, ri, ri + Nachbarn[nb]))
                        s += x[i + g.Versatz(nb < 4 ? nb : nb + 1)];
                }
                x[i] = s / g.Diag(i);
            }
        };
        std::vector<double> vorSoll(g.Typen.size(), 0.0);
        gaussSeidel(vorSoll, true);
        std::vector<double> rueckSoll = start;
        gaussSeidel(rueckSoll, false);
        double groesste = 1;
        for (std::size_t i = 0; i < vorSoll.size(); ++i)
            groesste = std::max({ groesste, std::abs(vorSoll[i]), std::abs(rueckSoll[i]) });

        std::vector<double> vorErster;
        std::vector<double> rueckErster;
        std::vector<double> a(static_cast<std::size_t>(hor) + 16);
        std::vector<double> c(static_cast<std::size_t>(hor) + 16);
        for (const SweepPfad pfad : AllePfade) {
            if (!SweepPfadVerfuegbar(pfad))
                continue;
            SCOPED_TRACE(static_cast<int>(pfad));
            const kerne::Tabelle& kerne = kerne::KerneFuer(pfad);
            std::vector<double> vor(g.Typen.size(), 0.0);
            std::vector<double> rueck = start;
            const auto sweep = [&](std::vector<double>& x) {
                return kerne::Zeilensweep { g.Typen.data(), g.Maske.data(), g.Diagonale.data(),
                    g.Randzellen.data(), static_cast<int>(g.Randzellen.size()), b.data(), x.data(),
                    hor, ver, a.data(), c.data() };
            };
            kerne.ZeilenVorwaertsVonNull(sweep(vor));
            kerne.ZeilenRueckwaerts(sweep(rueck));
            for (std::size_t i = 0; i < vor.size(); ++i) {
                ASSERT_NEAR(vor[i], vorSoll[i], 1e-13 * groesste) << i;
                ASSERT_NEAR(rueck[i], rueckSoll[i], 1e-13 * groesste) << i;
                if (!g.Unbekannt(static_cast<int>(i))) {
                    ASSERT_EQ(vor[i], 0.0) << i;
                    ASSERT_EQ(rueck[i], 0.0) << i;
                }
            }
            if (vorErster.empty()) {
                vorErster = vor;
                rueckErster = rueck;
                continue;
            }
            EXPECT_EQ(vor, vorErster);
            EXPECT_EQ(rueck, rueckErster);
        }
    }
}

// A coarse level sweeps with the same loops: plain points as free cells, its other active
// points with their own stencils. Random levels, against Gauss-Seidel as the V-cycle states it:
// X_i = (B_i - the off-diagonal terms) / diagonal at the active points.
TEST(RechenPfad, CoarseLevelRowSweepsAreGaussSeidelOnEveryPath)
{
    for (const auto [nx, ny] : PfadGroessen) {
        SCOPED_TRACE(testing::Message() << nx << "x" << ny);
        std::mt19937 gen(static_cast<unsigned>(nx * 1000 + ny));
        std::uniform_real_distribution<double> wert(-1.0, 1.0);
        const auto n = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny);
        std::vector<std::uint8_t> aktiv(n, 0);
        std::vector<std::uint8_t> schlicht(n, 0);
        std::vector<std::array<double, 9>> a(n, std::array<double, 9> {});
        std::vector<double> kehr(n, 0.0);
        std::vector<double> b(n, 0.0);
        std::vector<double> start(n, 0.0);
        std::vector<int> besondere;
        for (int y = 1; y < ny - 1; ++y) {
            for (int x = 1; x < nx - 1; ++x) {
                const int i = x + nx * y;
                const double los = wert(gen);
                if (los < -0.8)
                    continue;
                aktiv[i] = 1;
                b[i] = 100 * wert(gen);
                start[i] = 100 * wert(gen);
                if (los < 0.2) {
                    schlicht[i] = 1;
                    a[i] = { -1, -1, -1, -1, 8, -1, -1, -1, -1 };
                } else {
                    besondere.push_back(i);
                    double diag = 0.5;
                    for (int k = 0; k < 9; ++k) {
                        if (k != 4) {
                            a[i][k] = -0.75 * (wert(gen) + 1);
                            diag -= a[i][k];
                        }
                    }
                    a[i][4] = diag;
                }
                kehr[i] = 1.0 / a[i][4];
            }
        }
        const auto gaussSeidel = [&](std::vector<double>& x, bool vorwaerts) {
            for (std::size_t k = 0; k < n; ++k) {
                const std::size_t i = vorwaerts ? k : n - 1 - k;
                if (!aktiv[i])
                    continue;
                double s = 0;
                for (int nb = 0; nb < 9; ++nb) {
                    if (nb != 4)
                        s += a[i][nb] * x[i + (nb / 3 - 1) * nx + (nb % 3 - 1)];
                }
                x[i] = (b[i] - s) * kehr[i];
            }
        };
        std::vector<double> vorSoll(n, 0.0);
        gaussSeidel(vorSoll, true);
        std::vector<double> rueckSoll = start;
        gaussSeidel(rueckSoll, false);
        double groesste = 1;
        for (std::size_t i = 0; i < n; ++i)
            groesste = std::max({ groesste, std::abs(vorSoll[i]), std::abs(rueckSoll[i]) });

        std::vector<double> za(static_cast<std::size_t>(nx) + 16);
        std::vector<double> zc(static_cast<std::size_t>(nx) + 16);
        std::vector<double> vorErster;
        std::vector<double> rueckErster;
        for (const SweepPfad pfad : AllePfade) {
            if (!SweepPfadVerfuegbar(pfad))
                continue;
            SCOPED_TRACE(static_cast<int>(pfad));
            const kerne::Tabelle& kerne = kerne::KerneFuer(pfad);
            std::vector<double> vor(n, 0.0);
            std::vector<double> rueck = start;
            // The sweep takes the other points' stencils in the order of their list.
            std::vector<std::array<double, 9>> koeff;
            std::vector<double> kehrBesonders;
            for (const int i : besondere) {
                koeff.push_back(a[i]);
                kehrBesonders.push_back(kehr[i]);
            }
            const auto sweep = [&](std::vector<double>& x) {
                kerne::Zeilensweep w { schlicht.data(), nullptr, nullptr, besondere.data(),
                    static_cast<int>(besondere.size()), b.data(), x.data(), nx, ny, za.data(),
                    zc.data() };
                w.koeff = koeff.data();
                w.kehr = kehrBesonders.data();
                return w;
            };
            kerne.ZeilenVorwaertsVonNull(sweep(vor));
            kerne.ZeilenRueckwaerts(sweep(rueck));
            for (std::size_t i = 0; i < n; ++i) {
                ASSERT_NEAR(vor[i], vorSoll[i], 1e-12 * groesste) << i;
                ASSERT_NEAR(rueck[i], rueckSoll[i], 1e-12 * groesste) << i;
            }
            if (vorErster.empty()) {
                vorErster = vor;
                rueckErster = rueck;
                continue;
            }
            EXPECT_EQ(vor, vorErster);
            EXPECT_EQ(rueck, rueckErster);
        }
    }
}

TEST(RechenPfad, VectorOperationsOfEveryPathGiveTheSameBitsForEveryLength)
{
    for (const std::size_t n : { 0, 1, 7, 8, 9, 15, 16, 17, 31, 64, 101 }) {
        SCOPED_TRACE(n);
        std::mt19937 gen(static_cast<unsigned>(n) + 5);
        std::uniform_real_distribution<double> wert(-3.0, 3.0);
        const auto zufall = [&] {
            std::vector<double> v(n);
            for (double& w : v)
                w = wert(gen);
            return v;
        };
        const std::vector<double> p = zufall();
        std::vector<double> q = zufall();
        // Free cells (1) count an eighth of their residual, the others nothing.
        std::vector<std::uint8_t> typen(n);
        for (std::uint8_t& t : typen)
            t = static_cast<std::uint8_t>(gen() % 3);
        const std::vector<double> x = zufall();
        const std::vector<double> r = zufall();
        // A NaN in the residual counts for nothing in the largest change, as with std::max;
        // the largest then sits in the last element, which the SIMD loops take in their tail.
        if (n > 2) {
            q[n / 2] = std::numeric_limits<double>::quiet_NaN();
            q[n - 1] = 1e6;
            typen[n / 2] = typen[n - 1] = 1;
        }
        double erstesMax = -1;
        double erstesSkalar = 0;
        std::vector<double> ersteX;
        std::vector<double> ersteR;
        std::vector<double> ersteP;
        for (const SweepPfad pfad : AllePfade) {
            if (!SweepPfadVerfuegbar(pfad))
                continue;
            SCOPED_TRACE(static_cast<int>(pfad));
            const kerne::Tabelle& kerne = kerne::KerneFuer(pfad);
            std::vector<double> xx = x;
            std::vector<double> rr = r;
            std::vector<double> pp = p;
            const double groesste
                = kerne.CgSchritt(0.75, p.data(), q.data(), typen.data(), xx.data(), rr.data(), n);
            EXPECT_EQ(groesste, kerne.GroessteAenderung(rr.data(), typen.data(), n));
            EXPECT_FALSE(std::isnan(groesste));
            if (n > 2) {
                EXPECT_EQ(groesste, std::abs(rr[n - 1]) * 0.125);
            }
            kerne.Richtung(xx.data(), -1.5, pp.data(), n);
            const double skalar = kerne.Skalar(xx.data(), pp.data(), n);
            if (erstesMax < 0) {
                erstesMax = groesste;
                erstesSkalar = skalar;
                ersteX = xx;
                ersteR = rr;
                ersteP = pp;
                continue;
            }
            // Bit for bit: a zero's sign counts too.
            const auto gleich = [](const std::vector<double>& a, const std::vector<double>& b) {
                return a.size() == b.size()
                    && (a.empty()
                        || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
            };
            EXPECT_EQ(groesste, erstesMax);
            EXPECT_EQ(std::memcmp(&skalar, &erstesSkalar, sizeof skalar), 0);
            EXPECT_TRUE(gleich(xx, ersteX));
            EXPECT_TRUE(gleich(rr, ersteR));
            EXPECT_TRUE(gleich(pp, ersteP));
        }
    }
}

TEST(RechenPfad, ScalarProductOfWholeNumbersIsExactOnEveryPath)
{
    for (const std::size_t n : { 1, 5, 8, 13, 24, 99 }) {
        std::vector<double> a(n);
        std::vector<double> b(n);
        double soll = 0;
        for (std::size_t i = 0; i < n; ++i) {
            a[i] = static_cast<double>(i % 7) - 3.0;
            b[i] = static_cast<double>(i % 5) + 1.0;
            soll += a[i] * b[i];
        }
        for (const SweepPfad pfad : AllePfade) {
            if (SweepPfadVerfuegbar(pfad)) {
                EXPECT_EQ(kerne::KerneFuer(pfad).Skalar(a.data(), b.data(), n), soll) << n;
            }
        }
    }
}

} // namespace
} // namespace dachvis
