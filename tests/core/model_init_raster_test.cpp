#include "model/dach_modell.h"
#include "model/feld_anzeige.h"
#include "model/init_raster.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace dachvis {
namespace {

// Records what the rebuild shows, without any field behaviour.
class Protokoll final : public FeldAnzeige
{
public:
    void WertZeigen(Feld feld, double wert) override { gezeigt.emplace_back(feld, wert); }
    void NeuZeichnen() override { ++neuZeichnen; }

    std::vector<std::pair<Feld, double>> gezeigt;
    int neuZeichnen = 0;
};

class InitRasterTest : public testing::Test
{
protected:
    // A 4 x 4 roof of 4 m x 4 m, drain point in the middle cell (2, 2).
    void SetUp() override
    {
        dach.SizeHor = 4;
        dach.SizeVer = 4;
        dach.APosHor = 2;
        dach.APosVer = 2;
        dach.Links = 10;
        dach.Oben = 20;
        dach.Rechts = 30;
        dach.Unten = 40;
        dach.APunkt = 5;
        raster.AnzHor = 4;
        raster.AnzVer = 4;
    }

    RasterWert Wert(int x, int y) const { return raster.Werte[RasterIndex(x, y)]; }
    TPunktArt Art(int x, int y) const { return raster.Arten[RasterIndex(x, y)]; }

    int ZaehleArt(TPunktArt art) const
    {
        int n = 0;
        for (const auto a : raster.Arten)
            n += a == art;
        return n;
    }

    DachModell modell;
    TRaster& raster = modell.Raster();
    TDachParameter& dach = modell.Dach;
    Protokoll anzeige;
};

TEST_F(InitRasterTest, BuildsEdgesRampsAndDrainPoint)
{
    InitRaster(modell, anzeige);

    struct Zelle
    {
        int x, y;
        double prozent;
    };
    // Corners belong to the left and right edges; the top and bottom rows lie between them.
    for (const Zelle z : { Zelle { 0, 0, 10 }, { 0, 3, 10 }, { 0, 1, 10 }, { 3, 0, 30 },
             { 3, 3, 30 }, { 3, 2, 30 }, { 1, 0, 20 }, { 2, 0, 20 }, { 1, 3, 40 }, { 2, 3, 40 } }) {
        EXPECT_EQ(Wert(z.x, z.y), ProzentToWert(z.prozent)) << z.x << "," << z.y;
        EXPECT_EQ(Art(z.x, z.y), paKonstantWert) << z.x << "," << z.y;
    }
    // ((10 + 20 * 1/4) + (20 + 20 * 1/4)) / 2: the ramps divide by the point count.
    EXPECT_EQ(Wert(1, 1), 163840);
    EXPECT_EQ(Art(1, 1), paFrei);
    // ((10 + 20 * 1/4) + (20 + 20 * 2/4)) / 2 = 22.5 %
    EXPECT_EQ(Wert(1, 2), ProzentToWert(22.5));

    EXPECT_EQ(dach.APunktHor, 2);
    EXPECT_EQ(dach.APunktVer, 2);
    EXPECT_EQ(Art(2, 2), paAbflussPunkt);
    EXPECT_EQ(Wert(2, 2), ProzentToWert(5));
    EXPECT_EQ(ZaehleArt(paKonstantWert), 12);
    EXPECT_EQ(ZaehleArt(paAbflussPunkt), 1);
}

TEST_F(InitRasterTest, ShowsTheFiveResistancesInOrder)
{
    InitRaster(modell, anzeige);

    const std::vector<std::pair<Feld, double>> erwartet { { Feld::W_Links, 10 },
        { Feld::W_Oben, 20 }, { Feld::W_Rechts, 30 }, { Feld::W_Unten, 40 },
        { Feld::W_Apunkt, 5 } };
    EXPECT_EQ(anzeige.gezeigt, erwartet);
    EXPECT_EQ(anzeige.neuZeichnen, 0);
}

TEST_F(InitRasterTest, ResetsEveryKindButKeepsValuesOutsideTheGrid)
{
    raster.Werte[RasterIndex(10, 10)] = 4711;
    raster.Arten[RasterIndex(10, 10)] = paKonstantWert;
    raster.Arten[RasterIndex(499, 499)] = paFliessend;
    raster.Arten[RasterIndex(1, 1)] = paInnenRand;

    InitRaster(modell, anzeige);

    EXPECT_EQ(Wert(10, 10), 4711);
    EXPECT_EQ(Art(10, 10), paFrei);
    EXPECT_EQ(Art(499, 499), paFrei);
    EXPECT_EQ(Art(1, 1), paFrei);
}

TEST_F(InitRasterTest, SingleRowOrColumn)
{
    dach.APosVer = 100; // keep the drain point off the grid
    // One column: the right edge is written last and wins.
    raster.AnzHor = 1;
    InitRaster(modell, anzeige);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(Wert(0, y), ProzentToWert(30)) << y;

    // One row: the bottom edge over the top, then the two end columns.
    raster.AnzHor = 4;
    raster.AnzVer = 1;
    InitRaster(modell, anzeige);
    EXPECT_EQ(Wert(0, 0), ProzentToWert(10));
    EXPECT_EQ(Wert(1, 0), ProzentToWert(40));
    EXPECT_EQ(Wert(2, 0), ProzentToWert(40));
    EXPECT_EQ(Wert(3, 0), ProzentToWert(30));
}

TEST_F(InitRasterTest, WithoutColumnsOrRowsNoEdgeAndNoDrainPoint)
{
    for (const auto& [anzHor, anzVer] : { std::pair { 0, 4 }, std::pair { 4, 0 } }) {
        raster.AnzHor = anzHor;
        raster.AnzVer = anzVer;
        dach.APunktHor = 7;
        dach.APunktVer = 8;
        anzeige.gezeigt.clear();

        InitRaster(modell, anzeige);

        EXPECT_EQ(ZaehleArt(paFrei), RasterZellen) << anzHor << " x " << anzVer;
        EXPECT_EQ(dach.APunktHor, 7);
        EXPECT_EQ(dach.APunktVer, 8);
        // The fields are still shown before the early stop.
        EXPECT_EQ(anzeige.gezeigt.size(), 5u);
    }
}

TEST_F(InitRasterTest, DrainPointOnTheBorderOrOnAnEdge)
{
    // On the right border: column AnzHor, one beyond the right edge.
    dach.APosHor = 4;
    InitRaster(modell, anzeige);
    EXPECT_EQ(dach.APunktHor, 4);
    EXPECT_EQ(Art(4, 2), paAbflussPunkt);
    EXPECT_EQ(Art(3, 2), paKonstantWert);

    // On the left border: it replaces the edge cell, whatever its kind.
    dach.APosHor = 0;
    InitRaster(modell, anzeige);
    EXPECT_EQ(Art(0, 2), paAbflussPunkt);
    EXPECT_EQ(Wert(0, 2), ProzentToWert(5));
    EXPECT_EQ(Art(4, 2), paFrei);
}

struct ZellenFall
{
    int anzahl;
    double meter;
    double size;
    std::int32_t zelle;
};

class MeterZuZelleTest : public testing::TestWithParam<ZellenFall>
{
};

TEST_P(MeterZuZelleTest, RoundsHalvesToEvenOrGivesNoCell)
{
    const auto& f = GetParam();
    EXPECT_EQ(MeterZuZelle(f.anzahl, f.meter, f.size), f.zelle)
        << f.anzahl << " * " << f.meter << " / " << f.size;
}

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Unendlich = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Faelle, MeterZuZelleTest,
    testing::Values(ZellenFall { 150, 6, 15, 60 }, ZellenFall { 150, 6, 10, 90 },
        ZellenFall { 4, 0.5, 4, 0 }, ZellenFall { 4, 1.5, 4, 2 }, ZellenFall { 4, 2.5, 4, 2 },
        ZellenFall { 4, 3.5, 4, 4 }, ZellenFall { 150, -2, 15, -20 },
        ZellenFall { 150, 15, 15, 150 },
        // Beyond the arrays: limited, so that later distance arithmetic cannot overflow.
        ZellenFall { 499, 1e12, 1, ZellenGrenze },
        ZellenFall { 499, -1e300, 1e-300, -ZellenGrenze },
        ZellenFall { 150, Unendlich, 15, ZellenGrenze },
        // No extent, or nothing to compute: no cell.
        ZellenFall { 150, 6, 0, KeineZelle }, ZellenFall { 150, 6, -15, KeineZelle },
        ZellenFall { 150, -6, -15, KeineZelle }, ZellenFall { 150, Nan, 15, KeineZelle },
        ZellenFall { 150, 6, Nan, KeineZelle }, ZellenFall { 0, Unendlich, 15, KeineZelle }));

TEST_F(InitRasterTest, DrainPointOutsideTheArraysIsNotPlaced)
{
    struct Fall
    {
        double sizeHor, aposHor, sizeVer, aposVer;
    };
    for (const Fall f : { Fall { 4, -2, 4, 2 }, Fall { 4, 2, 4, -1 }, Fall { 4, 1e9, 4, 2 },
             Fall { 4, 2, 4, 600 }, Fall { 0, 2, 4, 2 }, Fall { 4, 2, -4, 2 } }) {
        dach.SizeHor = f.sizeHor;
        dach.APosHor = f.aposHor;
        dach.SizeVer = f.sizeVer;
        dach.APosVer = f.aposVer;
        const auto vorher = std::make_unique<TRaster>(raster);

        InitRaster(modell, anzeige);

        EXPECT_EQ(ZaehleArt(paAbflussPunkt), 0) << f.aposHor << " / " << f.aposVer;
        EXPECT_FALSE(ImFeld(dach.APunktHor, dach.APunktVer));
        // Nothing beyond the 4 x 4 grid was written.
        for (int y = 0; y < 500; ++y) {
            for (int x = (y < 4 ? 4 : 0); x < 500; ++x)
                ASSERT_EQ(Wert(x, y), vorher->Werte[RasterIndex(x, y)]) << x << "," << y;
        }
    }
}

TEST_F(InitRasterTest, ResolutionBeyondTheArraysIsBuiltAs499)
{
    // A settings file may hold a resolution that its field has not limited yet.
    raster.AnzHor = 20;
    raster.AnzVer = 100000;
    dach.SizeVer = 10;
    dach.APosVer = 5;
    raster.Werte[RasterZellen - 1] = 4711;

    InitRaster(modell, anzeige);

    EXPECT_EQ(Art(0, 498), paKonstantWert);
    EXPECT_EQ(Wert(5, 498), ProzentToWert(40)); // the bottom edge is row 498
    EXPECT_EQ(Art(5, 497), paFrei);
    EXPECT_EQ(Art(5, 499), paFrei);
    EXPECT_EQ(raster.Werte[RasterZellen - 1], 4711);
    EXPECT_EQ(dach.APunktVer, 250); // Round(499 * 5 / 10) = Round(249.5)
    EXPECT_EQ(Art(10, 250), paAbflussPunkt);
}

} // namespace
} // namespace dachvis
