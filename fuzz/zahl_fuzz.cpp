// The number fields: typed keys, pasted text and values set by the program, through the key
// filter, the parsers, the limits and the formatter. The input is one byte choosing the field
// and its limits, then actions.
#include "fuzz_eingabe.h"
#include "platform/zahl_feld.h"
#include "platform/zahl_text.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace dachvis::fuzz {
namespace {

// The real fields' limits: none, the edges, the drain point, and two of other scales.
constexpr std::array<double, 5> RealGrenzen = { 0, 100, 70, 1, 1e6 };

struct IntGrenzen
{
    std::int32_t min;
    std::int32_t max;
};
// The resolutions, the iterations, the refresh interval, and without an upper limit.
constexpr std::array<IntGrenzen, 5> IntGrenzenListe
    = { { { 0, 500 }, { 0, 100000 }, { 1, 1000 }, { 0, 0 }, { 5, 0 } } };

// Beyond this magnitude the formatter's 20 characters cannot hold the decimals.
constexpr double FormatBereich = 1e12;

double Toleranz(double wert, int nachKomma)
{
    return 0.5 * std::pow(10.0, -nachKomma) * (1 + 1e-9) + 4 * DBL_EPSILON * std::fabs(wert);
}

std::string_view ErsteZwanzig(const std::string& text)
{
    return std::string_view(text).substr(0, std::min<std::size_t>(text.size(), 20));
}

std::string_view OhneBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

bool NurZeichenAus(std::string_view s, std::string_view erlaubt)
{
    return s.find_first_not_of(erlaubt) == std::string_view::npos;
}

// The formatter's text of a value reads back within the decimals it shows.
void FormatPruefen(double wert, int nachKomma)
{
    const std::string text = FormatReal(wert, nachKomma);
    FUZZ_PRUEFEN(text.size() <= 20);
    const std::optional<double> zurueck = ParseReal(text);
    FUZZ_PRUEFEN(zurueck.has_value());
    if (std::isfinite(wert) && std::fabs(wert) <= FormatBereich)
        FUZZ_PRUEFEN(std::fabs(*zurueck - wert) <= Toleranz(wert, nachKomma));
    const auto punkt = text.find('.');
    if (punkt != std::string::npos)
        FUZZ_PRUEFEN(static_cast<int>(text.size() - punkt - 1) <= nachKomma);
}

// The parsers against the C library where both speak the same language: plain decimal text.
void ParserPruefen(const std::string& text)
{
    const std::optional<double> real = ParseReal(text);
    if (real)
        FUZZ_PRUEFEN(std::isfinite(*real));
    FUZZ_PRUEFEN(std::isfinite(ParseRealPrefix(text)));
    const std::string_view kern = OhneBlanks(text);
    const std::size_t e = kern.find_first_of("eE");
    const bool mitZiffer = kern.substr(0, e).find_first_of("0123456789") != std::string_view::npos;
    if (NurZeichenAus(kern, "0123456789.eE+-") && mitZiffer && !kern.empty()) {
        const std::string c(kern);
        char* ende = nullptr;
        errno = 0;
        const double libc = std::strtod(c.c_str(), &ende);
        const bool ganz = ende == c.c_str() + c.size();
        const bool ueberlauf = errno == ERANGE && std::isinf(libc);
        FUZZ_PRUEFEN(real.has_value() == (ganz && !ueberlauf));
        if (real) {
            // Underflow may be taken as zero where the C library keeps a subnormal.
            FUZZ_PRUEFEN(*real == libc || (std::fabs(*real) < 1e-300 && std::fabs(libc) < 1e-300));
            FormatPruefen(*real, 2);
        }
    }

    const std::optional<std::int32_t> ganz = ParseInt(text);
    if (NurZeichenAus(kern, "0123456789+-") && !kern.empty()) {
        const std::string c(kern);
        char* ende = nullptr;
        errno = 0;
        const long long libc = std::strtoll(c.c_str(), &ende, 10);
        const bool passt = ende == c.c_str() + c.size() && errno == 0 && libc >= INT32_MIN
            && libc <= INT32_MAX && c.find_first_of("0123456789") != std::string::npos;
        FUZZ_PRUEFEN(ganz.has_value() == passt);
        if (ganz) {
            FUZZ_PRUEFEN(*ganz == libc);
            FUZZ_PRUEFEN(ParseIntPrefix(text) == ganz);
        }
    }
    if (ganz)
        FUZZ_PRUEFEN(ParseInt(FormatInt(*ganz)) == ganz);
}

// Types, pastes and sets values like a user and the program do, with the field's text as an
// edit control holds it.
template <class Feld> class Bediener
{
public:
    explicit Bediener(Feld& feld)
        : feld_(feld)
    { }

    void Taste(char c)
    {
        const TastenErgebnis r = feld_.KeyPress(c);
        if (!r.weiter)
            return;
        std::string text = feld_.Text();
        cursor_ = std::min(cursor_, text.size());
        if (r.zeichen == '\b') {
            if (cursor_ == 0)
                return;
            text.erase(--cursor_, 1);
        } else {
            text.insert(cursor_++, 1, r.zeichen);
        }
        feld_.SetText(text);
    }

    void Einfuegen(const std::string& teil)
    {
        std::string text = feld_.Text();
        cursor_ = std::min(cursor_, text.size());
        text.insert(cursor_, teil);
        cursor_ += teil.size();
        feld_.SetText(text);
    }

    void Cursor(std::size_t stelle) { cursor_ = stelle % (feld_.Text().size() + 1); }

private:
    Feld& feld_;
    std::size_t cursor_ = 0;
};

void RealFeldPruefen(const RealFeld& feld)
{
    FUZZ_PRUEFEN(feld.OldText == feld.Text());
    FUZZ_PRUEFEN(std::isfinite(feld.Value()));
    // A value the program sets is not limited when its text is the one already shown: 100.004
    // shows as the "100" of a field at its limit of 100, and no change follows.
    if (feld.MaxValue > 0)
        FUZZ_PRUEFEN(feld.Value() <= feld.MaxValue + Toleranz(feld.MaxValue, feld.NachKomma));
    const std::string text = feld.Text();
    std::string_view teil = ErsteZwanzig(text);
    if (!teil.empty() && teil.back() == '.')
        teil.remove_suffix(1);
    if (teil.empty()) {
        FUZZ_PRUEFEN(feld.Value() == 0);
        return;
    }
    // What the field shows is its value, to its decimals.
    const std::optional<double> gezeigt = ParseReal(teil);
    FUZZ_PRUEFEN(gezeigt.has_value());
    FUZZ_PRUEFEN(std::fabs(*gezeigt - feld.Value()) <= Toleranz(feld.Value(), feld.NachKomma));
}

void IntFeldPruefen(const IntFeld& feld)
{
    FUZZ_PRUEFEN(feld.OldText == feld.Text());
    const std::string text = feld.Text();
    const std::string_view teil = ErsteZwanzig(text);
    if (teil.empty()) {
        FUZZ_PRUEFEN(feld.Value() == 0);
        return;
    }
    FUZZ_PRUEFEN(ParseInt(teil) == feld.Value());
    FUZZ_PRUEFEN(feld.Value() >= feld.MinValue);
    if (feld.MaxValue > 0)
        FUZZ_PRUEFEN(feld.Value() <= feld.MaxValue);
}

double Wert(Eingabe& eingabe)
{
    if (eingabe.Byte() >= 0xC0) {
        const std::uint64_t lo = eingabe.U32();
        return std::bit_cast<double>(lo | (std::uint64_t { eingabe.U32() } << 32));
    }
    return static_cast<std::int32_t>(eingabe.U32()) / 1000.0;
}

template <class Feld, class Pruefen, class WertSetzen>
void Bedienen(Eingabe& eingabe, Feld& feld, Pruefen pruefen, WertSetzen wertSetzen)
{
    Bediener<Feld> bediener(feld);
    int aenderungen = 0;
    feld.OnChange = [&] { ++aenderungen; };
    for (int schritt = 0; schritt < 200 && !eingabe.Leer(); ++schritt) {
        switch (eingabe.Byte() % 5) {
        case 0:
        case 1:
            bediener.Taste(static_cast<char>(eingabe.Byte()));
            break;
        case 2:
            bediener.Cursor(eingabe.Byte());
            break;
        case 3: {
            const std::string teil = eingabe.TextBis('\0').substr(0, 40);
            ParserPruefen(teil);
            bediener.Einfuegen(teil);
            break;
        }
        default:
            wertSetzen(eingabe);
            break;
        }
        pruefen(feld);
    }
}

} // namespace
} // namespace dachvis::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace dachvis;
    using namespace dachvis::fuzz;

    Eingabe eingabe(daten, groesse);
    const std::uint8_t wahl = eingabe.Byte();
    if ((wahl & 1) == 0) {
        RealFeld feld;
        feld.MaxValue = RealGrenzen[(wahl >> 1) % RealGrenzen.size()];
        feld.NachKomma = (wahl >> 4) % 5;
        Bedienen(eingabe, feld, RealFeldPruefen, [&feld](Eingabe& e) {
            const double v = Wert(e);
            FormatPruefen(v, feld.NachKomma);
            // The program shows values of its own: finite, and within what the field can show.
            if (std::isfinite(v) && std::fabs(v) <= FormatBereich)
                feld.SetValue(v);
        });
        return 0;
    }
    IntFeld feld;
    const IntGrenzen grenzen = IntGrenzenListe[(wahl >> 1) % IntGrenzenListe.size()];
    feld.MinValue = grenzen.min;
    feld.MaxValue = grenzen.max;
    Bedienen(eingabe, feld, IntFeldPruefen, [&feld](Eingabe& e) {
        const std::int32_t v = e.I32();
        FUZZ_PRUEFEN(ParseInt(FormatInt(v)) == v);
        feld.SetValue(v);
    });
    return 0;
}
