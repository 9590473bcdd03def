// Uncompressed 24-bit bitmap files.
#pragma once

#include "display/bild_datei.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dachvis {

// The bytes of a standard bitmap file of the picture: 14-byte file header, 40-byte
// information header, rows bottom-up in blue, green, red order, each padded to a multiple of
// four bytes. Returns an error text and leaves datei empty when the picture is invalid or too
// large for the format's 32-bit sizes.
std::optional<std::string> BmpKodieren(const RgbBild& bild, std::vector<std::uint8_t>& datei);

// Writes the picture as a bitmap file, replacing ziel only once the file is complete.
std::optional<std::string> BmpSchreiben(const std::filesystem::path& ziel, const RgbBild& bild);

} // namespace dachvis
