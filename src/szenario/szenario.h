// Scenario files (*.dach): the whole roof in one text file. The values of the settings file
// under their sections and keys, but as plain numbers, and the disturbances in metres of the
// roof, so that a scenario means the same roof in a paint area of any size.
#pragma once

#include "platform/meldung.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dachvis {

inline constexpr std::string_view SzenarioEndung = ".dach";

// One disturbance of a scenario: its box in metres from the roof's left and top edge.
struct SzenarioStoerung
{
    std::uint8_t Art = 1; // the cell kind, 0 to 4
    std::uint8_t Rund = 0; // 0 rectangle, 1 round
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;
    double Widerstand = 100.0; // percent

    bool operator==(const SzenarioStoerung&) const = default;
};

// A roof as the file describes it. A value the file does not name is empty, and loading then
// keeps what the program holds.
struct TSzenario
{
    // [GEO]
    std::optional<double> SizeHor;
    std::optional<double> SizeVer;
    std::optional<double> APosHor;
    std::optional<double> APosVer;
    // [WERTE]
    std::optional<double> Links;
    std::optional<double> Oben;
    std::optional<double> Rechts;
    std::optional<double> Unten;
    std::optional<double> APunkt;
    // [RASTER]
    std::optional<std::int32_t> AnzHor;
    std::optional<std::int32_t> AnzVer;
    // [CALCULATION]
    std::optional<std::int32_t> MaxIteration;
    std::optional<std::int32_t> RefreshAnz;
    std::optional<double> AbbruchKriterium;
    // [FARBEN] Auswahl
    std::optional<std::int32_t> FarbSchema;

    // [STOERUNG1], [STOERUNG2] ... in list order. Every record of the file, also beyond the
    // 100 a list holds; whoever loads them decides what becomes of the rest.
    std::vector<SzenarioStoerung> Stoerungen;

    bool operator==(const TSzenario&) const = default;
};

struct SzenarioLeseErgebnis
{
    TSzenario Szenario;
    // Set when the file is refused: the file and, where there is one, the line (Zahlen[0]).
    std::optional<Meldung> Fehler;
};

// Reads a scenario from its text. Refused, with the first fault: a line that is no INI line
// (binary bytes, control characters, text without "="), a value that is not a number (reals:
// "." as the decimal point, an optional exponent; integers: decimal digits with an optional
// sign, within 32 bits), an Art outside 0 to 4, a disturbance section without one of its
// seven keys. Sections and keys are found without regard to case, the first occurrence wins,
// and what the program does not know is ignored. A disturbance section is "STOERUNG" and its
// number; the records come in the order of their numbers, whatever gaps lie between them.
SzenarioLeseErgebnis SzenarioLesen(std::string_view text, std::string_view dateiName);

// The same from a file; a file that cannot be read gives DateiNichtGeoeffnet, one larger than
// any scenario could sensibly be SzenarioZuGross.
SzenarioLeseErgebnis SzenarioDateiLesen(const std::filesystem::path& datei);

// The text of a scenario: every value it holds, then one section per disturbance. Reals in
// their shortest form that reads back as the same number, integers as plain decimals, "." as
// the decimal point whatever the locale.
std::string SzenarioText(const TSzenario& szenario);

// Writes SzenarioText through the safe replacement of files. On failure DateiNichtErstellt;
// an existing file is then untouched. A value that is not finite (a box measured in a paint
// area without size) is refused (NichtEndlich) rather than written as a file that could not be
// read back.
std::optional<Meldung> SzenarioDateiSpeichern(
    const std::filesystem::path& datei, const TSzenario& szenario);

// The shortest decimal text of a real number that reads back as the same number.
std::string ZahlText(double wert);

} // namespace dachvis
