// Rebuilding the grid from the roof parameters, and the drain point's cell.
#pragma once

#include <cstdint>

namespace dachvis {

class DachModell;
class FeldAnzeige;

// The drain-point column or row for a position where no cell can be computed.
inline constexpr std::int32_t KeineZelle = -1;
// Computed cells are limited to this magnitude: far outside the arrays, and small enough that
// distances to them stay exact in any later integer or floating-point arithmetic.
inline constexpr std::int32_t ZellenGrenze = 1000000;

// Grid column (or row) of a position in metres: Round(anzahl * meter / size), halves to even.
// A size of 0 or below, or a quotient that is not a number, gives KeineZelle: a roof without
// extent has no cell for the drain point.
std::int32_t MeterZuZelle(std::int32_t anzahl, double meter, double size);

// Rebuilds the grid: all kinds free, the values interpolated between the edges, the four
// edges fixed, the drain point placed. Shows the five resistances in their fields first,
// whose handlers may limit them. A resolution above 499 is built as 499.
void InitRaster(DachModell& modell, FeldAnzeige& anzeige);

} // namespace dachvis
