#include "model/solver.h"

#include "model/zufall.h"

#include <cassert>
#include <cstdlib>

namespace dachvis {

namespace {

// The eight neighbours by their constant offsets in the 500-wide layout: the row above, the
// left and right neighbour, the row below.
constexpr int Nachbarn[8] = {
    -RasterStride - 1,
    -RasterStride,
    -RasterStride + 1,
    -1,
    1,
    RasterStride - 1,
    RasterStride,
    RasterStride + 1,
};

bool ZaehltFuerInnenRand(std::uint8_t art)
{
    return art == paFrei || art == paKonstantWert;
}

} // namespace

void CalcPunkt(TRaster& raster, int i, std::int64_t& abweichungsSumme)
{
    assert(i > RasterStride && i < RasterZellen - RasterStride - 1
        && "CalcPunkt needs all eight neighbours inside the arrays");

    const RasterWert alt = raster.Werte[i];
    // Sums in 64 bits: whatever a cell holds, neither the sum nor the change can overflow, and
    // the mean of 32-bit values is again a 32-bit value.
    std::int64_t neu = 0;
    switch (raster.Arten[i]) {
    case paFrei: {
        std::int64_t summe = 0;
        for (const int d : Nachbarn)
            summe += raster.Werte[i + d];
        neu = summe / 8;
        break;
    }
    case paInnenRand: {
        std::int64_t summe = 0;
        int anzahl = 0;
        for (const int d : Nachbarn) {
            if (!ZaehltFuerInnenRand(raster.Arten[i + d]))
                continue;
            summe += raster.Werte[i + d];
            ++anzahl;
        }
        neu = anzahl > 0 ? summe / anzahl : alt;
        break;
    }
    default:
        return;
    }
    abweichungsSumme += std::llabs(alt - neu);
    raster.Werte[i] = static_cast<RasterWert>(neu);
}

std::int64_t SweepZeilenweise(TRaster& raster, int nx, int ny)
{
    assert(nx <= MaxInnenPunkte && ny <= MaxInnenPunkte && "the interior must fit the arrays");
    std::int64_t summe = 0;
    for (int y = 1; y <= ny; ++y) {
        for (int x = 1; x <= nx; ++x)
            CalcPunkt(raster, RasterIndex(x, y), summe);
    }
    return summe;
}

std::int64_t SweepZufall(TRaster& raster, int nx, int ny, Zufallsgenerator& zufall)
{
    assert(nx <= MaxInnenPunkte && ny <= MaxInnenPunkte && "the interior must fit the arrays");
    std::int64_t summe = 0;
    if (nx < 1 || ny < 1)
        return summe;
    const int paare = nx * ny / 2;
    zufall.Random(nx);
    int y = zufall.Random(ny) + 1;
    for (int k = 0; k < paare; ++k) {
        const int x = zufall.Random(nx) + 1;
        CalcPunkt(raster, RasterIndex(x, y), summe);
        y = zufall.Random(ny) + 1;
        CalcPunkt(raster, RasterIndex(x, y), summe);
    }
    return summe;
}

} // namespace dachvis
