#include "model/raster.h"

#include <cmath>

namespace dachvis {

RasterWert ProzentToWert(double p)
{
    if (std::isnan(p))
        return 0;
    if (p > ProzentGrenze)
        p = ProzentGrenze;
    if (p < -ProzentGrenze)
        p = -ProzentGrenze;
    // nearbyint rounds in the current mode, which is to-nearest-even unless someone changed it.
    return static_cast<RasterWert>(std::nearbyint(p * WertEinsProzent));
}

} // namespace dachvis
