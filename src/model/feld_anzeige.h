// The number fields of the settings column as the model sees them: it shows values in them,
// and a field whose text changes calls back into the model (feld_aenderung.h).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dachvis {

// The fourteen number fields of the settings column.
enum class Feld {
    SizeHor,
    SizeVer,
    AKoordHor,
    AKoordVer,
    W_Links,
    W_Oben,
    W_Rechts,
    W_Unten,
    W_Apunkt,
    AnzHor,
    AnzVer,
    MaxIter,
    Refresh,
    AbbruchKriterium,
};

inline constexpr int FeldAnzahl = 14;

// The resolutions and the two iteration settings are integer fields.
constexpr bool IstGanzzahlFeld(Feld feld)
{
    return feld == Feld::AnzHor || feld == Feld::AnzVer || feld == Feld::MaxIter
        || feld == Feld::Refresh;
}

// A value for an integer field: truncated, limited to 32 bits, NaN as 0.
inline std::int32_t GanzzahlFuerFeld(double wert)
{
    if (std::isnan(wert))
        return 0;
    using Grenzen = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(
        std::clamp(wert, double { Grenzen::min() }, double { Grenzen::max() }));
}

class FeldAnzeige
{
public:
    virtual ~FeldAnzeige() = default;

    // Shows a value in a field as program code does. When the field's text changes, the field
    // applies its limits and decimals and runs its change handler at once, before this
    // returns, so the model may already hold the limited value afterwards.
    virtual void WertZeigen(Feld feld, double wert) = 0;

    // The paint area is to be drawn again from the grid, later.
    virtual void NeuZeichnen() = 0;
};

} // namespace dachvis
