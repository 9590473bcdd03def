// The report as a PDF file: A4 portrait, German, every text real text, the field picture
// embedded pixel for pixel with a colour legend drawn from the colour table beside it, and as
// many pages as the tables need. Made with cairo, which needs no window system.
#pragma once

#include "platform/meldung.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dachvis {

struct TBericht;

// The bytes of the PDF file; PdfNichtErstellt with cairo's own message (and datei empty) when
// cairo fails.
std::optional<Meldung> BerichtPdfErstellen(
    const TBericht& bericht, std::vector<std::uint8_t>& datei);

// Writes the report, replacing ziel only once the file is complete; what went wrong on
// failure.
std::optional<Meldung> BerichtSchreiben(const std::filesystem::path& ziel, const TBericht& bericht);

} // namespace dachvis
