/*
 * Draws a grid of values as one bottom-up 24-bit pixel block, and a grid of metre lines, onto a
 * canvas that records instead of painting. The drawing tests fill a TRaster, call FeldZeichnen
 * with a colour table and read the recorded block back. Where that table is MerkTabelle, each
 * entry has its own colour, so a pixel's colour tells its table index and, through the values set,
 * the grid cell it came from. The line tests need no grid: they call MeterRasterZeichnen and look
 * at the recorded end points and pen.
 */
#include "display/feld_bild.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace dachvis {
namespace {

// Takes the pixel block and the lines and draws nothing.
class BlockCanvas : public Canvas
{
public:
    // Pen and brush start at values no drawing would leave, so that a test sees what the
    // drawing set.
    BlockCanvas(int w, int h)
        : w_(w)
        , h_(h)
    {
        stift_ = Rgb(255, 0, 0);
        stiftBreite_ = 3;
        pinsel_ = 0;
    }

    // One DrawDib call. The bytes are a copy, so they stay as drawn when a later drawing writes to
    // the same buffer.
    struct Dib
    {
        int x = 0;
        int y = 0;
        DibKopf kopf;
        std::vector<std::uint8_t> bits;
        // Where the caller's bytes lay. The tests compare it between drawings to see whether the
        // buffer was reused.
        const std::uint8_t* adresse = nullptr;
    };
    // One LineTo call with the pen in force at that moment, so a pen set too late shows up in the
    // lines themselves.
    struct Linie
    {
        int x0, y0, x1, y1;
        Farbe farbe;
        int breite;
    };

    std::vector<Dib> dibs;
    std::vector<Linie> linien;

    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void MoveTo(int x, int y) override
    {
        x_ = x;
        y_ = y;
    }
    void LineTo(int x, int y) override
    {
        linien.push_back({ x_, y_, x, y, stift_, stiftBreite_ });
        // The end point becomes the next start, so a chain of LineTo calls without MoveTo is
        // recorded as joined lines.
        MoveTo(x, y);
    }
    // Any drawing call other than lines and the pixel block fails the test but lets it run on.
    void FillRect(const Rect&) override { ADD_FAILURE() << "FillRect"; }
    void Ellipse(const Rect&) override { ADD_FAILURE() << "Ellipse"; }
    void CopyRect(const Rect&, const Canvas&, const Rect&) override { ADD_FAILURE() << "CopyRect"; }
    void DrawDib(int x, int y, const DibKopf& kopf, std::span<const std::uint8_t> bits) override
    {
        dibs.push_back({ x, y, kopf, { bits.begin(), bits.end() }, bits.data() });
    }
    void TextOut(int, int, std::string_view) override { ADD_FAILURE() << "TextOut"; }
    int TextWidth(std::string_view) const override { return 0; }

private:
    int w_;
    int h_;
    int x_ = 0;
    int y_ = 0;
};

// Entry i has red i, green 255 - i and blue 7, so every entry is told apart and a swapped byte
// order shows.
TFarbTabelle MerkTabelle()
{
    TFarbTabelle t {};
    // The counter is an int because a byte would wrap from 255 to 0 and never reach 256.
    for (int i = 0; i < 256; ++i)
        t[static_cast<std::size_t>(i)]
            = Rgb(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7);
    return t;
}

// The value whose table index is i.
constexpr RasterWert WertMitIndex(int i)
{
    // The extra 100 puts the value inside its step of 4096 and not on the boundary: i = 30 gives
    // 122980, and 122980 / 4096 is 30 in whole numbers.
    return i * 4096 + 100;
}

// Sets the counts and leaves the cells as TRaster starts them. Tests that leave cells unset count
// on those showing entry 0 and not the white of constant cells.
std::unique_ptr<TRaster> Raster(int nx, int ny)
{
    auto r = std::make_unique<TRaster>();
    r->AnzHor = nx;
    r->AnzVer = ny;
    return r;
}

// The colour of pixel (x, y), y from the top, read from a bottom-up block.
Farbe Pixel(const BlockCanvas::Dib& dib, int x, int y)
{
    const int w = dib.kopf.biWidth;
    const int h = dib.kopf.biHeight;
    // Rows are padded to a multiple of four bytes. 3w + w % 4 does this because it differs from 4w
    // by a multiple of four: w = 611 gives 1833 + 3 = 1836, w = 613 gives 1839 + 1 = 1840.
    const std::size_t zeile = static_cast<std::size_t>(3 * w + w % 4);
    // The bottom row is stored first, so y = 0 lies h - 1 rows into the block.
    const std::size_t o
        = zeile * static_cast<std::size_t>(h - 1 - y) + 3 * static_cast<std::size_t>(x);
    // The bytes of a pixel lie in the order blue, green, red, while Rgb takes red first.
    return Rgb(dib.bits[o + 2], dib.bits[o + 1], dib.bits[o]);
}

// An area in pixels and the row length in bytes, padding included, that its block must have.
struct KopfFall
{
    int w;
    int h;
    std::uint32_t zeile;
};

class FeldBildKopfTest : public testing::TestWithParam<KopfFall>
{
};

TEST_P(FeldBildKopfTest, OneBlockWithThePaddedRowsAndTheHeader)
{
    const auto f = GetParam();
    BlockCanvas canvas(f.w, f.h);
    auto raster = Raster(20, 10);
    FeldBild bild;
    bild.FeldZeichnen(*raster, MerkTabelle(), canvas);

    ASSERT_EQ(canvas.dibs.size(), 1u);
    const auto& dib = canvas.dibs[0];
    EXPECT_EQ(dib.x, 0);
    EXPECT_EQ(dib.y, 0);
    // 40 is the size of the plain Windows bitmap header, and a compression of 0 means uncompressed
    // pixels.
    EXPECT_EQ(dib.kopf.biSize, 40);
    EXPECT_EQ(dib.kopf.biWidth, f.w);
    EXPECT_EQ(dib.kopf.biHeight, f.h);
    EXPECT_EQ(dib.kopf.biPlanes, 1);
    EXPECT_EQ(dib.kopf.biBitCount, 24);
    EXPECT_EQ(dib.kopf.biCompression, 0u);
    EXPECT_EQ(dib.kopf.biSizeImage, f.zeile * static_cast<std::uint32_t>(f.h));
    EXPECT_EQ(dib.kopf.biXPelsPerMeter, 0);
    EXPECT_EQ(dib.kopf.biYPelsPerMeter, 0);
    // 16777216 is 2 to the power of 24, the number of colours 24 bits can state.
    EXPECT_EQ(dib.kopf.biClrUsed, 16777216u);
    EXPECT_EQ(dib.kopf.biClrImportant, 16777216u);
    // The span handed over must end with the picture, even if the buffer behind it is larger.
    EXPECT_EQ(dib.bits.size(), dib.kopf.biSizeImage);
    EXPECT_TRUE(canvas.linien.empty());
}

// The widths cover all four remainders by 4, and so paddings of 0, 1, 2 and 3 bytes: 612 needs
// none, 613 one, 2 two and 611 three.
INSTANTIATE_TEST_SUITE_P(Breiten, FeldBildKopfTest,
    testing::Values(KopfFall { 611, 522, 1836 }, KopfFall { 612, 522, 1836 },
        KopfFall { 613, 7, 1840 }, KopfFall { 1, 1, 4 }, KopfFall { 2, 3, 8 },
        KopfFall { 2000, 3, 6000 }));

TEST(FeldBild, PixelColumnsMapToGridColumns)
{
    // Grid column c holds index c + 30; grid row has one row.
    auto raster = Raster(20, 1);
    for (int c = 0; c < 20; ++c)
        raster->Werte[RasterIndex(c, 0)] = WertMitIndex(c + 30);
    BlockCanvas canvas(611, 4);
    const TFarbTabelle farben = MerkTabelle();
    FeldBild bild;
    bild.FeldZeichnen(*raster, farben, canvas);
    ASSERT_EQ(canvas.dibs.size(), 1u);

    EXPECT_EQ(Pixel(canvas.dibs[0], 0, 0), farben[30]);
    EXPECT_EQ(Pixel(canvas.dibs[0], 610, 0), farben[30 + 19]);
    // The column is x * 20 / 611 rounded down. Pixels 0 to 30 show column 0, since 30 * 20 = 600
    // is below 611, and pixel 31 is the first of column 1. All four pixel rows show the single
    // grid row.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 611; ++x)
            ASSERT_EQ(
                Pixel(canvas.dibs[0], x, y), farben[static_cast<std::size_t>(30 + x * 20 / 611)])
                << x << "," << y;
    }
}

TEST(FeldBild, PixelRowsMapToGridRowsTopDown)
{
    auto raster = Raster(3, 7);
    // Tens of the index name the grid row and units the column, so swapped axes would show.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 3; ++c)
            raster->Werte[RasterIndex(c, r)] = WertMitIndex(10 * r + c);
    const TFarbTabelle farben = MerkTabelle();
    BlockCanvas canvas(5, 23);
    FeldBild bild;
    bild.FeldZeichnen(*raster, farben, canvas);
    ASSERT_EQ(canvas.dibs.size(), 1u);
    const auto& dib = canvas.dibs[0];

    // The block's first row is the bottom of the picture: the last grid row.
    EXPECT_EQ(dib.bits[2], RotAnteil(farben[60]));
    EXPECT_EQ(Pixel(dib, 0, 0), farben[0]);
    // Worked by hand: row 22 * 7 / 23 = 6 and column 4 * 3 / 5 = 2, hence entry 62.
    EXPECT_EQ(Pixel(dib, 4, 22), farben[62]);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(
                Pixel(dib, x, y), farben[static_cast<std::size_t>(10 * (y * 7 / 23) + x * 3 / 5)])
                << x << "," << y;
}

TEST(FeldBild, ConstantCellsAreWhiteWhateverTheirValue)
{
    auto raster = Raster(5, 1);
    // One cell of each listed kind, all with the same value, so a difference in colour can come
    // from the kind alone. The canvas is as wide as the grid, which makes pixel c cell c.
    const TPunktArt arten[5] = { paFrei, paKonstantWert, paAbflussPunkt, paInnenRand, paFliessend };
    for (int c = 0; c < 5; ++c) {
        raster->Arten[RasterIndex(c, 0)] = arten[c];
        raster->Werte[RasterIndex(c, 0)] = WertMitIndex(100);
    }
    const TFarbTabelle farben = MerkTabelle();
    BlockCanvas canvas(5, 1);
    FeldBild bild;
    bild.FeldZeichnen(*raster, farben, canvas);
    ASSERT_EQ(canvas.dibs.size(), 1u);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(Pixel(canvas.dibs[0], c, 0), c == 1 ? Weiss : farben[100]) << "Art " << c;
}

TEST(FeldBild, ValuesOutsideTheTableShowItsEnds)
{
    auto raster = Raster(2, 1);
    // Percentages below and above the table's span must be held to entries 0 and 255 and not index
    // past the array.
    raster->Werte[RasterIndex(0, 0)] = ProzentToWert(-40.0);
    raster->Werte[RasterIndex(1, 0)] = ProzentToWert(900.0);
    const TFarbTabelle farben = MerkTabelle();
    BlockCanvas canvas(2, 1);
    FeldBild bild;
    bild.FeldZeichnen(*raster, farben, canvas);
    ASSERT_EQ(canvas.dibs.size(), 1u);
    EXPECT_EQ(Pixel(canvas.dibs[0], 0, 0), farben[0]);
    EXPECT_EQ(Pixel(canvas.dibs[0], 1, 0), farben[255]);
}

TEST(FeldBild, EdgesAreWhiteAndLowValuesWhiteInGrey)
{
    auto raster = Raster(4, 4);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // On the 8 by 8 canvas each cell covers 2 by 2 pixels. The outer pixels therefore
            // belong to constant edge cells, and pixel (3, 3) to the inner cell (1, 1).
            const bool rand = r == 0 || c == 0 || r == 3 || c == 3;
            raster->Arten[RasterIndex(c, r)] = rand ? paKonstantWert : paFrei;
            raster->Werte[RasterIndex(c, r)] = rand ? ProzentToWert(50.0) : ProzentToWert(0.2);
        }
    }
    for (std::int32_t schema = 1; schema <= 6; ++schema) {
        TFarbTabelle farben {};
        SetFarbSchema(farben, schema);
        BlockCanvas canvas(8, 8);
        FeldBild bild;
        bild.FeldZeichnen(*raster, farben, canvas);
        ASSERT_EQ(canvas.dibs.size(), 1u);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(Pixel(canvas.dibs[0], i, 0), Weiss) << schema;
            EXPECT_EQ(Pixel(canvas.dibs[0], 0, i), Weiss) << schema;
            EXPECT_EQ(Pixel(canvas.dibs[0], i, 7), Weiss) << schema;
            EXPECT_EQ(Pixel(canvas.dibs[0], 7, i), Weiss) << schema;
        }
        // The low value of 0.2 percent comes out white in scheme 1 and must differ from white in
        // schemes 2 to 6, so there the inner cells stand out from the edge.
        EXPECT_EQ(Pixel(canvas.dibs[0], 3, 3) == Weiss, schema == 1) << schema;
    }
}

// Size of the canvas, then the column and row counts of the grid.
struct LeerFall
{
    int w, h, nx, ny;
};

class FeldBildLeerTest : public testing::TestWithParam<LeerFall>
{
};

TEST_P(FeldBildLeerTest, DrawsNothing)
{
    const auto f = GetParam();
    auto raster = Raster(f.nx, f.ny);
    BlockCanvas canvas(f.w, f.h);
    FeldBild bild;
    bild.FeldZeichnen(*raster, MerkTabelle(), canvas);
    // DrawDib must not be called at all; a call with an empty block would fail here too.
    EXPECT_TRUE(canvas.dibs.empty());
}

// A zero or negative size on either side would leave nothing to map or a division by zero. The
// last case needs 300000 * 20000 = 6000000000 bytes, above the 4294967295 that 32 bits hold.
INSTANTIATE_TEST_SUITE_P(Faelle, FeldBildLeerTest,
    testing::Values(LeerFall { 0, 100, 20, 20 }, LeerFall { 100, 0, 20, 20 },
        LeerFall { -5, 10, 20, 20 }, LeerFall { 100, 100, 0, 20 }, LeerFall { 100, 100, 20, 0 },
        LeerFall { 100, 100, -3, 20 },
        // A block beyond what its 32-bit size field can state.
        LeerFall { 100000, 20000, 20, 20 }));

TEST(FeldBild, CountsBeyondTheArraysStayInsideTheGrid)
{
    // Taken as they stand, these counts would map pixel 499 to column 499 * 100000 / 500 = 99800.
    // Held to 500 they map each pixel to the cell of the same number, so the marked cell (499,
    // 499) shows in the last pixel and not in its neighbour.
    auto raster = Raster(100000, 100000);
    raster->Werte[RasterIndex(499, 499)] = WertMitIndex(77);
    const TFarbTabelle farben = MerkTabelle();
    BlockCanvas canvas(500, 500);
    FeldBild bild;
    bild.FeldZeichnen(*raster, farben, canvas);
    ASSERT_EQ(canvas.dibs.size(), 1u);
    EXPECT_EQ(Pixel(canvas.dibs[0], 499, 499), farben[77]);
    EXPECT_EQ(Pixel(canvas.dibs[0], 498, 499), farben[0]);
}

TEST(FeldBild, BlockGrowsWithTheAreaAndIsReusedBelow)
{
    auto raster = Raster(10, 10);
    raster->Werte[RasterIndex(9, 9)] = WertMitIndex(5);
    const TFarbTabelle farben = MerkTabelle();
    // One FeldBild draws all four pictures, since the buffer under test belongs to it and outlives
    // a single call.
    FeldBild bild;

    BlockCanvas gross(300, 200);
    bild.FeldZeichnen(*raster, farben, gross);
    BlockCanvas klein(40, 30);
    bild.FeldZeichnen(*raster, farben, klein);
    BlockCanvas wieder(300, 200);
    bild.FeldZeichnen(*raster, farben, wieder);
    BlockCanvas groesser(1500, 1100);
    bild.FeldZeichnen(*raster, farben, groesser);

    ASSERT_EQ(klein.dibs.size(), 1u);
    ASSERT_EQ(groesser.dibs.size(), 1u);
    // The smaller picture and the return to the first size must use the same memory. For the
    // larger one the address is left open, as growing may move the buffer.
    EXPECT_EQ(klein.dibs[0].adresse, gross.dibs[0].adresse);
    EXPECT_EQ(wieder.dibs[0].adresse, gross.dibs[0].adresse);
    EXPECT_EQ(klein.dibs[0].bits.size(), 120u * 30u);
    // The marked cell (9, 9) must sit in the last pixel of the small picture: 39 * 10 / 40 and 29
    // * 10 / 30 both give 9. Leftovers of the larger picture would show here.
    EXPECT_EQ(Pixel(klein.dibs[0], 39, 29), farben[5]);
    EXPECT_EQ(groesser.dibs[0].kopf.biSizeImage, 4500u * 1100u);
    EXPECT_EQ(Pixel(groesser.dibs[0], 1499, 1099), farben[5]);
    EXPECT_EQ(Pixel(groesser.dibs[0], 0, 0), farben[0]);
}

// The pixel positions of the lines as the plain rule gives them, one per whole metre.
std::vector<int> Positionen(int laenge, double size)
{
    std::vector<int> p;
    // A started metre gets no line: a size of 102.7 gives 102 positions, the last at 102 * 100 /
    // 102.7 = 99.3, rounded to 99.
    for (int i = 1; i <= static_cast<int>(size); ++i)
        p.push_back(static_cast<int>(std::nearbyint(i * laenge / size)));
    return p;
}

TEST(MeterRaster, OneLinePerWholeMetreWithBlackPenOfWidthOne)
{
    BlockCanvas canvas(611, 522);
    // The height of 0.5 holds no whole metre, so all 15 lines are columns.
    MeterRasterZeichnen(canvas, 15.0, 0.5);
    EXPECT_EQ(canvas.PenWidth(), 1);
    EXPECT_EQ(canvas.PenColor(), Schwarz);
    ASSERT_EQ(canvas.linien.size(), 15u);
    for (std::size_t i = 0; i < 15; ++i) {
        const auto& l = canvas.linien[i];
        // Line i stands at metre i + 1, as metre 0 gets none: the first is at 611 / 15 = 40.7,
        // rounded to 41.
        const int x = static_cast<int>(std::nearbyint((i + 1) * 611 / 15.0));
        EXPECT_EQ(l.x0, x);
        EXPECT_EQ(l.x1, x);
        EXPECT_EQ(l.y0, 1);
        EXPECT_EQ(l.y1, 521);
        EXPECT_EQ(l.farbe, Schwarz);
        EXPECT_EQ(l.breite, 1);
    }
    EXPECT_EQ(canvas.linien.front().x0, 41);
    EXPECT_EQ(canvas.linien.back().x0, 611); // outside the area
}

TEST(MeterRaster, RowsRunAcrossAndRoundHalfToEven)
{
    BlockCanvas canvas(30, 10);
    // A width of 0.99 is short of a metre and gives no columns, which leaves the four rows.
    MeterRasterZeichnen(canvas, 0.99, 4.0);
    // 10 / 4 = 2.5 goes to 2, 7.5 to 8.
    ASSERT_EQ(canvas.linien.size(), 4u);
    const int erwartet[4] = { 2, 5, 8, 10 };
    for (int i = 0; i < 4; ++i) {
        const auto& l = canvas.linien[static_cast<std::size_t>(i)];
        EXPECT_EQ(l.y0, erwartet[i]);
        EXPECT_EQ(l.y1, erwartet[i]);
        EXPECT_EQ(l.x0, 1);
        EXPECT_EQ(l.x1, 29);
    }
}

struct KeinRasterFall
{
    int w, h;
    double hor, ver;
};

class KeinRasterTest : public testing::TestWithParam<KeinRasterFall>
{
};

TEST_P(KeinRasterTest, DrawsNoLine)
{
    const auto f = GetParam();
    BlockCanvas canvas(f.w, f.h);
    MeterRasterZeichnen(canvas, f.hor, f.ver);
    EXPECT_TRUE(canvas.linien.empty());
    // The pen is set even when no line follows.
    EXPECT_EQ(canvas.PenWidth(), 1);
}

// Converting NaN or an infinity to int is undefined in C++, so such sizes have to be sorted out
// before the metres are counted.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Unendlich = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Faelle, KeinRasterTest,
    testing::Values(KeinRasterFall { 611, 522, 0.5, 0.5 }, KeinRasterFall { 611, 522, 0.0, -3.0 },
        KeinRasterFall { 611, 522, Nan, Nan }, KeinRasterFall { 611, 522, Unendlich, -Unendlich },
        KeinRasterFall { 0, 522, 15.0, 12.0 }, KeinRasterFall { 611, 0, 15.0, 12.0 }));

// With more metres than pixels the lines cover exactly the pixels the plain rule would reach,
// each once, and a huge size finishes at once.
TEST(MeterRaster, DenseLinesCoverThePlainRulesPixels)
{
    // The sizes lie at, just above and far above the 100 pixels of the width, where several metres
    // begin to share a pixel.
    for (double size : { 100.0, 101.0, 102.7, 1000.3, 4099.5 }) {
        BlockCanvas canvas(100, 50);
        MeterRasterZeichnen(canvas, size, 0.0);
        const std::vector<int> plain = Positionen(100, size);
        const std::set<int> erwartet(plain.begin(), plain.end());
        std::set<int> gezeichnet;
        for (const auto& l : canvas.linien)
            gezeichnet.insert(l.x0);
        EXPECT_EQ(gezeichnet, erwartet) << size;
        // The set hides repeats, so the number of lines is bounded as well. Positions 0 to 100
        // make 101 lines; sizes up to 101 are allowed one more.
        EXPECT_LE(canvas.linien.size(), 101u + (size <= 101.0 ? 1u : 0u)) << size;
    }
    BlockCanvas canvas(100, 50);
    MeterRasterZeichnen(canvas, 1e300, 1e18);
    // Every position from 0 to 100 across and 0 to 50 down is taken once. A loop over the metres
    // would not end in any useful time, and neither size fits an int.
    EXPECT_EQ(canvas.linien.size(), 101u + 51u);
}

} // namespace
} // namespace dachvis
