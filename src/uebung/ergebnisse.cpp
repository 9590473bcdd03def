#include "uebung/ergebnisse.h"

#include "analyse/bericht.h"
#include "analyse/leck_karte.h"
#include "display/sonden.h"
#include "platform/sichere_datei.h"

#include <algorithm>

namespace dachvis {

namespace {

// Two leaks are the most an exercise hides; a scenario with more still lists two.
constexpr std::size_t LeckSpalten = 2;
// The leak map's area and whether the leak lay in its region, last.
constexpr std::size_t LeckkartenSpalten = 2;

std::string Zahl(double wert)
{
    return FestKomma(wert, 0, ".");
}

// A cell as CSV needs it: quoted, with doubled quotes, when it holds a separator, a quote or
// a line break (a scenario's file name may).
std::string Zelle(const std::string& text)
{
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

void Ort(std::vector<std::string>& zeile, const std::optional<MeterPunkt>& ort)
{
    zeile.push_back(ort ? Zahl(ort->Hor) : std::string());
    zeile.push_back(ort ? Zahl(ort->Ver) : std::string());
}

} // namespace

std::vector<std::string> ErgebnisSpalten(bool leckkarte)
{
    if (!leckkarte) {
        std::vector<std::string> spalten = ErgebnisSpalten(true);
        spalten.resize(spalten.size() - LeckkartenSpalten);
        return spalten;
    }
    return { "Nr", "Übung", "Art", "Messungen", "Zeit s", "Abstand m", "Tipp x m", "Tipp y m",
        "Leck 1 x m", "Leck 1 y m", "Leck 2 x m", "Leck 2 y m", "90%-Fläche m²", "Leck drin" };
}

std::vector<std::vector<std::string>> ErgebnisZellen(std::span<const ErgebnisZeile> zeilen)
{
    std::vector<std::vector<std::string>> zellen;
    for (const ErgebnisZeile& z : zeilen) {
        std::vector<std::string> zeile;
        zeile.push_back(std::to_string(z.Nr));
        zeile.push_back(z.Art == UebungsArt::Szenario ? z.Szenario : std::to_string(z.Nummer));
        zeile.push_back(std::string(UebungsArtText(z.Art)));
        zeile.push_back(std::to_string(z.Messungen));
        zeile.push_back(std::to_string(RundenGerade(z.Sekunden)));
        zeile.push_back(z.Abstand ? Zahl(*z.Abstand) : std::string());
        Ort(zeile, z.Tipp);
        for (std::size_t k = 0; k < LeckSpalten; ++k)
            Ort(zeile, k < z.Lecks.size() ? std::optional(z.Lecks[k]) : std::nullopt);
        zeile.push_back(z.Flaeche90 ? Zahl(*z.Flaeche90) : std::string());
        zeile.push_back(z.LeckImBereich ? (*z.LeckImBereich ? "ja" : "nein") : std::string());
        zellen.push_back(std::move(zeile));
    }
    return zellen;
}

void LeckkarteEintragen(ErgebnisZeile& zeile, const LeckKarte& karte, const UebungsAufgabe& aufgabe)
{
    if (karte.Status != LeckStatus::Fertig)
        return;
    zeile.Flaeche90 = karte.Flaeche90;
    // A second leak of an exercise is a cell of fixed value in its grid, where the map looks
    // for none; the first is what the map can find.
    bool drin = false;
    for (const Leck& leck : aufgabe.Lecks)
        for (const RasterPunkt& p : karte.Bereich90)
            drin = drin || (p.Spalte == leck.Spalte && p.Zeile == leck.Zeile);
    zeile.LeckImBereich = drin;
}

std::string ErgebnisseCsv(std::span<const ErgebnisZeile> zeilen)
{
    const auto zeileCsv = [](const std::vector<std::string>& zellen) {
        std::string text;
        for (std::size_t i = 0; i < zellen.size(); ++i)
            text += (i > 0 ? "," : "") + Zelle(zellen[i]);
        return text + "\n";
    };
    std::string text = zeileCsv(ErgebnisSpalten());
    for (const std::vector<std::string>& zeile : ErgebnisZellen(zeilen))
        text += zeileCsv(zeile);
    return text;
}

BerichtTabelle ErgebnisTabelle(std::span<const ErgebnisZeile> zeilen)
{
    const bool leckkarte = std::any_of(zeilen.begin(), zeilen.end(),
        [](const ErgebnisZeile& z) { return z.Flaeche90 || z.LeckImBereich; });
    std::vector<std::vector<std::string>> zellen = ErgebnisZellen(zeilen);
    if (!leckkarte)
        for (std::vector<std::string>& zeile : zellen)
            zeile.resize(zeile.size() - LeckkartenSpalten);
    return { "Übungen", ErgebnisSpalten(leckkarte), std::move(zellen) };
}

std::optional<Meldung> ErgebnisseSpeichern(
    const std::filesystem::path& datei, std::span<const ErgebnisZeile> zeilen)
{
    return DateiSicherSchreiben(datei, ErgebnisseCsv(zeilen));
}

} // namespace dachvis
