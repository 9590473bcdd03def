// Cell updates per second of the plain sweeps, on a roof built as the program builds it.
#include "model/dach_modell.h"
#include "model/feld_anzeige.h"
#include "model/init_raster.h"
#include "model/solver.h"

#include <benchmark/benchmark.h>

namespace dachvis {
namespace {

class OhneFelder final : public FeldAnzeige
{
public:
    void WertZeigen(Feld, double) override { }
    void NeuZeichnen() override { }
};

// n x n points on a 15 m x 10 m roof with the default edges and the drain point at 6 m / 6 m.
void DachBauen(DachModell& modell, int n)
{
    modell.Dach.SizeHor = 15;
    modell.Dach.SizeVer = 10;
    modell.Dach.APosHor = 6;
    modell.Dach.APosVer = 6;
    modell.Dach.Links = 100;
    modell.Dach.Oben = 80;
    modell.Dach.Rechts = 60;
    modell.Dach.Unten = 100;
    modell.Raster().AnzHor = n;
    modell.Raster().AnzVer = n;
    OhneFelder felder;
    InitRaster(modell, felder);
}

void ZellenProSekunde(benchmark::State& state, double zellenProSweep)
{
    state.counters["Zellen/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * zellenProSweep, benchmark::Counter::kIsRate);
}

void BM_SweepZeilenweise(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    DachModell modell;
    DachBauen(modell, n);
    for (auto _ : state)
        benchmark::DoNotOptimize(SweepZeilenweise(modell.Raster(), n - 2, n - 2));
    ZellenProSekunde(state, static_cast<double>(n - 2) * (n - 2));
}
BENCHMARK(BM_SweepZeilenweise)->Arg(150)->Arg(499);

// The random order makes (nx * ny) / 2 * 2 updates and draws one number for each.
void BM_SweepZufall(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    DachModell modell;
    DachBauen(modell, n);
    for (auto _ : state)
        benchmark::DoNotOptimize(SweepZufall(modell.Raster(), n - 2, n - 2, modell.Zufall));
    ZellenProSekunde(state, static_cast<double>((n - 2) * (n - 2) / 2 * 2));
}
BENCHMARK(BM_SweepZufall)->Arg(150)->Arg(499);

} // namespace
} // namespace dachvis
