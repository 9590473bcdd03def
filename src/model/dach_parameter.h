// The roof parameters: size, drain-point position and cell, edge and drain-point resistances.
#pragma once

#include "model/raster.h"

#include <cstdint>

namespace dachvis {

struct TDachParameter
{
    double SizeHor = 0; // m, width of the roof
    double SizeVer = 0; // m, depth of the roof, top to bottom in the picture
    double APosHor = 0; // m, drain point's distance from the left edge
    double APosVer = 0; // m, drain point's distance from the top edge
    std::int32_t APunktHor = 0; // grid column of the drain point
    std::int32_t APunktVer = 0; // grid row of the drain point
    // What the drain point covers, put back when it moves away.
    RasterWert APunktAltWert = 0;
    double Links = 0; // %, resistance of the left edge
    double Rechts = 0; // %
    double Oben = 0; // %
    double Unten = 0; // %
    double APunkt = 0; // %, resistance of the drain point
};

} // namespace dachvis
