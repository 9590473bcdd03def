// The overlay choices in the settings file, in a section of their own ("ANZEIGE") beside the
// old ones, which stay exactly as they are.
#pragma once

#include "analyse/ueberlagerung.h"
#include "platform/meldung.h"

#include <filesystem>
#include <optional>
#include <string>

namespace dachvis {

class IniDatei;

inline constexpr const char* AnzeigeSektion = "ANZEIGE";

// Missing or unreadable keys give the defaults (all off, spacing 10); a spacing the menu does
// not offer gives the default spacing.
UeberlagerungsWahl AnzeigeEinstellungenLesen(const IniDatei& ini);
UeberlagerungsWahl AnzeigeEinstellungenLesen(const std::filesystem::path& datei);

// Writes the section into the profile, unless the choices are the defaults and the file has
// no such section yet: a program whose overlays were never switched on leaves the file
// exactly as it always wrote it. True when the profile changed.
bool AnzeigeEinstellungenSchreiben(IniDatei& ini, const UeberlagerungsWahl& wahl);

// The same on the file, through the safe writer; what went wrong on failure, and the file is
// then left as it was.
std::optional<Meldung> AnzeigeEinstellungenSchreiben(
    const std::filesystem::path& datei, const UeberlagerungsWahl& wahl);

} // namespace dachvis
