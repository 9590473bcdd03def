/*
 * Words the state of a calculation for button and status bar. Each function chooses a template by
 * the kind of state and fills in numbers already formatted as text; the results depend on the
 * arguments and the current language.
 */
#include "texte/status_texte.h"

#include "platform/text_vorlage.h"

#include <algorithm>
#include <cmath>

namespace dachvis {

std::string RechenKnopfText(RechenKnopf knopf)
{
    switch (knopf) {
    case RechenKnopf::Neuberechnung:
        return TextVorlage("Status", "Neuberechnung");
    case RechenKnopf::Abbruch:
        return TextVorlage("Status", "Abbruch");
    }
    return {};
}

std::string RechenStandText(const RechenStand& stand)
{
    // Dividing by WertEinsProzent turns the sum from the field's units into percent points; the
    // cast makes it a floating-point division.
    const std::string diff = FestKomma42(
        static_cast<double>(stand.AbweichungsSumme) / WertEinsProzent, stand.Dezimalzeichen);
    const std::string iterationen = std::to_string(stand.Iterationen);
    switch (stand.Art) {
    // Progress leaves the switch for the shorter sentence at the end, which has no seconds.
    case RechenStandArt::Fortschritt:
        break;
    case RechenStandArt::Ende:
        return Einsetzen(TextVorlage("Status", "%1 Iterationen  (%2 sec  Diff = %3)"),
            { iterationen, std::to_string(stand.Sekunden), diff });
    }
    return Einsetzen(TextVorlage("Status", "%1 Iterationen  (%2)"), { iterationen, diff });
}

std::string DirektStatusText(const DirektErgebnis& ergebnis)
{
    switch (ergebnis.Status) {
    case DirektStatus::Abgebrochen:
        return TextVorlage("Status", "Sofort lösen abgebrochen, Feld unverändert");
    case DirektStatus::NichtNachgewiesen:
        return TextVorlage("Status", "Sofort lösen ohne exaktes Ergebnis, Feld unverändert");
    case DirektStatus::Exakt:
        break;
    }
    // Half to even in the default rounding mode.
    const double ms = std::nearbyint(ergebnis.Millisekunden);
    // The range is limited before the cast, because converting a double that does not fit is
    // undefined. Negative times give 0, infinity and NaN also 0, and 72.5 has become 72 by then.
    const long long millisekunden
        = std::isfinite(ms) ? static_cast<long long>(std::clamp(ms, 0.0, 1e15)) : 0;
    return Einsetzen(
        TextVorlage("Status", "Sofort gelöst (%1 ms, exakt)"), { std::to_string(millisekunden) });
}

} // namespace dachvis
