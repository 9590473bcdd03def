/*
 * Reads probe readings from CSV text and checks them against the roof's size. MessungenLesen loads
 * the file and hands its content to MessungenAusText, which goes line by line and returns either
 * all readings or the first error, never a partial list. An error carries its kind, place and
 * offending text, and MessFehlerText turns that into a message for the user.
 */
#include "analyse/messungen.h"

#include "platform/text_vorlage.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace dachvis {

namespace {

// Both ends belong to the roof, so a probe exactly on the far edge is accepted. A negative size or
// one that is not a number accepts no position.
bool AufAchse(double pos, double groesse)
{
    return std::isfinite(pos) && pos >= 0 && pos <= groesse;
}

// The result is a view into the same characters, valid only as long as the text behind it.
std::string_view OhneLeerzeichen(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A decimal number with a point: digits, optional sign, fraction and exponent; from_chars
// alone would take "inf" and "nan" too.
bool ZahlLesen(std::string_view feld, double& wert)
{
    if (feld.empty())
        return false;
    for (const char c : feld) {
        const bool erlaubt
            = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!erlaubt)
            return false;
    }
    const char* anfang = feld.data();
    // from_chars accepts a minus sign but no leading plus, so the plus is stepped over here.
    if (*anfang == '+')
        ++anfang;
    const auto [ende, fehler] = std::from_chars(anfang, feld.data() + feld.size(), wert);
    // The whole field must be used up: "1.2.3" stops after 1.2 and is refused, as is "1e". A
    // number too large for a double, such as 1e999, fails through the error code.
    return fehler == std::errc {} && ende == feld.data() + feld.size() && std::isfinite(wert);
}

bool GanzzahlLesen(std::string_view feld, long long& wert)
{
    const char* anfang = feld.data();
    if (!feld.empty() && *anfang == '+')
        ++anfang;
    const char* ende = feld.data() + feld.size();
    // Catches an empty field as well as a lone "+".
    if (anfang == ende)
        return false;
    const auto [stop, fehler] = std::from_chars(anfang, ende, wert);
    // A step written as "3.0" is refused, since reading stops at the point.
    return fehler == std::errc {} && stop == ende;
}

} // namespace

bool MessungAufDach(const SondenMessung& m, double sizeHor, double sizeVer)
{
    return AufAchse(m.RHor, sizeHor) && AufAchse(m.RVer, sizeVer) && AufAchse(m.GHor, sizeHor)
        && AufAchse(m.GVer, sizeVer);
}

MessLesung MessungenAusText(
    std::string_view text, std::string_view datei, double sizeHor, double sizeVer)
{
    const auto fehler = [&](int zeile, MessFehlerArt art, int spalte = 0,
                            std::string_view feld = {}, double wert = 0) {
        return MessLesung { MessFehler {
            std::string(datei), zeile, art, spalte, std::string(feld), wert } };
    };
    std::vector<SondenMessung> messungen;
    int zeile = 0;
    bool kopfGelesen = false;
    while (!text.empty() || zeile == 0) {
        const auto umbruch = text.find('\n');
        std::string_view roh = text.substr(0, umbruch);
        text = umbruch == std::string_view::npos ? std::string_view {} : text.substr(umbruch + 1);
        ++zeile;
        if (!roh.empty() && roh.back() == '\r')
            roh.remove_suffix(1);
        if (!kopfGelesen) {
            // Compared character for character; apart from the carriage return removed above,
            // nothing is trimmed.
            if (roh != MessKopf)
                return fehler(zeile, MessFehlerArt::KopfFalsch, 0, roh);
            kopfGelesen = true;
            continue;
        }
        // Blank lines are skipped after being counted, so the line numbers in errors still match
        // the file.
        if (OhneLeerzeichen(roh).empty())
            continue;
        std::vector<std::string_view> felder;
        // Splits at each comma and keeps empty fields. "1,2,3,4," therefore has five fields and
        // fails at column 5 as not a number, not for its column count.
        for (std::string_view rest = roh;;) {
            const auto komma = rest.find(',');
            felder.push_back(OhneLeerzeichen(rest.substr(0, komma)));
            if (komma == std::string_view::npos)
                break;
            rest = rest.substr(komma + 1);
        }
        if (felder.size() != 5)
            return fehler(
                zeile, MessFehlerArt::SpaltenAnzahl, 0, roh, static_cast<double>(felder.size()));
        std::array<double, 4> pos {};
        for (int k = 0; k < 4; ++k) {
            if (!ZahlLesen(felder[static_cast<std::size_t>(k)], pos[static_cast<std::size_t>(k)]))
                return fehler(
                    zeile, MessFehlerArt::KeineZahl, k + 1, felder[static_cast<std::size_t>(k)]);
        }
        long long stufe = 0;
        if (!GanzzahlLesen(felder[4], stufe))
            return fehler(zeile, MessFehlerArt::KeineZahl, 5, felder[4]);
        // Checked while still a long long: 5000000000 is reported as out of range instead of being
        // changed by the cast to int further down.
        if (stufe < KleinsteStufe || stufe > GroessteStufe)
            return fehler(
                zeile, MessFehlerArt::StufeAusserhalb, 5, felder[4], static_cast<double>(stufe));
        // Columns alternate between horizontal and vertical, R first and then G, so even k is held
        // against sizeHor. This runs after all five fields have been read, so an unreadable field
        // is reported before a probe off the roof, even when it stands further right.
        for (int k = 0; k < 4; ++k) {
            const double groesse = k % 2 == 0 ? sizeHor : sizeVer;
            if (!AufAchse(pos[static_cast<std::size_t>(k)], groesse))
                return fehler(zeile, MessFehlerArt::SondeAusserhalb, k + 1,
                    felder[static_cast<std::size_t>(k)], pos[static_cast<std::size_t>(k)]);
        }
        messungen.push_back({ pos[0], pos[1], pos[2], pos[3], static_cast<int>(stufe) });
    }
    if (messungen.empty())
        return fehler(0, MessFehlerArt::KeineMessung);
    return messungen;
}

MessLesung MessungenLesen(const std::filesystem::path& datei, double sizeHor, double sizeVer)
{
    // Binary mode passes the bytes on unchanged, and MessungenAusText handles the carriage returns
    // itself.
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream inhalt;
    // Copying an empty file sets the fail state on inhalt, not on ein. Such a file thus passes the
    // check below and is reported as having a wrong header, not as unreadable.
    if (ein)
        inhalt << ein.rdbuf();
    if (!ein || ein.bad())
        return MessFehler { datei.string(), 0, MessFehlerArt::DateiNichtLesbar, 0, {}, 0 };
    return MessungenAusText(inhalt.str(), datei.string(), sizeHor, sizeVer);
}

std::string MessFehlerText(const MessFehler& f)
{
    const std::string zeile = std::to_string(f.Zeile);
    const std::string spalte = std::to_string(f.Spalte);
    // "<file>, Zeile <n>: " or "<file>, Zeile <n>, Spalte <m>: " before what was found there.
    const auto inZeile = [&](const std::string& was) {
        // The sentence passed in is already complete, with its own placeholders filled, before it
        // becomes the third part here.
        return Einsetzen(TextVorlage("Messungen", "%1, Zeile %2: %3"), { f.Datei, zeile, was });
    };
    const auto inSpalte = [&](const std::string& was) {
        return Einsetzen(TextVorlage("Messungen", "%1, Zeile %2, Spalte %3: %4"),
            { f.Datei, zeile, spalte, was });
    };
    switch (f.Art) {
    case MessFehlerArt::DateiNichtLesbar:
        return Einsetzen(
            TextVorlage("Messungen", "Die Datei %1 lässt sich nicht lesen."), { f.Datei });
    case MessFehlerArt::KopfFalsch:
        return inZeile(Einsetzen(
            TextVorlage("Messungen", "Die erste Zeile muss \"%1\" lauten."), { MessKopf }));
    case MessFehlerArt::SpaltenAnzahl:
        // The count travels in the error's double; without the cast, to_string would print 4 as
        // "4.000000".
        return inZeile(Einsetzen(TextVorlage("Messungen", "Fünf Werte erwartet, %1 gefunden."),
            { std::to_string(static_cast<int>(f.Wert)) }));
    case MessFehlerArt::KeineZahl:
        return inSpalte(
            Einsetzen(TextVorlage("Messungen", "\"%1\" ist keine gültige Zahl."), { f.Feld }));
    case MessFehlerArt::StufeAusserhalb:
        // Shows the field as it stood in the file rather than the parsed number, so the user can
        // find it again.
        return inSpalte(Einsetzen(
            TextVorlage("Messungen", "Die Stufe %1 liegt nicht zwischen -8 und 8."), { f.Feld }));
    case MessFehlerArt::SondeAusserhalb:
        return inSpalte(Einsetzen(
            TextVorlage("Messungen", "Die Sonde bei %1 m liegt außerhalb des Dachs."), { f.Feld }));
    case MessFehlerArt::KeineMessung:
        return Einsetzen(
            TextVorlage("Messungen", "Die Datei %1 enthält keine Messung."), { f.Datei });
    }
    // The switch has no default; this return serves a kind that none of its cases handles and
    // still names file and line.
    return Einsetzen(TextVorlage("Messungen", "%1, Zeile %2"), { f.Datei, zeile });
}

} // namespace dachvis
