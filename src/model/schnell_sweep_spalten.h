// The inner loops of the fast sweep (runs of skewed columns, one loop per instruction set) and
// of taking the grid into the skewed copy and back.
#pragma once

#include "model/raster.h"

#include <cstdint>

namespace dachvis::schnell {

// The skewed copy keeps cell (x, y) in skewed column c = x + 2y at index off[c] + y of the value
// array. Rows come in blocks of 16, row 16k to 16k + 15 of a column forming one aligned 64-byte
// line (off[c] is a multiple of 16). frei has one bit per cell, one 16-bit word per block
// (word off[c] / 16 + k for block k of column c): set for the free interior cells, the only ones
// the loops update; everything else keeps its value.
//
// Each column's blocks are framed by a block that no one writes, shared with the next column, so
// a loop may read one block beyond the rows it needs without touching what another thread
// writes.
struct SpaltenLauf
{
    std::int32_t* werte;
    const std::uint16_t* frei;
    const std::int32_t* off;
    int nx;
    int yVon; // the rows this thread owns: yVon is 1 or a multiple of 16, yBis + 1 is ny + 1 or
    int yBis; // a multiple of 16, so no block is shared
};

inline constexpr int Block = 16;

// Updates, column after column, the free interior cells of rows yVon .. yBis of the skewed
// columns cVon .. cBis in place and returns the summed absolute change. Values must lie within
// +-WertGrenze, except for the scalar loop, which takes any value.
using SpaltenFunktion = std::int64_t (*)(const SpaltenLauf& lauf, int cVon, int cBis);

std::int64_t SpaltenSkalar(const SpaltenLauf& lauf, int cVon, int cBis);

// What the copy between grid and skewed copy needs; spalten = nx + 2 * ny + 4 columns.
struct KopieLauf
{
    std::int32_t* werte;
    std::uint16_t* frei;
    const std::int32_t* off;
    int nx;
    int ny;
    int spalten;
};

struct KopieErgebnis
{
    std::int32_t kleinster; // smallest and largest value taken
    std::int32_t groesster;
    bool innenRand; // an interior cell is an inner edge
};

// Only defined where the processor family has them; call only after the matching check.
#if defined(__x86_64__)
#define DACHVIS_SCHNELL_X86 1
std::int64_t SpaltenAvx2(const SpaltenLauf& lauf, int cVon, int cBis);
std::int64_t SpaltenAvx512(const SpaltenLauf& lauf, int cVon, int cBis);

// Takes the values of columns 0 .. nx + 1 and rows 0 .. ny + 1 of the grid (stride
// RasterStride) into the skewed copy and sets the free bits of the free interior cells; every
// free-bit word of a block that holds rows is written, the others must be zero already.
KopieErgebnis HineinAvx512(
    const KopieLauf& lauf, const std::int32_t* werte, const TPunktArt* arten);

// Writes the values of the cells whose free bit is set back into the grid, nothing else.
void HinausAvx512(const KopieLauf& lauf, std::int32_t* werte);
#endif

} // namespace dachvis::schnell
