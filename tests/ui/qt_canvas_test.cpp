/*
 * Checks what QtCanvas draws into a QImage and which rectangles it reports as changed through
 * SetGeaendert. The fixture starts from a white 20 x 20 image, so a drawn pixel is one that is no
 * longer white, and the reports are compared with those pixels. Later tests produce the same
 * picture a second way and expect equality: SpeicherCanvas for smooth lines, a plain QPainter for
 * text, a new Ueberlagerung for the kept scale. Rect holds left, top, right and bottom, the last
 * two exclusive, while QRect takes x, y, width and height.
 */
#include "analyse/ueberlagerung.h"
#include "display/farb_tabelle.h"
#include "display/speicher_canvas.h"
#include "model/raster.h"
#include "model/solver.h"
#include "platform/qt/qt_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace dachvis {
namespace {

// Pixels of Format_RGB32 read back with alpha 255, as qRgb also sets it, so colours can be
// compared as plain numbers.
constexpr QRgb WeissQ = 0xFFFFFFFF;

class QtCanvasTest : public testing::Test
{
protected:
    QtCanvasTest()
        : bild_(20, 20, QImage::Format_RGB32)
        , canvas_(&bild_)
    {
        bild_.fill(Qt::white);
        canvas_.SetGeaendert([this](const QRect& r) { gemeldet_.push_back(r); });
    }

    QRgb At(int x, int y) const { return bild_.pixel(x, y); }

    // The pixels that are no longer white.
    std::vector<QPoint> Gezeichnet() const
    {
        // Something drawn in white is not seen here, so tests that count pixels have to draw in
        // other colours.
        std::vector<QPoint> p;
        for (int y = 0; y < bild_.height(); ++y)
            for (int x = 0; x < bild_.width(); ++x)
                if (bild_.pixel(x, y) != WeissQ)
                    p.emplace_back(x, y);
        return p;
    }

    // Has to stay before canvas_, which gets its address on construction. A test may assign
    // another image to it; the address stays the same.
    QImage bild_;
    QtCanvas canvas_;
    std::vector<QRect> gemeldet_;
};

struct LinienFall
{
    QPoint von;
    QPoint bis;
};

class QtCanvasLinie : public QtCanvasTest, public testing::WithParamInterface<LinienFall>
{
};

TEST_P(QtCanvasLinie, ThinLineLeavesOutItsEndPoint)
{
    const auto f = GetParam();
    canvas_.MoveTo(f.von.x(), f.von.y());
    canvas_.LineTo(f.bis.x(), f.bis.y());
    // One pixel per step along the longer axis, with the end left out: from (3, 1) to (7, 15) that
    // is max(4, 14) = 14 pixels.
    const int schritte = std::max(std::abs(f.bis.x() - f.von.x()), std::abs(f.bis.y() - f.von.y()));
    EXPECT_EQ(At(f.von.x(), f.von.y()), qRgb(0, 0, 0));
    EXPECT_EQ(At(f.bis.x(), f.bis.y()), WeissQ);
    EXPECT_EQ(Gezeichnet().size(), static_cast<std::size_t>(schritte));
    ASSERT_EQ(gemeldet_.size(), 1u);
    // The report may be larger than the line, but a pixel outside it would be missed by whoever
    // repaints only what was reported.
    for (const QPoint& p : Gezeichnet())
        EXPECT_TRUE(gemeldet_[0].contains(p)) << p.x() << "," << p.y();
}

// Directions matter because the start is drawn and the end is not: from 2 to 8 the line covers
// columns 2 to 7, from 8 to 2 it covers 8 to 3.
INSTANTIATE_TEST_SUITE_P(Richtungen, QtCanvasLinie,
    testing::Values(LinienFall { { 2, 5 }, { 8, 5 } }, LinienFall { { 8, 5 }, { 2, 5 } },
        LinienFall { { 4, 1 }, { 4, 18 } }, LinienFall { { 4, 18 }, { 4, 1 } },
        LinienFall { { 2, 2 }, { 6, 6 } }, LinienFall { { 3, 1 }, { 7, 15 } },
        LinienFall { { 15, 2 }, { 1, 9 } }, LinienFall { { 5, 5 }, { 6, 5 } }));

TEST_F(QtCanvasTest, OnePixelLineDrawsNothing)
{
    canvas_.MoveTo(3, 3);
    canvas_.LineTo(3, 3);
    EXPECT_TRUE(Gezeichnet().empty());
    EXPECT_TRUE(gemeldet_.empty());
}

TEST_F(QtCanvasTest, LinesContinueFromTheLastEndPoint)
{
    canvas_.MoveTo(2, 2);
    canvas_.LineTo(6, 2);
    canvas_.LineTo(6, 6);
    // The corner is drawn by the second line, the second end point by neither.
    EXPECT_EQ(At(6, 2), qRgb(0, 0, 0));
    EXPECT_EQ(At(6, 5), qRgb(0, 0, 0));
    EXPECT_EQ(At(6, 6), WeissQ);
    // Four pixels each: columns 2 to 5 in row 2, then rows 2 to 5 in column 6. Drawing the last
    // end point too would make nine.
    EXPECT_EQ(Gezeichnet().size(), 8u);
}

TEST_F(QtCanvasTest, FarAwayEndsAreCutAndCostNothing)
{
    // The ends are 4000000000 apart, more than a 32-bit int holds, and walking there pixel by
    // pixel would take billions of steps. The line has to be cut to the image first, without
    // overflow.
    canvas_.MoveTo(-2000000000, 7);
    canvas_.LineTo(2000000000, 7);
    canvas_.MoveTo(5, 9);
    canvas_.LineTo(5, 2000000000);
    canvas_.MoveTo(-2000000000, -2000000000);
    canvas_.LineTo(-2000000000, 2000000000);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(At(x, 7), qRgb(0, 0, 0)) << x;
    for (int y = 9; y < 20; ++y)
        EXPECT_EQ(At(5, y), qRgb(0, 0, 0)) << y;
    // Row 7 gives 20 pixels and column 5 from row 9 to 19 gives 11. The third line runs left of
    // the image and adds none.
    EXPECT_EQ(Gezeichnet().size(), 20u + 11u);
}

TEST_F(QtCanvasTest, WideLineCoversRowsAroundIt)
{
    canvas_.SetPenColor(Rgb(0, 0, 255));
    canvas_.SetPenWidth(3);
    canvas_.MoveTo(4, 10);
    canvas_.LineTo(14, 10);
    // Width 3 is one row on either side of row 10. Only the middle of the line is checked, so the
    // shape of its ends is left open.
    for (int y = 9; y <= 11; ++y)
        EXPECT_EQ(At(9, y), qRgb(0, 0, 255)) << y;
    EXPECT_EQ(At(9, 8), WeissQ);
    EXPECT_EQ(At(9, 12), WeissQ);
    ASSERT_EQ(gemeldet_.size(), 1u);
    for (const QPoint& p : Gezeichnet())
        EXPECT_TRUE(gemeldet_[0].contains(p)) << p.x() << "," << p.y();
}

TEST_F(QtCanvasTest, FillRectLeavesOutRightAndBottom)
{
    canvas_.SetBrushColor(Rgb(10, 200, 30));
    // Columns 2 to 4 and rows 2 to 4 are filled, nine pixels, and the report has to be exactly
    // that square.
    canvas_.FillRect({ 2, 2, 5, 5 });
    const auto p = Gezeichnet();
    ASSERT_EQ(p.size(), 9u);
    for (const QPoint& q : p) {
        EXPECT_TRUE(q.x() >= 2 && q.x() <= 4 && q.y() >= 2 && q.y() <= 4);
        EXPECT_EQ(At(q.x(), q.y()), qRgb(10, 200, 30));
    }
    ASSERT_EQ(gemeldet_.size(), 1u);
    EXPECT_EQ(gemeldet_[0], QRect(2, 2, 3, 3));

    canvas_.FillRect({ 8, 8, 6, 12 }); // inverted: nothing
    canvas_.FillRect({ 8, 8, 8, 12 }); // empty
    EXPECT_EQ(Gezeichnet().size(), 9u);
    canvas_.FillRect({ -5, 15, 100, 100 }); // cut to the image
    // Columns 0 to 19 and rows 15 to 19 remain, 20 * 5 = 100 pixels, none of them in the first
    // square.
    EXPECT_EQ(Gezeichnet().size(), 9u + 100u);
    EXPECT_EQ(gemeldet_.back(), QRect(0, 15, 20, 5));
}

TEST_F(QtCanvasTest, EllipseIsInscribedFilledAndOutlined)
{
    canvas_.SetPenColor(Rgb(0, 0, 0));
    canvas_.SetBrushColor(Rgb(255, 0, 0));
    // Column 13 and row 14 are left out, so the box is 11 x 11 pixels around (7, 8). The outline
    // touches columns 2 and 12 and rows 3 and 13 but not the corner.
    canvas_.Ellipse({ 2, 3, 13, 14 });
    EXPECT_EQ(At(7, 8), qRgb(255, 0, 0));
    EXPECT_EQ(At(2, 8), qRgb(0, 0, 0));
    EXPECT_EQ(At(12, 8), qRgb(0, 0, 0));
    EXPECT_EQ(At(7, 3), qRgb(0, 0, 0));
    EXPECT_EQ(At(7, 13), qRgb(0, 0, 0));
    EXPECT_EQ(At(2, 3), WeissQ);
    for (const QPoint& p : Gezeichnet())
        EXPECT_TRUE(QRect(2, 3, 11, 11).contains(p)) << p.x() << "," << p.y();
    ASSERT_EQ(gemeldet_.size(), 1u);
    EXPECT_TRUE(gemeldet_[0].contains(QRect(2, 3, 11, 11)));
}

TEST_F(QtCanvasTest, EllipseCornersInAnyOrder)
{
    canvas_.SetBrushColor(Rgb(255, 0, 0));
    // Swapped corners are put in order here, unlike in FillRect, which draws nothing for an
    // inverted rectangle.
    canvas_.Ellipse({ 13, 14, 2, 3 });
    EXPECT_EQ(At(7, 8), qRgb(255, 0, 0));
    EXPECT_EQ(At(2, 8), qRgb(0, 0, 0));
}

TEST_F(QtCanvasTest, PenAndBrushPersistBetweenCalls)
{
    canvas_.SetPenColor(Rgb(0, 128, 0));
    canvas_.SetPenWidth(2);
    canvas_.SetBrushColor(Rgb(1, 2, 3));
    canvas_.MoveTo(1, 1);
    // Lines, rectangles and ellipses use pen and brush in different ways; none of them may leave
    // the canvas with other settings, as callers set these once and go on drawing.
    canvas_.LineTo(10, 1);
    canvas_.FillRect({ 0, 15, 2, 17 });
    canvas_.Ellipse({ 5, 5, 10, 10 });
    EXPECT_EQ(canvas_.PenColor(), Rgb(0, 128, 0));
    EXPECT_EQ(canvas_.PenWidth(), 2);
    EXPECT_EQ(canvas_.BrushColor(), Rgb(1, 2, 3));

    // A later thin line still takes the colour set before.
    canvas_.SetPenWidth(1);
    canvas_.MoveTo(0, 19);
    canvas_.LineTo(5, 19);
    EXPECT_EQ(At(3, 19), qRgb(0, 128, 0));
    EXPECT_EQ(At(1, 16), qRgb(1, 2, 3));
}

// A 3 x 2 block, bottom-up: first the bottom row (red, green, blue), then the top row
// (white, black, grey), each padded by 3 bytes.
std::vector<std::uint8_t> KleinerBlock()
{
    // The bytes run blue, green, red, so 0, 0, 255 is red. A row has 3 * 3 = 9 bytes and is filled
    // up to 12, the next multiple of 4; reading on without skipping the 9s would shift the colours
    // of the second row.
    return { 0, 0, 255, /**/ 0, 255, 0, /**/ 255, 0, 0, /**/ 9, 9, 9, //
        255, 255, 255, /**/ 0, 0, 0, /**/ 128, 128, 128, /**/ 9, 9, 9 };
}

// The sign of hoehe gives the row order: 2 puts the first row at the bottom, -2 at the top. The
// size is 2 * 12 = 24 bytes either way.
DibKopf KleinerKopf(int hoehe)
{
    DibKopf k;
    k.biWidth = 3;
    k.biHeight = hoehe;
    k.biSizeImage = 24;
    return k;
}

TEST_F(QtCanvasTest, DrawDibPutsTheBlocksFirstRowAtTheBottom)
{
    const auto block = KleinerBlock();
    canvas_.DrawDib(4, 6, KleinerKopf(2), block);
    EXPECT_EQ(At(4, 6), qRgb(255, 255, 255));
    EXPECT_EQ(At(5, 6), qRgb(0, 0, 0));
    EXPECT_EQ(At(6, 6), qRgb(128, 128, 128));
    EXPECT_EQ(At(4, 7), qRgb(255, 0, 0));
    EXPECT_EQ(At(5, 7), qRgb(0, 255, 0));
    EXPECT_EQ(At(6, 7), qRgb(0, 0, 255));
    EXPECT_EQ(At(7, 7), WeissQ);
    EXPECT_EQ(At(4, 8), WeissQ);
    ASSERT_EQ(gemeldet_.size(), 1u);
    EXPECT_EQ(gemeldet_[0], QRect(4, 6, 3, 2));
}

TEST_F(QtCanvasTest, DrawDibTopDownAndCutAtTheEdges)
{
    const auto block = KleinerBlock();
    canvas_.DrawDib(0, 0, KleinerKopf(-2), block);
    EXPECT_EQ(At(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(At(0, 1), qRgb(255, 255, 255));

    // Only the first two pixels of the top row fit. The block stores that row last, so cutting at
    // the lower edge has to skip rows at the start of the data.
    canvas_.DrawDib(18, 19, KleinerKopf(2), block);
    EXPECT_EQ(At(18, 19), qRgb(255, 255, 255));
    EXPECT_EQ(At(19, 19), qRgb(0, 0, 0));
    // Two columns and one row fall off at the top left. What remains is the third pixel of the
    // bottom row, blue, and a report of 1 x 1.
    canvas_.DrawDib(-2, -1, KleinerKopf(2), block);
    EXPECT_EQ(At(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(gemeldet_.back(), QRect(0, 0, 1, 1));
}

TEST_F(QtCanvasTest, DrawDibIgnoresBlocksShorterThanTheirHeader)
{
    auto block = KleinerBlock();
    // 23 bytes instead of 24: the missing one is only padding, yet the block is refused as a
    // whole.
    block.pop_back();
    canvas_.DrawDib(0, 0, KleinerKopf(2), block);
    // The length would do here, as 2 rows of 3 pixels with 4 bytes each are also 24 bytes; it is
    // the depth that has to be refused.
    DibKopf falsch = KleinerKopf(2);
    falsch.biBitCount = 32;
    canvas_.DrawDib(0, 0, falsch, KleinerBlock());
    EXPECT_TRUE(Gezeichnet().empty());
    EXPECT_TRUE(gemeldet_.empty());
}

TEST_F(QtCanvasTest, OtherImageFormatsGetTheSamePixels)
{
    // This format has three bytes per pixel, so 32-bit values written straight into its rows would
    // land in the wrong places. No callback is set on this canvas either, and drawing has to work
    // without one.
    QImage andere(20, 20, QImage::Format_RGB888);
    andere.fill(Qt::white);
    QtCanvas canvas(&andere);
    const auto block = KleinerBlock();
    canvas.DrawDib(4, 6, KleinerKopf(2), block);
    canvas.SetPenColor(Rgb(0, 0, 200));
    canvas.MoveTo(0, 10);
    canvas.LineTo(5, 10);
    EXPECT_EQ(andere.pixel(4, 7), qRgb(255, 0, 0));
    EXPECT_EQ(andere.pixel(6, 6), qRgb(128, 128, 128));
    EXPECT_EQ(andere.pixel(4, 10), qRgb(0, 0, 200));
    EXPECT_EQ(andere.pixel(5, 10), WeissQ);
}

TEST_F(QtCanvasTest, CopyRectCopiesAndCutsAtTheEdges)
{
    QImage quellBild(20, 20, QImage::Format_RGB32);
    // The colour tells each pixel's place, so a shifted copy is noticed. With blue at 77 no source
    // pixel is white, and every copied one is counted.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            quellBild.setPixel(x, y, qRgb(x * 10, y * 10, 77));
    const QtCanvas quelle(&quellBild);

    canvas_.CopyRect({ 5, 5, 8, 9 }, quelle, { 1, 2, 4, 6 });
    // Target (5, 5) comes from source (1, 2), hence 10 and 20; target (7, 8) comes from (3, 5).
    EXPECT_EQ(At(5, 5), qRgb(10, 20, 77));
    EXPECT_EQ(At(7, 8), qRgb(30, 50, 77));
    EXPECT_EQ(At(8, 8), WeissQ);
    EXPECT_EQ(At(7, 9), WeissQ);
    EXPECT_EQ(Gezeichnet().size(), 12u);
    EXPECT_EQ(gemeldet_.back(), QRect(5, 5, 3, 4));

    // Erasing a box around a marker at the corner: the part outside is left out.
    canvas_.CopyRect({ -3, -3, 4, 4 }, quelle, { -3, -3, 4, 4 });
    // Three columns and three rows are cut off target and source alike, so (0, 0) still comes from
    // (0, 0).
    EXPECT_EQ(At(0, 0), qRgb(0, 0, 77));
    EXPECT_EQ(At(3, 3), qRgb(30, 30, 77));
    EXPECT_EQ(At(4, 4), WeissQ);
    EXPECT_EQ(gemeldet_.back(), QRect(0, 0, 4, 4));
}

TEST_F(QtCanvasTest, CopyRectWithinTheSameImage)
{
    for (int x = 0; x < 20; ++x)
        bild_.setPixel(x, 0, qRgb(x, 0, 0));
    // Source and target share columns 2 to 9. A plain copy from left to right would read pixels it
    // has already overwritten: column 4 would get the 0 just written to column 2 instead of 2.
    canvas_.CopyRect({ 2, 0, 12, 1 }, canvas_, { 0, 0, 10, 1 });
    for (int x = 2; x < 12; ++x)
        EXPECT_EQ(At(x, 0), qRgb(x - 2, 0, 0)) << x;
}

TEST_F(QtCanvasTest, FollowsTheImageItsOwnerResizes)
{
    // The canvas must ask the image for size and pixels anew after this; anything remembered from
    // the 20 x 20 image would no longer fit.
    bild_ = QImage(40, 30, QImage::Format_RGB32);
    bild_.fill(Qt::white);
    EXPECT_EQ(canvas_.Width(), 40);
    EXPECT_EQ(canvas_.Height(), 30);
    canvas_.SetBrushColor(Rgb(0, 0, 0));
    canvas_.FillRect({ 35, 25, 40, 30 });
    EXPECT_EQ(bild_.pixel(39, 29), qRgb(0, 0, 0));

    // A null image has width 0. The calls below must neither draw nor report, so the one report
    // counted is that of the rectangle above.
    bild_ = QImage();
    EXPECT_EQ(canvas_.Width(), 0);
    canvas_.FillRect({ 0, 0, 5, 5 });
    canvas_.MoveTo(0, 0);
    canvas_.LineTo(5, 5);
    canvas_.DrawDib(0, 0, KleinerKopf(2), KleinerBlock());
    EXPECT_EQ(gemeldet_.size(), 1u);
}

// Coordinates from unchecked files can be anything an int holds; nothing may overflow.
TEST_F(QtCanvasTest, ExtremeCoordinatesAreCutToTheImage)
{
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    canvas_.SetBrushColor(Rgb(0, 0, 255));
    // Right minus left does not fit into an int, so the edges have to be cut before a width is
    // computed. 20 columns and 3 rows remain.
    canvas_.FillRect({ Min, Min, Max, 3 });
    EXPECT_EQ(Gezeichnet().size(), 60u);
    EXPECT_EQ(gemeldet_.back(), QRect(0, 0, 20, 3));

    // These calls all miss the image, so the count stays at 60. Overflow threatens in sums such as
    // Max - 1 plus the block's width of 3, or in the offset between the target at Min and the
    // source at Max - 5 in the second copy.
    canvas_.DrawDib(Max - 1, Max - 1, KleinerKopf(2), KleinerBlock());
    canvas_.DrawDib(Min, Min, KleinerKopf(2), KleinerBlock());
    canvas_.TextOut(Max, Max, "Dach");
    canvas_.TextOut(Min, Min, "Dach");
    canvas_.Ellipse({ Min, Min, Min + 10, Min + 10 });
    canvas_.CopyRect({ Max - 5, Max - 5, Max, Max }, canvas_, { Min, Min, Min + 5, Min + 5 });
    canvas_.CopyRect({ Min, 0, Min + 5, 5 }, canvas_, { Max - 5, 0, Max, 5 });
    canvas_.SetPenWidth(3);
    canvas_.MoveTo(Max, Max);
    canvas_.LineTo(Max, Min);
    EXPECT_EQ(Gezeichnet().size(), 60u);

    // A huge ellipse still fills the part of it that is inside.
    canvas_.SetBrushColor(Rgb(255, 0, 0));
    canvas_.Ellipse({ -1000000, -1000000, 1000000, 1000000 });
    EXPECT_EQ(At(10, 10), qRgb(255, 0, 0));
    canvas_.SetPenColor(Rgb(0, 255, 0));
    canvas_.MoveTo(Min, 15);
    // The pen width 3 set above still holds: the line covers rows 14 to 16 from edge to edge, and
    // row 13 keeps the red of the ellipse.
    canvas_.LineTo(Max, 15);
    EXPECT_EQ(At(0, 15), qRgb(0, 255, 0));
    EXPECT_EQ(At(19, 16), qRgb(0, 255, 0));
    EXPECT_EQ(At(10, 13), qRgb(255, 0, 0));
}

TEST_F(QtCanvasTest, TextOutFillsItsCellWithTheBrush)
{
    bild_ = QImage(200, 40, QImage::Format_RGB32);
    bild_.fill(Qt::white);
    canvas_.SetBrushColor(Rgb(200, 200, 0));
    canvas_.SetFontColor(Rgb(0, 0, 0));
    const int breite = canvas_.TextWidth("Hallo Dach");
    // The metrics are taken for this image because its resolution decides how large a font given
    // in points comes out.
    EXPECT_EQ(breite, QFontMetrics(canvas_.Font(), &bild_).horizontalAdvance("Hallo Dach"));
    EXPECT_GT(breite, 0);
    canvas_.TextOut(10, 5, "Hallo Dach");

    const int hoehe = QFontMetrics(canvas_.Font(), &bild_).height();
    int schrift = 0;
    int hintergrund = 0;
    for (int y = 5; y < 5 + hoehe; ++y) {
        for (int x = 10; x < 10 + breite; ++x) {
            // Each match adds 1. Counting exact colours relies on unsmoothed text, as blended edge
            // pixels would match neither colour.
            schrift += bild_.pixel(x, y) == qRgb(0, 0, 0);
            hintergrund += bild_.pixel(x, y) == qRgb(200, 200, 0);
        }
    }
    EXPECT_GT(schrift, 10);
    EXPECT_GT(hintergrund, breite * hoehe / 2);
    EXPECT_EQ(bild_.pixel(9, 5), WeissQ);
    EXPECT_EQ(bild_.pixel(10, 4), WeissQ);
    ASSERT_FALSE(gemeldet_.empty());
    EXPECT_TRUE(gemeldet_.back().contains(QRect(10, 5, breite, hoehe)));

    // The brush keeps its colour, but with a transparent background that colour must not turn up
    // anywhere.
    canvas_.SetTextHintergrund(TextHintergrund::Durchsichtig);
    bild_.fill(Qt::white);
    canvas_.TextOut(10, 5, "Hallo Dach");
    int gefuellt = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            gefuellt += bild_.pixel(x, y) == qRgb(200, 200, 0);
    EXPECT_EQ(gefuellt, 0);
}

// The window's smooth lines are the pictures' own: on the window's image format and on any
// other, the same pixels as the memory canvas gives, reported as changed.
TEST(QtCanvasGlatteLinie, BlendsThePixelsTheMemoryCanvasBlends)
{
    // The last point repeats the first, so this is a closed triangle. Fractional coordinates and
    // the width 1.2 give pixels that are only partly covered, where the blending shows.
    const std::vector<PunktF> linie { { 2.3, 3.1 }, { 30.6, 9.4 }, { 12.2, 27.9 }, { 2.3, 3.1 } };
    const Farbe farbe = Rgb(200, 30, 90);
    // Neighbouring pixels differ, so blending with the wrong background is noticed. The largest
    // values, 39 * 6 = 234 and 31 * 7 = 217, still fit into a byte.
    const auto hintergrund = [](int x, int y) {
        return Rgb(static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 7), 100);
    };
    SpeicherCanvas speicher(40, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 40; ++x) {
            speicher.SetBrushColor(hintergrund(x, y));
            speicher.FillRect({ x, y, x + 1, y + 1 });
        }
    speicher.GlatteLinie(linie, farbe, 1.2);

    for (const QImage::Format format : { QImage::Format_RGB32, QImage::Format_RGB888 }) {
        QImage bild(40, 32, format);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 40; ++x)
                bild.setPixelColor(x, y,
                    QColor(RotAnteil(hintergrund(x, y)), GruenAnteil(hintergrund(x, y)),
                        BlauAnteil(hintergrund(x, y))));
        const QImage vorher = bild.copy();
        QtCanvas canvas(&bild);
        std::vector<QRect> gemeldet;
        canvas.SetGeaendert([&](const QRect& r) { gemeldet.push_back(r); });
        canvas.GlatteLinie(linie, farbe, 1.2);
        int geaendert = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 40; ++x) {
                // Compared by channel, since the two formats store their pixels differently.
                const QColor c = bild.pixelColor(x, y);
                ASSERT_EQ(Rgb(c.red(), c.green(), c.blue()), speicher.Pixel(x, y))
                    << format << " at " << x << "," << y;
                if (bild.pixel(x, y) != vorher.pixel(x, y)) {
                    ++geaendert;
                    ASSERT_EQ(gemeldet.size(), 1u);
                    EXPECT_TRUE(gemeldet[0].contains(x, y)) << x << "," << y;
                }
            }
        // Without this the test would also pass if neither canvas drew anything.
        EXPECT_GT(geaendert, 60) << format;
    }
}

// Text is set from cells drawn once per font: the pixels are those a painter draws there, at
// any place (also half off the image), with either background, and a new font draws anew.
TEST(QtCanvasText, CellsFromMemoryMatchWhatAPainterDraws)
{
    // Paints the expected picture directly. The image comes in by value and Qt detaches it on the
    // first change, so the caller's image keeps its plain background for the canvas to draw on.
    const auto gemalt = [](QImage bild, const QFont& font, int x, int y, const QString& text,
                            bool deckend) {
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing, false);
        maler.setRenderHint(QPainter::TextAntialiasing, false);
        const QFontMetrics masse(font, &bild);
        if (deckend)
            maler.fillRect(QRect(x, y, masse.horizontalAdvance(text), masse.height()),
                QColor(200, 200, 0));
        QFont schrift = font;
        schrift.setStyleStrategy(QFont::NoAntialias);
        maler.setFont(schrift);
        maler.setPen(QColor(20, 0, 120));
        // drawText takes the baseline at this point, TextOut the top of the cell, so the ascent is
        // added.
        maler.drawText(QPoint(x, y + masse.ascent()), text);
        maler.end();
        return bild;
    };
    QImage bild(90, 40, QImage::Format_RGB32);
    QtCanvas canvas(&bild);
    canvas.SetBrushColor(Rgb(200, 200, 0));
    canvas.SetFontColor(Rgb(20, 0, 120));
    QFont gross = canvas.Font();
    gross.setPixelSize(23);
    // The list holds copies, so SetFont cannot alter the font under test. Cells kept from the
    // first font would show up in the second round with the wrong size.
    for (const QFont& font : { canvas.Font(), gross }) {
        canvas.SetFont(font);
        for (const bool deckend : { true, false }) {
            canvas.SetTextHintergrund(
                deckend ? TextHintergrund::Deckend : TextHintergrund::Durchsichtig);
            // One place inside, one cut off at the top left, and one only 20 columns and 10 rows
            // from the lower right corner. The third text has letters of two UTF-8 bytes each, so
            // treating bytes as characters would fail.
            for (const QPoint stelle : { QPoint(3, 4), QPoint(-9, -6), QPoint(70, 30) })
                for (const char* text : { "20 %", "Hallo Dach", "\xc3\x84\xc3\xb6\xc3\x9f -7" }) {
                    bild.fill(QColor(90, 160, 220));
                    const QImage erwartet = gemalt(
                        bild, font, stelle.x(), stelle.y(), QString::fromUtf8(text), deckend);
                    canvas.TextOut(stelle.x(), stelle.y(), text);
                    ASSERT_EQ(bild, erwartet) << text << " at " << stelle.x() << "," << stelle.y()
                                              << (deckend ? " opaque" : " clear") << " size "
                                              << font.pixelSize();
                    EXPECT_EQ(canvas.TextWidth(text),
                        QFontMetrics(font, &bild).horizontalAdvance(QString::fromUtf8(text)));
                }
        }
    }
}

TEST_F(QtCanvasTest, RegionReadIsPutBackAsItWasAndOnlyWhereItFits)
{
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            bild_.setPixel(x, y, qRgb(x * 10, y * 10, 7));
    const QImage vorher = bild_.copy();
    const Rect bereich { 3, 4, 9, 15 };
    // Read row by row from the top: 6 columns and 11 rows, the first value from (3, 4) and the
    // last from (8, 14).
    const std::vector<std::uint32_t> pixel = canvas_.BereichLesen(bereich);
    ASSERT_EQ(pixel.size(), 6u * 11u);
    EXPECT_EQ(pixel[0], vorher.pixel(3, 4));
    EXPECT_EQ(pixel[6 * 11 - 1], vorher.pixel(8, 14));

    canvas_.SetBrushColor(Rgb(1, 2, 3));
    canvas_.FillRect({ 0, 0, 20, 20 });
    gemeldet_.clear();
    ASSERT_TRUE(canvas_.BereichSetzen(bereich, pixel));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool innen = x >= 3 && x < 9 && y >= 4 && y < 15;
            ASSERT_EQ(At(x, y), innen ? vorher.pixel(x, y) : qRgb(1, 2, 3)) << x << "," << y;
        }
    EXPECT_EQ(gemeldet_, std::vector<QRect> { QRect(3, 4, 6, 11) });

    // Only a rectangle wholly on the image, and only pixels of its size.
    const QImage danach = bild_.copy();
    // In turn beyond the left edge, beyond the right edge, empty and inverted. The first is 6 x 11
    // like the pixels given, so its place alone must refuse it; regions are not cut to the image
    // as FillRect cuts its rectangle.
    for (const Rect& r : { Rect { -1, 4, 5, 15 }, Rect { 3, 4, 21, 15 }, Rect { 3, 4, 3, 15 },
             Rect { 3, 15, 9, 4 } }) {
        EXPECT_TRUE(canvas_.BereichLesen(r).empty());
        EXPECT_FALSE(canvas_.BereichSetzen(r, pixel));
    }
    // This one lies on the image but has 6 * 10 = 60 pixels, not the 66 given.
    EXPECT_FALSE(canvas_.BereichSetzen({ 3, 4, 9, 14 }, pixel));
    EXPECT_EQ(bild_, danach);

    // Nor on an image of another format.
    QImage rgb(20, 20, QImage::Format_RGB888);
    rgb.fill(Qt::white);
    QtCanvas andere(&rgb);
    EXPECT_TRUE(andere.BereichLesen(bereich).empty());
    EXPECT_FALSE(andere.BereichSetzen(bereich, pixel));
}

TEST_F(QtCanvasTest, TextStateChangesWithWhatTextLooksLike)
{
    std::uint64_t stand = canvas_.TextStand();
    EXPECT_EQ(canvas_.TextStand(), stand);
    // Compares with the state seen last and then remembers the new one, so each check covers only
    // what happened since the previous check.
    const auto geaendert = [&] {
        const std::uint64_t neu = canvas_.TextStand();
        const bool anders = neu != stand;
        stand = neu;
        return anders;
    };
    canvas_.SetBrushColor(Rgb(9, 9, 9));
    canvas_.SetPenColor(Rgb(9, 9, 9));
    EXPECT_FALSE(geaendert()) << "pen and brush are not part of it";
    QFont schrift = canvas_.Font();
    schrift.setPixelSize(17);
    canvas_.SetFont(schrift);
    EXPECT_TRUE(geaendert());
    canvas_.SetFontColor(Rgb(200, 0, 0));
    EXPECT_TRUE(geaendert());
    canvas_.SetTextHintergrund(TextHintergrund::Durchsichtig);
    EXPECT_TRUE(geaendert());
    // Changed on the image, without a call on the canvas: the resolution belongs to the state
    // because it affects the size of fonts given in points.
    bild_.setDotsPerMeterX(bild_.dotsPerMeterX() * 2);
    EXPECT_TRUE(geaendert());
    EXPECT_FALSE(geaendert());
    // No two canvases share a state, even with the same history, so one made where another
    // was is not taken for it.
    const QtCanvas eine(&bild_);
    const QtCanvas andere(&bild_);
    EXPECT_NE(eine.TextStand(), andere.TextStand());
}

// At every progress point the scale mostly stays what it was, and its panel is put back from
// the last drawing. What is put back must be what drawing it anew gives, whatever lies
// beneath and whatever changed since.
TEST(UeberlagerungImFenster, ScalePutBackIsTheScaleDrawnAnew)
{
    auto raster = std::make_unique<TRaster>();
    raster->AnzHor = 31;
    raster->AnzVer = 23;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 31; ++x) {
            // The rim gets 100 percent and the inside 60; point (15, 8) is then set to 0, so the
            // field has differences for the isolines to follow.
            const bool rand = x == 0 || y == 0 || x == 30 || y == 22;
            const auto i = static_cast<std::size_t>(RasterIndex(x, y));
            raster->Werte[i] = ProzentToWert(rand ? 100 : 60);
            raster->Arten[i] = rand ? paKonstantWert : paFrei;
        }
    raster->Werte[static_cast<std::size_t>(RasterIndex(15, 8))] = ProzentToWert(0);
    raster->Arten[static_cast<std::size_t>(RasterIndex(15, 8))] = paKonstantWert;
    for (int k = 0; k < 40; ++k)
        SweepZeilenweise(*raster, 29, 21);
    TFarbTabelle farben {};
    SetFarbSchema(farben, 5);
    UeberlagerungsWahl wahl;
    wahl.Legende = true;
    wahl.Isolinien = true;

    QImage bild(611, 522, QImage::Format_RGB32);
    QtCanvas canvas(&bild);
    int meldungen = 0;
    canvas.SetGeaendert([&](const QRect&) { ++meldungen; });
    Ueberlagerung behalten; // as the window keeps it from point to point
    // Draws with the kept object on bild and with a new one on frisch, over the same ground, and
    // expects equal images. Font and text colour are handed to the second canvas, pen and brush
    // are not, so the picture must not depend on what earlier drawings left in them. Selection,
    // colours and grid are captured by reference, so changes between calls reach both drawings.
    // The result counts the reports of the first canvas only, as the second has no callback.
    const auto vergleichen = [&](QRgb grund, const char* fall) {
        SCOPED_TRACE(fall);
        bild.fill(grund);
        meldungen = 0;
        behalten.Zeichnen(canvas, *raster, farben, 15, 10, wahl);
        QImage frisch(611, 522, QImage::Format_RGB32);
        frisch.fill(grund);
        QtCanvas neu(&frisch);
        neu.SetFont(canvas.Font());
        neu.SetFontColor(canvas.FontColor());
        Ueberlagerung erstmals;
        erstmals.Zeichnen(neu, *raster, farben, 15, 10, wahl);
        EXPECT_EQ(bild, frisch);
        return meldungen;
    };
    const int ersteMeldungen = vergleichen(qRgb(10, 20, 30), "first");
    // The same scale over another field: the panel is put back in one piece, not drawn again.
    wahl.Isolinien = false;
    vergleichen(qRgb(200, 100, 50), "first, scale alone");
    // The ground differs from the call before, yet one report is enough and the picture is right,
    // so the panel written back brings no trace of the old ground.
    EXPECT_EQ(vergleichen(qRgb(0, 150, 0), "put back"), 1);
    wahl.Isolinien = true;
    // With the lines drawn as well, only a bound is checked: fewer reports than at the first
    // drawing, which also had the panel to draw.
    EXPECT_LT(vergleichen(qRgb(0, 150, 0), "put back, with lines"), ersteMeldungen);

    // From here on each step changes one thing the scale's look depends on. A panel wrongly put
    // back would differ from the one drawn anew.
    canvas.SetFontColor(Rgb(200, 0, 0));
    vergleichen(qRgb(0, 150, 0), "another text colour");
    QFont schrift = canvas.Font();
    // pixelSize() is -1 for a font given in points, and adding 4 to that would make no useful
    // size, so 18 is taken instead.
    schrift.setPixelSize(schrift.pixelSize() > 0 ? schrift.pixelSize() + 4 : 18);
    canvas.SetFont(schrift);
    vergleichen(qRgb(0, 150, 0), "another font");
    SetFarbSchema(farben, 2);
    vergleichen(qRgb(0, 150, 0), "another scheme");
    // 125 percent lies above the 100 of the rim, so the range of values grows and the old scale no
    // longer fits.
    for (int k = 0; k < 5; ++k)
        raster->Werte[static_cast<std::size_t>(RasterIndex(3, 3 + k))] = ProzentToWert(125);
    vergleichen(qRgb(0, 150, 0), "another range");
}

} // namespace
} // namespace dachvis
