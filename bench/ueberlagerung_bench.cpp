// The overlays' cost against a progress point's drawing: at 150 x 150 points on the default
// roof, the field picture alone (what the solver draws at each progress point) and each
// overlay on top, on the memory canvas of the headless pictures.
#include "analyse/strom_pfeile.h"
#include "analyse/ueberlagerung.h"
#include "display/feld_bild.h"
#include "display/speicher_canvas.h"
#include "model/dach_modell.h"
#include "model/einstellungen.h"
#include "model/kern_felder.h"
#include "model/programmstart.h"
#include "model/solver.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace dachvis {
namespace {

struct Dach
{
    DachModell modell;
    TFarbTabelle farben {};
};

// The first-start roof at 150 x 150 points, relaxed far enough to show its field.
Dach& StandardDach()
{
    static const std::unique_ptr<Dach> dach = [] {
        auto d = std::make_unique<Dach>();
        KernFelder felder(d->modell);
        Starten(d->modell, felder, TEinstellungen {}, {});
        SetFarbSchema(d->farben, 5);
        for (int i = 0; i < 3000; ++i)
            SweepZeilenweise(d->modell.Raster(), 148, 148);
        return d;
    }();
    return *dach;
}

enum Was { NurFeld, Isolinien, Strom, Legende, Alle };

void UeberlagerungBench(benchmark::State& state)
{
    Dach& dach = StandardDach();
    const auto was = static_cast<Was>(state.range(0));
    UeberlagerungsWahl wahl;
    wahl.Isolinien = was == Isolinien || was == Alle;
    wahl.Stromrichtung = was == Strom || was == Alle;
    wahl.Legende = was == Legende || was == Alle;
    SpeicherCanvas canvas(611, 522);
    FeldBild bild;
    Ueberlagerung ueberlagerung;
    bild.FeldZeichnen(dach.modell.Raster(), dach.farben, canvas);
    for (auto _ : state) {
        if (was == NurFeld)
            bild.FeldZeichnen(dach.modell.Raster(), dach.farben, canvas);
        else
            ueberlagerung.Zeichnen(canvas, dach.modell.Raster(), dach.farben,
                dach.modell.Dach.SizeHor, dach.modell.Dach.SizeVer, wahl);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(UeberlagerungBench)
    ->ArgName("Feld_Iso_Strom_Legende_Alle")
    ->DenseRange(NurFeld, Alle)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dachvis

namespace dachvis {
namespace {

// The geometry alone, without drawing.
void IsolinienRechnenBench(benchmark::State& state)
{
    Dach& dach = StandardDach();
    IsolinienRechner rechner;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            rechner.Berechnen(dach.modell.Raster(), static_cast<int>(state.range(0)), 611, 522));
}
BENCHMARK(IsolinienRechnenBench)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

void StromPfeileRechnenBench(benchmark::State& state)
{
    Dach& dach = StandardDach();
    for (auto _ : state)
        benchmark::DoNotOptimize(StromPfeileBerechnen(
            dach.modell.Raster(), dach.modell.Dach.SizeHor, dach.modell.Dach.SizeVer, 611, 522));
}
BENCHMARK(StromPfeileRechnenBench)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dachvis
