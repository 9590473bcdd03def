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

// How the overlays are drawn at a progress point: after the field on the same thread, or (as
// the window does) traced on a second thread while the field is drawn.
enum class Ablauf { Nacheinander, Nebenher };

// Progress points drawn in pairs, one without the overlays and one with those the benchmark's
// argument picks, each as the window draws it: the field picture, the overlays on top, and
// (where there is a screen) the picture shown at the end, which zeigen does around the drawing
// it is given. The counters give the point's drawing without the overlays ("Feld_us"), what
// the overlays add to it ("Ueberlagerungen_us"), and "Anteil", the one over the other, which is
// to stay below 0.2. The pairs keep both halves under the same conditions of the machine.
inline void ProgressPunktMessen(benchmark::State& state, Canvas& canvas, Ablauf ablauf,
    const std::function<void(const std::function<void()>&)>& zeigen = {})
{
    using Uhr = std::chrono::steady_clock;
    BenchDach& dach = StandardDach();
    const UeberlagerungsWahl wahl = UeberlagerungenAus(state.range(0));
    FeldBild bild;
    Ueberlagerung ueberlagerung;
    const auto feld = [&] { bild.FeldZeichnen(dach.modell.Raster(), dach.farben, canvas); };
    const auto mitUeberlagerungen = [&] {
        if (ablauf == Ablauf::Nebenher) {
            ueberlagerung.MitFeldZeichnen(canvas, feld, dach.modell.Raster(), dach.farben,
                dach.modell.Dach.SizeHor, dach.modell.Dach.SizeVer, wahl);
        } else {
            feld();
            ueberlagerung.Zeichnen(canvas, dach.modell.Raster(), dach.farben,
                dach.modell.Dach.SizeHor, dach.modell.Dach.SizeVer, wahl);
        }
        benchmark::ClobberMemory();
    };
    const auto punkt = [&](const std::function<void()>& zeichnen) {
        if (zeigen)
            zeigen(zeichnen);
        else
            zeichnen();
    };
    std::chrono::duration<double> ohne {};
    std::chrono::duration<double> mit {};
    for (auto _ : state) {
        const auto start = Uhr::now();
        punkt(feld);
        const auto mitte = Uhr::now();
        punkt(mitUeberlagerungen);
        const auto ende = Uhr::now();
        ohne += mitte - start;
        mit += ende - mitte;
    }
    using benchmark::Counter;
    state.counters["Feld_us"] = Counter(ohne.count() * 1e6, Counter::kAvgIterations);
    state.counters["Ueberlagerungen_us"]
        = Counter((mit - ohne).count() * 1e6, Counter::kAvgIterations);
    state.counters["Anteil"] = ohne.count() > 0 ? (mit - ohne).count() / ohne.count() : 0.0;
}

} // namespace dachvis
