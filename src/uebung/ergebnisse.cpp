/*
 * Lays out the results of exercises as table cells, once for display and once as CSV.
 * ErgebnisZellen builds the same 14 cells per row for both uses, and only the words for kind and
 * yes or no differ. The heading functions must keep the same order, since nothing but position
 * ties a cell to its column. ErgebnisTabelle may cut the leak map's two cells off the end, whereas
 * the CSV text keeps them. LeckkarteEintragen has to run earlier for those two to hold anything.
 */
#include "uebung/ergebnisse.h"

#include "analyse/bericht.h"
#include "analyse/leck_karte.h"
#include "display/sonden.h"
#include "platform/sichere_datei.h"
#include "platform/text_vorlage.h"

#include <algorithm>

namespace dachvis {

namespace {

// Two leaks are the most an exercise hides; a scenario with more still lists two.
constexpr std::size_t LeckSpalten = 2;
// The leak map's area and whether the leak lay in its region, last.
constexpr std::size_t LeckkartenSpalten = 2;

// No decimals, and a fixed "." as separator, so the number itself brings no comma into a CSV cell.
std::string Zahl(double wert)
{
    return FestKomma(wert, 0, ".");
}

// A cell as CSV needs it: quoted, with doubled quotes, when it holds a separator, a quote or
// a line break (a scenario's file name may).
std::string Zelle(const std::string& text)
{
    // A text such as a,b"c becomes "a,b""c", while one without special characters stays bare.
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string gequotet = "\"";
    for (const char c : text) {
        if (c == '"')
            gequotet += '"';
        gequotet += c;
    }
    return gequotet + '"';
}

// Adds two cells even without a point, so the cells that follow stay under their headings.
void Ort(std::vector<std::string>& zeile, const std::optional<MeterPunkt>& ort)
{
    zeile.push_back(ort ? Zahl(ort->Hor) : std::string());
    zeile.push_back(ort ? Zahl(ort->Ver) : std::string());
}

} // namespace

std::vector<std::string> ErgebnisSpalten(bool leckkarte)
{
    // Twelve headings, and fourteen with the leak map, matching the cells ErgebnisZellen makes
    // before and after its last two.
    std::vector<std::string> spalten { TextVorlage("Uebung", "Nr"), TextVorlage("Uebung", "Übung"),
        TextVorlage("Uebung", "Art"), TextVorlage("Uebung", "Messungen"),
        TextVorlage("Uebung", "Zeit s"), TextVorlage("Uebung", "Abstand m"),
        TextVorlage("Uebung", "Tipp x m"), TextVorlage("Uebung", "Tipp y m"),
        TextVorlage("Uebung", "Leck 1 x m"), TextVorlage("Uebung", "Leck 1 y m"),
        TextVorlage("Uebung", "Leck 2 x m"), TextVorlage("Uebung", "Leck 2 y m") };
    if (leckkarte) {
        spalten.push_back(TextVorlage("Uebung", "90%-Fläche m²"));
        spalten.push_back(TextVorlage("Uebung", "Leck drin"));
    }
    return spalten;
}

std::vector<std::string> ErgebnisCsvSpalten()
{
    // Plain literals, not templates, so the heading line of the file is the same in every program
    // language.
    return { "nr", "uebung", "art", "messungen", "zeit_s", "abstand_m", "tipp_x_m", "tipp_y_m",
        "leck1_x_m", "leck1_y_m", "leck2_x_m", "leck2_y_m", "flaeche90_m2", "leck_drin" };
}

std::vector<std::vector<std::string>> ErgebnisZellen(
    std::span<const ErgebnisZeile> zeilen, ErgebnisWoerter woerter)
{
    const bool datei = woerter == ErgebnisWoerter::Datei;
    std::vector<std::vector<std::string>> zellen;
    for (const ErgebnisZeile& z : zeilen) {
        std::vector<std::string> zeile;
        zeile.push_back(std::to_string(z.Nr));
        // A scenario exercise is identified by its name, the other kinds by their number.
        zeile.push_back(z.Art == UebungsArt::Szenario ? z.Szenario : std::to_string(z.Nummer));
        zeile.push_back(datei ? std::string(UebungsArtKennung(z.Art)) : UebungsArtText(z.Art));
        zeile.push_back(std::to_string(z.Messungen));
        zeile.push_back(std::to_string(RundenGerade(z.Sekunden)));
        zeile.push_back(z.Abstand ? Zahl(*z.Abstand) : std::string());
        Ort(zeile, z.Tipp);
        // Each row gets both leak places: with one leak the second pair stays empty, and a third
        // leak is not listed.
        for (std::size_t k = 0; k < LeckSpalten; ++k)
            Ort(zeile, k < z.Lecks.size() ? std::optional(z.Lecks[k]) : std::nullopt);
        zeile.push_back(z.Flaeche90 ? Zahl(*z.Flaeche90) : std::string());
        // Three outcomes are possible: yes, no, and empty when no leak map was entered. The file
        // keeps the German words in any language.
        std::string drin;
        if (z.LeckImBereich && datei)
            drin = *z.LeckImBereich ? "ja" : "nein";
        else if (z.LeckImBereich)
            drin = *z.LeckImBereich ? TextVorlage("Uebung", "ja") : TextVorlage("Uebung", "nein");
        zeile.push_back(std::move(drin));
        zellen.push_back(std::move(zeile));
    }
    return zellen;
}

void LeckkarteEintragen(ErgebnisZeile& zeile, const LeckKarte& karte, const UebungsAufgabe& aufgabe)
{
    // An unfinished map leaves both fields of the row as they were, so they are not mistaken for a
    // result of "no".
    if (karte.Status != LeckStatus::Fertig)
        return;
    zeile.Flaeche90 = karte.Flaeche90;
    // A second leak of an exercise is a cell of fixed value in its grid, where the map looks
    // for none; the first is what the map can find.
    bool drin = false;
    // One leak whose column and row match a cell of the region is enough for true; without leaks
    // or with an empty region the result is false.
    for (const Leck& leck : aufgabe.Lecks)
        for (const RasterPunkt& p : karte.Bereich90)
            drin = drin || (p.Spalte == leck.Spalte && p.Zeile == leck.Zeile);
    zeile.LeckImBereich = drin;
}

std::string ErgebnisseCsv(std::span<const ErgebnisZeile> zeilen)
{
    const auto zeileCsv = [](const std::vector<std::string>& zellen) {
        std::string text;
        // The comma goes before each cell but the first, so no line ends in a separator.
        for (std::size_t i = 0; i < zellen.size(); ++i)
            text += (i > 0 ? "," : "") + Zelle(zellen[i]);
        return text + "\n";
    };
    std::string text = zeileCsv(ErgebnisCsvSpalten());
    for (const std::vector<std::string>& zeile : ErgebnisZellen(zeilen, ErgebnisWoerter::Datei))
        text += zeileCsv(zeile);
    return text;
}

BerichtTabelle ErgebnisTabelle(std::span<const ErgebnisZeile> zeilen)
{
    // One row with a leak map value is enough to show both columns for the whole table; rows
    // without a value have empty cells there.
    const bool leckkarte = std::any_of(zeilen.begin(), zeilen.end(),
        [](const ErgebnisZeile& z) { return z.Flaeche90 || z.LeckImBereich; });
    std::vector<std::vector<std::string>> zellen = ErgebnisZellen(zeilen, ErgebnisWoerter::Anzeige);
    // Cutting from the end works because the leak map's cells are the last two: 14 cells become
    // 12, as many as ErgebnisSpalten then names.
    if (!leckkarte)
        for (std::vector<std::string>& zeile : zellen)
            zeile.resize(zeile.size() - LeckkartenSpalten);
    return { TextVorlage("Uebung", "Übungen"), ErgebnisSpalten(leckkarte), std::move(zellen) };
}

std::optional<Meldung> ErgebnisseSpeichern(
    const std::filesystem::path& datei, std::span<const ErgebnisZeile> zeilen)
{
    // The complete text is built before writing starts, and a failure comes back as the message of
    // DateiSicherSchreiben.
    return DateiSicherSchreiben(datei, ErgebnisseCsv(zeilen));
}

} // namespace dachvis
