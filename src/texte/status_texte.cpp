#include "texte/status_texte.h"

#include <algorithm>
#include <cmath>

namespace dachvis {

std::string RechenKnopfText(RechenKnopf knopf)
{
    switch (knopf) {
    case RechenKnopf::Neuberechnung:
        return "Neuberechnung";
    case RechenKnopf::Abbruch:
        return "Abbruch";
    }
    return {};
}

std::string RechenStandText(const RechenStand& stand)
{
    const std::string diff = FestKomma42(
        static_cast<double>(stand.AbweichungsSumme) / WertEinsProzent, stand.Dezimalzeichen);
    const std::string anfang = std::to_string(stand.Iterationen) + " Iterationen  (";
    switch (stand.Art) {
    case RechenStandArt::Fortschritt:
        break;
    case RechenStandArt::Ende:
        return anfang + std::to_string(stand.Sekunden) + " sec  Diff = " + diff + ")";
    }
    return anfang + diff + ")";
}

std::string DirektStatusText(const DirektErgebnis& ergebnis)
{
    switch (ergebnis.Status) {
    case DirektStatus::Abgebrochen:
        return "Sofort lösen abgebrochen, Feld unverändert";
    case DirektStatus::NichtNachgewiesen:
        return "Sofort lösen ohne exaktes Ergebnis, Feld unverändert";
    case DirektStatus::Exakt:
        break;
    }
    // Half to even in the default rounding mode.
    const double ms = std::nearbyint(ergebnis.Millisekunden);
    const long long millisekunden
        = std::isfinite(ms) ? static_cast<long long>(std::clamp(ms, 0.0, 1e15)) : 0;
    return "Sofort gelöst (" + std::to_string(millisekunden) + " ms, exakt)";
}

} // namespace dachvis
