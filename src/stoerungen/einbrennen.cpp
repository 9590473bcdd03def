#include "stoerungen/einbrennen.h"

#include "model/raster.h"
#include "stoerungen/stoerung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace dachvis {

namespace {

// A grid line from a pixel coordinate. The product is formed in 64 bits: with 499 points
// a pixel beyond about 4.3 million would overflow 32 bits, and such boxes come from files.
// The quotient is a double and rounds half to even, so 20.5 gives 20 and 21.5 gives 22.
std::int64_t GitterLinie(std::int32_t pixel, std::int32_t punkte, int pixelZahl)
{
    const std::int64_t produkt = std::int64_t { pixel } * punkte;
    return static_cast<std::int64_t>(
        std::nearbyint(static_cast<double>(produkt) / static_cast<double>(pixelZahl)));
}

struct GitterBox
{
    std::int64_t x1, y1, x2, y2;
};

void Einbrennen(TRaster& raster, const TStoerung& s, int w, int h, int ax, int ay)
{
    if (s.Art > paFliessend)
        return;

    const GitterBox g { GitterLinie(s.X1, raster.AnzHor, w), GitterLinie(s.Y1, raster.AnzVer, h),
        GitterLinie(s.X2, raster.AnzHor, w), GitterLinie(s.Y2, raster.AnzVer, h) };
    if (g.x2 <= g.x1 || g.y2 <= g.y1)
        return;

    // Only cells of the grid in use are visited; the arrays are 500 wide, so a cell left of
    // column 0 or right of the last column would land in a neighbouring row.
    const std::int64_t spalten = std::min<std::int64_t>(raster.AnzHor, RasterStride);
    const std::int64_t zeilen = std::min<std::int64_t>(raster.AnzVer, RasterZellen / RasterStride);
    const std::int64_t xVon = std::max<std::int64_t>(g.x1, 0);
    const std::int64_t xBis = std::min(g.x2, spalten);
    const std::int64_t yVon = std::max<std::int64_t>(g.y1, 0);
    const std::int64_t yBis = std::min(g.y2, zeilen);
    if (xBis <= xVon || yBis <= yVon)
        return;

    // A resistance from a file may lie beyond the cell limit; a flowing disturbance scales
    // it down by the distance first, so only the value stored in a cell is clamped (by
    // ProzentToWert). NaN alone would spread through the scaling into every cell.
    const double widerstand = std::isnan(s.Widerstand) ? 0.0 : s.Widerstand;

    // The farthest corner of the whole box, clipped or not, sets the scale of a flowing
    // disturbance, so a box reaching past the edge keeps the values it shows on the roof.
    const double dx = static_cast<double>(std::max(std::abs(g.x1 - ax), std::abs(g.x2 - ax)));
    const double dy = static_cast<double>(std::max(std::abs(g.y1 - ay), std::abs(g.y2 - ay)));
    const double dmax = std::sqrt(dx * dx + dy * dy);

    // In doubles: exact for any box on a real screen, and no overflow for absurd ones.
    const double cx = (static_cast<double>(g.x1) + static_cast<double>(g.x2)) / 2.0;
    const double cy = (static_cast<double>(g.y1) + static_cast<double>(g.y2)) / 2.0;
    const double breite = static_cast<double>(g.x2) - static_cast<double>(g.x1);
    const double r2 = breite * breite / 4.0;

    const RasterWert konstant = ProzentToWert(widerstand);
    for (std::int64_t y = yVon; y < yBis; ++y) {
        for (std::int64_t x = xVon; x < xBis; ++x) {
            if (s.Rund != 0) {
                const double ex = static_cast<double>(x) - cx;
                const double ey = static_cast<double>(y) - cy;
                if (ex * ex + ey * ey > r2)
                    continue;
            }
            const int i = RasterIndex(static_cast<int>(x), static_cast<int>(y));
            raster.Arten[static_cast<std::size_t>(i)] = static_cast<TPunktArt>(s.Art);
            if (s.Art != paFliessend) {
                raster.Werte[static_cast<std::size_t>(i)] = konstant;
                continue;
            }
            const double ex = static_cast<double>(x - ax);
            const double ey = static_cast<double>(y - ay);
            raster.Werte[static_cast<std::size_t>(i)]
                = ProzentToWert(std::sqrt(ex * ex + ey * ey) * widerstand / dmax);
        }
    }
}

} // namespace

void StoerungenEinbrennen(
    TRaster& raster, const TStoerungsListe& liste, int w, int h, int ax, int ay)
{
    if (w <= 0 || h <= 0)
        return;
    for (int k = 1; k <= liste.InGebrauch(); ++k)
        Einbrennen(raster, liste.Stoerung(k), w, h, ax, ay);
}

} // namespace dachvis
