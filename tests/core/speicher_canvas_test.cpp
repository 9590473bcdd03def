#include "display/speicher_canvas.h"

#include <climits>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace dachvis {
namespace {

constexpr Farbe Rot = Rgb(255, 0, 0);
constexpr Farbe Gruen = Rgb(0, 255, 0);
constexpr Farbe Blau = Rgb(0, 0, 255);

int Schwarze(const SpeicherCanvas& canvas)
{
    int anzahl = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            anzahl += canvas.Pixel(x, y) == Schwarz ? 1 : 0;
    return anzahl;
}

TEST(SpeicherCanvas, DibRowsAreBottomUpWithPadding)
{
    // Three pixels a row: nine bytes and three of padding, which must not shift the next row.
    DibKopf kopf;
    kopf.biWidth = 3;
    kopf.biHeight = 2;
    const std::vector<std::uint8_t> bits = {
        0, 0, 255, 0, 255, 0, 255, 0, 0, 9, 9, 9, // bottom row: red, green, blue (BGR bytes)
        255, 0, 0, 255, 0, 0, 0, 0, 255, 9, 9, 9, // top row: blue, blue, red
    };
    SpeicherCanvas canvas(4, 3);
    canvas.DrawDib(1, 1, kopf, bits);
    EXPECT_EQ(canvas.Pixel(1, 2), Rot);
    EXPECT_EQ(canvas.Pixel(2, 2), Gruen);
    EXPECT_EQ(canvas.Pixel(3, 2), Blau);
    EXPECT_EQ(canvas.Pixel(1, 1), Blau);
    EXPECT_EQ(canvas.Pixel(3, 1), Rot);
    EXPECT_EQ(canvas.Pixel(0, 0), Weiss);
    EXPECT_EQ(canvas.Pixel(0, 2), Weiss);

    const RgbBild bild = canvas.Bild();
    EXPECT_EQ(bild.breite, 4);
    EXPECT_EQ(bild.hoehe, 3);
    EXPECT_EQ(bild.zeilenAbstand, 12u);
    EXPECT_EQ(bild.pixel[2 * 12 + 3 + 0], 255) << "red byte first";

    // Too few bytes for the header's size: nothing, rather than a read past the block.
    SpeicherCanvas leer(4, 3);
    leer.DrawDib(0, 0, kopf, std::span(bits).first(20));
    EXPECT_EQ(leer.Pixel(0, 0), Weiss);
    EXPECT_EQ(leer.Pixel(0, 1), Weiss);
    // A block larger than the canvas is cut off at the canvas's edges.
    SpeicherCanvas klein(2, 1);
    klein.DrawDib(-1, -1, kopf, bits);
    EXPECT_EQ(klein.Pixel(0, 0), Gruen);
    EXPECT_EQ(klein.Pixel(1, 0), Blau);
}

TEST(SpeicherCanvas, LinesLeaveOutTheirEndPoint)
{
    struct Fall
    {
        int x0, y0, x1, y1;
        int schwarze;
        int ex, ey; // the end point, never drawn
    };
    const Fall faelle[] = {
        { 2, 3, 7, 3, 5, 7, 3 }, // right
        { 7, 3, 2, 3, 5, 2, 3 }, // left
        { 4, 1, 4, 8, 7, 4, 8 }, // down
        { 4, 8, 4, 1, 7, 4, 1 }, // up
        { 0, 0, 5, 5, 5, 5, 5 }, // diagonal
        { -100, 5, 100, 5, 10, 100, 5 }, // across and beyond the canvas
        { 5, INT_MIN, 5, INT_MAX, 10, 5, INT_MAX },
        { 3, 3, 3, 3, 0, 3, 3 },
    };
    for (const Fall& f : faelle) {
        SpeicherCanvas canvas(10, 10);
        canvas.SetPenColor(Schwarz);
        canvas.MoveTo(f.x0, f.y0);
        canvas.LineTo(f.x1, f.y1);
        EXPECT_EQ(Schwarze(canvas), f.schwarze)
            << f.x0 << "," << f.y0 << " " << f.x1 << "," << f.y1;
        EXPECT_NE(canvas.Pixel(f.ex, f.ey), Schwarz);
    }

    // The next line starts where the last ended.
    SpeicherCanvas canvas(10, 10);
    canvas.SetPenColor(Rot);
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 1);
    canvas.LineTo(5, 4);
    EXPECT_EQ(canvas.Pixel(5, 1), Rot);
    EXPECT_EQ(canvas.Pixel(5, 3), Rot);
    EXPECT_EQ(canvas.Pixel(5, 4), Weiss);
}

TEST(SpeicherCanvas, FillRectAndCopyRectStayInside)
{
    SpeicherCanvas quelle(6, 6);
    quelle.SetBrushColor(Gruen);
    quelle.FillRect({ -3, 2, 3, 100 });
    EXPECT_EQ(quelle.Pixel(0, 2), Gruen);
    EXPECT_EQ(quelle.Pixel(2, 5), Gruen);
    EXPECT_EQ(quelle.Pixel(3, 2), Weiss) << "right column excluded";
    EXPECT_EQ(quelle.Pixel(0, 1), Weiss);

    SpeicherCanvas ziel(6, 6, Blau);
    ziel.CopyRect({ 4, 4, 10, 10 }, quelle, { 0, 0, 6, 6 });
    EXPECT_EQ(ziel.Pixel(4, 4), Weiss);
    EXPECT_EQ(ziel.Pixel(3, 4), Blau);
    ziel.CopyRect({ 0, 0, 2, 2 }, quelle, { 1, 4, 3, 6 });
    EXPECT_EQ(ziel.Pixel(0, 0), Gruen);
    EXPECT_EQ(ziel.Pixel(1, 1), Gruen);
    EXPECT_EQ(ziel.Pixel(2, 2), Blau);
}

TEST(SpeicherCanvas, CopyingOntoItselfReadsWhatWasThereBefore)
{
    SpeicherCanvas canvas(4, 1);
    const Farbe farben[] = { Rot, Gruen, Blau, Weiss };
    for (int x = 0; x < 4; ++x) {
        canvas.SetBrushColor(farben[x]);
        canvas.FillRect({ x, 0, x + 1, 1 });
    }
    canvas.CopyRect({ 1, 0, 4, 1 }, canvas, { 0, 0, 3, 1 });
    EXPECT_EQ(canvas.Pixel(0, 0), Rot);
    EXPECT_EQ(canvas.Pixel(1, 0), Rot);
    EXPECT_EQ(canvas.Pixel(2, 0), Gruen);
    EXPECT_EQ(canvas.Pixel(3, 0), Blau);
}

TEST(SpeicherCanvas, BoxesSpanningTheWholeIntRangeDrawOnlyWhatLiesOnTheCanvas)
{
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    SpeicherCanvas canvas(8, 6);
    canvas.SetBrushColor(Gruen);
    canvas.SetPenColor(Blau);
    // The canvas lies in the middle of the ellipse: all of it is inside.
    canvas.Ellipse({ Min, Min, Max, Max });
    EXPECT_EQ(canvas.Pixel(0, 0), Gruen);
    EXPECT_EQ(canvas.Pixel(7, 5), Gruen);

    SpeicherCanvas ziel(8, 6, Blau);
    ziel.CopyRect({ Min, Min, Max, Max }, canvas, { Min, Min, Max, Max });
    EXPECT_EQ(ziel.Pixel(3, 3), Gruen);
    ziel.CopyRect({ Max - 2, 0, Max, 2 }, canvas, { 0, 0, 2, 2 });
    ziel.CopyRect({ 2, 2, 4, 4 }, canvas, { Max - 2, Max - 2, Max, Max });
    EXPECT_EQ(ziel.Pixel(2, 2), Gruen) << "nothing to copy from beyond the source";
}

} // namespace
} // namespace dachvis
