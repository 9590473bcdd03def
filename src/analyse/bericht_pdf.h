// The report as a PDF file: A4 portrait, German, every text real text, the field picture
// embedded pixel for pixel with a colour legend drawn from the colour table beside it, and as
// many pages as the tables need. Made with cairo, which needs no window system.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dachvis {

struct TBericht;

// The bytes of the PDF file; an error text (and datei empty) when cairo fails.
std::optional<std::string> BerichtPdfErstellen(
    const TBericht& bericht, std::vector<std::uint8_t>& datei);

// Writes the report, replacing ziel only once the file is complete.
std::optional<std::string> BerichtSchreiben(
    const std::filesystem::path& ziel, const TBericht& bericht);

} // namespace dachvis
