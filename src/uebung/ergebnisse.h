// The results of a session of exercises as a CSV table: UTF-8, comma-separated, "." as the
// decimal point, one header line, one row per attempt.
#pragma once

#include "platform/meldung.h"
#include "uebung/uebung.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dachvis {

struct BerichtTabelle;

// Columns: Nr, Übung (number or scenario file), Art, Messungen, Zeit s, Abstand m, the guess
// and up to two leaks in metres. A missing guess leaves its cells and the distance empty.
std::vector<std::string> ErgebnisSpalten();
std::vector<std::vector<std::string>> ErgebnisZellen(std::span<const ErgebnisZeile> zeilen);

// The same table as CSV.
std::string ErgebnisseCsv(std::span<const ErgebnisZeile> zeilen);

// The same table for the report.
BerichtTabelle ErgebnisTabelle(std::span<const ErgebnisZeile> zeilen);

// Writes the table through the safe writer; what went wrong on failure.
std::optional<Meldung> ErgebnisseSpeichern(
    const std::filesystem::path& datei, std::span<const ErgebnisZeile> zeilen);

} // namespace dachvis
