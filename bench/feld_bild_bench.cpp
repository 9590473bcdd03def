// Frames per second of the field picture: building the pixel block for a paint area, handed to
// a canvas that only takes it.
#include "display/feld_bild.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace dachvis {
namespace {

class NurBlock : public Canvas
{
public:
    NurBlock(int w, int h)
        : w_(w)
        , h_(h)
    { }
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void MoveTo(int, int) override { }
    void LineTo(int, int) override { }
    void FillRect(const Rect&) override { }
    void Ellipse(const Rect&) override { }
    void CopyRect(const Rect&, const Canvas&, const Rect&) override { }
    void DrawDib(int, int, const DibKopf&, std::span<const std::uint8_t> bits) override
    {
        benchmark::DoNotOptimize(bits.data());
        benchmark::ClobberMemory();
    }
    void TextOut(int, int, std::string_view) override { }
    int TextWidth(std::string_view) const override { return 0; }

private:
    int w_;
    int h_;
};

// A grid of n x n points with white edges and a slope of values inside.
std::unique_ptr<TRaster> Gitter(int n)
{
    auto r = std::make_unique<TRaster>();
    r->AnzHor = n;
    r->AnzVer = n;
    for (int y = 0; y <= n; ++y) {
        for (int x = 0; x <= n; ++x) {
            const bool rand = x == 0 || y == 0 || x == n - 1 || y == n - 1;
            r->Arten[RasterIndex(x, y)] = rand ? paKonstantWert : paFrei;
            r->Werte[RasterIndex(x, y)] = ProzentToWert(100.0 * (x + y) / (2.0 * n));
        }
    }
    return r;
}

void FeldZeichnenBench(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    const auto raster = Gitter(static_cast<int>(state.range(2)));
    TFarbTabelle farben {};
    SetFarbSchema(farben, 4);
    NurBlock canvas(w, h);
    FeldBild bild;
    for (auto _ : state)
        bild.FeldZeichnen(*raster, farben, canvas);
    state.counters["Bilder/s"]
        = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(FeldZeichnenBench)
    ->ArgNames({ "W", "H", "Punkte" })
    ->Args({ 611, 522, 100 })
    ->Args({ 611, 522, 499 })
    ->Args({ 1280, 1024, 100 })
    ->Args({ 1280, 1024, 499 })
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dachvis
