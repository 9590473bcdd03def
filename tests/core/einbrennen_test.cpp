// Burning disturbances into the grid: the pixel-to-cell mapping, circles, distance-scaled
// values, slot order, and boxes that reach beyond the grid.
#include "../gemeinsam/stoerungs_kasten.h"
#include "model/raster.h"
#include "stoerungen/einbrennen.h"
#include "stoerungen/stoerung.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace dachvis {
namespace {

constexpr RasterWert Leer = 12345; // a value no disturbance here produces
constexpr int lo = std::numeric_limits<std::int32_t>::min();
constexpr int hi = std::numeric_limits<std::int32_t>::max();

TStoerung Box(int x1, int y1, int x2, int y2, std::uint8_t art = 1, double widerstand = 40.0,
    std::uint8_t rund = 0)
{
    return test::Kasten(x1, y1, x2, y2, widerstand, rund, art);
}

// 100 x 100 points shown in 500 x 500 pixels: five pixels per cell unless a test says
// otherwise. Every cell of the arrays starts free with the value Leer, so any write shows.
class Einbrennen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        raster->Werte.fill(Leer);
        raster->Arten.fill(paFrei);
        raster->AnzHor = 100;
        raster->AnzVer = 100;
    }

    void Hinzu(const TStoerung& s)
    {
        liste.Anzahl = static_cast<std::uint8_t>(liste.Anzahl + 1);
        liste.Stoerung(liste.Anzahl) = s;
    }

    void Brennen(int w = 500, int h = 500, int ax = 0, int ay = 0)
    {
        StoerungenEinbrennen(*raster, liste, w, h, ax, ay);
    }

    TPunktArt ArtBei(int x, int y) const { return raster->Arten[RasterIndex(x, y)]; }
    RasterWert WertBei(int x, int y) const { return raster->Werte[RasterIndex(x, y)]; }
    bool Gesetzt(int x, int y) const { return WertBei(x, y) != Leer; }

    // Cells of the arrays outside [x0, x1) x [y0, y1) that were written.
    int GeschriebenAusserhalb(int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int i = 0; i < RasterZellen; ++i) {
            const int x = i % RasterStride;
            const int y = i / RasterStride;
            const bool innen = x >= x0 && x < x1 && y >= y0 && y < y1;
            if (!innen && (raster->Werte[i] != Leer || raster->Arten[i] != paFrei))
                ++n;
        }
        return n;
    }

    std::unique_ptr<TRaster> raster = std::make_unique<TRaster>();
    TStoerungsListe liste;
};

TEST_F(Einbrennen, RechteSpalteUndUntereZeileBleibenDraussen)
{
    Hinzu(Box(100, 100, 150, 150, paKonstantWert, 40.0));
    Brennen();
    for (int x = 20; x < 30; ++x)
        for (int y = 20; y < 30; ++y) {
            EXPECT_EQ(ArtBei(x, y), paKonstantWert);
            EXPECT_EQ(WertBei(x, y), ProzentToWert(40.0));
        }
    EXPECT_EQ(GeschriebenAusserhalb(20, 20, 30, 30), 0);
}

// With 100 points in 200 pixels, pixel 41 lies on 20.5 and pixel 43 on 21.5.
TEST_F(Einbrennen, HalbeRundenZurGeradenSpalte)
{
    const struct
    {
        int x1;
        int ersteSpalte;
    } faelle[] = { { 41, 20 }, { 43, 22 }, { 39, 20 }, { 45, 22 } };
    for (const auto& f : faelle) {
        SetUp();
        liste = {};
        Hinzu(Box(f.x1, 20, 60, 30));
        Brennen(200, 200);
        EXPECT_FALSE(Gesetzt(f.ersteSpalte - 1, 12)) << f.x1;
        EXPECT_TRUE(Gesetzt(f.ersteSpalte, 12)) << f.x1;
    }
}

TEST_F(Einbrennen, LeereUndVerkehrteBoxenDeckenNichts)
{
    Hinzu(Box(100, 100, 102, 150)); // columns 20 and 20.4: both 20
    Hinzu(Box(100, 100, 150, 101));
    Hinzu(Box(150, 100, 100, 150)); // inverted, as the dialog allows
    Hinzu(Box(100, 150, 150, 100));
    Brennen();
    EXPECT_EQ(GeschriebenAusserhalb(0, 0, 0, 0), 0);
}

TEST_F(Einbrennen, KreisAusDerBreiteDerBox)
{
    Hinzu(Box(100, 100, 150, 150, paKonstantWert, 40.0, 1)); // grid box (20,20)-(30,30)
    Brennen();
    EXPECT_TRUE(Gesetzt(20, 25)); // 25 = r^2: on the circle counts as inside
    EXPECT_FALSE(Gesetzt(20, 24)); // 26
    EXPECT_TRUE(Gesetzt(25, 20));
    EXPECT_TRUE(Gesetzt(25, 25));
    EXPECT_FALSE(Gesetzt(29, 29)); // 32
    EXPECT_TRUE(Gesetzt(28, 29)); // 9 + 16
    EXPECT_EQ(GeschriebenAusserhalb(20, 20, 30, 30), 0);
}

// Every non-zero Rund burns round; the circle's size comes from the width alone, so a tall
// box gives a circle of its width and a wide box a circle cut by its top and bottom.
TEST_F(Einbrennen, KreisBeiHoherUndBreiterBox)
{
    Hinzu(Box(100, 50, 150, 200, paKonstantWert, 40.0, 7)); // (20,10)-(30,40), centre (25,25)
    Brennen();
    EXPECT_TRUE(Gesetzt(25, 20));
    EXPECT_FALSE(Gesetzt(25, 19));
    EXPECT_TRUE(Gesetzt(25, 30));
    EXPECT_FALSE(Gesetzt(25, 31));

    SetUp();
    liste = {};
    Hinzu(Box(100, 200, 200, 225, paKonstantWert, 40.0, 1)); // (20,40)-(40,45), r = 10
    Brennen();
    EXPECT_TRUE(Gesetzt(30, 40));
    EXPECT_TRUE(Gesetzt(21, 44)); // 81 + 2.25
    EXPECT_FALSE(Gesetzt(20, 42)); // 100 + 0.25
    EXPECT_EQ(GeschriebenAusserhalb(20, 40, 40, 45), 0);
}

TEST_F(Einbrennen, FliessendWaechstMitDemAbstandVomAbflusspunkt)
{
    raster->Arten[RasterIndex(20, 20)] = paAbflussPunkt;
    Hinzu(Box(100, 100, 150, 150, paFliessend, 80.0)); // (20,20)-(30,30)
    Brennen(500, 500, 20, 20);

    const double dmax = std::sqrt(200.0); // to the corner (30, 30)
    EXPECT_EQ(ArtBei(20, 20), paFliessend); // the drain point is covered
    EXPECT_EQ(WertBei(20, 20), 0);
    EXPECT_EQ(WertBei(25, 20), ProzentToWert(5.0 * 80.0 / dmax));
    EXPECT_EQ(WertBei(29, 29), ProzentToWert(std::sqrt(162.0) * 80.0 / dmax));
    EXPECT_EQ(ArtBei(29, 29), paFliessend);
}

// dmax takes the farther side on each axis on its own: a flat box above the drain point
// reaches farthest in Y at its top edge, in X at its right edge.
TEST_F(Einbrennen, FliessendDmaxNimmtDieFernereSeiteJederAchse)
{
    Hinzu(Box(100, 50, 150, 100, paFliessend, 100.0)); // (20,10)-(30,20)
    Brennen(500, 500, 22, 40);
    // |10 - 40| = 30 beats |20 - 40| = 20; |30 - 22| = 8 beats |20 - 22| = 2.
    const double dmax = std::sqrt(30.0 * 30.0 + 8.0 * 8.0);
    EXPECT_EQ(WertBei(22, 19), ProzentToWert(21.0 * 100.0 / dmax));
    EXPECT_EQ(WertBei(29, 10), ProzentToWert(std::sqrt(49.0 + 900.0) * 100.0 / dmax));

    // Below the drain point the bottom edge is the farther one.
    SetUp();
    liste = {};
    Hinzu(Box(100, 250, 150, 300, paFliessend, 100.0)); // (20,50)-(30,60)
    Brennen(500, 500, 22, 40);
    const double unten = std::sqrt(20.0 * 20.0 + 8.0 * 8.0);
    EXPECT_EQ(WertBei(22, 50), ProzentToWert(10.0 * 100.0 / unten));
}

TEST_F(Einbrennen, FliessendMitAbflusspunktAusserhalb)
{
    Hinzu(Box(100, 100, 150, 150, paFliessend, 100.0));
    Brennen(500, 500, 0, 0);
    // Farthest corner (30, 30); the corner cell (20, 20) is the nearest to the drain.
    const double dmax = std::sqrt(1800.0);
    EXPECT_EQ(WertBei(20, 20), ProzentToWert(std::sqrt(800.0) * 100.0 / dmax));
    EXPECT_LT(WertBei(29, 29), ProzentToWert(100.0));
}

TEST_F(Einbrennen, SpaeterSlotGewinnt)
{
    Hinzu(Box(100, 100, 150, 150, paKonstantWert, 40.0));
    Hinzu(Box(125, 125, 175, 175, paFliessend, 60.0));
    Brennen(500, 500, 0, 0);
    EXPECT_EQ(ArtBei(22, 22), paKonstantWert);
    EXPECT_EQ(WertBei(22, 22), ProzentToWert(40.0));
    EXPECT_EQ(ArtBei(27, 27), paFliessend);
    EXPECT_NE(WertBei(27, 27), ProzentToWert(40.0));
}

// Nothing may be written outside columns 0..AnzHor-1 and rows 0..AnzVer-1: with the
// 500-wide rows a cell left of column 0 would land at the end of the row above.
TEST_F(Einbrennen, BoxenUeberDenRandHinaus)
{
    const struct
    {
        TStoerung box;
        int x0, y0, x1, y1; // the cells expected
    } faelle[] = {
        { Box(-100000, 100, 100000, 150), 0, 20, 100, 30 },
        { Box(600, 100, 700, 150), 0, 0, 0, 0 },
        { Box(-200, -200, -100, -100), 0, 0, 0, 0 },
        { Box(450, 450, 900, 900), 90, 90, 100, 100 },
        // A 32-bit product would overflow here.
        { Box(lo, lo, hi, hi), 0, 0, 100, 100 },
    };
    for (const auto& f : faelle) {
        SetUp();
        liste = {};
        Hinzu(f.box);
        Brennen();
        EXPECT_EQ(GeschriebenAusserhalb(f.x0, f.y0, f.x1, f.y1), 0) << f.box.X1;
        if (f.x1 > f.x0) {
            EXPECT_TRUE(Gesetzt(f.x0, f.y0)) << f.box.X1;
            EXPECT_TRUE(Gesetzt(f.x1 - 1, f.y1 - 1)) << f.box.X1;
        }
    }
}

// The scale and the circle come from the whole box, not from its part on the grid.
TEST_F(Einbrennen, GeschnitteneBoxBehaeltMassstabUndKreis)
{
    Hinzu(Box(-100, 0, 50, 50, paFliessend, 100.0)); // (-20,0)-(10,10)
    Brennen(500, 500, 0, 0);
    EXPECT_EQ(WertBei(5, 0), ProzentToWert(5.0 * 100.0 / std::sqrt(500.0)));

    SetUp();
    liste = {};
    Hinzu(Box(-50, 0, 50, 100, paKonstantWert, 40.0, 1)); // (-10,0)-(10,20), centre (0,10)
    Brennen();
    EXPECT_TRUE(Gesetzt(9, 10));
    EXPECT_TRUE(Gesetzt(0, 0)); // exactly on the circle
    EXPECT_FALSE(Gesetzt(1, 0));
    EXPECT_EQ(GeschriebenAusserhalb(0, 0, 10, 20), 0);
}

TEST_F(Einbrennen, NullpunktRasterUndNullgrosseFlaecheSchreibenNichts)
{
    Hinzu(Box(0, 0, 500, 500));
    const struct
    {
        int anzHor, anzVer, w, h;
    } faelle[] = { { 0, 100, 500, 500 }, { 100, 0, 500, 500 }, { 0, 0, 500, 500 },
        { 100, 100, 0, 500 }, { 100, 100, 500, 0 } };
    for (const auto& f : faelle) {
        SetUp();
        raster->AnzHor = f.anzHor;
        raster->AnzVer = f.anzVer;
        Brennen(f.w, f.h);
        EXPECT_EQ(GeschriebenAusserhalb(0, 0, 0, 0), 0)
            << f.anzHor << " " << f.anzVer << " " << f.w << " " << f.h;
    }
}

// Kinds 0 to 4 burn as they are; a kind above 4 means nothing in the grid and is skipped.
TEST_F(Einbrennen, ArtenAusDateien)
{
    const struct
    {
        std::uint8_t art;
        bool gesetzt;
    } faelle[] = { { 0, true }, { 2, true }, { 3, true }, { 5, false }, { 255, false } };
    for (const auto& f : faelle) {
        SetUp();
        raster->Arten[RasterIndex(22, 22)] = paKonstantWert;
        liste = {};
        Hinzu(Box(100, 100, 150, 150, f.art, 40.0));
        Brennen();
        EXPECT_EQ(Gesetzt(22, 22), f.gesetzt) << int(f.art);
        EXPECT_EQ(ArtBei(22, 22), f.gesetzt ? f.art : std::uint8_t { paKonstantWert })
            << int(f.art);
    }
}

TEST_F(Einbrennen, FliessendBegrenztErstDenSkaliertenWert)
{
    Hinzu(Box(100, 100, 150, 150, paFliessend, 50000.0)); // (20,20)-(30,30)
    Brennen(500, 500, 20, 20);
    EXPECT_EQ(WertBei(25, 20), 144815469); // 5 / sqrt(200) * 50000 %
    // sqrt(162 / 200) * 50000 % is 45000 %: the cell limit holds.
    EXPECT_EQ(WertBei(29, 29), WertGrenze);
}

TEST_F(Einbrennen, UngueltigeWiderstaendeWerdenBegrenzt)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        std::uint8_t art;
        double widerstand;
        RasterWert ecke; // at (20, 20), the drain point for kind 4
        RasterWert mitte; // at (25, 25)
    } faelle[] = {
        { paKonstantWert, std::numeric_limits<double>::quiet_NaN(), 0, 0 },
        { paKonstantWert, inf, WertGrenze, WertGrenze },
        { paKonstantWert, -inf, -WertGrenze, -WertGrenze },
        { paFliessend, std::numeric_limits<double>::quiet_NaN(), 0, 0 },
        // Infinity times the drain point's distance 0 is NaN, which the cell takes as 0.
        { paFliessend, inf, 0, WertGrenze },
        { paFliessend, -inf, 0, -WertGrenze },
        // Beyond the cell limit, but in range once scaled by the distance: not cut before.
        { paFliessend, 50000, 0, ProzentToWert(std::sqrt(50.0) * 50000 / std::sqrt(200.0)) },
        { paFliessend, -50000, 0, ProzentToWert(std::sqrt(50.0) * -50000 / std::sqrt(200.0)) },
        { paKonstantWert, 50000, WertGrenze, WertGrenze },
    };
    for (const auto& f : faelle) {
        SetUp();
        liste = {};
        Hinzu(Box(100, 100, 150, 150, f.art, f.widerstand));
        Brennen(500, 500, 20, 20);
        EXPECT_EQ(WertBei(20, 20), f.ecke) << f.widerstand;
        EXPECT_EQ(WertBei(25, 25), f.mitte) << f.widerstand;
    }
}

} // namespace
} // namespace dachvis
