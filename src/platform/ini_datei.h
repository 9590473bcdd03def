// Profile files of the INI kind: one key of a section read with a default text, one key
// written with every other byte of the file left as it was.
#pragma once

#include "platform/meldung.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dachvis {

// The profile functions of the old platform read into a buffer of 50 bytes, so at most 49
// characters of a value (or of the default) ever count. Stored files rely on it.
inline constexpr std::size_t IniWertLaenge = 49;

// The text rules profile files are read by, shared with the scenario files: blanks (space,
// tab, CR, FF, VT) around names and values do not count, and names compare without regard to
// letter case (ASCII).
bool IniBlank(char c);
std::string_view IniTrimmen(std::string_view text);
bool IniNameGleich(std::string_view a, std::string_view b);

// A profile file held in memory, byte for byte. Sections and keys are found by name,
// case-insensitive (ASCII), with surrounding blanks ignored; the first occurrence wins. Lines
// may end in CR LF or LF; a line starting with ";" is a comment.
class IniDatei
{
public:
    IniDatei() = default;
    explicit IniDatei(std::string inhalt)
        : inhalt_(std::move(inhalt))
    { }

    // A missing file is an empty profile. Nothing when the file exists but cannot be read
    // (a folder, no read permission): writing over it would lose its other keys. Why, in
    // fehler when given: NichtLesbar, KeineDatei or Lesefehler.
    static std::optional<IniDatei> Laden(
        const std::filesystem::path& datei, std::optional<Meldung>* fehler = nullptr);

    // The value of the key, blanks around it removed, at most IniWertLaenge characters;
    // vorgabe (likewise cut) when the section or the key is missing.
    std::string Lesen(
        std::string_view sektion, std::string_view schluessel, std::string_view vorgabe) const;

    // Replaces the key's line, or adds the key at the end of its section, or adds the section
    // at the end of the file. Refuses (returns false, changes nothing) names or values that
    // could not be read back as written: line breaks anywhere, an empty name, "]" in a section
    // name, "=" in a key or a key that would read as a section or a comment.
    bool Schreiben(std::string_view sektion, std::string_view schluessel, std::string_view wert);

    const std::string& Inhalt() const { return inhalt_; }

    // Writes the whole profile safely (temporary file and rename); what went wrong on
    // failure, and the file on disk is then left as it was.
    std::optional<Meldung> Speichern(const std::filesystem::path& datei) const;

private:
    std::string inhalt_;
};

// One read, as the old platform's profile call: the default when the file or key is missing
// or the file cannot be read.
std::string IniLesen(const std::filesystem::path& datei, std::string_view sektion,
    std::string_view schluessel, std::string_view vorgabe);

// One write, as the old platform's profile call: the rest of the file stays untouched, and on
// any failure the whole file does. What went wrong on failure: the file's, or
// UngueltigerEintrag for an entry Schreiben refuses.
std::optional<Meldung> IniSchreiben(const std::filesystem::path& datei, std::string_view sektion,
    std::string_view schluessel, std::string_view wert);

} // namespace dachvis
