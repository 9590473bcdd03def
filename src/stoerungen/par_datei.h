// PAR files: the list's records 1 to Anzahl, 56 bytes each, with no header, count or checksum.
#pragma once

#include "platform/meldung.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dachvis {

class TStoerungsListe;

struct ParLadeErgebnis
{
    // Records now in the list.
    int Geladen = 0;
    // Whole records of the file beyond the 100 the list holds; they are not loaded.
    int Ausgelassen = 0;
    // Set when the file could not be read (DateiNichtGeoeffnet); the list is then unchanged.
    std::optional<Meldung> Fehler;
};

// Replaces the list by the records in daten: size div 56 of them, trailing bytes ignored, at
// most MaxStoerungen. Nothing is selected afterwards, since the old number may no longer exist
// or name another record; the drag mode stays. The caller shows the records with
// StoerungenZeichnen over what is on screen and enables save and delete when any were loaded.
ParLadeErgebnis ParLesen(std::span<const std::uint8_t> daten, TStoerungsListe& liste);

// The same from a file. A file that cannot be read gives DateiNichtGeoeffnet and leaves the
// list as it was.
ParLadeErgebnis ParDateiLaden(const std::filesystem::path& datei, TStoerungsListe& liste);

// What to tell when a file held more records than the list takes.
Meldung AusgelassenMeldung(const ParLadeErgebnis& ergebnis);

// Records 1 to Anzahl in slot order; an empty list gives no bytes.
std::vector<std::uint8_t> ParBytes(const TStoerungsListe& liste);

// Writes ParBytes through the safe replacement of files. On failure DateiNichtErstellt; an
// existing file is then untouched.
std::optional<Meldung> ParDateiSpeichern(
    const std::filesystem::path& datei, const TStoerungsListe& liste);

} // namespace dachvis
