// The overlays' cost against a progress point's drawing at 150 x 150 points on the default
// roof, on the memory canvas of the headless pictures (the window's canvas has a benchmark of
// its own); then the overlays' parts alone.
#include "analyse/isolinien.h"
#include "analyse/strom_pfeile.h"
#include "display/speicher_canvas.h"
#include "ueberlagerung_messung.h"

#include <vector>

namespace dachvis {
namespace {

void ProgressPunktBench(benchmark::State& state)
{
    SpeicherCanvas canvas(611, 522);
    // On one thread: the whole work of the overlays, as a headless picture has it.
    ProgressPunktMessen(state, canvas, Ablauf::Nacheinander);
}
BENCHMARK(ProgressPunktBench)->Apply(UeberlagerungsArgumente);

// The geometry alone, without drawing.
void IsolinienRechnenBench(benchmark::State& state)
{
    BenchDach& dach = StandardDach();
    IsolinienRechner rechner;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            rechner.Berechnen(dach.modell.Raster(), static_cast<int>(state.range(0)), 611, 522));
}
BENCHMARK(IsolinienRechnenBench)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

void StromPfeileRechnenBench(benchmark::State& state)
{
    BenchDach& dach = StandardDach();
    for (auto _ : state)
        benchmark::DoNotOptimize(StromPfeileBerechnen(
            dach.modell.Raster(), dach.modell.Dach.SizeHor, dach.modell.Dach.SizeVer, 611, 522));
}
BENCHMARK(StromPfeileRechnenBench)->Unit(benchmark::kMicrosecond);

// The drawing alone: the arrows and the lines computed once, drawn on the memory canvas.
void GlatteLinienBench(benchmark::State& state)
{
    BenchDach& dach = StandardDach();
    SpeicherCanvas canvas(611, 522);
    FeldBild bild;
    bild.FeldZeichnen(dach.modell.Raster(), dach.farben, canvas);
    std::vector<std::vector<PunktF>> linien;
    if (state.range(0) == 0) {
        IsolinienRechner rechner;
        for (Isolinie& l : rechner.Berechnen(dach.modell.Raster(), 10, 611, 522))
            linien.push_back(std::move(l.Punkte));
    } else {
        for (const StromPfeil& p : StromPfeileBerechnen(
                 dach.modell.Raster(), dach.modell.Dach.SizeHor, dach.modell.Dach.SizeVer, 611, 522)
                                       .Pfeile) {
            const PfeilLinien l = PfeilZuLinien(p);
            linien.emplace_back(std::begin(l.Schaft), std::end(l.Schaft));
            linien.emplace_back(std::begin(l.Kopf), std::end(l.Kopf));
        }
    }
    for (auto _ : state) {
        for (const auto& l : linien)
            canvas.GlatteLinie(l, Schwarz, 1.2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(GlatteLinienBench)->ArgName("Iso_Pfeile")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dachvis
