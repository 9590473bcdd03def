#include "platform/rtf_schreiber.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace dachvis {

namespace {

constexpr char HexZiffern[] = "0123456789abcdef";

// A family name as the font table can hold it: no ";" (it ends an entry), no control
// characters, no blanks around it, at most MaxSchriftnameLaenge bytes.
std::string SchriftnameBereinigt(std::string_view name)
{
    std::string ergebnis;
    for (std::size_t pos = 0; pos < name.size();) {
        const char32_t c = Utf8Lesen(name, pos);
        if (c == ';' || c < 0x20 || c == 0x7F)
            continue;
        std::string teil;
        Utf8Anhaengen(teil, c);
        // Checked per character, so the cut cannot split a UTF-8 sequence; a blank left at the end
        // by the cut is trimmed below.
        if (ergebnis.size() + teil.size() > MaxSchriftnameLaenge)
            break;
        ergebnis += teil;
    }
    const auto anfang = ergebnis.find_first_not_of(' ');
    if (anfang == std::string::npos)
        return {};
    return ergebnis.substr(anfang, ergebnis.find_last_not_of(' ') - anfang + 1);
}

void UnicodeSchreiben(std::string& rtf, char32_t c)
{
    // \u takes a signed 16-bit number.
    const int n = static_cast<int>(c);
    rtf += "\\u";
    rtf += std::to_string(n > 32767 ? n - 65536 : n);
    rtf += '?';
}

void TextSchreiben(std::string& rtf, std::string_view utf8)
{
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = Utf8Lesen(utf8, pos);
        if (c == '\\' || c == '{' || c == '}') {
            rtf += '\\';
            rtf += static_cast<char>(c);
        } else if (c == '\t') {
            // The blank ends the control word and is swallowed by the reader; without it, \tab and
            // a following "x" would be read as \tabx.
            rtf += "\\tab ";
        } else if (c == '\n') {
            rtf += "\\line ";
        } else if (c < 0x20 || c == 0x7F) {
            continue;
        } else if (c < 0x80) {
            rtf += static_cast<char>(c);
        } else if (const auto byte = UnicodeZuCp1252(c)) {
            // The byte 0xE4 becomes \'e4.
            rtf += "\\'";
            rtf += HexZiffern[*byte >> 4];
            rtf += HexZiffern[*byte & 0x0F];
        } else if (c >= 0x10000) {
            // 0x1F600 minus 0x10000 is 0xF600, so the halves are 0xD83D and 0xDE00.
            const char32_t v = c - 0x10000;
            UnicodeSchreiben(rtf, 0xD800 + (v >> 10));
            UnicodeSchreiben(rtf, 0xDC00 + (v & 0x3FF));
        } else {
            UnicodeSchreiben(rtf, c);
        }
    }
}

// A table of the document (fonts or colours): entries in the order of first use.
template <typename T> class Tabelle
{
public:
    // Returns the position of wert, adding it at the end when it is new: a, b, a give 0, 1, 0. In
    // the second pass of RtfSchreiben the values are already known, so the numbers match the
    // tables written before.
    std::size_t Nummer(const T& wert)
    {
        const auto [it, neu] = nummern_.try_emplace(wert, eintraege_.size());
        if (neu)
            eintraege_.push_back(wert);
        return it->second;
    }
    const std::vector<T>& Eintraege() const { return eintraege_; }

private:
    std::map<T, std::size_t> nummern_;
    std::vector<T> eintraege_;
};

const char* AusrichtungsWort(TAusrichtung a)
{
    switch (a) {
    case TAusrichtung::Links:
        // The \pard written before it already resets to left.
        return "";
    case TAusrichtung::Zentriert:
        return "\\qc";
    case TAusrichtung::Rechts:
        return "\\qr";
    case TAusrichtung::Blocksatz:
        return "\\qj";
    }
    return "";
}

} // namespace

std::string RtfSchreiben(const TFormatText& text)
{
    // Tables first: fonts and colours in the order they are first used.
    Tabelle<std::string> schriften;
    Tabelle<Farbe> farben;
    for (const auto& absatz : text.Absaetze) {
        for (const auto& lauf : absatz.Laeufe) {
            if (auto name = SchriftnameBereinigt(lauf.Format.Schriftart); !name.empty())
                schriften.Nummer(name);
            if (lauf.Format.Textfarbe)
                farben.Nummer(*lauf.Format.Textfarbe);
        }
    }

    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\uc1\n{\\fonttbl";
    for (std::size_t i = 0; i < schriften.Eintraege().size(); ++i) {
        rtf += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
        TextSchreiben(rtf, schriften.Eintraege()[i]);
        rtf += ";}";
    }
    // Entry 0 stays empty: the automatic colour.
    rtf += "}\n{\\colortbl ;";
    for (const Farbe f : farben.Eintraege()) {
        rtf += "\\red" + std::to_string(RotAnteil(f)) + "\\green" + std::to_string(GruenAnteil(f))
            + "\\blue" + std::to_string(BlauAnteil(f)) + ";";
    }
    rtf += "}\n";

    for (const auto& absatz : text.Absaetze) {
        rtf += "\\pard";
        rtf += AusrichtungsWort(absatz.Ausrichtung);
        for (const auto& lauf : absatz.Laeufe) {
            if (lauf.Text.empty())
                continue;
            const TZeichenformat& f = lauf.Format;
            std::string woerter;
            if (f.Fett)
                woerter += "\\b";
            if (f.Kursiv)
                woerter += "\\i";
            if (f.Unterstrichen)
                woerter += "\\ul";
            if (f.Halbpunkte > 0)
                woerter += "\\fs" + std::to_string(std::min(f.Halbpunkte, MaxHalbpunkte));
            if (auto name = SchriftnameBereinigt(f.Schriftart); !name.empty())
                woerter += "\\f" + std::to_string(schriften.Nummer(name));
            // Shifted by one to step past the empty entry 0.
            if (f.Textfarbe)
                woerter += "\\cf" + std::to_string(farben.Nummer(*f.Textfarbe) + 1);
            rtf += '{';
            // The blank separates words from text: without it, \fs24 before "5" would read as
            // \fs245. Without words there is none, since it would count as text.
            if (!woerter.empty())
                rtf += woerter + ' ';
            TextSchreiben(rtf, lauf.Text);
            rtf += '}';
        }
        // The line end closes the word \par and is itself ignored on reading.
        rtf += "\\par\n";
    }
    rtf += "}\n";
    return rtf;
}

} // namespace dachvis
