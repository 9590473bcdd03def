// Number texts of the number fields and the settings file: always "." as the decimal point,
// whatever the user's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dachvis {

// Fixed-point text with nachKomma decimals, as a number field shows it: the magnitude is
// expanded to 17 decimals (below 10) or 18 significant digits, cut after the last decimal
// kept with round-half-up, limited to 20 characters; with decimals, trailing zeros and then
// a bare point are removed (2.5 -> "2.50", 15 -> "15", 0.125 -> "0.13").
std::string FormatReal(double wert, int nachKomma);

// The shortest text that reads back as the same double, with "." whatever the locale, as the
// files written for other programs hold their numbers.
std::string KurzText(double wert);

// Decimal digits with a leading "-" when negative.
std::string FormatInt(std::int32_t wert);

// The whole text as a real number: leading blanks, optional sign, digits, optional point and
// digits, optional exponent. "." and "-." read as 0. Nothing for any other text, and for a
// number beyond the double range.
std::optional<double> ParseReal(std::string_view text);

// The longest leading part of text that is a real number in the form above; 0 if none is.
double ParseRealPrefix(std::string_view text);

// The whole text as a 32-bit integer: leading blanks, optional sign, decimal digits; without
// a sign also hexadecimal digits after "$", "x", "X", "0x" or "0X". Nothing outside int32.
std::optional<std::int32_t> ParseInt(std::string_view text);

// The longest leading decimal integer (leading blanks, optional sign, digits), clamped to
// int32; nothing when the text holds no digit there.
std::optional<std::int32_t> ParseIntPrefix(std::string_view text);

} // namespace dachvis
