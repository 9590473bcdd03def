// The limits of the settings column's number fields: what a typed value is held to, and what
// a value from a file (a scenario) is held to before it reaches the model. One table for the
// window, the toolkit-free fields and the scenario import.
#pragma once

#include "model/feld_anzeige.h"

#include <cstdint>

namespace dachvis {

struct FeldGrenze
{
    // The integer fields apply their lower limit always; the real fields have none.
    double Min = 0;
    // 0: no upper limit.
    double Max = 0;
};

constexpr FeldGrenze FeldGrenzen(Feld feld)
{
    switch (feld) {
    case Feld::W_Links:
    case Feld::W_Oben:
    case Feld::W_Rechts:
    case Feld::W_Unten:
        return { 0, 100 };
    case Feld::W_Apunkt:
        return { 0, 70 };
    case Feld::AnzHor:
    case Feld::AnzVer:
        return { 0, 500 };
    case Feld::MaxIter:
        return { 0, 100000 };
    case Feld::Refresh:
        return { 1, 1000 };
    case Feld::SizeHor:
    case Feld::SizeVer:
    case Feld::AKoordHor:
    case Feld::AKoordVer:
    case Feld::AbbruchKriterium:
        return { 0, 0 };
    }
    return {};
}

// The integer field's limits as its type holds them.
constexpr std::int32_t GanzzahlMin(Feld feld)
{
    return static_cast<std::int32_t>(FeldGrenzen(feld).Min);
}
constexpr std::int32_t GanzzahlMax(Feld feld)
{
    return static_cast<std::int32_t>(FeldGrenzen(feld).Max);
}

} // namespace dachvis
