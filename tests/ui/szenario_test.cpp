// Scenario files in the main window: saving and loading (values through their fields, the list
// in metres, the grid burnt), the faults that change nothing, the last scenarios, files
// dropped on the window or named on the command line.
#include "../gemeinsam/datei_hilfen.h"
#include "app/extras_menu.h"
#include "app/num_edit.h"
#include "app/szenario_steuerung.h"
#include "fenster_teile.h"
#include "model/programmstart.h"
#include "model/raster.h"
#include "stoerungen/par_datei.h"
#include "stoerungen/param_umrechnung.h"
#include "stoerungen_fixture.h"
#include "szenario/szenario.h"
#include "szenario/zuletzt_geoeffnet.h"

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <cmath>
#include <vector>

using namespace dachvis;
using dachvis::test::MeldungLesen;
using test::Teile;
namespace fs = std::filesystem;

namespace {

// Everything a scenario can change, for comparing before and after.
struct Zustand
{
    // Disturbances are held as PAR records, so two lists count as equal when their stored bytes
    // agree.
    std::vector<StoerungSatz> saetze;
    // Texts in the order of Felder(), so index 0 is the roof's width.
    std::vector<QString> feldTexte;
    TEinstellungen werte;
    std::vector<RasterWert> werteRaster;
    std::vector<TPunktArt> artenRaster;
    QString farbText;

    // The selection is not compared, so tests that care about it check Selektiert on their own.
    // Doubles are compared exactly, without a tolerance.
    bool operator==(const Zustand& b) const
    {
        // The settings are compared member by member. A member added to TEinstellungen must be
        // added here too, or a change to it goes unnoticed by every test that compares states.
        const auto gleicheWerte = [](const TEinstellungen& x, const TEinstellungen& y) {
            return x.AnzHor == y.AnzHor && x.AnzVer == y.AnzVer && x.MaxIteration == y.MaxIteration
                && x.RefreshAnz == y.RefreshAnz && x.AbbruchKriterium == y.AbbruchKriterium
                && x.FarbSchema == y.FarbSchema && x.SizeHor == y.SizeHor && x.SizeVer == y.SizeVer
                && x.APosHor == y.APosHor && x.APosVer == y.APosVer && x.Links == y.Links
                && x.Oben == y.Oben && x.Rechts == y.Rechts && x.Unten == y.Unten
                && x.APunkt == y.APunkt;
        };
        return saetze == b.saetze && feldTexte == b.feldTexte && gleicheWerte(werte, b.werte)
            && werteRaster == b.werteRaster && artenRaster == b.artenRaster
            && farbText == b.farbText;
    }
};

// Fixture for scenario tests: Jetzt() takes a snapshot of list, fields, model, grid and colour
// scheme, Tippen() and Ablegen() act as the user would, and ListeFuellen() gives a known list to
// start from.
class SzenarioFenster : public test::StoerungenFenster
{
protected:
    // Fetched from the form on each call, so it also works after Starten() has built a new window.
    // It must not be called between form.reset() and Starten().
    SzenarioSteuerung& Szenario() { return *form->Szenario(); }
    QString Pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }

    std::vector<StoerungSatz> Saetze()
    {
        std::vector<StoerungSatz> saetze;
        // Disturbances are numbered from 1 to Anzahl inclusive; an empty list gives an empty
        // vector.
        for (int k = 1; k <= Liste().Anzahl; ++k)
            saetze.push_back(SatzAusStoerung(Liste().Stoerung(k)));
        return saetze;
    }

    // The order matters: Jetzt() stores the texts in it, and the round trip test reads index 0 as
    // the roof's width.
    std::vector<QLineEdit*> Felder()
    {
        return { Teile(*form).SizeHorNumRealEdit, Teile(*form).SizeVerNumRealEdit,
            Teile(*form).AKoordHorNumRealEdit, Teile(*form).AKoordVerNumRealEdit,
            Teile(*form).W_LinksNumRealEdit, Teile(*form).W_ObenNumRealEdit,
            Teile(*form).W_RechtsNumRealEdit, Teile(*form).W_UntenNumRealEdit,
            Teile(*form).W_ApunktNumRealEdit, Teile(*form).AnzHorIntEdit,
            Teile(*form).AnzVerIntEdit, Teile(*form).maxIterIntEdit, Teile(*form).RefreshIntEdit,
            Teile(*form).AbbruchKriteriumRealEdit };
    }

    Zustand Jetzt()
    {
        Zustand z;
        z.saetze = Saetze();
        for (QLineEdit* feld : Felder())
            z.feldTexte.push_back(feld->text());
        // Read from the model and not from the fields, so a value that reached only one of the two
        // shows up as a difference.
        z.werte = EinstellungenAusModell(form->Modell());
        const TRaster& r = Raster();
        // The grid is copied, because Raster() is a reference into the live model and would change
        // along with it.
        z.werteRaster.assign(r.Werte.begin(), r.Werte.end());
        z.artenRaster.assign(r.Arten.begin(), r.Arten.end());
        z.farbText = Teile(*form).FarbSchemaComboBox->currentText();
        return z;
    }

    // Typed as a user types: the whole text replaced.
    void Tippen(QLineEdit* feld, const QString& text)
    {
        // The selection makes the first key replace the old text. Without it the new characters
        // would be inserted into what is already there.
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }

    // Plays a drag in the two steps Qt uses: the window first accepts or refuses the entering
    // drag, and only an accepted one is followed by a drop. The parameter angenommen is the answer
    // expected to the first step.
    void Ablegen(const QString& datei, bool angenommen = true)
    {
        // Both events keep only a pointer to this object, so it has to live until the drop has
        // been handled.
        QMimeData daten;
        daten.setUrls({ QUrl::fromLocalFile(datei) });
        const QPoint mitte = Teile(*form).PaintBox->geometry().center();
        // Qt creates drag events as not accepted, so an accepted one shows that the window has
        // answered.
        QDragEnterEvent betreten(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &betreten);
        EXPECT_EQ(betreten.isAccepted(), angenommen) << datei.toStdString();
        if (!betreten.isAccepted())
            return;
        QDropEvent ablegen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &ablegen);
        EXPECT_TRUE(ablegen.isAccepted());
    }

    // Three boxes of all kinds, the second selected.
    void ListeFuellen()
    {
        // The arguments are the corners x1, y1, x2, y2 in pixels, then round or not, kind and
        // resistance in percent. The third box starts at x = -20, left of the paint area, so
        // negative coordinates are covered too.
        Hinzufuegen(30, 40, 90, 100, 0, 1, 100.0);
        Hinzufuegen(200, 120, 260, 170, 1, 4, 40.0);
        Hinzufuegen(-20, 300, 700, 330, 0, 1, 12.5);
        // Set directly and not by a click, so that a later 0 shows that loading has cleared the
        // selection.
        Liste().Selektiert = 2;
    }
};

TEST_F(SzenarioFenster, MenuHoldsTheEntriesWithTheirShortcuts)
{
    struct Eintrag
    {
        QAction* aktion;
        const char* text;
        QKeySequence kurz;
    };
    const Eintrag eintraege[] = {
        { Szenario().RueckgaengigAktion, "Rückgängig", QKeySequence(Qt::CTRL | Qt::Key_Z) },
        { Szenario().WiederherstellenAktion, "Wiederherstellen",
            QKeySequence(Qt::CTRL | Qt::Key_Y) },
        { Szenario().OeffnenAktion, "Szenario öffnen …", QKeySequence(Qt::CTRL | Qt::Key_O) },
        { Szenario().SpeichernAktion, "Szenario speichern …", QKeySequence(Qt::CTRL | Qt::Key_S) },
    };
    const QList<QAction*> menu = form->Extras()->Menu()->actions();
    for (const Eintrag& e : eintraege) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(e.aktion->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(e.aktion->shortcut(), e.kurz);
        EXPECT_TRUE(menu.contains(e.aktion));
    }
    // Redo has a second key. shortcut() returns only the first one, so the whole list is searched
    // here.
    EXPECT_TRUE(Szenario().WiederherstellenAktion->shortcuts().contains(
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    // indexOf gives -1 for a missing action, which would pass this comparison; the loop above has
    // already made sure that both are in the menu.
    EXPECT_LT(
        menu.indexOf(Szenario().WiederherstellenAktion), menu.indexOf(Szenario().OeffnenAktion))
        << "Bearbeiten comes before Szenario";
    EXPECT_FALSE(Szenario().RueckgaengigAktion->isEnabled());

    int geoeffnet = 0;
    int gespeichert = 0;
    // Returning no name stands for a cancelled dialog. The replacement also keeps a real modal
    // dialog from opening and blocking the test.
    Szenario().OpenDialogZeigen = [&] {
        ++geoeffnet;
        return std::nullopt;
    };
    Szenario().SaveDialogZeigen = [&] {
        ++gespeichert;
        return std::nullopt;
    };
    Tasten(Qt::Key_O, Qt::ControlModifier);
    Tasten(Qt::Key_S, Qt::ControlModifier);
    // Exactly one call each also shows that the keys are unique: Qt triggers no action for an
    // ambiguous shortcut.
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(gespeichert, 1);
}

TEST_F(SzenarioFenster, SavedScenarioLoadsBackAsTheSameRoof)
{
    ListeFuellen();
    Tippen(Teile(*form).SizeHorNumRealEdit, QStringLiteral("12.5"));
    Tippen(Teile(*form).AKoordVerNumRealEdit, QStringLiteral("3.25"));
    Tippen(Teile(*form).W_RechtsNumRealEdit, QStringLiteral("55.5"));
    Tippen(Teile(*form).AnzHorIntEdit, QStringLiteral("61"));
    Tippen(Teile(*form).maxIterIntEdit, QStringLiteral("777"));
    // The box counts from 0 and the schemes from 1, so index 3 is stored as FarbSchema 4, which is
    // "Iron" below.
    Teile(*form).FarbSchemaComboBox->setCurrentIndex(3);
    const Zustand gespeichert = Jetzt();
    Szenario().SaveDialogZeigen = [this] { return std::optional(Pfad("dach.dach")); };
    Szenario().SpeichernAktion->trigger();
    const std::string text = test::Lesen(Pfad("dach.dach").toStdString());
    EXPECT_NE(text.find("[STOERUNG3]"), std::string::npos) << text;
    // The line end belongs to the search text, so a value with further digits, such as 12.50, does
    // not match.
    EXPECT_NE(text.find("SizeHor=12.5\n"), std::string::npos) << text;

    // Everything else, then the scenario again.
    Tippen(Teile(*form).SizeHorNumRealEdit, QStringLiteral("20"));
    Tippen(Teile(*form).AKoordVerNumRealEdit, QStringLiteral("1"));
    Tippen(Teile(*form).W_RechtsNumRealEdit, QStringLiteral("10"));
    Tippen(Teile(*form).AnzHorIntEdit, QStringLiteral("30"));
    Tippen(Teile(*form).maxIterIntEdit, QStringLiteral("5"));
    Teile(*form).FarbSchemaComboBox->setCurrentIndex(0);
    // Shortens the list to one entry, so the load has to bring back the other two.
    Liste().Anzahl = 1;
    Szenario().OpenDialogZeigen = [this] { return std::optional(Pfad("dach.dach")); };
    Szenario().OeffnenAktion->trigger();

    const Zustand geladen = Jetzt();
    // The file holds metres. With the roof's size restored and the paint area unchanged,
    // converting back rounds to the pixels the boxes had before.
    EXPECT_EQ(geladen.saetze, gespeichert.saetze) << "same pixels at the same size";
    EXPECT_EQ(geladen.feldTexte[0], QStringLiteral("12.5"));
    EXPECT_EQ(geladen.werte.SizeHor, 12.5);
    EXPECT_EQ(geladen.werte.APosVer, 3.25);
    EXPECT_EQ(geladen.werte.Rechts, 55.5);
    EXPECT_EQ(geladen.werte.AnzHor, 61);
    EXPECT_EQ(geladen.werte.MaxIteration, 777);
    EXPECT_EQ(geladen.werte.FarbSchema, 4);
    EXPECT_EQ(geladen.farbText, QStringLiteral("Iron"));
    TFarbTabelle iron {};
    SetFarbSchema(iron, 4);
    EXPECT_EQ(form->SitzungsZustand().Farben(), iron);
    EXPECT_EQ(Liste().Selektiert, 0);

    // The grid is the one leaving the edit mode builds: rebuilt, every box burnt in.
    EXPECT_EQ(Raster().AnzHor, 61);
    // Entering and leaving rebuilds the grid from the list. If loading had left out the burning or
    // done it differently, the state compared next would differ.
    ModusUmschalten();
    ModusUmschalten();
    EXPECT_EQ(Jetzt(), geladen);
    // Saving and then opening the same file leaves one entry, not two, and it is kept as an
    // absolute path.
    EXPECT_EQ(Szenario().Zuletzt(),
        std::vector<std::string> { QFileInfo(Pfad("dach.dach")).absoluteFilePath().toStdString() });
}

TEST_F(SzenarioFenster, AnotherPaintAreaKeepsTheMetres)
{
    ListeFuellen();
    const int w = W();
    const int h = H();
    ASSERT_TRUE(Szenario().SzenarioSpeichern(Pfad("dach.dach")));
    // Copies, because opening the file overwrites the list they come from.
    const std::vector<TStoerung> vorher { Liste().Stoerung(1), Liste().Stoerung(2),
        Liste().Stoerung(3) };

    form->resize(form->width() + 250, form->height() + 100);
    QApplication::processEvents();
    // The paint area has to take up the whole extra width; otherwise the scaled positions below
    // would prove little.
    ASSERT_EQ(W(), w + 250);
    ASSERT_TRUE(Szenario().SzenarioOeffnen(Pfad("dach.dach")));
    ASSERT_EQ(Liste().Anzahl, 3);
    // The metres stay, so a pixel grows with the area: if the width went from 600 to 850, x = 200
    // would become 200 * 850 / 600 = 283.3, rounded to 283.
    const auto neu = [](int pixel, int alt, int jetzt) {
        return static_cast<int>(std::nearbyint(static_cast<double>(pixel) * jetzt / alt));
    };
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const TStoerung& a = vorher[static_cast<std::size_t>(k - 1)];
        const TStoerung& b = Liste().Stoerung(k);
        EXPECT_EQ(b.X1, neu(a.X1, w, W()));
        EXPECT_EQ(b.X2, neu(a.X2, w, W()));
        EXPECT_EQ(b.Y1, neu(a.Y1, h, H()));
        EXPECT_EQ(b.Y2, neu(a.Y2, h, H()));
        EXPECT_EQ(b.Rund, a.Rund);
        EXPECT_EQ(b.Art, a.Art);
    }
    // Makes sure the resize was large enough to tell metres from pixels; with equal values the
    // loop above would pass for both.
    EXPECT_NE(Liste().Stoerung(2).X1, vorher[1].X1) << "pixels would have stayed";
}

TEST_F(SzenarioFenster, ValuesGoThroughTheirFieldsAndUnnamedOnesStay)
{
    Tippen(Teile(*form).SizeVerNumRealEdit, QStringLiteral("9"));
    ListeFuellen();
    // The file names three values, two of them beyond their limits, and no disturbance. Whatever
    // it does not name must keep its present value.
    test::Anlegen(Pfad("teil.dach").toStdString(),
        "[WERTE]\nAPunkt=80\n[RASTER]\nAnzHor=600\n[GEO]\nSizeHor=20.125\n");
    ASSERT_TRUE(Szenario().SzenarioOeffnen(Pfad("teil.dach")));
    EXPECT_EQ(Teile(*form).W_ApunktNumRealEdit->text(), QStringLiteral("70"))
        << "the field's limit";
    EXPECT_EQ(form->Modell().Dach.APunkt, 70.0);
    EXPECT_EQ(Teile(*form).AnzHorIntEdit->text(), QStringLiteral("500"));
    // Two limits apply in turn: the field cuts 600 to 500, then the handler sets the grid to 499,
    // so field and grid differ by one.
    EXPECT_EQ(Raster().AnzHor, 499) << "the handler's limit";
    EXPECT_EQ(form->Modell().Dach.SizeHor, 20.125) << "typed, not rounded to the display";
    EXPECT_EQ(Teile(*form).SizeVerNumRealEdit->text(), QStringLiteral("9"));
    EXPECT_EQ(form->Modell().Dach.SizeVer, 9.0);
    EXPECT_EQ(Raster().AnzVer, NY);
    // The list is the exception to the rule that unnamed things stay: a file without records
    // empties it.
    EXPECT_EQ(Liste().Anzahl, 0) << "the file's records replace the list, none here";
}

TEST_F(SzenarioFenster, TheEditModeShowsTheLoadedShapesAndTheNormalModeBurnsThem)
{
    TSzenario s;
    s.SizeHor = 15;
    s.SizeVer = 10;
    s.Stoerungen = { { 1, 0, 3, 2, 6, 5, 50 } };
    // The function returns its error, so false means that the file was written.
    ASSERT_FALSE(SzenarioDateiSpeichern(Pfad("box.dach").toStdString(), s));
    // The box runs from 3 to 6 m across and from 2 to 5 m down, so its centre is at 4.5 and 3.5 m.
    // Divided by the roof of 15 by 10 m and multiplied by the area's size, that gives the pixel to
    // look at.
    const int mx = static_cast<int>(std::nearbyint(4.5 * W() / 15.0));
    const int my = static_cast<int>(std::nearbyint(3.5 * H() / 10.0));

    ASSERT_TRUE(Szenario().SzenarioOeffnen(Pfad("box.dach")));
    // The box covers 20 to 40 % of the width and 20 to 50 % of the height. The cell tested must
    // stay inside that range if the grid's size changes.
    EXPECT_EQ(Raster().Arten[RasterIndex(15, 14)], paKonstantWert);
    EXPECT_EQ(Bildpunkt(mx, my), 0xFFFFFFu) << "a burnt constant cell is white";

    ModusUmschalten();
    // List and save button are put back to the empty state, so the checks below can only pass if
    // the second load fills and enables them again.
    Liste().Anzahl = 0;
    Teile(*form).SaveParSpeedButton->setEnabled(false);
    ASSERT_TRUE(Szenario().SzenarioOeffnen(Pfad("box.dach")));
    // 50 % of 255 is 127.5, which rounds to entry 128.
    EXPECT_EQ(Bildpunkt(mx, my), Tabelle(128)) << "the shape in the colour of 50 %";
    EXPECT_TRUE(Teile(*form).SaveParSpeedButton->isEnabled());
    EXPECT_TRUE(Teile(*form).PurgeSpeedButton->isEnabled());
    EXPECT_EQ(Raster().Arten[RasterIndex(15, 14)], paKonstantWert);
}

// One faulty file. The content is a std::string because one case contains zero bytes, and erwartet
// is a part of the message that has to follow the file's name.
struct FehlerDatei
{
    const char* name;
    std::string inhalt;
    const char* erwartet;
};

TEST_F(SzenarioFenster, AFaultyFileChangesNothingAndNamesFileAndLine)
{
    ListeFuellen();
    Tippen(Teile(*form).SizeHorNumRealEdit, QStringLiteral("14"));
    // The three files with content begin with a valid SizeHor=20, while the field holds 14. A
    // loader that applied lines as it read them would leave 20 behind. The binary case gives its
    // length, 17 bytes of text and 6 more, because without it the string would end at the first
    // zero byte.
    const FehlerDatei faelle[] = {
        { "komma.dach", "[GEO]\nSizeHor=20\nSizeVer=7,5\n", ", Zeile 3: " },
        { "art.dach",
            "[GEO]\nSizeHor=20\n[STOERUNG1]\nArt=9\nRund=0\nX1=0\nY1=0\nX2=1\nY2=1\nWiderstand=5\n",
            ", Zeile 4: " },
        { "binaer.dach", std::string("[GEO]\nSizeHor=20\n\x89PNG\0\0", 23), ", Zeile 3: " },
        { "fehlt.dach", "", " kann nicht geöffnet werden" },
    };
    const Zustand vorher = Jetzt();
    // A failed load must not leave an undo step either.
    const std::size_t schritte = Szenario().Verlauf().RueckgaengigAnzahl();
    for (const FehlerDatei& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString datei = Pfad(fall.name);
        // The missing file must not be created. The string_view makes this a comparison of text
        // and not of pointers.
        if (std::string_view(fall.name) != "fehlt.dach")
            test::Anlegen(datei.toStdString(), fall.inhalt);
        QString text, titel;
        // Set up before the load, because the message appears while SzenarioOeffnen is still
        // running.
        MeldungLesen(text, titel);
        EXPECT_FALSE(Szenario().SzenarioOeffnen(datei));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Datei ") + datei)) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(fall.erwartet))) << text.toStdString();
        EXPECT_EQ(titel, QStringLiteral("Dachvis"));
        EXPECT_TRUE(Jetzt() == vorher);
        EXPECT_EQ(Szenario().Verlauf().RueckgaengigAnzahl(), schritte);
    }
    // None of the failed files may enter the list of recent scenarios.
    EXPECT_TRUE(Szenario().Zuletzt().empty());
}

TEST_F(SzenarioFenster, MoreThanAHundredRecordsLoadTheFirstHundredWithThePARMessage)
{
    TSzenario s;
    // Each box is shifted by 0.1 m. 104 records are 4 more than the list holds, and the message
    // names all three numbers.
    for (int i = 0; i < 104; ++i)
        s.Stoerungen.push_back({ 1, 0, 0.1 * i, 1, 0.1 * i + 0.5, 2, 100 });
    ASSERT_FALSE(SzenarioDateiSpeichern(Pfad("viele.dach").toStdString(), s));
    QString text, titel;
    MeldungLesen(text, titel);
    // Leaving out records is a notice and not a failure, so the call still returns true.
    ASSERT_TRUE(Szenario().SzenarioOeffnen(Pfad("viele.dach")));
    EXPECT_EQ(Liste().Anzahl, 100);
    EXPECT_EQ(text,
        QString::fromUtf8("Die Datei enthält 104 Störungen. Geladen wurden die ersten 100, die "
                          "übrigen 4 wurden ausgelassen."));
    EXPECT_EQ(titel, QString::fromUtf8(" Achtung  "));
}

TEST_F(SzenarioFenster, DroppedFilesOpenByTheirKind)
{
    TSzenario s;
    s.AnzHor = 33;
    s.Stoerungen = { { 4, 1, 1, 1, 3, 3, 70 } };
    ASSERT_FALSE(SzenarioDateiSpeichern(Pfad("abgelegt.dach").toStdString(), s));
    Ablegen(Pfad("abgelegt.dach"));
    EXPECT_EQ(Raster().AnzHor, 33);
    EXPECT_EQ(Liste().Anzahl, 1);
    EXPECT_FALSE(Teile(*form).InstallModeBtn->Down());

    TStoerungsListe par;
    par.Anzahl = 2;
    // The order is kind, round, the four corners, resistance and the reserved bytes. A PAR file
    // keeps pixels, so X2 = 90 comes back unchanged below.
    par.Stoerung(1) = TStoerung { 1, 0, 10, 10, 40, 40, 20.0, {} };
    par.Stoerung(2) = TStoerung { 4, 0, 50, 50, 90, 80, 90.0, {} };
    // The suffix is in capitals here, so the drop also shows that its case does not matter.
    ASSERT_FALSE(ParDateiSpeichern(Pfad("abgelegt.PAR").toStdString(), par));
    Ablegen(Pfad("abgelegt.PAR"));
    EXPECT_TRUE(Teile(*form).InstallModeBtn->Down()) << "the edit mode is switched on first";
    EXPECT_TRUE(Teile(*form).InsertKonstRectBtn->isVisible());
    ASSERT_EQ(Liste().Anzahl, 2);
    EXPECT_EQ(Liste().Stoerung(2).X2, 90);
    EXPECT_TRUE(Teile(*form).SaveParSpeedButton->isEnabled());
    // The point lies inside the second box. Its 90 % give 229.5, and nearbyint rounds a half to
    // the even number, here 230.
    EXPECT_EQ(Bildpunkt(70, 60), Tabelle(static_cast<int>(std::nearbyint(90.0 * 255 / 100))));
    EXPECT_EQ(Szenario().Verlauf().RueckgaengigName(), std::string(SchrittParLaden));

    test::Anlegen(Pfad("bild.png").toStdString(), "kein Dach");
    // The window refuses this one when the drag enters, so no drop follows and the list keeps its
    // two entries.
    Ablegen(Pfad("bild.png"), false);
    EXPECT_EQ(Liste().Anzahl, 2);
}

TEST(SzenarioStart, TheFirstArgumentThatIsNoOptionIsTheFile)
{
    // The first entry is the program's own name and never counts as the file.
    EXPECT_FALSE(StartDatei({ QStringLiteral("dachvis") }));
    EXPECT_EQ(StartDatei({ QStringLiteral("dachvis"), QStringLiteral("/tmp/dach.dach") }),
        QStringLiteral("/tmp/dach.dach"));
    // An unknown option is skipped alone; the argument after it is not taken as its value.
    EXPECT_EQ(StartDatei({ QStringLiteral("dachvis"), QStringLiteral("--unbekannt"),
                  QStringLiteral("dach.dach") }),
        QStringLiteral("dach.dach"));
    EXPECT_FALSE(StartDatei({ QStringLiteral("dachvis"), QStringLiteral("-x") }));
}

TEST_F(SzenarioFenster, TheLastFiveAreRememberedInASectionOfTheirOwn)
{
    // Six saves for five places: a.dach drops out, and the order is f, e, d, c, b. Opening b.dach
    // then moves it to the front without adding an entry.
    for (const char* name : { "a.dach", "b.dach", "c.dach", "d.dach", "e.dach", "f.dach" })
        ASSERT_TRUE(Szenario().SzenarioSpeichern(Pfad(name)));
    ASSERT_TRUE(Szenario().SzenarioOeffnen(Pfad("b.dach")));
    const auto absolut = [this](const char* name) {
        return QFileInfo(Pfad(name)).absoluteFilePath().toStdString();
    };
    const std::vector<std::string> erwartet = { absolut("b.dach"), absolut("f.dach"),
        absolut("e.dach"), absolut("d.dach"), absolut("c.dach") };
    EXPECT_EQ(Szenario().Zuletzt(), erwartet);
    const QList<QAction*> eintraege = Szenario().ZuletztMenu->actions();
    ASSERT_EQ(eintraege.size(), 5);
    EXPECT_TRUE(eintraege[0]->text().endsWith(QStringLiteral("b.dach")));

    // A recent entry opens its file.
    Tippen(Teile(*form).AnzHorIntEdit, QStringLiteral("25"));
    // Saving puts e.dach first with 25 columns. The field is then set to 26, so the grid can only
    // return to 25 if the entry really loads the file.
    ASSERT_TRUE(Szenario().SzenarioSpeichern(Pfad("e.dach")));
    Tippen(Teile(*form).AnzHorIntEdit, QStringLiteral("26"));
    // The menu's actions are read again, because the order has changed since eintraege was filled.
    Szenario().ZuletztMenu->actions()[0]->trigger();
    EXPECT_EQ(Raster().AnzHor, 25);

    // Kept at the end, beside the settings, whose keys stay as the program writes them.
    form.reset();
    // Read after the window has been destroyed, so the file holds what was written by then.
    EXPECT_EQ(ZuletztLesen(EinstellungsDatei)[0], absolut("e.dach"));
    EXPECT_EQ(EinstellungenLesen(EinstellungsDatei).AnzHor, 25);
    const std::string ini = test::Lesen(EinstellungsDatei);
    EXPECT_NE(ini.find("[SZENARIEN]"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("STOERUNG"), std::string::npos) << "no list and no history";
    Starten();
    // The new window reads the same settings file, so all five entries have survived the restart.
    EXPECT_EQ(form->Szenario()->Zuletzt().size(), 5u);
}

} // namespace
