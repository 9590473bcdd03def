// Probe readings as the user notes them on the roof: where the two probes stood and how many
// boxes of the comparison bar lit up. Read from a small CSV file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dachvis {

// One reading: the R-Sonde and the G-Sonde in metres from the roof's left and top edge, and the
// bar's step, -8 ... 8, negative when the R-Sonde reads lower (as VergleichsWert gives it).
struct SondenMessung
{
    double RHor = 0;
    double RVer = 0;
    double GHor = 0;
    double GVer = 0;
    int Stufe = 0;

    friend bool operator==(const SondenMessung&, const SondenMessung&) = default;
};

inline constexpr int KleinsteStufe = -8;
inline constexpr int GroessteStufe = 8;

// The header line of a readings file, exactly.
inline constexpr std::string_view MessKopf = "r_x_m,r_y_m,g_x_m,g_y_m,stufe";

enum class MessFehlerArt {
    DateiNichtLesbar, // the file could not be opened or read
    KopfFalsch, // the first line is not MessKopf
    SpaltenAnzahl, // a row has not five fields (Wert: the count found)
    KeineZahl, // a field is no number of the expected form (Feld: its text)
    StufeAusserhalb, // the step lies outside -8 ... 8 (Wert)
    SondeAusserhalb, // a probe lies off the roof (Wert: the position in m)
    KeineMessung, // the file holds no reading at all
};

// What is wrong, where: the line counts from 1 (the header is line 1; 0 when the whole file is
// meant), the column from 1 (0 when the whole row is meant).
struct MessFehler
{
    std::string Datei;
    int Zeile = 0;
    MessFehlerArt Art = MessFehlerArt::DateiNichtLesbar;
    int Spalte = 0;
    std::string Feld;
    double Wert = 0;
};

// Either every reading of the file or the first error; never a part of the file.
using MessLesung = std::variant<std::vector<SondenMessung>, MessFehler>;

// Reads text in the file's format; datei names it in an error. A probe must lie within
// 0 ... sizeHor and 0 ... sizeVer metres. Lines may end in CR LF; empty lines are skipped.
MessLesung MessungenAusText(
    std::string_view text, std::string_view datei, double sizeHor, double sizeVer);

MessLesung MessungenLesen(const std::filesystem::path& datei, double sizeHor, double sizeVer);

// True when both probes of the reading lie on a roof of sizeHor x sizeVer metres.
bool MessungAufDach(const SondenMessung& m, double sizeHor, double sizeVer);

// The error as a German sentence for the window.
std::string MessFehlerText(const MessFehler& fehler);

} // namespace dachvis
