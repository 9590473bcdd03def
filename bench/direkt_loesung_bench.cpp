// The direct solve against the fast sweep run to the default criterion, on the roof of a first
// start (default settings) and on the same roof with disturbances of every kind; the ratio of
// the two times and the solve's peak heap. The hard roofs, insulated serpentine corridors, with
// the route the solve takes on them.
#include "model/berechnung.h"
#include "model/dach_modell.h"
#include "model/direkt_loesung.h"
#include "model/einstellungen.h"
#include "model/kern_felder.h"
#include "model/programmstart.h"
#include "model/schnell_sweep.h"

#include "../tests/gemeinsam/harte_daecher.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <new>
#include <string>
#include <thread>

// Heap high-water mark, for the peak memory of one solve.
namespace {
std::atomic<long long> belegt { 0 };
std::atomic<long long> spitze { 0 };

void* Holen(std::size_t groesse, std::size_t ausrichtung = 0)
{
    // aligned_alloc wants a multiple of the alignment.
    void* p = ausrichtung == 0
        ? std::malloc(groesse == 0 ? 1 : groesse)
        : std::aligned_alloc(ausrichtung, (groesse + ausrichtung - 1) / ausrichtung * ausrichtung);
    if (!p)
        throw std::bad_alloc();
    const long long jetzt = belegt += static_cast<long long>(malloc_usable_size(p));
    long long alt = spitze.load();
    while (jetzt > alt && !spitze.compare_exchange_weak(alt, jetzt)) { }
    return p;
}

void Freigeben(void* p) noexcept
{
    if (!p)
        return;
    belegt -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
} // namespace

void* operator new(std::size_t groesse)
{
    return Holen(groesse);
}
void* operator new[](std::size_t groesse)
{
    return Holen(groesse);
}
void operator delete(void* p) noexcept
{
    Freigeben(p);
}
void operator delete[](void* p) noexcept
{
    Freigeben(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    Freigeben(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    Freigeben(p);
}
// The solve's large arrays come aligned to huge pages.
void* operator new(std::size_t groesse, std::align_val_t ausrichtung)
{
    return Holen(groesse, static_cast<std::size_t>(ausrichtung));
}
void* operator new[](std::size_t groesse, std::align_val_t ausrichtung)
{
    return Holen(groesse, static_cast<std::size_t>(ausrichtung));
}
void operator delete(void* p, std::align_val_t) noexcept
{
    Freigeben(p);
}
void operator delete[](void* p, std::align_val_t) noexcept
{
    Freigeben(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    Freigeben(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    Freigeben(p);
}

namespace dachvis {
namespace {

// n x n points from the defaults of a first start; with stoerungen, a skylight, a second leak
// at 0 %, a paving whose value grows to the right, and a thin inner-edge wall with a frame.
void DachBauen(DachModell& modell, int n, bool stoerungen)
{
    KernFelder felder(modell);
    Starten(modell, felder, TEinstellungen {}, [] {});
    felder.Eingeben(Feld::AnzHor, std::to_string(n));
    felder.Eingeben(Feld::AnzVer, std::to_string(n));
    if (!stoerungen)
        return;
    TRaster& r = modell.Raster();
    const auto kasten
        = [&](double x0, double y0, double x1, double y1, TPunktArt art, double prozent) {
              for (int y = static_cast<int>(y0 * n); y <= static_cast<int>(y1 * n); ++y)
                  for (int x = static_cast<int>(x0 * n); x <= static_cast<int>(x1 * n); ++x) {
                      r.Arten[RasterIndex(x, y)] = art;
                      r.Werte[RasterIndex(x, y)]
                          = ProzentToWert(art == paFliessend ? prozent + 30.0 * x / n : prozent);
                  }
          };
    kasten(0.10, 0.10, 0.25, 0.20, paKonstantWert, 60);
    kasten(0.70, 0.15, 0.73, 0.18, paKonstantWert, 0);
    kasten(0.15, 0.65, 0.45, 0.80, paFliessend, 20);
    kasten(0.55, 0.30, 0.55, 0.90, paInnenRand, 50);
    kasten(0.09, 0.09, 0.26, 0.09, paInnenRand, 50);
    kasten(0.09, 0.21, 0.26, 0.21, paInnenRand, 50);
}

// Solves a fresh copy of start in raster at each iteration; reports the last solve's figures
// and the most heap it held beyond what was there before it.
void Messen(benchmark::State& state, const TRaster& start, TRaster& raster)
{
    long long hoechst = 0;
    DirektErgebnis ergebnis;
    for (auto _ : state) {
        state.PauseTiming();
        raster = start;
        const long long vorher = belegt.load();
        spitze = vorher;
        state.ResumeTiming();
        ergebnis = DirektLoesen(raster);
        hoechst = std::max(hoechst, spitze.load() - vorher);
    }
    state.counters["Schritte"] = ergebnis.Schritte;
    state.counters["Runden"] = ergebnis.Runden;
    state.counters["Weg"] = static_cast<double>(ergebnis.Weg);
    state.counters["Exakt"] = ergebnis.Status == DirektStatus::Exakt;
    state.counters["Spitze_MB"] = static_cast<double>(hoechst) / (1024.0 * 1024.0);
}

void BM_DirektLoesen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    DachModell modell;
    DachBauen(modell, n, state.range(1) != 0);
    const auto start = std::make_unique<TRaster>(modell.Raster());
    Messen(state, *start, modell.Raster());
}
BENCHMARK(BM_DirektLoesen)
    ->ArgsProduct({ { 150, 499 }, { 0, 1 } })
    ->ArgNames({ "n", "stoerungen" })
    ->Unit(benchmark::kMillisecond);

// The same, but each solve on a thread of its own, as the window runs it: what the process
// kept from the earlier solve (buffers, hierarchy, bound) serves it. With vorrat 0 nothing is
// kept, as for the process's very first solve. The time is the processor time of the solving
// thread, which a busy machine disturbs less than the wall clock.
void BM_DirektLoesenErstmals(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    DachModell modell;
    DachBauen(modell, n, state.range(1) != 0);
    const auto start = std::make_unique<TRaster>(modell.Raster());
    DirektSteuerung steuerung;
    steuerung.OhneVorrat = state.range(2) == 0;
    DirektErgebnis ergebnis;
    const auto fadenZeit = [] {
        timespec t {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
    };
    for (auto _ : state) {
        modell.Raster() = *start;
        double sekunden = 0;
        std::thread faden([&] {
            const double t0 = fadenZeit();
            ergebnis = DirektLoesen(modell.Raster(), steuerung);
            sekunden = fadenZeit() - t0;
        });
        faden.join();
        state.SetIterationTime(sekunden);
    }
    state.counters["Schritte"] = ergebnis.Schritte;
    state.counters["Exakt"] = ergebnis.Status == DirektStatus::Exakt;
}
BENCHMARK(BM_DirektLoesenErstmals)
    ->ArgsProduct({ { 150, 499 }, { 0, 1 }, { 1, 0 } })
    ->ArgNames({ "n", "stoerungen", "vorrat" })
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

double Sekunden(std::chrono::steady_clock::time_point seit)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - seit).count();
}

// The fast sweep until the summed change falls below the default criterion (5 percent
// points), as "Neuberechnung" runs it; the direct solve's time on the same grid beside it.
void BM_SweepBisKriterium(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    DachModell modell;
    DachBauen(modell, n, state.range(1) != 0);
    const auto start = std::make_unique<TRaster>(modell.Raster());
    const std::int64_t kriterium = ProzentToWert(TEinstellungen {}.AbbruchKriterium);
    SchnellSweep& schnell = modell.Schnell();
    int iterationen = 0;
    double sweepZeit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        modell.Raster() = *start;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        schnell.Laden(modell.Raster(), n - 2, n - 2);
        iterationen = 0;
        for (std::int64_t summe = kriterium; summe >= kriterium && iterationen < 100000;) {
            summe = schnell.Sweep();
            ++iterationen;
        }
        schnell.Zurueckschreiben(modell.Raster());
        sweepZeit = Sekunden(t0);
    }
    // The solve's best of three, as the benchmark above measures it.
    double direktZeit = 1e9;
    for (int wiederholung = 0; wiederholung < 3; ++wiederholung) {
        modell.Raster() = *start;
        const auto t0 = std::chrono::steady_clock::now();
        DirektLoesen(modell.Raster());
        direktZeit = std::min(direktZeit, Sekunden(t0));
    }
    state.counters["Iterationen"] = iterationen;
    state.counters["Direkt_ms"] = direktZeit * 1000.0;
    state.counters["Verhaeltnis"] = sweepZeit / direktZeit;
}
BENCHMARK(BM_SweepBisKriterium)
    ->ArgsProduct({ { 150, 499 }, { 0, 1 } })
    ->ArgNames({ "n", "stoerungen" })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The insulated serpentine corridor at the sizes where the conjugate gradients alone stalled or
// rounded wrongly; Weg: 1 multigrid, 2 factorisation.
void BM_DirektSerpentine(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const auto start = std::make_unique<TRaster>();
    test::SerpentinenDach(*start, n);
    auto raster = std::make_unique<TRaster>();
    Messen(state, *start, *raster);
}
BENCHMARK(BM_DirektSerpentine)
    ->Arg(180)
    ->Arg(250)
    ->Arg(499)
    ->ArgName("n")
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dachvis
