// Undo and redo of the disturbance list in the main window: every kind of change is one step
// with its name in the menu, the picture follows as the edit mode shows a change, and the
// history outlives the edit mode but never reaches a file.
#include "../gemeinsam/datei_hilfen.h"
#include "app/num_edit.h"
#include "app/show_param.h"
#include "app/szenario_steuerung.h"
#include "fenster_teile.h"
#include "stoerungen/par_datei.h"
#include "stoerungen_fixture.h"
#include "szenario/szenario.h"

#include <QAction>
#include <QPushButton>
#include <vector>

using namespace dachvis;
using test::Teile;
namespace fs = std::filesystem;

namespace {

class Verlauf : public test::StoerungenFenster
{
protected:
    SzenarioSteuerung& Szenario() { return *form->Szenario(); }

    std::vector<StoerungSatz> Saetze()
    {
        std::vector<StoerungSatz> saetze;
        for (int k = 1; k <= Liste().Anzahl; ++k)
            saetze.push_back(SatzAusStoerung(Liste().Stoerung(k)));
        return saetze;
    }

    void Rueckgaengig() { Tasten(Qt::Key_Z, Qt::ControlModifier); }
    void Wiederherstellen() { Tasten(Qt::Key_Y, Qt::ControlModifier); }

    // The step just done is named in the menu, goes back to vorher and comes again.
    void SchrittPruefen(std::string_view name, const std::vector<StoerungSatz>& vorher)
    {
        const std::vector<StoerungSatz> nachher = Saetze();
        ASSERT_NE(nachher, vorher) << name;
        EXPECT_EQ(Szenario().RueckgaengigAktion->text().toStdString(),
            "Rückgängig: " + std::string(name));
        EXPECT_TRUE(Szenario().RueckgaengigAktion->isEnabled());
        Rueckgaengig();
        EXPECT_EQ(Saetze(), vorher) << name;
        EXPECT_EQ(Szenario().WiederherstellenAktion->text().toStdString(),
            "Wiederherstellen: " + std::string(name));
        Wiederherstellen();
        EXPECT_EQ(Saetze(), nachher) << name;
        EXPECT_FALSE(Szenario().WiederherstellenAktion->isEnabled());
        EXPECT_EQ(Szenario().WiederherstellenAktion->text(), QStringLiteral("Wiederherstellen"));
    }

    // A motion without a button ends the drag mode, as the user's next move does.
    void Loesen() { Bewegen(QPoint(1, 1), Qt::NoButton); }

    QRgb Feldpunkt(int x, int y) { return form->BildPuffer()->Bild().pixel(x, y) & 0xFFFFFF; }

    QString Pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }

    // Right click on the selected box; the dialog takes a new resistance and OK.
    void DialogWiderstand(QPoint punkt, const char* widerstand)
    {
        QTimer::singleShot(0, [widerstand] {
            auto* dialog = qobject_cast<TShowParam*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->WiderstandNumRealEdit->selectAll();
            QTest::keyClicks(dialog->WiderstandNumRealEdit, QString::fromUtf8(widerstand));
            QTest::mouseClick(dialog->OkBitBtn, Qt::LeftButton);
        });
        Klick(Qt::RightButton, punkt);
        QCoreApplication::processEvents();
    }
};

TEST_F(Verlauf, EveryKindOfChangeIsOneStepThatComesBackAndAgain)
{
    ModusUmschalten();
    ASSERT_TRUE(Teile(*form).InstallModeBtn->Down());

    auto vorher = Saetze();
    QTest::mouseClick(Teile(*form).InsertKonstRectBtn, Qt::LeftButton);
    Klick(Qt::LeftButton, QPoint(100, 100));
    ASSERT_EQ(Liste().Anzahl, 1);
    SchrittPruefen(SchrittEinfuegen, vorher);
    // Redone, it is drawn as any disturbance is: in the colour of its 100 %.
    EXPECT_EQ(Bildpunkt(100, 100), Tabelle(255));

    // Selecting is no step; moving is one, however many mouse moves the drag takes.
    Klick(Qt::LeftButton, QPoint(100, 100));
    ASSERT_EQ(Liste().Selektiert, 1);
    EXPECT_EQ(Szenario().Verlauf().RueckgaengigAnzahl(), 1u);
    vorher = Saetze();
    Druecken(Qt::LeftButton, QPoint(100, 100));
    for (int i = 1; i <= 6; ++i)
        Bewegen(QPoint(100 + 5 * i, 100 + i), Qt::LeftButton);
    Loslassen(Qt::LeftButton, QPoint(130, 106));
    Loesen();
    EXPECT_EQ(Liste().Stoerung(1).X1, 105);
    EXPECT_EQ(Szenario().Verlauf().RueckgaengigAnzahl(), 2u);
    SchrittPruefen(SchrittVerschieben, vorher);

    // Undone, the box stands at its old place with its frame, the new place shows the field.
    Rueckgaengig();
    EXPECT_EQ(Bildpunkt(140, 120), Feldpunkt(140, 120));
    EXPECT_EQ(Bildpunkt(100, 100), Tabelle(255));
    EXPECT_EQ(Bildpunkt(75, 80), 0x000000u) << "the frame of the selection";
    EXPECT_EQ(Liste().ZiehModus, -1);
    Tasten(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Liste().Stoerung(1).X1, 105) << "Ctrl+Shift+Z redoes as well";

    // Resizing by the bottom-right handle, at (155, 126).
    vorher = Saetze();
    Ziehen(QPoint(155, 126), QPoint(175, 136));
    Loesen();
    EXPECT_EQ(Liste().Stoerung(1).X2, 175);
    SchrittPruefen(SchrittGroesse, vorher);

    vorher = Saetze();
    DialogWiderstand(QPoint(130, 110), "50");
    EXPECT_EQ(Liste().Stoerung(1).Widerstand, 50.0);
    SchrittPruefen(SchrittParameter, vorher);

    vorher = Saetze();
    QTest::mouseClick(Teile(*form).PurgeSpeedButton, Qt::LeftButton);
    ASSERT_EQ(Liste().Anzahl, 0);
    SchrittPruefen(SchrittLoeschen, vorher);
    Rueckgaengig();
    EXPECT_EQ(Liste().Selektiert, 1) << "the deleted one, selected as it was";
    EXPECT_TRUE(Teile(*form).PurgeSpeedButton->isEnabled());
    Wiederherstellen();
    EXPECT_FALSE(Teile(*form).PurgeSpeedButton->isEnabled());

    TStoerungsListe par;
    par.Anzahl = 2;
    par.Stoerung(1) = TStoerung { 1, 0, 10, 10, 40, 40, 20.0, {} };
    par.Stoerung(2) = TStoerung { 4, 1, 50, 50, 90, 90, 90.0, {} };
    ASSERT_FALSE(ParDateiSpeichern(Pfad("zwei.par").toStdString(), par));
    vorher = Saetze();
    form->ParOpenDialogZeigen = [this] { return std::optional(Pfad("zwei.par")); };
    QTest::mouseClick(Teile(*form).LoadParSpeedButton, Qt::LeftButton);
    SchrittPruefen(SchrittParLaden, vorher);

    TSzenario s;
    s.SizeHor = 30;
    s.Stoerungen = { { 1, 0, 1, 1, 2, 2, 10 } };
    ASSERT_FALSE(SzenarioDateiSpeichern(Pfad("eins.dach").toStdString(), s));
    vorher = Saetze();
    ASSERT_TRUE(Szenario().SzenarioOeffnen(Pfad("eins.dach")));
    SchrittPruefen(SchrittSzenarioLaden, vorher);
    Rueckgaengig();
    EXPECT_EQ(form->Modell().Dach.SizeHor, 30.0) << "undo takes back the list, not the values";
    EXPECT_EQ(Liste().Anzahl, 2);
    EXPECT_EQ(Szenario().Verlauf().RueckgaengigAnzahl(), 6u);
}

TEST_F(Verlauf, EachChangeIsAnnouncedOnceAndOnlyChangesAre)
{
    std::vector<std::string> angekuendigt;
    QObject::connect(form.get(), &TMainForm::ListeGeaendert,
        [&](std::string_view schritt, const ListenStand&) { angekuendigt.emplace_back(schritt); });
    const auto gehoert = [&] { return std::exchange(angekuendigt, {}); };
    using Namen = std::vector<std::string>;

    // Presses on the picture outside the edit mode touch no list.
    Klick(Qt::LeftButton, QPoint(100, 100));
    Ziehen(QPoint(100, 100), QPoint(140, 120));
    EXPECT_EQ(gehoert(), Namen {});

    ModusUmschalten();
    QTest::mouseClick(Teile(*form).InsertKonstRectBtn, Qt::LeftButton);
    Klick(Qt::LeftButton, QPoint(100, 100));
    EXPECT_EQ(gehoert(), Namen { std::string(SchrittEinfuegen) });

    // Selecting, and a press that grabs without moving, change nothing.
    Klick(Qt::LeftButton, QPoint(100, 100));
    Klick(Qt::LeftButton, QPoint(100, 100));
    EXPECT_EQ(gehoert(), Namen {});

    // A drag of many moves is one change, announced as the button goes up.
    Druecken(Qt::LeftButton, QPoint(100, 100));
    for (int i = 1; i <= 6; ++i)
        Bewegen(QPoint(100 + 5 * i, 100 + i), Qt::LeftButton);
    EXPECT_EQ(gehoert(), Namen {});
    Loslassen(Qt::LeftButton, QPoint(130, 106));
    EXPECT_EQ(gehoert(), Namen { std::string(SchrittVerschieben) });
    Loesen();
    EXPECT_EQ(gehoert(), Namen {});

    DialogWiderstand(QPoint(130, 106), "50");
    EXPECT_EQ(gehoert(), Namen { std::string(SchrittParameter) });

    QTest::mouseClick(Teile(*form).PurgeSpeedButton, Qt::LeftButton);
    EXPECT_EQ(gehoert(), Namen { std::string(SchrittLoeschen) });

    TSzenario s;
    s.Stoerungen = { { 1, 0, 1, 1, 2, 2, 10 } };
    ASSERT_FALSE(SzenarioDateiSpeichern(Pfad("eins.dach").toStdString(), s));
    ASSERT_TRUE(Szenario().SzenarioOeffnen(Pfad("eins.dach")));
    EXPECT_EQ(gehoert(), Namen { std::string(SchrittSzenarioLaden) });

    // Undo and redo put back what was announced; they announce nothing themselves.
    Rueckgaengig();
    Wiederherstellen();
    EXPECT_EQ(gehoert(), Namen {});
}

TEST_F(Verlauf, ANewEditDropsWhatCouldBeRedone)
{
    ModusUmschalten();
    for (int x : { 100, 200 }) {
        QTest::mouseClick(Teile(*form).InsertKonstRectBtn, Qt::LeftButton);
        Klick(Qt::LeftButton, QPoint(x, 100));
    }
    Rueckgaengig();
    Rueckgaengig();
    EXPECT_EQ(Szenario().Verlauf().WiederherstellenAnzahl(), 2u);
    QTest::mouseClick(Teile(*form).InsertFluidRectBtn, Qt::LeftButton);
    Klick(Qt::LeftButton, QPoint(300, 200));
    EXPECT_FALSE(Szenario().WiederherstellenAktion->isEnabled());
    Wiederherstellen();
    ASSERT_EQ(Liste().Anzahl, 1);
    EXPECT_EQ(Liste().Stoerung(1).Art, 4);
}

TEST_F(Verlauf, TheHistoryOutlivesTheEditModeAndRebuildsTheGridOutsideIt)
{
    // A box over grid columns 10 to 19 and rows 10 to 19.
    const int x1 = 10 * W() / NX + 1, x2 = 20 * W() / NX + 1;
    const int y1 = 10 * H() / NY + 1, y2 = 20 * H() / NY + 1;
    ModusUmschalten();
    QTest::mouseClick(Teile(*form).InsertKonstRectBtn, Qt::LeftButton);
    Klick(Qt::LeftButton, QPoint((x1 + x2) / 2, (y1 + y2) / 2));
    ASSERT_EQ(Liste().Anzahl, 1);
    ModusUmschalten();
    EXPECT_EQ(Raster().Arten[RasterIndex(15, 15)], paKonstantWert);

    // Outside the mode the grid carries the list: undone, it is built again without the box.
    Raster().Werte[RasterIndex(5, 5)] = ProzentToWert(99.0);
    Rueckgaengig();
    EXPECT_EQ(Liste().Anzahl, 0);
    EXPECT_EQ(Raster().Arten[RasterIndex(15, 15)], paFrei);
    EXPECT_NE(Raster().Werte[RasterIndex(5, 5)], ProzentToWert(99.0)) << "rebuilt";
    EXPECT_EQ(Bildpunkt((x1 + x2) / 2, (y1 + y2) / 2), Feldpunkt((x1 + x2) / 2, (y1 + y2) / 2));
    EXPECT_FALSE(Teile(*form).InstallModeBtn->Down());
    EXPECT_FALSE(Teile(*form).InsertKonstRectBtn->isVisible());

    Wiederherstellen();
    EXPECT_EQ(Raster().Arten[RasterIndex(15, 15)], paKonstantWert);
    EXPECT_EQ(Bildpunkt((x1 + x2) / 2, (y1 + y2) / 2), 0xFFFFFFu);

    ModusUmschalten();
    EXPECT_EQ(Szenario().RueckgaengigAktion->text(), QString::fromUtf8("Rückgängig: Einfügen"));
    Rueckgaengig();
    EXPECT_EQ(Liste().Anzahl, 0);
    EXPECT_EQ(Raster().Arten[RasterIndex(15, 15)], paKonstantWert)
        << "in the edit mode the grid waits for the mode's end";
}

TEST_F(Verlauf, UndoReachesTheListWhileANumberFieldHasTheFocus)
{
    ModusUmschalten();
    QTest::mouseClick(Teile(*form).InsertKonstRectBtn, Qt::LeftButton);
    Klick(Qt::LeftButton, QPoint(100, 100));
    QApplication::setActiveWindow(form.get());
    Teile(*form).SizeHorNumRealEdit->setFocus();
    const QString text = Teile(*form).SizeHorNumRealEdit->text();
    QTest::keyClick(Teile(*form).SizeHorNumRealEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Liste().Anzahl, 0);
    EXPECT_EQ(Teile(*form).SizeHorNumRealEdit->text(), text);
}

TEST_F(Verlauf, UndoWritesNoFileAndTheHistoryNeverReachesTheSettings)
{
    ModusUmschalten();
    QTest::mouseClick(Teile(*form).InsertKonstRectBtn, Qt::LeftButton);
    Klick(Qt::LeftButton, QPoint(100, 100));
    const fs::path hier = ordner.path().toStdString();
    const auto namen = test::Eintraege(hier);
    const std::string einstellungen = test::Lesen(hier / EinstellungsDatei);
    Rueckgaengig();
    Wiederherstellen();
    Rueckgaengig();
    EXPECT_EQ(test::Eintraege(hier), namen);
    EXPECT_EQ(test::Lesen(hier / EinstellungsDatei), einstellungen);

    form.reset();
    const std::string danach = test::Lesen(hier / EinstellungsDatei);
    for (const char* spur : { "Einf", "STOERUNG", "SZENARIEN", "Verlauf" })
        EXPECT_EQ(danach.find(spur), std::string::npos) << spur << "\n" << danach;
}

} // namespace
