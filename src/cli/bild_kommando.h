// The picture command: a settings file (and optionally a disturbance file) in, the field
// picture out, built by the same start-up, burning and solver as the window program.
#pragma once

#include "analyse/leck_karte.h"
#include "analyse/ueberlagerung.h"
#include "display/farb_tabelle.h"
#include "model/direkt_loesung.h"
#include "model/einstellungen.h"
#include "model/feld_anzeige.h"
#include "sitzung/bild_aufbau.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>

namespace dachvis {

enum class BildFormat { Bmp, Jpeg };

// Exit codes of the command.
inline constexpr int ExitOk = 0;
inline constexpr int ExitDateiFehler = 1;
inline constexpr int ExitAufruf = 2;
// --direkt could not prove an exact result (out of time or memory); nothing was written.
inline constexpr int ExitNichtGeloest = 3;
// --lecksuche gave no map: no point of the roof explains the readings, or the roof as set up
// allows no leak search; nothing was written.
inline constexpr int ExitKeineKarte = 4;

// The largest picture side the command makes; bigger sizes are a usage error rather than a
// request for gigabytes of memory.
inline constexpr int MaxBildSeite = 16384;

struct BildAuftrag
{
    std::filesystem::path Ini = "Dachvis.ini";
    // Named with --ini: then it must be readable. The default may be missing, which gives the
    // defaults of a first start.
    bool IniAngegeben = false;
    // Typed into the resolution fields as they are, so the fields' limits apply.
    std::optional<std::string> PunkteHor;
    std::optional<std::string> PunkteVer;
    std::optional<std::filesystem::path> Par;
    // A scenario file: its values in place of the settings file's, its disturbances in place
    // of a PAR file.
    std::optional<std::filesystem::path> Szenario;
    // Typed into the iteration-limit field; the solver runs when this or Rechnen is given.
    std::optional<std::string> Iterationen;
    bool Rechnen = false;
    // Solves directly after start-up and burning; a run asked for above continues from there.
    bool Direkt = false;
    // Wall-clock limit of the direct solve in milliseconds (--zeitgrenze); none when empty.
    std::optional<std::int64_t> ZeitGrenzeMs;
    bool Zufall = false;
    // The plain row-by-row sweep instead of the fast one: same result, for comparing speed.
    bool Einfach = false;
    bool Raster = false;
    // Lines of equal value, current arrows and the colour scale over the picture.
    UeberlagerungsWahl Ueberlagerungen;
    int Breite = 611;
    int Hoehe = 522;
    // Empty when no picture is asked for: --werte and --bericht are outputs too.
    std::filesystem::path Aus;
    BildFormat Format = BildFormat::Bmp;
    // The value table of the final grid.
    std::optional<std::filesystem::path> Werte;
    // The PDF report of the same roof and picture.
    std::optional<std::filesystem::path> Bericht;
    // Probe readings (see messungen.h): the leak map over the picture, its line on stdout.
    std::optional<std::filesystem::path> Lecksuche;
    // The map's probabilities per grid point as CSV; only with Lecksuche.
    std::optional<std::filesystem::path> Karte;
    // The noise on a reading's difference, percent points; given only with Lecksuche.
    double Rauschen = StandardMessRauschen;
};

struct HilfeGewuenscht
{
};

struct VersionGewuenscht
{
};

// A usage error, in one German line.
struct AufrufFehler
{
    std::string Text;
};

// The format an output name asks for: .bmp, .jpg or .jpeg in any letter case.
std::optional<BildFormat> FormatAusEndung(const std::filesystem::path& datei);

// "611x522": two whole numbers from 1 to MaxBildSeite.
std::optional<std::pair<int, int>> GroesseLesen(const std::string& text);

// The arguments after the program name.
std::variant<BildAuftrag, HilfeGewuenscht, VersionGewuenscht, AufrufFehler> ArgumenteLesen(
    std::span<const std::string> argumente);

class DachModell;
class TStoerungsListe;
struct TSzenario;

// Builds the grid of an order in modell as the window program would: start-up from the
// settings, the typed resolution and iteration limit, the disturbances burnt in as leaving the
// edit mode does, and the solver when asked for. farben gets the settings' colour scheme.
// With a scenario, its values take the place of the settings' and are then typed into their
// fields as loading it in the window does, before the resolution and iteration limit of the
// order; its disturbances take the place of stoerungen, in pixels of the picture's size.
// Returns the final status text of the solver or of the direct solve, whichever ran last, or
// nothing when neither ran. feldTexte, when given, gets the number fields' texts as they stand
// at the end. direkt, when given, gets the direct solve's status (Exakt when it did not run);
// a direct solve that is not exact leaves the grid as it was and runs nothing after it.
// What the command's picture shows of the roof it built: the field, the raster lines and the
// overlays as ordered, and the leak map when given; drawn through the same composition as the
// window's picture.
BildEbenen KommandoEbenen(const BildAuftrag& auftrag, const DachModell& modell,
    const TFarbTabelle& farben, const LeckKarte* karte = nullptr);

// The map as CSV: x,y,x_m,y_m,wahrscheinlichkeit for every grid point, row by row, x_m and y_m
// the middle of the point's cell in metres as a probe there reads it (see SondenPunkt), the
// numbers in their shortest form that reads back exactly.
std::string KarteText(const LeckKarte& karte, double sizeHor, double sizeVer);

// The middle of grid point c's cell of n on a side of groesse metres.
double PunktMeter(int c, std::int32_t n, double groesse);

// The line the command prints for a finished map: the most likely point and the 90 % area.
std::string LeckKarteZeile(const LeckKarte& karte, double sizeHor, double sizeVer);

std::optional<std::string> ModellAufbauen(const BildAuftrag& auftrag, const TEinstellungen& werte,
    const TStoerungsListe* stoerungen, DachModell& modell, TFarbTabelle& farben,
    const TSzenario* szenario = nullptr, std::array<std::string, FeldAnzahl>* feldTexte = nullptr,
    DirektStatus* direkt = nullptr);

// Carries out a parsed order. The solver's final status text goes to aus, errors to fehler.
// Returns ExitOk, ExitDateiFehler, ExitNichtGeloest or ExitKeineKarte.
int BildErstellen(const BildAuftrag& auftrag, std::ostream& aus, std::ostream& fehler);

// The whole command: parse, help, usage errors (ExitAufruf) and BildErstellen.
int BildKommando(std::span<const std::string> argumente, std::ostream& aus, std::ostream& fehler);

// The usage text that --hilfe and --help print.
std::string HilfeText();

// "dachvis-bild 1.0.0", what --version prints.
std::string VersionsText();

} // namespace dachvis
