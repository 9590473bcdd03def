/*
 * Fallbacks for a surface without blending or pixel access: a smooth line becomes joined one-pixel
 * pen strokes, and the cover and pixel-block calls return false or nothing, so the caller has to
 * draw by other means.
 */
#include "platform/canvas.h"

#include <cmath>
#include <limits>

namespace dachvis {

namespace {

// The pixel a point between pixel centres falls in, kept within int.
int PixelVon(double wert)
{
    if (!std::isfinite(wert))
        return 0;
    // Half the int range, so even the difference of two clamped coordinates fits into int:
    // 1073741823 - (-1073741823) = 2147483646.
    constexpr double grenze = std::numeric_limits<int>::max() / 2;
    const double p = std::floor(wert);
    if (p < -grenze)
        return static_cast<int>(-grenze);
    return p > grenze ? static_cast<int>(grenze) : static_cast<int>(p);
}

} // namespace

void Canvas::GlatteLinie(std::span<const PunktF> punkte, Farbe farbe, double)
{
    if (punkte.size() < 2)
        return;
    const Farbe alterStift = stift_;
    const int alteBreite = stiftBreite_;
    SetPenColor(farbe);
    SetPenWidth(1);
    MoveTo(PixelVon(punkte[0].x), PixelVon(punkte[0].y));
    for (std::size_t i = 1; i < punkte.size(); ++i)
        LineTo(PixelVon(punkte[i].x), PixelVon(punkte[i].y));
    SetPenColor(alterStift);
    SetPenWidth(alteBreite);
}

bool Canvas::SpurMischen(const LinienSpur&, Farbe)
{
    return false;
}

std::vector<std::uint32_t> Canvas::BereichLesen(const Rect&) const
{
    return {};
}

bool Canvas::BereichSetzen(const Rect&, std::span<const std::uint32_t>)
{
    return false;
}

} // namespace dachvis
