// The roof grid: fixed-point cell values, cell kinds and the 500-wide cell layout.
#pragma once

#include <array>
#include <cstdint>

namespace dachvis {

// A cell value is a resistance in percent times 8192, held as a signed 32-bit integer.
// Integers keep the solver exact and repeatable: the mean of eight neighbours is a sum and a
// truncating division, the same on every machine, with no floating-point rounding drift.
// 100 % is 819200; the sum of eight neighbours must stay within 32 bits, see WertGrenze.
using RasterWert = std::int32_t;

inline constexpr RasterWert WertEinsProzent = 8192;

// Largest magnitude a cell value may take, so that eight of them still sum within 32 bits:
// 8 * 268427264 = 2147418112 < 2^31. In percent this is ±32767 %, far beyond anything the
// fields allow (edges at most 100 %), but negative edge values and hand-edited files have
// no lower limit, so every conversion clamps to it.
inline constexpr double ProzentGrenze = 32767.0;
inline constexpr RasterWert WertGrenze = 32767 * WertEinsProzent;

// Percent to cell value: p * 8192 rounded to the nearest integer, halves to even.
// p beyond ±ProzentGrenze is clamped to it; NaN gives 0.
RasterWert ProzentToWert(double p);

constexpr double WertToProzent(RasterWert v) { return static_cast<double>(v) / WertEinsProzent; }

// The kind of a cell. Stored as a byte; values above paFliessend can come from disturbance
// files and are left alone by the solver.
enum TPunktArt : std::uint8_t {
    paFrei = 0,
    paKonstantWert = 1,
    paAbflussPunkt = 2,
    paInnenRand = 3,
    paFliessend = 4,
};

inline constexpr int RasterStride = 500;
inline constexpr int RasterZellen = 250000;
// The resolution fields stop at 499, so column AnzHor and row AnzVer always exist.
inline constexpr int MaxRasterPunkte = 499;

constexpr int RasterIndex(int x, int y) { return x + RasterStride * y; }

// True when (x, y) addresses a cell of the 500 x 500 arrays.
constexpr bool ImFeld(int x, int y)
{
    return x >= 0 && x < RasterStride && y >= 0 && y < RasterZellen / RasterStride;
}

// The one grid of the program. 1.25 MB: owners keep it on the heap.
struct TRaster {
    std::array<RasterWert, RasterZellen> Werte {};
    std::array<TPunktArt, RasterZellen> Arten {};
    std::int32_t AnzHor = 0;
    std::int32_t AnzVer = 0;
};

} // namespace dachvis
