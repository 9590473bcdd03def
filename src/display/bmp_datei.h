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
// four bytes. Returns why and leaves datei empty when the picture is invalid (BildPruefen),
// too large for the format's 32-bit sizes (BitmapZuGross) or memory runs out
// (BitmapOhneSpeicher).
std::optional<Meldung> BmpKodieren(const RgbBild& bild, std::vector<std::uint8_t>& datei);

// Writes the picture as a bitmap file, replacing ziel only once the file is complete. What
// went wrong: BmpKodieren's reasons, the safe writer's, or Ausnahme for anything unforeseen.
std::optional<Meldung> BmpSchreiben(const std::filesystem::path& ziel, const RgbBild& bild);

} // namespace dachvis
