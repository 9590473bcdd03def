/*
 * Lays a TBericht out on A4 pages with cairo and returns the PDF as bytes or writes it to a path.
 * The layout runs twice: a first pass without a target finds the page count, a second one prints
 * it in the footers and collects the bytes. BerichtSetzen decides the order of the sections and
 * calls the blocks of Setzer, which share one cairo context and a cursor that moves down the page.
 * Text is measured in whatever font was set last, so setting the font has to come before wrapping,
 * measuring and drawing. The functions of cairo are reached through a table that must be loaded
 * before the first pass.
 */
#include "analyse/bericht_pdf.h"

#include "analyse/bericht.h"
#include "analyse/cairo_funktionen.h"
#include "platform/sichere_datei.h"
#include "platform/text_vorlage.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <sstream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DACHVIS_MIT_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with this macro, Clang through __has_feature above. Should both
// apply, the two identical definitions do not conflict.
#define DACHVIS_MIT_ASAN 1
#endif

#ifdef DACHVIS_MIT_ASAN
// fontconfig keeps the configuration and font data it loads for the life of the process and
// points into them with encoded offsets, which the leak checker of the sanitizer builds cannot
// follow; it would report that memory as lost at every exit after a report.
extern "C" const char* __lsan_default_suppressions()
{
    // The sanitizer runtime looks this function up by its name, hence the C linkage. A leak whose
    // allocation stack passes through a module matching the pattern is left out of its report.
    return "leak:libfontconfig.so\n";
}
#endif

namespace dachvis {

namespace {

// A4 portrait in PDF points (1/72 inch), with margins of 20 mm.
constexpr double SeitenBreite = 595.2756;
constexpr double SeitenHoehe = 841.8898;
constexpr double Rand = 56.69;
// Leaves 481.9 points for text, tables and the picture with its legend.
constexpr double InhaltBreite = SeitenBreite - 2 * Rand;
// Text below this line goes onto the next page; the footer sits under it.
constexpr double InhaltUnten = SeitenHoehe - Rand;

// fontconfig picks whatever sans-serif face the system has; cairo embeds the glyphs it uses
// with their Unicode meaning, so every text stays searchable and copyable.
constexpr const char* SchriftFamilie = "sans-serif";
constexpr double TextGroesse = 9;
// Tabelle goes down from 9 in steps of 0.5 and stops here at the latest, which makes six sizes at
// most.
constexpr double KleinsteTabellenGroesse = 6.5;
constexpr double ZeilenHoehe = 14;
// Kept free on the left and on the right of a cell, so its text gets the column width minus 8
// points.
constexpr double ZellenRand = 4;

// The picture: at most this large on the page, the legend beside it.
constexpr double BildMaxHoehe = 300;
// Taken off the width available to the picture; it has to hold the gap of 10, the bar and the
// percentages beside it.
constexpr double LegendenBreite = 70;
constexpr double LegendenBalken = 14;

enum class Schnitt { Normal, Fett };
enum class Ausrichtung { Links, Rechts };

struct Spalte
{
    std::string Titel;
    Ausrichtung Lage = Ausrichtung::Links;
};

using Zeilen = std::vector<std::vector<std::string>>;

// The library's functions; BerichtPdfErstellen has opened it before anything below runs.
const CairoFunktionen& Cairo()
{
    // The error text is dropped here because BerichtPdfErstellen has already ended with it if
    // loading failed.
    std::string fehler;
    return *CairoLaden(fehler);
}

// The destroy functions come from the loaded table as well, so these deleters may run only while
// the library is loaded.
struct SurfaceLoeschen
{
    void operator()(cairo_surface_t* s) const { Cairo().cairo_surface_destroy(s); }
};
struct KontextLoeschen
{
    void operator()(cairo_t* c) const { Cairo().cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceLoeschen>;
using Kontext = std::unique_ptr<cairo_t, KontextLoeschen>;

// cairo hands the finished file over in pieces; without a target they are dropped (the pass
// that only counts the pages).
cairo_status_t Anhaengen(void* ziel, const unsigned char* daten, unsigned int laenge)
{
    // The pieces arrive in file order, so appending them gives the complete file.
    if (auto* datei = static_cast<std::vector<std::uint8_t>*>(ziel))
        datei->insert(datei->end(), daten, daten + laenge);
    return CAIRO_STATUS_SUCCESS;
}

// What cairo takes as a creation date; UTC, so that it needs no zone offset.
std::string Iso8601(std::time_t zeit)
{
    std::tm utc {};
    if (!gmtime_r(&zeit, &utc))
        return {};
    // A four-digit year needs 20 characters and the terminator; time 0 gives
    // "1970-01-01T00:00:00Z".
    char text[32] {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string Zahl(double wert, const std::string& dezimal)
{
    return FestKomma(wert, 0, dezimal);
}

// Sets the text of the report page by page from the top: every block asks for its room and
// starts a new page when the rest of the page is too small.
class Setzer
{
public:
    // seitenGesamt: the page count for the footers, 0 while it is still unknown.
    Setzer(cairo_t* cr, int seitenGesamt)
        : cr_(cr)
        , gesamt_(seitenGesamt)
    { }

    // The number of the page being set. Once BerichtSetzen is done this is the page count, because
    // closing the last page does not advance it.
    int Seiten() const { return seite_; }

    // cairo places text by its baseline, so the baseline lies one font size below the cursor. The
    // block uses 48 points and does not ask for room, as it is the first one on the first page.
    void Titel(const std::string& titel, const std::string& unterzeile)
    {
        Schrift(Schnitt::Fett, 18);
        TextAn(Rand, y_ + 18, titel);
        y_ += 26;
        Schrift(Schnitt::Normal, 10);
        TextAn(Rand, y_ + 10, unterzeile);
        y_ += 22;
    }

    void Ueberschrift(const std::string& text)
    {
        // A heading never stays alone at the foot of a page.
        Platz(20 + 2 * ZeilenHoehe);
        y_ += 6;
        Schrift(Schnitt::Fett, 12);
        TextAn(Rand, y_ + 12, text);
        y_ += 20;
    }

    void Absatz(const std::string& text)
    {
        // The font has to be set before Umbrechen runs, which measures the words in the current
        // font.
        Schrift(Schnitt::Normal, TextGroesse);
        for (const std::string& zeile : Umbrechen(text, InhaltBreite)) {
            Platz(ZeilenHoehe);
            TextAn(Rand, y_ + 10, zeile);
            y_ += ZeilenHoehe;
        }
        y_ += 4;
    }

    void Tabelle(const std::vector<Spalte>& spalten, const Zeilen& zeilen)
    {
        // A table whose words do not fit side by side is set smaller, down to a size that
        // still reads on paper; below that its longest words wrap between letters.
        std::vector<double> breiten;
        // Takes the first size at which each column holds its longest word. Steps of 0.5 are exact
        // in binary, so the loop meets 6.5 precisely and then accepts the widths it has. The flag
        // is set to true in every round because SpaltenBreiten leaves it alone when the table fits
        // at full width.
        for (zellenGroesse_ = TextGroesse;; zellenGroesse_ -= 0.5) {
            bool passt = true;
            breiten = SpaltenBreiten(spalten, zeilen, passt);
            if (passt || zellenGroesse_ <= KleinsteTabellenGroesse)
                break;
        }
        // The header is measured here in the bold font it is drawn in; a different font could give
        // it another height.
        Schrift(Schnitt::Fett, zellenGroesse_);
        // Asks for the header and one more line together, so that a header does not end a page
        // with no room below it.
        Platz(ZellenZeilen(breiten, Titel(spalten)).hoehe + ZeilenHoehe);
        Kopfzeile(spalten, breiten);
        for (const auto& zeile : zeilen) {
            Schrift(Schnitt::Normal, zellenGroesse_);
            // Wrapped before the page test, because the height of a row is known only from its
            // wrapped cells. The result stays usable on a new page, where the widths are the same.
            const Umbruch umbruch = ZellenZeilen(breiten, zeile);
            // A row moves to the next page as a whole, and the header is repeated above it.
            if (y_ + umbruch.hoehe > InhaltUnten) {
                NeueSeite();
                Kopfzeile(spalten, breiten);
                // The footer and the header have changed the font; the row was wrapped in this one
                // and Zeile measures right-aligned cells with it.
                Schrift(Schnitt::Normal, zellenGroesse_);
            }
            Zeile(spalten, breiten, umbruch);
            Linie(breiten);
        }
        y_ += 8;
        zellenGroesse_ = TextGroesse;
    }

    // The picture pixel for pixel, scaled on the page only; its legend beside it.
    void Bild(const BerichtBild& bild, const TFarbTabelle& farben)
    {
        const double w = bild.Breite;
        const double h = bild.Hoehe;
        // The tighter of the two limits wins. At 800 × 600 the width allows 0.515 and the height
        // 0.5, so the picture takes 400 × 300 points. Small pictures are enlarged: 100 × 100 gets
        // a factor of 3. Both sizes must be above 0, which BerichtSetzen tests before each call.
        const double massstab = std::min((InhaltBreite - LegendenBreite) / w, BildMaxHoehe / h);
        const double anzeigeBreite = w * massstab;
        const double anzeigeHoehe = h * massstab;
        Platz(anzeigeHoehe + 8);

        Surface pixel(
            Cairo().cairo_image_surface_create(CAIRO_FORMAT_RGB24, bild.Breite, bild.Hoehe));
        // cairo chooses the distance between rows, so rows are addressed by it and not by the
        // width times 4.
        const int abstand = Cairo().cairo_image_surface_get_stride(pixel.get());
        unsigned char* daten = Cairo().cairo_image_surface_get_data(pixel.get());
        // Without memory for the surface there is no data. The failed surface then puts the
        // context into an error state when it becomes the source, and Durchgang reports that.
        if (daten) {
            // cairo requires a flush before its pixels are written directly and mark_dirty
            // afterwards, or it may work with stale contents.
            Cairo().cairo_surface_flush(pixel.get());
            for (int y = 0; y < bild.Hoehe; ++y) {
                auto* ziel
                    = reinterpret_cast<std::uint32_t*>(daten + std::ptrdiff_t { y } * abstand);
                const std::uint8_t* quelle = bild.Rgb.data()
                    + static_cast<std::size_t>(y) * static_cast<std::size_t>(bild.Breite) * 3;
                // RGB24 keeps a pixel in a 32-bit number with red in bits 16 to 23, green in 8 to
                // 15 and blue lowest. The bytes 255, 128, 0 become 0x00FF8000; built by shifting,
                // this holds for either byte order.
                for (int x = 0; x < bild.Breite; ++x, quelle += 3)
                    ziel[x] = (std::uint32_t { quelle[0] } << 16)
                        | (std::uint32_t { quelle[1] } << 8) | quelle[2];
            }
            Cairo().cairo_surface_mark_dirty(pixel.get());
        }
        // Saving and restoring confines the shift and the scale to the picture; otherwise the
        // legend and all later text would be moved and scaled too.
        Cairo().cairo_save(cr_);
        Cairo().cairo_translate(cr_, Rand, y_);
        Cairo().cairo_scale(cr_, massstab, massstab);
        // The filter below belongs to the current source pattern, so the source has to be set
        // first.
        Cairo().cairo_set_source_surface(cr_, pixel.get(), 0, 0);
        // Each picture pixel a sharp square in the viewer, however far it zooms.
        Cairo().cairo_pattern_set_filter(Cairo().cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
        Cairo().cairo_paint(cr_);
        Cairo().cairo_restore(cr_);

        Legende(Rand + anzeigeBreite + 10, y_, anzeigeHoehe, farben);
        y_ += anzeigeHoehe + 8;
    }

    // The next block starts on a page of its own.
    void Seitenumbruch()
    {
        // A cursor still at the top means that nothing was set yet, and a break would then leave
        // an empty page behind.
        if (y_ > Rand)
            NeueSeite();
    }

    // Ends the page: the footer, and the page itself.
    void SeiteAbschliessen()
    {
        // The font of the footer stays set on the context, which is why Tabelle sets its own again
        // after a page change.
        Schrift(Schnitt::Normal, 8);
        // In the counting pass the total is 0 and the shorter text is used. The footer does not
        // move the cursor, so its length cannot shift a page break and both passes arrive at the
        // same count.
        const std::string text = gesamt_ > 0
            ? Einsetzen(TextVorlage("Bericht", "Dachvis-Bericht – Seite %1 von %2"),
                { std::to_string(seite_), std::to_string(gesamt_) })
            : Einsetzen(
                TextVorlage("Bericht", "Dachvis-Bericht – Seite %1"), { std::to_string(seite_) });
        // Centred by its measured width, with the baseline 28 points above the paper's edge and so
        // below InhaltUnten.
        TextAn((SeitenBreite - Breite(text)) / 2, SeitenHoehe - Rand / 2, text);
        // Puts the page out and leaves an empty one for whatever follows.
        Cairo().cairo_show_page(cr_);
    }

private:
    void Schrift(Schnitt schnitt, double groesse)
    {
        Cairo().cairo_select_font_face(cr_, SchriftFamilie, CAIRO_FONT_SLANT_NORMAL,
            schnitt == Schnitt::Fett ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        Cairo().cairo_set_font_size(cr_, groesse);
    }

    // Uses the advance and not the width of the ink, so it is the distance the pen moves. The
    // answer depends on the font last set by Schrift.
    double Breite(const std::string& text)
    {
        cairo_text_extents_t mass {};
        Cairo().cairo_text_extents(cr_, text.c_str(), &mass);
        return mass.x_advance;
    }

    void TextAn(double x, double grundlinie, const std::string& text)
    {
        // The colour is set for each text because Kopfzeile and Linie leave a grey behind.
        Cairo().cairo_set_source_rgb(cr_, 0, 0, 0);
        Cairo().cairo_move_to(cr_, x, grundlinie);
        Cairo().cairo_show_text(cr_, text.c_str());
    }

    void Platz(double hoehe)
    {
        // Content may reach down to 785.2 points: a line of 14 still fits at 770 but not at 780.
        // The second condition stops a block taller than a page from putting out an empty page
        // first.
        if (y_ + hoehe > InhaltUnten && y_ > Rand)
            NeueSeite();
    }

    void NeueSeite()
    {
        // The footer prints seite_, so the page must be closed before the number goes up.
        SeiteAbschliessen();
        ++seite_;
        y_ = Rand;
    }

    // Fills each line with as many words as fit. Reading word by word turns runs of blanks and
    // line breaks into single spaces. A word wider than the line is not cut here but stands alone
    // on its line.
    std::vector<std::string> Umbrechen(const std::string& text, double breite)
    {
        std::vector<std::string> zeilen;
        std::istringstream woerter(text);
        std::string wort;
        std::string zeile;
        while (woerter >> wort) {
            const std::string laenger = zeile.empty() ? wort : zeile + " " + wort;
            // With room for "aa bb" but not for "aa bb cc", the first line is closed as "aa bb"
            // and "cc" starts the next. The test for an empty line keeps a long first word from
            // producing a blank line before it.
            if (!zeile.empty() && Breite(laenger) > breite) {
                zeilen.push_back(zeile);
                zeile = wort;
                continue;
            }
            zeile = laenger;
        }
        // Empty text still gives one empty line, so callers have at least one line to work with.
        if (!zeile.empty() || zeilen.empty())
            zeilen.push_back(zeile);
        return zeilen;
    }

    // The lines of each cell of a row, each cell wrapped to its column, and the row's height.
    struct Umbruch
    {
        // First by column, then by line within the cell.
        std::vector<std::vector<std::string>> zellen;
        double hoehe = ZeilenHoehe;
    };

    // Turns the titles into a row of cells, so the header is wrapped by the same code as the data.
    static std::vector<std::string> Titel(const std::vector<Spalte>& spalten)
    {
        std::vector<std::string> titel;
        for (const Spalte& spalte : spalten)
            titel.push_back(spalte.Titel);
        return titel;
    }

    // Bytes of the UTF-8 character that starts with this byte.
    static std::size_t ZeichenLaenge(unsigned char erstes)
    {
        // The high bits of the first byte tell the length: "ß" starts with 0xC3, which masked with
        // 0xE0 gives 0xC0 and so 2 bytes. Anything that is no valid start counts as 1, so the
        // caller's loop keeps moving.
        if ((erstes & 0xE0) == 0xC0)
            return 2;
        if ((erstes & 0xF0) == 0xE0)
            return 3;
        if ((erstes & 0xF8) == 0xF0)
            return 4;
        return 1;
    }

    // Wrapped between words; a word wider than the column on its own is cut between letters.
    std::vector<std::string> ZelleUmbrechen(const std::string& text, double breite)
    {
        std::vector<std::string> zeilen;
        for (const std::string& zeile : Umbrechen(text, breite)) {
            // Umbrechen lets a line become too wide only when it is a single word, so the cutting
            // below does not split a line between its words.
            if (Breite(zeile) <= breite) {
                zeilen.push_back(zeile);
                continue;
            }
            std::string stueck;
            for (std::size_t i = 0; i < zeile.size();) {
                // Limited to the bytes that are left, in case the text ends in the middle of a
                // character.
                const std::size_t n = std::min(
                    ZeichenLaenge(static_cast<unsigned char>(zeile[i])), zeile.size() - i);
                const std::string zeichen = zeile.substr(i, n);
                // A piece takes at least one character even if that alone is wider than the
                // column; without this the loop would add empty pieces.
                if (!stueck.empty() && Breite(stueck + zeichen) > breite) {
                    zeilen.push_back(stueck);
                    stueck.clear();
                }
                stueck += zeichen;
                i += n;
            }
            if (!stueck.empty())
                zeilen.push_back(stueck);
        }
        return zeilen;
    }

    // In the font that is set.
    Umbruch ZellenZeilen(const std::vector<double>& breiten, const std::vector<std::string>& zellen)
    {
        Umbruch umbruch;
        std::size_t meiste = 1;
        for (std::size_t s = 0; s < breiten.size(); ++s) {
            // A row with fewer cells than columns is filled up with empty ones; surplus cells are
            // not printed.
            const std::string text = s < zellen.size() ? zellen[s] : std::string();
            umbruch.zellen.push_back(ZelleUmbrechen(text, breiten[s] - 2 * ZellenRand));
            // The cell with the most lines sets the height of the row: three lines make 42 points.
            meiste = std::max(meiste, umbruch.zellen.back().size());
        }
        umbruch.hoehe = static_cast<double>(meiste) * ZeilenHoehe;
        return umbruch;
    }

    // Each column as wide as its widest text. A table wider than the page keeps each column
    // at least as wide as its longest word and shares what is left in proportion to what each
    // would need beyond that; the cells then wrap. Only when even the longest words do not
    // fit side by side are the widest columns narrowed to a common width, and their long
    // words wrap between letters.
    // passt: whether every column holds its longest word.
    std::vector<double> SpaltenBreiten(
        const std::vector<Spalte>& spalten, const Zeilen& zeilen, bool& passt)
    {
        // Padding on both sides plus 6 points to spare. ZellenZeilen takes off only the padding,
        // so a column at its full width holds its widest text without wrapping.
        constexpr double Zugabe = 2 * ZellenRand + 6;
        std::vector<double> voll;
        std::vector<double> mindest;
        // Raises the widest whole text and the widest single word seen so far in a column. It
        // measures in the current font, so titles are measured in bold and cells in normal type,
        // just as they are drawn.
        const auto messen = [this](const std::string& text, double& ganz, double& wort) {
            ganz = std::max(ganz, Breite(text));
            std::istringstream woerter(text);
            for (std::string w; woerter >> w;)
                wort = std::max(wort, Breite(w));
        };
        for (std::size_t s = 0; s < spalten.size(); ++s) {
            double ganz = 0;
            double wort = 0;
            Schrift(Schnitt::Fett, zellenGroesse_);
            messen(spalten[s].Titel, ganz, wort);
            Schrift(Schnitt::Normal, zellenGroesse_);
            for (const auto& zeile : zeilen)
                if (s < zeile.size())
                    messen(zeile[s], ganz, wort);
            voll.push_back(ganz + Zugabe);
            mindest.push_back(wort + Zugabe);
        }
        double summeVoll = 0;
        double summeMindest = 0;
        for (std::size_t s = 0; s < voll.size(); ++s) {
            summeVoll += voll[s];
            summeMindest += mindest[s];
        }
        // Leaves passt as the caller set it, which is true.
        if (summeVoll <= InhaltBreite)
            return voll;
        passt = summeMindest <= InhaltBreite;
        // Goes from the narrowest column up and gives each its need as long as the remaining
        // columns could all have that much. With needs of 60, 300 and 400, the 60 is granted and
        // 421.9 points remain; two times 300 is more than that, so both others get 210.9. The
        // needs together exceed the page here, so a limit is found at the last column at the
        // latest, and the columns add up to the page width.
        if (!passt) {
            // The widest columns are held to one width, the others keep their longest word.
            std::vector<double> sortiert = mindest;
            std::sort(sortiert.begin(), sortiert.end());
            double rest = InhaltBreite;
            double grenze = InhaltBreite;
            for (std::size_t i = 0; i < sortiert.size(); ++i) {
                const double uebrige = static_cast<double>(sortiert.size() - i);
                if (sortiert[i] * uebrige > rest) {
                    grenze = rest / uebrige;
                    break;
                }
                rest -= sortiert[i];
            }
            for (double& b : mindest)
                b = std::min(b, grenze);
            return mindest;
        }
        // The divisor is above 0, because the full widths exceed the page and the minimum widths
        // do not. With minimums of 100 and 200 and full widths of 300 and 400, the share is 181.9
        // / 400 = 0.455, which gives 190.9 and 290.9 and so fills the page width.
        const double anteil = (InhaltBreite - summeMindest) / (summeVoll - summeMindest);
        std::vector<double> breiten;
        for (std::size_t s = 0; s < voll.size(); ++s)
            breiten.push_back(mindest[s] + (voll[s] - mindest[s]) * anteil);
        return breiten;
    }

    void Kopfzeile(const std::vector<Spalte>& spalten, const std::vector<double>& breiten)
    {
        double gesamt = 0;
        for (const double b : breiten)
            gesamt += b;
        // Set before wrapping and left set on return, so Tabelle goes back to the normal type for
        // its rows.
        Schrift(Schnitt::Fett, zellenGroesse_);
        const Umbruch umbruch = ZellenZeilen(breiten, Titel(spalten));
        // The grey area is filled before the text, which it would otherwise cover.
        Cairo().cairo_set_source_rgb(cr_, 0.88, 0.88, 0.88);
        Cairo().cairo_rectangle(cr_, Rand, y_, gesamt, umbruch.hoehe);
        Cairo().cairo_fill(cr_);
        Zeile(spalten, breiten, umbruch);
        Linie(breiten);
    }

    // Draws a wrapped row and moves the cursor below it. The font must be the one the row was
    // wrapped in, or lines could run out of their columns.
    void Zeile(const std::vector<Spalte>& spalten, const std::vector<double>& breiten,
        const Umbruch& umbruch)
    {
        double x = Rand;
        for (std::size_t s = 0; s < spalten.size(); ++s) {
            double grundlinie = y_ + 10;
            for (const std::string& text : umbruch.zellen[s]) {
                // Each line of a right-aligned cell is measured on its own, so wrapped lines share
                // the right edge too.
                const double links = spalten[s].Lage == Ausrichtung::Rechts
                    ? x + breiten[s] - ZellenRand - Breite(text)
                    : x + ZellenRand;
                TextAn(links, grundlinie, text);
                grundlinie += ZeilenHoehe;
            }
            x += breiten[s];
        }
        // Moved after the last column, since all cells start from the same top edge.
        y_ += umbruch.hoehe;
    }

    // Draws at the cursor, which Zeile has just moved to the lower edge of the row, and does not
    // move it.
    void Linie(const std::vector<double>& breiten)
    {
        double gesamt = 0;
        for (const double b : breiten)
            gesamt += b;
        Cairo().cairo_set_source_rgb(cr_, 0.6, 0.6, 0.6);
        Cairo().cairo_set_line_width(cr_, 0.4);
        Cairo().cairo_move_to(cr_, Rand, y_);
        Cairo().cairo_line_to(cr_, Rand + gesamt, y_);
        Cairo().cairo_stroke(cr_);
    }

    // The scale of the picture: the table's entries for 0 % (entry 0, at the bottom) up to
    // 100 % (entry 200, at the top), one band per entry, with the percentages beside it.
    void Legende(double x, double oben, double hoehe, const TFarbTabelle& farben)
    {
        // From 0 to 100 % in steps of half a percent, so the entry for a percentage is twice its
        // number.
        constexpr int Eintraege = 201;
        const double band = hoehe / Eintraege;
        // On the page y grows downwards, so the position is counted up from the lower edge to put
        // entry 0 at the bottom.
        for (int i = 0; i < Eintraege; ++i) {
            const Farbe f = farben[static_cast<std::size_t>(i)];
            Cairo().cairo_set_source_rgb(
                cr_, RotAnteil(f) / 255.0, GruenAnteil(f) / 255.0, BlauAnteil(f) / 255.0);
            // A hair's overlap, so that no viewer shows seams between the bands.
            Cairo().cairo_rectangle(
                cr_, x, oben + hoehe - (i + 1) * band, LegendenBalken, band + 0.05);
            Cairo().cairo_fill(cr_);
        }
        // The frame is drawn after the bands, which would otherwise cover its inner half.
        Cairo().cairo_set_source_rgb(cr_, 0, 0, 0);
        Cairo().cairo_set_line_width(cr_, 0.5);
        Cairo().cairo_rectangle(cr_, x, oben, LegendenBalken, hoehe);
        Cairo().cairo_stroke(cr_);

        Schrift(Schnitt::Normal, 8);
        for (int prozent = 0; prozent <= 100; prozent += 20) {
            // The middle of the band that belongs to the percentage. 40 % is entry 80, so its mark
            // lies 80.5 bands above the lower edge, which is 120.1 points at a height of 300.
            const double mitte = oben + hoehe - (2 * prozent + 0.5) * band;
            Cairo().cairo_set_source_rgb(cr_, 0, 0, 0);
            Cairo().cairo_move_to(cr_, x + LegendenBalken, mitte);
            Cairo().cairo_line_to(cr_, x + LegendenBalken + 3, mitte);
            Cairo().cairo_stroke(cr_);
            TextAn(x + LegendenBalken + 5, mitte + 3, std::to_string(prozent) + " %");
        }
    }

    // Not owned: the Kontext in Durchgang is created before the Setzer and outlives it.
    cairo_t* cr_;
    // The text size of the table being set.
    double zellenGroesse_ = TextGroesse;
    // 0 in the counting pass; only the footer reads it.
    int gesamt_ = 0;
    int seite_ = 1;
    // The upper edge of the next block, in points from the top of the page.
    double y_ = Rand;
};

// Each row has exactly two cells, matching the two columns BerichtSetzen gives this table. The
// texts of the number fields are taken over unchanged and get their units here.
Zeilen EinstellungsZeilen(const BerichtEinstellungen& e)
{
    const auto prozent = [&](Feld feld) { return e.Text(feld) + " %"; };
    return {
        { TextVorlage("Bericht", "Fläche (Breite × Tiefe)"),
            e.Text(Feld::SizeHor) + " × " + e.Text(Feld::SizeVer) + " m" },
        { TextVorlage("Bericht", "A-Punkt (von links / von oben)"),
            e.Text(Feld::AKoordHor) + " / " + e.Text(Feld::AKoordVer) + " m" },
        { TextVorlage("Bericht", "Widerstand Links"), prozent(Feld::W_Links) },
        { TextVorlage("Bericht", "Widerstand Oben"), prozent(Feld::W_Oben) },
        { TextVorlage("Bericht", "Widerstand Rechts"), prozent(Feld::W_Rechts) },
        { TextVorlage("Bericht", "Widerstand Unten"), prozent(Feld::W_Unten) },
        { TextVorlage("Bericht", "Widerstand A-Punkt"), prozent(Feld::W_Apunkt) },
        { TextVorlage("Bericht", "Rasterpunkte Horizontal"),
            Einsetzen(TextVorlage("Bericht", "%1 Pkte"), { e.Text(Feld::AnzHor) }) },
        { TextVorlage("Bericht", "Rasterpunkte Vertikal"),
            Einsetzen(TextVorlage("Bericht", "%1 Pkte"), { e.Text(Feld::AnzVer) }) },
        { TextVorlage("Bericht", "Max. Iter."), e.Text(Feld::MaxIter) },
        { TextVorlage("Bericht", "Bildaktualisierung"),
            Einsetzen(TextVorlage("Bericht", "alle %1 Iterationen"), { e.Text(Feld::Refresh) }) },
        { TextVorlage("Bericht", "Abbr. Wert"), e.Text(Feld::AbbruchKriterium) },
        { TextVorlage("Bericht", "Zufällige Reihenfolge"),
            e.Zufall ? TextVorlage("Bericht", "ja") : TextVorlage("Bericht", "nein") },
        { TextVorlage("Bericht", "Meterraster"),
            e.Raster ? TextVorlage("Bericht", "ein") : TextVorlage("Bericht", "aus") },
        { TextVorlage("Bericht", "Farbschema"), e.FarbSchema },
    };
}

std::string VergleichText(const TBericht& b)
{
    // The sign names the colour and the amount the number of boxes: -3 becomes three red boxes, 3
    // becomes three green ones, 0 the yellow middle.
    const int stufe = VergleichsWert(b.RSonde.Wert, b.GSonde.Wert);
    // Subtracted after both readings are converted to percent; positive when the R probe shows the
    // higher percentage.
    const double differenz = WertToProzent(b.RSonde.Wert) - WertToProzent(b.GSonde.Wert);
    std::string balken;
    if (stufe == 0)
        balken = TextVorlage("Bericht", "Mitte gelb (gleich).");
    else if (stufe < 0)
        balken = Einsetzen(TextVorlage("Bericht", "%1 Kästchen rot (R-Sonde niedriger)."),
            { std::to_string(-stufe) });
    else
        balken = Einsetzen(TextVorlage("Bericht", "%1 Kästchen grün (G-Sonde niedriger)."),
            { std::to_string(stufe) });
    std::string naeher;
    switch (GelberPunktBei(b.RSonde.Wert, b.GSonde.Wert, b.APunkt)) {
    case GelberPunkt::RSonde:
        naeher = TextVorlage("Bericht", "Näher am Wert des A-Punkts: R-Sonde.");
        break;
    case GelberPunkt::GSonde:
        naeher = TextVorlage("Bericht", "Näher am Wert des A-Punkts: G-Sonde.");
        break;
    case GelberPunkt::Keiner:
        naeher = TextVorlage("Bericht", "Beide gleich weit vom Wert des A-Punkts.");
        break;
    }
    return Einsetzen(
        TextVorlage("Bericht", "Differenz R-Sonde − G-Sonde: %1 %. Vergleichsbalken: %2 %3"),
        { Zahl(differenz, b.Dezimalzeichen), balken, naeher });
}

// Runs once in each pass and has to set the same blocks both times, or the page count in the
// footers would be wrong. Sections without data either print a sentence saying so or, like the
// log, the exercise and the leak map, are left out.
void BerichtSetzen(Setzer& s, const TBericht& b)
{
    const std::string& dez = b.Dezimalzeichen;
    s.Titel(TextVorlage("Bericht", "Dachvis – Bericht"),
        Einsetzen(TextVorlage("Bericht", "Widerstandsverlauf auf Flachdächern · erstellt am %1"),
            { BerichtZeitpunkt(b.Erstellt) }));

    s.Ueberschrift(TextVorlage("Bericht", "Feldbild"));
    // Keeps an empty picture away from Bild, which divides by both sizes.
    if (b.Bild.Breite > 0 && b.Bild.Hoehe > 0) {
        s.Bild(b.Bild, b.Farben);
        s.Absatz(Einsetzen(
            TextVorlage("Bericht", "%1 × %2 Pixel, Farbschema %3; Legende: Widerstand in Prozent."),
            { std::to_string(b.Bild.Breite), std::to_string(b.Bild.Hoehe),
                b.Einstellungen.FarbSchema }));
    } else {
        s.Absatz(TextVorlage("Bericht", "Kein Bild."));
    }

    s.Ueberschrift(TextVorlage("Bericht", "Einstellungen"));
    s.Tabelle({ { TextVorlage("Bericht", "Einstellung") }, { TextVorlage("Bericht", "Wert") } },
        EinstellungsZeilen(b.Einstellungen));

    s.Ueberschrift(TextVorlage("Bericht", "Letzte Berechnung"));
    s.Absatz(b.StatusText.empty() ? TextVorlage("Bericht", "Seit dem Start keine Berechnung.")
                                  : b.StatusText);

    s.Ueberschrift(TextVorlage("Bericht", "Sonden"));
    // The positions are printed as they are, while the reading is converted to percent first.
    const auto sondenZeile = [&](std::string name, const TSonde& sonde) {
        return std::vector<std::string> { std::move(name), Zahl(sonde.PosHor, dez),
            Zahl(sonde.PosVer, dez), Zahl(WertToProzent(sonde.Wert), dez) };
    };
    const std::vector<Spalte> sondenSpalten { { TextVorlage("Bericht", "Sonde") },
        { TextVorlage("Bericht", "X (m)"), Ausrichtung::Rechts },
        { TextVorlage("Bericht", "Y (m)"), Ausrichtung::Rechts },
        { TextVorlage("Bericht", "Wert (%)"), Ausrichtung::Rechts } };
    s.Tabelle(sondenSpalten,
        { sondenZeile(TextVorlage("Bericht", "R-Sonde"), b.RSonde),
            sondenZeile(TextVorlage("Bericht", "G-Sonde"), b.GSonde) });
    s.Absatz(VergleichText(b));

    s.Ueberschrift(Einsetzen(
        TextVorlage("Bericht", "Störungen (%1)"), { std::to_string(b.Stoerungen.size()) }));
    if (b.Stoerungen.empty()) {
        s.Absatz(TextVorlage("Bericht", "Keine Störungen."));
    } else {
        Zeilen zeilen;
        for (const BerichtStoerung& st : b.Stoerungen)
            zeilen.push_back({ std::to_string(st.Nummer), StoerungsArtText(st.Art),
                st.Rund ? TextVorlage("Bericht", "ja") : TextVorlage("Bericht", "nein"),
                Zahl(st.X1, dez), Zahl(st.Y1, dez), Zahl(st.X2, dez), Zahl(st.Y2, dez),
                Zahl(st.Widerstand, dez) });
        const auto r = Ausrichtung::Rechts;
        s.Tabelle(
            { { TextVorlage("Bericht", "Nr."), r }, { TextVorlage("Bericht", "Art") },
                { TextVorlage("Bericht", "Rund") }, { TextVorlage("Bericht", "X1 (m)"), r },
                { TextVorlage("Bericht", "Y1 (m)"), r }, { TextVorlage("Bericht", "X2 (m)"), r },
                { TextVorlage("Bericht", "Y2 (m)"), r },
                { TextVorlage("Bericht", "Widerstand (%)"), r } },
            zeilen);
    }

    if (!b.SondenProtokoll.empty()) {
        s.Ueberschrift(TextVorlage("Bericht", "Messprotokoll"));
        Zeilen zeilen;
        // These readings are printed without WertToProzent, unlike those of the probes above. A
        // missing difference or step leaves its cell empty, because 0 would be a real result.
        for (const SondenProtokollZeile& z : b.SondenProtokoll)
            zeilen.push_back({ z.Zeit, z.Sonde, Zahl(z.X, dez), Zahl(z.Y, dez), Zahl(z.Wert, dez),
                z.Differenz ? Zahl(*z.Differenz, dez) : std::string(),
                z.Stufe ? std::to_string(*z.Stufe) : std::string() });
        const auto r = Ausrichtung::Rechts;
        s.Tabelle(
            { { TextVorlage("Bericht", "Zeit") }, { TextVorlage("Bericht", "Sonde") },
                { TextVorlage("Bericht", "X (m)"), r }, { TextVorlage("Bericht", "Y (m)"), r },
                { TextVorlage("Bericht", "Wert (%)"), r },
                { TextVorlage("Bericht", "Differenz (%)"), r },
                { TextVorlage("Bericht", "Stufe"), r } },
            zeilen);
    }

    if (b.Uebung) {
        s.Ueberschrift(b.Uebung->Titel.empty() ? TextVorlage("Bericht", "Übung") : b.Uebung->Titel);
        // The maker of the table supplies only titles, so its columns keep the default alignment
        // on the left.
        std::vector<Spalte> spalten;
        for (const std::string& titel : b.Uebung->Spalten)
            spalten.push_back({ titel });
        if (b.Uebung->Zeilen.empty())
            s.Absatz(TextVorlage("Bericht", "Keine Ergebnisse."));
        else
            s.Tabelle(spalten, b.Uebung->Zeilen);
    }

    if (b.Leckkarte) {
        const BerichtLeckkarte& k = *b.Leckkarte;
        // Does nothing if the page is still empty, so no blank page can come before the map.
        s.Seitenumbruch();
        s.Ueberschrift(TextVorlage("Bericht", "Leckkarte"));
        if (k.Bild.Breite > 0 && k.Bild.Hoehe > 0)
            s.Bild(k.Bild, b.Farben);
        s.Absatz(k.Text);
        s.Ueberschrift(Einsetzen(
            TextVorlage("Bericht", "Messungen (%1)"), { std::to_string(k.Messungen.size()) }));
        if (k.Messungen.empty()) {
            s.Absatz(TextVorlage("Bericht", "Keine Messungen."));
        } else {
            Zeilen zeilen;
            // The first column is the position in the list, counted from 1.
            for (std::size_t i = 0; i < k.Messungen.size(); ++i) {
                const SondenMessung& m = k.Messungen[i];
                zeilen.push_back({ std::to_string(i + 1), Zahl(m.RHor, dez), Zahl(m.RVer, dez),
                    Zahl(m.GHor, dez), Zahl(m.GVer, dez), std::to_string(m.Stufe) });
            }
            const auto r = Ausrichtung::Rechts;
            s.Tabelle({ { "#", r }, { TextVorlage("Bericht", "R-Sonde x (m)"), r },
                          { TextVorlage("Bericht", "R-Sonde y (m)"), r },
                          { TextVorlage("Bericht", "G-Sonde x (m)"), r },
                          { TextVorlage("Bericht", "G-Sonde y (m)"), r },
                          { TextVorlage("Bericht", "Stufe"), r } },
                zeilen);
        }
    }
    // NeueSeite closes a page only when another one follows, so the last page needs this call to
    // get its footer and be put out.
    s.SeiteAbschliessen();
}

// One pass over the whole report on a PDF surface; returns the page count, or nothing when
// cairo failed.
std::optional<int> Durchgang(const TBericht& bericht, int seitenGesamt,
    std::vector<std::uint8_t>* datei, std::string& fehler)
{
    // The target goes through cairo to Anhaengen as an untyped pointer; it is null in the counting
    // pass and must otherwise outlive the surface, which may still write while being destroyed.
    Surface flaeche(
        Cairo().cairo_pdf_surface_create_for_stream(Anhaengen, datei, SeitenBreite, SeitenHoehe));
    Cairo().cairo_pdf_surface_set_metadata(
        flaeche.get(), CAIRO_PDF_METADATA_TITLE, TextVorlage("Bericht", "Dachvis-Bericht").c_str());
    // The version is joined to the name at compile time, so DACHVIS_VERSION has to be a string
    // literal.
    Cairo().cairo_pdf_surface_set_metadata(
        flaeche.get(), CAIRO_PDF_METADATA_CREATOR, "Dachvis " DACHVIS_VERSION);
    Cairo().cairo_pdf_surface_set_metadata(
        flaeche.get(), CAIRO_PDF_METADATA_CREATE_DATE, Iso8601(bericht.Erstellt).c_str());
    int seiten = 0;
    {
        // The inner block releases the context before the surface is finished below.
        Kontext cr(Cairo().cairo_create(flaeche.get()));
        Setzer setzer(cr.get(), seitenGesamt);
        BerichtSetzen(setzer, bericht);
        seiten = setzer.Seiten();
        // A cairo context keeps its first error and ignores later drawing calls, so a single test
        // after the whole layout is enough.
        if (Cairo().cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
            fehler = Cairo().cairo_status_to_string(Cairo().cairo_status(cr.get()));
            return std::nullopt;
        }
    }
    // Writes what is left of the file through Anhaengen, so the bytes are complete only after this
    // call. Errors from it show on the surface, not on the context, hence the second test.
    Cairo().cairo_surface_finish(flaeche.get());
    if (Cairo().cairo_surface_status(flaeche.get()) != CAIRO_STATUS_SUCCESS) {
        fehler = Cairo().cairo_status_to_string(Cairo().cairo_surface_status(flaeche.get()));
        return std::nullopt;
    }
    return seiten;
}

} // namespace

std::optional<Meldung> BerichtPdfErstellen(
    const TBericht& bericht, std::vector<std::uint8_t>& datei)
{
    // Emptied first and again on failure, so the caller ends up with either the whole PDF or
    // nothing.
    datei.clear();
    std::string fehler;
    // Has to succeed before either pass, because Cairo() dereferences the result without a test.
    if (!CairoLaden(fehler))
        return Meldung { MeldungsArt::PdfNichtErstellt, {}, {}, { fehler } };
    // The footers name the page count, which only a first pass finds out.
    const std::optional<int> seiten = Durchgang(bericht, 0, nullptr, fehler);
    // The second pass runs only if the first one succeeded. Pages count from 1, so the total it
    // receives is above 0 and the footers show it.
    if (!seiten || !Durchgang(bericht, *seiten, &datei, fehler)) {
        datei.clear();
        return Meldung { MeldungsArt::PdfNichtErstellt, {}, {}, { fehler } };
    }
    return std::nullopt;
}

std::optional<Meldung> BerichtSchreiben(const std::filesystem::path& ziel, const TBericht& bericht)
{
    std::vector<std::uint8_t> datei;
    // The PDF is built completely in memory first, so a failure in cairo ends here before the
    // target path is touched.
    if (auto fehler = BerichtPdfErstellen(bericht, datei))
        return fehler;
    return DateiSicherSchreiben(ziel, datei);
}

} // namespace dachvis
