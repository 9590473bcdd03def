#include "display/feld_bild.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace dachvis {

namespace {

// 3 bytes per pixel and w mod 4 bytes of padding: 3w + w mod 4 is always a multiple of four.
constexpr std::int64_t ZeilenBytes(std::int64_t w)
{
    return 3 * w + w % 4;
}

constexpr int ZeilenImFeld = RasterZellen / RasterStride;

// Calls zeichne(p) for the pixel position p = i * laenge / size, rounded half to even, of
// every whole metre i from 1 to the integer part of size. With more metres than pixels the
// positions lie less than a pixel apart, so they are exactly the pixels from the first to the
// last; walking those instead of every metre keeps a huge size from stalling the paint.
template <typename Zeichne> void MeterPositionen(int laenge, double size, Zeichne zeichne)
{
    if (!std::isfinite(size) || size < 1.0)
        return;
    const double meter = std::floor(size);
    const auto position
        = [&](double i) { return static_cast<int>(std::nearbyint(i * laenge / size)); };
    if (meter <= static_cast<double>(laenge) + 1.0) {
        const int n = static_cast<int>(meter);
        for (int i = 1; i <= n; ++i)
            zeichne(position(i));
        return;
    }
    const int letzte = position(meter);
    for (int p = position(1.0); p <= letzte; ++p)
        zeichne(p);
}

} // namespace

void FeldBild::FeldZeichnen(const TRaster& raster, const TFarbTabelle& farben, Canvas& canvas)
{
    const int w = canvas.Width();
    const int h = canvas.Height();
    // The arrays hold 500 columns and rows; a count beyond that cannot come from the
    // resolution fields, but it must not lead the picture outside the grid either.
    const int nx = std::min<int>(raster.AnzHor, RasterStride);
    const int ny = std::min<int>(raster.AnzVer, ZeilenImFeld);
    if (w <= 0 || h <= 0 || nx <= 0 || ny <= 0)
        return;

    const std::int64_t zeile = ZeilenBytes(w);
    const std::int64_t groesse = zeile * h;
    if (groesse > std::numeric_limits<std::uint32_t>::max())
        return;
    if (pixel_.size() < static_cast<std::size_t>(groesse))
        pixel_.resize(static_cast<std::size_t>(groesse));
    if (spalten_.size() < static_cast<std::size_t>(w))
        spalten_.resize(static_cast<std::size_t>(w));

    DibKopf kopf;
    kopf.biWidth = w;
    kopf.biHeight = h;
    kopf.biSizeImage = static_cast<std::uint32_t>(groesse);
    kopf.biClrUsed = 16777216;
    kopf.biClrImportant = 16777216;

    for (int x = 0; x < w; ++x)
        spalten_[static_cast<std::size_t>(x)]
            = static_cast<std::uint16_t>(static_cast<std::int64_t>(x) * nx / w);

    const std::uint16_t* const spalten = spalten_.data();
    const std::size_t pixelBytes = static_cast<std::size_t>(3) * static_cast<std::size_t>(w);
    std::uint8_t* ziel = pixel_.data();
    const std::uint8_t* vorige = nullptr;
    int vorigeZeile = -1;
    // The block is bottom-up: its first row is the bottom pixel row.
    for (int y = h - 1; y >= 0; --y, ziel += zeile) {
        const int r = static_cast<int>(static_cast<std::int64_t>(y) * ny / h);
        // Neighbouring pixel rows mostly show the same grid row; the bytes are then the same.
        if (r == vorigeZeile) {
            std::memcpy(ziel, vorige, pixelBytes);
            continue;
        }
        const RasterWert* const werte = raster.Werte.data() + RasterIndex(0, r);
        const TPunktArt* const arten = raster.Arten.data() + RasterIndex(0, r);
        std::uint8_t* p = ziel;
        for (int x = 0; x < w; ++x, p += 3) {
            const std::uint16_t c = spalten[x];
            const Farbe f = arten[c] == paKonstantWert
                ? Weiss
                : farben[static_cast<std::size_t>(WertIndex(werte[c]))];
            p[0] = BlauAnteil(f);
            p[1] = GruenAnteil(f);
            p[2] = RotAnteil(f);
        }
        vorige = ziel;
        vorigeZeile = r;
    }

    canvas.DrawDib(0, 0, kopf, { pixel_.data(), static_cast<std::size_t>(groesse) });
}

void MeterRasterZeichnen(Canvas& canvas, double sizeHor, double sizeVer)
{
    canvas.SetPenWidth(1);
    canvas.SetPenColor(Schwarz);
    const int w = canvas.Width();
    const int h = canvas.Height();
    if (w <= 0 || h <= 0)
        return;
    MeterPositionen(w, sizeHor, [&](int x) {
        canvas.MoveTo(x, 1);
        canvas.LineTo(x, h - 1);
    });
    MeterPositionen(h, sizeVer, [&](int y) {
        canvas.MoveTo(1, y);
        canvas.LineTo(w - 1, y);
    });
}

} // namespace dachvis
