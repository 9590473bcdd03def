// The loops of the direct solve over whole rows of cells (the operator, the Gauss-Seidel
// sweeps, the conjugate gradients' vector updates, restriction, interpolation and the coarse
// residuals), once plainly and once for each SIMD instruction set, chosen at run time; every
// path gives the same bits.
#pragma once

#include "model/schnell_sweep.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace dachvis::kerne {

// A Gauss-Seidel sweep over the finest level, row by row: the row's values except its link
// to the neighbour just swept (left forwards, right backwards) are gathered eight at a time,
// and then x_i = B_i + A_i x_(i-1) (forwards; x_(i+1) backwards) is solved for the row as a
// scan in blocks of eight.
// A coarse level sweeps alike: its plain points take the free cells' part, its other active
// points the inner-edge cells', with their coefficients.
struct Zeilensweep
{
    const std::uint8_t* typen; // 1 free (plain), 2 inner edge, else fixed (x stays 0)
    const std::uint8_t* maske; // GleichungsGitter::Maske and Diagonale
    const std::uint8_t* diagonale;
    const int* rand; // the inner-edge cells (other active points) in index order
    int randAnzahl;
    const double* b;
    double* x;
    int nx;
    int ny;
    double* a; // two rows of work space, nx + 16 each
    double* c;
    // A coarse level's stencils and reciprocal diagonals of its other active points, in the
    // order of rand; null on the finest level.
    const std::array<double, 9>* koeff = nullptr;
    const double* kehr = nullptr;
};

// Rows are nx apart; the loops over a grid visit the interior columns 1 ... nx - 2 of rows
// 1 ... ny - 2. Cell kinds: 1 marks a free cell of the finest level (GleichungsGitter::Frei),
// nonzero an active or plain coarse point.
struct Tabelle
{
    // q = 8 v - (sum of the eight neighbours) at the free cells; q elsewhere untouched.
    void (*FreiAnwenden)(const std::uint8_t* typen, const double* v, double* q, int nx, int ny);
    // rest = the right neighbour plus the three below, at the free cells; rest elsewhere
    // untouched.
    void (*FreiNachlauf)(const std::uint8_t* typen, const double* x, double* rest, int nx, int ny);
    // R = (B + sum of the eight neighbours) - 8 X where schlicht is nonzero; R elsewhere
    // untouched.
    void (*SchlichtRest)(
        const std::uint8_t* schlicht, const double* b, const double* x, double* r, int nx, int ny);
    // b = P^T r on the coarse level (gnx x gny) for the fine level of row stride nx: the
    // coarse point's fine point, half its four edge neighbours and a quarter of its corners;
    // 0 where aktiv is zero.
    void (*Beschraenken)(
        const double* r, int nx, const std::uint8_t* aktiv, double* b, int gnx, int gny);
    // One fine row fy of x += P X: zeile holds the coarse values of that row already
    // interpolated between coarse rows (gnx of them); added at the unknowns only.
    void (*InterpolierenZeile)(
        const double* zeile, const std::uint8_t* unbekannt, double* xz, int nx);

    // Forward Gauss-Seidel on A x = b from x = 0 (x must be 0): only the neighbours above and
    // to the left count.
    void (*ZeilenVorwaertsVonNull)(const Zeilensweep& w);
    // Backward Gauss-Seidel on A x = b.
    void (*ZeilenRueckwaerts)(const Zeilensweep& w);

    // x += a p, r -= a q; returns the largest |r| / 8 at the free cells (typen 1; NaN
    // ignored, as by std::max), the largest change an exact update of one of them would make.
    double (*CgSchritt)(double a, const double* p, const double* q, const std::uint8_t* typen,
        double* x, double* r, std::size_t n);
    // p = z + beta p.
    void (*Richtung)(const double* z, double beta, double* p, std::size_t n);
    // The largest |r| / 8 at the free cells (NaN ignored).
    double (*GroessteAenderung)(const double* r, const std::uint8_t* typen, std::size_t n);
    // Sum of a b: eight partial sums, element i to sum i mod 8, joined as a tree.
    double (*Skalar)(const double* a, const double* b, std::size_t n);
};

// The loops of a path; a path this processor lacks falls back to the next narrower one.
// Automatisch is the widest available.
const Tabelle& KerneFuer(SweepPfad pfad);

} // namespace dachvis::kerne
