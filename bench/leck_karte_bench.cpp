// The leak map on a default roof of 150 x 150 and 499 x 499 points with 12 readings: one
// factorisation, the selected inversion and a solve per probe point.
#include "analyse/leck_karte.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace dachvis;

struct BenchDach
{
    std::unique_ptr<TRaster> Raster = std::make_unique<TRaster>();
    TDachParameter Dach;
    std::vector<SondenMessung> Messungen;

    explicit BenchDach(int n)
    {
        TRaster& r = *Raster;
        r.AnzHor = n;
        r.AnzVer = n;
        Dach.SizeHor = 20;
        Dach.SizeVer = 20;
        Dach.Links = Dach.Rechts = Dach.Oben = Dach.Unten = 100;
        Dach.APunkt = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const bool rand = x == 0 || y == 0 || x == n - 1 || y == n - 1;
                r.Arten[RasterIndex(x, y)] = rand ? paKonstantWert : paFrei;
                r.Werte[RasterIndex(x, y)] = ProzentToWert(rand ? 100 : 80);
            }
        }
        // An inner-edge wall across a third of the roof and a constant block.
        for (int x = n / 5; x < n / 2; ++x)
            r.Arten[RasterIndex(x, n / 3)] = paInnenRand;
        for (int y = 2 * n / 3; y < 2 * n / 3 + n / 10; ++y)
            for (int x = 2 * n / 3; x < 2 * n / 3 + n / 10; ++x)
                r.Arten[RasterIndex(x, y)] = paKonstantWert;
        // Twelve readings about the roof, a metre apart, with the steps a leak near
        // (12 m, 7 m) would roughly give.
        for (int k = 0; k < 12; ++k) {
            const double x = 2.0 + 1.4 * k;
            const double y = 3.0 + 1.1 * k;
            const bool waagrecht = k % 2 == 0;
            Messungen.push_back({ x, y, waagrecht ? x + 1 : x, waagrecht ? y : y + 1,
                waagrecht ? (x < 12 ? 1 : -1) : (y < 7 ? 1 : -1) });
        }
    }
};

void LeckKarteRechnen(benchmark::State& state)
{
    const BenchDach dach(static_cast<int>(state.range(0)));
    LeckStatus status = LeckStatus::UngueltigeEingabe;
    for (auto _ : state) {
        const LeckKarte karte
            = LeckKarteBerechnen(*dach.Raster, dach.Dach, dach.Messungen, StandardMessRauschen);
        status = karte.Status;
        benchmark::DoNotOptimize(karte.Wahrscheinlichkeit.data());
    }
    if (status != LeckStatus::Fertig)
        state.SkipWithError("the map was not computed");
}
// The probe points' solves run on two threads: the processor time is the whole process's.
BENCHMARK(LeckKarteRechnen)
    ->Arg(150)
    ->Arg(499)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

void NaechsteMessungRechnen(benchmark::State& state)
{
    const BenchDach dach(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const MessVorschlag v = NaechsteMessung(*dach.Raster, dach.Dach, dach.Messungen);
        benchmark::DoNotOptimize(v.ErwarteteFlaeche90);
    }
}
BENCHMARK(NaechsteMessungRechnen)->Arg(150)->Unit(benchmark::kMillisecond);

} // namespace
