// A disturbance box as the tests draw one: corners in pixels of the paint area, the constant
// kind and 100 % unless told otherwise.
#pragma once

#include "model/raster.h"
#include "stoerungen/stoerung.h"

#include <cstdint>

namespace dachvis::test {

inline TStoerung Kasten(int x1, int y1, int x2, int y2, double widerstand = 100.0,
    std::uint8_t rund = 0, std::uint8_t art = paKonstantWert)
{
    TStoerung s;
    s.Art = art;
    s.Rund = rund;
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    s.Widerstand = widerstand;
    return s;
}

} // namespace dachvis::test
