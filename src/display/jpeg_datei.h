// Baseline JPEG/JFIF files through libjpeg.
#pragma once

#include "display/bild_datei.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dachvis {

// Compresses the picture into datei: three RGB components, libjpeg's default settings,
// quality 90 with baseline tables, sequential, scan lines from the top down. Returns
// BildPruefen's reason, or JpegFehler with libjpeg's own message (and leaves datei empty) when
// compression fails; never exits.
std::optional<Meldung> JpegKodieren(const RgbBild& bild, std::vector<std::uint8_t>& datei);

// Writes the picture as a JPEG file, replacing ziel only once the file is complete. What
// went wrong: JpegKodieren's reasons, the safe writer's, or Ausnahme for anything unforeseen.
std::optional<Meldung> JpegSchreiben(const std::filesystem::path& ziel, const RgbBild& bild);

} // namespace dachvis
