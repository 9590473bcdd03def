/*
 * Runs the iteration loop of Calculate on tiny grids and checks when it stops, what it reports and
 * in which order it calls its window. A fake window logs those calls as text, answers the
 * questions about button and order, and lets a test act from inside the event processing, where it
 * can release the button, change settings, rebuild the grid or start a nested run. The model, the
 * options with a stopped clock and the fake window are shared between fixture and run by
 * reference, so such changes reach the loop while it is going. The later tests check elapsed
 * seconds and status texts on their own.
 */
#include "model/berechnung.h"
#include "model/dach_modell.h"
#include "model/feld_aenderung.h"
#include "model/kern_felder.h"
#include "model/programmstart.h"
#include "texte/status_texte.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace dachvis {
namespace {

// The window as the run sees it, writing down what it is asked to do.
class Umgebung final : public RechenUmgebung
{
public:
    bool RechnenGedrueckt() override { return gedrueckt; }
    // Releases the button as the real end of a run does. A second run in the same test therefore
    // has to set gedrueckt again, and a nested run takes the button away from the outer one.
    void RechnenLoesen() override
    {
        gedrueckt = false;
        log.push_back("loesen");
    }
    void RechnenBeschriften(RechenKnopf knopf) override
    {
        log.push_back("knopf " + RechenKnopfText(knopf));
    }
    bool ZufallsReihenfolge() override
    {
        // Counted before the plan is asked, so the plan sees 1 for the first iteration. Without a
        // plan the answer is false, which means row order.
        ++zufallsFragen;
        return zufallsPlan ? zufallsPlan(zufallsFragen) : false;
    }
    void StatusText(const RechenStand& stand) override
    {
        staende.push_back(stand);
        log.push_back("status " + RechenStandText(stand));
    }
    void SetzeMauszeiger(Mauszeiger zeiger) override
    {
        log.push_back(zeiger == Mauszeiger::Sanduhr ? "sanduhr" : "normal");
    }
    void EreignisseVerarbeiten() override
    {
        log.push_back("ereignisse");
        // Raised before the callback, so a run started from inside it gets rounds 2, 3 and so on.
        // A callback that acts only in round 1 thus cannot nest without end.
        ++ereignisRunden;
        if (beiEreignissen)
            beiEreignissen(ereignisRunden);
    }
    void FeldZeichnen() override { log.push_back("zeichnen"); }

    // Picks the status texts out of the log in the order they were shown. The 7 is the length of
    // the prefix "status ", which must stand at the very start of an entry.
    std::vector<std::string> Status() const
    {
        std::vector<std::string> texte;
        for (const auto& eintrag : log) {
            if (eintrag.rfind("status ", 0) == 0)
                texte.push_back(eintrag.substr(7));
        }
        return texte;
    }

    bool gedrueckt = true;
    std::vector<std::string> log;
    std::vector<RechenStand> staende;
    int zufallsFragen = 0;
    int ereignisRunden = 0;
    // Both callbacks may stay empty; they are tested before they are called.
    std::function<bool(int frage)> zufallsPlan;
    std::function<void(int runde)> beiEreignissen;
};

// A 3 x 3 grid: one free cell at 0 % inside a ring of fixed cells at 100 %. The first
// iteration changes it by exactly 100 % (819200), every later one by nothing.
class CalculateTest : public testing::Test
{
protected:
    // The refresh step of 1000 lies far above the limit of 10 iterations, so a run has no progress
    // point unless a test lowers it. The constant clock makes the elapsed time 0 seconds.
    void SetUp() override
    {
        raster.AnzHor = 3;
        raster.AnzVer = 3;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                raster.Werte[RasterIndex(x, y)] = ProzentToWert(100);
                raster.Arten[RasterIndex(x, y)] = paKonstantWert;
            }
        }
        raster.Werte[RasterIndex(1, 1)] = 0;
        raster.Arten[RasterIndex(1, 1)] = paFrei;
        modell.Iteration.MaxIteration = 10;
        modell.Iteration.RefreshAnz = 1000;
        modell.Iteration.AbbruchKriterium = 5;
        optionen.Zeit = [] { return 0.0; };
    }

    RechenErgebnis Rechnen() { return Calculate(modell, umgebung, optionen); }

    DachModell modell;
    // Refers into modell, which therefore has to be declared first.
    TRaster& raster = modell.Raster();
    Umgebung umgebung;
    RechenOptionen optionen;
};

// A criterion in percent with the expected iteration count and the last iteration's change in cell
// units, 8192 to the percent.
struct KriteriumsFall
{
    double kriterium;
    std::int32_t iterationen;
    std::int64_t summe;
};

class KriteriumTest : public CalculateTest, public testing::WithParamInterface<KriteriumsFall>
{
};

// The comparison is strict: a change of 819200 against a criterion of 819200 goes on, against
// 819201 it stops. In all the cases the free cell has reached its final 100 % after the first
// iteration; the further ones only show the loop's end condition.
TEST_P(KriteriumTest, EndsWhenTheChangeFallsBelowTheCriterion)
{
    const auto& f = GetParam();
    modell.Iteration.AbbruchKriterium = f.kriterium;
    const RechenErgebnis ergebnis = Rechnen();
    EXPECT_EQ(ergebnis.Iterationen, f.iterationen);
    EXPECT_EQ(ergebnis.AbweichungsSumme, f.summe);
    EXPECT_EQ(raster.Werte[RasterIndex(1, 1)], ProzentToWert(100));
}

INSTANTIATE_TEST_SUITE_P(Faelle, KriteriumTest,
    testing::Values(
        // Equal to the first iteration's change: the run goes on, the second one ends it.
        KriteriumsFall { 100, 2, 0 },
        // One unit above it: the first iteration's change is below, the run ends at once.
        KriteriumsFall { 100 + 1.0 / 8192, 1, 819200 },
        // Never undercut: only the iteration limit ends the run.
        KriteriumsFall { 0, 10, 0 }, KriteriumsFall { -3, 10, 0 }));

// With no iteration done there is no change to report, so the result carries the criterion itself:
// 5 % is 40960 units and shows as 5.00. The window still gets the full start and end sequence, and
// the free cell stays at 0.
TEST_F(CalculateTest, NoIterationLimitRunsNothing)
{
    modell.Iteration.MaxIteration = 0;
    const RechenErgebnis ergebnis = Rechnen();

    EXPECT_EQ(ergebnis.Iterationen, 0);
    EXPECT_EQ(ergebnis.AbweichungsSumme, ProzentToWert(5));
    EXPECT_EQ(raster.Werte[RasterIndex(1, 1)], 0);
    const std::vector<std::string> erwartet { "knopf Abbruch", "sanduhr",
        "status 0 Iterationen  (0 sec  Diff = 5.00)", "normal", "loesen", "knopf Neuberechnung" };
    EXPECT_EQ(umgebung.log, erwartet);
}

// The criterion is compared with a sum over cells, so the cell limit of ±32767 % must not
// cut it: the final text of a run without iterations shows it as it was given.
struct KriteriumTextFall
{
    double kriterium;
    const char* diff;
};

class KriteriumTextTest : public CalculateTest,
                          public testing::WithParamInterface<KriteriumTextFall>
{
};

// The sum starts out as the converted criterion, and without an iteration nothing overwrites it,
// so the final text reveals how the conversion went.
TEST_P(KriteriumTextTest, RunWithoutIterationsShowsTheWholeCriterion)
{
    modell.Iteration.MaxIteration = 0;
    modell.Iteration.AbbruchKriterium = GetParam().kriterium;
    const RechenErgebnis ergebnis = Rechnen();
    EXPECT_EQ(ergebnis.AbweichungsSumme, KriteriumToWert(GetParam().kriterium));
    EXPECT_EQ(umgebung.Status().back(),
        std::string("0 Iterationen  (0 sec  Diff = ") + GetParam().diff + ")");
}

// The value 32767 sits right at the cell limit, 40000 beyond it on both sides. One million percent
// is 8192000000 units, which no longer fits into 32 bits.
INSTANTIATE_TEST_SUITE_P(Faelle, KriteriumTextTest,
    testing::Values(KriteriumTextFall { 40000, "40000.00" },
        KriteriumTextFall { -40000, "-40000.00" }, KriteriumTextFall { 32767, "32767.00" },
        KriteriumTextFall { 1e6, "1000000.00" }));

TEST(KriteriumToWert, RoundsHalvesToEvenWithoutTheCellLimit)
{
    EXPECT_EQ(KriteriumToWert(40000), std::int64_t { 40000 } * 8192);
    EXPECT_EQ(KriteriumToWert(-40000), std::int64_t { -40000 } * 8192);
    EXPECT_EQ(KriteriumToWert(0.5 / 8192), 0);
    EXPECT_EQ(KriteriumToWert(1.5 / 8192), 2);
    EXPECT_EQ(KriteriumToWert(2.5 / 8192), 2);
    EXPECT_EQ(KriteriumToWert(-2.5 / 8192), -2);
    EXPECT_EQ(KriteriumToWert(std::nan("")), 0);
    // Beyond 64 bits it saturates: no run's sum comes near either end.
    EXPECT_EQ(KriteriumToWert(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(KriteriumToWert(-1e300), std::numeric_limits<std::int64_t>::min());
}

// The free cell at -2233 % inside a ring at the cell limit moves by 35000 % in the first
// iteration: below a criterion of 40000 % the run stops there; a criterion cut to the cell
// limit would let it go on.
TEST_F(CalculateTest, CriterionAboveTheCellLimitStopsTheRun)
{
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            raster.Werte[RasterIndex(x, y)] = WertGrenze;
    }
    // The limit is 32767 %, so this start value is -2233 % and the step up to the ring is 35000 %,
    // or 286720000 units.
    raster.Werte[RasterIndex(1, 1)] = WertGrenze - 35000 * WertEinsProzent;
    modell.Iteration.AbbruchKriterium = 40000;
    const RechenErgebnis ergebnis = Rechnen();
    EXPECT_EQ(ergebnis.Iterationen, 1);
    EXPECT_EQ(ergebnis.AbweichungsSumme, std::int64_t { 35000 } * 8192);

    // Just at the change the run goes on, as for any criterion.
    raster.Werte[RasterIndex(1, 1)] = WertGrenze - 35000 * WertEinsProzent;
    modell.Iteration.AbbruchKriterium = 35000;
    // The first run released the button when it ended; this run is to start with it pressed.
    umgebung.gedrueckt = true;
    EXPECT_EQ(Rechnen().Iterationen, 2);
}

// A refresh step of 1 makes each iteration a progress point, and a sum of changes can never fall
// below -1, so only the limit ends the run. The status comes before the events, and the drawing
// after them, so a change made during the events is already in the picture.
TEST_F(CalculateTest, ShowsProgressThenHandlesEventsThenDraws)
{
    modell.Iteration.RefreshAnz = 1;
    modell.Iteration.MaxIteration = 2;
    modell.Iteration.AbbruchKriterium = -1;
    optionen.Dezimalzeichen = ",";
    Rechnen();

    const std::vector<std::string> erwartet { "knopf Abbruch", "sanduhr",
        "status 1 Iterationen  (100,00)", "ereignisse", "zeichnen", "status 2 Iterationen  (0,00)",
        "ereignisse", "zeichnen", "status 2 Iterationen  (0 sec  Diff = 0,00)", "normal", "loesen",
        "knopf Neuberechnung" };
    EXPECT_EQ(umgebung.log, erwartet);
    // What the window is handed: the counts, the change in cell units and the separator.
    const std::vector<RechenStand> staende {
        { RechenStandArt::Fortschritt, 1, 100 * WertEinsProzent, 0, "," },
        { RechenStandArt::Fortschritt, 2, 0, 0, "," },
        { RechenStandArt::Ende, 2, 0, 0, "," },
    };
    EXPECT_EQ(umgebung.staende, staende);
}

// Progress falls on multiples of the current refresh step, not on a distance from the last point:
// with step 2 the first is at 2, then with step 3 come 3 and 6. The new limit ends the run at 7.
TEST_F(CalculateTest, ReadsRefreshAndLimitAnewButTheCriterionOnlyAtTheStart)
{
    modell.Iteration.RefreshAnz = 2;
    modell.Iteration.MaxIteration = 100;
    modell.Iteration.AbbruchKriterium = -1;
    umgebung.beiEreignissen = [this](int runde) {
        if (runde != 1)
            return;
        modell.Iteration.RefreshAnz = 3;
        modell.Iteration.MaxIteration = 7;
        // The changes are 0 by now, so a criterion read anew would end the run long before the
        // seventh iteration.
        modell.Iteration.AbbruchKriterium = 1000;
    };
    Rechnen();

    const std::vector<std::string> erwartet { "2 Iterationen  (0.00)", "3 Iterationen  (0.00)",
        "6 Iterationen  (0.00)", "7 Iterationen  (0 sec  Diff = 0.00)" };
    EXPECT_EQ(umgebung.Status(), erwartet);
}

// With a step of 11 and a limit of 10 no progress point is reached. The callback that would
// release the button is never called, and the log shows neither events nor drawing.
TEST_F(CalculateTest, RefreshBeyondTheLimitNeverStops)
{
    modell.Iteration.RefreshAnz = 11;
    modell.Iteration.AbbruchKriterium = -1;
    umgebung.beiEreignissen = [this](int) { umgebung.gedrueckt = false; };
    const RechenErgebnis ergebnis = Rechnen();

    EXPECT_EQ(ergebnis.Iterationen, 10);
    const std::vector<std::string> erwartet { "knopf Abbruch", "sanduhr",
        "status 10 Iterationen  (0 sec  Diff = 0.00)", "normal", "loesen", "knopf Neuberechnung" };
    EXPECT_EQ(umgebung.log, erwartet);
}

// The release comes during the events of round 2, yet that point is still drawn before the closing
// sequence begins. The limit of 10 is not reached.
TEST_F(CalculateTest, ReleasedButtonEndsTheRunAfterThatProgressPoint)
{
    modell.Iteration.RefreshAnz = 1;
    modell.Iteration.AbbruchKriterium = -1;
    umgebung.beiEreignissen = [this](int runde) {
        if (runde == 2)
            umgebung.gedrueckt = false;
    };
    const RechenErgebnis ergebnis = Rechnen();

    EXPECT_EQ(ergebnis.Iterationen, 2);
    const std::vector<std::string> ende(umgebung.log.end() - 6, umgebung.log.end());
    const std::vector<std::string> erwartet { "ereignisse", "zeichnen",
        "status 2 Iterationen  (0 sec  Diff = 0.00)", "normal", "loesen", "knopf Neuberechnung" };
    EXPECT_EQ(ende, erwartet);
}

// Lives outside the fixture and keeps its value between tests, so a test sets it to 0 before its
// run.
int zeilenSweeps = 0;

// Passes the sweep on unchanged, so counting does not alter the run's result.
std::int64_t GezaehlterSweep(TRaster& raster, int nx, int ny)
{
    ++zeilenSweeps;
    return SweepZeilenweise(raster, nx, ny);
}

TEST_F(CalculateTest, AsksTheOrderBoxAtEveryIteration)
{
    modell.Iteration.AbbruchKriterium = -1;
    optionen.Zeilenweise = GezaehlterSweep;
    zeilenSweeps = 0;
    umgebung.zufallsPlan = [](int frage) { return frage % 3 == 0; };
    Rechnen();

    EXPECT_EQ(umgebung.zufallsFragen, 10);
    EXPECT_EQ(zeilenSweeps, 7); // the 3rd, 6th and 9th iteration went in random order
}

// The outer run moves the cell by 100 % and stops at its first progress point for the nested run,
// which finds nothing left to change and does its 3 iterations. Its end releases the button, so
// the outer run ends after 1 iteration, still reporting its own change of 100.00.
TEST_F(CalculateTest, NestedRunEndsTheOuterOne)
{
    modell.Iteration.RefreshAnz = 1;
    modell.Iteration.MaxIteration = 3;
    modell.Iteration.AbbruchKriterium = -1;
    // The user lifts and presses the button again during the first progress point: its click
    // handler starts a second run inside the first.
    umgebung.beiEreignissen = [this](int runde) {
        if (runde == 1)
            Calculate(modell, umgebung, optionen);
    };
    Rechnen();

    const auto texte = umgebung.Status();
    // Guards the access to the last but one text below.
    ASSERT_GE(texte.size(), 2u);
    EXPECT_EQ(texte[texte.size() - 2], "3 Iterationen  (0 sec  Diff = 0.00)");
    EXPECT_EQ(texte.back(), "1 Iterationen  (0 sec  Diff = 100.00)");
    EXPECT_EQ(umgebung.log.back(), "knopf Neuberechnung");
}

TEST_F(CalculateTest, ReportsElapsedSecondsFromTheClock)
{
    // One reading for the start and one for the end; a third would call front on an empty list.
    // The difference of 12.5 rounds to the even 12.
    std::vector<double> zeiten { 100.0, 112.5 };
    optionen.Zeit = [&zeiten] {
        const double t = zeiten.front();
        zeiten.erase(zeiten.begin());
        return t;
    };
    modell.Iteration.MaxIteration = 0;
    const RechenErgebnis ergebnis = Rechnen();

    EXPECT_EQ(ergebnis.Sekunden, 12);
    EXPECT_EQ(umgebung.Status().back(), "0 Iterationen  (12 sec  Diff = 5.00)");
}

// The interior runs from column 1 to AnzHor - 2, here 1 to 0, and is empty. The sum of 0 is below
// the 5 % criterion, so the run ends after a single iteration.
TEST_F(CalculateTest, InteriorOfTwoColumnsOrLessUpdatesNothing)
{
    raster.AnzHor = 2;
    const RechenErgebnis ergebnis = Rechnen();
    EXPECT_EQ(ergebnis.Iterationen, 1);
    EXPECT_EQ(ergebnis.AbweichungsSumme, 0);
    EXPECT_EQ(raster.Werte[RasterIndex(1, 1)], 0);
}

// Rebuilds from inside the run, as a resolution field changed during the event processing.
class UmbauTest : public testing::Test
{
protected:
    // Each of the 4 iterations is a progress point, so a rebuild in round 1 leaves three more
    // sweeps over the new grid.
    void SetUp() override
    {
        Starten(modell, felder, TEinstellungen {}, {});
        felder.Eingeben(Feld::W_Links, "0"); // gives the rebuilt grid a ramp
        modell.Iteration.RefreshAnz = 1;
        modell.Iteration.MaxIteration = 4;
        modell.Iteration.AbbruchKriterium = -1;
        optionen.Zeit = [] { return 0.0; };
    }

    RasterWert Wert(int x, int y) const { return raster.Werte[RasterIndex(x, y)]; }

    DachModell modell;
    TRaster& raster = modell.Raster();
    KernFelder felder { modell };
    Umgebung umgebung;
    RechenOptionen optionen;
};

// The run began with the size of the old grid; if it kept sweeping by that size, it would write
// over the new edges. The loops leave out the corners, where the left edge's 0 meets the 100 of
// the others.
TEST_F(UmbauTest, SmallerGridUnderTheRunKeepsItsEdges)
{
    umgebung.beiEreignissen = [this](int runde) {
        if (runde != 1)
            return;
        felder.Eingeben(Feld::AnzHor, "20");
        felder.Eingeben(Feld::AnzVer, "10");
    };
    const RechenErgebnis ergebnis = Calculate(modell, umgebung, optionen);

    EXPECT_EQ(ergebnis.Iterationen, 4);
    for (int x = 1; x < 19; ++x) {
        EXPECT_EQ(Wert(x, 0), ProzentToWert(100)) << x;
        EXPECT_EQ(Wert(x, 9), ProzentToWert(100)) << x;
    }
    for (int y = 1; y < 9; ++y) {
        EXPECT_EQ(Wert(0, y), 0) << y;
        EXPECT_EQ(Wert(19, y), ProzentToWert(100)) << y;
    }
    // The point lies within the smaller grid, and its cell still holds 0 although three sweeps
    // went over its surroundings.
    EXPECT_EQ(modell.Dach.APunktHor, 8);
    EXPECT_EQ(modell.Dach.APunktVer, 6);
    EXPECT_EQ(Wert(8, 6), 0);
}

// The rebuilt start value is the mean of the ramp between left and right and the 100 % of top and
// bottom: in column 30 (6.01 + 100) / 2, about 53.01 %. That column must hold it exactly, while
// column 1, next to the edge at 0, must have moved away from it.
TEST_F(UmbauTest, LargerGridUnderTheRunIsSweptOnlyWhereTheRunStarted)
{
    felder.Eingeben(Feld::AnzHor, "20");
    felder.Eingeben(Feld::AnzVer, "10");
    umgebung.beiEreignissen = [this](int runde) {
        if (runde == 1)
            felder.Eingeben(Feld::AnzHor, "499");
    };
    Calculate(modell, umgebung, optionen);

    // Columns 1 ... 18 of the old interior were swept after the rebuild, column 30 not.
    const double rampe = (0 + 100.0 * 30 / 499 + 100) / 2;
    EXPECT_EQ(Wert(30, 5), ProzentToWert(rampe));
    const double rampe1 = (0 + 100.0 * 1 / 499 + 100) / 2;
    EXPECT_NE(Wert(1, 5), ProzentToWert(rampe1));
}

struct ZeitFall
{
    double start, ende;
    std::int32_t sekunden;
};

class SekundenTest : public testing::TestWithParam<ZeitFall>
{
};

// The difference is rounded first and then wrapped at 86400: 86399.5 becomes 86400 and so 0, and
// three days plus 61.5 seconds become 62. A clock that passed midnight gives a negative
// difference, so 100 to 99 counts as 86399.
TEST_P(SekundenTest, RoundsHalvesToEvenWithinOneDay)
{
    const auto& f = GetParam();
    EXPECT_EQ(VerstricheneSekunden(f.start, f.ende), f.sekunden) << f.start << " -> " << f.ende;
}

INSTANTIATE_TEST_SUITE_P(Faelle, SekundenTest,
    testing::Values(ZeitFall { 0, 0, 0 }, ZeitFall { 10, 12.4, 2 }, ZeitFall { 10, 12.5, 2 },
        ZeitFall { 10, 13.5, 4 }, ZeitFall { 10, 13.6, 4 }, ZeitFall { 0, 86399.4, 86399 },
        ZeitFall { 0, 86399.5, 0 }, ZeitFall { 0, 86400 + 7, 7 },
        ZeitFall { 0, 3 * 86400 + 61.5, 62 }, ZeitFall { 100, 99, 86399 }));

// The sum is divided by 8192 and shown with two places, exact halves going to the even digit:
// 0.125 gives 0.12 and 0.375 gives 0.38. Only the final text shows the seconds.
TEST(StatusTexte, UseTheGivenSeparator)
{
    EXPECT_EQ(RechenStandText({ RechenStandArt::Fortschritt, 12, 25735, 0, "," }),
        "12 Iterationen  (3,14)");
    EXPECT_EQ(
        RechenStandText({ RechenStandArt::Fortschritt, 1, 0, 0, "," }), "1 Iterationen  (0,00)");
    EXPECT_EQ(RechenStandText({ RechenStandArt::Fortschritt, 1, 1024, 0, "." }),
        "1 Iterationen  (0.12)"); // 0.125 exactly
    EXPECT_EQ(RechenStandText({ RechenStandArt::Fortschritt, 1, 3072, 0, "." }),
        "1 Iterationen  (0.38)"); // 0.375 exactly
    EXPECT_EQ(RechenStandText({ RechenStandArt::Fortschritt, 4000, 819200 * 123LL, 0, "," }),
        "4000 Iterationen  (12300,00)");
    EXPECT_EQ(RechenStandText({ RechenStandArt::Ende, 0, 40960, 3, "," }),
        "0 Iterationen  (3 sec  Diff = 5,00)");
    EXPECT_EQ(RechenStandText({ RechenStandArt::Ende, 7, -8192, 0, "," }),
        "7 Iterationen  (0 sec  Diff = -1,00)");
    // The separator is a string and may be longer than one byte. The expected literal is split
    // after it because a hex escape would take the following zeros as further digits.
    EXPECT_EQ(RechenStandText({ RechenStandArt::Ende, 7, -8192, 0, "\xd9\xab" }),
        "7 Iterationen  (0 sec  Diff = -1\xd9\xab"
        "00)");
}

// The fixed seed makes a failure repeatable. The first 20 sums are small multiples of 41, and 41 /
// 8192 is about 0.005005, so the odd ones lie just above a rounding boundary.
TEST(StatusTexte, NumberMatchesPrintf)
{
    std::mt19937_64 gen(42);
    std::uniform_int_distribution<std::int64_t> summe(-5'000'000, 500'000'000'000);
    for (int k = 0; k < 2000; ++k) {
        const std::int64_t s = k < 20 ? k * 41 : summe(gen);
        char erwartet[64];
        // Dividing by 8192 is exact in a double for sums of this size, so printf rounds the true
        // value. The width of 4 never pads, since 0.00 already fills it.
        std::snprintf(
            erwartet, sizeof erwartet, "%d Iterationen  (%4.2f)", k, static_cast<double>(s) / 8192);
        ASSERT_EQ(RechenStandText({ RechenStandArt::Fortschritt, k, s, 0, "." }), erwartet) << s;
    }
}

} // namespace
} // namespace dachvis
