/*
 * Keeps the text of a number field and its value in step. KeyPress filters a key and remembers the
 * text before it; Aenderung then reads the new text, limits the number or restores the remembered
 * text, and reports through OnChange. SetText of RealFeld and IntFeld runs Aenderung, which may
 * itself call SetText, so runs can nest.
 */
#include "platform/zahl_feld.h"

#include "platform/zahl_text.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string_view>

namespace dachvis {

namespace {

// Only the first 20 characters of a field's text count for its number.
constexpr std::size_t GeleseneZeichen = 20;

std::string_view Anfang(const std::string& text)
{
    return std::string_view(text).substr(0, std::min(text.size(), GeleseneZeichen));
}

// A trailing point is left out of the reading only, so that decimals can still be typed.
std::string_view RealTeil(const std::string& text)
{
    std::string_view teil = Anfang(text);
    if (!teil.empty() && teil.back() == '.')
        teil.remove_suffix(1);
    return teil;
}

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

constexpr char Enter = '\r';
constexpr char Rueck = '\b';

// Enter sets neither flag, a refused key only the last, an accepted key only the middle one.
TastenErgebnis Gefiltert(char c, bool erlaubt)
{
    if (c == Enter)
        return { c, false, false };
    if (!erlaubt)
        return { c, false, true };
    return { c, true, false };
}

} // namespace

void RealFeldLogik::SetValue(double v)
{
    // Set before the text. If the text already matches, value_ keeps v unrounded; otherwise a
    // SetText that runs Aenderung replaces it with the number read from the text.
    value_ = v;
    const std::string text = FormatReal(v, NachKomma);
    if (text != Text())
        SetText(text);
}

TastenErgebnis RealFeldLogik::KeyPress(char c)
{
    OldText = Text();
    if (c == ',')
        c = '.';
    return Gefiltert(c, c == Rueck || c == '-' || c == '.' || IstZiffer(c));
}

void RealFeldLogik::Aenderung()
{
    // A copy, because teil points into it and SetText below may change the field's text.
    const std::string text = Text();
    const std::string_view teil = RealTeil(text);
    if (const std::optional<double> zahl = ParseReal(teil)) {
        double wert = *zahl;
        // A MaxValue of 0 or less means no upper limit.
        if (MaxValue > 0 && wert > MaxValue) {
            wert = MaxValue;
            SetText(FormatReal(MaxValue, NachKomma));
        }
        value_ = wert;
    } else if (teil.empty()) {
        SetText("");
        value_ = 0;
    } else {
        SetText(OldText);
        // Read again from the restored text; 0 if that is no number either.
        value_ = ParseReal(RealTeil(Text())).value_or(0.0);
    }
    OldText = Text();
    if (OnChange)
        OnChange();
}

void IntFeldLogik::SetValue(std::int32_t v)
{
    value_ = v;
    const std::string text = FormatInt(v);
    if (text != Text())
        SetText(text);
}

TastenErgebnis IntFeldLogik::KeyPress(char c)
{
    OldText = Text();
    return Gefiltert(c, c == Rueck || IstZiffer(c));
}

void IntFeldLogik::Aenderung()
{
    // Crossed limits would clamp back and forth, each replacement nesting one run deeper.
    assert((MaxValue <= 0 || MinValue <= MaxValue) && "MinValue above MaxValue");
    const std::string text = Text();
    const std::string_view teil = Anfang(text);
    if (const std::optional<std::int32_t> zahl = ParseInt(teil)) {
        std::int32_t wert = *zahl;
        // With MinValue 5, typing "3" turns the text into "5" at once.
        if (wert < MinValue) {
            wert = MinValue;
            SetText(FormatInt(wert));
        }
        if (MaxValue > 0 && wert > MaxValue) {
            wert = MaxValue;
            SetText(FormatInt(wert));
        }
        value_ = wert;
    } else if (teil.empty()) {
        SetText("");
        value_ = 0;
    } else {
        SetText(OldText);
        value_ = ParseInt(Anfang(Text())).value_or(0);
    }
    OldText = Text();
    if (OnChange)
        OnChange();
}

void RealFeld::SetText(const std::string& text)
{
    // Ends the nesting: once Aenderung sets a text that is already there, no further run starts.
    if (text == text_)
        return;
    text_ = text;
    Aenderung();
}

void IntFeld::SetText(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    Aenderung();
}

} // namespace dachvis
