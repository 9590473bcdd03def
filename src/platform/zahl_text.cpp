/*
 * Turns doubles and 32-bit integers into text and back. FormatReal has Ausschreiben spell out the
 * magnitude as a digit string with a point position, then cuts, rounds and signs on those
 * characters, so no further binary arithmetic can shift a decimal. Both real parsers go through
 * RealLesen, which rebuilds the input in a form std::from_chars accepts. The integer parsers add
 * up in 64 bits and check the int32 limit after each digit. The functions share no state.
 */
#include "platform/zahl_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace dachvis {

std::string KurzText(double wert)
{
    char puffer[64];
    // Without a format or precision, to_chars picks the shortest form that reads back exactly,
    // which can be the exponent form: 1e20 becomes "1e+20".
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    if (fehler != std::errc())
        return std::to_string(wert);
    return std::string(puffer, ende);
}

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for a character that is no hexadecimal digit; ParseInt then refuses the whole text.
int HexWert(char c)
{
    if (IstZiffer(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The magnitude as decimal digits with the position of the point: "1234", 2 means 12.34.
struct Ziffern {
    std::string ziffern;
    int vorKomma = 0;
};

// The point is taken out of the printed number and kept as a position: 0.125 gives "0125" and
// further zeros with vorKomma 1, 1234.5 gives "12345" and further zeros with vorKomma 4.
Ziffern Ausschreiben(double betrag)
{
    char puffer[400];
    Ziffern z;
    if (betrag < 10.0) {
        std::snprintf(puffer, sizeof puffer, "%.17f", betrag);
        const std::string_view s(puffer);
        const auto punkt = s.find('.');
        z.ziffern = std::string(s.substr(0, punkt)) + std::string(s.substr(punkt + 1));
        z.vorKomma = static_cast<int>(punkt);
        return z;
    }
    // 18 significant digits: d.ddddddddddddddddde+XX
    std::snprintf(puffer, sizeof puffer, "%.17e", betrag);
    const std::string_view s(puffer);
    const auto e = s.find('e');
    z.ziffern = std::string(1, s[0]) + std::string(s.substr(2, e - 2));
    // The exponent is one less than the count of digits before the point, so e+03 makes 4.
    z.vorKomma = std::atoi(puffer + e + 1) + 1;
    // 1e20 has 21 digits before the point but only 18 are written; the zeros added keep vorKomma
    // within the length of the string.
    if (z.vorKomma > static_cast<int>(z.ziffern.size()))
        z.ziffern.append(static_cast<std::size_t>(z.vorKomma) - z.ziffern.size(), '0');
    return z;
}

} // namespace

std::string FormatReal(double wert, int nachKomma)
{
    if (nachKomma < 0)
        nachKomma = 0;
    // NaN and infinity have no digits to cut, so NaN is shown as 0 and an infinity as the largest
    // finite double of the same sign.
    if (std::isnan(wert))
        wert = 0.0;
    if (std::isinf(wert))
        wert = std::copysign(std::numeric_limits<double>::max(), wert);

    Ziffern z = Ausschreiben(std::fabs(wert));
    // Cut after the last decimal kept, rounding up in magnitude at a dropped 5 or more.
    const std::size_t behalten = static_cast<std::size_t>(z.vorKomma + nachKomma);
    if (behalten < z.ziffern.size()) {
        // This looks at the digits of the stored double, not at the decimal someone typed: 1.005
        // is held as 1.00499... and so rounds down.
        const bool aufrunden = z.ziffern[behalten] >= '5';
        z.ziffern.resize(behalten);
        if (aufrunden) {
            // The carry runs to the left through the nines. For 9.996 with two decimals "999"
            // becomes "000", the 1 put in front makes "1000", and vorKomma goes from 1 to 2, which
            // reads 10.00.
            int i = static_cast<int>(behalten) - 1;
            for (; i >= 0; --i) {
                if (z.ziffern[static_cast<std::size_t>(i)] != '9') {
                    ++z.ziffern[static_cast<std::size_t>(i)];
                    break;
                }
                z.ziffern[static_cast<std::size_t>(i)] = '0';
            }
            if (i < 0) {
                z.ziffern.insert(z.ziffern.begin(), '1');
                ++z.vorKomma;
            }
        }
    } else {
        z.ziffern.append(behalten - z.ziffern.size(), '0');
    }

    std::string ganz = z.ziffern.substr(0, static_cast<std::size_t>(z.vorKomma));
    const std::string bruch = z.ziffern.substr(static_cast<std::size_t>(z.vorKomma));
    const auto erste = ganz.find_first_not_of('0');
    ganz = erste == std::string::npos ? "0" : ganz.substr(erste);

    // The sign depends on the digits left after rounding: -0.004 with two decimals has only zeros
    // and is shown as "0", not "-0".
    const bool null = ganz == "0" && bruch.find_first_not_of('0') == std::string::npos;
    std::string text = (wert < 0 && !null) ? "-" : "";
    text += ganz;
    if (nachKomma > 0)
        text += "." + bruch;

    if (text.size() > 20)
        text.resize(20);
    if (nachKomma > 0) {
        // Zeros go only when every decimal is zero, together with the point: "15.00" becomes "15",
        // while "2.50" stays because its last other character is the 5.
        const auto letzte = text.find_last_not_of('0');
        if (letzte != std::string::npos && text[letzte] == '.')
            text.resize(letzte);
    }
    return text;
}

std::string FormatInt(std::int32_t wert) { return std::to_string(wert); }

namespace {

// Length of the longest prefix of s (after the blanks) that is a real number, and its value.
// ganzerText demands that nothing follows.
std::optional<double> RealLesen(std::string_view text, bool ganzerText)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    // from_chars takes neither a leading plus nor a lone point, so the number is spelled anew with
    // digits on both sides of the point: "+.5" becomes "0.5" and "-." becomes "-0.0".
    std::string normal;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            normal += '-';
        ++i;
    }
    std::string vor, nach;
    while (i < text.size() && IstZiffer(text[i]))
        vor += text[i++];
    bool punkt = false;
    if (i < text.size() && text[i] == '.') {
        punkt = true;
        ++i;
        while (i < text.size() && IstZiffer(text[i]))
            nach += text[i++];
    }
    if (vor.empty() && nach.empty() && !punkt)
        return std::nullopt;
    normal += (vor.empty() ? "0" : vor) + "." + (nach.empty() ? "0" : nach);

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // An exponent counts only with at least one digit. For "2e" i stays on the e, so the
        // prefix reading gives 2 and the whole-text reading fails.
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        const std::size_t ziffernStart = j;
        while (j < text.size() && IstZiffer(text[j]))
            exponent += text[j++];
        if (j > ziffernStart) {
            normal += exponent;
            i = j;
        }
    }
    if (ganzerText && i != text.size())
        return std::nullopt;

    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(normal.data(), normal.data() + normal.size(), wert);
    if (fehler == std::errc::result_out_of_range) {
        // Too small to hold: zero. Too large: no number a field can keep.
        const auto e = normal.find('e');
        // The search starts at the e, so a minus before the number itself does not count: "1e-400"
        // gives 0, "-1e400" gives nothing.
        const bool klein = e != std::string::npos && normal.find('-', e) != std::string::npos;
        if (!klein)
            return std::nullopt;
        return normal[0] == '-' ? -0.0 : 0.0;
    }
    if (fehler != std::errc() || ende != normal.data() + normal.size())
        return std::nullopt;
    return wert;
}

} // namespace

std::optional<double> ParseReal(std::string_view text) { return RealLesen(text, true); }

double ParseRealPrefix(std::string_view text)
{
    const auto wert = RealLesen(text, false);
    // A leading number too large for a double also ends as 0, since RealLesen returns nothing for
    // it.
    return wert ? *wert : 0.0;
}

std::optional<std::int32_t> ParseInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    text.remove_prefix(i);
    if (text.empty())
        return std::nullopt;

    bool negativ = false;
    bool vorzeichen = false;
    if (text[0] == '+' || text[0] == '-') {
        negativ = text[0] == '-';
        vorzeichen = true;
        text.remove_prefix(1);
    }

    int basis = 10;
    // A sign rules out the hexadecimal prefixes: "$1F" is 31, while "-$1F" fails at the dollar
    // sign.
    if (!vorzeichen) {
        if (text.starts_with("0x") || text.starts_with("0X")) {
            basis = 16;
            text.remove_prefix(2);
        } else if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X')) {
            basis = 16;
            text.remove_prefix(1);
        }
    }
    if (text.empty())
        return std::nullopt;

    std::int64_t wert = 0;
    for (const char c : text) {
        const int ziffer = basis == 16 ? HexWert(c) : (IstZiffer(c) ? c - '0' : -1);
        if (ziffer < 0)
            return std::nullopt;
        wert = wert * basis + ziffer;
        // One more than the largest int32 may pass here so that "-2147483648" can be read; without
        // the minus it is refused after the loop. Checking at each digit also keeps a long row of
        // digits from overflowing wert.
        if (wert > std::int64_t { std::numeric_limits<std::int32_t>::max() } + 1)
            return std::nullopt;
    }
    if (negativ)
        wert = -wert;
    if (wert > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

// Hexadecimal prefixes are unknown here, so "0x10" gives 0, and whatever follows the digits is
// ignored: "12 m" gives 12.
std::optional<std::int32_t> ParseIntPrefix(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negativ = text[i++] == '-';
    if (i >= text.size() || !IstZiffer(text[i]))
        return std::nullopt;
    std::int64_t wert = 0;
    constexpr std::int64_t grenze = std::int64_t { std::numeric_limits<std::int32_t>::max() } + 1;
    while (i < text.size() && IstZiffer(text[i])) {
        wert = wert * 10 + (text[i++] - '0');
        // Held at this limit, the next step fits 64 bits however many digits follow. The limit is
        // exact for a negative number; a positive one is brought down to 2147483647 at the end.
        if (wert > grenze)
            wert = grenze;
    }
    if (negativ)
        return static_cast<std::int32_t>(-wert);
    return static_cast<std::int32_t>(std::min<std::int64_t>(wert, grenze - 1));
}

} // namespace dachvis
