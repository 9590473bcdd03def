// The profile reader and the settings file. The input is one byte n, n bytes of a write
// request "section\x01key\x01value" (none when n is 0), and the file's bytes.
#include "fuzz_eingabe.h"
#include "model/einstellungen.h"
#include "platform/ini_datei.h"
#include "temp_ordner.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dachvis::fuzz {
namespace {

struct Schluessel
{
    std::string_view sektion;
    std::string_view name;
};

// Every key the program reads and writes.
constexpr std::array<Schluessel, 15> ProgrammSchluessel = { {
    { "RASTER", "AnzHor" },
    { "RASTER", "AnzVer" },
    { "CALCULATION", "MaxIteration" },
    { "CALCULATION", "RefreshAnz" },
    { "CALCULATION", "AbbruchKriterium" },
    { "FARBEN", "Auswahl" },
    { "GEO", "SizeHor" },
    { "GEO", "SizeVer" },
    { "GEO", "APosHor" },
    { "GEO", "APosVer" },
    { "WERTE", "Links" },
    { "WERTE", "Oben" },
    { "WERTE", "Rechts" },
    { "WERTE", "Unten" },
    { "WERTE", "APunkt" },
} };

bool IstBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Getrimmt(std::string_view s)
{
    while (!s.empty() && IstBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IstBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool GleichOhneGross(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (klein(a[i]) != klein(b[i]))
            return false;
    }
    return true;
}

bool GleicherSchluessel(
    std::string_view s1, std::string_view k1, std::string_view s2, std::string_view k2)
{
    return GleichOhneGross(Getrimmt(s1), Getrimmt(s2))
        && GleichOhneGross(Getrimmt(k1), Getrimmt(k2));
}

// A value as the reader hands it out: one line's worth, blanks around it removed, cut.
void WertPruefen(const std::string& wert)
{
    FUZZ_PRUEFEN(wert.size() <= IniWertLaenge);
    FUZZ_PRUEFEN(wert.find('\n') == std::string::npos);
    FUZZ_PRUEFEN(wert.empty() || !IstBlank(wert.front()));
}

// One write into the profile: the key reads back as written, every other key as before.
void SchreibenPruefen(const std::string& inhalt, std::string_view anfrage)
{
    const std::size_t t1 = anfrage.find('\x01');
    const std::size_t t2 = t1 == std::string_view::npos ? t1 : anfrage.find('\x01', t1 + 1);
    if (t2 == std::string_view::npos)
        return;
    const std::string_view sektion = anfrage.substr(0, t1);
    const std::string_view schluessel = anfrage.substr(t1 + 1, t2 - t1 - 1);
    const std::string_view wert = anfrage.substr(t2 + 1);

    IniDatei ini(inhalt);
    std::vector<std::pair<Schluessel, std::string>> vorher;
    for (const Schluessel& k : ProgrammSchluessel)
        vorher.emplace_back(k, ini.Lesen(k.sektion, k.name, "\x02"));

    if (!ini.Schreiben(sektion, schluessel, wert)) {
        FUZZ_PRUEFEN(ini.Inhalt() == inhalt);
        return;
    }
    const std::string_view erwartet = Getrimmt(wert).substr(0, IniWertLaenge);
    FUZZ_PRUEFEN(ini.Lesen(sektion, schluessel, "\x02") == erwartet);
    for (const auto& [k, alt] : vorher) {
        if (!GleicherSchluessel(k.sektion, k.name, sektion, schluessel))
            FUZZ_PRUEFEN(ini.Lesen(k.sektion, k.name, "\x02") == alt);
    }
    // What was written is a file like any other: a second write of the same key replaces it.
    FUZZ_PRUEFEN(ini.Schreiben(sektion, schluessel, "zweiter Wert"));
    FUZZ_PRUEFEN(ini.Lesen(sektion, schluessel, "") == "zweiter Wert");
}

void EinstellungenPruefen(const TEinstellungen& e)
{
    FUZZ_PRUEFEN(e.AnzHor >= 20 && e.AnzVer >= 20);
    for (const double x : { e.AbbruchKriterium, e.SizeHor, e.SizeVer, e.APosHor, e.APosVer, e.Links,
             e.Oben, e.Rechts, e.Unten, e.APunkt })
        FUZZ_PRUEFEN(std::isfinite(x));
    FUZZ_PRUEFEN(e.SizeHor >= 0.1 && e.SizeVer >= 0.1);
    FUZZ_PRUEFEN(e.APosHor <= e.SizeHor && e.APosVer <= e.SizeVer);
}

// Written with nachKomma decimals and read back: the value rounded to them, or exact where the
// writer chose the exponent form.
bool Nahe(double gelesen, double geschrieben, int nachKomma)
{
    const double schritt = nachKomma == 1 ? 0.05 : 0.005;
    return std::fabs(gelesen - geschrieben) <= schritt + std::fabs(geschrieben) * 1e-15;
}

// The protected integers decode to what was encoded only within this range.
bool Geschuetzt(std::int32_t n)
{
    return n >= -33000000 && n <= 33000000;
}

void RundreisePruefen(const TEinstellungen& a, const TEinstellungen& b)
{
    const std::array<std::pair<std::int32_t, std::int32_t>, 4> ganz
        = { { { a.AnzHor, b.AnzHor }, { a.AnzVer, b.AnzVer }, { a.MaxIteration, b.MaxIteration },
            { a.RefreshAnz, b.RefreshAnz } } };
    for (const auto& [x, y] : ganz) {
        if (Geschuetzt(x))
            FUZZ_PRUEFEN(x == y);
    }
    FUZZ_PRUEFEN(a.FarbSchema == b.FarbSchema);
    FUZZ_PRUEFEN(Nahe(b.AbbruchKriterium, a.AbbruchKriterium, 1));
    const std::array<std::pair<double, double>, 9> real
        = { { { a.SizeHor, b.SizeHor }, { a.SizeVer, b.SizeVer }, { a.APosHor, b.APosHor },
            { a.APosVer, b.APosVer }, { a.Links, b.Links }, { a.Oben, b.Oben },
            { a.Rechts, b.Rechts }, { a.Unten, b.Unten }, { a.APunkt, b.APunkt } } };
    for (const auto& [x, y] : real)
        FUZZ_PRUEFEN(Nahe(y, x, 2));
}

} // namespace
} // namespace dachvis::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace dachvis;
    using namespace dachvis::fuzz;

    Eingabe eingabe(daten, groesse);
    const std::size_t anfrageLaenge = eingabe.Byte();
    const auto anfrageBytes = eingabe.Bytes(anfrageLaenge);
    const std::string anfrage(anfrageBytes.begin(), anfrageBytes.end());
    const std::string inhalt(eingabe.Rest());

    const IniDatei ini(inhalt);
    for (const auto& k : ProgrammSchluessel)
        WertPruefen(ini.Lesen(k.sektion, k.name, ""));
    SchreibenPruefen(inhalt, anfrage);

    const std::filesystem::path datei = TempOrdner() / "Dachvis.ini";
    DateiFuellen(datei, inhalt);
    FUZZ_PRUEFEN(IniLesen(datei, "GEO", "SizeHor", "") == ini.Lesen("GEO", "SizeHor", ""));
    const TEinstellungen gelesen = EinstellungenLesen(datei);
    EinstellungenPruefen(gelesen);

    EinstellungenSchreiben(datei, gelesen);
    const TEinstellungen wieder = EinstellungenLesen(datei);
    EinstellungenPruefen(wieder);
    RundreisePruefen(gelesen, wieder);
    return 0;
}
