// The probes: the grid point under a pixel, the label and read-out texts, the comparison bar
// and the markers with their yellow dot.
#include "display/sonden.h"
#include "stoerung_test_canvas.h"

#include <gtest/gtest.h>
#include <memory>

using namespace dachvis;
using test::Aufruf;
using test::AufzeichnungsCanvas;

namespace {

std::unique_ptr<TRaster> Raster(int anzHor, int anzVer)
{
    auto raster = std::make_unique<TRaster>();
    raster->AnzHor = anzHor;
    raster->AnzVer = anzVer;
    return raster;
}

// The cell is not checked against AnzHor and AnzVer, so a test can also place a value just outside
// the grid.
void Setzen(TRaster& raster, int x, int y, double prozent, TPunktArt art = paFrei)
{
    raster.Werte[static_cast<std::size_t>(RasterIndex(x, y))] = ProzentToWert(prozent);
    raster.Arten[static_cast<std::size_t>(RasterIndex(x, y))] = art;
}

} // namespace

// Neighbouring cases bracket a threshold, the last difference of one step and the first of the
// next: 9 gives 2 and 10 gives 3.
TEST(VergleichsStufenTest, StepsWidenWithTheDifference)
{
    struct Fall
    {
        int d;
        int n;
    };
    for (const Fall f : { Fall { 0, 0 }, { 2, 0 }, { 3, 1 }, { 5, 1 }, { 6, 2 }, { 9, 2 },
             { 10, 3 }, { 13, 3 }, { 14, 4 }, { 17, 4 }, { 18, 5 }, { 24, 5 }, { 25, 6 }, { 36, 6 },
             { 37, 7 }, { 48, 7 }, { 49, 8 }, { 99, 8 } })
        EXPECT_EQ(VergleichsStufen[static_cast<std::size_t>(f.d)], f.n) << "d = " << f.d;
}

// The column is x * 50 / 611 cut to a whole number: 12 gives 0.98 and so 0, 13 gives 1.06 and so
// 1. Pixel 611 would give 50, one past the last column, and is held at 49; negative pixels go to
// 0.
TEST(PixelRasterPunktTest, TruncatesAndStaysInsideTheGrid)
{
    struct Fall
    {
        int x, y;
        int spalte, zeile;
    };
    // 611 x 522 pixels over 50 x 40 points.
    for (const Fall f : { Fall { 0, 0, 0, 0 }, { 12, 13, 0, 0 }, { 13, 14, 1, 1 },
             { 610, 521, 49, 39 }, { 611, 522, 49, 39 }, { 5000, 9000, 49, 39 }, { -1, -300, 0, 0 },
             { -100000, 300, 0, 22 } }) {
        const auto punkt = PixelRasterPunkt(f.x, f.y, 611, 522, 50, 40);
        ASSERT_TRUE(punkt.has_value());
        EXPECT_EQ(punkt->Spalte, f.spalte) << f.x;
        EXPECT_EQ(punkt->Zeile, f.zeile) << f.y;
    }
}

// Each of the four sizes is zero once: no pixels would mean a division by zero, and no grid points
// leave nothing to clamp to.
TEST(PixelRasterPunktTest, NoPointWithoutGridPointsOrPixels)
{
    EXPECT_FALSE(PixelRasterPunkt(5, 5, 100, 100, 0, 10));
    EXPECT_FALSE(PixelRasterPunkt(5, 5, 100, 100, 10, 0));
    EXPECT_FALSE(PixelRasterPunkt(5, 5, 0, 100, 10, 10));
    EXPECT_FALSE(PixelRasterPunkt(5, 5, 100, 0, 10, 10));
}

TEST(FestKommaTest, WidthDecimalsAndSeparator)
{
    EXPECT_EQ(FestKomma(3.5, 4, ","), "3,50");
    EXPECT_EQ(FestKomma(2.25, 4, "."), "2.25");
    EXPECT_EQ(FestKomma(0, 5, ","), " 0,00");
    EXPECT_EQ(FestKomma(-1.5, 4, ","), "-1,50");
    EXPECT_EQ(FestKomma(123.456, 5, "."), "123.46");
    // Ties of the binary value go to even as printf does: 0.125 is exact.
    EXPECT_EQ(FestKomma(0.125, 4, "."), "0.12");
    // A separator of several bytes counts as one character.
    EXPECT_EQ(FestKomma(1, 5, "\xd9\xab"),
        " 1\xd9\xab"
        "00");
}

TEST(SondeSetzenTest, LabelShowsMetresAndPercent)
{
    auto raster = Raster(20, 10);
    // 400 x 200 pixels over a roof of 8 x 4.5 m: pixel (175, 100) is (3.5 m, 2.25 m).
    Setzen(*raster, 175 * 20 / 400, 100 * 10 / 200, 57.5);
    TSonde sonde;
    // The value comes from a whole cell, column 175 * 20 / 400 = 8 and row 5, but the position
    // from the exact pixel: 175 / 400 of 8 m is 3.5 m.
    SondeSetzen(sonde, *raster, 8.0, 4.5, 175, 100, 400, 200);
    EXPECT_DOUBLE_EQ(sonde.PosHor, 3.5);
    EXPECT_DOUBLE_EQ(sonde.PosVer, 2.25);
    EXPECT_EQ(sonde.Wert, ProzentToWert(57.5));
    EXPECT_EQ(SondenText(SondenArt::R, sonde, ","), "R-Sonde (3,50/2,25) = 57,50");
    EXPECT_EQ(SondenText(SondenArt::G, sonde, "."), "G-Sonde (3.50/2.25) = 57.50");
}

TEST(SondeSetzenTest, BorderReadsLastColumnAndRowAndEmptyGridReadsZero)
{
    auto raster = Raster(20, 10);
    Setzen(*raster, 19, 9, 33.0);
    Setzen(*raster, 20, 10, 99.0); // one beyond: must never be read
    TSonde sonde;
    // Pixel 400 of 400 works out to column 20, so the cell is held at 19, while the position still
    // reaches the full 8 m.
    SondeSetzen(sonde, *raster, 8.0, 4.0, 400, 200, 400, 200);
    EXPECT_EQ(sonde.Wert, ProzentToWert(33.0));
    EXPECT_DOUBLE_EQ(sonde.PosHor, 8.0);

    // Without columns there is no cell to read: the earlier 33 % must give way to 0, yet the
    // position still follows the pixel, 10 / 400 * 8 = 0.2 m.
    raster->AnzHor = 0;
    SondeSetzen(sonde, *raster, 8.0, 4.0, 10, 10, 400, 200);
    EXPECT_EQ(sonde.Wert, 0);
    EXPECT_DOUBLE_EQ(sonde.PosHor, 0.2);
    EXPECT_EQ(SondenText(SondenArt::R, sonde, "."), "R-Sonde (0.20/0.20) = 0.00");
}

// R goes to the top left corner and G to the bottom right, where the position is the full roof
// size but the value comes from the last cell, (29, 11).
TEST(SondeAnEckeTest, CornersOfRoofAndGrid)
{
    auto raster = Raster(30, 12);
    Setzen(*raster, 0, 0, 40.0);
    Setzen(*raster, 29, 11, 70.0);
    TSonde r { 1, 1, 1, 7, 8 };
    TSonde g;
    SondeAnEcke(r, SondenArt::R, *raster, 12.0, 5.0);
    SondeAnEcke(g, SondenArt::G, *raster, 12.0, 5.0);
    EXPECT_EQ(r.PosHor, 0);
    EXPECT_EQ(r.PosVer, 0);
    EXPECT_EQ(r.Wert, ProzentToWert(40.0));
    EXPECT_EQ(r.MarkeX, 7); // markers stay where they were drawn
    EXPECT_EQ(g.PosHor, 12.0);
    EXPECT_EQ(g.PosVer, 5.0);
    EXPECT_EQ(g.Wert, ProzentToWert(70.0));

    raster->AnzVer = 0;
    SondeAnEcke(g, SondenArt::G, *raster, 12.0, 5.0);
    EXPECT_EQ(g.Wert, 0);
}

// The blanks at the end are made of one from the text and whatever PunktArtName adds: a free
// cell's name is a second blank, an unknown kind adds nothing.
TEST(CursorWertTextTest, EdgeCellFreeCellAndUnknownKind)
{
    auto raster = Raster(10, 10);
    Setzen(*raster, 0, 0, 50.0, paKonstantWert);
    Setzen(*raster, 5, 5, 12.5, paFrei);
    Setzen(*raster, 9, 9, 1.0, static_cast<TPunktArt>(7));
    EXPECT_EQ(CursorWertText(*raster, 10.0, 20.0, 0, 0, 100, 100, ","),
        " 0,00 /  0,00 m   Wert = 50,00  KonstantWert");
    EXPECT_EQ(CursorWertText(*raster, 10.0, 20.0, 55, 50, 100, 100, "."),
        " 5.50 / 10.00 m   Wert = 12.50  ");
    EXPECT_EQ(CursorWertText(*raster, 10.0, 20.0, 99, 99, 100, 100, "."),
        " 9.90 / 19.80 m   Wert =  1.00 ");
    // Left of and above the area: the nearest edge point, the metres as they come.
    EXPECT_EQ(CursorWertText(*raster, 10.0, 20.0, -10, -5, 100, 100, "."),
        "-1.00 / -1.00 m   Wert = 50.00  KonstantWert");
    raster->AnzHor = 0;
    EXPECT_FALSE(CursorWertText(*raster, 10.0, 20.0, 5, 5, 100, 100, "."));
}

TEST(PunktArtNameTest, FiveNamesAndNoneBeyond)
{
    EXPECT_EQ(PunktArtName(paFrei), " ");
    EXPECT_EQ(PunktArtName(paKonstantWert), " KonstantWert");
    EXPECT_EQ(PunktArtName(paAbflussPunkt), " AbflussPunkt");
    EXPECT_EQ(PunktArtName(paInnenRand), "Innen-Rand");
    EXPECT_EQ(PunktArtName(paFliessend), "Fliessend");
    EXPECT_EQ(PunktArtName(5), "");
    EXPECT_EQ(PunktArtName(255), "");
}

// The difference R minus G is rounded to whole percent, its size looked up as in VergleichsStufen
// and its sign kept: -2.9 becomes -3 and then -1. The last case lies 65534 apart and must still
// end at step 8.
TEST(VergleichTest, BoxesForProbeDifferences)
{
    struct Fall
    {
        double r, g;
        int n;
    };
    for (const Fall f : { Fall { 40.0, 42.9, -1 }, // -2.9 rounds to -3
             { 42.5, 40.0, 0 }, // 2.5 rounds to the even 2
             { 45.5, 40.0, 2 }, // 5.5 rounds to the even 6
             { 10.0, 70.0, -8 }, { 50.0, 45.0, 1 }, { 40.0, 40.0, 0 }, { 32767.0, -32767.0, 8 } })
        EXPECT_EQ(VergleichsWert(ProzentToWert(f.r), ProzentToWert(f.g)), f.n)
            << f.r << " vs " << f.g;
}

// The numbers fit a left edge of k * 129 / 17, cut to a whole number, and a right edge one below
// the next box's left: box 1 starts at 7 and box 2 would start at 15, so box 1 ends at 14.
TEST(VergleichTest, BoxGeometryOfThe129PixelBar)
{
    EXPECT_EQ(KaestchenRect(0, 129, 20), (Rect { 0, 1, 6, 18 }));
    EXPECT_EQ(KaestchenRect(1, 129, 20), (Rect { 7, 1, 14, 18 }));
    EXPECT_EQ(KaestchenRect(8, 129, 20), (Rect { 60, 1, 67, 18 }));
    EXPECT_EQ(KaestchenRect(16, 129, 20), (Rect { 121, 1, 128, 18 }));
}

// Box 8 is the middle and turns yellow at step 0. A negative step lights that many red boxes left
// of it, a positive one green boxes to its right: -1 lights box 7, and 8 lights 9 to 16.
TEST(VergleichTest, LitBoxesPointTowardsTheLowerProbe)
{
    struct Fall
    {
        double r, g;
        std::vector<int> rot, gruen;
        bool gelb;
    };
    const std::vector<Fall> faelle {
        { 40.0, 42.9, { 7 }, {}, false },
        { 42.5, 40.0, {}, {}, true },
        { 10.0, 70.0, { 0, 1, 2, 3, 4, 5, 6, 7 }, {}, false },
        { 50.0, 45.0, {}, { 9 }, false },
        { 70.0, 10.0, {}, { 9, 10, 11, 12, 13, 14, 15, 16 }, false },
    };
    for (const Fall& f : faelle) {
        AufzeichnungsCanvas bar;
        VergleichZeichnen(bar, ProzentToWert(f.r), ProzentToWert(f.g));
        const auto fuellungen = bar.Nur(Aufruf::Art::FillRect);
        ASSERT_GE(fuellungen.size(), 17u);
        // First every box grey, then the lit ones.
        for (int k = 0; k < 17; ++k) {
            EXPECT_EQ(fuellungen[static_cast<std::size_t>(k)].pinsel, SondenGrau);
            EXPECT_EQ(fuellungen[static_cast<std::size_t>(k)].rect, KaestchenRect(k, 640, 480));
        }
        std::vector<int> rot, gruen;
        bool gelb = false;
        for (std::size_t i = 17; i < fuellungen.size(); ++i) {
            int k = 0;
            // The box number is recovered from the rectangle; 17 means that no box matches.
            while (k < 17 && !(KaestchenRect(k, 640, 480) == fuellungen[i].rect))
                ++k;
            ASSERT_LT(k, 17) << "fill outside every box";
            if (fuellungen[i].pinsel == SondenRot)
                rot.push_back(k);
            else if (fuellungen[i].pinsel == SondenGruen)
                gruen.push_back(k);
            else if (fuellungen[i].pinsel == SondenGelb && k == 8)
                gelb = true;
            else
                ADD_FAILURE() << "unexpected fill of box " << k;
        }
        // The lists keep the order of drawing, so the lit boxes must also be filled from left to
        // right.
        EXPECT_EQ(rot, f.rot) << f.r << " vs " << f.g;
        EXPECT_EQ(gruen, f.gruen) << f.r << " vs " << f.g;
        EXPECT_EQ(gelb, f.gelb) << f.r << " vs " << f.g;
    }
}

// The probes go in as scaled grid values, the drain value in percent. For 50, 80 and 70 the
// distances are 20 and 10, so G wins; equal distances give no dot.
TEST(GelberPunktTest, NearerProbeToTheDrainValue)
{
    struct Fall
    {
        double r, g, a;
        GelberPunkt punkt;
    };
    for (const Fall f : { Fall { 10.0, 30.0, 0.0, GelberPunkt::RSonde },
             { 30.0, 10.0, 0.0, GelberPunkt::GSonde }, { 10.0, 30.0, 20.0, GelberPunkt::Keiner },
             { 25.0, 25.0, 0.0, GelberPunkt::Keiner }, { 50.0, 80.0, 70.0, GelberPunkt::GSonde } })
        EXPECT_EQ(GelberPunktBei(ProzentToWert(f.r), ProzentToWert(f.g), f.a), f.punkt)
            << f.r << " " << f.g << " " << f.a;
}

TEST(SondenZeichnenTest, ErasesOldSquaresFirstThenDrawsBothCrosses)
{
    AufzeichnungsCanvas flaeche; // 640 x 480
    AufzeichnungsCanvas puffer;
    // The last two numbers are the old marker places. Erasing needs them, so the new places may
    // replace them only afterwards.
    TSonde r { 3.0, 2.0, ProzentToWert(10.0), 100, 50 };
    TSonde g { 8.0, 6.0, ProzentToWert(30.0), 200, 60 };
    SondenZeichnen(flaeche, &puffer, r, g, 16.0, 12.0, 0.0);

    const auto& a = flaeche.Aufrufe;
    ASSERT_GE(a.size(), 2u);
    // Both erasing copies come before the lines, since an old square restored later could wipe out
    // part of a new cross.
    EXPECT_EQ(a[0].art, Aufruf::Art::CopyRect);
    EXPECT_EQ(a[0].rect, (Rect { 100, 50, 111, 61 }));
    EXPECT_EQ(a[0].quelleRect, a[0].rect);
    EXPECT_EQ(a[0].quelle, &puffer);
    EXPECT_EQ(a[1].art, Aufruf::Art::CopyRect);
    EXPECT_EQ(a[1].rect, (Rect { 200, 60, 211, 71 }));

    // 640 * 3 / 16 = 120, 480 * 2 / 12 = 80; 640 * 8 / 16 = 320, 480 * 6 / 12 = 240.
    EXPECT_EQ(r.MarkeX, 115);
    // A marker is stored as the top left corner of its 11 x 11 square, 5 pixels before the centre:
    // 80 - 5 = 75.
    EXPECT_EQ(r.MarkeY, 75);
    EXPECT_EQ(g.MarkeX, 315);
    EXPECT_EQ(g.MarkeY, 235);

    // R is an upright cross around (120, 80) with a pen of 3, G a diagonal one around (320, 240)
    // with a pen of 2.
    const auto linien = flaeche.Nur(Aufruf::Art::LineTo);
    ASSERT_EQ(linien.size(), 4u);
    EXPECT_EQ(linien[0].x, 124);
    EXPECT_EQ(linien[0].y, 80);
    EXPECT_EQ(linien[0].stiftBreite, 3);
    EXPECT_EQ(linien[0].stift, Schwarz);
    EXPECT_EQ(linien[1].x, 120);
    EXPECT_EQ(linien[1].y, 84);
    EXPECT_EQ(linien[2].x, 325);
    EXPECT_EQ(linien[2].y, 245);
    EXPECT_EQ(linien[2].stiftBreite, 2);
    EXPECT_EQ(linien[2].stift, Schwarz);
    EXPECT_EQ(linien[3].x, 316);
    EXPECT_EQ(linien[3].y, 245);
    const auto anfaenge = flaeche.Nur(Aufruf::Art::MoveTo);
    ASSERT_EQ(anfaenge.size(), 4u);
    EXPECT_EQ(anfaenge[0].x, 116);
    EXPECT_EQ(anfaenge[0].y, 80);
    EXPECT_EQ(anfaenge[3].x, 325);
    EXPECT_EQ(anfaenge[3].y, 236);

    // R reads 10 %, nearer the drain's 0 %: the dot sits in its cross only.
    const auto punkte = flaeche.Nur(Aufruf::Art::FillRect);
    ASSERT_EQ(punkte.size(), 1u);
    EXPECT_EQ(punkte[0].rect, (Rect { 119, 79, 122, 82 }));
    EXPECT_EQ(punkte[0].pinsel, SondenGelb);
    EXPECT_EQ(flaeche.PenWidth(), 2);
}

TEST(SondenZeichnenTest, EqualDistancesNoDotAndNoBufferNoErase)
{
    AufzeichnungsCanvas flaeche;
    TSonde r { 0, 0, ProzentToWert(40.0), 0, 0 };
    TSonde g { 16.0, 12.0, ProzentToWert(60.0), 0, 0 };
    // Both probes lie 10 % from the drain's 50 %, so neither is nearer; a null buffer leaves out
    // the erasing but not the crosses.
    SondenZeichnen(flaeche, nullptr, r, g, 16.0, 12.0, 50.0);
    EXPECT_TRUE(flaeche.Nur(Aufruf::Art::FillRect).empty());
    EXPECT_TRUE(flaeche.Nur(Aufruf::Art::CopyRect).empty());
    // Centred on the corners.
    EXPECT_EQ(r.MarkeX, -5);
    // Marker corners are not held inside the surface: a centre at 0 gives -5, and one at 640 gives
    // 635, with part of the square beyond the edge.
    EXPECT_EQ(r.MarkeY, -5);
    EXPECT_EQ(g.MarkeX, 635);
    EXPECT_EQ(g.MarkeY, 475);
}
