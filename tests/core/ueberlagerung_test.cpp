// The overlays of the field picture: lines of equal value where the picture shows those
// values, current arrows towards the leak, the colour scale, and nothing at all when they are
// off.
#include "analyse/farb_legende.h"
#include "analyse/isolinien.h"
#include "analyse/raster_pixel.h"
#include "analyse/strom_pfeile.h"
#include "analyse/ueberlagerung.h"
#include "display/farb_tabelle.h"
#include "display/feld_bild.h"
#include "display/speicher_canvas.h"
#include "model/solver.h"
#include "stoerung_test_canvas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <set>
#include <utility>

using namespace dachvis;

namespace {

constexpr double Pi = 3.14159265358979323846;

std::unique_ptr<TRaster> Raster(int nx, int ny)
{
    auto raster = std::make_unique<TRaster>();
    raster->AnzHor = nx;
    raster->AnzVer = ny;
    return raster;
}

void Setzen(TRaster& raster, int x, int y, double prozent, TPunktArt art)
{
    raster.Werte[static_cast<std::size_t>(RasterIndex(x, y))] = ProzentToWert(prozent);
    raster.Arten[static_cast<std::size_t>(RasterIndex(x, y))] = art;
}

// A fixed border rising by steigung percent per grid column and a free inside on the same
// plane, which the mean of the eight neighbours keeps exactly.
std::unique_ptr<TRaster> Ebene(int nx, int ny, double steigung)
{
    auto raster = Raster(nx, ny);
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            const bool rand = x == 0 || y == 0 || x == nx - 1 || y == ny - 1;
            Setzen(*raster, x, y, steigung * x, rand ? paKonstantWert : paFrei);
        }
    return raster;
}

// A roof with its fixed edges at 100 % and its leak in the middle, relaxed a little: curved
// lines of every length and arrows of many sizes.
std::unique_ptr<TRaster> Senke(int nx, int ny)
{
    auto raster = Raster(nx, ny);
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            const bool rand = x == 0 || y == 0 || x == nx - 1 || y == ny - 1;
            Setzen(*raster, x, y, rand ? 100 : 60, rand ? paKonstantWert : paFrei);
        }
    Setzen(*raster, nx / 2, ny / 3, 0, paKonstantWert);
    for (int k = 0; k < 60; ++k)
        SweepZeilenweise(*raster, nx - 2, ny - 2);
    return raster;
}

bool GleicheBilder(const SpeicherCanvas& a, const SpeicherCanvas& b)
{
    const RgbBild x = a.Bild();
    const RgbBild y = b.Bild();
    return x.breite == y.breite && x.hoehe == y.hoehe
        && std::equal(x.pixel.begin(), x.pixel.end(), y.pixel.begin(), y.pixel.end());
}

double Rechenfehler(double a, double b)
{
    return std::abs(a - b);
}

} // namespace

TEST(RasterPixelTest, GridPointsSitInTheMiddleOfTheirPictureBlocks)
{
    // 20 points on 611 pixels: column c covers the pixels x with x * 20 / 611 == c.
    for (int c = 0; c < 20; ++c) {
        int erstes = -1;
        int letztes = -1;
        for (int x = 0; x < 611; ++x)
            if (x * 20 / 611 == c) {
                if (erstes < 0)
                    erstes = x;
                letztes = x;
            }
        EXPECT_DOUBLE_EQ(BlockMitte(c, 20, 611), (erstes + letztes + 1) / 2.0) << c;
        EXPECT_DOUBLE_EQ(RasterZuPixel(c, 20, 611), BlockMitte(c, 20, 611));
    }
    EXPECT_DOUBLE_EQ(RasterZuPixel(3.25, 20, 611),
        BlockMitte(3, 20, 611) + 0.25 * (BlockMitte(4, 20, 611) - BlockMitte(3, 20, 611)));
}

struct EbenenFall
{
    double steigung; // percent per column
    int abstand; // percent points between lines
    int breite;
};

class IsolinienEbeneTest : public testing::TestWithParam<EbenenFall>
{
};

TEST_P(IsolinienEbeneTest, PlaneGivesStraightEvenlySpacedLinesWhereThePictureShowsTheirValues)
{
    const EbenenFall f = GetParam();
    constexpr int Nx = 21;
    constexpr int Ny = 11;
    constexpr int Hoehe = 220;
    const auto raster = Ebene(Nx, Ny, f.steigung);
    // The solver keeps the plane, cell for cell.
    ASSERT_EQ(SweepZeilenweise(*raster, Nx - 2, Ny - 2), 0);
    for (int x = 1; x < Nx - 1; ++x)
        ASSERT_EQ(raster->Werte[RasterIndex(x, Ny / 2)], ProzentToWert(f.steigung * x)) << x;

    IsolinienRechner rechner;
    const std::vector<Isolinie> linien = rechner.Berechnen(*raster, f.abstand, f.breite, Hoehe);
    // Every level from the lowest to the highest value inside (columns 1 to Nx - 2).
    std::set<double> erwartet;
    for (double stufe = f.abstand; stufe <= f.steigung * (Nx - 2) + 1e-9; stufe += f.abstand)
        if (stufe > f.steigung)
            erwartet.insert(stufe);
    std::set<double> gefunden;
    for (const Isolinie& linie : linien) {
        gefunden.insert(linie.Prozent);
        EXPECT_FALSE(linie.Geschlossen);
        // Straight, at the column where the plane has the line's value, from the first row of
        // free points to the last.
        const double spalte = linie.Prozent / f.steigung;
        const double x = RasterZuPixel(spalte, Nx, f.breite);
        ASSERT_EQ(linie.Punkte.size(), static_cast<std::size_t>(Ny - 2)) << linie.Prozent;
        for (const PunktF& p : linie.Punkte)
            EXPECT_LT(Rechenfehler(p.x, x), 1e-9) << linie.Prozent;
        const double oben = std::min(linie.Punkte.front().y, linie.Punkte.back().y);
        const double unten = std::max(linie.Punkte.front().y, linie.Punkte.back().y);
        EXPECT_DOUBLE_EQ(oben, BlockMitte(1, Ny, Hoehe));
        EXPECT_DOUBLE_EQ(unten, BlockMitte(Ny - 2, Ny, Hoehe));
    }
    EXPECT_EQ(gefunden, erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, IsolinienEbeneTest,
    testing::Values(EbenenFall { 5, 10, 189 }, // lines through every second grid column
        EbenenFall { 5, 10, 200 }, // blocks of 9 and 10 pixels
        EbenenFall { 3, 10, 611 }, // lines between grid columns
        EbenenFall { 5, 5, 189 }, EbenenFall { 0.5, 1, 400 }, EbenenFall { 5, 20, 150 }));

TEST(IsolinienBildTest, PlaneLinesFallOnTheMiddleColumnsOfTheirBlocks)
{
    // Blocks of 9 pixels: grid column c is drawn in pixels 9c to 9c + 8, its middle is the
    // centre of pixel 9c + 4. A line through it covers that pixel fully.
    const auto raster = Ebene(21, 11, 5);
    TFarbTabelle farben {};
    SetFarbSchema(farben, 1);
    SpeicherCanvas canvas(189, 110);
    FeldBild bild;
    bild.FeldZeichnen(*raster, farben, canvas);
    UeberlagerungsWahl wahl;
    wahl.Isolinien = true;
    Ueberlagerung ueberlagerung;
    ueberlagerung.Zeichnen(canvas, *raster, farben, 21, 11, wahl);
    const Farbe linie = UeberlagerungsFarbe(farben, 0);
    std::set<int> spalten;
    for (int x = 0; x < canvas.Width(); ++x)
        if (canvas.Pixel(x, 55) == linie)
            spalten.insert(x);
    // 10 % to 90 % lie on grid columns 2, 4, ..., 18.
    std::set<int> erwartet;
    for (int c = 2; c <= 18; c += 2)
        erwartet.insert(9 * c + 4);
    EXPECT_EQ(spalten, erwartet);
}

TEST(IsolinienTest, LineAroundTheDrainPointIsClosedAndEnclosesIt)
{
    // A cone around the drain point at (15, 12), fixed border at 100 %.
    constexpr int N = 31;
    auto raster = Raster(N, 25);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < N; ++x) {
            const bool rand = x == 0 || y == 0 || x == N - 1 || y == 24;
            const double r = std::hypot(x - 15, y - 12);
            Setzen(
                *raster, x, y, rand ? 100 : std::min(100.0, 9 * r), rand ? paKonstantWert : paFrei);
        }
    Setzen(*raster, 15, 12, 0, paAbflussPunkt);
    IsolinienRechner rechner;
    const auto linien = rechner.Berechnen(*raster, 20, 310, 250);
    const double mx = BlockMitte(15, N, 310);
    const double my = BlockMitte(12, 25, 250);
    int ringe = 0;
    for (const Isolinie& linie : linien) {
        if (linie.Prozent > 80)
            continue;
        ++ringe;
        ASSERT_TRUE(linie.Geschlossen) << linie.Prozent;
        EXPECT_DOUBLE_EQ(linie.Punkte.front().x, linie.Punkte.back().x);
        EXPECT_DOUBLE_EQ(linie.Punkte.front().y, linie.Punkte.back().y);
        // The winding number around the drain point's pixel is one.
        double winkel = 0;
        for (std::size_t i = 1; i < linie.Punkte.size(); ++i) {
            const double a = std::atan2(linie.Punkte[i - 1].y - my, linie.Punkte[i - 1].x - mx);
            const double b = std::atan2(linie.Punkte[i].y - my, linie.Punkte[i].x - mx);
            double d = b - a;
            if (d > Pi)
                d -= 2 * Pi;
            if (d < -Pi)
                d += 2 * Pi;
            winkel += d;
        }
        EXPECT_NEAR(std::abs(winkel), 2 * Pi, 1e-6) << linie.Prozent;
    }
    EXPECT_EQ(ringe, 4); // 20, 40, 60 and 80 %
}

TEST(IsolinienTest, NoLinesWithoutAFieldToTrace)
{
    IsolinienRechner rechner;
    const auto ebene = Ebene(21, 11, 5);
    EXPECT_TRUE(rechner.Berechnen(*ebene, 0, 200, 100).empty());
    EXPECT_TRUE(rechner.Berechnen(*ebene, -5, 200, 100).empty());
    EXPECT_TRUE(rechner.Berechnen(*ebene, 10, 0, 100).empty());
    EXPECT_TRUE(rechner.Berechnen(*Raster(1, 40), 10, 200, 100).empty());
    // Only fixed cells: the picture is white, there is no field.
    auto weiss = Raster(5, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            Setzen(*weiss, x, y, x * 20, paKonstantWert);
    EXPECT_TRUE(rechner.Berechnen(*weiss, 10, 200, 100).empty());
}

struct StufenFall
{
    RasterWert links;
    RasterWert rechts;
    int abstand;
};

class IsolinienStufen : public testing::TestWithParam<StufenFall>
{
};

// A square with the value links on its left and rechts on its right side crosses every level
// above links's up to rechts's (a value on a level counts as above it): one straight line each,
// at most MaxIsolinienStufen from the lowest. Values below 0, exactly on levels and at the ends
// of the value range, with spacings on either side of the largest the quick division takes.
TEST_P(IsolinienStufen, SquareCrossesTheLevelsBetweenItsValues)
{
    const StufenFall f = GetParam();
    auto raster = Raster(2, 2);
    for (int y = 0; y < 2; ++y) {
        raster->Werte[static_cast<std::size_t>(RasterIndex(0, y))] = f.links;
        raster->Werte[static_cast<std::size_t>(RasterIndex(1, y))] = f.rechts;
    }
    const auto stufe = [&](RasterWert v) {
        return static_cast<std::int64_t>(std::floor(
            static_cast<long double>(v) / (std::int64_t { f.abstand } * WertEinsProzent)));
    };
    std::vector<double> erwartet;
    for (std::int64_t k = stufe(f.links) + 1;
         k <= stufe(f.rechts) && erwartet.size() < static_cast<std::size_t>(MaxIsolinienStufen);
         ++k)
        erwartet.push_back(static_cast<double>(k * f.abstand));

    IsolinienRechner rechner;
    std::vector<double> gefunden;
    for (const Isolinie& linie : rechner.Berechnen(*raster, f.abstand, 100, 100)) {
        EXPECT_EQ(linie.Punkte.size(), 2u);
        gefunden.push_back(linie.Prozent);
    }
    EXPECT_EQ(gefunden, erwartet);
    ASSERT_TRUE(rechner.Werte().has_value());
    EXPECT_EQ(*rechner.Werte(), FarbWerteAus(*raster));
    EXPECT_EQ(rechner.Werte()->Kleinster, std::min(f.links, f.rechts));
}

constexpr RasterWert Tiefst = std::numeric_limits<RasterWert>::min();
constexpr RasterWert Hoechst = std::numeric_limits<RasterWert>::max();

INSTANTIATE_TEST_SUITE_P(Faelle, IsolinienStufen,
    testing::Values(StufenFall { -25 * WertEinsProzent, -5 * WertEinsProzent, 10 },
        StufenFall { -10 * WertEinsProzent, 10 * WertEinsProzent, 10 }, // -10 itself is above
        StufenFall { -1, 0, 5 }, StufenFall { 0, 1, 5 }, // 0 and just above / below it
        StufenFall { 20 * WertEinsProzent - 1, 20 * WertEinsProzent, 20 },
        StufenFall { Tiefst, Hoechst, 1 }, // capped at the first MaxIsolinienStufen levels
        StufenFall { Tiefst, Hoechst, 4096 }, StufenFall { Tiefst, Hoechst, 4097 },
        StufenFall { Tiefst, Hoechst, 100000 }, StufenFall { Tiefst + 1, -1, 262144 }));

TEST(IsolinienTest, ValueRangeOnlyWhereTheValuesWereSeen)
{
    IsolinienRechner rechner;
    auto ebene = Ebene(21, 11, 5);
    // A fixed cell's value is no value of the picture.
    Setzen(*ebene, 0, 0, -400, paKonstantWert);
    rechner.Berechnen(*ebene, 10, 200, 100);
    ASSERT_TRUE(rechner.Werte().has_value());
    EXPECT_EQ(rechner.Werte()->Kleinster, ProzentToWert(5));
    EXPECT_EQ(rechner.Werte()->Groesster, ProzentToWert(95));
    EXPECT_EQ(*rechner.Werte(), FarbWerteAus(*ebene));
    rechner.Berechnen(*ebene, 0, 200, 100);
    EXPECT_FALSE(rechner.Werte().has_value());
}

namespace {

constexpr int Rund = 81; // grid points a side
constexpr int RundSeite = 405; // pixels a side: blocks of 5
constexpr int RundMitte = 40;

// A round roof: every cell farther than 38 points from the middle is fixed at 100 %, the drain
// point in the middle at 0 %, relaxed by the program's sweep. Its field is the same in every
// direction, so its current flows straight to the drain point.
std::unique_ptr<TRaster> RundesDach()
{
    auto raster = Raster(Rund, Rund);
    for (int y = 0; y < Rund; ++y)
        for (int x = 0; x < Rund; ++x) {
            const bool draussen = std::hypot(x - RundMitte, y - RundMitte) > 38;
            Setzen(*raster, x, y, draussen ? 100 : 50, draussen ? paKonstantWert : paFrei);
        }
    Setzen(*raster, RundMitte, RundMitte, 0, paAbflussPunkt);
    for (int i = 0; i < 20000; ++i)
        if (SweepZeilenweise(*raster, Rund - 2, Rund - 2) < 50)
            break;
    return raster;
}

} // namespace

TEST(StromPfeileTest, ArrowsOnASymmetricRoofPointAtTheDrainPoint)
{
    const auto raster = RundesDach();
    const StromPfeilFeld feld = StromPfeileBerechnen(*raster, 20, 20, RundSeite, RundSeite);
    EXPECT_DOUBLE_EQ(feld.AbstandHor, 40.5);
    EXPECT_DOUBLE_EQ(feld.AbstandVer, 40.5);
    const double ax = BlockMitte(RundMitte, Rund, RundSeite);
    const double ay = BlockMitte(RundMitte, Rund, RundSeite);
    ASSERT_GT(feld.Pfeile.size(), 50u);
    double laengste = 0;
    int geprueft = 0;
    for (const StromPfeil& p : feld.Pfeile) {
        EXPECT_GT(p.Laenge, 0);
        EXPECT_LE(p.Laenge, 40.5);
        laengste = std::max(laengste, p.Laenge);
        EXPECT_DOUBLE_EQ(p.Laenge, 40.5 * p.Gradient / feld.GroessterGradient);
        const double zx = ax - p.Mitte.x;
        const double zy = ay - p.Mitte.y;
        const double abstand = std::hypot(zx, zy);
        // The rim of a round roof on a square grid is a staircase, which bends the field
        // within a few points of it.
        if (abstand > 32 * 5)
            continue;
        ++geprueft;
        // The angle between the arrow and the way to the drain point is within the angle one
        // lattice step spans as seen from the arrow.
        const double winkel
            = std::acos(std::clamp((p.RichtungX * zx + p.RichtungY * zy) / abstand, -1.0, 1.0));
        EXPECT_LT(winkel, std::atan2(feld.AbstandHor, abstand))
            << "arrow at " << p.Mitte.x << ", " << p.Mitte.y;
    }
    EXPECT_GT(geprueft, 40);
    EXPECT_DOUBLE_EQ(laengste, 40.5);
}

TEST(StromPfeileTest, NoArrowOnFixedCellsOrWhereTheFieldIsFlat)
{
    auto raster = RundesDach();
    // A skylight in the upper left, and a flat patch in the lower right.
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            Setzen(*raster, x, y, 55, paKonstantWert);
    for (int y = 50; y < 66; ++y)
        for (int x = 50; x < 66; ++x)
            Setzen(*raster, x, y, 70, paFrei);
    const StromPfeilFeld feld = StromPfeileBerechnen(*raster, 20, 20, RundSeite, RundSeite);
    // Lattice points at 20.25 + 40.5 i pixels show grid points 4, 12, 20, ..., 76.
    std::set<std::pair<int, int>> erwartet;
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) {
            const int x = 4 + 8 * i;
            const int y = 4 + 8 * j;
            const TPunktArt art = raster->Arten[RasterIndex(x, y)];
            const bool flach = x > 50 && x < 65 && y > 50 && y < 65;
            if ((art == paFrei || art == paInnenRand) && !flach)
                erwartet.insert({ x, y });
        }
    std::set<std::pair<int, int>> gezeigt;
    for (const StromPfeil& p : feld.Pfeile) {
        gezeigt.insert({ p.Spalte, p.Zeile });
        EXPECT_GT(p.Gradient, 0);
    }
    EXPECT_EQ(gezeigt, erwartet);
    // The skylight holds 3 x 3 lattice points (12, 20, 28), the flat patch 2 x 2 (52, 60).
    EXPECT_FALSE(gezeigt.contains({ 20, 20 }));
    EXPECT_FALSE(gezeigt.contains({ 52, 60 }));
    EXPECT_TRUE(gezeigt.contains({ 44, 44 }));
}

TEST(StromPfeileTest, LatticeNeverDenserThanTheGrid)
{
    const auto raster = Ebene(5, 4, 10);
    const StromPfeilFeld feld = StromPfeileBerechnen(*raster, 15, 10, 611, 522);
    // 611 pixels would take 15 lattice points, the grid has 5 (3 of them free).
    EXPECT_DOUBLE_EQ(feld.AbstandHor, 611.0 / 5);
    EXPECT_DOUBLE_EQ(feld.AbstandVer, 522.0 / 4);
    // On the plane rising to the right every arrow points left.
    ASSERT_EQ(feld.Pfeile.size(), 6u);
    for (const StromPfeil& p : feld.Pfeile) {
        EXPECT_DOUBLE_EQ(p.RichtungX, -1);
        EXPECT_DOUBLE_EQ(p.RichtungY, 0);
        // 10 % per column of 3 m: 3.33 % per metre.
        EXPECT_NEAR(p.Gradient, 10 / 3.0, 1e-4);
    }
}

TEST(FarbLegendeTest, ColourAtEachTickIsTheSchemesColourForThatValue)
{
    const auto raster = Ebene(21, 11, 5);
    for (int schema = 1; schema <= 6; ++schema) {
        TFarbTabelle farben {};
        SetFarbSchema(farben, schema);
        SpeicherCanvas canvas(611, 522, Schwarz);
        const LegendenSkala skala = LegendenSkalaAus(*raster);
        EXPECT_DOUBLE_EQ(skala.Unten, 0);
        EXPECT_DOUBLE_EQ(skala.Oben, 100);
        LegendeZeichnen(canvas, farben, skala);
        const LegendenLage lage = LegendeAnordnen(skala, canvas);
        ASSERT_GT(lage.Balken.Height(), 0);
        ASSERT_EQ(lage.Striche.size(), 6u);
        for (const LegendenStrich& strich : lage.Striche) {
            const Farbe erwartet = WertFarbe(farben, ProzentToWert(strich.Prozent));
            for (int x = lage.Balken.left; x < lage.Balken.right; ++x)
                EXPECT_EQ(canvas.Pixel(x, strich.Zeile), erwartet)
                    << "scheme " << schema << ", " << strich.Prozent << " %";
        }
        EXPECT_EQ(lage.Striche.front().Zeile, lage.Balken.top);
        EXPECT_EQ(lage.Striche.back().Zeile, lage.Balken.bottom - 1);
        EXPECT_EQ(lage.Striche.front().Text, "100");
        // Between the ticks the rows follow the same rule, from the top value down.
        for (int y = lage.Balken.top; y < lage.Balken.bottom; ++y)
            EXPECT_EQ(canvas.Pixel(lage.Balken.left, y),
                WertFarbe(farben, ProzentToWert(LegendenWert(skala, lage, y))));
        // An opaque panel in the top right corner.
        EXPECT_EQ(canvas.Pixel(lage.Tafel.left + 2, lage.Tafel.top + 2), LegendenTafelFarbe);
        EXPECT_EQ(lage.Tafel.right, 611 - 8);
        EXPECT_EQ(lage.Tafel.top, 8);
    }
}

TEST(FarbLegendeTest, RangeFollowsTheColouredValues)
{
    struct Fall
    {
        double tief, hoch;
        double unten, oben, schritt;
    };
    for (const Fall f : { Fall { 0, 100, 0, 100, 20 }, { 12, 57, 10, 60, 10 },
             { -30, 250, 0, 140, 20 }, { 40, 41, 40, 41, 1 }, { 50, 50, 50, 51, 1 } }) {
        auto raster = Raster(3, 1);
        Setzen(*raster, 0, 0, f.tief, paFrei);
        Setzen(*raster, 1, 0, f.hoch, paFrei);
        Setzen(*raster, 2, 0, 1000, paKonstantWert); // white, not on the scale
        const LegendenSkala s = LegendenSkalaAus(*raster);
        EXPECT_DOUBLE_EQ(s.Unten, f.unten) << f.tief << " to " << f.hoch;
        EXPECT_DOUBLE_EQ(s.Oben, f.oben) << f.tief << " to " << f.hoch;
        EXPECT_DOUBLE_EQ(s.Schritt, f.schritt) << f.tief << " to " << f.hoch;
    }
}

TEST(FarbLegendeTest, TooSmallAnAreaGetsNoScale)
{
    const LegendenSkala skala;
    SpeicherCanvas canvas(30, 40, Schwarz);
    TFarbTabelle farben {};
    SetFarbSchema(farben, 4);
    LegendeZeichnen(canvas, farben, skala);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(canvas.Pixel(x, y), Schwarz);
}

TEST(UeberlagerungTest, AllOffLeavesPictureAndCanvasStateAsTheyWere)
{
    const auto raster = Ebene(21, 11, 5);
    TFarbTabelle farben {};
    SetFarbSchema(farben, 5);
    SpeicherCanvas ohne(300, 200);
    SpeicherCanvas mit(300, 200);
    FeldBild bild;
    bild.FeldZeichnen(*raster, farben, ohne);
    bild.FeldZeichnen(*raster, farben, mit);
    mit.SetPenColor(Rgb(1, 2, 3));
    mit.SetPenWidth(3);
    mit.SetBrushColor(Rgb(4, 5, 6));
    Ueberlagerung ueberlagerung;
    UeberlagerungsWahl aus;
    aus.IsolinienAbstand = 2; // a spacing alone draws nothing
    ueberlagerung.Zeichnen(mit, *raster, farben, 15, 10, aus);
    const RgbBild a = ohne.Bild();
    const RgbBild b = mit.Bild();
    EXPECT_TRUE(std::equal(a.pixel.begin(), a.pixel.end(), b.pixel.begin(), b.pixel.end()));

    // Each overlay changes the picture and leaves pen and brush as they were.
    for (int welche = 0; welche < 3; ++welche) {
        UeberlagerungsWahl wahl;
        wahl.Isolinien = welche == 0;
        wahl.Stromrichtung = welche == 1;
        wahl.Legende = welche == 2;
        SpeicherCanvas canvas(300, 200);
        bild.FeldZeichnen(*raster, farben, canvas);
        canvas.SetPenColor(Rgb(1, 2, 3));
        canvas.SetPenWidth(3);
        canvas.SetBrushColor(Rgb(4, 5, 6));
        ueberlagerung.Zeichnen(canvas, *raster, farben, 15, 10, wahl);
        const RgbBild c = canvas.Bild();
        EXPECT_FALSE(std::equal(a.pixel.begin(), a.pixel.end(), c.pixel.begin(), c.pixel.end()))
            << welche;
        EXPECT_EQ(canvas.PenColor(), Rgb(1, 2, 3));
        EXPECT_EQ(canvas.PenWidth(), 3);
        EXPECT_EQ(canvas.BrushColor(), Rgb(4, 5, 6));
    }
}

TEST(UeberlagerungTest, LineColourStandsOutFromEveryFieldColour)
{
    for (int schema = 1; schema <= 6; ++schema) {
        TFarbTabelle farben {};
        SetFarbSchema(farben, schema);
        const Farbe linie = UeberlagerungsFarbe(farben, 0);
        const Farbe pfeil = UeberlagerungsFarbe(farben, 1);
        EXPECT_NE(linie, pfeil);
        for (int i = 0; i <= 200; ++i) {
            const Farbe f = farben[static_cast<std::size_t>(i)];
            const int d = std::abs(RotAnteil(f) - RotAnteil(linie))
                + std::abs(GruenAnteil(f) - GruenAnteil(linie))
                + std::abs(BlauAnteil(f) - BlauAnteil(linie));
            EXPECT_GE(d, 100) << "scheme " << schema << ", entry " << i << ": " << std::hex
                              << linie;
        }
    }
}

// A progress point traces the overlays on a second thread while the field is drawn, and lays
// the strokes' covers worked out there: the picture must be the one of drawing the field and
// then the overlays, for every choice and area size.
TEST(UeberlagerungTest, TracedBesideTheFieldGivesThePictureOfDrawingThemOneAfterTheOther)
{
    const auto raster = Senke(37, 29);
    TFarbTabelle farben {};
    SetFarbSchema(farben, 3);
    FeldBild bild;
    Ueberlagerung nacheinander;
    Ueberlagerung nebenher; // kept over all cases, as the window keeps it
    for (const auto& [breite, hoehe] : { std::pair { 300, 200 }, std::pair { 611, 522 } })
        for (int auswahl = 1; auswahl < 8; ++auswahl) {
            SCOPED_TRACE(testing::Message() << breite << " x " << hoehe << ", " << auswahl);
            UeberlagerungsWahl wahl;
            wahl.Isolinien = (auswahl & 1) != 0;
            wahl.IsolinienAbstand = 5;
            wahl.Stromrichtung = (auswahl & 2) != 0;
            wahl.Legende = (auswahl & 4) != 0;
            SpeicherCanvas erwartet(breite, hoehe);
            bild.FeldZeichnen(*raster, farben, erwartet);
            const std::vector<std::uint8_t> feld(
                erwartet.Bild().pixel.begin(), erwartet.Bild().pixel.end());
            nacheinander.Zeichnen(erwartet, *raster, farben, 15, 10, wahl);
            SpeicherCanvas canvas(breite, hoehe);
            canvas.SetPenColor(Rgb(1, 2, 3));
            int felder = 0;
            nebenher.MitFeldZeichnen(
                canvas,
                [&] {
                    ++felder;
                    bild.FeldZeichnen(*raster, farben, canvas);
                },
                *raster, farben, 15, 10, wahl);
            EXPECT_EQ(felder, 1);
            EXPECT_TRUE(GleicheBilder(canvas, erwartet));
            EXPECT_EQ(canvas.PenColor(), Rgb(1, 2, 3));
            // Each choice draws something.
            const RgbBild mit = erwartet.Bild();
            EXPECT_FALSE(std::equal(feld.begin(), feld.end(), mit.pixel.begin(), mit.pixel.end()));
        }

    // All off: the field alone.
    SpeicherCanvas canvas(300, 200);
    int felder = 0;
    nebenher.MitFeldZeichnen(
        canvas, [&] { ++felder; }, *raster, farben, 15, 10, UeberlagerungsWahl {});
    EXPECT_EQ(felder, 1);
    EXPECT_TRUE(GleicheBilder(canvas, SpeicherCanvas(300, 200)));
}

TEST(UeberlagerungTest, CoversAreLaidOnlyOnTheSizeTheyWereWorkedOutFor)
{
    const auto raster = Senke(37, 29);
    TFarbTabelle farben {};
    SetFarbSchema(farben, 5);
    UeberlagerungsWahl wahl;
    wahl.Isolinien = true;
    wahl.Stromrichtung = true;
    Ueberlagerung ueberlagerung;

    // Prepared for a larger area, the canvas gets nothing rather than pixels placed for that
    // area's rows.
    ueberlagerung.Vorbereiten(*raster, farben, 15, 10, wahl, 400, 300, true);
    SpeicherCanvas kleiner(300, 200);
    ueberlagerung.Auftragen(kleiner, farben);
    EXPECT_TRUE(GleicheBilder(kleiner, SpeicherCanvas(300, 200)));

    // A surface that draws lines only through their points gets them so, covers or not.
    test::AufzeichnungsCanvas einfach;
    ueberlagerung.Zeichnen(einfach, *raster, farben, 15, 10, wahl);
    const std::size_t linien = einfach.Nur(test::Aufruf::Art::LineTo).size();
    ASSERT_GT(linien, 0u);
    test::AufzeichnungsCanvas vorbereitet;
    ueberlagerung.Vorbereiten(
        *raster, farben, 15, 10, wahl, vorbereitet.Width(), vorbereitet.Height(), true);
    ueberlagerung.Auftragen(vorbereitet, farben);
    EXPECT_EQ(vorbereitet.Nur(test::Aufruf::Art::LineTo).size(), linien);
}
