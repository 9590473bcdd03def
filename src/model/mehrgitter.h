// The equations of the sweep's steady state as a matrix-free operator on the grid's own layout,
// and a geometric multigrid V-cycle on it that serves as the preconditioner of the direct
// solve's conjugate gradients.
#pragma once

#include "model/gross_speicher.h"
#include "model/schnell_sweep.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace dachvis {

namespace kerne {
struct Tabelle;
struct Zeilensweep;
}

// The unknowns of the finest level: one per cell that the sweep updates. Rows are the sweep's
// rule multiplied by the number of values it averages (8 for a free cell, the count of free
// and fixed neighbours for an inner-edge cell):
//     diag * u_i - sum of the counted neighbours u_j = 0.
// In that form the matrix is symmetric: a free cell counts every neighbour, an inner-edge cell
// counts its free neighbours, and two inner-edge cells never count each other.
struct GleichungsGitter
{
    enum Typ : std::uint8_t {
        Fest = 0, // a value the solve takes as it is
        Frei = 1, // mean of all eight neighbours
        Rand = 2, // inner edge: mean of the counted neighbours
    };

    int Nx = 0; // points per row, the border included; the row stride of every array
    int Ny = 0;
    std::vector<std::uint8_t> Typen;
    // Inner-edge cells: which neighbours are unknowns it counts (bit k for the k-th entry of
    // Versatz, centre skipped) and how many neighbours it counts in all.
    std::vector<std::uint8_t> Maske;
    std::vector<std::uint8_t> Diagonale;
    // The inner-edge cells, in index order; RandzellenSammeln fills it once Typen are final.
    std::vector<int> Randzellen;
    // Which loops Anwenden and the V-cycle on these equations run; every path gives the same
    // bits, Automatisch the widest this processor offers.
    SweepPfad Pfad = SweepPfad::Automatisch;

    GleichungsGitter(int nx, int ny);

    void RandzellenSammeln();

    // Offset of neighbour k (0 ... 8, row by row from the top left, 4 is the centre).
    int Versatz(int k) const { return (k / 3 - 1) * Nx + (k % 3 - 1); }
    bool Unbekannt(int i) const { return Typen[i] != Fest; }
    double Diag(int i) const { return Typen[i] == Frei ? 8.0 : Diagonale[i]; }

    // q = A v on the unknowns; q is not written elsewhere. v must be 0 on every cell that is
    // not an unknown. Needs Randzellen.
    void Anwenden(const double* v, double* q) const;
};

// One V-cycle as a symmetric positive-definite approximation of A's inverse: forward
// Gauss-Seidel before and backward Gauss-Seidel after the coarse correction, bilinear
// interpolation, restriction by its transpose and Galerkin coarse operators, so that fixed
// cells, thin walls and inner edges reach the coarse levels as they act on the fine one.
class VZyklus
{
public:
    explicit VZyklus(const GleichungsGitter& gitter);
    ~VZyklus();
    VZyklus(const VZyklus&) = delete;
    VZyklus& operator=(const VZyklus&) = delete;

    // z = M r; r and z hold one value per cell of the finest level and must be 0 off the
    // unknowns (z stays so).
    void Anwenden(const double* r, double* z);
    // The same with a work array of the caller's, one value per cell, 0 off the unknowns: the
    // cycle writes it at the unknowns only, and leaves there what it likes.
    void Anwenden(const double* r, double* z, double* arbeit);

    // x close to A^-1 b from the coarse levels alone (full multigrid: the coarsest level
    // solved, each finer one started from its interpolation and improved by one V-cycle), as
    // a start for the iteration; b must be 0 off the unknowns, x is written everywhere (0 off
    // the unknowns).
    void Start(const double* b, double* x);

    int Ebenen() const;

    struct Ebene;

private:
    void Zyklus(std::size_t l);
    kerne::Zeilensweep Sweep(const double* b, double* x) const;
    void VorwaertsVonNull(const double* b, double* x, double* rest) const;
    void Rueckwaerts(const double* b, double* x) const;

    const GleichungsGitter& fein_;
    const kerne::Tabelle& kerne_;
    // The work array of Anwenden without one of the caller's, made at its first use.
    Feld<double> feinRest_;
    // Every level's sweeps work a row at a time in these.
    mutable std::vector<double> zeilenA_;
    mutable std::vector<double> zeilenC_;
    std::vector<double> zeile_;
    std::vector<std::unique_ptr<Ebene>> grob_;
};

} // namespace dachvis
