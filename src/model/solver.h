// One relaxation step of the grid: the update of a single cell and the two sweeps over the
// interior, row by row and in random order.
#pragma once

#include "model/raster.h"

#include <cstdint>

namespace dachvis {

class Zufallsgenerator;

// Largest interior size a sweep may be given: a 499-point grid without its two edges. Every
// neighbour of a swept cell then lies inside the arrays.
inline constexpr int MaxInnenPunkte = MaxRasterPunkte - 2;

// The update of the cell at index i. A free cell takes the mean of its eight neighbours,
// whatever their kinds; an inner-edge cell the mean of those neighbours that are free or
// fixed (and keeps its value when there are none). Both divisions truncate toward zero.
// Other kinds are left alone. The change |old - new| is added to abweichungsSumme, and the
// new value is stored at once, so later updates of the same sweep see it.
// The cell must lie in the interior rows and columns 1 ... 498.
void CalcPunkt(TRaster& raster, int i, std::int64_t& abweichungsSumme);

// Cells (1, 1) ... (nx, ny), row after row from the top, each row from the left, in place.
// Returns the summed change. nx and ny of 0 or below update nothing; both at most
// MaxInnenPunkte.
std::int64_t SweepZeilenweise(TRaster& raster, int nx, int ny);

// A sweep with the same signature as SweepZeilenweise (a faster one may stand in for it).
using ZeilenSweep = std::int64_t (*)(TRaster& raster, int nx, int ny);

// nx * ny / 2 pairs of updates along a walk that changes column and row in turn:
// after one discarded draw of random(nx) the row is drawn, then for each pair a new column
// (update) and a new row (update). A cell may be updated several times or not at all.
// Nothing is drawn or updated when nx or ny is below 1.
std::int64_t SweepZufall(TRaster& raster, int nx, int ny, Zufallsgenerator& zufall);

} // namespace dachvis
