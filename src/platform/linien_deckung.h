// Thin smooth lines drawn by the canvases themselves: which pixels a line of some width covers
// and by how much, and how a pixel takes the line's colour by that share. Both canvases draw
// such a line pixel for pixel alike, and far faster than a general stroker.
#pragma once

#include "platform/canvas.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dachvis {

class LinienDeckung
{
public:
    // Covers the polyline, of the given width, on an area of breite x hoehe pixels, and gives
    // the pixels it touched (index y * breite + x), each once. Each pixel takes the part of
    // the line's band that falls on it, and where segments meet the largest such part, so
    // that joints do not come out darker than the line. Points that are not finite break
    // nothing: the segments they end are left out. Valid until the next call.
    std::span<const std::uint32_t> Decken(
        std::span<const PunktF> punkte, double linienBreite, int breite, int hoehe);

    // The share (of 255) of a pixel the last line touched.
    std::uint8_t Anteil(std::uint32_t index) const { return deckung_[index]; }
    // A rectangle around the pixels the last line touched (empty when it touched none).
    const Rect& Umfang() const { return umfang_; }
    // The last line's pixels with their shares, for a surface of the size it was covered on.
    LinienSpur Spur();

private:
    // Covered share per pixel of the area, 0 everywhere but under the last line.
    std::vector<std::uint8_t> deckung_;
    // The pixels the last line touched are beruehrt_[0 .. anzahl_); the rest is room.
    std::vector<std::uint32_t> beruehrt_;
    std::size_t anzahl_ = 0;
    Rect umfang_;
    int breite_ = 0;
    int hoehe_ = 0;
    // The shares of the touched pixels, in their order, as Spur last gave them.
    std::vector<std::uint8_t> anteile_;
};

// A colour channel moved from alt toward neu by anteil of 255, rounded to the nearest.
constexpr std::uint8_t KanalMischen(unsigned alt, unsigned neu, unsigned anteil)
{
    return static_cast<std::uint8_t>((alt * (255 - anteil) + neu * anteil + 127) / 255);
}

} // namespace dachvis
