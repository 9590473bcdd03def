#include "analyse/raster_pixel.h"

#include <cmath>

namespace dachvis {

double BlockMitte(int c, int n, int pixel)
{
    if (n <= 0)
        return 0.0;
    // The first pixel of the block is the smallest x with x * n >= c * pixel.
    const auto erstes = [&](std::int64_t k) { return (k * pixel + n - 1) / n; };
    return static_cast<double>(erstes(c) + erstes(std::int64_t { c } + 1)) / 2.0;
}

double RasterZuPixel(double g, int n, int pixel)
{
    const double unten = std::floor(g);
    const int c = static_cast<int>(unten);
    const double t = g - unten;
    const double a = BlockMitte(c, n, pixel);
    if (t == 0.0)
        return a;
    return a + t * (BlockMitte(c + 1, n, pixel) - a);
}

} // namespace dachvis
