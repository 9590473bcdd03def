/*
 * Samples the raster's value gradient on a lattice of pixel positions and turns each usable sample
 * into an arrow. StromPfeileBerechnen first fixes every arrow's place, direction and gradient, and
 * sets the lengths in a second pass, because they depend on the largest gradient found.
 * PfeilZuLinien then needs only one finished arrow, length included, to give its shaft and head.
 */
#include "analyse/strom_pfeile.h"

#include <algorithm>
#include <cmath>

namespace dachvis {

namespace {

constexpr int ZeilenImFeld = RasterZellen / RasterStride;

bool VomLoeserBewegt(TPunktArt art)
{
    return art == paFrei || art == paInnenRand;
}

// How many lattice points fit a side: about one per PfeilGitterPixel, at least one, never more
// than there are grid points.
int GitterPunkte(int pixel, int punkte)
{
    // Rounded to nearest, then clamped: with a spacing of 40, 100 pixels give 3 points, while 15
    // pixels round to 0 and are raised to 1.
    const int n = static_cast<int>(std::lround(static_cast<double>(pixel) / PfeilGitterPixel));
    return std::clamp(n, 1, punkte);
}

} // namespace

StromPfeilFeld StromPfeileBerechnen(
    const TRaster& raster, double sizeHor, double sizeVer, int breite, int hoehe)
{
    StromPfeilFeld feld;
    const int nx = std::min<int>(raster.AnzHor, RasterStride);
    const int ny = std::min<int>(raster.AnzVer, ZeilenImFeld);
    // With fewer than two grid points a side, both neighbours in a difference would coincide and
    // the divisor would be 0. The negated comparisons also turn away NaN sizes.
    if (nx < 2 || ny < 2 || breite <= 0 || hoehe <= 0 || !(sizeHor > 0) || !(sizeVer > 0)
        || !std::isfinite(sizeHor) || !std::isfinite(sizeVer))
        return feld;
    const int mx = GitterPunkte(breite, nx);
    const int my = GitterPunkte(hoehe, ny);
    feld.AbstandHor = static_cast<double>(breite) / mx;
    feld.AbstandVer = static_cast<double>(hoehe) / my;
    // Metres per grid step, and pixels per metre for turning a direction on the roof into one
    // on the picture.
    const double schrittHor = sizeHor / nx;
    const double schrittVer = sizeVer / ny;
    const double pixelJeMeterHor = breite / sizeHor;
    const double pixelJeMeterVer = hoehe / sizeVer;
    const auto wert = [&](int x, int y) { return WertToProzent(raster.Werte[RasterIndex(x, y)]); };
    const auto ableitungHor = [&](int x, int y) {
        // Clamping the neighbours makes the divisor one step at the border and two inside.
        const int vor = std::max(x - 1, 0);
        const int nach = std::min(x + 1, nx - 1);
        return (wert(nach, y) - wert(vor, y)) / ((nach - vor) * schrittHor);
    };
    const auto ableitungVer = [&](int x, int y) {
        const int vor = std::max(y - 1, 0);
        const int nach = std::min(y + 1, ny - 1);
        return (wert(x, nach) - wert(x, vor)) / ((nach - vor) * schrittVer);
    };

    for (int j = 0; j < my; ++j) {
        for (int i = 0; i < mx; ++i) {
            const double px = (i + 0.5) * feld.AbstandHor;
            const double py = (j + 0.5) * feld.AbstandVer;
            // The grid point the picture shows at that pixel.
            const int x = std::min(
                static_cast<int>(static_cast<std::int64_t>(std::floor(px)) * nx / breite), nx - 1);
            const int y = std::min(
                static_cast<int>(static_cast<std::int64_t>(std::floor(py)) * ny / hoehe), ny - 1);
            // Only the cell itself is tested; a fixed neighbour's value still enters the
            // differences.
            if (!VomLoeserBewegt(raster.Arten[RasterIndex(x, y)]))
                continue;
            const double gx = ableitungHor(x, y);
            const double gy = ableitungVer(x, y);
            const double g = std::hypot(gx, gy);
            // Written as a negation so that NaN is dropped along with zero; otherwise it would
            // spoil the maximum that scales all lengths.
            if (!(g > 0) || !std::isfinite(g))
                continue;
            // Pixels per metre may differ by axis: a gradient of (1, 1) at 20 and 10 pixels per
            // metre points along (-20, -10). Gradient itself stays in percent per metre.
            const double rx = -gx * pixelJeMeterHor;
            const double ry = -gy * pixelJeMeterVer;
            const double r = std::hypot(rx, ry);
            StromPfeil pfeil;
            pfeil.Mitte = { px, py };
            pfeil.RichtungX = rx / r;
            pfeil.RichtungY = ry / r;
            pfeil.Spalte = x;
            pfeil.Zeile = y;
            pfeil.Gradient = g;
            feld.Pfeile.push_back(pfeil);
            feld.GroessterGradient = std::max(feld.GroessterGradient, g);
        }
    }
    const double laengste = std::min(feld.AbstandHor, feld.AbstandVer);
    // Each stored gradient is above zero, so the divisor is too. At a spacing of 40, a gradient of
    // 5 against a largest of 20 gives 10 pixels.
    for (StromPfeil& pfeil : feld.Pfeile)
        pfeil.Laenge = std::min(laengste, laengste * pfeil.Gradient / feld.GroessterGradient);
    return feld;
}

PfeilLinien PfeilZuLinien(const StromPfeil& pfeil)
{
    const double halb = pfeil.Laenge / 2;
    const PunktF schwanz { pfeil.Mitte.x - pfeil.RichtungX * halb,
        pfeil.Mitte.y - pfeil.RichtungY * halb };
    const PunktF spitze { pfeil.Mitte.x + pfeil.RichtungX * halb,
        pfeil.Mitte.y + pfeil.RichtungY * halb };
    // Wings at 25 degrees, a third of the arrow long but never longer than 6 pixels, so that a
    // short arrow still shows its direction.
    const double fluegel = std::min(6.0, std::max(3.0, pfeil.Laenge / 3));
    const double c = std::cos(25.0 * 3.14159265358979323846 / 180.0);
    const double s = std::sin(25.0 * 3.14159265358979323846 / 180.0);
    const double bx = -pfeil.RichtungX;
    const double by = -pfeil.RichtungY;
    // The reversed direction turned by plus and minus 25 degrees: for an arrow pointing right, the
    // wings end at (-c, -s) and (-c, s) times the wing length from the tip.
    const PunktF links { spitze.x + fluegel * (bx * c - by * s),
        spitze.y + fluegel * (bx * s + by * c) };
    const PunktF rechts { spitze.x + fluegel * (bx * c + by * s),
        spitze.y + fluegel * (-bx * s + by * c) };
    return PfeilLinien { { schwanz, spitze }, { links, spitze, rechts } };
}

} // namespace dachvis
