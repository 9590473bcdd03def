// Styled text without a toolkit: paragraphs of formatted runs. The RTF reader fills it, the RTF
// writer and the help window's text view take it; plain text becomes it too.
#pragma once

#include "platform/canvas.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dachvis {

enum class TAusrichtung : std::uint8_t { Links, Zentriert, Rechts, Blocksatz };

// Limits the reader keeps to; larger values from a file are cut down to them.
inline constexpr int MaxHalbpunkte = 3276; // 1638 pt
inline constexpr std::size_t MaxSchriftnameLaenge = 64;

// Character formatting. An unset value (0, empty, no colour) means "as the view shows text by
// default", so text typed into an empty view and plain text keep the view's font.
struct TZeichenformat
{
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    int Halbpunkte = 0; // font size in half points, as RTF counts it
    std::string Schriftart; // font family
    std::optional<Farbe> Textfarbe;

    friend bool operator==(const TZeichenformat&, const TZeichenformat&) = default;
};

// UTF-8 text in one format. '\t' is a tab, '\n' a line break inside the paragraph.
struct TTextlauf
{
    std::string Text;
    TZeichenformat Format;

    friend bool operator==(const TTextlauf&, const TTextlauf&) = default;
};

struct TAbsatz
{
    TAusrichtung Ausrichtung = TAusrichtung::Links;
    std::vector<TTextlauf> Laeufe;

    friend bool operator==(const TAbsatz&, const TAbsatz&) = default;
};

struct TFormatText
{
    std::vector<TAbsatz> Absaetze;

    friend bool operator==(const TFormatText&, const TFormatText&) = default;
};

// Adds text at the end of the paragraph, to its last run when that has the same format.
void TextAnhaengen(TAbsatz& absatz, std::string_view utf8, const TZeichenformat& format);

// Drops empty runs and joins neighbouring runs of the same format; the reader's output has
// this form, so a text compares equal to what it becomes after writing and reading.
void Normalisieren(TFormatText& text);

// The characters only: paragraphs separated by '\n' (line breaks inside one show as '\n' too).
std::string NurText(const TFormatText& text);

// Plain text as the help window loads it: UTF-8 when the bytes are valid UTF-8 (a byte-order
// mark is dropped), otherwise Windows-1252. Each line (ended by CR LF, LF or CR) becomes a
// paragraph in the default format; control characters other than tabs are dropped.
TFormatText KlartextLesen(std::string_view bytes);

// Windows-1252 to Unicode. The five unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to
// the control characters of the same number, as Windows maps them.
char32_t Cp1252ZuUnicode(std::uint8_t byte);
// The Windows-1252 byte of a character, if the code page has it.
std::optional<std::uint8_t> UnicodeZuCp1252(char32_t zeichen);

// Appends the UTF-8 form of a code point; surrogates and values beyond U+10FFFF become U+FFFD.
void Utf8Anhaengen(std::string& ziel, char32_t zeichen);
// Decodes the character at pos and moves pos past it; an invalid sequence gives U+FFFD and
// moves by one byte. pos must be below text.size().
char32_t Utf8Lesen(std::string_view text, std::size_t& pos);
bool IstGueltigesUtf8(std::string_view text);

} // namespace dachvis
