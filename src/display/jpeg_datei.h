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
// libjpeg's error text (and leaves datei empty) when compression fails; never exits.
std::optional<std::string> JpegKodieren(const RgbBild& bild, std::vector<std::uint8_t>& datei);

// Writes the picture as a JPEG file, replacing ziel only once the file is complete.
std::optional<std::string> JpegSchreiben(const std::filesystem::path& ziel, const RgbBild& bild);

} // namespace dachvis
