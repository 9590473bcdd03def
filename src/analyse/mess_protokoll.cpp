/*
 * Collects probe placements as rows and turns them into CSV text or report lines. Klick and Ecken
 * append to the log in call order, converting grid values to percent and attaching the pair's
 * difference and step where a row completes a pair. The output functions take any list of rows and
 * leave it unchanged, and saving writes the same text that MessProtokollCsv returns.
 */
#include "analyse/mess_protokoll.h"

#include "analyse/bericht.h"
#include "platform/sichere_datei.h"
#include "platform/text_vorlage.h"
#include "platform/zahl_text.h"

#include <charconv>

namespace dachvis {

namespace {

// Leaves Differenz and Stufe unset; a row that completes a pair gets them from PaarSetzen
// afterwards.
MessEintrag Eintrag(const std::string& zeit, SondenArt art, MessAnlass anlass, const TSonde& sonde)
{
    MessEintrag e;
    e.Zeit = zeit;
    e.Sonde = art;
    e.Anlass = anlass;
    e.PosHor = sonde.PosHor;
    e.PosVer = sonde.PosVer;
    e.Prozent = WertToProzent(sonde.Wert);
    return e;
}

void PaarSetzen(MessEintrag& e, const TSonde& rSonde, const TSonde& gSonde)
{
    // In 64 bits: two grid values far apart could overflow their difference in 32.
    e.Differenz = static_cast<double>(std::int64_t { rSonde.Wert } - gSonde.Wert) / WertEinsProzent;
    // Taken from the grid values themselves, not from the percent difference above.
    e.Stufe = VergleichsWert(rSonde.Wert, gSonde.Wert);
}

// A value over 8192 has at most 13 decimals, all of which a double holds: written with 13 and
// the trailing zeros dropped, it is exact.
std::string ExaktText(double wert)
{
    char puffer[64];
    auto [ende, fehler]
        = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 13);
    // The buffer is too short for very large magnitudes, such as 1e300 written out in full; those
    // take the plain conversion instead.
    if (fehler != std::errc())
        return std::to_string(wert);
    std::string text(puffer, ende);
    // Fixed notation with 13 decimals has a point, so the loop stops there and never eats zeros of
    // the whole part: 100.0000000000000 becomes "100." and then "100". One 8192th keeps all 13
    // decimals, 0.0001220703125.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // A tiny negative value that rounds to zero would otherwise keep its sign.
    return text == "-0" ? "0" : text;
}

} // namespace

void MessProtokoll::Klick(
    const std::string& zeit, SondenArt art, const TSonde& rSonde, const TSonde& gSonde)
{
    // The row describes the probe that was moved, while the pair uses both, so the other probe
    // counts with the value it currently holds.
    MessEintrag e = Eintrag(zeit, art, MessAnlass::Klick, art == SondenArt::R ? rSonde : gSonde);
    PaarSetzen(e, rSonde, gSonde);
    eintraege_.push_back(std::move(e));
}

void MessProtokoll::Ecken(const std::string& zeit, const TSonde& rSonde, const TSonde& gSonde)
{
    // Only the G row carries the pair. Both probes move at once, so a pair on the R row too would
    // log one reading twice.
    eintraege_.push_back(Eintrag(zeit, SondenArt::R, MessAnlass::Ecke, rSonde));
    MessEintrag g = Eintrag(zeit, SondenArt::G, MessAnlass::Ecke, gSonde);
    PaarSetzen(g, rSonde, gSonde);
    eintraege_.push_back(std::move(g));
}

std::string MessProtokollCsv(const std::vector<MessEintrag>& eintraege)
{
    std::string csv = "zeit,sonde,anlass,x_m,y_m,prozent,differenz,stufe\n";
    for (const MessEintrag& e : eintraege) {
        // A time is the caller's text; one that would break the line is not written as such.
        std::string zeit = e.Zeit;
        for (char& c : zeit)
            if (c == ',' || c == '\n' || c == '\r' || c == '"')
                c = ' ';
        csv += zeit;
        csv += e.Sonde == SondenArt::R ? ",R," : ",G,";
        csv += e.Anlass == MessAnlass::Klick ? "klick," : "ecke,";
        csv += KurzText(e.PosHor) + "," + KurzText(e.PosVer) + "," + ExaktText(e.Prozent) + ",";
        // Tests whether a difference is present, not its value: a difference of 0 is written as
        // "0". The commas are written either way, so each row keeps eight fields.
        if (e.Differenz)
            csv += ExaktText(*e.Differenz);
        csv += ",";
        if (e.Stufe)
            csv += std::to_string(*e.Stufe);
        csv += "\n";
    }
    return csv;
}

std::optional<Meldung> MessProtokollSpeichern(
    const std::filesystem::path& datei, const std::vector<MessEintrag>& eintraege)
{
    return DateiSicherSchreiben(datei, MessProtokollCsv(eintraege));
}

std::vector<SondenProtokollZeile> BerichtZeilen(const std::vector<MessEintrag>& eintraege)
{
    std::vector<SondenProtokollZeile> zeilen;
    zeilen.reserve(eintraege.size());
    for (const MessEintrag& e : eintraege) {
        std::string sonde = e.Sonde == SondenArt::R ? "R" : "G";
        // This wording goes through the text templates, unlike the CSV's fixed "klick" and "ecke".
        if (e.Anlass == MessAnlass::Ecke)
            sonde += TextVorlage("Bericht", " (Ecke)");
        // Filled by position, so the order here must match the members of SondenProtokollZeile.
        zeilen.push_back(
            { e.Zeit, std::move(sonde), e.PosHor, e.PosVer, e.Prozent, e.Differenz, e.Stufe });
    }
    return zeilen;
}

} // namespace dachvis
