// The converged field at once: every cell a sweep would update is set to the steady state of
// the sweep's own rule, solved exactly in floating point and rounded, instead of being relaxed
// towards it over tens of thousands of truncating sweeps.
#pragma once

#include "model/raster.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dachvis {

struct DirektErgebnis
{
    // Cells set to the solution.
    std::int32_t Zellen = 0;
    // Cells of regions that touch no fixed cell: their equations have no unique solution, so
    // they keep their values.
    std::int32_t OhneHalt = 0;
    // Conjugate-gradient steps taken.
    std::int32_t Schritte = 0;
    // The largest change one exact update of the sweep's rule would still make, in RasterWert
    // units, before rounding.
    double Restaenderung = 0;
};

// Sets every free cell of the interior (columns 1 ... AnzHor - 2, rows 1 ... AnzVer - 2) to
// the mean of its eight neighbours and every inner-edge cell with counting neighbours to the
// mean of its free and fixed neighbours, all at once and exactly, each rounded half to even.
// Every other cell is left as it is. Starts from the grid's values; fewer than three points in
// a row or column leave nothing to solve.
DirektErgebnis DirektLoesen(TRaster& raster);

// The summed change one row-by-row sweep would make to the grid as it is now, without making
// it: how far the sweep's own rule is from the grid.
std::int64_t SweepAbweichung(const TRaster& raster);

// "Sofort gelöst  (%d ms  Diff = %4.2f)" with the solve's time and SweepAbweichung in percent
// points.
std::string DirektText(
    double sekunden, std::int64_t abweichungsSumme, std::string_view dezimalzeichen);

} // namespace dachvis
