// A picture as the picture files take it, without any window toolkit: top-down rows of red,
// green and blue bytes.
#pragma once

#include "platform/meldung.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dachvis {

// A view of pixels owned elsewhere. Row y starts at pixel[y * zeilenAbstand] and holds breite
// pixels of three bytes, red first; the rows run from the top of the picture down.
struct RgbBild
{
    int breite = 0;
    int hoehe = 0;
    std::size_t zeilenAbstand = 0;
    std::span<const std::uint8_t> pixel;
};

// Nothing when the view describes a picture of at least one pixel whose rows all lie inside
// its bytes; otherwise why it cannot be written: BildLeer, BildZeilenUeberlappen or
// BildUnvollstaendig.
std::optional<Meldung> BildPruefen(const RgbBild& bild);

} // namespace dachvis
