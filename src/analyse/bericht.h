// The report handed over after a session: what it shows, gathered by whoever makes it (the
// window or the picture command) without any toolkit. bericht_pdf.h lays it out as a PDF.
#pragma once

#include "analyse/messungen.h"
#include "display/bild_datei.h"
#include "display/farb_tabelle.h"
#include "display/sonden.h"
#include "model/feld_anzeige.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace dachvis {

class TStoerungsListe;
struct Massstab;

// The field picture as it goes into the report, owned: top-down rows of red, green and blue
// bytes without padding, at the size of the paint area it was drawn for.
struct BerichtBild
{
    int Breite = 0;
    int Hoehe = 0;
    std::vector<std::uint8_t> Rgb;

    RgbBild Ansicht() const;
};

// A copy of a picture view; an invalid view gives an empty picture.
BerichtBild BerichtBildAus(const RgbBild& bild);

// Every setting as the settings column shows it: the number fields' texts as they stand
// (so the report reads exactly like the window), the two check boxes and the scheme box.
struct BerichtEinstellungen
{
    std::array<std::string, FeldAnzahl> Felder;
    bool Zufall = false;
    bool Raster = false;
    std::string FarbSchema;

    const std::string& Text(Feld feld) const { return Felder[static_cast<std::size_t>(feld)]; }
    std::string& Text(Feld feld) { return Felder[static_cast<std::size_t>(feld)]; }
};

// One disturbance in metres of the roof, as its parameter dialog shows it.
struct BerichtStoerung
{
    int Nummer = 0;
    std::uint8_t Art = 0;
    bool Rund = false;
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    double Widerstand = 0; // percent
};

// The disturbances in use, numbered from 1, their pixel boxes converted with the scale of the
// paint area they were drawn in.
std::vector<BerichtStoerung> BerichtStoerungen(
    const TStoerungsListe& liste, const Massstab& massstab);

// The kind of a disturbance in words: the two kinds the insert buttons make, or the bare
// number for anything else a file may carry.
std::string StoerungsArtText(std::uint8_t art);

// One row of the probe log: when, which probe, where, what it read, the difference between
// the two probes (R minus G, percent) and the step the comparison bar showed.
struct SondenProtokollZeile
{
    std::string Zeit;
    std::string Sonde;
    double X = 0;
    double Y = 0;
    double Wert = 0;
    // Set on the row that completes a new pair of readings.
    std::optional<double> Differenz;
    std::optional<int> Stufe;
};

// A table whose columns only its maker knows (the exercise results): the report prints it as
// it comes, one text per cell.
struct BerichtTabelle
{
    std::string Titel;
    std::vector<std::string> Spalten;
    std::vector<std::vector<std::string>> Zeilen;
};

// The leak map's page: the picture with the map over it, a line of what it says, and the
// readings it was computed from.
struct BerichtLeckkarte
{
    BerichtBild Bild;
    std::string Text;
    std::vector<SondenMessung> Messungen;
};

struct TBericht
{
    // When the report was made: printed under the title and recorded as the file's creation
    // date, so the same report gives the same bytes.
    std::time_t Erstellt = 0;
    BerichtBild Bild;
    TFarbTabelle Farben {};
    BerichtEinstellungen Einstellungen;
    // The final text of the last run as the status bar showed it; empty when none ran.
    std::string StatusText;
    std::vector<BerichtStoerung> Stoerungen;
    TSonde RSonde;
    TSonde GSonde;
    // The drain point's resistance in percent: the probe nearer it gets the yellow dot.
    double APunkt = 0;
    std::vector<SondenProtokollZeile> SondenProtokoll;
    std::optional<BerichtTabelle> Uebung;
    // Only when a leak map is shown.
    std::optional<BerichtLeckkarte> Leckkarte;
    // For the numbers the report formats itself (probes, disturbances, log), as the probe
    // labels use it.
    std::string Dezimalzeichen = ".";
};

// "17.12.2026, 09:05 Uhr" in local time.
std::string BerichtZeitpunkt(std::time_t zeit);

} // namespace dachvis
