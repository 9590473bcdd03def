// Where a grid point lies on the paint area: the field picture gives grid column c the pixel
// columns x with x * n div w == c, and an overlay drawn over it must meet the same places.
#pragma once

#include <cstdint>

namespace dachvis {

// The middle of the pixel block of grid column (or row) c of n on a side of pixel pixels, in
// the coordinates where pixel x covers [x, x + 1). A grid finer than the pixels gives some
// points an empty block; its middle is then the edge between two pixels.
double BlockMitte(int c, int n, int pixel);

// A position between grid points, g = c + t with 0 <= t <= 1, in pixels: straight between the
// middles of the blocks of c and c + 1, so that a point exactly on the grid meets its block's
// middle.
double RasterZuPixel(double g, int n, int pixel);

} // namespace dachvis
