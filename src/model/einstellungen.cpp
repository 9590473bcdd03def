#include "model/einstellungen.h"

#include "platform/ini_datei.h"
#include "platform/zahl_text.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>

namespace dachvis {

namespace {

// The protected form ((n*F + O)*G) XOR K. (n*F + O)*G stays within 32 bits for every value
// the program writes (at most 100000) and for |n| up to about 33 million; the constants must
// never change, or every stored file reads as hand-edited.
constexpr std::int32_t SchutzF = 13;
constexpr std::int32_t SchutzG = 5;
constexpr std::int32_t SchutzO = 17;
constexpr std::uint32_t SchutzK = 0x2B5E39A7u;

// What a protected key reads as when its text fails the check.
constexpr std::int32_t SchutzErsatz = 20;

constexpr std::int32_t AnzMinimum = 20;
constexpr double GroesseMinimum = 0.1;

// Integer text for a protected key: optional blanks and sign, then decimal digits only.
std::optional<std::int32_t> DezimalLesen(std::string_view text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return std::nullopt;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    if (i == text.size() || text.find_first_not_of("0123456789", i) != std::string_view::npos)
        return std::nullopt;
    return ParseInt(text);
}

// "%4.2f" without the C library's locale: fixed point, at least four characters, "." as the
// decimal point. A number too long for a value of the file (49 characters are read back) is
// written in its shortest exponent form, which reads back exactly, instead of being cut.
std::string RealText(double wert, int nachKomma)
{
    char puffer[400];
    auto [ende, fehler]
        = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, nachKomma);
    if (fehler != std::errc() || ende - puffer > static_cast<std::ptrdiff_t>(IniWertLaenge))
        ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
    std::string text(puffer, ende);
    if (text.size() < 4)
        text.insert(0, 4 - text.size(), ' ');
    return text;
}

} // namespace

std::string EncodeIniInt(std::int32_t n)
{
    // Unsigned arithmetic wraps where signed would overflow; beyond the range above the
    // result is still a valid text, it just no longer decodes to n.
    const std::uint32_t u = (static_cast<std::uint32_t>(n) * SchutzF + SchutzO) * SchutzG;
    return std::to_string(static_cast<std::int32_t>(u ^ SchutzK));
}

std::int32_t DecodeIniInt(const std::string& text)
{
    // A text that is no integer at all fails like any other hand edit.
    const std::optional<std::int32_t> t = DezimalLesen(text);
    if (!t)
        return SchutzErsatz;
    // With G >= 2 the quotient lies within +-2^30, so subtracting O cannot overflow.
    const auto x = static_cast<std::int32_t>(static_cast<std::uint32_t>(*t) ^ SchutzK);
    const std::int32_t q = x / SchutzG - SchutzO;
    if (q % SchutzF != 0)
        return SchutzErsatz;
    return q / SchutzF;
}

TEinstellungen EinstellungenLesen(const std::filesystem::path& datei)
{
    return EinstellungenLesen(IniDatei::Laden(datei).value_or(IniDatei {}));
}

TEinstellungen EinstellungenLesen(const IniDatei& ini)
{
    const auto geschuetzt = [&](const char* sektion, const char* schluessel, std::int32_t vorgabe) {
        return DecodeIniInt(ini.Lesen(sektion, schluessel, EncodeIniInt(vorgabe)));
    };
    // A partly numeric text counts with its leading number, a text without one as 0.
    const auto real = [&](const char* sektion, const char* schluessel, const char* vorgabe) {
        return ParseRealPrefix(ini.Lesen(sektion, schluessel, vorgabe));
    };

    TEinstellungen e;
    e.AnzHor = std::max(geschuetzt("RASTER", "AnzHor", 150), AnzMinimum);
    e.AnzVer = std::max(geschuetzt("RASTER", "AnzVer", 150), AnzMinimum);
    e.MaxIteration = geschuetzt("CALCULATION", "MaxIteration", 5000);
    e.RefreshAnz = geschuetzt("CALCULATION", "RefreshAnz", 50);
    e.AbbruchKriterium = real("CALCULATION", "AbbruchKriterium", "5.0");
    e.FarbSchema = ParseIntPrefix(ini.Lesen("FARBEN", "Auswahl", "1")).value_or(0);
    e.SizeHor = real("GEO", "SizeHor", "15.0");
    if (e.SizeHor < GroesseMinimum)
        e.SizeHor = GroesseMinimum;
    e.SizeVer = real("GEO", "SizeVer", "10.0");
    if (e.SizeVer < GroesseMinimum)
        e.SizeVer = GroesseMinimum;
    e.APosHor = real("GEO", "APosHor", "6.0");
    e.APosVer = real("GEO", "APosVer", "6.0");
    if (e.APosHor > e.SizeHor)
        e.APosHor = e.SizeHor;
    if (e.APosVer > e.SizeVer)
        e.APosVer = e.SizeVer;
    e.Links = real("WERTE", "Links", "200");
    e.Oben = real("WERTE", "Oben", "200");
    e.Rechts = real("WERTE", "Rechts", "100");
    e.Unten = real("WERTE", "Unten", "100");
    e.APunkt = real("WERTE", "APunkt", "0");
    return e;
}

void EinstellungenSchreiben(const std::filesystem::path& datei, const TEinstellungen& werte)
{
    // A file that exists but cannot be read is left alone rather than replaced by one that
    // lacks its other contents.
    std::optional<IniDatei> ini = IniDatei::Laden(datei);
    if (!ini)
        return;
    EinstellungenSchreiben(*ini, werte);
    // Silent by design: the program has no one to tell at exit, and the old file stays.
    (void)ini->Speichern(datei);
}

void EinstellungenSchreiben(IniDatei& ini, const TEinstellungen& werte)
{
    const auto real = [&](const char* sektion, const char* schluessel, double wert) {
        ini.Schreiben(sektion, schluessel, RealText(wert, 2));
    };
    real("GEO", "SizeHor", werte.SizeHor);
    real("GEO", "SizeVer", werte.SizeVer);
    real("GEO", "APosHor", werte.APosHor);
    real("GEO", "APosVer", werte.APosVer);
    real("WERTE", "Links", werte.Links);
    real("WERTE", "Oben", werte.Oben);
    real("WERTE", "Rechts", werte.Rechts);
    real("WERTE", "Unten", werte.Unten);
    real("WERTE", "APunkt", werte.APunkt);
    ini.Schreiben("RASTER", "AnzHor", EncodeIniInt(werte.AnzHor));
    ini.Schreiben("RASTER", "AnzVer", EncodeIniInt(werte.AnzVer));
    ini.Schreiben("CALCULATION", "MaxIteration", EncodeIniInt(werte.MaxIteration));
    ini.Schreiben("CALCULATION", "RefreshAnz", EncodeIniInt(werte.RefreshAnz));
    ini.Schreiben("CALCULATION", "AbbruchKriterium", RealText(werte.AbbruchKriterium, 1));
    ini.Schreiben("FARBEN", "Auswahl", std::to_string(werte.FarbSchema));
}

} // namespace dachvis
