/*
 * Reads a scenario from INI text and writes it back. For reading, the file is checked and loaded,
 * IniGliedern splits the text, and a Leser converts the values; its first fault stops further
 * conversion, so the result carries either a full set of values or a message with none. For
 * writing, values that are not finite are refused first, then the text is built in a fixed order
 * and handed to DateiSicherSchreiben. Fixed sections may lack keys, while a disturbance needs all
 * of its own.
 */
#include "szenario/szenario.h"

#include "platform/sichere_datei.h"
#include "platform/zahl_text.h"
#include "szenario/ini_zeilen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <system_error>

namespace dachvis {

namespace {

// Ten thousand disturbances take about a megabyte; anything far beyond is no scenario, and
// reading it whole would only cost memory.
constexpr std::uintmax_t GroessteDatei = 16u * 1024u * 1024u;

// Used for reading and for writing, so files saved here are found again; reading ignores its case.
constexpr std::string_view StoerungPraefix = "STOERUNG";

// A value quoted in a message is cut, so that a message box stays readable.
std::string Zitat(std::string_view wert)
{
    constexpr std::size_t laenge = 40;
    if (wert.size() <= laenge)
        return std::string(wert);
    // Not inside a UTF-8 sequence.
    std::size_t ende = laenge;
    // wert[ende] is the first byte cut off. If it continues a character, the cut moves back to
    // that character's start: a two-byte letter at 39 and 40 is dropped whole, leaving 39 bytes.
    // The index exists because the text is longer than 40.
    while (ende > 0 && (static_cast<unsigned char>(wert[ende]) & 0xC0u) == 0x80u)
        --ende;
    return std::string(wert.substr(0, ende)) + "…";
}

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// Decimal digits with an optional sign, within 32 bits.
std::optional<std::int32_t> GanzzahlLesen(std::string_view text)
{
    std::string_view ziffern = text;
    if (!ziffern.empty() && (ziffern.front() == '+' || ziffern.front() == '-'))
        ziffern.remove_prefix(1);
    // A sign alone leaves no digits and is refused, as is "3.5".
    if (ziffern.empty() || !std::all_of(ziffern.begin(), ziffern.end(), IstZiffer))
        return std::nullopt;
    // ParseInt takes the sign and the digits exactly so, and refuses what exceeds 32 bits.
    return ParseInt(text);
}

// The number fields' own form, but with at least one digit: "." alone is no number here.
std::optional<double> RealLesen(std::string_view text)
{
    // Asking for a digit also turns away words such as "inf" and "nan" before ParseReal sees them.
    if (text.empty() || text.front() == ' ' || std::none_of(text.begin(), text.end(), IstZiffer))
        return std::nullopt;
    return ParseReal(text);
}

// Converts entries and remembers the first fault. It keeps a reference to the sections and a view
// of the file name, so both must outlive it.
class Leser
{
public:
    Leser(const IniGliederung& g, std::string_view datei)
        : g_(g)
        , datei_(datei)
    { }

    std::optional<Meldung> Fehler;

    // Only builds the message; Fehler stays as it is, which lets SzenarioLesen use it for a line
    // that never became an entry.
    Meldung ZeilenMeldung(MeldungsArt art, int zeile, std::vector<std::string> namen = {}) const
    {
        return { art, std::string(datei_), { zeile }, std::move(namen) };
    }

    // The first fault found is the one reported.
    void Melden(MeldungsArt art, int zeile, std::vector<std::string> namen)
    {
        if (!Fehler)
            Fehler = ZeilenMeldung(art, zeile, std::move(namen));
    }

    // A null entry leaves ziel unset without a fault, which is what makes the keys of the fixed
    // sections optional. After an earlier fault nothing is converted, so ziel may be empty for
    // that reason too: look at Fehler before dereferencing it.
    void Real(const IniEintrag* e, std::optional<double>& ziel)
    {
        if (!e || Fehler)
            return;
        ziel = RealLesen(e->Wert);
        if (!ziel)
            Melden(MeldungsArt::KeineZahl, e->Zeile, { e->Schluessel, Zitat(e->Wert) });
    }

    // Same handling of null and earlier faults as Real.
    void Ganz(const IniEintrag* e, std::optional<std::int32_t>& ziel)
    {
        if (!e || Fehler)
            return;
        ziel = GanzzahlLesen(e->Wert);
        if (!ziel)
            Melden(MeldungsArt::KeineGanzeZahl, e->Zeile, { e->Schluessel, Zitat(e->Wert) });
    }

    // The type of ziel picks this overload or the next, so a field declared as a whole number
    // accepts only whole numbers without the caller saying so.
    void Wert(std::string_view abschnitt, std::string_view schluessel, std::optional<double>& ziel)
    {
        Real(IniSuchen(g_, abschnitt, schluessel), ziel);
    }

    void Wert(
        std::string_view abschnitt, std::string_view schluessel, std::optional<std::int32_t>& ziel)
    {
        Ganz(IniSuchen(g_, abschnitt, schluessel), ziel);
    }

private:
    const IniGliederung& g_;
    std::string_view datei_;
};

// The number of a disturbance section, or nothing for any other section. Numbers beyond what
// anyone would write are held at the largest, which keeps their order.
std::optional<std::uint64_t> StoerungNummer(std::string_view name)
{
    // The prefix alone, without a number, is no disturbance.
    if (name.size() <= StoerungPraefix.size()
        || !NameGleich(name.substr(0, StoerungPraefix.size()), StoerungPraefix))
        return std::nullopt;
    const std::string_view ziffern = name.substr(StoerungPraefix.size());
    // "STOERUNG1a" is thereby just another section, which is ignored rather than reported.
    if (!std::all_of(ziffern.begin(), ziffern.end(), IstZiffer))
        return std::nullopt;
    std::uint64_t n = 0;
    // The cap is applied before the multiplication, and cap * 10 + 9 still fits into 64 bits, so
    // no number of digits can wrap. Leading zeros vanish: "STOERUNG01" and "STOERUNG1" both give 1
    // and are read as one record.
    constexpr std::uint64_t grenze = std::numeric_limits<std::uint64_t>::max() / 10 - 9;
    for (const char c : ziffern)
        n = std::min(n, grenze) * 10 + static_cast<std::uint64_t>(c - '0');
    // Disturbances count from 1, so "STOERUNG0" is passed over.
    if (n == 0)
        return std::nullopt;
    return n;
}

// The first entry of the key among the sections of one record, in file order.
const IniEintrag* InAbschnitten(
    const std::vector<const IniAbschnitt*>& abschnitte, std::string_view schluessel)
{
    // Unlike IniSuchen, this goes by the sections collected for a number, so differently written
    // names of one record are searched together.
    for (const IniAbschnitt* a : abschnitte) {
        for (const IniEintrag& e : a->Eintraege) {
            if (NameGleich(e.Schluessel, schluessel))
                return &e;
        }
    }
    return nullptr;
}

// The map sorts by number, so the order in the file does not matter and gaps are allowed: sections
// 7 and 2 become the second and first record. The numbers themselves are not kept. On a fault,
// ziel holds the records before the faulty one, which SzenarioLesen then discards. The stored
// pointers lead into g, which must not change meanwhile.
void StoerungenLesen(const IniGliederung& g, Leser& leser, std::vector<SzenarioStoerung>& ziel)
{
    // A section name given twice continues the first, as in any INI file.
    std::map<std::uint64_t, std::vector<const IniAbschnitt*>> saetze;
    for (const IniAbschnitt& a : g.Abschnitte) {
        if (const auto n = StoerungNummer(a.Name))
            saetze[*n].push_back(&a);
    }

    for (const auto& satz : saetze) {
        // A named reference rather than a structured binding: the lambda below captures it,
        // which clang 14 does not allow for a structured binding.
        const std::vector<const IniAbschnitt*>& abschnitte = satz.second;
        const auto muss = [&](std::string_view schluessel) -> const IniEintrag* {
            const IniEintrag* e = InAbschnitten(abschnitte, schluessel);
            // A missing key has no line of its own, so the record's first section is named. That
            // section exists, since a map entry is only made together with one. Later calls may
            // fail as well; Melden keeps the first fault.
            if (!e)
                leser.Melden(MeldungsArt::EintragFehlt, abschnitte.front()->Zeile,
                    { abschnitte.front()->Name, std::string(schluessel) });
            return e;
        };
        SzenarioStoerung s;
        std::optional<std::int32_t> art;
        std::optional<std::int32_t> rund;
        std::optional<double> x1, y1, x2, y2, widerstand;
        const IniEintrag* artEintrag = muss("Art");
        leser.Ganz(artEintrag, art);
        // Without a fault so far, the entry was found and its number read, so both dereferences
        // are valid; the order of the conditions matters.
        if (!leser.Fehler && (*art < 0 || *art > 4))
            leser.Melden(
                MeldungsArt::ArtAusserhalb, artEintrag->Zeile, { Zitat(artEintrag->Wert) });
        leser.Ganz(muss("Rund"), rund);
        leser.Real(muss("X1"), x1);
        leser.Real(muss("Y1"), y1);
        leser.Real(muss("X2"), x2);
        leser.Real(muss("Y2"), y2);
        leser.Real(muss("Widerstand"), widerstand);
        // This one check covers all seven values: with no fault, none of the optionals below is
        // empty.
        if (leser.Fehler)
            return;
        // Already held to 0 to 4, so the narrowing loses nothing.
        s.Art = static_cast<std::uint8_t>(*art);
        // Drawing knows only 1 as round, burning any value but 0: one meaning for both.
        s.Rund = *rund != 0 ? 1 : 0;
        s.X1 = *x1;
        s.Y1 = *y1;
        s.X2 = *x2;
        s.Y2 = *y2;
        s.Widerstand = *widerstand;
        ziel.push_back(s);
    }
}

// Unset values pass, as they are not written. An infinity or NaN would be written as a word
// without digits, which RealLesen refuses, so the saved file could not be loaded again.
bool AllesEndlich(const TSzenario& s)
{
    const auto endlich = [](const std::optional<double>& w) { return !w || std::isfinite(*w); };
    const bool werte = endlich(s.SizeHor) && endlich(s.SizeVer) && endlich(s.APosHor)
        && endlich(s.APosVer) && endlich(s.Links) && endlich(s.Oben) && endlich(s.Rechts)
        && endlich(s.Unten) && endlich(s.APunkt) && endlich(s.AbbruchKriterium);
    return werte && std::all_of(s.Stoerungen.begin(), s.Stoerungen.end(), [](const auto& st) {
        return std::isfinite(st.X1) && std::isfinite(st.Y1) && std::isfinite(st.X2)
            && std::isfinite(st.Y2) && std::isfinite(st.Widerstand);
    });
}

} // namespace

std::string ZahlText(double wert)
{
    char puffer[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // 0.1 as "0.1", and with a point whatever the locale. At most 24 characters are needed, so the
    // buffer has room to spare.
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    if (fehler != std::errc())
        return "0";
    return std::string(puffer, ende);
}

SzenarioLeseErgebnis SzenarioLesen(std::string_view text, std::string_view dateiName)
{
    const IniGliederung g = IniGliedern(text);
    Leser leser(g, dateiName);
    SzenarioLeseErgebnis ergebnis;
    // Checked before any value, so an unreadable line is reported even when a wrong number stands
    // above it.
    if (!g.Unlesbar.empty()) {
        ergebnis.Fehler = leser.ZeilenMeldung(MeldungsArt::ZeileUnlesbar, g.Unlesbar.front());
        return ergebnis;
    }

    TSzenario& s = ergebnis.Szenario;
    leser.Wert("GEO", "SizeHor", s.SizeHor);
    leser.Wert("GEO", "SizeVer", s.SizeVer);
    leser.Wert("GEO", "APosHor", s.APosHor);
    leser.Wert("GEO", "APosVer", s.APosVer);
    leser.Wert("WERTE", "Links", s.Links);
    leser.Wert("WERTE", "Oben", s.Oben);
    leser.Wert("WERTE", "Rechts", s.Rechts);
    leser.Wert("WERTE", "Unten", s.Unten);
    leser.Wert("WERTE", "APunkt", s.APunkt);
    leser.Wert("RASTER", "AnzHor", s.AnzHor);
    leser.Wert("RASTER", "AnzVer", s.AnzVer);
    leser.Wert("CALCULATION", "MaxIteration", s.MaxIteration);
    leser.Wert("CALCULATION", "RefreshAnz", s.RefreshAnz);
    leser.Wert("CALCULATION", "AbbruchKriterium", s.AbbruchKriterium);
    leser.Wert("FARBEN", "Auswahl", s.FarbSchema);
    if (!leser.Fehler)
        StoerungenLesen(g, leser, s.Stoerungen);

    if (leser.Fehler) {
        // Values read before the fault are dropped, so that no half-read scenario reaches the
        // caller.
        ergebnis.Szenario = {};
        ergebnis.Fehler = leser.Fehler;
    }
    return ergebnis;
}

SzenarioLeseErgebnis SzenarioDateiLesen(const std::filesystem::path& datei)
{
    SzenarioLeseErgebnis fehler;
    // Prepared once for all the ways opening can fail; only an oversized file replaces it.
    fehler.Fehler = Meldung { MeldungsArt::DateiNichtGeoeffnet, datei.string(), {}, {} };

    // With an error code these calls report failure instead of throwing, so a missing file ends in
    // a message.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec))
        return fehler;
    const std::uintmax_t groesse = std::filesystem::file_size(datei, ec);
    if (ec)
        return fehler;
    // Checked before the content is loaded; a file of exactly 16777216 bytes is still accepted.
    if (groesse > GroessteDatei) {
        fehler.Fehler = Meldung { MeldungsArt::SzenarioZuGross, datei.string(), {}, {} };
        return fehler;
    }
    // Binary, so that the bytes reach IniGliedern unchanged and it alone deals with the line ends.
    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        return fehler;
    const std::string text { std::istreambuf_iterator<char>(ein),
        std::istreambuf_iterator<char>() };
    if (ein.bad())
        return fehler;
    return SzenarioLesen(text, datei.string());
}

// Unset values get no line, and a section without any set value gets no heading, so they are unset
// again after loading.
std::string SzenarioText(const TSzenario& s)
{
    std::string text = "; Dachvis-Szenario: Maße in Metern, Widerstände in Prozent\n";
    std::string abschnitt;
    const auto eintrag
        = [&](std::string_view name, std::string_view schluessel, const std::string& wert) {
              // A heading is written only when the name changes: SizeHor brings "[GEO]" with it,
              // SizeVer just its own line. Entries of one section therefore have to follow one
              // another, or the heading would appear twice.
              if (abschnitt != name) {
                  text += "\n[" + std::string(name) + "]\n";
                  abschnitt = name;
              }
              text += std::string(schluessel) + "=" + wert + "\n";
          };
    const auto real = [&](std::string_view name, std::string_view schluessel,
                          const std::optional<double>& wert) {
        if (wert)
            eintrag(name, schluessel, ZahlText(*wert));
    };
    const auto ganz = [&](std::string_view name, std::string_view schluessel,
                          const std::optional<std::int32_t>& wert) {
        if (wert)
            eintrag(name, schluessel, std::to_string(*wert));
    };

    real("GEO", "SizeHor", s.SizeHor);
    real("GEO", "SizeVer", s.SizeVer);
    real("GEO", "APosHor", s.APosHor);
    real("GEO", "APosVer", s.APosVer);
    real("WERTE", "Links", s.Links);
    real("WERTE", "Oben", s.Oben);
    real("WERTE", "Rechts", s.Rechts);
    real("WERTE", "Unten", s.Unten);
    real("WERTE", "APunkt", s.APunkt);
    ganz("RASTER", "AnzHor", s.AnzHor);
    ganz("RASTER", "AnzVer", s.AnzVer);
    ganz("CALCULATION", "MaxIteration", s.MaxIteration);
    ganz("CALCULATION", "RefreshAnz", s.RefreshAnz);
    real("CALCULATION", "AbbruchKriterium", s.AbbruchKriterium);
    ganz("FARBEN", "Auswahl", s.FarbSchema);

    // Numbered afresh from 1 in list order, so records loaded from sections 2 and 7 are saved as 1
    // and 2.
    for (std::size_t k = 0; k < s.Stoerungen.size(); ++k) {
        const SzenarioStoerung& st = s.Stoerungen[k];
        const std::string name = std::string(StoerungPraefix) + std::to_string(k + 1);
        eintrag(name, "Art", std::to_string(st.Art));
        eintrag(name, "Rund", std::to_string(st.Rund));
        eintrag(name, "X1", ZahlText(st.X1));
        eintrag(name, "Y1", ZahlText(st.Y1));
        eintrag(name, "X2", ZahlText(st.X2));
        eintrag(name, "Y2", ZahlText(st.Y2));
        eintrag(name, "Widerstand", ZahlText(st.Widerstand));
    }
    return text;
}

std::optional<Meldung> SzenarioDateiSpeichern(
    const std::filesystem::path& datei, const TSzenario& szenario)
{
    // Comes before the file is touched, so a refused scenario leaves an existing file as it was.
    if (!AllesEndlich(szenario))
        return Meldung { MeldungsArt::NichtEndlich, datei.string(), {}, {} };
    // A result that counts as true means failure here. The temporary text lives until the call has
    // returned, so the view of it stays valid throughout.
    if (DateiSicherSchreiben(datei, std::string_view(SzenarioText(szenario))))
        return Meldung { MeldungsArt::DateiNichtErstellt, datei.string(), {}, {} };
    return std::nullopt;
}

} // namespace dachvis
