// The 256-colour table of the false-colour picture and the six colour schemes that fill it.
#pragma once

#include "model/raster.h"
#include "platform/canvas.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dachvis {

// Entry 0 stands for the lowest resistance, entry 200 for a field value of 100 % and entry 255
// for a shape of 100 %. Red sits in the low byte, so an entry is a brush colour as it is.
using TFarbTabelle = std::array<Farbe, 256>;

// The item texts of the scheme box as the program names the schemes; scheme number n is item
// n - 1.
inline constexpr std::array<std::string_view, 6> FarbSchemaTexte
    = { "Grey", "Grau", "Rot", "Iron", "Rain A", "Rain B" };

// Scheme number 1 to 6 by its name in the language of the texts; empty for any other number,
// as the box shows no text then.
std::string FarbSchemaName(std::int32_t schema);

// Fills all 256 entries for scheme 1 to 6; any other number gives "Grey", as scheme 1 does.
void SetFarbSchema(TFarbTabelle& tabelle, std::int32_t schema);

// The table index of a grid value: the value shifted right by 12 bits (percent times two,
// fraction dropped), clamped to the table, so 0 % is entry 0, 100 % entry 200 and anything
// from 127.98 % up entry 255.
constexpr int WertIndex(RasterWert v)
{
    const RasterWert i = v >> 12;
    if (i < 0)
        return 0;
    return i > 255 ? 255 : static_cast<int>(i);
}

// The colour of a grid value, as the field picture shows it.
inline Farbe WertFarbe(const TFarbTabelle& tabelle, RasterWert v)
{
    return tabelle[static_cast<std::size_t>(WertIndex(v))];
}

// The table index of a resistance in percent: R * 255 / 100 rounded half to even, clamped to
// the table; NaN gives entry 0.
int WiderstandIndex(double prozent);

// The colour of a resistance in percent, as a disturbance shape shows it.
inline Farbe WiderstandFarbe(const TFarbTabelle& tabelle, double prozent)
{
    return tabelle[static_cast<std::size_t>(WiderstandIndex(prozent))];
}

} // namespace dachvis
