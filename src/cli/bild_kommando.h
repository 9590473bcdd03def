// The picture command: a settings file (and optionally a disturbance file) in, the field
// picture out, built by the same start-up, burning and solver as the window program.
#pragma once

#include "analyse/ueberlagerung.h"
#include "display/farb_tabelle.h"
#include "model/einstellungen.h"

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
    // Typed into the iteration-limit field; the solver runs when this or Rechnen is given.
    std::optional<std::string> Iterationen;
    bool Rechnen = false;
    bool Zufall = false;
    // The plain row-by-row sweep instead of the fast one: same result, for comparing speed.
    bool Einfach = false;
    bool Raster = false;
    // Lines of equal value, current arrows and the colour scale over the picture.
    UeberlagerungsWahl Ueberlagerungen;
    int Breite = 611;
    int Hoehe = 522;
    std::filesystem::path Aus;
    BildFormat Format = BildFormat::Bmp;
};

struct HilfeGewuenscht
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
std::variant<BildAuftrag, HilfeGewuenscht, AufrufFehler> ArgumenteLesen(
    std::span<const std::string> argumente);

class DachModell;
class TStoerungsListe;

// Builds the grid of an order in modell as the window program would: start-up from the
// settings, the typed resolution and iteration limit, the disturbances burnt in as leaving the
// edit mode does, and the solver when asked for. farben gets the settings' colour scheme.
// Returns the solver's final status text, or nothing when it did not run.
std::optional<std::string> ModellAufbauen(const BildAuftrag& auftrag, const TEinstellungen& werte,
    const TStoerungsListe* stoerungen, DachModell& modell, TFarbTabelle& farben);

// Carries out a parsed order. The solver's final status text goes to aus, errors to fehler.
// Returns ExitOk or ExitDateiFehler.
int BildErstellen(const BildAuftrag& auftrag, std::ostream& aus, std::ostream& fehler);

// The whole command: parse, help, usage errors (ExitAufruf) and BildErstellen.
int BildKommando(std::span<const std::string> argumente, std::ostream& aus, std::ostream& fehler);

// The usage text that --hilfe prints.
std::string HilfeText();

} // namespace dachvis
