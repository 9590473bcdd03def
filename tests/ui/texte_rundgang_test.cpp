// A walk over every window, dialog, menu, hint and status text the program shows, collecting
// each text a user can read. In English none may still be German; in German every text must be
// the one recorded in texte_de.txt, so that a change to the program's German words shows up as
// a change of that file.
//
// DACHVIS_TEXTE_SCHREIBEN=<file> writes the German walk's texts there instead of comparing;
// DACHVIS_TEXTE_EN_SCHREIBEN=<file> writes the English walk's, to read through.
#include "app/about_box.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/berechnung_extras.h"
#include "app/extras_menu.h"
#include "app/help_form.h"
#include "app/leck_suche.h"
#include "app/main_form_teile.h"
#include "app/szenario_steuerung.h"
#include "app/uebung_fenster.h"
#include "app/uebung_steuerung.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "platform/ini_datei.h"
#include "ui_hilfen.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace dachvis;
using namespace dachvis::test;

namespace {

// One text where a user reads it: a path of windows and controls, and whether the text is the
// program's own (Qt's standard dialogs speak their own words, translated by Qt).
struct Text
{
    std::string Ort;
    QString Inhalt;
    bool Eigen = true;
};

class Sammlung
{
public:
    void Hinzu(const std::string& ort, const QString& inhalt, bool eigen = true)
    {
        if (inhalt.trimmed().isEmpty())
            return;
        // The same place may be read several times in a walk (a status text before and after
        // a step); each reading is its own entry.
        const int n = ++gezaehlt_[ort];
        texte_.push_back({ n == 1 ? ort : ort + "@" + std::to_string(n), inhalt, eigen });
    }
    const std::vector<Text>& Texte() const { return texte_; }

private:
    std::vector<Text> texte_;
    std::map<std::string, int> gezaehlt_;
};

QString Klartext(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

std::string Name(const QObject* objekt)
{
    if (!objekt->objectName().isEmpty())
        return objekt->objectName().toStdString();
    return objekt->metaObject()->className();
}

void MenuSammeln(const QMenu* menu, const std::string& ort, Sammlung& s)
{
    s.Hinzu(ort + ":title", menu->title());
    int i = 0;
    for (const QAction* aktion : menu->actions()) {
        const std::string hier = ort + "/" + std::to_string(i++);
        if (aktion->isSeparator())
            continue;
        // The recent scenarios are file names, not words of the program.
        if (menu->objectName() == QStringLiteral("ZuletztMenu"))
            continue;
        s.Hinzu(hier + ":text", aktion->text());
        if (aktion->toolTip() != aktion->text()
            && aktion->toolTip() != QString(aktion->text()).remove(QLatin1Char('&')))
            s.Hinzu(hier + ":tip", aktion->toolTip());
        if (aktion->menu())
            MenuSammeln(aktion->menu(), hier, s);
    }
}

// Everything readable on a widget and the controls inside it; windows of their own are
// collected when they are shown.
void Sammeln(const QWidget* w, const std::string& ort, Sammlung& s, bool eigen = true)
{
    const auto* dateiDialog = qobject_cast<const QFileDialog*>(w);
    if (w->isWindow())
        s.Hinzu(ort + ":titel", w->windowTitle(), eigen);
    s.Hinzu(ort + ":tip", w->toolTip(), eigen);
    s.Hinzu(ort + ":status", w->statusTip(), eigen);
    s.Hinzu(ort + ":was", w->whatsThis(), eigen);
    if (dateiDialog) {
        // The program's filters; the rest is Qt's own dialog, with the folder's files and paths.
        s.Hinzu(ort + ":filter", dateiDialog->nameFilters().join(QStringLiteral(";;")));
        eigen = false;
    }
    if (const auto* box = qobject_cast<const QMessageBox*>(w)) {
        s.Hinzu(ort + ":text", Klartext(box->text()));
        s.Hinzu(ort + ":info", Klartext(box->informativeText()));
        for (const QAbstractButton* knopf : box->buttons())
            s.Hinzu(ort + ":knopf", knopf->text(),
                box->standardButton(const_cast<QAbstractButton*>(knopf)) == QMessageBox::NoButton);
        return;
    }
    if (const auto* label = qobject_cast<const QLabel*>(w))
        s.Hinzu(ort + ":text", Klartext(label->text()), eigen);
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(w))
        s.Hinzu(ort + ":text", knopf->text(), eigen);
    if (const auto* gruppe = qobject_cast<const QGroupBox*>(w))
        s.Hinzu(ort + ":titel", gruppe->title(), eigen);
    if (const auto* auswahl = qobject_cast<const QComboBox*>(w)) {
        const bool pfade = auswahl->objectName() == QStringLiteral("lookInCombo");
        for (int i = 0; i < auswahl->count() && !pfade; ++i)
            s.Hinzu(ort + ":eintrag" + std::to_string(i), auswahl->itemText(i), eigen);
    }
    if (const auto* zeile = qobject_cast<const QLineEdit*>(w))
        s.Hinzu(ort + ":platzhalter", zeile->placeholderText(), eigen);
    if (const auto* zahl = qobject_cast<const QAbstractSpinBox*>(w))
        s.Hinzu(ort + ":sonder", zahl->specialValueText(), eigen);
    if (const auto* ansicht = qobject_cast<const QAbstractItemView*>(w);
        ansicht && ansicht->model()) {
        const QAbstractItemModel* modell = ansicht->model();
        for (int c = 0; c < modell->columnCount(); ++c)
            s.Hinzu(ort + ":spalte" + std::to_string(c),
                modell->headerData(c, Qt::Horizontal).toString(), eigen);
        // The cells of the program's own tables; a file dialog's are the folder's files.
        if (qobject_cast<const QTableWidget*>(w))
            for (int r = 0; r < modell->rowCount(); ++r)
                for (int c = 0; c < modell->columnCount(); ++c)
                    s.Hinzu(ort + ":zelle" + std::to_string(r) + "," + std::to_string(c),
                        modell->index(r, c).data().toString(), eigen);
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(w)) {
        int i = 0;
        for (const QString& absatz : text->toPlainText().split(QLatin1Char('\n')))
            s.Hinzu(ort + ":absatz" + std::to_string(i++), absatz, eigen);
    }
    if (const auto* leiste = qobject_cast<const TStatusBar*>(w))
        for (int p = 0; p < TStatusBar::PanelAnzahl; ++p)
            s.Hinzu(ort + ":feld" + std::to_string(p), leiste->PanelText(p), eigen);
    if (const auto* knopf = qobject_cast<const QToolButton*>(w); knopf && knopf->menu())
        MenuSammeln(knopf->menu(), ort + "/menu", s);

    std::map<std::string, int> gleiche;
    for (const QObject* kind : w->children()) {
        const auto* teil = qobject_cast<const QWidget*>(kind);
        if (!teil || teil->isWindow())
            continue;
        const std::string name = Name(teil);
        const int n = gleiche[name]++;
        Sammeln(teil, ort + "/" + name + (n > 0 ? "#" + std::to_string(n) : ""), s, eigen);
    }
}

// Words of German that English never uses (compared without case), and the letters only
// German has: a text that holds one is German.
const std::set<QString>& DeutscheWoerter()
{
    static const std::set<QString> woerter = [] {
        std::set<QString> w;
        for (const char* wort : { "und", "oder", "der", "die", "das", "dem", "des", "ein", "eine",
                 "einer", "eines", "einem", "ist", "sind", "wird", "werden", "nicht", "kein",
                 "keine", "mit", "für", "von", "vom", "zum", "zur", "bei", "auf", "nach", "über",
                 "unter", "wenn", "dann", "noch", "schon", "alle", "jede", "jeder", "sie", "ihre",
                 "datei", "dateien", "fehler", "sonde", "sonden", "störung", "störungen", "leck",
                 "lecks", "messung", "messungen", "übung", "berechnung", "widerstand", "raster",
                 "rasterpunkte", "punkt", "punkte", "fläche", "bild", "bilder", "feld", "wert",
                 "werte", "einstellung", "einstellungen", "hilfe", "schließen", "abbrechen",
                 "speichern", "öffnen", "laden", "löschen", "zeile", "spalte", "oben", "unten",
                 "links", "rechts", "lecksuche", "leckkarte", "balken", "kästchen", "tipp",
                 "auflösen", "beenden", "sprache", "szenario", "rückgängig", "wiederherstellen",
                 "abstand", "zeit", "stufe", "bericht", "neuberechnung", "iterationen", "gelöst",
                 "sofort", "lösen", "isolinien", "stromrichtung", "farbskala", "messprotokoll",
                 "pkte", "dach", "dachs", "ecke", "ja", "nein", "weitere", "funktionen", "grau",
                 "rot", "konstant", "fließend", "abflusspunkt", "einfach", "zwei", "exakt",
                 "abgebrochen", "unverändert", "aufruf", "hinweis", "ungültig", "ungültige",
                 "schritt", "bearbeiten", "einfügen", "verschieben", "größe", "ändern", "zuletzt",
                 "geöffnet", "nächste", "vorschlagen", "wahrscheinlichkeit", "übungsnummer",
                 "starten", "ergebnisse", "aufgelöst", "vergleichsbalken" })
            w.insert(QString::fromUtf8(wort));
        return w;
    }();
    return woerter;
}

std::vector<QString> DeutschIn(const QString& roh)
{
    std::vector<QString> funde;
    // The command's name, option names (--punkte), file endings (.dach) and a file's header
    // (x,y,x_m,y_m,wahrscheinlichkeit) are the same in every language.
    static const QRegularExpression gemeinsam(
        QStringLiteral("dachvis-bild|--[\\w-]+|\\.\\w+|[\\w,]*_[\\w,]*"));
    const QString text = QString(roh).replace(gemeinsam, QStringLiteral(" "));
    static const QRegularExpression wort(QStringLiteral("[\\p{L}]+"));
    static const QRegularExpression umlaut(QString::fromUtf8("[äöüÄÖÜß]"));
    if (const auto treffer = umlaut.match(text); treffer.hasMatch())
        funde.push_back(treffer.captured());
    for (auto it = wort.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        if (DeutscheWoerter().count(w.toLower()))
            funde.push_back(w);
    }
    return funde;
}

// Words both languages write alike: a text made of these alone may stand as it is.
bool GemeinsamesWort(const QString& wort)
{
    static const std::set<QString> woerter = [] {
        std::set<QString> w;
        for (const char* wort : { "Dachvis", "OK", "Info", "Extras", "Grey", "Iron", "Rain", "A",
                 "B", "R", "G", "m", "s", "ms", "x", "y", "X", "Y", "Diff", "Deutsch", "English",
                 "ShowParam", "About", "Vers", "PDF", "CSV", "JPEG", "pdf", "csv", "bmp", "jpg",
                 "par", "dach", "rtf", "RTF", "ini", "Dachvis_en", "dachvis", "dachvis_en" })
            w.insert(QString::fromLatin1(wort));
        return w;
    }();
    return woerter.count(wort) > 0;
}

bool DarfGleichBleiben(const QString& text)
{
    static const QRegularExpression wort(QStringLiteral("[\\p{L}_]+"));
    for (auto it = wort.globalMatch(text); it.hasNext();)
        if (!GemeinsamesWort(it.next().captured()))
            return false;
    return true;
}

// The walk: the same steps in either language, collecting what each step shows.
class TexteRundgang : public FensterTest
{
protected:
    Sammlung s;
    // Made once the window has taken its language, as the program makes it after the window.
    std::unique_ptr<THelpForm> hilfe;

    void TearDown() override
    {
        if (form)
            form->HelpFormSetzen(nullptr);
        hilfe.reset();
        form.reset();
        FensterTest::TearDown();
    }

    void Fenster(const std::string& ort) { Sammeln(form.get(), ort, s); }

    // Runs ausloesen, which opens a modal window; its texts are collected and it is closed
    // with schliessen (rejected by default).
    void Modal(const std::string& ort, const std::function<void()>& ausloesen,
        std::function<void(QWidget*)> schliessen = {})
    {
        SCOPED_TRACE(ort);
        auto gesehen = std::make_shared<bool>(false);
        BeimNaechstenModalen([this, ort, gesehen, schliessen](QWidget* modal) {
            *gesehen = true;
            Sammeln(modal, ort, s);
            if (auto* about = qobject_cast<TAboutBox*>(modal)) {
                const TAboutTexte t = AboutTexteAusVersion();
                for (const auto& [name, text] : { std::pair { "firma", t.CompanyName },
                         std::pair { "beschreibung", t.FileDescription },
                         std::pair { "version", about->Masse().Versionszeile },
                         std::pair { "copyright", t.LegalCopyright },
                         std::pair { "kommentar", t.Comments } })
                    s.Hinzu(ort + ":" + name, QString::fromStdString(text));
            }
            if (schliessen)
                schliessen(modal);
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        ausloesen();
        // The window was shown with exec() and is closed by now; a step that opened none
        // leaves the watcher waiting, and nothing else may come before it has seen one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return *gesehen; }, 35000)) << ort;
        QCoreApplication::processEvents();
        // A modal window that did not close would hold up every later step.
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << ort;
    }

    QWidget* OffenesFenster(const char* klasse) const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits(klasse))
                return w;
        return nullptr;
    }

    void Klick(Qt::MouseButton knopf, QPoint punkt)
    {
        QTest::mouseClick(Teile(*form).PaintBox, knopf, Qt::NoModifier, punkt);
    }

    void Gehen()
    {
        OeffnenMitRaster(40, 30);
        ASSERT_FALSE(HasFatalFailure());
        hilfe = std::make_unique<THelpForm>();
        form->HelpFormSetzen(hilfe.get());
        Fenster("start");

        // The cursor's read-out over the field, and a calculation's end.
        QTest::mouseMove(Teile(*form).PaintBox, QPoint(200, 150));
        s.Hinzu("cursor", form->StatusFeld(0));
        // Over the edge, where the read-out names the kind of cell.
        QTest::mouseMove(Teile(*form).PaintBox, QPoint(1, 1));
        s.Hinzu("cursor-rand", form->StatusFeld(0));
        QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
        QTRY_VERIFY(!Teile(*form).CalculateBtn->Down());
        Klick(Qt::LeftButton, QPoint(120, 100));
        Klick(Qt::RightButton, QPoint(400, 300));
        Fenster("gerechnet");

        auto* berechnung = form->findChild<BerechnungExtras*>(QStringLiteral("BerechnungExtras"));
        ASSERT_NE(berechnung, nullptr);
        berechnung->SofortLoesenAktion()->trigger();
        QTRY_VERIFY(form->SitzungsZustand().AktuellerModus() != Modus::Loesen);
        s.Hinzu("geloest", form->StatusFeld(1));

        // The overlays, the probe log and its window.
        form->Anzeige()->ProtokollZeigen();
        QWidget* protokoll = OffenesFenster("dachvis::TMessProtokollForm");
        ASSERT_NE(protokoll, nullptr);
        Sammeln(protokoll, "protokoll", s);
        auto* protokollForm = static_cast<TMessProtokollForm*>(protokoll);
        Modal("protokoll-speichern", [&] { protokollForm->SpeichernBtnClick(); });
        protokoll->close();

        // The leak map and the next reading it suggests.
        LeckSuche& suche = *form->Lecksuche();
        Klick(Qt::LeftButton, QPoint(300, 100));
        Klick(Qt::RightButton, QPoint(300, 350));
        suche.KarteSchalten(true);
        QTRY_VERIFY_WITH_TIMEOUT(!suche.Rechnet(), 60000);
        s.Hinzu("leckkarte", form->StatusFeld(1));
        suche.VorschlagBerechnen();
        QTRY_VERIFY_WITH_TIMEOUT(!suche.SchlaegtVor(), 60000);
        s.Hinzu("vorschlag", form->StatusFeld(1));
        Modal("messungen-oeffnen", [&] { suche.MessungenOeffnen(); });
        suche.KarteSchalten(false);

        // Help and About.
        Modal(
            "hilfe", [&] { QTest::mouseClick(Teile(*form).HelpBtn, Qt::LeftButton); },
            [](QWidget* w) { w->close(); });
        s.Hinzu("hilfe-speichern:tip", hilfe->SaveBtn->toolTip());
        Modal("about", [&] { QTest::mouseClick(Teile(*form).AboutBtn, Qt::LeftButton); });

        // Files: the picture, the disturbances, scenarios, values and the report.
        Modal(
            "bild-speichern", [&] { QTest::mouseClick(Teile(*form).SavePicBtn, Qt::LeftButton); });
        Modal("szenario-oeffnen", [&] { form->Szenario()->OeffnenClick(); });
        Modal("szenario-speichern", [&] { form->Szenario()->SpeichernClick(); });
        Modal("werte-exportieren", [&] { berechnung->WerteExportierenAktion()->trigger(); });
        Modal("bericht-speichern", [&] { form->BerichtSpeichernClick(); });

        // The edit mode: a box placed, its dialog, the file buttons.
        QTest::mouseClick(Teile(*form).InstallModeBtn, Qt::LeftButton);
        QTest::mouseClick(Teile(*form).InsertKonstRectBtn, Qt::LeftButton);
        Klick(Qt::LeftButton, QPoint(200, 150));
        ASSERT_EQ(form->SitzungsZustand().Stoerungen().Anzahl, 1);
        // Selected with a click of its own, the pointer away without a button, as a user does.
        Klick(Qt::LeftButton, QPoint(200, 155));
        QTest::mouseMove(Teile(*form).PaintBox, QPoint(1, 1));
        Fenster("bearbeiten");
        Modal("parameter", [&] { Klick(Qt::RightButton, QPoint(200, 155)); });
        Modal("par-laden",
            [&] { QTest::mouseClick(Teile(*form).LoadParSpeedButton, Qt::LeftButton); });
        Modal("par-speichern",
            [&] { QTest::mouseClick(Teile(*form).SaveParSpeedButton, Qt::LeftButton); });
        // The menu names the step that undo takes back.
        MenuSammeln(form->Extras()->Menu(), "extras-bearbeitet", s);
        QTest::mouseClick(Teile(*form).InstallModeBtn, Qt::LeftButton);

        // The exercise: its dialog, a round, the question before revealing without a guess,
        // the revealed window and its results.
        UebungsSteuerung& uebung = *form->Uebung();
        Modal(
            "uebung-start", [&] { uebung.StartAktion->trigger(); },
            [](QWidget* w) {
                auto* dialog = qobject_cast<UebungsStartDialog*>(w);
                ASSERT_NE(dialog, nullptr);
                dialog->NummerFeld->setValue(1000);
                dialog->StartenKnopf->click();
            });
        ASSERT_TRUE(uebung.Aktiv());
        Fenster("uebung");
        // A refusal: the settings file's scenario may not open during an exercise.
        Modal(
            "uebung-verweigert", [&] { form->Szenario()->DateiOeffnen(QStringLiteral("x.dach")); });
        Klick(Qt::LeftButton, QPoint(100, 100));
        Klick(Qt::RightButton, QPoint(300, 200));
        Sammeln(uebung.Fenster(), "uebung-fenster", s);
        Modal(
            "uebung-ohne-tipp", [&] { uebung.AufloesenAktion->trigger(); },
            [](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                ASSERT_NE(box, nullptr);
                // Not the default button, which goes on searching.
                for (QAbstractButton* knopf : box->buttons())
                    if (knopf != static_cast<QAbstractButton*>(box->defaultButton())) {
                        knopf->click();
                        break;
                    }
            });
        ASSERT_FALSE(uebung.Verdeckt());
        Sammeln(uebung.Fenster(), "uebung-aufgeloest", s);
        Fenster("uebung-aufgeloest-hauptfenster");
        Modal("uebung-ergebnisse", [&] { uebung.ErgebnisseSpeichern(); });
        uebung.Beenden();

        // The whole Extras menu, and the language's note.
        MenuSammeln(form->Extras()->Menu(), "extras", s);
        auto* sprachen = form->findChild<QMenu*>(QStringLiteral("SprachMenu"));
        ASSERT_NE(sprachen, nullptr);
        // The other language: picking it brings the note.
        QAction* andere = nullptr;
        for (QAction* eintrag : sprachen->actions())
            if (!eintrag->isChecked())
                andere = eintrag;
        ASSERT_NE(andere, nullptr);
        Modal("sprache", [&] { andere->trigger(); });
    }

    // The texts as they are compared with the recorded ones: numbers (times, sizes,
    // coordinates, the build date) may differ from run to run.
    static std::string Zeile(const Text& t)
    {
        static const QRegularExpression zahl(QStringLiteral("\\d+([.,]\\d+)*"));
        QString inhalt = t.Inhalt;
        inhalt.replace(zahl, QStringLiteral("#"));
        inhalt.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        inhalt.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        inhalt.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        return t.Ort + "\t" + inhalt.toStdString();
    }
};

TEST_F(TexteRundgang, EnglischIstKeinTextMehrDeutsch)
{
    Gehen();
    ASSERT_FALSE(HasFatalFailure());
    std::map<std::string, QString> deutsch;
    for (const Text& t : s.Texte())
        deutsch[t.Ort] = t.Inhalt;
    ASSERT_GT(deutsch.size(), 300u);

    form->HelpFormSetzen(nullptr);
    form.reset();
    s = Sammlung {};
    ASSERT_FALSE(IniSchreiben(EinstellungsDatei, "SPRACHE", "Sprache", "en"));
    Gehen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(AktiveSprache(), Sprache::Englisch);

    // For whoever translates: the English walk's texts to read through.
    if (const QByteArray ziel = qgetenv("DACHVIS_TEXTE_EN_SCHREIBEN"); !ziel.isEmpty()) {
        std::ofstream datei(ziel.toStdString(), std::ios::binary);
        for (const Text& t : s.Texte())
            datei << Zeile(t) << "\n";
    }
    int verglichen = 0;
    for (const Text& t : s.Texte()) {
        // The language menu names each language in its own words.
        if (t.Inhalt == QStringLiteral("Deutsch"))
            continue;
        const std::vector<QString> funde = DeutschIn(t.Inhalt);
        EXPECT_TRUE(funde.empty()) << t.Ort << ": \"" << t.Inhalt.toStdString()
                                   << "\" holds German: " << funde.front().toStdString();
        const auto vorher = deutsch.find(t.Ort);
        if (vorher == deutsch.end() || !t.Eigen)
            continue;
        ++verglichen;
        EXPECT_TRUE(vorher->second != t.Inhalt || DarfGleichBleiben(t.Inhalt))
            << t.Ort << ": \"" << t.Inhalt.toStdString() << "\" is the same in both languages";
    }
    // Most places are met in both walks.
    EXPECT_GT(verglichen, 300);
}

TEST_F(TexteRundgang, DeutschSindAlleTexteWieVerzeichnet)
{
    Gehen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(AktiveSprache(), Sprache::Deutsch);
    std::vector<std::string> jetzt;
    for (const Text& t : s.Texte())
        if (t.Eigen)
            jetzt.push_back(Zeile(t));

    if (const QByteArray ziel = qgetenv("DACHVIS_TEXTE_SCHREIBEN"); !ziel.isEmpty()) {
        std::ofstream datei(ziel.toStdString(), std::ios::binary);
        for (const std::string& zeile : jetzt)
            datei << zeile << "\n";
        GTEST_SKIP() << "written to " << ziel.toStdString();
    }
    std::ifstream datei(DACHVIS_TEXTE_DE, std::ios::binary);
    ASSERT_TRUE(datei.good()) << DACHVIS_TEXTE_DE;
    std::vector<std::string> verzeichnet;
    for (std::string zeile; std::getline(datei, zeile);)
        verzeichnet.push_back(zeile);

    const std::set<std::string> alt(verzeichnet.begin(), verzeichnet.end());
    const std::set<std::string> neu(jetzt.begin(), jetzt.end());
    for (const std::string& zeile : verzeichnet)
        EXPECT_TRUE(neu.count(zeile)) << "gone or changed: " << zeile;
    for (const std::string& zeile : jetzt)
        EXPECT_TRUE(alt.count(zeile)) << "new: " << zeile;
}

} // namespace
