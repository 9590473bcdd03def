// Burning the disturbances into the grid: every covered cell takes the disturbance's kind and
// its value, constant or scaled by the distance from the drain point.
#pragma once

namespace dachvis {

struct TRaster;
class TStoerungsListe;

// Burns disturbances 1 to Anzahl in slot order, so where they overlap the later one wins.
// w and h are the paint area's size in pixels, (ax, ay) the drain point's grid cell.
// A pixel box maps to the grid cells Round(X1 * AnzHor / w) <= x < Round(X2 * AnzHor / w)
// (rows alike, halves to even); a round disturbance keeps the cells within the circle of the
// box's width around its centre. Cells outside the grid in use are never written, while the
// circle and the distance scale come from the whole box. Kinds above paFliessend have no
// meaning in the grid and are skipped. Nothing happens when w or h is not positive.
void StoerungenEinbrennen(
    TRaster& raster, const TStoerungsListe& liste, int w, int h, int ax, int ay);

} // namespace dachvis
