/*
 * Builds the whole table as one string in memory and then hands it to the safe file writer.
 * WerteTabelle goes through the rows and appends each field with the two Anhaengen overloads,
 * whose std::to_chars ignores the locale. ProzentExakt forms the last column with integers alone,
 * so no rounding can enter.
 */
#include "analyse/werte_tabelle.h"

#include "model/dach_parameter.h"
#include "model/raster.h"
#include "platform/sichere_datei.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace dachvis {

namespace {

// 8192 = 2^13, so a remainder r / 8192 is r * 5^13 / 10^13: thirteen decimals at most.
constexpr std::int64_t FuenfHoch13 = 1220703125;
constexpr int Nachkommastellen = 13;

void Anhaengen(std::string& text, std::int64_t zahl)
{
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
    text.append(puffer, ende);
}

// The shortest fixed-point form that reads back as the same double.
void Anhaengen(std::string& text, double zahl)
{
    // Fixed notation gets long: the largest doubles have 309 digits before the point, and the
    // smallest need over 320 characters.
    char puffer[400];
    const auto [ende, fehler]
        = std::to_chars(puffer, puffer + sizeof puffer, zahl, std::chars_format::fixed);
    if (fehler != std::errc {}) {
        text += "nan";
        return;
    }
    text.append(puffer, ende);
}

} // namespace

std::string ProzentExakt(std::int32_t wert)
{
    std::string text;
    // Widened before the sign is turned, because the negation of the smallest 32-bit value does
    // not fit into 32 bits.
    std::int64_t betrag = wert;
    if (betrag < 0) {
        text += '-';
        betrag = -betrag;
    }
    Anhaengen(text, betrag / WertEinsProzent);
    const std::int64_t rest = betrag % WertEinsProzent;
    if (rest == 0)
        return text;
    // The product stays below 10^13 and so fits. For wert = 1 it is 1220703125, ten digits; three
    // zeros in front make thirteen, and the result is 0.0001220703125. For 12288 the remainder
    // 4096 gives 5000000000000, and cutting the zeros leaves 1.5.
    std::string stellen = std::to_string(rest * FuenfHoch13);
    stellen.insert(0, static_cast<std::size_t>(Nachkommastellen) - stellen.size(), '0');
    stellen.erase(stellen.find_last_not_of('0') + 1);
    return text + "." + stellen;
}

std::string WerteTabelle(const TRaster& raster, const TDachParameter& dach)
{
    // A count of zero or less leaves just the header line, and the divisions by anzHor and anzVer
    // are then not reached.
    const int anzHor = std::clamp(raster.AnzHor, 0, MaxRasterPunkte);
    const int anzVer = std::clamp(raster.AnzVer, 0, MaxRasterPunkte);
    std::string text = WerteTabelleKopf;
    text += '\n';
    text.reserve(text.size() + static_cast<std::size_t>(anzHor) * anzVer * 48);
    for (int y = 0; y < anzVer; ++y) {
        // Divided by the number of rows, so the last row lies one step before the far edge: 5 rows
        // over 10 m give 0, 2, 4, 6 and 8.
        const double yMeter = y * dach.SizeVer / anzVer;
        for (int x = 0; x < anzHor; ++x) {
            const int i = RasterIndex(x, y);
            Anhaengen(text, std::int64_t { x });
            text += ',';
            Anhaengen(text, std::int64_t { y });
            text += ',';
            Anhaengen(text, x * dach.SizeHor / anzHor);
            text += ',';
            Anhaengen(text, yMeter);
            text += ',';
            Anhaengen(text, std::int64_t { raster.Arten[i] });
            text += ',';
            Anhaengen(text, std::int64_t { raster.Werte[i] });
            text += ',';
            text += ProzentExakt(raster.Werte[i]);
            text += '\n';
        }
    }
    return text;
}

std::optional<Meldung> WerteTabelleSchreiben(
    const std::filesystem::path& datei, const TRaster& raster, const TDachParameter& dach)
{
    return DateiSicherSchreiben(datei, WerteTabelle(raster, dach));
}

} // namespace dachvis
