/*
 * Types texts into the input fields, or calls the change handlers directly, and checks what
 * reaches the parameters, the grid cells and the count of repaint requests. Fields and tests work
 * on one DachModell: an entry is limited by its field, the handler stores it and, depending on the
 * field, rewrites an edge, moves the drain point or rebuilds the grid. Moving the drain point
 * relies on a saved value, APunktAltWert, which is put back into the cell it leaves. Several tests
 * therefore depend on the order of edits and on whether InitRaster ran in between.
 */
#include "model/dach_modell.h"
#include "model/feld_aenderung.h"
#include "model/init_raster.h"
#include "model/kern_felder.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace dachvis {
namespace {

// A 10 x 10 grid on a 10 m x 10 m roof, drain point in cell (4, 6), every field showing its
// value as after a start-up.
class FeldAenderungTest : public testing::Test
{
protected:
    void SetUp() override
    {
        felder.Eingeben(Feld::SizeHor, "10");
        felder.Eingeben(Feld::SizeVer, "10");
        // Assigned directly, so no handler runs yet. The values reach the cells with the
        // resolution entries below, which is why those come after them.
        modell.Dach.APosHor = 4;
        modell.Dach.APosVer = 6;
        modell.Dach.Links = 10;
        modell.Dach.Oben = 20;
        modell.Dach.Rechts = 30;
        modell.Dach.Unten = 40;
        modell.Dach.APunkt = 5;
        felder.Eingeben(Feld::AnzHor, "10");
        // Ten cells over 10 m make a coordinate equal to its cell number: Round(10 * 4 / 10) = 4.
        felder.Eingeben(Feld::AnzVer, "10");
        felder.WertZeigen(Feld::AKoordHor, 4);
        felder.WertZeigen(Feld::AKoordVer, 6);
        // The set-up itself asks for repaints; from here on a test counts only its own.
        felder.NeuZeichnenAnforderungen = 0;
        // A failure here skips the test body, which would otherwise start from a wrong grid.
        ASSERT_EQ(Art(4, 6), paAbflussPunkt);
    }

    RasterWert Wert(int x, int y) const { return raster.Werte[RasterIndex(x, y)]; }
    TPunktArt Art(int x, int y) const { return raster.Arten[RasterIndex(x, y)]; }

    // Goes through the whole array, not just the part in use, so a drain point written outside the
    // grid is counted too.
    int AbflussPunkte() const
    {
        int n = 0;
        for (const auto a : raster.Arten)
            n += a == paAbflussPunkt;
        return n;
    }

    // Must stay the first member: the two references and the fields below are bound to it, and
    // members are initialised in the order they are declared.
    DachModell modell;
    TRaster& raster = modell.Raster();
    TDachParameter& dach = modell.Dach;
    KernFelder felder { modell };
};

TEST_F(FeldAenderungTest, TopAndBottomRewriteTheWholeRowCornersIncluded)
{
    felder.Eingeben(Feld::W_Oben, "55");
    felder.Eingeben(Feld::W_Unten, "66");

    EXPECT_EQ(dach.Oben, 55);
    EXPECT_EQ(dach.Unten, 66);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(Wert(x, 0), ProzentToWert(55)) << x;
        EXPECT_EQ(Wert(x, 9), ProzentToWert(66)) << x;
        EXPECT_EQ(Art(x, 0), paKonstantWert) << x;
    }
    // The left edge below the corner keeps its 10, so only the row itself was rewritten.
    EXPECT_EQ(Wert(0, 1), ProzentToWert(10));
    EXPECT_EQ(Wert(10, 0), 0); // beyond the row in use
}

TEST_F(FeldAenderungTest, LeftAndRightLeaveTheCornersAlone)
{
    felder.Eingeben(Feld::W_Links, "55");
    felder.Eingeben(Feld::W_Rechts, "66");

    for (int y = 1; y <= 8; ++y) {
        EXPECT_EQ(Wert(0, y), ProzentToWert(55)) << y;
        EXPECT_EQ(Wert(9, y), ProzentToWert(66)) << y;
    }
    // The corners still hold 10 and 30, the left and right values from the rebuild, although the
    // top and bottom rows cross there.
    for (const int y : { 0, 9 }) {
        EXPECT_EQ(Wert(0, y), ProzentToWert(10)) << y;
        EXPECT_EQ(Wert(9, y), ProzentToWert(30)) << y;
    }
    // The mean of both directions: (12 + 22) / 2 = 17, still from the old edges. An edge edit does
    // not compute the inner cells anew.
    EXPECT_EQ(Wert(1, 1), ProzentToWert(((10 + 20 * 1 / 10.0) + (20 + 20 * 1 / 10.0)) / 2));
}

// Records what the handlers show, without field limits.
class Protokoll final : public FeldAnzeige
{
public:
    // Keeps every call in order, so a value shown twice is noticed as well as one not shown.
    void WertZeigen(Feld feld, double wert) override { gezeigt.emplace_back(feld, wert); }
    void NeuZeichnen() override { }

    std::vector<std::pair<Feld, double>> gezeigt;
};

// Calls the handlers without the input fields, whose own limits would cut in first; the drain
// point's field already stops at 70.
TEST_F(FeldAenderungTest, HandlersLimitResistancesTo100AndShowIt)
{
    using Handler = void (*)(DachModell&, FeldAnzeige&, double);
    struct Fall
    {
        Handler handler;
        Feld feld;
        // Pointer to the parameter the handler must set, so one loop body can check all five.
        double TDachParameter::*wert;
    };
    for (const Fall f : { Fall { LinksGeaendert, Feld::W_Links, &TDachParameter::Links },
             Fall { ObenGeaendert, Feld::W_Oben, &TDachParameter::Oben },
             Fall { RechtsGeaendert, Feld::W_Rechts, &TDachParameter::Rechts },
             Fall { UntenGeaendert, Feld::W_Unten, &TDachParameter::Unten },
             Fall { APunktGeaendert, Feld::W_Apunkt, &TDachParameter::APunkt } }) {
        Protokoll protokoll;
        f.handler(modell, protokoll, 150);
        EXPECT_EQ(dach.*f.wert, 100);
        // Exactly one call is expected: the limited value goes back to the field once.
        const std::vector<std::pair<Feld, double>> erwartet { { f.feld, 100 } };
        EXPECT_EQ(protokoll.gezeigt, erwartet);

        protokoll.gezeigt.clear();
        f.handler(modell, protokoll, -20); // no lower limit
        EXPECT_EQ(dach.*f.wert, -20);
        EXPECT_TRUE(protokoll.gezeigt.empty());
    }
    // Cell (0, 5) is no corner, so only the left handler wrote it. The limit of the last call
    // reached the cells too, not just the parameters.
    EXPECT_EQ(Wert(0, 5), ProzentToWert(-20));
    EXPECT_EQ(Wert(4, 6), ProzentToWert(-20));
}

TEST_F(FeldAenderungTest, DrainPointValueAbove70BecomesTheFieldLimit)
{
    felder.Eingeben(Feld::W_Apunkt, "80");

    EXPECT_EQ(felder.Text(Feld::W_Apunkt), "70");
    EXPECT_EQ(dach.APunkt, 70);
    EXPECT_EQ(Wert(4, 6), ProzentToWert(70));
    EXPECT_EQ(Art(4, 6), paAbflussPunkt);
    // The handler ran twice (clamped change): the second run saved the first run's value.
    EXPECT_EQ(dach.APunktAltWert, ProzentToWert(70));
}

TEST_F(FeldAenderungTest, DrainPointValueSavesWhatTheCellHeld)
{
    felder.Eingeben(Feld::W_Apunkt, "12");

    // The cell held the drain point's own 5 percent at that moment, and that is saved, not the
    // value computed for its surroundings.
    EXPECT_EQ(dach.APunktAltWert, ProzentToWert(5));
    EXPECT_EQ(Wert(4, 6), ProzentToWert(12));
    EXPECT_EQ(felder.NeuZeichnenAnforderungen, 0);
}

TEST_F(FeldAenderungTest, DrainPointOnTheLeftEdgeTakesEdgeEditsButNotValueEdits)
{
    felder.Eingeben(Feld::AKoordHor, "0");
    // Typing column 0 does not place the point; the rebuild does. Without this call there would be
    // no drain point on the edge to test.
    InitRaster(modell, felder);
    ASSERT_EQ(Art(0, 6), paAbflussPunkt);
    ASSERT_EQ(Wert(0, 6), ProzentToWert(5));

    felder.Eingeben(Feld::W_Apunkt, "12");
    EXPECT_EQ(Wert(0, 6), ProzentToWert(5));

    felder.Eingeben(Feld::W_Links, "33");
    // The edge handler overwrites the value but leaves the kind, so the cell remains the drain
    // point.
    EXPECT_EQ(Wert(0, 6), ProzentToWert(33));
    EXPECT_EQ(Art(0, 6), paAbflussPunkt);
}

TEST_F(FeldAenderungTest, ColumnRoundingToZeroRemovesTheDrainPointWithoutRepaint)
{
    // Read before the edit, because the cell being left must receive exactly this value.
    const RasterWert alt = dach.APunktAltWert;

    felder.Eingeben(Feld::AKoordHor, "0.4");

    // Round(10 * 0.4 / 10) = 0. The old cell has been given back by then, but nothing is placed
    // and no repaint is requested, unlike for row 0 in the cases below.
    EXPECT_EQ(dach.APunktHor, 0);
    EXPECT_EQ(Art(4, 6), paFrei);
    EXPECT_EQ(Wert(4, 6), alt);
    EXPECT_EQ(AbflussPunkte(), 0);
    EXPECT_EQ(felder.NeuZeichnenAnforderungen, 0);
}

// An entry that lands on an edge, and the cell it rounds to on the 10 x 10 grid: 9.2 gives column
// 9, 0.2 gives row 0.
struct KantenFall
{
    Feld feld;
    const char* text;
    int x, y;
};

class PositionAufKanteTest : public FeldAenderungTest,
                             public testing::WithParamInterface<KantenFall>
{
};

// Edge cells are of kind paKonstantWert, and a position edit does not turn such a cell into the
// drain point. The old place is cleared all the same, so for a while there is none.
TEST_P(PositionAufKanteTest, RemovesTheDrainPointUntilTheNextRebuild)
{
    const auto& f = GetParam();
    felder.Eingeben(f.feld, f.text);

    EXPECT_EQ(AbflussPunkte(), 0);
    EXPECT_EQ(Art(f.x, f.y), paKonstantWert);
    EXPECT_EQ(felder.NeuZeichnenAnforderungen, 1);

    // The rebuild places it without looking at the kind.
    InitRaster(modell, felder);
    EXPECT_EQ(Art(f.x, f.y), paAbflussPunkt);
    EXPECT_EQ(Wert(f.x, f.y), ProzentToWert(5));
}

INSTANTIATE_TEST_SUITE_P(Faelle, PositionAufKanteTest,
    testing::Values(KantenFall { Feld::AKoordHor, "9.2", 9, 6 },
        KantenFall { Feld::AKoordVer, "0.2", 4, 0 }, KantenFall { Feld::AKoordVer, "9.4", 4, 9 }));

TEST_F(FeldAenderungTest, MovingAfterARebuildRestoresTheSavedValue)
{
    felder.Eingeben(Feld::AKoordHor, "5");
    ASSERT_EQ(Art(5, 6), paAbflussPunkt);
    const RasterWert gespeichert = dach.APunktAltWert;
    // ((10 + 20 * 5/10) + (20 + 20 * 6/10)) / 2
    EXPECT_EQ(gespeichert, ProzentToWert(26));

    // A rebuild with other edges computes another value under the drain point but saves none.
    dach.Links = 90;
    InitRaster(modell, felder);
    ASSERT_EQ(Art(5, 6), paAbflussPunkt);
    EXPECT_EQ(dach.APunktAltWert, gespeichert);

    felder.Eingeben(Feld::AKoordHor, "3");
    EXPECT_EQ(Art(5, 6), paFrei);
    // The cell gets the 26 percent from before the rebuild, not a value that fits the new left
    // edge.
    EXPECT_EQ(Wert(5, 6), gespeichert);
    EXPECT_EQ(Art(3, 6), paAbflussPunkt);
    EXPECT_EQ(AbflussPunkte(), 1);
    // One for each of the two position edits; calling InitRaster adds none.
    EXPECT_EQ(felder.NeuZeichnenAnforderungen, 2);
}

TEST_F(FeldAenderungTest, SizeChangeMovesTheDrainPointOnlyAtTheNextPositionEdit)
{
    // Only the size is stored. The cell is computed from size and coordinate when a coordinate is
    // entered, so the point stays put for now.
    felder.Eingeben(Feld::SizeHor, "20");
    EXPECT_EQ(dach.SizeHor, 20);
    EXPECT_EQ(dach.APunktHor, 4);
    EXPECT_EQ(Art(4, 6), paAbflussPunkt);

    felder.Eingeben(Feld::AKoordHor, "5"); // Round(10 * 5 / 20) = Round(2.5)
    // A half rounds to the even number, so 2.5 gives column 2, not 3.
    EXPECT_EQ(dach.APunktHor, 2);
    EXPECT_EQ(Art(2, 6), paAbflussPunkt);
}

TEST_F(FeldAenderungTest, PositionWithoutACellPlacesNothing)
{
    // Far beyond the arrays (pasted with an exponent), and on a roof without width.
    felder.Eingeben(Feld::AKoordVer, "1e9");
    EXPECT_EQ(AbflussPunkte(), 0);
    // The row number is capped instead of overflowing an int. It lies outside the grid, so no cell
    // is written, yet the repaint is still requested.
    EXPECT_EQ(dach.APunktVer, ZellenGrenze);
    EXPECT_EQ(felder.NeuZeichnenAnforderungen, 1);

    felder.Eingeben(Feld::AKoordVer, "6");
    ASSERT_EQ(Art(4, 6), paAbflussPunkt);
    felder.Eingeben(Feld::SizeHor, "0");
    felder.Eingeben(Feld::AKoordHor, "5");
    // With a width of 0 the division has no usable result, and the marker for no cell takes its
    // place. The old drain point has already been removed by then.
    EXPECT_EQ(dach.APunktHor, KeineZelle);
    EXPECT_EQ(AbflussPunkte(), 0);
    EXPECT_EQ(felder.NeuZeichnenAnforderungen, 2); // the early return asks for none

    felder.Eingeben(Feld::AKoordHor, "-3");
    EXPECT_EQ(AbflussPunkte(), 0);
}

TEST_F(FeldAenderungTest, ResolutionAbove499KeepsTheTypedText)
{
    // One more than the grid takes: the model stops at 499 while the field keeps showing what was
    // typed.
    felder.Eingeben(Feld::AnzHor, "500");

    EXPECT_EQ(felder.Text(Feld::AnzHor), "500");
    EXPECT_EQ(raster.AnzHor, 499);
    // The last column in use is 499 - 1 = 498 and carries the right edge; column 499 is in the
    // array but stays free.
    EXPECT_EQ(Art(498, 5), paKonstantWert);
    EXPECT_EQ(Wert(498, 5), ProzentToWert(30));
    EXPECT_EQ(Art(499, 5), paFrei);
    EXPECT_EQ(dach.APunktHor, 200); // Round(499 * 4 / 10) = Round(199.6)
    EXPECT_EQ(Art(200, 6), paAbflussPunkt);
    EXPECT_EQ(felder.NeuZeichnenAnforderungen, 1);

    felder.Eingeben(Feld::AnzVer, "20");
    EXPECT_EQ(raster.AnzVer, 20);
    EXPECT_EQ(Art(5, 19), paKonstantWert);
    EXPECT_EQ(felder.NeuZeichnenAnforderungen, 2);
}

TEST_F(FeldAenderungTest, EdgeEditsOnAGridWithoutColumnsWriteNothing)
{
    // The right edge of a grid without columns would be column -1: the last cells of the rows
    // above.
    raster.AnzHor = 0;
    // A marker in the last cell of each row. Column -1 of row y is the same array element as
    // column 499 of row y - 1, so a stray write would replace it.
    for (int y = 0; y < 10; ++y)
        raster.Werte[RasterIndex(499, y)] = 4711;
    const RasterWert linksOben = Wert(0, 0);

    RechtsGeaendert(modell, felder, 50);
    ObenGeaendert(modell, felder, 50);

    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(Wert(499, y), 4711) << y;
    EXPECT_EQ(Wert(0, 0), linksOben);
}

TEST_F(FeldAenderungTest, SolverSettings)
{
    felder.Eingeben(Feld::MaxIter, "0");
    EXPECT_EQ(modell.Iteration.MaxIteration, 0);

    felder.Eingeben(Feld::Refresh, "25");
    EXPECT_EQ(modell.Iteration.RefreshAnz, 25);
    // The model keeps 25, so clearing the field before typing a new number does not disturb the
    // setting.
    felder.Eingeben(Feld::Refresh, ""); // an empty field delivers 0, which is ignored
    EXPECT_EQ(felder.Value(Feld::Refresh), 0);
    EXPECT_EQ(modell.Iteration.RefreshAnz, 25);
    felder.Eingeben(Feld::Refresh, "0"); // the field's lower limit
    EXPECT_EQ(felder.Text(Feld::Refresh), "1");
    EXPECT_EQ(modell.Iteration.RefreshAnz, 1);
    // Bypasses the field and its lower limit, which shows that the handler itself ignores values
    // below 1.
    RefreshAnzGeaendert(modell, -4);
    EXPECT_EQ(modell.Iteration.RefreshAnz, 1);

    // Neither field nor handler limits this one downwards, and the fraction is kept.
    felder.Eingeben(Feld::AbbruchKriterium, "-2.5");
    EXPECT_EQ(modell.Iteration.AbbruchKriterium, -2.5);
}

} // namespace
} // namespace dachvis
