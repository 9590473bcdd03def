/*
 * Draws a finished leak map and a suggested probe pair over a field picture already on the canvas.
 * Grid points become pixel blocks through RasterBlock, whose edges come from BlockAnfang, so
 * shading, outline and cross share one geometry. LeckKarteZeichnen checks the map once, then
 * paints the layers from bottom to top; its helpers rely on that check. VorschlagZeichnen works
 * from metres instead, through MeterZuPixel. Both drawing functions put back the canvas colours
 * they change.
 */
#include "analyse/leck_karte_bild.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dachvis {

namespace {

// The first pixel of block c of n on a side of pixel pixels: the smallest x with
// x * n >= c * pixel, as the field picture's truncating division gives it.
int BlockAnfang(std::int64_t c, std::int32_t n, int pixel)
{
    // Adding n - 1 before the truncating division rounds up. With 3 points on 10 pixels the blocks
    // start at 0, 4 and 7, and c = 3 gives 10, the end of the last one. The product is formed in
    // 64 bits because c is 64 bits wide.
    return static_cast<int>((c * pixel + n - 1) / n);
}

// The helpers index the probabilities without further checks. Positive sides together with the
// matching size mean there is at least one element, which Schattieren needs before it dereferences
// max_element, and that x + AnzHor * y stays in range for each grid point.
bool KarteBrauchbar(const LeckKarte& karte)
{
    return karte.Status == LeckStatus::Fertig && karte.AnzHor > 0 && karte.AnzVer > 0
        && karte.Wahrscheinlichkeit.size()
        == static_cast<std::size_t>(karte.AnzHor) * static_cast<std::size_t>(karte.AnzVer);
}

void Schattieren(Canvas& canvas, const LeckKarte& karte, const LeckKartenStil& stil)
{
    const double groesste
        = *std::max_element(karte.Wahrscheinlichkeit.begin(), karte.Wahrscheinlichkeit.end());
    // Written as a negation so that a maximum that is not a number stops here too, before it is
    // used as a divisor.
    if (!(groesste > 0) || stil.GroessterAnteil == 0)
        return;
    const int breite = canvas.Width();
    const int hoehe = canvas.Height();
    std::vector<std::uint32_t> pixel;
    std::vector<std::uint8_t> anteile;
    Rect umfang;
    for (int zeile = 0; zeile < karte.AnzVer; ++zeile) {
        for (int spalte = 0; spalte < karte.AnzHor; ++spalte) {
            const double p = karte.Wahrscheinlichkeit[static_cast<std::size_t>(spalte)
                + static_cast<std::size_t>(karte.AnzHor) * static_cast<std::size_t>(zeile)];
            // The strength is relative to the largest probability, not to 1, so a widely spread
            // map still shows. With GroessterAnteil 160, a point at a quarter of the maximum gets
            // 40, while one at a thousandth gets 0.16, rounds to 0 and is skipped.
            const long anteil = std::lround(stil.GroessterAnteil * (p / groesste));
            if (anteil <= 0)
                continue;
            const Rect block
                = RasterBlock(spalte, zeile, karte.AnzHor, karte.AnzVer, breite, hoehe);
            // On a grid finer than the pixels some points own no pixel; their probability is then
            // not shaded at all, nor added to a neighbour.
            if (block.Width() <= 0 || block.Height() <= 0)
                continue;
            for (int y = block.top; y < block.bottom; ++y)
                for (int x = block.left; x < block.right; ++x) {
                    // The index runs row by row over the whole canvas, y * breite + x. Blocks do
                    // not overlap, so a pixel is entered at most once.
                    pixel.push_back(
                        static_cast<std::uint32_t>(y) * static_cast<std::uint32_t>(breite)
                        + static_cast<std::uint32_t>(x));
                    // Pushed in step with pixel: entry i of both lists belongs together. The cast
                    // loses nothing, as p / groesste is at most 1 and GroessterAnteil itself fits
                    // in 8 bits.
                    anteile.push_back(static_cast<std::uint8_t>(anteil));
                }
            // The bounding box of the shaded blocks. The first block is taken as it is, since
            // joining it with the empty start rectangle could stretch the box to where nothing is
            // shaded.
            umfang = umfang.Width() <= 0
                ? block
                : Rect { std::min(umfang.left, block.left), std::min(umfang.top, block.top),
                      std::max(umfang.right, block.right), std::max(umfang.bottom, block.bottom) };
        }
    }
    if (pixel.empty())
        return;
    LinienSpur spur;
    spur.Pixel = pixel;
    spur.Anteile = anteile;
    spur.Umfang = umfang;
    spur.Breite = breite;
    spur.Hoehe = hoehe;
    canvas.SpurMischen(spur, stil.Schattierung);
}

// The outline: along each side of a point of the region that faces a point outside it (or
// the roof's edge), the block's outermost pixel row or column on that side.
void UmrissZeichnen(Canvas& canvas, const LeckKarte& karte, const LeckKartenStil& stil)
{
    const std::int32_t nx = karte.AnzHor;
    const std::int32_t ny = karte.AnzVer;
    // A mask over the grid makes each neighbour test a single lookup instead of a search through
    // Bereich90. Points outside the grid are dropped here, as they would write past the mask.
    std::vector<char> drin(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny), 0);
    for (const RasterPunkt& p : karte.Bereich90)
        if (p.Spalte >= 0 && p.Spalte < nx && p.Zeile >= 0 && p.Zeile < ny)
            drin[static_cast<std::size_t>(p.Spalte)
                + static_cast<std::size_t>(nx) * static_cast<std::size_t>(p.Zeile)]
                = 1;
    // Coordinates beyond the grid count as outside, which lets the callers ask for x - 1 or y + 1
    // at the border and closes the outline along the roof's edge.
    const auto istDrin = [&](int x, int y) {
        return x >= 0 && x < nx && y >= 0 && y < ny
            && drin[static_cast<std::size_t>(x)
                   + static_cast<std::size_t>(nx) * static_cast<std::size_t>(y)]
            != 0;
    };
    canvas.SetBrushColor(stil.Umriss);
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            if (!istDrin(x, y))
                continue;
            const Rect b = RasterBlock(x, y, nx, ny, canvas.Width(), canvas.Height());
            if (b.Width() <= 0 || b.Height() <= 0)
                continue;
            // Each strip lies inside the point's own block, so the outline covers no pixel of a
            // neighbour outside the region. In a block one pixel wide the left and right strips
            // are the same column.
            if (!istDrin(x - 1, y))
                canvas.FillRect({ b.left, b.top, b.left + 1, b.bottom });
            if (!istDrin(x + 1, y))
                canvas.FillRect({ b.right - 1, b.top, b.right, b.bottom });
            if (!istDrin(x, y - 1))
                canvas.FillRect({ b.left, b.top, b.right, b.top + 1 });
            if (!istDrin(x, y + 1))
                canvas.FillRect({ b.left, b.bottom - 1, b.right, b.bottom });
        }
    }
}

// A cross on the middle pixel of the most likely point's block, a pixel of the other colour
// around it.
void KreuzZeichnen(Canvas& canvas, const LeckKarte& karte, const LeckKartenStil& stil)
{
    const RasterPunkt& p = karte.Wahrscheinlichster;
    if (p.Spalte < 0 || p.Spalte >= karte.AnzHor || p.Zeile < 0 || p.Zeile >= karte.AnzVer)
        return;
    const Rect b = RasterBlock(
        p.Spalte, p.Zeile, karte.AnzHor, karte.AnzVer, canvas.Width(), canvas.Height());
    // An empty block's middle is the edge before it; the pixel there stands for it.
    const int mx = b.Width() > 0 ? b.left + (b.Width() - 1) / 2 : std::max(b.left - 1, 0);
    // As for mx: a height of 4 from top 0 gives row 1, the upper of the two middle rows. An empty
    // block at the far end starts at the canvas height, so one less is the last row.
    const int my = b.Height() > 0 ? b.top + (b.Height() - 1) / 2 : std::max(b.top - 1, 0);
    if (stil.KreuzArm <= 0)
        return;
    const int a = stil.KreuzArm;
    // Both rim bars come before both coloured bars; a rim drawn between them would cut through the
    // arm already there. With an arm of 6 the rim bars are 15 x 3 pixels and the coloured ones 13
    // x 1, as right and bottom are exclusive.
    canvas.SetBrushColor(stil.KreuzRand);
    canvas.FillRect({ mx - a - 1, my - 1, mx + a + 2, my + 2 });
    canvas.FillRect({ mx - 1, my - a - 1, mx + 2, my + a + 2 });
    canvas.SetBrushColor(stil.Kreuz);
    canvas.FillRect({ mx - a, my, mx + a + 1, my + 1 });
    canvas.FillRect({ mx, my - a, mx + 1, my + a + 1 });
}

} // namespace

Rect RasterBlock(
    int spalte, int zeile, std::int32_t anzHor, std::int32_t anzVer, int breite, int hoehe)
{
    if (anzHor <= 0 || anzVer <= 0 || breite <= 0 || hoehe <= 0)
        return {};
    // A block ends where the next one starts, so neighbours leave no gap and the last ends exactly
    // at breite or hoehe. The index is widened before 1 is added. With 5 points on 3 pixels, point
    // 2 runs from 2 to 2 and is empty.
    return { BlockAnfang(spalte, anzHor, breite), BlockAnfang(zeile, anzVer, hoehe),
        BlockAnfang(std::int64_t { spalte } + 1, anzHor, breite),
        BlockAnfang(std::int64_t { zeile } + 1, anzVer, hoehe) };
}

void LeckKarteZeichnen(Canvas& canvas, const LeckKarte& karte, const LeckKartenStil& stil)
{
    if (!KarteBrauchbar(karte) || canvas.Width() <= 0 || canvas.Height() <= 0)
        return;
    // Only the brush is saved, as none of the three steps below touches the pen.
    const Farbe pinsel = canvas.BrushColor();
    Schattieren(canvas, karte, stil);
    UmrissZeichnen(canvas, karte, stil);
    KreuzZeichnen(canvas, karte, stil);
    canvas.SetBrushColor(pinsel);
}

PixelOrt MeterZuPixel(double hor, double ver, double sizeHor, double sizeVer, int breite, int hoehe)
{
    const auto achse = [](double m, double groesse, int pixel) {
        // A side without size, an area without pixels or a position that is not finite gives pixel
        // 0, before the division and lround could meet them.
        if (!(groesse > 0) || pixel <= 0 || !std::isfinite(m))
            return 0;
        // The far edge needs the clamp: on a 10 m side of 500 pixels, 2.5 m gives 125, but 10 m
        // gives 500, which becomes 499.
        const long p = std::lround(m / groesse * pixel);
        return static_cast<int>(std::clamp<long>(p, 0, pixel - 1));
    };
    return { achse(hor, sizeHor, breite), achse(ver, sizeVer, hoehe) };
}

void VorschlagZeichnen(Canvas& canvas, const SondenMessung& paar, double sizeHor, double sizeVer,
    const VorschlagsStil& stil)
{
    const int breite = canvas.Width();
    const int hoehe = canvas.Height();
    if (breite <= 0 || hoehe <= 0 || !(sizeHor > 0) || !(sizeVer > 0))
        return;
    const PixelOrt r = MeterZuPixel(paar.RHor, paar.RVer, sizeHor, sizeVer, breite, hoehe);
    const PixelOrt g = MeterZuPixel(paar.GHor, paar.GVer, sizeHor, sizeVer, breite, hoehe);
    const Farbe stift = canvas.PenColor();
    const int stiftBreite = canvas.PenWidth();
    const Farbe pinsel = canvas.BrushColor();

    // The line: its rim first, three pixels wide, the colour over it.
    const auto linie = [&](Farbe farbe, int dicke) {
        canvas.SetPenColor(farbe);
        canvas.SetPenWidth(dicke);
        canvas.MoveTo(r.X, r.Y);
        canvas.LineTo(g.X, g.Y);
    };
    // The marks follow the line so that they cover its ends. Where the two marks overlap, the one
    // for G lies on top.
    linie(stil.Rand, 3);
    linie(stil.Linie, 1);
    const auto marke = [&](const PixelOrt& p, Farbe farbe) {
        // Half the side, rounded down, on both sides of the middle pixel keeps the mark centred:
        // Seite 9 gives a = 4 and 9 pixels, Seite 8 gives 9 as well, and anything below 3 is drawn
        // as 3. The rim adds one pixel all round.
        const int a = std::max(stil.Seite, 3) / 2;
        canvas.SetBrushColor(stil.Rand);
        canvas.FillRect({ p.X - a - 1, p.Y - a - 1, p.X + a + 2, p.Y + a + 2 });
        canvas.SetBrushColor(farbe);
        canvas.FillRect({ p.X - a, p.Y - a, p.X + a + 1, p.Y + a + 1 });
    };
    marke(r, stil.RMarke);
    marke(g, stil.GMarke);

    canvas.SetPenColor(stift);
    canvas.SetPenWidth(stiftBreite);
    canvas.SetBrushColor(pinsel);
}

} // namespace dachvis
