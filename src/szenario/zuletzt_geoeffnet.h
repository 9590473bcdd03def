// The scenarios opened or saved last, kept in a section of their own in the settings file. The
// settings file's own reader would cut a path after 49 characters, so this section is read
// by a reader of its own; its keys are written without touching any other line.
#pragma once

#include "platform/meldung.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dachvis {

class IniDatei;

inline constexpr std::string_view ZuletztAbschnitt = "SZENARIEN";
inline constexpr std::size_t MaxZuletzt = 5;

// Keys "Datei1" to "Datei5", newest first; empty and missing keys are skipped, and a file
// that cannot be read gives an empty list.
std::vector<std::string> ZuletztLesen(const std::filesystem::path& ini);
std::vector<std::string> ZuletztLesen(const IniDatei& ini);

// Writes all five keys (an empty value where the list is shorter) and leaves every other line
// of the file as it was. What went wrong on failure (UngueltigerAbschnitt for a list a
// settings line cannot hold); the file then stays as it was.
std::optional<Meldung> ZuletztSchreiben(
    const std::filesystem::path& ini, const std::vector<std::string>& liste);
// The same into a profile held in memory; false (nothing changed) for a key it cannot hold.
bool ZuletztSchreiben(IniDatei& ini, const std::vector<std::string>& liste);

// The list with datei in front, once only, at most MaxZuletzt long. A name that a settings
// line cannot hold (a line break in it) is left out.
std::vector<std::string> ZuletztVorne(std::vector<std::string> liste, const std::string& datei);

} // namespace dachvis
