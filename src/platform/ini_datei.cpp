/*
 * Keeps an INI file as its raw text and changes only the line concerned, so comments, order and
 * line ends elsewhere survive a write. Each read or write splits the text into byte offsets anew
 * and searches them for section and key, so no offset outlives an edit. Changes stay in memory
 * until the whole text is saved. The two free functions at the end join loading, access and saving
 * in one call.
 */
#include "platform/ini_datei.h"

#include "platform/sichere_datei.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace dachvis {

namespace {

// ASCII only: names of sections and keys are plain.
char Klein(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Enthaelt(std::string_view s, std::string_view zeichen)
{
    return s.find_first_of(zeichen) != std::string_view::npos;
}

// The limit applies to what is read, the caller's default included; Schreiben stores a value at
// full length.
std::string Gekuerzt(std::string_view s)
{
    return std::string(s.substr(0, std::min(s.size(), IniWertLaenge)));
}

// One line of the file as byte offsets: content [anfang, ende), the line end up to naechste.
struct Zeile
{
    std::size_t anfang = 0;
    std::size_t ende = 0;
    std::size_t naechste = 0;
};

// Offsets count from the start of inhalt. "a=1\r\nb" gives { 0, 3, 5 } and { 5, 6, 6 }; naechste
// == ende marks a last line without a line end. A line end at the very end adds no further empty
// line.
std::vector<Zeile> Zeilen(std::string_view inhalt)
{
    std::vector<Zeile> zeilen;
    // A byte order mark from an editor is not part of the first line's name.
    std::size_t pos = inhalt.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (pos < inhalt.size()) {
        Zeile z;
        z.anfang = pos;
        const std::size_t lf = inhalt.find('\n', pos);
        if (lf == std::string_view::npos) {
            z.ende = z.naechste = inhalt.size();
        } else {
            z.ende = (lf > pos && inhalt[lf - 1] == '\r') ? lf - 1 : lf;
            z.naechste = lf + 1;
        }
        zeilen.push_back(z);
        pos = z.naechste;
    }
    return zeilen;
}

enum class ZeilenArt { Sonstige, Sektion, Schluessel };

// name and wert are views into the line given to Zerlegen and hold only as long as that text is
// unchanged.
struct ZeilenInhalt
{
    ZeilenArt art = ZeilenArt::Sonstige;
    std::string_view name;
    std::string_view wert;
};

// The first '=' splits, so "a = b=c" gives the name "a" and the value "b=c". A section header
// without ']' takes the rest of the line as its name, and text after ']' is ignored.
ZeilenInhalt Zerlegen(std::string_view zeile)
{
    const std::string_view t = IniTrimmen(zeile);
    if (t.empty() || t.front() == ';')
        return {};
    if (t.front() == '[') {
        const std::string_view rest = t.substr(1);
        return { ZeilenArt::Sektion, IniTrimmen(rest.substr(0, rest.find(']'))), {} };
    }
    const std::size_t gleich = t.find('=');
    if (gleich == std::string_view::npos)
        return {};
    return { ZeilenArt::Schluessel, IniTrimmen(t.substr(0, gleich)), IniTrimmen(t.substr(gleich + 1)) };
}

// Where a key stands, and where a new key of its section would go.
struct Fundstelle
{
    std::optional<std::size_t> schluessel; // line of the key
    std::optional<std::size_t> letzteZeile; // last non-blank line of the first such section
};

// A section may occur several times: the key is looked for in all of them and the first hit wins,
// while a new key goes into the first one.
Fundstelle Suchen(std::string_view inhalt, const std::vector<Zeile>& zeilen,
    std::string_view sektion, std::string_view schluessel)
{
    Fundstelle f;
    bool drin = false;
    bool ersteSektion = false;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string_view text
            = inhalt.substr(zeilen[i].anfang, zeilen[i].ende - zeilen[i].anfang);
        const ZeilenInhalt z = Zerlegen(text);
        if (z.art == ZeilenArt::Sektion) {
            const bool passt = IniNameGleich(z.name, sektion);
            // A set letzteZeile means the first matching section has been seen, so later ones of
            // that name do not move the insertion point.
            ersteSektion = passt && !f.letzteZeile;
            if (ersteSektion)
                f.letzteZeile = i;
            drin = passt;
            continue;
        }
        if (!drin)
            continue;
        // Blank lines do not count, so a new key lands before the gap that separates the next
        // section: with "[A]", "x=1", "", "[B]" it follows "x=1".
        if (ersteSektion && !IniTrimmen(text).empty())
            f.letzteZeile = i;
        if (z.art == ZeilenArt::Schluessel && IniNameGleich(z.name, schluessel)) {
            f.schluessel = i;
            return f;
        }
    }
    return f;
}

} // namespace

bool IniBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view IniTrimmen(std::string_view s)
{
    while (!s.empty() && IniBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IniBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IniNameGleich(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Klein(a[i]) != Klein(b[i]))
            return false;
    }
    return true;
}

std::optional<IniDatei> IniDatei::Laden(
    const std::filesystem::path& datei, std::optional<Meldung>* fehler)
{
    const auto melden = [&](MeldungsArt art, std::vector<long long> grund = {}) {
        if (fehler)
            *fehler = Meldung { art, datei.string(), std::move(grund), {} };
        return std::optional<IniDatei> {};
    };
    std::error_code ec;
    const auto status = std::filesystem::status(datei, ec);
    // Tested before ec, which may be set for a missing file too. A missing file counts as an empty
    // one, so a first write can start from it.
    if (status.type() == std::filesystem::file_type::not_found)
        return IniDatei {};
    if (ec)
        return melden(MeldungsArt::NichtLesbar, { ec.value() });
    if (status.type() != std::filesystem::file_type::regular)
        return melden(MeldungsArt::KeineDatei);

    // Binary mode keeps "\r\n" as it stands; Schreiben reads the file's line ends from this text.
    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        return melden(MeldungsArt::NichtLesbar);
    std::string inhalt { std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>() };
    if (ein.bad())
        return melden(MeldungsArt::Lesefehler);
    return IniDatei(std::move(inhalt));
}

std::string IniDatei::Lesen(
    std::string_view sektion, std::string_view schluessel, std::string_view vorgabe) const
{
    const std::vector<Zeile> zeilen = Zeilen(inhalt_);
    const Fundstelle f = Suchen(inhalt_, zeilen, IniTrimmen(sektion), IniTrimmen(schluessel));
    // The default is for a missing key only; a key with nothing after '=' gives an empty string.
    if (!f.schluessel)
        return Gekuerzt(vorgabe);
    const Zeile& z = zeilen[*f.schluessel];
    return Gekuerzt(Zerlegen(std::string_view(inhalt_).substr(z.anfang, z.ende - z.anfang)).wert);
}

bool IniDatei::Schreiben(
    std::string_view sektion, std::string_view schluessel, std::string_view wert)
{
    sektion = IniTrimmen(sektion);
    schluessel = IniTrimmen(schluessel);
    // Refuses names that Zerlegen would read back differently: ']' ends a section name early, '='
    // a key, and a leading '[' or ';' makes the key line a header or a comment. A line break in
    // any part would add lines of its own.
    if (sektion.empty() || Enthaelt(sektion, "\r\n]"))
        return false;
    if (schluessel.empty() || Enthaelt(schluessel, "\r\n=") || schluessel.front() == '['
        || schluessel.front() == ';')
        return false;
    if (Enthaelt(wert, "\r\n"))
        return false;

    // New lines follow the file's own line ends.
    const std::size_t lf = inhalt_.find('\n');
    const std::string zeilenEnde
        = (lf != std::string::npos && lf > 0 && inhalt_[lf - 1] == '\r') ? "\r\n" : "\n";
    std::string neu = std::string(schluessel) + "=" + std::string(wert);

    const std::vector<Zeile> zeilen = Zeilen(inhalt_);
    const Fundstelle f = Suchen(inhalt_, zeilen, sektion, schluessel);
    if (f.schluessel) {
        const Zeile& z = zeilen[*f.schluessel];
        // Replaces the whole line content, so the key takes the caller's spelling and blanks
        // around '=' go; the line end lies outside the range and stays.
        inhalt_.replace(z.anfang, z.ende - z.anfang, neu);
        return true;
    }
    if (f.letzteZeile) {
        const Zeile& z = zeilen[*f.letzteZeile];
        if (z.naechste == z.ende) // the last line of the file, without a line end
            inhalt_.insert(z.naechste, zeilenEnde + neu + zeilenEnde);
        else
            inhalt_.insert(z.naechste, neu + zeilenEnde);
        return true;
    }
    // Closes an unfinished last line first, or the new header would be glued to it and not be
    // recognised.
    if (!inhalt_.empty() && inhalt_.back() != '\n')
        inhalt_ += zeilenEnde;
    inhalt_ += "[" + std::string(sektion) + "]" + zeilenEnde + neu + zeilenEnde;
    return true;
}

std::optional<Meldung> IniDatei::Speichern(const std::filesystem::path& datei) const
{
    return DateiSicherSchreiben(datei, std::string_view(inhalt_));
}

std::string IniLesen(const std::filesystem::path& datei, std::string_view sektion,
    std::string_view schluessel, std::string_view vorgabe)
{
    const std::optional<IniDatei> ini = IniDatei::Laden(datei);
    // A file that cannot be loaded gives the default just as a missing key does; callers cannot
    // tell the two apart.
    if (!ini)
        return Gekuerzt(vorgabe);
    return ini->Lesen(sektion, schluessel, vorgabe);
}

std::optional<Meldung> IniSchreiben(const std::filesystem::path& datei, std::string_view sektion,
    std::string_view schluessel, std::string_view wert)
{
    std::optional<Meldung> fehler;
    std::optional<IniDatei> ini = IniDatei::Laden(datei, &fehler);
    // Stops before saving: going on with an empty text would replace an existing but unreadable
    // file by the single new entry.
    if (!ini)
        return fehler;
    if (!ini->Schreiben(sektion, schluessel, wert))
        return Meldung { MeldungsArt::UngueltigerEintrag, datei.string(), {},
            { std::string(sektion), std::string(schluessel) } };
    return ini->Speichern(datei);
}

} // namespace dachvis
