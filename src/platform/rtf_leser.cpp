#include "platform/rtf_leser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dachvis {

namespace {

// Where the characters of a group go.
enum class Ziel : std::uint8_t { Text, Ueberspringen, Schrifttabelle, Farbtabelle };

// What a group carries: character and paragraph formatting and the destination. A closing
// brace restores the state of the enclosing group.
struct Zustand
{
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    // 0 means that no size is set.
    int halbpunkte = 0;
    int schrift = -1; // \f number; -1: not set, the document's \deff applies
    int farbe = -1; // \cf number; -1: not set
    TAusrichtung ausrichtung = TAusrichtung::Links;
    int uc = 1; // fallback characters after \u
    Ziel ziel = Ziel::Text;
};

// The formatting of a run as numbers; the tables turn it into a TZeichenformat once the
// paragraph is complete, so adding a character costs no string comparison.
struct Laufschluessel
{
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    int halbpunkte = 0;
    int schrift = -1;
    int farbe = -1;

    friend bool operator==(const Laufschluessel&, const Laufschluessel&) = default;
};

// Destinations whose content is not text of the document. Anything marked \* is skipped too.
constexpr std::array<std::string_view, 52> UebersprungeneZiele
    = { "aftncn", "aftnsep", "aftnsepc", "annotation", "atnauthor", "atndate", "atnicn", "atnid",
          "atnparent", "atnref", "atntime", "atrfend", "atrfstart", "author", "bkmkend",
          "bkmkstart", "buptim", "category", "colorschememapping", "comment", "company", "creatim",
          "datafield", "datastore", "doccomm", "docvar", "falt", "fldinst", "footer", "footerf",
          "footerl", "footerr", "footnote", "ftncn", "ftnsep", "ftnsepc", "generator", "header",
          "headerf", "headerl", "headerr", "info", "keywords", "listoverridetable", "listtable",
          "nonshppict", "object", "pict", "shprslt", "stylesheet", "themedata", "xe" };

constexpr std::array<std::string_view, 17> UnterstreichWoerter
    = { "ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
          "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave" };

struct Sonderwort
{
    std::string_view wort;
    char32_t zeichen;
};

constexpr std::array<Sonderwort, 10> SonderWoerter = { {
    { "bullet", 0x2022 },
    { "emdash", 0x2014 },
    { "emspace", 0x2003 },
    { "endash", 0x2013 },
    { "enspace", 0x2002 },
    { "ldblquote", 0x201C },
    { "lquote", 0x2018 },
    { "qmspace", 0x2005 },
    { "rdblquote", 0x201D },
    { "rquote", 0x2019 },
} };

template <std::size_t N>
bool Enthaelt(const std::array<std::string_view, N>& liste, std::string_view wort)
{
    return std::find(liste.begin(), liste.end(), wort) != liste.end();
}

bool IstBuchstabe(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}
bool IstSteuerzeichen(char32_t c)
{
    return c < 0x20 || c == 0x7F;
}

int HexWert(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IstHoheSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IstTiefeSurrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

class Leser
{
public:
    explicit Leser(std::string_view daten)
        : daten_(daten)
    { }

    // start must be the offset of the opening brace, since characters outside a group are dropped.
    // The result is moved out at the end, so a Leser serves for one call.
    TFormatText Lesen(std::size_t start)
    {
        pos_ = start;
        while (pos_ < daten_.size()) {
            const char c = daten_[pos_++];
            if (c == '{') {
                Oeffnen();
                continue;
            }
            if (c == '}') {
                Schliessen();
                // The outermost group has closed; bytes after it are not read.
                if (stapel_.empty())
                    break;
                continue;
            }
            if (c == '\\') {
                Steuerung();
                continue;
            }
            // Raw line ends are layout of the file, not text, and do not count as fallback
            // characters either.
            if (c == '\r' || c == '\n' || stapel_.empty())
                continue;
            if (c == '\t') {
                Steuerzeichen('\t');
                continue;
            }
            Zeichen(Cp1252ZuUnicode(static_cast<std::uint8_t>(c)));
        }
        // Cut off before the last closing brace: keep what was read.
        if (!stapel_.empty())
            Abschluss();
        return std::move(text_);
    }

private:
    // Pushes a copy of the enclosing state, so a group inherits formatting and destination, and a
    // group inside a skipped one is skipped as well. Once MaxRtfTiefe groups are open, further
    // ones are merely counted in ueberTiefe_, and while that is above 0 their characters and words
    // are dropped.
    void Oeffnen()
    {
        ueberspringen_ = 0;
        if (ueberTiefe_ > 0 || stapel_.size() >= MaxRtfTiefe) {
            ++ueberTiefe_;
            return;
        }
        stapel_.push_back(stapel_.empty() ? Zustand {} : stapel_.back());
    }

    void Schliessen()
    {
        ueberspringen_ = 0;
        // Counted groups were opened last, so they close before the stacked ones and the braces
        // stay paired.
        if (ueberTiefe_ > 0) {
            --ueberTiefe_;
            return;
        }
        if (stapel_.empty())
            return;
        // Some writers leave out the ";" after the last font name of a group.
        if (stapel_.back().ziel == Ziel::Schrifttabelle && !schriftname_.empty())
            SchriftFertig();
        // Abschluss reads alignment and formatting from the top of the stack, so it must run
        // before the pop.
        if (stapel_.size() == 1)
            Abschluss();
        stapel_.pop_back();
    }

    // Reads what follows a backslash: a single non-letter goes to Symbol; otherwise the letters,
    // an optional signed number and one blank are consumed and passed to Wort. "\fs24 Text" gives
    // the word fs with the value 24 and leaves "Text"; a second blank would be text.
    void Steuerung()
    {
        if (pos_ >= daten_.size())
            return;
        if (!IstBuchstabe(daten_[pos_])) {
            Symbol(daten_[pos_++]);
            return;
        }
        const std::size_t anfang = pos_;
        while (pos_ < daten_.size() && IstBuchstabe(daten_[pos_]))
            ++pos_;
        const std::string_view wort = daten_.substr(anfang, pos_ - anfang);

        bool hatParameter = false;
        bool negativ = false;
        // A minus belongs to the number only when a digit follows; otherwise it stays in the input
        // as text.
        if (pos_ + 1 < daten_.size() && daten_[pos_] == '-' && IstZiffer(daten_[pos_ + 1])) {
            negativ = true;
            ++pos_;
        }
        std::int64_t wert = 0;
        while (pos_ < daten_.size() && IstZiffer(daten_[pos_])) {
            hatParameter = true;
            // Saturate: a parameter is at most 32 bits, longer digit runs are nonsense.
            if (wert < (std::int64_t { 1 } << 32))
                wert = wert * 10 + (daten_[pos_] - '0');
            ++pos_;
        }
        if (negativ)
            wert = -wert;
        wert = std::clamp<std::int64_t>(wert, std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max());
        if (pos_ < daten_.size() && daten_[pos_] == ' ')
            ++pos_;
        Wort(wort, hatParameter, static_cast<std::int32_t>(wert));
    }

    void Symbol(char c)
    {
        // Hex escapes come before the checks below because their two digits must be consumed in
        // skipped places too; Zeichen makes those checks itself. \'e4 is 14 * 16 + 4 = 228.
        if (c == '\'') {
            // Two hex digits or nothing: a broken escape is dropped, the bytes after it stay text.
            if (pos_ + 1 >= daten_.size() || HexWert(daten_[pos_]) < 0
                || HexWert(daten_[pos_ + 1]) < 0)
                return;
            const int byte = HexWert(daten_[pos_]) * 16 + HexWert(daten_[pos_ + 1]);
            pos_ += 2;
            Zeichen(Cp1252ZuUnicode(static_cast<std::uint8_t>(byte)));
            return;
        }
        if (stapel_.empty() || ueberTiefe_ > 0)
            return;
        if (ueberspringen_ > 0) {
            --ueberspringen_;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            Zeichen(static_cast<char32_t>(c));
            return;
        case '~':
            Zeichen(0x00A0);
            return;
        case '_':
            Zeichen(0x2011);
            return;
        case '-':
            Zeichen(0x00AD);
            return;
        // Skips the rest of this group; the closing brace brings back the destination of the
        // enclosing one.
        case '*':
            stapel_.back().ziel = Ziel::Ueberspringen;
            return;
        // A backslash before a raw line end acts like \par.
        case '\r':
        case '\n':
            AbsatzEnde(NurMitText::Nein);
            return;
        case '\t':
            Steuerzeichen('\t');
            return;
        default:
            return;
        }
    }

    void Wort(std::string_view wort, bool hatParameter, std::int32_t parameter)
    {
        // Handled ahead of the checks for skipped groups, because braces in the data would upset
        // the nesting there too. A length beyond the input is cut to what is left.
        if (wort == "bin") {
            // Binary data may hold braces and backslashes: step over it unseen.
            if (hatParameter && parameter > 0)
                pos_ += std::min<std::size_t>(
                    static_cast<std::size_t>(parameter), daten_.size() - pos_);
            if (ueberspringen_ > 0)
                --ueberspringen_;
            return;
        }
        if (stapel_.empty() || ueberTiefe_ > 0)
            return;
        if (ueberspringen_ > 0) {
            --ueberspringen_;
            return;
        }
        Zustand& z = stapel_.back();
        if (z.ziel == Ziel::Ueberspringen)
            return;
        if (Enthaelt(UebersprungeneZiele, wort)) {
            z.ziel = Ziel::Ueberspringen;
            return;
        }
        if (wort == "u") {
            if (hatParameter)
                Unicode(parameter);
            return;
        }
        if (wort == "uc") {
            // The count is part of the group state, so it ends with the group.
            z.uc = std::clamp(parameter, 0, 16);
            return;
        }
        if (wort == "fonttbl") {
            // Resets the entry being read; fonts from an earlier table stay in schriften_.
            z.ziel = Ziel::Schrifttabelle;
            tabellenSchrift_ = -1;
            schriftname_.clear();
            schriftSurrogate_ = 0;
            return;
        }
        if (wort == "colortbl") {
            z.ziel = Ziel::Farbtabelle;
            // Colours are addressed by position, so a new table starts from an empty list. With
            // aktiveFarbe_ false, NeueFarbe opens the first entry without storing one.
            farben_.clear();
            aktiveFarbe_ = false;
            NeueFarbe();
            return;
        }
        switch (z.ziel) {
        case Ziel::Schrifttabelle:
            SchrifttabellenWort(wort, hatParameter, parameter);
            return;
        case Ziel::Farbtabelle:
            FarbtabellenWort(wort, parameter);
            return;
        case Ziel::Text:
            TextWort(z, wort, hatParameter, parameter);
            return;
        case Ziel::Ueberspringen:
            return;
        }
    }

    void TextWort(Zustand& z, std::string_view wort, bool hatParameter, std::int32_t parameter)
    {
        // \b and \b1 switch on, \b0 switches off.
        const bool an = !hatParameter || parameter != 0;
        if (wort == "par" || wort == "row" || wort == "nestrow") {
            AbsatzEnde(NurMitText::Nein);
        } else if (wort == "sect" || wort == "page") {
            // A section or page break ends a paragraph in progress but adds no empty one.
            AbsatzEnde(NurMitText::Ja);
        } else if (wort == "line") {
            Steuerzeichen('\n');
        } else if (wort == "tab" || wort == "cell" || wort == "nestcell") {
            Steuerzeichen('\t');
        } else if (wort == "pard") {
            // Resets just the alignment; character formatting is left to \plain.
            z.ausrichtung = TAusrichtung::Links;
        } else if (wort == "plain") {
            z.fett = z.kursiv = z.unterstrichen = false;
            z.halbpunkte = 0;
            z.schrift = -1;
            z.farbe = -1;
        } else if (wort == "b") {
            z.fett = an;
        } else if (wort == "i") {
            z.kursiv = an;
        } else if (Enthaelt(UnterstreichWoerter, wort)) {
            z.unterstrichen = an;
        } else if (wort == "ulnone") {
            z.unterstrichen = false;
        } else if (wort == "fs") {
            z.halbpunkte = hatParameter && parameter > 0 ? std::min(parameter, MaxHalbpunkte) : 0;
        } else if (wort == "f") {
            z.schrift = hatParameter && parameter >= 0 ? parameter : -1;
        } else if (wort == "cf") {
            z.farbe = hatParameter && parameter >= 0 ? parameter : -1;
        } else if (wort == "deff") {
            // Kept for the document, not the group; it is looked up when a paragraph is completed,
            // for runs without a font of their own.
            deff_ = hatParameter ? parameter : -1;
        } else if (wort == "ql") {
            z.ausrichtung = TAusrichtung::Links;
        } else if (wort == "qc") {
            z.ausrichtung = TAusrichtung::Zentriert;
        } else if (wort == "qr") {
            z.ausrichtung = TAusrichtung::Rechts;
        } else if (wort == "qj" || wort == "qd") {
            z.ausrichtung = TAusrichtung::Blocksatz;
        } else {
            for (const auto& s : SonderWoerter) {
                if (s.wort == wort) {
                    Zeichen(s.zeichen);
                    return;
                }
            }
        }
    }

    void SchrifttabellenWort(std::string_view wort, bool hatParameter, std::int32_t parameter)
    {
        if (wort == "f" && hatParameter) {
            // The pending name belongs to the previous number, so it is stored before
            // tabellenSchrift_ changes.
            if (!schriftname_.empty())
                SchriftFertig();
            schriftSurrogate_ = 0;
            tabellenSchrift_ = parameter;
            return;
        }
        for (const auto& s : SonderWoerter) {
            if (s.wort == wort) {
                Zeichen(s.zeichen);
                return;
            }
        }
    }

    void FarbtabellenWort(std::string_view wort, std::int32_t parameter)
    {
        const auto anteil = static_cast<std::uint8_t>(std::clamp(parameter, 0, 255));
        if (wort == "red") {
            rot_ = anteil;
        } else if (wort == "green") {
            gruen_ = anteil;
        } else if (wort == "blue") {
            blau_ = anteil;
        } else {
            return;
        }
        // Tells an empty entry from black: ";" alone gives no colour, "\red0;" gives black.
        farbeGesetzt_ = true;
    }

    // Negative values stand for the upper half of the 16-bit range: -10179 + 65536 = 55357, the
    // high surrogate 0xD83D. Numbers outside the accepted ranges become U+FFFD.
    void Unicode(std::int32_t n)
    {
        char32_t zeichen = 0xFFFD;
        if (n < 0 && n >= -32768)
            zeichen = static_cast<char32_t>(n + 65536);
        else if (n >= 0 && n <= 0x10FFFF)
            zeichen = static_cast<char32_t>(n);
        Zeichen(zeichen);
        // Set after Zeichen, which would otherwise drop the character itself as its own fallback.
        ueberspringen_ = stapel_.back().uc;
    }

    // A character of the document from text, \'hh, \u or a symbol word.
    void Zeichen(char32_t c)
    {
        if (stapel_.empty() || ueberTiefe_ > 0)
            return;
        // The count goes down before the destination is looked at, so fallbacks are dropped inside
        // font names too.
        if (ueberspringen_ > 0) {
            --ueberspringen_;
            return;
        }
        switch (stapel_.back().ziel) {
        case Ziel::Text:
            // Tabs and line breaks come through Steuerzeichen instead; a control code arriving
            // here is dropped.
            if (!IstSteuerzeichen(c))
                Anfuegen(c);
            return;
        case Ziel::Schrifttabelle:
            if (c == ';') {
                SchriftFertig();
                return;
            }
            SchriftzeichenAnfuegen(c);
            return;
        case Ziel::Farbtabelle:
            if (c == ';')
                NeueFarbe();
            return;
        case Ziel::Ueberspringen:
            return;
        }
    }

    // Font names pair surrogates as the text does, so that a name the writer wrote with a
    // character beyond the basic plane reads back; a lone surrogate is dropped.
    void SchriftzeichenAnfuegen(char32_t c)
    {
        // Cleared by whatever comes next: a high surrogate pairs with the character directly after
        // it or is lost.
        const char32_t hoch = std::exchange(schriftSurrogate_, 0);
        if (IstHoheSurrogate(c)) {
            schriftSurrogate_ = c;
            return;
        }
        if (IstTiefeSurrogate(c)) {
            if (hoch == 0)
                return;
            c = 0x10000 + ((hoch - 0xD800) << 10) + (c - 0xDC00);
        }
        if (IstSteuerzeichen(c))
            return;
        std::string teil;
        Utf8Anhaengen(teil, c);
        // A character is added whole or not at all, so the limit cannot split a UTF-8 sequence.
        if (schriftname_.size() + teil.size() <= MaxSchriftnameLaenge)
            schriftname_ += teil;
    }

    // A tab or a line break from a control word or a raw tab.
    void Steuerzeichen(char32_t c)
    {
        if (stapel_.empty() || ueberTiefe_ > 0)
            return;
        if (ueberspringen_ > 0) {
            --ueberspringen_;
            return;
        }
        if (stapel_.back().ziel == Ziel::Text)
            Anfuegen(c);
    }

    // Joins surrogate pairs before text reaches the runs. 0xD83D waits in hoheSurrogate_; when
    // 0xDE00 follows, 0x10000 + (0x3D << 10) + 0x200 gives 0x1F600. Unlike in font names, an
    // unpaired half is kept as U+FFFD.
    void Anfuegen(char32_t c)
    {
        if (hoheSurrogate_ != 0) {
            const char32_t hoch = hoheSurrogate_;
            hoheSurrogate_ = 0;
            if (IstTiefeSurrogate(c)) {
                LaufAnfuegen(0x10000 + ((hoch - 0xD800) << 10) + (c - 0xDC00));
                return;
            }
            LaufAnfuegen(0xFFFD);
        }
        if (IstHoheSurrogate(c)) {
            hoheSurrogate_ = c;
            return;
        }
        LaufAnfuegen(IstTiefeSurrogate(c) ? 0xFFFD : c);
    }

    void LaufAnfuegen(char32_t c)
    {
        const Zustand& z = stapel_.back();
        const Laufschluessel schluessel { z.fett, z.kursiv, z.unterstrichen, z.halbpunkte,
            z.schrift, z.farbe };
        // A new run starts only when the formatting differs from the last one, so {\b a}{\b b}
        // gives a single run.
        if (laeufe_.empty() || !(laeufe_.back().first == schluessel))
            laeufe_.emplace_back(schluessel, std::string {});
        Utf8Anhaengen(laeufe_.back().second, c);
    }

    enum class NurMitText : std::uint8_t { Nein, Ja };

    // Builds a paragraph from the collected runs. Its alignment is that of the group in which it
    // ends, whatever applied while its text was read. With NurMitText::Nein an empty paragraph is
    // kept, so \par\par leaves a blank line.
    void AbsatzEnde(NurMitText nurMitText)
    {
        if (stapel_.empty() || stapel_.back().ziel != Ziel::Text)
            return;
        // Flushed before the test for emptiness, so that a waiting half counts as text of this
        // paragraph.
        if (hoheSurrogate_ != 0) {
            hoheSurrogate_ = 0;
            LaufAnfuegen(0xFFFD);
        }
        if (nurMitText == NurMitText::Ja && laeufe_.empty())
            return;
        TAbsatz absatz;
        absatz.Ausrichtung = stapel_.back().ausrichtung;
        for (const auto& [schluessel, text] : laeufe_)
            TextAnhaengen(absatz, text, Formatieren(schluessel));
        laeufe_.clear();
        text_.Absaetze.push_back(std::move(absatz));
    }

    // End of the document: text after the last \par is a paragraph of its own.
    void Abschluss()
    {
        // After a final \par nothing is pending, and no extra empty paragraph appears.
        if (hoheSurrogate_ != 0 || !laeufe_.empty()) {
            // The closing group may be a destination; the pending text belongs to the body.
            const Ziel ziel = stapel_.back().ziel;
            stapel_.back().ziel = Ziel::Text;
            AbsatzEnde(NurMitText::Ja);
            stapel_.back().ziel = ziel;
        }
    }

    TZeichenformat Formatieren(const Laufschluessel& s) const
    {
        TZeichenformat f;
        f.Fett = s.fett;
        f.Kursiv = s.kursiv;
        f.Unterstrichen = s.unterstrichen;
        f.Halbpunkte = s.halbpunkte;
        // The default steps in only where no \f applies; a number that the table lacks leaves the
        // font unset.
        const int schrift = s.schrift >= 0 ? s.schrift : deff_;
        if (const auto it = schriften_.find(schrift); it != schriften_.end())
            f.Schriftart = it->second;
        // A number past the table, or an entry without a colour, leaves the text colour unset.
        if (s.farbe >= 0 && static_cast<std::size_t>(s.farbe) < farben_.size())
            f.Textfarbe = farben_[static_cast<std::size_t>(s.farbe)];
        return f;
    }

    void SchriftFertig()
    {
        // Names carry blanks around them in some files; the family is the name without them.
        const auto anfang = schriftname_.find_first_not_of(' ');
        const auto ende = schriftname_.find_last_not_of(' ');
        std::string name;
        if (anfang != std::string::npos)
            name = schriftname_.substr(anfang, ende - anfang + 1);
        // A repeated number takes the later name; a name of blanks alone is ignored.
        if (tabellenSchrift_ >= 0 && !name.empty())
            schriften_.insert_or_assign(tabellenSchrift_, std::move(name));
        schriftname_.clear();
        schriftSurrogate_ = 0;
    }

    // Ends the colour entry that is being read and starts the next one.
    void NeueFarbe()
    {
        // For ";\red255;" the first semicolon stores an empty entry 0 and the second a red entry
        // 1; an entry without its closing semicolon is not stored.
        if (aktiveFarbe_) {
            farben_.push_back(
                farbeGesetzt_ ? std::optional<Farbe>(Rgb(rot_, gruen_, blau_)) : std::nullopt);
        }
        aktiveFarbe_ = true;
        rot_ = gruen_ = blau_ = 0;
        farbeGesetzt_ = false;
    }

    std::string_view daten_;
    std::size_t pos_ = 0;
    std::vector<Zustand> stapel_;
    std::size_t ueberTiefe_ = 0; // open groups beyond MaxRtfTiefe
    int ueberspringen_ = 0; // fallback characters of the last \u still to drop
    // High surrogate of the text waiting for its other half; 0: none.
    char32_t hoheSurrogate_ = 0;

    std::map<int, std::string> schriften_;
    int deff_ = -1;
    // -1 until \f opens an entry; a name read before that is dropped.
    int tabellenSchrift_ = -1;
    std::string schriftname_;
    char32_t schriftSurrogate_ = 0;

    std::vector<std::optional<Farbe>> farben_;
    // False until a colour table has opened its first entry.
    bool aktiveFarbe_ = false;
    bool farbeGesetzt_ = false;
    std::uint8_t rot_ = 0;
    std::uint8_t gruen_ = 0;
    std::uint8_t blau_ = 0;

    std::vector<std::pair<Laufschluessel, std::string>> laeufe_;
    TFormatText text_;
};

// For empty or all-blank input this is the size, which substr in IstRtf accepts and turns into an
// empty view.
std::size_t RtfAnfang(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()
        && (bytes[pos] == ' ' || bytes[pos] == '\t' || bytes[pos] == '\r' || bytes[pos] == '\n'))
        ++pos;
    return pos;
}

} // namespace

bool IstRtf(std::string_view bytes)
{
    return bytes.substr(RtfAnfang(bytes)).starts_with("{\\rtf");
}

std::optional<TFormatText> RtfLesen(std::string_view bytes)
{
    if (!IstRtf(bytes))
        return std::nullopt;
    // The reader holds a view of bytes, not a copy.
    return Leser(bytes).Lesen(RtfAnfang(bytes));
}

} // namespace dachvis
