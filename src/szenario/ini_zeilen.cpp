/*
 * Splits an INI text into sections and entries in a single pass, counting lines. A line is first
 * checked as text, then trimmed and sorted into comment, section or entry; an unusable one is
 * noted by number and the pass goes on, so Unlesbar is in ascending order. The result owns its
 * strings and may outlive the text. IniSuchen returns a pointer into that result, which holds only
 * as long as the result is unchanged.
 */
#include "szenario/ini_zeilen.h"

#include "platform/ini_datei.h"

#include <cstdint>

namespace dachvis {

namespace {

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF) without
// control characters other than tab and the blanks that IniTrimmen removes.
bool IstTextZeile(std::string_view zeile)
{
    std::size_t i = 0;
    while (i < zeile.size()) {
        const auto b = static_cast<std::uint8_t>(zeile[i]);
        if (b < 0x80) {
            if ((b < 0x20 && !IniBlank(static_cast<char>(b))) || b == 0x7F)
                return false;
            ++i;
            continue;
        }
        int folge = 0;
        std::uint32_t punkt = 0;
        // C0 and C1 could only begin overlong two-byte forms and fall through to the refusal, so
        // the length check below needs to cover just three and four bytes.
        if (b >= 0xC2 && b <= 0xDF) {
            folge = 1;
            punkt = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            folge = 2;
            punkt = b & 0x0Fu;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folge = 3;
            punkt = b & 0x07u;
        } else {
            return false;
        }
        // The sum is the index of the last byte needed: E2 with one byte after it gives 0 + 2 >= 2
        // and is refused before anything is read past the end.
        if (i + static_cast<std::size_t>(folge) >= zeile.size())
            return false;
        for (int k = 1; k <= folge; ++k) {
            const auto f = static_cast<std::uint8_t>(zeile[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0u) != 0x80u)
                return false;
            // Each following byte adds six bits: C3 BC gives 3, then 3 * 64 + 60 = 252, the letter
            // ü.
            punkt = (punkt << 6) | (f & 0x3Fu);
        }
        const bool zuKurzGeschrieben
            = (folge == 2 && punkt < 0x800) || (folge == 3 && punkt < 0x10000);
        if (zuKurzGeschrieben || (punkt >= 0xD800 && punkt <= 0xDFFF) || punkt > 0x10FFFF)
            return false;
        i += static_cast<std::size_t>(folge) + 1;
    }
    return true;
}

} // namespace

bool NameGleich(std::string_view a, std::string_view b)
{
    return IniNameGleich(a, b);
}

IniGliederung IniGliedern(std::string_view text)
{
    IniGliederung g;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    IniAbschnitt* aktuell = nullptr;
    int nummer = 0;
    while (!text.empty()) {
        ++nummer;
        const std::size_t lf = text.find('\n');
        const std::string_view roh = text.substr(0, lf);
        // A last line without LF is still read, and an LF at the very end opens no further line.
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);

        if (!IstTextZeile(roh)) {
            g.Unlesbar.push_back(nummer);
            continue;
        }
        const std::string_view zeile = IniTrimmen(roh);
        if (zeile.empty() || zeile.front() == ';')
            continue;
        if (zeile.front() == '[') {
            const std::string_view rest = zeile.substr(1);
            g.Abschnitte.push_back(
                { std::string(IniTrimmen(rest.substr(0, rest.find(']')))), nummer, {} });
            // Taken anew after each push_back, because a growing vector moves its sections and
            // leaves older pointers dangling.
            aktuell = &g.Abschnitte.back();
            continue;
        }
        // Only the first equals sign separates, so "a=b=c" has the key "a" and the value "b=c".
        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string_view::npos) {
            g.Unlesbar.push_back(nummer);
            continue;
        }
        if (aktuell)
            aktuell->Eintraege.push_back({ std::string(IniTrimmen(zeile.substr(0, gleich))),
                std::string(IniTrimmen(zeile.substr(gleich + 1))), nummer });
    }
    return g;
}

const IniEintrag* IniSuchen(
    const IniGliederung& gliederung, std::string_view abschnitt, std::string_view schluessel)
{
    for (const IniAbschnitt& a : gliederung.Abschnitte) {
        if (!NameGleich(a.Name, abschnitt))
            continue;
        for (const IniEintrag& e : a.Eintraege) {
            if (NameGleich(e.Schluessel, schluessel))
                return &e;
        }
    }
    return nullptr;
}

} // namespace dachvis
