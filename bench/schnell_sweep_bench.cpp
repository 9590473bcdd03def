// Cell updates per second of the row-by-row sweep: the plain loop next to the fast sweep on
// each of its paths, and what the run loop pays for taking the grid in and out.
#include "model/raster.h"
#include "model/schnell_sweep.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

namespace dachvis {
namespace {

// A roof as the program builds it: fixed edges, a drain point, a skylight of constant value
// and a paved strip of flowing cells, the interior started from the edge values.
std::unique_ptr<TRaster> Dach(int n)
{
    auto r = std::make_unique<TRaster>();
    r->AnzHor = n;
    r->AnzVer = n;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const int i = RasterIndex(x, y);
            const bool rand = x == 0 || y == 0 || x == n - 1 || y == n - 1;
            r->Arten[i] = rand ? paKonstantWert : paFrei;
            r->Werte[i] = rand ? 100 * WertEinsProzent : (50 + 50 * x / n) * WertEinsProzent;
        }
    }
    for (int y = n / 5; y < n / 3; ++y) {
        for (int x = n / 2; x < 3 * n / 4; ++x) {
            r->Arten[RasterIndex(x, y)] = paKonstantWert;
            r->Werte[RasterIndex(x, y)] = 80 * WertEinsProzent;
        }
    }
    for (int y = 2 * n / 3; y < 2 * n / 3 + n / 20 + 1; ++y) {
        for (int x = n / 10; x < n / 2; ++x) {
            r->Arten[RasterIndex(x, y)] = paFliessend;
            r->Werte[RasterIndex(x, y)] = (10 + x / 4) * WertEinsProzent;
        }
    }
    const int a = RasterIndex(2 * n / 5, 3 * n / 5);
    r->Arten[a] = paAbflussPunkt;
    r->Werte[a] = 0;
    return r;
}

// The straightforward loop, as one would write it from the rule: test the kind, sum the eight
// neighbours, divide, accumulate the change, store. Built with -O3 -march=native.
__attribute__((noinline)) std::int64_t EinfacherSweep(TRaster& r, int nx, int ny)
{
    std::int64_t summe = 0;
    RasterWert* w = r.Werte.data();
    const TPunktArt* a = r.Arten.data();
    for (int y = 1; y <= ny; ++y) {
        for (int x = 1; x <= nx; ++x) {
            const int i = x + RasterStride * y;
            RasterWert neu;
            if (a[i] == paFrei) {
                const std::int32_t s = w[i - 501] + w[i - 500] + w[i - 499] + w[i - 1] + w[i + 1]
                    + w[i + 499] + w[i + 500] + w[i + 501];
                neu = s / 8;
            } else if (a[i] == paInnenRand) {
                std::int32_t s = 0;
                std::int32_t anzahl = 0;
                for (int v : { -501, -500, -499, -1, 1, 499, 500, 501 }) {
                    if (a[i + v] == paFrei || a[i + v] == paKonstantWert) {
                        s += w[i + v];
                        ++anzahl;
                    }
                }
                if (anzahl == 0)
                    continue;
                neu = s / anzahl;
            } else {
                continue;
            }
            const RasterWert alt = w[i];
            summe += alt > neu ? std::int64_t { alt } - neu : std::int64_t { neu } - alt;
            w[i] = neu;
        }
    }
    return summe;
}

using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point von, Uhr::time_point bis)
{
    return std::chrono::duration<double>(bis - von).count();
}

void ZellenProSekunde(benchmark::State& state, int n)
{
    state.counters["Zellen/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * (n - 2) * (n - 2), benchmark::Counter::kIsRate);
}

// Side by side in one run: each iteration times one sweep of the plain loop and one of the fast
// sweep (automatic path and threads) on two copies of the same roof. On a loaded machine single
// sweeps get preempted, so the fastest sweep of each kind is reported next to the mean.
void BM_Vergleich(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto einfach = Dach(n);
    auto schnell = Dach(n);
    SchnellSweep sweep;
    sweep.Laden(*schnell, n - 2, n - 2);
    double zeitEinfach = 0;
    double zeitSchnell = 0;
    double besteEinfach = 1e9;
    double besteSchnell = 1e9;
    for (auto _ : state) {
        const auto t0 = Uhr::now();
        benchmark::DoNotOptimize(EinfacherSweep(*einfach, n - 2, n - 2));
        const auto t1 = Uhr::now();
        benchmark::DoNotOptimize(sweep.Sweep());
        const auto t2 = Uhr::now();
        zeitEinfach += Sekunden(t0, t1);
        zeitSchnell += Sekunden(t1, t2);
        besteEinfach = std::min(besteEinfach, Sekunden(t0, t1));
        besteSchnell = std::min(besteSchnell, Sekunden(t1, t2));
        state.SetIterationTime(Sekunden(t0, t2));
    }
    const double zellen = static_cast<double>(n - 2) * (n - 2);
    const double sweeps = static_cast<double>(state.iterations());
    state.counters["einfach_Zellen/s"] = zellen * sweeps / zeitEinfach;
    state.counters["schnell_Zellen/s"] = zellen * sweeps / zeitSchnell;
    state.counters["Faktor"] = zeitEinfach / zeitSchnell;
    state.counters["einfach_best_Zellen/s"] = zellen / besteEinfach;
    state.counters["schnell_best_Zellen/s"] = zellen / besteSchnell;
    state.counters["Faktor_best"] = besteEinfach / besteSchnell;
    state.counters["zwei_Threads"] = sweep.ZweiThreadsAktiv() ? 1 : 0;
}
BENCHMARK(BM_Vergleich)->Arg(150)->Arg(499)->UseManualTime()->MinTime(1.0);

void BM_Einfach(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto r = Dach(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(EinfacherSweep(*r, n - 2, n - 2));
    ZellenProSekunde(state, n);
}
BENCHMARK(BM_Einfach)->Arg(150)->Arg(499);

// One path with one or two threads: n, path, threads.
void BM_Schnell(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const auto pfad = static_cast<SweepPfad>(state.range(1));
    if (!SweepPfadVerfuegbar(pfad)) {
        state.SkipWithError("path not available on this processor");
        return;
    }
    auto r = Dach(n);
    SchnellSweep sweep;
    sweep.PfadWaehlen(pfad);
    sweep.ThreadsWaehlen(static_cast<SweepThreads>(state.range(2)));
    sweep.Laden(*r, n - 2, n - 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(sweep.Sweep());
    ZellenProSekunde(state, n);
}
BENCHMARK(BM_Schnell)
    ->ArgNames({ "n", "pfad", "threads" })
    ->ArgsProduct({ { 150, 499 },
        { static_cast<int>(SweepPfad::Skalar), static_cast<int>(SweepPfad::Avx2),
            static_cast<int>(SweepPfad::Avx512) },
        { static_cast<int>(SweepThreads::Einer) } });
// Two threads: wall-clock time, the CPU time of the caller's thread alone says nothing.
BENCHMARK(BM_Schnell)
    ->ArgNames({ "n", "pfad", "threads" })
    ->ArgsProduct({ { 150, 499 },
        { static_cast<int>(SweepPfad::Skalar), static_cast<int>(SweepPfad::Avx2),
            static_cast<int>(SweepPfad::Avx512) },
        { static_cast<int>(SweepThreads::Zwei) } })
    ->UseRealTime();

// What the run loop does between two progress points: take the grid, sweep RefreshAnz times,
// write it back. n, RefreshAnz.
void BM_Laufschleife(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const auto refreshAnz = static_cast<int>(state.range(1));
    auto r = Dach(n);
    SchnellSweep sweep;
    for (auto _ : state) {
        sweep.Laden(*r, n - 2, n - 2);
        for (int k = 0; k < refreshAnz; ++k)
            benchmark::DoNotOptimize(sweep.Sweep());
        sweep.Zurueckschreiben(*r);
    }
    state.counters["Zellen/s"] = benchmark::Counter(static_cast<double>(state.iterations())
            * refreshAnz * (n - 2) * (n - 2),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Laufschleife)
    ->ArgNames({ "n", "refresh" })
    ->ArgsProduct({ { 150, 499 }, { 1, 50 } });

} // namespace
} // namespace dachvis
