/*
 * Converts between encoded bytes (UTF-8 or Windows-1252) and code points, and builds paragraphs of
 * formatted runs from text. Utf8Laenge alone judges a UTF-8 sequence; Utf8Lesen and
 * IstGueltigesUtf8 both rest on it, so they agree on what is valid. KlartextLesen settles on one
 * encoding for the whole input, decodes it character by character, encodes each one again into a
 * line buffer and passes finished lines to TextAnhaengen. The functions share no changeable state.
 */
#include "platform/rtf_text.h"

#include <array>

namespace dachvis {

namespace {

constexpr char32_t Ersatzzeichen = 0xFFFD;

// 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> Cp1252Oben = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

bool IstFolgebyte(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Length and validity of the UTF-8 sequence at pos; 0 when it is not a valid sequence.
std::size_t Utf8Laenge(std::string_view text, std::size_t pos, char32_t& zeichen)
{
    // The first byte is read without a check, so pos must be below text.size().
    const auto b0 = static_cast<unsigned char>(text[pos]);
    if (b0 < 0x80) {
        zeichen = b0;
        return 1;
    }
    std::size_t laenge = 0;
    char32_t wert = 0;
    // The smallest value that needs this length. The bytes C0 80 decode to 0, which is below 0x80,
    // so that overlong form is refused.
    char32_t kleinster = 0;
    if ((b0 & 0xE0) == 0xC0) {
        laenge = 2;
        wert = b0 & 0x1F;
        kleinster = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        laenge = 3;
        wert = b0 & 0x0F;
        kleinster = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        laenge = 4;
        wert = b0 & 0x07;
        kleinster = 0x10000;
    } else {
        return 0;
    }
    // Refuses a sequence cut off by the end of the text before the loop can read past it.
    if (text.size() - pos < laenge)
        return 0;
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!IstFolgebyte(b))
            return 0;
        // Each following byte adds six bits: E2 82 AC starts with 0x02, becomes 0x82 and then
        // 0x20AC, the euro sign.
        wert = (wert << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    if (wert < kleinster || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
        return 0;
    // Written only on success; after a result of 0 the caller's variable holds what it held
    // before.
    zeichen = wert;
    return laenge;
}

bool IstSteuerzeichen(char32_t c)
{
    return c < 0x20 || c == 0x7F;
}

} // namespace

char32_t Cp1252ZuUnicode(std::uint8_t byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return Cp1252Oben[byte - 0x80];
    return byte;
}

// Characters equal to their byte return at once; the others are searched in the table, whose index
// plus 0x80 is the byte. U+20AC stands at index 0 and gives 0x80, while U+0080 is not in the table
// and gives nothing.
std::optional<std::uint8_t> UnicodeZuCp1252(char32_t zeichen)
{
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<std::uint8_t>(zeichen);
    for (std::size_t i = 0; i < Cp1252Oben.size(); ++i) {
        if (Cp1252Oben[i] == zeichen)
            return static_cast<std::uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

void Utf8Anhaengen(std::string& ziel, char32_t zeichen)
{
    // Replaced before the length is chosen, so the branches below see only values that UTF-8 can
    // encode.
    if (zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF))
        zeichen = Ersatzzeichen;
    if (zeichen < 0x80) {
        ziel += static_cast<char>(zeichen);
    } else if (zeichen < 0x800) {
        ziel += static_cast<char>(0xC0 | (zeichen >> 6));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else if (zeichen < 0x10000) {
        ziel += static_cast<char>(0xE0 | (zeichen >> 12));
        ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (zeichen >> 18));
        ziel += static_cast<char>(0x80 | ((zeichen >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    }
}

char32_t Utf8Lesen(std::string_view text, std::size_t& pos)
{
    char32_t zeichen = 0;
    const std::size_t laenge = Utf8Laenge(text, pos, zeichen);
    if (laenge == 0) {
        // One byte is enough to guarantee progress and lets the next call start afresh: E2 82 41
        // gives U+FFFD twice and then "A".
        ++pos;
        return Ersatzzeichen;
    }
    pos += laenge;
    return zeichen;
}

bool IstGueltigesUtf8(std::string_view text)
{
    char32_t zeichen = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t laenge = Utf8Laenge(text, pos, zeichen);
        if (laenge == 0)
            return false;
        pos += laenge;
    }
    return true;
}

void TextAnhaengen(TAbsatz& absatz, std::string_view utf8, const TZeichenformat& format)
{
    if (utf8.empty())
        return;
    // Merging here keeps neighbouring runs different in format, as Normalisieren does for
    // paragraphs filled some other way.
    if (!absatz.Laeufe.empty() && absatz.Laeufe.back().Format == format) {
        absatz.Laeufe.back().Text += utf8;
        return;
    }
    absatz.Laeufe.push_back(TTextlauf { std::string(utf8), format });
}

void Normalisieren(TFormatText& text)
{
    for (auto& absatz : text.Absaetze) {
        std::vector<TTextlauf> laeufe;
        laeufe.reserve(absatz.Laeufe.size());
        for (auto& lauf : absatz.Laeufe) {
            if (lauf.Text.empty())
                continue;
            // Compares with the last run kept, not the last one seen, so two runs of equal format
            // also merge when only empty runs lay between them. A paragraph left without runs
            // stays as an empty line.
            if (!laeufe.empty() && laeufe.back().Format == lauf.Format) {
                laeufe.back().Text += lauf.Text;
                continue;
            }
            laeufe.push_back(std::move(lauf));
        }
        absatz.Laeufe = std::move(laeufe);
    }
}

std::string NurText(const TFormatText& text)
{
    std::string ergebnis;
    for (std::size_t i = 0; i < text.Absaetze.size(); ++i) {
        // The separator goes before every paragraph but the first, so the result gets no extra
        // line end.
        if (i > 0)
            ergebnis += '\n';
        for (const auto& lauf : text.Absaetze[i].Laeufe)
            ergebnis += lauf.Text;
    }
    return ergebnis;
}

TFormatText KlartextLesen(std::string_view bytes)
{
    // Decided once for all bytes: a single invalid sequence makes the whole input count as
    // Windows-1252.
    const bool utf8 = IstGueltigesUtf8(bytes);
    if (utf8 && bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);

    TFormatText text;
    TAbsatz absatz;
    std::string zeile;
    // Closes the current paragraph. An empty line adds no run, but its paragraph is still stored:
    // "a\n\nb" gives three paragraphs, the middle one without runs.
    const auto zeileFertig = [&] {
        TextAnhaengen(absatz, zeile, TZeichenformat {});
        text.Absaetze.push_back(std::move(absatz));
        // The paragraph was moved from, so it is set to a fresh one before the next line uses it.
        absatz = TAbsatz {};
        zeile.clear();
    };

    for (std::size_t pos = 0; pos < bytes.size();) {
        char32_t zeichen = 0;
        if (utf8) {
            zeichen = Utf8Lesen(bytes, pos);
        } else {
            zeichen = Cp1252ZuUnicode(static_cast<std::uint8_t>(bytes[pos]));
            ++pos;
        }
        if (zeichen == '\r') {
            // pos already stands behind the CR. Taking the LF along here keeps CR LF from
            // producing a second, empty paragraph.
            if (pos < bytes.size() && bytes[pos] == '\n')
                ++pos;
            zeileFertig();
            continue;
        }
        if (zeichen == '\n') {
            zeileFertig();
            continue;
        }
        if (zeichen != '\t' && IstSteuerzeichen(zeichen))
            continue;
        Utf8Anhaengen(zeile, zeichen);
    }
    // A last line without its line end still counts; an empty file is an empty text.
    if (!zeile.empty())
        zeileFertig();
    return text;
}

} // namespace dachvis
