// The results of a session of exercises as a CSV table: UTF-8, comma-separated, "." as the
// decimal point, one header line, one row per attempt.
#pragma once

#include "platform/meldung.h"
#include "uebung/uebung.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dachvis {

struct BerichtTabelle;
struct LeckKarte;

// The columns as the exercise window and the report head them, in the language of the texts:
// Nr, Übung (number or scenario file), Art, Messungen, Zeit s, Abstand m, the guess and up to
// two leaks in metres. A missing guess leaves its cells and the distance empty. Then, last so
// that readers of the first columns go on working, the leak map's 90 % area in m² and whether a
// hidden leak lay in that region ("ja" / "nein"), both empty while the map of the attempt has
// not been shown. Without leckkarte the columns before the leak map's two.
std::vector<std::string> ErgebnisSpalten(bool leckkarte = true);
// The same columns as the results file names them, in whatever language: nr, uebung, art,
// messungen, zeit_s, abstand_m, tipp_x_m, tipp_y_m, leck1_x_m, leck1_y_m, leck2_x_m,
// leck2_y_m, flaeche90_m2, leck_drin.
std::vector<std::string> ErgebnisCsvSpalten();

// The words in the cells (the kind, "ja" / "nein"): a file's are the same in every language,
// what is shown is in the language of the texts.
enum class ErgebnisWoerter { Datei, Anzeige };
std::vector<std::vector<std::string>> ErgebnisZellen(
    std::span<const ErgebnisZeile> zeilen, ErgebnisWoerter woerter);

// Takes the map of an attempt's readings, made on the exercise's roof, into its row. A map
// that is not Fertig leaves the row as it was.
void LeckkarteEintragen(
    ErgebnisZeile& zeile, const LeckKarte& karte, const UebungsAufgabe& aufgabe);

// The same table as CSV.
std::string ErgebnisseCsv(std::span<const ErgebnisZeile> zeilen);

// The same table for the report; the leak map's columns only when an attempt has them, so
// that a page's width is left to the others otherwise.
BerichtTabelle ErgebnisTabelle(std::span<const ErgebnisZeile> zeilen);

// Writes the table through the safe writer; what went wrong on failure.
std::optional<Meldung> ErgebnisseSpeichern(
    const std::filesystem::path& datei, std::span<const ErgebnisZeile> zeilen);

} // namespace dachvis
