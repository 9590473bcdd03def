#include "analyse/leck_karte_bild.h"
#include "display/speicher_canvas.h"
#include "platform/linien_deckung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace dachvis {
namespace {

// A map of 5 x 4 points by hand, on a canvas whose size the grid does not divide: the region
// an L of four points, the most likely point (1, 1) inside it.
LeckKarte KleineKarte()
{
    LeckKarte karte;
    karte.Status = LeckStatus::Fertig;
    karte.AnzHor = 5;
    karte.AnzVer = 4;
    karte.Wahrscheinlichkeit.assign(20, 0.0);
    const auto setzen = [&](int x, int y, double p) {
        karte.Wahrscheinlichkeit[static_cast<std::size_t>(x + 5 * y)] = p;
    };
    setzen(1, 1, 0.4);
    setzen(2, 1, 0.2);
    setzen(1, 2, 0.2);
    setzen(1, 3, 0.12);
    setzen(3, 2, 0.08);
    karte.Wahrscheinlichster = { 1, 1 };
    karte.Bereich90 = { { 1, 1 }, { 2, 1 }, { 1, 2 }, { 1, 3 } };
    karte.Flaeche90 = 4;
    return karte;
}

constexpr int Breite = 53;
constexpr int Hoehe = 38;

// The grid point under a pixel, by the field picture's rule.
std::pair<int, int> PunktUnter(int x, int y, const LeckKarte& karte)
{
    return { x * karte.AnzHor / Breite, y * karte.AnzVer / Hoehe };
}

TEST(LeckKarteBildTest, BlocksFollowTheFieldPicturesTruncatingDivision)
{
    for (const auto& [n, pixel] : { std::pair { 5, 53 }, { 4, 38 }, { 7, 7 }, { 30, 11 } }) {
        int erwartet = 0;
        for (int c = 0; c < n; ++c) {
            const Rect b = RasterBlock(c, 0, n, 1, pixel, 1);
            EXPECT_EQ(b.left, erwartet) << n << " " << pixel << " " << c;
            for (int x = b.left; x < b.right; ++x)
                EXPECT_EQ(x * n / pixel, c) << n << " " << pixel << " " << x;
            erwartet = b.right;
        }
        EXPECT_EQ(erwartet, pixel) << n << " " << pixel;
    }
}

TEST(LeckKarteBildTest, OutlineLiesOnTheInnerEdgeOfTheRegionsBoundaryPoints)
{
    const LeckKarte karte = KleineKarte();
    std::set<std::pair<int, int>> region;
    for (const RasterPunkt& p : karte.Bereich90)
        region.insert({ p.Spalte, p.Zeile });
    const auto drin = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < Breite && y < Hoehe && region.count(PunktUnter(x, y, karte));
    };

    SpeicherCanvas canvas(Breite, Hoehe);
    LeckKartenStil stil;
    stil.GroessterAnteil = 0; // the outline alone
    stil.KreuzArm = 0;
    stil.Umriss = Rgb(10, 20, 30);
    LeckKarteZeichnen(canvas, karte, stil);

    int umriss = 0;
    for (int y = 0; y < Hoehe; ++y) {
        for (int x = 0; x < Breite; ++x) {
            // A pixel of the region next to one outside it (or to the canvas's edge).
            const bool rand = drin(x, y)
                && (!drin(x - 1, y) || !drin(x + 1, y) || !drin(x, y - 1) || !drin(x, y + 1));
            const bool gezeichnet = canvas.Pixel(x, y) == stil.Umriss;
            EXPECT_EQ(gezeichnet, rand) << x << ", " << y;
            umriss += gezeichnet ? 1 : 0;
        }
    }
    EXPECT_GT(umriss, 0);
}

TEST(LeckKarteBildTest, ShadingGrowsWithTheProbabilityAndSparesPointsWithoutAny)
{
    const LeckKarte karte = KleineKarte();
    SpeicherCanvas canvas(Breite, Hoehe);
    LeckKartenStil stil;
    stil.KreuzArm = 0;
    stil.Umriss = Weiss; // white on white: the shading alone
    LeckKarteZeichnen(canvas, karte, stil);

    for (int y = 0; y < Hoehe; ++y) {
        for (int x = 0; x < Breite; ++x) {
            // Plain names: a structured binding cannot be captured below by every compiler.
            const std::pair<int, int> punkt = PunktUnter(x, y, karte);
            const int px = punkt.first;
            const int py = punkt.second;
            const double p = karte.Wahrscheinlichkeit[static_cast<std::size_t>(px + 5 * py)];
            const bool imBereich = std::any_of(karte.Bereich90.begin(), karte.Bereich90.end(),
                [&](const RasterPunkt& r) { return r.Spalte == px && r.Zeile == py; });
            if (imBereich)
                continue; // its edge pixels carry the (white) outline
            const auto anteil = static_cast<unsigned>(std::lround(stil.GroessterAnteil * p / 0.4));
            const Farbe erwartet = Rgb(KanalMischen(255, 255, anteil), KanalMischen(255, 0, anteil),
                KanalMischen(255, 255, anteil));
            EXPECT_EQ(canvas.Pixel(x, y), erwartet) << x << ", " << y;
        }
    }
    // Inside the region, away from the outline: the most likely point the strongest.
    const Rect staerkster = RasterBlock(1, 1, 5, 4, Breite, Hoehe);
    const Rect halber = RasterBlock(2, 1, 5, 4, Breite, Hoehe);
    const Farbe voll = canvas.Pixel(staerkster.left + 3, staerkster.top + 3);
    const Farbe halb = canvas.Pixel(halber.left + 3, halber.top + 3);
    EXPECT_EQ(voll, Rgb(255, KanalMischen(255, 0, stil.GroessterAnteil), 255));
    EXPECT_LT(GruenAnteil(voll), GruenAnteil(halb));
    EXPECT_LT(GruenAnteil(halb), 255);
}

TEST(LeckKarteBildTest, CrossSitsOnTheMiddleOfTheMostLikelyPointsBlock)
{
    for (const RasterPunkt punkt : { RasterPunkt { 1, 1 }, RasterPunkt { 4, 3 } }) {
        LeckKarte karte = KleineKarte();
        karte.Wahrscheinlichster = punkt;
        SpeicherCanvas canvas(Breite, Hoehe);
        LeckKartenStil stil;
        stil.GroessterAnteil = 0;
        stil.Umriss = Weiss;
        stil.KreuzArm = 3;
        LeckKarteZeichnen(canvas, karte, stil);

        std::vector<std::pair<int, int>> schwarz;
        for (int y = 0; y < Hoehe; ++y)
            for (int x = 0; x < Breite; ++x)
                if (canvas.Pixel(x, y) == Schwarz)
                    schwarz.push_back({ x, y });
        const Rect b = RasterBlock(punkt.Spalte, punkt.Zeile, 5, 4, Breite, Hoehe);
        const int mx = b.left + (b.Width() - 1) / 2;
        const int my = b.top + (b.Height() - 1) / 2;
        // The arms as far as the canvas reaches, one pixel wide, and nothing else black.
        std::vector<std::pair<int, int>> erwartet;
        for (int y = 0; y < Hoehe; ++y)
            for (int x = 0; x < Breite; ++x)
                if ((y == my && std::abs(x - mx) <= 3) || (x == mx && std::abs(y - my) <= 3))
                    erwartet.push_back({ x, y });
        EXPECT_EQ(schwarz, erwartet) << punkt.Spalte << " " << punkt.Zeile;
        // A white rim around the arms.
        EXPECT_EQ(canvas.Pixel(mx + 1, my + 1), Weiss);
        EXPECT_EQ(PunktUnter(mx, my, karte), std::pair(punkt.Spalte, punkt.Zeile));
    }
}

TEST(LeckKarteBildTest, UnfinishedOrMismatchedMapDrawsNothingAndBrushStays)
{
    struct Fall
    {
        const char* name;
        LeckKarte karte;
    };
    LeckKarte abgebrochen = KleineKarte();
    abgebrochen.Status = LeckStatus::Abgebrochen;
    LeckKarte kurz = KleineKarte();
    kurz.Wahrscheinlichkeit.pop_back();
    for (const Fall& fall : { Fall { "abgebrochen", abgebrochen }, Fall { "kurz", kurz } }) {
        SpeicherCanvas canvas(Breite, Hoehe, Rgb(1, 2, 3));
        canvas.SetBrushColor(Rgb(9, 9, 9));
        LeckKarteZeichnen(canvas, fall.karte);
        for (int y = 0; y < Hoehe; ++y)
            for (int x = 0; x < Breite; ++x)
                ASSERT_EQ(canvas.Pixel(x, y), Rgb(1, 2, 3)) << fall.name;
        EXPECT_EQ(canvas.BrushColor(), Rgb(9, 9, 9));
    }
    SpeicherCanvas canvas(Breite, Hoehe);
    canvas.SetBrushColor(Rgb(9, 9, 9));
    LeckKarteZeichnen(canvas, KleineKarte());
    EXPECT_EQ(canvas.BrushColor(), Rgb(9, 9, 9));
}

TEST(VorschlagBildTest, MetresMapToPixelsOfTheAreaAndStayOnIt)
{
    // 15 m x 10 m on 300 x 200 pixels: 20 pixels a metre.
    EXPECT_EQ(MeterZuPixel(3.5, 4.0, 15, 10, 300, 200), (PixelOrt { 70, 80 }));
    EXPECT_EQ(MeterZuPixel(0, 0, 15, 10, 300, 200), (PixelOrt { 0, 0 }));
    // The far edge is the last pixel, not one beyond.
    EXPECT_EQ(MeterZuPixel(15, 10, 15, 10, 300, 200), (PixelOrt { 299, 199 }));
    EXPECT_EQ(MeterZuPixel(-2, 12, 15, 10, 300, 200), (PixelOrt { 0, 199 }));
    EXPECT_EQ(MeterZuPixel(1, 1, 0, 10, 300, 200), (PixelOrt { 0, 20 }));
}

TEST(VorschlagBildTest, APairIsTwoMarksInTheProbesColoursAndALineBetween)
{
    SpeicherCanvas canvas(300, 200, Rgb(1, 2, 3));
    canvas.SetPenColor(Rgb(7, 7, 7));
    canvas.SetBrushColor(Rgb(9, 9, 9));
    const VorschlagsStil stil;
    // R-Sonde at (3.5 m, 4 m) = pixel (70, 80), G-Sonde at (10 m, 4 m) = pixel (200, 80).
    VorschlagZeichnen(canvas, SondenMessung { 3.5, 4.0, 10.0, 4.0, 0 }, 15, 10, stil);
    EXPECT_EQ(canvas.Pixel(70, 80), stil.RMarke);
    EXPECT_EQ(canvas.Pixel(200, 80), stil.GMarke);
    // Each mark has its rim around it.
    const int a = stil.Seite / 2;
    EXPECT_EQ(canvas.Pixel(70 - a - 1, 80), stil.Rand);
    EXPECT_EQ(canvas.Pixel(200 + a + 1, 80 + a + 1), stil.Rand);
    // The line between them, outside the marks.
    for (int x = 70 + a + 2; x < 200 - a - 1; ++x)
        ASSERT_EQ(canvas.Pixel(x, 80), stil.Linie) << x;
    // Nothing away from the pair.
    EXPECT_EQ(canvas.Pixel(135, 120), Rgb(1, 2, 3));
    EXPECT_EQ(canvas.Pixel(70, 80 + a + 3), Rgb(1, 2, 3));
    EXPECT_EQ(canvas.PenColor(), Rgb(7, 7, 7));
    EXPECT_EQ(canvas.BrushColor(), Rgb(9, 9, 9));
}

} // namespace
} // namespace dachvis
