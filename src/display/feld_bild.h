// The false-colour picture of the grid, built as one 24-bit pixel block, and the one-metre
// raster lines drawn over it.
#pragma once

#include "display/farb_tabelle.h"
#include "model/raster.h"
#include "platform/canvas.h"

#include <cstdint>
#include <vector>

namespace dachvis {

// Holds the pixel block and the column table of the field picture. Both grow with the paint
// area and never shrink, so painting at an unchanged size allocates nothing.
class FeldBild
{
public:
    // Draws the grid onto the canvas at (0, 0), filling the canvas's Width() x Height() with
    // one DrawDib call. Cells of kind paKonstantWert are white, every other cell shows the
    // WertFarbe of its value. Draws nothing when the canvas or the grid has no pixels or no
    // points in a row or column, and nothing when the block would exceed the 32-bit size its
    // header can state.
    void FeldZeichnen(const TRaster& raster, const TFarbTabelle& farben, Canvas& canvas);

private:
    std::vector<std::uint8_t> pixel_;
    std::vector<std::uint16_t> spalten_;
};

// Draws one black line per whole metre of the roof, with pen width 1: vertical lines at
// x = i * W / sizeHor rounded half to even for i = 1 to the integer part of sizeHor, from
// (x, 1) to (x, H - 1), and horizontal lines likewise. A roof size that is not a finite
// number draws no lines. When there are more metres than pixels the lines cover every
// pixel between the first and the last, and each such pixel column or row is drawn once.
void MeterRasterZeichnen(Canvas& canvas, double sizeHor, double sizeVer);

} // namespace dachvis
