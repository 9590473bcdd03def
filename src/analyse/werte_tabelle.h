// The grid as a table of numbers, one line per grid point, for a spreadsheet or a script:
// CSV with "," between fields and "." as the decimal point whatever the user's locale.
#pragma once

#include "platform/meldung.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace dachvis {

struct TDachParameter;
struct TRaster;

// The header line of the table.
inline constexpr const char* WerteTabelleKopf = "x,y,x_m,y_m,art,rasterwert,prozent";

// The header, then one line per point of the grid in use (AnzHor x AnzVer), the top row first,
// each row from the left: column and row, the position in metres (x * SizeHor / AnzHor,
// y * SizeVer / AnzVer), the kind number, the cell value, and the value in percent. A cell
// value divided by 8192 has at most 13 decimals, so the percent is written exactly, without a
// trailing zero; the metres in the shortest form that reads back as the same double.
std::string WerteTabelle(const TRaster& raster, const TDachParameter& dach);

// Writes the table through the safe writer: on failure what went wrong, and no file or the
// old one left as it was.
std::optional<Meldung> WerteTabelleSchreiben(
    const std::filesystem::path& datei, const TRaster& raster, const TDachParameter& dach);

// The exact decimal form of wert / 8192.
std::string ProzentExakt(std::int32_t wert);

} // namespace dachvis
