// What the overlay benchmarks share: the roof they draw, and the measure of the overlays
// against a progress point's drawing on any canvas.
#pragma once

#include "analyse/ueberlagerung.h"
#include "display/farb_tabelle.h"
#include "display/feld_bild.h"
#include "model/dach_modell.h"
#include "model/einstellungen.h"
#include "model/kern_felder.h"
#include "model/programmstart.h"
#include "model/solver.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>

namespace dachvis {

struct BenchDach
{
    DachModell modell;
    TFarbTabelle farben {};
};

// The first-start roof at 150 x 150 points, relaxed far enough to show its field, in the
// default colour scheme.
inline BenchDach& StandardDach()
{
    static const std::unique_ptr<BenchDach> dach = [] {
        auto d = std::make_unique<BenchDach>();
        KernFelder felder(d->modell);
        Starten(d->modell, felder, TEinstellungen {}, {});
        SetFarbSchema(d->farben, 5);
        for (int i = 0; i < 3000; ++i)
            SweepZeilenweise(d->modell.Raster(), 148, 148);
        return d;
    }();
    return *dach;
}

// The overlays a benchmark's argument picks: 1 the lines (at the first start's spacing), 2 the
// arrows, 4 the scale, and their sums; 7 is all of them.
inline UeberlagerungsWahl UeberlagerungenAus(std::int64_t auswahl)
{
    UeberlagerungsWahl wahl;
    wahl.Isolinien = (auswahl & 1) != 0;
    wahl.Stromrichtung = (auswahl & 2) != 0;
    wahl.Legende = (auswahl & 4) != 0;
    return wahl;
}

// The arguments of a progress point's benchmark: each overlay alone, then all.
inline void UeberlagerungsArgumente(benchmark::internal::Benchmark* b)
{
    b->ArgName("Iso1_Strom2_Legende4")->Arg(1)->Arg(2)->Arg(4)->Arg(7);
    b->Unit(benchmark::kMicrosecond);
}

// A progress point as the window draws it: the field picture, then the overlays the
// benchmark's argument picks on top, and (where there is a screen) the picture shown at the
// end, which zeigen does around the drawing it is given. The counters give the point's drawing without the overlays and the
// overlays alone, per point, and "Anteil", the overlays' share of the drawing, which is to
// stay below 0.2.
inline void ProgressPunktMessen(benchmark::State& state, Canvas& canvas,
    const std::function<void(const std::function<void()>&)>& zeigen = {})
{
    using Uhr = std::chrono::steady_clock;
    BenchDach& dach = StandardDach();
    const UeberlagerungsWahl wahl = UeberlagerungenAus(state.range(0));
    FeldBild bild;
    Ueberlagerung ueberlagerung;
    std::chrono::duration<double> feld {};
    std::chrono::duration<double> ueber {};
    for (auto _ : state) {
        Uhr::time_point mitte;
        Uhr::time_point gezeichnet;
        const auto zeichnen = [&] {
            bild.FeldZeichnen(dach.modell.Raster(), dach.farben, canvas);
            mitte = Uhr::now();
            ueberlagerung.Zeichnen(canvas, dach.modell.Raster(), dach.farben,
                dach.modell.Dach.SizeHor, dach.modell.Dach.SizeVer, wahl);
            benchmark::ClobberMemory();
            gezeichnet = Uhr::now();
        };
        const auto start = Uhr::now();
        if (zeigen)
            zeigen(zeichnen);
        else
            zeichnen();
        const auto ende = Uhr::now();
        feld += (mitte - start) + (ende - gezeichnet);
        ueber += gezeichnet - mitte;
    }
    using benchmark::Counter;
    state.counters["Feld_us"] = Counter(feld.count() * 1e6, Counter::kAvgIterations);
    state.counters["Ueberlagerungen_us"] = Counter(ueber.count() * 1e6, Counter::kAvgIterations);
    state.counters["Anteil"] = feld.count() > 0 ? ueber.count() / feld.count() : 0.0;
}

} // namespace dachvis
