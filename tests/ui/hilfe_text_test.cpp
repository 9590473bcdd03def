// The built-in help in German and English: the old program's paragraphs stay as they were,
// both languages have the same build, the English one speaks no German, and the names and
// shortcuts it quotes are those the window really has.
#include "app/extras_menu.h"
#include "app/hilfe_text.h"
#include "app/hilfe_text_bausteine.h"
#include "fenster_test.h"
#include "platform/ini_datei.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace dachvis;
using namespace dachvis::test;

namespace {

// Joins the runs of one paragraph and drops their formats. Line breaks inside a run are kept, and
// a paragraph without runs gives an empty string, which ArtVon relies on to tell an empty line.
std::string AbsatzText(const TAbsatz& absatz)
{
    std::string text;
    for (const TTextlauf& lauf : absatz.Laeufe)
        text += lauf.Text;
    return text;
}

// The names the help quotes: runs in the format of emphasis in body text.
std::vector<std::string> BetonteNamen(const TAbsatz& absatz)
{
    std::vector<std::string> namen;
    // The whole format is compared, not just its bold flag: a bold run that differs from Betont()
    // in size or colour, say, is not taken as a name.
    for (const TTextlauf& lauf : absatz.Laeufe)
        if (lauf.Format == hilfe::Betont())
            namen.push_back(lauf.Text);
    return namen;
}

// A menu path such as "Extras › Leckkarte" names each of its steps.
std::vector<std::string> Schritte(const std::string& name)
{
    // The blanks belong to the separator, so the steps come out without them. size() counts bytes,
    // not characters: the arrow takes three in UTF-8, with its blanks five.
    static constexpr std::string_view Pfeil = " › ";
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    // For "Extras › Leckkarte" the arrow is found at byte 6, "Extras" is stored and the search
    // goes on at byte 11; the next find fails and ends the loop.
    for (std::size_t stelle; (stelle = name.find(Pfeil, anfang)) != std::string::npos;) {
        teile.push_back(name.substr(anfang, stelle - anfang));
        anfang = stelle + Pfeil.size();
    }
    // What follows the last arrow, here "Leckkarte". A name without an arrow comes back whole as
    // the single step, so the result is never an empty list.
    teile.push_back(name.substr(anfang));
    return teile;
}

// The kinds by which the two languages are compared. Text is the remainder: whatever is neither
// empty nor wholly in the title's or the heading's format.
enum class Art { Leer, Titel, Ueberschrift, Text };

Art ArtVon(const TAbsatz& absatz)
{
    // This has to come first: all_of is true for an empty range, so a paragraph without runs would
    // otherwise count as a title.
    if (AbsatzText(absatz).empty())
        return Art::Leer;
    // A single run in another format is enough to fail. A paragraph that merely begins with an
    // emphasised or warning word therefore stays Text.
    const auto alle = [&](const TZeichenformat& format) {
        return std::all_of(absatz.Laeufe.begin(), absatz.Laeufe.end(),
            [&](const TTextlauf& lauf) { return lauf.Format == format; });
    };
    if (alle(hilfe::Titel()))
        return Art::Titel;
    if (alle(hilfe::Ueberschrift()))
        return Art::Ueberschrift;
    return Art::Text;
}

// The headings come in the order of the text, so comparing the list with an expected one also
// finds a section that was moved, added or left out.
std::vector<std::string> Ueberschriften(const TFormatText& text)
{
    std::vector<std::string> liste;
    for (const TAbsatz& absatz : text.Absaetze)
        if (ArtVon(absatz) == Art::Ueberschrift)
            liste.push_back(AbsatzText(absatz));
    return liste;
}

// Unlike ArtVon, one run is enough here: a paragraph that opens with a warning word and goes on in
// plain text counts.
bool HatHinweis(const TAbsatz& absatz)
{
    return std::any_of(absatz.Laeufe.begin(), absatz.Laeufe.end(),
        [](const TTextlauf& lauf) { return lauf.Format == hilfe::Hinweis(); });
}

// The paragraphs of the help as the old program's part of it was written, before the Extras
// menu came: their alignment, their characters and the runs in bold.
struct AlterAbsatz
{
    TAusrichtung ausrichtung;
    const char* text;
    // One entry for each bold run, in order and with its blanks, as in "Wichtig: ". The same bold
    // text split into two runs would no longer match.
    std::vector<std::string> fett;
};

// The position in this list is the paragraph's index in the German help, empty lines included. An
// entry added or removed here shifts all that follow, among them the index 11 used in the test
// below.
const std::vector<AlterAbsatz>& AlteAbschnitte()
{
    static const std::vector<AlterAbsatz> absaetze = {
        { TAusrichtung::Zentriert,
            "Messungen mit dem Leckortungsgerät\nVisualisierung des Widerstandsverlaufs",
            { "Messungen mit dem Leckortungsgerät\nVisualisierung des Widerstandsverlaufs" } },
        { TAusrichtung::Links, "", {} },
        { TAusrichtung::Links, "Wozu dient das Programm?", { "Wozu dient das Programm?" } },
        { TAusrichtung::Blocksatz,
            "Bei der Lecksuche auf Flachdächern mit elektrischem Strom wird der Widerstand "
            "zwischen einer Messstelle und dem Leck gemessen. Im Idealfall hängt dieser "
            "Widerstand nur vom Abstand der Messstelle zum Leck ab. Vergleicht man die "
            "Widerstände an zwei Messpunkten, weiß man, welcher Punkt näher am Leck liegt – und "
            "kommt so Schritt für Schritt zum Leck. Dieses Programm zeigt, wie sich der "
            "Widerstand über das Dach verteilt.",
            {} },
        { TAusrichtung::Links, "", {} },
        { TAusrichtung::Links, "Was wird dargestellt?", { "Was wird dargestellt?" } },
        { TAusrichtung::Blocksatz,
            "Das Bild zeigt Widerstandswerte von 0 bis 100 % auf einem Raster, das für die "
            "Dachfläche steht. Im Idealfall ist das Dach ein Rechteck mit einem einzigen Leck, "
            "dem Abflusspunkt (AbflussPunkt). Wirkliche Dächer haben aber Winkel und Störungen, "
            "zum Beispiel Dachfenster, Begrünung oder elektrische Leiter.",
            { "AbflussPunkt" } },
        { TAusrichtung::Blocksatz,
            "Das Programm berücksichtigt die Randparameter (den Widerstand zu den Gebäudewänden "
            "hin), Abschottungen, Dachausschnitte und Störungen. Es berechnet ihren Einfluss "
            "bezogen auf den Abflusspunkt und stellt ihn in Farben dar.",
            {} },
        { TAusrichtung::Links, "", {} },
        { TAusrichtung::Links, "Störungen eingeben", { "Störungen eingeben" } },
        { TAusrichtung::Blocksatz,
            "Mit der zweiten Schaltfläche von links in der Werkzeugleiste schalten Sie in den "
            "Bearbeitungsmodus. Dort legen Sie Bereiche mit gleichbleibendem Widerstand an, zum "
            "Beispiel Lichtkuppeln mit R = 100, oder Bereiche, deren Widerstand vom Abstand zum "
            "Abflusspunkt abhängt. Danach können Sie jeden Bereich verschieben, in seiner Form "
            "ändern und ihm einen eigenen Widerstand geben.",
            {} },
        { TAusrichtung::Blocksatz,
            "Wichtig: Verlassen Sie den Bearbeitungsmodus vor dem Berechnen wieder, indem Sie "
            "dieselbe Schaltfläche noch einmal anklicken.",
            { "Wichtig: " } },
        { TAusrichtung::Links, "", {} },
        { TAusrichtung::Links, "Berechnen", { "Berechnen" } },
        { TAusrichtung::Blocksatz,
            "Die Berechnung läuft schrittweise (iterativ). Wenn Sie die örtlichen Gegebenheiten "
            "eingegeben haben, kehren Sie ins Hauptfenster zurück und drücken die Schaltfläche "
            "Neuberechnung. Das Ergebnis wird Schritt für Schritt genauer. Wie viele Schritte "
            "höchstens gerechnet werden, wie oft das Bild dabei erneuert wird und wann die "
            "Rechnung als fertig gilt, können Sie in den Einstellungen ändern.",
            { "Neuberechnung" } },
        { TAusrichtung::Links, "", {} },
        { TAusrichtung::Links, "Sonden", { "Sonden" } },
        { TAusrichtung::Blocksatz,
            "Mit der linken und der rechten Maustaste simulieren Sie im Bild die beiden Sonden "
            "des Leckortungsgeräts. Angezeigt werden die Position in Metern, der absolute "
            "Widerstand (0 bis 100 %) und in einer Balkenanzeige der Unterschied zur anderen "
            "Sonde.",
            {} },
        { TAusrichtung::Blocksatz,
            "Die Sonde der linken Maustaste (R-Sonde) ist mit einem aufrechten Kreuz markiert, "
            "die der rechten Maustaste (G-Sonde) mit einem schrägen Kreuz. Die Sonde, deren "
            "Widerstand zum Abflusspunkt kleiner ist, bekommt zusätzlich eine Markierung in "
            "ihrer Mitte.",
            { "R-Sonde", "G-Sonde" } },
    };
    return absaetze;
}

// The leak map's section as it was written first, from the empty line before its heading.
const std::vector<AlterAbsatz>& AlteLeckkarte()
{
    // The empty line is entry 0 and the heading entry 1, so the comparison has to start one
    // paragraph before the heading in the help.
    static const std::vector<AlterAbsatz> absaetze = {
        { TAusrichtung::Links, "", {} },
        { TAusrichtung::Links, "Leckkarte", { "Leckkarte" } },
        { TAusrichtung::Blocksatz,
            "Extras › Leckkarte zeigt aus den Messungen (jedes Sondenpaar mit seiner "
            "Balkenanzeige), wo das Leck liegen kann: je wahrscheinlicher, desto kräftiger die "
            "Färbung; umrandet ist der Bereich, der 90 % der Wahrscheinlichkeit enthält, ein "
            "Kreuz markiert den wahrscheinlichsten Punkt. Ändert sich das Dach (Raster, Ränder, "
            "Störungen, ein Szenario), wird die Karte neu berechnet. Esc bricht eine Berechnung "
            "ab.",
            { "Extras › Leckkarte" } },
        { TAusrichtung::Blocksatz,
            "Nächste Messung vorschlagen sucht das Sondenpaar, dessen Messung den 90-%-Bereich "
            "voraussichtlich am stärksten verkleinert, markiert es im Bild (rot die R-Sonde, "
            "grün die G-Sonde) und nennt die Orte in der Statuszeile. Mit der nächsten Messung "
            "verschwindet die Markierung.",
            { "Nächste Messung vorschlagen" } },
        { TAusrichtung::Blocksatz,
            "Messungen öffnen … liest Messungen vom echten Dach aus einer CSV-Datei (Kopfzeile "
            "r_x_m,r_y_m,g_x_m,g_y_m,stufe; Orte in Metern, Stufe −8 bis 8). Die Karte nutzt "
            "dann diese Messungen statt der im Bild gesetzten, bis sie ausgeschaltet wird.",
            { "Messungen öffnen …" } },
        { TAusrichtung::Blocksatz,
            "In der Übung „Lecksuche üben“ bleibt die Karte verborgen, solange das Leck gesucht "
            "wird. Nach dem Auflösen zeigt sie, was die eigenen Messungen über das Leck "
            "verraten; die Ergebnisse nennen dann die Fläche des 90-%-Bereichs und ob das Leck "
            "darin lag.",
            {} },
    };
    return absaetze;
}

// Compares alignment, characters and bold runs; of a run's format only the bold flag is read, so
// size and colour need checks of their own. The index is only for the message and counts in the
// help, not in the list. As these are EXPECTs, one run reports every paragraph that differs.
void WieGeschrieben(const TAbsatz& absatz, const AlterAbsatz& alt, std::size_t index)
{
    EXPECT_EQ(absatz.Ausrichtung, alt.ausrichtung) << "paragraph " << index;
    EXPECT_EQ(AbsatzText(absatz), alt.text) << "paragraph " << index;
    std::vector<std::string> fett;
    for (const TTextlauf& lauf : absatz.Laeufe)
        if (lauf.Format.Fett)
            fett.push_back(lauf.Text);
    EXPECT_EQ(fett, alt.fett) << "paragraph " << index;
}

TEST(HilfeText, TheGermanTextBeginsWithTheOldSectionsUnchanged)
{
    const TFormatText text = EingebauterHilfetext(Sprache::Deutsch);
    const auto& alt = AlteAbschnitte();
    // Strictly more, since the newer sections follow the old ones. It also keeps the indexing in
    // the loop below within the text.
    ASSERT_GT(text.Absaetze.size(), alt.size());
    for (std::size_t i = 0; i < alt.size(); ++i)
        WieGeschrieben(text.Absaetze[i], alt[i], i);
    // The title keeps its size and colour, the warning its red.
    EXPECT_EQ(text.Absaetze[0].Laeufe.at(0).Format, hilfe::Titel());
    // Paragraph 11, counted from 0, is the one beginning "Wichtig: ", and that word is its first
    // run. at() throws if the paragraph has no runs, which fails the test instead of reading past
    // the end.
    EXPECT_EQ(text.Absaetze[11].Laeufe.at(0).Format, hilfe::Hinweis());
}

TEST(HilfeText, TheLeakMapSectionStaysWhole)
{
    const TFormatText text = EingebauterHilfetext(Sprache::Deutsch);
    const auto& alt = AlteLeckkarte();
    const auto kopf
        = std::find_if(text.Absaetze.begin(), text.Absaetze.end(), [](const TAbsatz& a) {
              // Both conditions are needed: the text must be the whole paragraph, and it must be
              // set as a heading, not just as a word in the body.
              return ArtVon(a) == Art::Ueberschrift && AbsatzText(a) == "Leckkarte";
          });
    ASSERT_NE(kopf, text.Absaetze.end());
    // One back from the heading to the empty line before it: with the heading at index k, entry 0
    // of the list is compared with paragraph k - 1 and entry 1 with the heading itself.
    const auto anfang = static_cast<std::size_t>(kopf - text.Absaetze.begin()) - 1;
    // The section may be followed by others, so only its own length has to fit; this keeps the
    // loop within the text.
    ASSERT_LE(anfang + alt.size(), text.Absaetze.size());
    for (std::size_t i = 0; i < alt.size(); ++i)
        WieGeschrieben(text.Absaetze[anfang + i], alt[i], anfang + i);
}

TEST(HilfeText, WithoutALanguageTheHelpIsGerman)
{
    EXPECT_EQ(EingebauterHilfetext(), EingebauterHilfetext(Sprache::Deutsch));
    // Without this the line above would also pass if the language were ignored and the same text
    // came back each time.
    EXPECT_NE(EingebauterHilfetext(), EingebauterHilfetext(Sprache::Englisch));
}

// Checks the build at two levels: first the headings of each language against the table, then the
// shape of each pair of paragraphs. A new section needs its place in both texts and a row in the
// table.
TEST(HilfeText, BothLanguagesHaveTheSameBuild)
{
    // The sections of both texts, topic by topic.
    const std::pair<std::string, std::string> themen[] = {
        { "Wozu dient das Programm?", "What is the program for?" },
        { "Was wird dargestellt?", "What does the picture show?" },
        { "Störungen eingeben", "Entering disturbances" },
        { "Berechnen", "Calculating" },
        { "Sonden", "Probes" },
        { "Das Menü Extras", "The Extras menu" },
        { "Isolinien, Stromrichtung, Farbskala", "Contour lines, current direction, colour scale" },
        { "Messprotokoll", "Probe log" },
        { "Leckkarte", "Leak map" },
        { "Sofort lösen", "Solve at once" },
        { "Werte exportieren", "Export values" },
        { "Szenarien", "Scenarios" },
        { "Rückgängig und Wiederherstellen", "Undo and redo" },
        { "Lecksuche üben", "Practising the leak search" },
        { "Bericht", "Report" },
        { "Sprache", "Language" },
    };
    std::vector<std::string> deutsch;
    std::vector<std::string> englisch;
    for (const auto& [de, en] : themen) {
        deutsch.push_back(de);
        englisch.push_back(en);
    }
    const TFormatText de = EingebauterHilfetext(Sprache::Deutsch);
    const TFormatText en = EingebauterHilfetext(Sprache::Englisch);
    // Whole lists are compared, so a missing, extra or misplaced heading fails, and the message
    // shows both lists.
    EXPECT_EQ(Ueberschriften(de), deutsch);
    EXPECT_EQ(Ueberschriften(en), englisch);

    // Paragraph by paragraph: the same kind, alignment and warnings in the same places.
    ASSERT_EQ(de.Absaetze.size(), en.Absaetze.size());
    // One index serves both texts, which is why the sizes are asserted first: a paragraph missing
    // in one language would otherwise shift all later pairs and run past the shorter text.
    for (std::size_t i = 0; i < de.Absaetze.size(); ++i) {
        const TAbsatz& a = de.Absaetze[i];
        const TAbsatz& b = en.Absaetze[i];
        EXPECT_EQ(ArtVon(a), ArtVon(b)) << AbsatzText(a) << "\n" << AbsatzText(b);
        EXPECT_EQ(a.Ausrichtung, b.Ausrichtung) << AbsatzText(a) << "\n" << AbsatzText(b);
        EXPECT_EQ(HatHinweis(a), HatHinweis(b)) << AbsatzText(a) << "\n" << AbsatzText(b);
    }
    // The loop only shows that both texts agree. This pins the first paragraph to the title, and
    // through the comparison above the German one as well.
    EXPECT_EQ(ArtVon(en.Absaetze.at(0)), Art::Titel);
}

TEST(HilfeText, TheEnglishTextHoldsNoGerman)
{
    // Short words carry a blank on each side so that they match only as whole words: " die " is
    // not found in "dies". Stems such as "Sonde" stand without blanks, to catch "Sonden" and
    // compounds too. The search is case-sensitive.
    const char* deutsch[] = { "ä", "ö", "ü", "Ä", "Ö", "Ü", "ß", " und ", " der ", " die ", " das ",
        " mit ", " nicht ", " oder ", " ist ", " eine ", "Sonde", "Störung", "Leckkarte",
        "Berechnung", "Messung", "Sofort" };
    const TFormatText en = EingebauterHilfetext(Sprache::Englisch);
    for (const TAbsatz& absatz : en.Absaetze) {
        // The added blanks let a word at the very start or end of the paragraph match the entries
        // that have blanks around them.
        const std::string text = " " + AbsatzText(absatz) + " ";
        for (const char* wort : deutsch)
            EXPECT_EQ(text.find(wort), std::string::npos) << '"' << wort << "\" in: " << text;
    }
}

// Every text the English translation gives, without accelerator marks and surrounding blanks.
QSet<QString> EnglischeUebersetzungen()
{
    // The translation file lies in the sources, two folders above this one.
    const auto datei = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path()
        / "translations" / "dachvis_en.ts";
    QFile ts(QString::fromStdString(datei.string()));
    QSet<QString> texte;
    if (!ts.open(QIODevice::ReadOnly)) {
        // ADD_FAILURE records the failure without returning, which a function with a result needs;
        // the fatal assertions work only in void functions. The caller then stops on the empty
        // set.
        ADD_FAILURE() << "cannot read " << datei;
        return texte;
    }
    QXmlStreamReader xml(&ts);
    while (!xml.atEnd()) {
        // readNext moves on by one token in each round; the name is looked at only if that token
        // opens an element.
        if (xml.readNext() != QXmlStreamReader::StartElement
            || xml.name() != QLatin1StringView("translation"))
            continue;
        // The attribute must be read before the element's text: readElementText moves the reader
        // on to the closing tag, where the attributes are no longer at hand.
        const QString art = xml.attributes().value(QLatin1StringView("type")).toString();
        QString text = xml.readElementText();
        // These entries belong to source texts the program no longer uses. Kept in the set, they
        // would let the help quote a name that has gone from the interface.
        if (art == QLatin1StringView("obsolete") || art == QLatin1StringView("vanished"))
            continue;
        // The mark for the accelerator key sits inside the name, so "&Report" becomes "Report",
        // the way the help writes it.
        text.remove(QLatin1Char('&'));
        texte.insert(text.trimmed());
    }
    // A parse error ends the loop just as the end of the file does. Without this check a file that
    // breaks off halfway would pass for a complete, smaller set.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texte;
}

TEST(HilfeText, EveryNameTheEnglishTextQuotesIsOneTheInterfaceShows)
{
    const QSet<QString> uebersetzt = EnglischeUebersetzungen();
    // Stops here with the one cause, since with an empty set nearly every quoted name would be
    // reported as unknown.
    ASSERT_FALSE(uebersetzt.isEmpty());
    // The probes' names stand in the interface only inside longer texts; the Extras button and
    // the two languages of the language menu are the same in every language.
    const QSet<QString> sonst = { QStringLiteral("R probe"), QStringLiteral("G probe"),
        QStringLiteral("Extras"), QStringLiteral("English"), QStringLiteral("Deutsch") };
    // Counts the steps checked, repeats included, so that the test cannot pass by finding no names
    // at all.
    int namen = 0;
    for (const TAbsatz& absatz : EingebauterHilfetext(Sprache::Englisch).Absaetze)
        for (const std::string& name : BetonteNamen(absatz))
            for (const std::string& schritt : Schritte(name)) {
                const QString s = QString::fromStdString(schritt);
                // Each step of a path is looked up by itself: for "Extras › Leak map" the first is
                // found among the exceptions and the second has to be in the translation.
                EXPECT_TRUE(uebersetzt.contains(s) || sonst.contains(s)) << '"' << schritt << '"';
                ++namen;
            }
    EXPECT_GT(namen, 20);
}

// The window in each language: the help of that language names every entry of the Extras menu
// and gives each shortcut as the menu has it.
class HilfeUndMenu : public FensterTest, public ::testing::WithParamInterface<Sprache>
{
protected:
    // The order matters: the base class prepares the settings file's place, the language is
    // written into it, and only then does the window start and take it up.
    void SetUp() override
    {
        FensterTest::SetUp();
        // The result counts as false when the writing went well, hence ASSERT_FALSE.
        ASSERT_FALSE(IniSchreiben(EinstellungsDatei, "SPRACHE", "Sprache",
            GetParam() == Sprache::Englisch ? "en" : "de"));
        Starten();
        // Guards the tests below: with the window in another language, each name and key would
        // differ from the help for a reason that has nothing to do with the help.
        ASSERT_EQ(AktiveSprache(), GetParam());
        hilfetext = EingebauterHilfetext(GetParam());
    }

    // A shortcut as the help writes it.
    QString Taste(const QKeySequence& folge) const
    {
        // PortableText gives the same English key names on each platform and in each locale, so
        // the replacements below have a fixed text to start from.
        QString text = folge.toString(QKeySequence::PortableText);
        // Qt knows the main key and the one on the number pad as two keys, while the help has one
        // name for both. An entry with both shortcuts thus ends up with a single key in the set.
        if (text == QLatin1StringView("Return") || text == QLatin1StringView("Enter"))
            return GetParam() == Sprache::Englisch ? QStringLiteral("Enter")
                                                   : QStringLiteral("Eingabetaste");
        if (text == QLatin1StringView("Esc"))
            return text;
        // "Ctrl+Shift+Z", for example, becomes "Strg+Umschalt+Z"; letters and function keys stay
        // as they are.
        if (GetParam() == Sprache::Deutsch)
            text.replace(QLatin1StringView("Ctrl+"), QLatin1StringView("Strg+"))
                .replace(QLatin1StringView("Shift+"), QLatin1StringView("Umschalt+"));
        return text;
    }

    TFormatText hilfetext;
};

TEST_P(HilfeUndMenu, TheHelpNamesEveryEntryOfTheExtrasMenu)
{
    // Paths are split into steps, so an entry counts as named whether the help quotes it alone or
    // as part of "Extras › …". Repeated names fall together in the set.
    std::set<std::string> fett;
    for (const TAbsatz& absatz : hilfetext.Absaetze)
        for (const std::string& name : BetonteNamen(absatz))
            for (const std::string& schritt : Schritte(name))
                fett.insert(schritt);
    int eintraege = 0;
    for (QAction* aktion : form->Extras()->Menu()->actions()) {
        if (aktion->isSeparator())
            continue;
        // A submenu by its title; its entries are values (spacings, languages, files).
        QString text = aktion->menu() ? aktion->menu()->title() : aktion->text();
        // Undo and redo add the step they would take, once there is one.
        text = text.section(QLatin1StringView(": "), 0, 0);
        EXPECT_TRUE(fett.contains(text.toStdString())) << text.toStdString();
        ++eintraege;
    }
    // With an empty or nearly empty menu the loop would have nothing to object to; this makes sure
    // it really saw the entries.
    EXPECT_GE(eintraege, 20);
}

// Builds two maps from entry name to its keys, one read out of the help's list and one from the
// menu's actions, and compares them whole.
TEST_P(HilfeUndMenu, TheHelpGivesEveryShortcutAsTheMenuHasIt)
{
    // The list of shortcuts: one line per entry, "keys: name", the name in bold and the keys
    // in the plain run before it.
    const auto liste
        = std::find_if(hilfetext.Absaetze.begin(), hilfetext.Absaetze.end(), [](const TAbsatz& a) {
              const std::string text = AbsatzText(a);
              // The list is known by its shape: the first paragraph with at least four line
              // breaks, that is five lines. A paragraph of that many lines placed before it would
              // be taken instead.
              return std::count(text.begin(), text.end(), '\n') >= 4;
          });
    ASSERT_NE(liste, hilfetext.Absaetze.end());
    // Entry and keys as plain strings, so that a difference reads as text.
    using Tasten = std::set<std::string>;
    std::map<std::string, Tasten> laut_hilfe;
    // Starts at 1 because the keys are read from the run before each name.
    for (std::size_t i = 1; i < liste->Laeufe.size(); ++i) {
        if (liste->Laeufe[i].Format != hilfe::Betont())
            continue;
        QString zeile = QString::fromStdString(liste->Laeufe[i - 1].Text);
        // The run before a name may also hold the end of the previous line. Only what follows its
        // last line break belongs to this entry: "\nCtrl+Z: " gives "Ctrl+Z: ". Without a line
        // break the whole run is kept.
        zeile = zeile.section(QLatin1Char('\n'), -1);
        // Makes sure that the two characters cut off next are the colon and the blank, not part of
        // a key.
        ASSERT_TRUE(zeile.endsWith(QLatin1StringView(": "))) << zeile.toStdString();
        zeile.chop(2);
        Tasten tasten;
        // "Ctrl+Y or Ctrl+Shift+Z" gives two keys, in German with "oder" between them. As they go
        // into a set, their order need not be that of the menu.
        for (const QString& taste :
            zeile.split(GetParam() == Sprache::Englisch ? QLatin1StringView(" or ")
                                                        : QLatin1StringView(" oder ")))
            tasten.insert(taste.toStdString());
        laut_hilfe[liste->Laeufe[i].Text] = tasten;
    }

    std::map<std::string, Tasten> im_menu;
    for (QAction* aktion : form->Extras()->Menu()->actions()) {
        // Entries without a shortcut are left out, so the help's list must not hold them either.
        if (aktion->shortcuts().isEmpty())
            continue;
        Tasten tasten;
        for (const QKeySequence& folge : aktion->shortcuts())
            tasten.insert(Taste(folge).toStdString());
        // Cut at ": " as in the test above, so that undo and redo match by name alone; a text
        // without it stays whole.
        im_menu[aktion->text().section(QLatin1StringView(": "), 0, 0).toStdString()] = tasten;
    }
    // Two empty maps would be equal, so a minimum is asked of the menu's side.
    EXPECT_GE(im_menu.size(), 8u);
    // Equality works both ways: a shortcut the help leaves out fails, and so does one it gives
    // that the menu does not have.
    EXPECT_EQ(laut_hilfe, im_menu);
}

// Each TEST_P above runs once for each language listed here; SetUp gets it through GetParam.
INSTANTIATE_TEST_SUITE_P(BeideSprachen, HilfeUndMenu,
    ::testing::Values(Sprache::Deutsch, Sprache::Englisch),
    [](const ::testing::TestParamInfo<Sprache>& info) {
        // The name becomes part of the test's name, so it has to be unique and made of letters,
        // digits or underscores only.
        return info.param == Sprache::Englisch ? std::string("Englisch") : std::string("Deutsch");
    });

} // namespace
