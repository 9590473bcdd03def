// The row-by-row relaxation sweep, made fast: the same cell values and the same change sum as
// the plain loop, to the bit, computed on a skewed copy of the grid with SIMD and two cores.
#pragma once

#include <cstdint>
#include <memory>

namespace dachvis {

struct TRaster;

// Which inner loop runs. Automatisch takes the widest one this processor offers; the others
// exist so that tests and benchmarks can run every path on one machine.
enum class SweepPfad : std::uint8_t { Automatisch, Skalar, Avx2, Avx512 };

// Whether one sweep is shared between two threads. Automatisch uses the second core only for
// grid shapes where the split pays for its handshake.
enum class SweepThreads : std::uint8_t { Automatisch, Einer, Zwei };

// True when this processor (and this build) can run the given path. Skalar and Automatisch
// are always available.
bool SweepPfadVerfuegbar(SweepPfad pfad);

// Keeps the interior of the grid in the order the fast sweep needs, so that many sweeps can run
// between two points where the window needs the grid:
//
//     sweep.Laden(raster, nx, ny);            // after the window has had its turn
//     for (...) summe = sweep.Sweep();        // one iteration each, exactly as the plain loop
//     sweep.Zurueckschreiben(raster);         // before the window gets its turn again
//
// nx and ny are the interior size (AnzHor - 2, AnzVer - 2) as the run took them; sizes below 1
// give sweeps that change nothing. The SIMD paths need the values within +-WertGrenze, which
// all conversions keep to; a grid with values beyond it is swept exactly all the same, on the
// scalar path.
//
// Owns its buffers (about 2.3 MB, allocated once by the constructor, nothing per sweep) and,
// once a grid shape calls for two threads, one worker thread that sleeps between runs. Not to
// be shared between threads.
class SchnellSweep
{
public:
    SchnellSweep();
    ~SchnellSweep();
    SchnellSweep(const SchnellSweep&) = delete;
    SchnellSweep& operator=(const SchnellSweep&) = delete;

    // Takes the values and kinds of columns 0 .. nx + 1 and rows 0 .. ny + 1. nx and ny above
    // RasterStride - 2 are a caller error and are limited to it.
    void Laden(const TRaster& raster, int nx, int ny);

    // One sweep over the interior, rows top to bottom, each row left to right, in place.
    // Returns the summed absolute change of all updated cells (AbweichungsSumme).
    std::int64_t Sweep();

    // Writes the values of the cells that the sweep may change (interior cells that were free
    // or inner edge at Laden) back into the grid; nothing else is touched.
    void Zurueckschreiben(TRaster& raster) const;

    // For tests and benchmarks. A path that is not available falls back to the next narrower
    // one. Both take effect at the next Laden.
    void PfadWaehlen(SweepPfad pfad);
    void ThreadsWaehlen(SweepThreads threads);

    // The path the last Laden chose, and whether the last sweep ran on two threads (before the
    // first sweep after Laden: whether two may be used). With SweepThreads::Automatisch the
    // sweeps of a shape that may gain from two threads are timed both ways and the faster way
    // is used; other shapes stay on one thread.
    SweepPfad AktiverPfad() const;
    bool ZweiThreadsAktiv() const;

    struct Zustand;

private:
    std::unique_ptr<Zustand> zustand_;
};

// Laden, one Sweep and Zurueckschreiben in one call, with a buffer kept per calling thread.
std::int64_t SweepSchnell(TRaster& raster, int nx, int ny);

} // namespace dachvis
