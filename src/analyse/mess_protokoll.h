// The probe log: every placement of a probe with its time, position and value, and for each
// new pair of readings their difference and the step the comparison bar shows. It only
// listens; the probes, their labels and the bar never depend on it.
#pragma once

#include "display/sonden.h"
#include "platform/meldung.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dachvis {

struct SondenProtokollZeile;

// Why a probe moved: a click on the picture, or the reset to the roof's corners that
// activating the main window does (both probes at once).
enum class MessAnlass { Klick, Ecke };

struct MessEintrag
{
    std::string Zeit; // as the caller gives it, e.g. "14:03:27"
    SondenArt Sonde = SondenArt::R;
    MessAnlass Anlass = MessAnlass::Klick;
    double PosHor = 0; // m
    double PosVer = 0; // m
    double Prozent = 0; // the value read
    // Set when this placement completes a new pair: R minus G in percent, and the bar's step
    // (-8 to 8, negative when the R-Sonde reads lower).
    std::optional<double> Differenz;
    std::optional<int> Stufe;
};

class MessProtokoll
{
public:
    // A probe placed with a click: a row with the new pair it forms with the other probe.
    void Klick(const std::string& zeit, SondenArt art, const TSonde& rSonde, const TSonde& gSonde);
    // Both probes set to the corners: one row each, the pair on the second.
    void Ecken(const std::string& zeit, const TSonde& rSonde, const TSonde& gSonde);
    void Leeren() { eintraege_.clear(); }

    const std::vector<MessEintrag>& Eintraege() const { return eintraege_; }

private:
    std::vector<MessEintrag> eintraege_;
};

// The log as CSV: UTF-8, "," between fields, "." as decimal point, a header line
// "zeit,sonde,anlass,x_m,y_m,prozent,differenz,stufe", then one line per row. Values in
// percent are written exactly (a grid value over 8192), positions to the shortest text that
// reads back as the same number; a row without a pair leaves its last two fields empty.
std::string MessProtokollCsv(const std::vector<MessEintrag>& eintraege);

// The rows as the report lists them; a reset to the corners is marked at the probe's letter.
std::vector<SondenProtokollZeile> BerichtZeilen(const std::vector<MessEintrag>& eintraege);

// Writes the CSV through the safe writer; what went wrong on failure, and no half-written
// file.
std::optional<Meldung> MessProtokollSpeichern(
    const std::filesystem::path& datei, const std::vector<MessEintrag>& eintraege);

} // namespace dachvis
