// The converged field at once: every cell a sweep would update is set to the steady state of
// the sweep's own rule, solved in floating point, refined against residuals computed exactly
// in integers, and written only once every cell's rounding is proven.
#pragma once

#include "model/raster.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dachvis {

enum class DirektStatus {
    // Every cell holds its exact steady-state value, rounded half to even.
    Exakt,
    // Stopped from outside; the grid is as it was.
    Abgebrochen,
    // Out of time or memory, or a value lies so close to a half unit that its rounding could
    // not be decided; the grid is as it was.
    NichtNachgewiesen,
};

// The solver that produced the corrections.
enum class DirektWeg {
    // Nothing to solve: no unknowns, or the grid already was the exact solution.
    Keiner,
    // Conjugate gradients with the multigrid preconditioner, refined.
    Mehrgitter,
    // A sparse LDL^T factorisation, refined; taken when the conjugate gradients stall (long
    // insulated corridors) or their error bound cannot be established.
    Faktorisierung,
};

struct DirektSteuerung
{
    // 0 ... 1, called now and then from the solving thread (may be empty).
    std::function<void(double anteil)> Fortschritt;
    // Set from another thread to stop; looked at between the solver's steps (a few
    // milliseconds apart at 499 x 499), but not inside a sparse factorisation, which the
    // hard roofs need once (about half a second at 499 x 499).
    const std::atomic<bool>* Abbrechen = nullptr;
    // Wall-clock limit in seconds; <= 0: none.
    double ZeitGrenze = 0;
    // Solve in buffers of its own, as the very first solve of the process does: nothing from
    // an earlier solve is used and nothing is kept for a later one.
    bool OhneVorrat = false;
};

struct DirektErgebnis
{
    DirektStatus Status = DirektStatus::Exakt;
    DirektWeg Weg = DirektWeg::Keiner;
    // Cells set to the solution (only with Exakt).
    std::int32_t Zellen = 0;
    // Cells of regions that touch no fixed cell: their equations have no unique solution, so
    // they keep their values.
    std::int32_t OhneHalt = 0;
    // Conjugate-gradient steps taken, all rounds and the error bound's solves together.
    std::int32_t Schritte = 0;
    // Refinement rounds: corrections added after an exact residual.
    std::int32_t Runden = 0;
    // The largest proven bound on the distance between a cell's computed and exact value, in
    // RasterWert units, when the result was accepted.
    double Schranke = 0;
    // Wall-clock time of the solve.
    double Millisekunden = 0;
};

// Sets every free cell of the interior (columns 1 ... AnzHor - 2, rows 1 ... AnzVer - 2) to
// the mean of its eight neighbours and every inner-edge cell with counting neighbours to the
// mean of its free and fixed neighbours, all at once and exactly, each rounded half to even.
// Every other cell is left as it is. Starts from the grid's values; fewer than three points in
// a row or column leave nothing to solve. The grid is written only when the status is Exakt;
// otherwise it is left bit for bit as it was. Safe to call from any thread on a grid no other
// thread uses meanwhile: buffers and what depends on the equations alone are kept for the
// process in one workspace, which a solve takes when it is free; a solve that finds it taken
// works in buffers of its own.
DirektErgebnis DirektLoesen(TRaster& raster, const DirektSteuerung& steuerung = {});

// The summed change one row-by-row sweep would make to the grid as it is now, without making
// it: how far the sweep's own rule is from the grid.
std::int64_t SweepAbweichung(const TRaster& raster);

} // namespace dachvis
