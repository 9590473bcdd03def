#include "model/raster.h"
#include "model/schnell_sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace dachvis {
namespace {

// The row-by-row sweep exactly as the solver describes it, cell after cell, in place.
std::int64_t ReferenzSweep(TRaster& r, int nx, int ny)
{
    static constexpr int versatz[8] = { -501, -500, -499, -1, 1, 499, 500, 501 };
    std::int64_t summe = 0;
    for (int y = 1; y <= ny; ++y) {
        for (int x = 1; x <= nx; ++x) {
            const int i = RasterIndex(x, y);
            const RasterWert alt = r.Werte[i];
            RasterWert neu = alt;
            if (r.Arten[i] == paFrei) {
                std::int32_t s = 0;
                for (int v : versatz)
                    s += r.Werte[i + v];
                neu = s / 8;
            } else if (r.Arten[i] == paInnenRand) {
                std::int32_t s = 0;
                std::int32_t anzahl = 0;
                for (int v : versatz) {
                    if (r.Arten[i + v] == paFrei || r.Arten[i + v] == paKonstantWert) {
                        s += r.Werte[i + v];
                        ++anzahl;
                    }
                }
                if (anzahl > 0)
                    neu = s / anzahl;
            } else {
                continue;
            }
            summe += alt > neu ? std::int64_t { alt } - neu : std::int64_t { neu } - alt;
            r.Werte[i] = neu;
        }
    }
    return summe;
}

std::unique_ptr<TRaster> NeuesRaster(int anzHor, int anzVer)
{
    auto r = std::make_unique<TRaster>();
    r->AnzHor = anzHor;
    r->AnzVer = anzVer;
    return r;
}

// Index of the first differing cell, or -1.
int ErsterUnterschied(const TRaster& a, const TRaster& b)
{
    if (a.Werte == b.Werte && a.Arten == b.Arten)
        return -1;
    for (int i = 0; i < RasterZellen; ++i) {
        if (a.Werte[i] != b.Werte[i] || a.Arten[i] != b.Arten[i])
            return i;
    }
    return -1;
}

std::string Zelle(int i)
{
    return "(" + std::to_string(i % RasterStride) + ", " + std::to_string(i / RasterStride) + ")";
}

// How a random grid is filled: the share of fixed and inner-edge cells and how wild the values.
struct Mischung
{
    double anteilFest;
    double anteilInnenRand;
    bool extremeWerte;
};

// Fills the cells of columns 0 .. breite - 1 and rows 0 .. hoehe - 1. Tests fill more than the
// area in use: the sweep must neither read cells outside it nor write them.
void Fuellen(TRaster& r, std::mt19937& zufall, const Mischung& m, int breite = RasterStride,
    int hoehe = RasterZellen / RasterStride)
{
    std::uniform_real_distribution<double> anteil(0.0, 1.0);
    std::uniform_int_distribution<RasterWert> ueblich(
        -100 * WertEinsProzent, 200 * WertEinsProzent);
    std::uniform_int_distribution<RasterWert> voll(-WertGrenze, WertGrenze);
    std::uniform_int_distribution<int> feste(0, 6);
    static constexpr TPunktArt festeArten[]
        = { paKonstantWert, paAbflussPunkt, paFliessend, paKonstantWert, static_cast<TPunktArt>(5),
              static_cast<TPunktArt>(200), static_cast<TPunktArt>(255) };
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const int i = RasterIndex(x, y);
            RasterWert v = ueblich(zufall);
            if (m.extremeWerte) {
                const double w = anteil(zufall);
                v = w < 0.1 ? WertGrenze : w < 0.2 ? -WertGrenze : w < 0.3 ? -1 : voll(zufall);
            }
            r.Werte[i] = v;
            const double a = anteil(zufall);
            r.Arten[i] = a < m.anteilFest              ? festeArten[feste(zufall)]
                : a < m.anteilFest + m.anteilInnenRand ? paInnenRand
                                                       : paFrei;
        }
    }
}

using Konfiguration = std::tuple<SweepPfad, SweepThreads>;

class SchnellSweepTest : public testing::TestWithParam<Konfiguration>
{
protected:
    void SetUp() override
    {
        const auto [pfad, threads] = GetParam();
        if (!SweepPfadVerfuegbar(pfad))
            GTEST_SKIP() << "this processor lacks the instruction set";
        sweep.PfadWaehlen(pfad);
        sweep.ThreadsWaehlen(threads);
    }

    // Runs `sweeps` sweeps on a copy of start with the reference and with the fast sweep (all
    // between one Laden and one Zurueckschreiben) and compares every sum and the whole grid.
    void Vergleichen(const TRaster& start, int nx, int ny, int sweeps, const std::string& fall)
    {
        auto erwartet = std::make_unique<TRaster>(start);
        auto ist = std::make_unique<TRaster>(start);
        sweep.Laden(*ist, nx, ny);
        if (nx >= 1 && ny >= 1) {
            EXPECT_EQ(sweep.AktiverPfad(), std::get<0>(GetParam())) << fall;
        }
        for (int n = 0; n < sweeps; ++n) {
            const std::int64_t summe = ReferenzSweep(*erwartet, nx, ny);
            ASSERT_EQ(sweep.Sweep(), summe) << fall << ", sweep " << n;
        }
        sweep.Zurueckschreiben(*ist);
        const int i = ErsterUnterschied(*ist, *erwartet);
        ASSERT_EQ(i, -1) << fall << ": cell " << Zelle(i) << " holds " << ist->Werte[i]
                         << " instead of " << erwartet->Werte[i];
    }

    SchnellSweep sweep;
};

// The solver keeps the interior size it took at its start while the window may rebuild the
// grid to another size: the sweep goes by the size it is given, not by AnzHor and AnzVer.
TEST_P(SchnellSweepTest, UsesTheGivenInteriorNotTheGridSize)
{
    std::mt19937 zufall(7);
    auto start = NeuesRaster(20, 20);
    Fuellen(*start, zufall, { 0.1, 0.05, false });
    Vergleichen(*start, 45, 30, 2, "interior 45 x 30 of a 20 x 20 grid");
    Vergleichen(*start, 10, 12, 2, "interior 10 x 12 of a 20 x 20 grid");
}

TEST_P(SchnellSweepTest, NegativeSumsAreTruncatedTowardZero)
{
    // Free cells at even x and y only: all their neighbours are fixed, so each new value is
    // its neighbours' sum divided by 8, whatever the order.
    std::mt19937 zufall(3);
    std::uniform_int_distribution<RasterWert> klein(-40, 20);
    auto r = NeuesRaster(80, 80);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            const int i = RasterIndex(x, y);
            const bool frei = x % 2 == 0 && y % 2 == 0 && x > 0 && y > 0;
            r->Arten[i] = frei ? paFrei : paKonstantWert;
            r->Werte[i] = frei ? 1000 : klein(zufall);
        }
    }
    auto ist = std::make_unique<TRaster>(*r);
    sweep.Laden(*ist, 78, 78);
    const std::int64_t summe = sweep.Sweep();
    sweep.Zurueckschreiben(*ist);

    std::int64_t erwarteteSumme = 0;
    int negativUngerade = 0;
    for (int y = 2; y <= 78; y += 2) {
        for (int x = 2; x <= 78; x += 2) {
            const int i = RasterIndex(x, y);
            int s = 0;
            for (int v : { -501, -500, -499, -1, 1, 499, 500, 501 })
                s += r->Werte[i + v];
            const auto erwartet = static_cast<RasterWert>(std::trunc(s / 8.0));
            negativUngerade += s < 0 && s % 8 != 0;
            erwarteteSumme += std::abs(1000 - erwartet);
            ASSERT_EQ(ist->Werte[i], erwartet) << "cell " << Zelle(i) << ", sum " << s;
        }
    }
    EXPECT_GT(negativUngerade, 100) << "the fixture must exercise the rounding";
    EXPECT_EQ(summe, erwarteteSumme);
}

// One free cell in a 3 x 3 grid whose eight fixed neighbours sum to the given value.
TEST_P(SchnellSweepTest, OneCellTable)
{
    struct Fall
    {
        std::int32_t summe;
        RasterWert erwartet;
    };
    for (const Fall f : { Fall { -9, -1 }, Fall { -8, -1 }, Fall { -7, 0 }, Fall { -1, 0 },
             Fall { 7, 0 }, Fall { 9, 1 }, Fall { -16, -2 }, Fall { -17, -2 },
             Fall { 8 * -WertGrenze, -WertGrenze }, Fall { 8 * WertGrenze, WertGrenze },
             Fall { 8 * -WertGrenze + 1, -WertGrenze + 1 } }) {
        auto r = NeuesRaster(3, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x)
                r->Arten[RasterIndex(x, y)] = paKonstantWert;
        }
        r->Arten[RasterIndex(1, 1)] = paFrei;
        r->Werte[RasterIndex(1, 1)] = 5;
        // Seven neighbours take the sum divided by 8 rounded down, the eighth the rest, which
        // keeps every value within the bound.
        const std::int32_t teil = f.summe >= 0 ? f.summe / 8 : -((-f.summe + 7) / 8);
        for (int i : { 0, 1, 2, 500, 502, 1000, 1001 })
            r->Werte[i] = teil;
        r->Werte[1002] = f.summe - 7 * teil;
        sweep.Laden(*r, 1, 1);
        EXPECT_EQ(sweep.Sweep(), std::abs(std::int64_t { 5 } - f.erwartet)) << f.summe;
        sweep.Zurueckschreiben(*r);
        EXPECT_EQ(r->Werte[RasterIndex(1, 1)], f.erwartet) << f.summe;
    }
}

TEST_P(SchnellSweepTest, FixedCellsOfEveryKindStayAndAddNothing)
{
    std::mt19937 zufall(11);
    auto r = NeuesRaster(200, 150);
    Fuellen(*r, zufall, { 1.0, 0.0, false }); // every cell fixed, kinds 1, 2, 4 and higher
    auto vorher = std::make_unique<TRaster>(*r);
    sweep.Laden(*r, 198, 148);
    EXPECT_EQ(sweep.Sweep(), 0);
    EXPECT_EQ(sweep.Sweep(), 0);
    sweep.Zurueckschreiben(*r);
    EXPECT_EQ(ErsterUnterschied(*r, *vorher), -1);
}

TEST_P(SchnellSweepTest, InteriorsBelowOneCellChangeNothing)
{
    std::mt19937 zufall(5);
    auto r = NeuesRaster(0, 0);
    Fuellen(*r, zufall, { 0.0, 0.0, false });
    auto vorher = std::make_unique<TRaster>(*r);
    for (const auto& [nx, ny] : { std::pair { 0, 0 }, std::pair { -2, -2 }, std::pair { 0, 300 },
             std::pair { 300, 0 }, std::pair { -1, 5 } }) {
        sweep.Laden(*r, nx, ny);
        EXPECT_EQ(sweep.Sweep(), 0) << nx << " x " << ny;
        sweep.Zurueckschreiben(*r);
    }
    EXPECT_EQ(ErsterUnterschied(*r, *vorher), -1);
}

TEST_P(SchnellSweepTest, InnerEdgeIslands)
{
    // A 6 x 4 block of inner-edge cells in a free field: its border cells average over their
    // free neighbours only, its inner cells have none that count and keep their values; one
    // inner-edge cell sits among a drain point and flowing cells and keeps its value too.
    auto r = NeuesRaster(60, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const int i = RasterIndex(x, y);
            const bool rand = x == 0 || y == 0 || x == 59 || y == 39;
            r->Arten[i] = rand ? paKonstantWert : paFrei;
            r->Werte[i] = rand ? 100 * WertEinsProzent : -(x * 7919 + y * 104729) % 50000;
        }
    }
    for (int y = 10; y < 14; ++y) {
        for (int x = 20; x < 26; ++x)
            r->Arten[RasterIndex(x, y)] = paInnenRand;
    }
    for (int y = 29; y <= 31; ++y) {
        for (int x = 39; x <= 41; ++x)
            r->Arten[RasterIndex(x, y)] = paFliessend;
    }
    r->Arten[RasterIndex(40, 30)] = paInnenRand;
    r->Arten[RasterIndex(41, 30)] = paAbflussPunkt;
    r->Werte[RasterIndex(40, 30)] = 12345;
    r->Werte[RasterIndex(22, 12)] = 777;

    Vergleichen(*r, 58, 38, 4, "islands");
    auto ist = std::make_unique<TRaster>(*r);
    sweep.Laden(*ist, 58, 38);
    for (int n = 0; n < 4; ++n)
        sweep.Sweep();
    sweep.Zurueckschreiben(*ist);
    EXPECT_EQ(ist->Werte[RasterIndex(40, 30)], 12345);
    EXPECT_EQ(ist->Werte[RasterIndex(22, 12)], 777);
    EXPECT_NE(ist->Werte[RasterIndex(20, 10)], r->Werte[RasterIndex(20, 10)]);
}

// The arrays can hold values beyond the bound that every conversion keeps to (a grid filled by
// other means): eight of them no longer sum in 32 bits. The sweep then still gives the exact
// mean, on the slow path, instead of a wrapped one.
TEST_P(SchnellSweepTest, ValuesBeyondTheBoundGiveTheExactMean)
{
    auto r = NeuesRaster(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int i = RasterIndex(x, y);
            const bool rand = x == 0 || y == 0 || x == 39 || y == 39;
            r->Arten[i] = rand ? paKonstantWert : paFrei;
            r->Werte[i] = rand ? std::numeric_limits<RasterWert>::max() - y : 1 << 30;
        }
    }
    r->Arten[RasterIndex(5, 5)] = paInnenRand;
    r->Werte[RasterIndex(30, 30)] = std::numeric_limits<RasterWert>::min();

    // The reference with 64-bit sums.
    auto erwartet = std::make_unique<TRaster>(*r);
    std::int64_t erwarteteSumme = 0;
    for (int y = 1; y <= 38; ++y) {
        for (int x = 1; x <= 38; ++x) {
            const int i = RasterIndex(x, y);
            std::int64_t s = 0;
            int anzahl = 0;
            for (int v : { -501, -500, -499, -1, 1, 499, 500, 501 }) {
                const TPunktArt a = erwartet->Arten[i + v];
                if (erwartet->Arten[i] == paFrei || a == paFrei || a == paKonstantWert) {
                    s += erwartet->Werte[i + v];
                    ++anzahl;
                }
            }
            const auto neu = static_cast<RasterWert>(s / anzahl);
            erwarteteSumme += std::abs(erwartet->Werte[i] - std::int64_t { neu });
            erwartet->Werte[i] = neu;
        }
    }
    sweep.Laden(*r, 38, 38);
    EXPECT_EQ(sweep.AktiverPfad(), SweepPfad::Skalar);
    EXPECT_EQ(sweep.Sweep(), erwarteteSumme);
    sweep.Zurueckschreiben(*r);
    const int i = ErsterUnterschied(*r, *erwartet);
    EXPECT_EQ(i, -1) << Zelle(i) << ": " << r->Werte[i] << " instead of " << erwartet->Werte[i];
}

// Between Laden and Zurueckschreiben the window must not change the grid; if it does, writing
// back restores only the cells the sweep owns and leaves edges and drain point as they are now.
TEST_P(SchnellSweepTest, WritingBackTouchesOnlyCellsTheSweepChanges)
{
    std::mt19937 zufall(13);
    auto r = NeuesRaster(30, 30);
    Fuellen(*r, zufall, { 0.2, 0.1, false });
    sweep.Laden(*r, 28, 28);
    sweep.Sweep();
    for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 500; ++x) {
            const int i = RasterIndex(x, y);
            const bool innen = x >= 1 && x <= 28 && y >= 1 && y <= 28;
            if (!innen || (r->Arten[i] != paFrei && r->Arten[i] != paInnenRand))
                r->Werte[i] = -4242;
        }
    }
    sweep.Zurueckschreiben(*r);
    int unberuehrt = 0;
    for (int i = 0; i < RasterZellen; ++i)
        unberuehrt += r->Werte[i] == -4242;
    int besessen = 0;
    for (int y = 1; y <= 28; ++y) {
        for (int x = 1; x <= 28; ++x) {
            const TPunktArt a = r->Arten[RasterIndex(x, y)];
            besessen += a == paFrei || a == paInnenRand;
        }
    }
    EXPECT_EQ(unberuehrt, RasterZellen - besessen);
}

std::string KonfigurationsName(const testing::TestParamInfo<Konfiguration>& info)
{
    static constexpr const char* pfade[] = { "Automatisch", "Skalar", "Avx2", "Avx512" };
    static constexpr const char* threads[] = { "AutoThreads", "EinThread", "ZweiThreads" };
    return std::string(pfade[static_cast<int>(std::get<0>(info.param))])
        + threads[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Pfade, SchnellSweepTest,
    testing::Combine(testing::Values(SweepPfad::Skalar, SweepPfad::Avx2, SweepPfad::Avx512),
        testing::Values(SweepThreads::Einer, SweepThreads::Zwei)),
    KonfigurationsName);

// Every path with one and two threads against the reference, on grids from empty to full size
// with every mix of kinds, several sweeps between one Laden and one Zurueckschreiben. Each
// configuration keeps its sweep object across the grids, as the program does across rebuilds.
TEST(SchnellSweep, RandomGridsGiveTheReferenceResultToTheBit)
{
    struct Lauf
    {
        std::string name;
        std::unique_ptr<SchnellSweep> sweep;
    };
    std::vector<Lauf> laeufe;
    for (const SweepPfad pfad : { SweepPfad::Skalar, SweepPfad::Avx2, SweepPfad::Avx512 }) {
        if (!SweepPfadVerfuegbar(pfad))
            continue;
        for (const SweepThreads threads : { SweepThreads::Einer, SweepThreads::Zwei }) {
            auto sweep = std::make_unique<SchnellSweep>();
            sweep->PfadWaehlen(pfad);
            sweep->ThreadsWaehlen(threads);
            laeufe.push_back({ KonfigurationsName({ { pfad, threads }, 0 }), std::move(sweep) });
        }
    }

    std::mt19937 zufall(20240611);
    // 500 x 500 is beyond what the window allows, but its interior still fits the arrays.
    std::vector<std::pair<int, int>> groessen
        = { { 499, 499 }, { 500, 500 }, { 499, 3 }, { 3, 499 }, { 257, 499 }, { 499, 40 }, { 0, 0 },
              { 1, 1 }, { 2, 2 }, { 3, 3 }, { 2, 50 }, { 50, 2 }, { 3, 60 }, { 60, 3 }, { 4, 4 },
              { 5, 37 }, { 37, 5 }, { 18, 18 }, { 19, 34 }, { 34, 19 } };
    std::uniform_int_distribution<int> klein(0, 70);
    for (int n = 0; n < 60; ++n)
        groessen.emplace_back(klein(zufall), klein(zufall));
    std::uniform_int_distribution<int> mittel(70, 250);
    for (int n = 0; n < 6; ++n)
        groessen.emplace_back(mittel(zufall), mittel(zufall));

    static constexpr Mischung mischungen[] = { { 0.0, 0.0, false }, { 0.1, 0.0, false },
        { 0.3, 0.05, true }, { 0.05, 0.3, false }, { 0.6, 0.1, true }, { 0.0, 0.0, true } };
    // Three grids for the whole test: fresh 1.25 MB blocks for every grid and configuration
    // would cost more than all the sweeps.
    auto start = NeuesRaster(0, 0);
    auto erwartet = NeuesRaster(0, 0);
    auto ist = NeuesRaster(0, 0);
    Fuellen(*start, zufall, mischungen[0]);
    for (std::size_t n = 0; n < groessen.size(); ++n) {
        const auto [anzHor, anzVer] = groessen[n];
        const Mischung& m = mischungen[n % std::size(mischungen)];
        Fuellen(*start, zufall, m, std::min(RasterStride, anzHor + 3), std::min(500, anzVer + 3));
        start->AnzHor = anzHor;
        start->AnzVer = anzVer;
        const int nx = anzHor - 2;
        const int ny = anzVer - 2;
        const std::string fall = std::to_string(anzHor) + " x " + std::to_string(anzVer) + ", mix "
            + std::to_string(n % std::size(mischungen));

        *erwartet = *start;
        std::vector<std::int64_t> summen;
        for (int k = 0; k < (anzHor * anzVer > 100000 ? 2 : 3); ++k)
            summen.push_back(ReferenzSweep(*erwartet, nx, ny));

        for (Lauf& lauf : laeufe) {
            *ist = *start;
            lauf.sweep->Laden(*ist, nx, ny);
            for (std::size_t k = 0; k < summen.size(); ++k)
                ASSERT_EQ(lauf.sweep->Sweep(), summen[k])
                    << lauf.name << ", " << fall << ", sweep " << k;
            lauf.sweep->Zurueckschreiben(*ist);
            const int i = ErsterUnterschied(*ist, *erwartet);
            ASSERT_EQ(i, -1) << lauf.name << ", " << fall << ": cell " << Zelle(i) << " holds "
                             << ist->Werte[i] << " instead of " << erwartet->Werte[i];
        }
    }
}

TEST(SchnellSweep, ChoosesTheWidestAvailablePathAndFallsBack)
{
    auto r = NeuesRaster(20, 20);
    SchnellSweep sweep;
    sweep.Laden(*r, 18, 18);
    const SweepPfad erwartet = SweepPfadVerfuegbar(SweepPfad::Avx512) ? SweepPfad::Avx512
        : SweepPfadVerfuegbar(SweepPfad::Avx2)                        ? SweepPfad::Avx2
                                                                      : SweepPfad::Skalar;
    EXPECT_EQ(sweep.AktiverPfad(), erwartet);
    sweep.PfadWaehlen(SweepPfad::Avx512);
    sweep.Laden(*r, 18, 18);
    EXPECT_EQ(sweep.AktiverPfad(), erwartet);
    sweep.PfadWaehlen(SweepPfad::Skalar);
    sweep.Laden(*r, 18, 18);
    EXPECT_EQ(sweep.AktiverPfad(), SweepPfad::Skalar);
}

TEST(SchnellSweep, TwoThreadsOnlyWhereThereAreRowsToShare)
{
    auto r = NeuesRaster(499, 499);
    SchnellSweep sweep;
    sweep.ThreadsWaehlen(SweepThreads::Zwei);
    // The threads split at a block of 16 rows.
    sweep.Laden(*r, 497, 15);
    EXPECT_FALSE(sweep.ZweiThreadsAktiv());
    sweep.Laden(*r, 497, 16);
    EXPECT_TRUE(sweep.ZweiThreadsAktiv());
    sweep.ThreadsWaehlen(SweepThreads::Einer);
    sweep.Laden(*r, 497, 497);
    EXPECT_FALSE(sweep.ZweiThreadsAktiv());
}

// A wide, shallow grid is one where two threads may pay: the automatic choice times both ways
// and switches between them from sweep to sweep; every sweep must still be exact.
TEST(SchnellSweep, AutomaticThreadChoiceStaysExactWhileSwitching)
{
    std::mt19937 zufall(23);
    auto start = NeuesRaster(499, 200);
    Fuellen(*start, zufall, { 0.1, 0.02, false });
    auto erwartet = std::make_unique<TRaster>(*start);
    auto ist = std::make_unique<TRaster>(*start);
    SchnellSweep sweep;
    sweep.Laden(*ist, 497, 198);
    bool einer = false;
    bool zwei = false;
    for (int n = 0; n < 8; ++n) {
        ASSERT_EQ(sweep.Sweep(), ReferenzSweep(*erwartet, 497, 198)) << "sweep " << n;
        (sweep.ZweiThreadsAktiv() ? zwei : einer) = true;
    }
    sweep.Zurueckschreiben(*ist);
    EXPECT_EQ(ErsterUnterschied(*ist, *erwartet), -1);
    EXPECT_TRUE(einer);
    EXPECT_TRUE(zwei);
}

TEST(SchnellSweep, ConvenienceCallSweepsOnceAndWritesBack)
{
    std::mt19937 zufall(17);
    auto r = NeuesRaster(120, 90);
    Fuellen(*r, zufall, { 0.1, 0.05, false });
    auto erwartet = std::make_unique<TRaster>(*r);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(SweepSchnell(*r, 118, 88), ReferenzSweep(*erwartet, 118, 88));
    EXPECT_EQ(ErsterUnterschied(*r, *erwartet), -1);
}

} // namespace
} // namespace dachvis
