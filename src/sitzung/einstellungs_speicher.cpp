/*
 * Loads the settings file in the constructor and writes it back in Speichern, which leaves the
 * file untouched if loading gave no result.
 */
#include "sitzung/einstellungs_speicher.h"

#include <utility>

namespace dachvis {

EinstellungsSpeicher::EinstellungsSpeicher(std::filesystem::path datei)
    : datei_(std::move(datei))
{
    if (std::optional<IniDatei> gelesen = IniDatei::Laden(datei_)) {
        ini_ = std::move(*gelesen);
        lesbar_ = true;
    }
}

std::optional<Meldung> EinstellungsSpeicher::Speichern() const
{
    if (!lesbar_)
        return std::nullopt;
    return ini_.Speichern(datei_);
}

} // namespace dachvis
