// The overlays and the probe log in the main window: the Extras entries and their settings,
// the picture with every overlay off, the overlays in BildPuffer, in the export and at a
// progress point, and the log window with its file.
#include "../gemeinsam/datei_hilfen.h"
#include "analyse/farb_legende.h"
#include "analyse/mess_protokoll.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/extras_menu.h"
#include "app/main_form.h"
#include "display/feld_bild.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/toggle_gruppe.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

using namespace dachvis;
using namespace dachvis::test;

namespace {

class UeberlagerungFensterTest : public FensterTest
{
protected:
    AnzeigeUeberlagerung& Anzeige() { return *form->Anzeige(); }

    QAction* Eintrag(const QString& text)
    {
        for (QAction* a : form->Extras()->Menu()->actions()) {
            if (a->text() == text)
                return a;
            if (a->menu())
                for (QAction* b : a->menu()->actions())
                    if (b->text() == text)
                        return b;
        }
        return nullptr;
    }

    // The paint area's picture as the window's own drawing makes it, with the given overlays,
    // in an image of the paint area's size.
    QImage Erwartet(const UeberlagerungsWahl& wahl)
    {
        QImage bild(Teile(*form).PaintBox->size(), QImage::Format_RGB32);
        bild.fill(Qt::white);
        QtCanvas canvas(&bild);
        FeldBild feld;
        feld.FeldZeichnen(form->Modell().Raster(), form->SitzungsZustand().Farben(), canvas);
        Ueberlagerung ueberlagerung;
        ueberlagerung.Zeichnen(canvas, form->Modell().Raster(), form->SitzungsZustand().Farben(),
            form->Modell().Dach.SizeHor, form->Modell().Dach.SizeVer, wahl);
        return bild;
    }

    // The same with the probe markers where the window's probes stand.
    QImage MitSonden(QImage bild)
    {
        QtCanvas canvas(&bild);
        TSonde r = form->SitzungsZustand().RSonde();
        TSonde g = form->SitzungsZustand().GSonde();
        SondenZeichnen(canvas, nullptr, r, g, form->Modell().Dach.SizeHor,
            form->Modell().Dach.SizeVer, form->Modell().Dach.APunkt);
        return bild;
    }

    static UeberlagerungsWahl Alle()
    {
        UeberlagerungsWahl wahl;
        wahl.Isolinien = true;
        wahl.IsolinienAbstand = 5;
        wahl.Stromrichtung = true;
        wahl.Legende = true;
        return wahl;
    }

    void Rechnen(int iterationen)
    {
        TEinstellungen werte;
        werte.MaxIteration = iterationen;
        werte.RefreshAnz = 1;
        werte.AnzHor = werte.AnzVer = 60;
        Oeffnen(werte);
    }
};

TEST_F(UeberlagerungFensterTest, EntriesInTheExtrasMenuAreRememberedInTheirOwnSection)
{
    Oeffnen(TEinstellungen {});
    ASSERT_FALSE(HasFatalFailure());
    QAction* iso = Eintrag(QStringLiteral("Isolinien"));
    QAction* strom = Eintrag(QStringLiteral("Stromrichtung"));
    QAction* skala = Eintrag(QStringLiteral("Farbskala"));
    QAction* log = Eintrag(QString::fromUtf8("Messprotokoll …"));
    QAction* fuenf = Eintrag(QStringLiteral("5 %"));
    ASSERT_TRUE(iso && strom && skala && log && fuenf);
    EXPECT_TRUE(iso->isCheckable() && strom->isCheckable() && skala->isCheckable());
    EXPECT_FALSE(iso->isChecked() || strom->isChecked() || skala->isChecked());
    EXPECT_TRUE(Eintrag(QStringLiteral("10 %"))->isChecked());
    EXPECT_EQ(Anzeige().AbstandGruppe->actions().size(), 5);
    EXPECT_TRUE(Anzeige().AbstandGruppe->isExclusive());

    iso->trigger();
    fuenf->trigger();
    skala->trigger();
    EXPECT_TRUE(Teile(*form).PaintBox->PaintFaellig());
    EXPECT_EQ(Anzeige().Wahl().IsolinienAbstand, 5);
    EXPECT_FALSE(Eintrag(QStringLiteral("10 %"))->isChecked());
    form.reset();
    const std::string ini = Lesen(EinstellungsDatei);
    EXPECT_NE(ini.find("[ANZEIGE]"), std::string::npos);
    EXPECT_NE(ini.find("IsolinienAbstand=5"), std::string::npos);

    Starten();
    EXPECT_TRUE(Eintrag(QStringLiteral("Isolinien"))->isChecked());
    EXPECT_TRUE(Eintrag(QStringLiteral("5 %"))->isChecked());
    EXPECT_TRUE(Eintrag(QStringLiteral("Farbskala"))->isChecked());
    EXPECT_FALSE(Eintrag(QStringLiteral("Stromrichtung"))->isChecked());
}

TEST_F(UeberlagerungFensterTest, AllOffLeavesPicturesAndSettingsFileAsBefore)
{
    Oeffnen(TEinstellungen {});
    ASSERT_FALSE(HasFatalFailure());
    Teile(*form).RasterCheckBox->setChecked(false);
    Teile(*form).PaintBox->PaintJetzt();
    EXPECT_EQ(Teile(*form).PaintBox->Bild(), Erwartet(UeberlagerungsWahl {}));
    EXPECT_EQ(form->BildPuffer()->Bild().convertToFormat(QImage::Format_RGB32),
        Erwartet(UeberlagerungsWahl {}));
    form.reset();
    // The program wrote its keys as it always did, and nothing else.
    const std::string geschrieben = Lesen(EinstellungsDatei);
    EinstellungenSchreiben("Vergleich.ini", EinstellungenLesen(EinstellungsDatei));
    EXPECT_EQ(geschrieben, Lesen("Vergleich.ini"));
    EXPECT_EQ(geschrieben.find("ANZEIGE"), std::string::npos);
}

TEST_F(UeberlagerungFensterTest, OverlaysArePartOfBildPufferAndTheExportAndMarkersStayOnTop)
{
    Rechnen(200);
    ASSERT_FALSE(HasFatalFailure());
    QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
    QApplication::processEvents();
    Anzeige().WahlSetzen(Alle());
    Teile(*form).PaintBox->PaintJetzt();
    const QImage erwartet = Erwartet(Alle());
    // The markers stay on top of the overlays just switched on; BildPuffer holds the picture
    // without them.
    ASSERT_EQ(Teile(*form).PaintBox->Bild(), MitSonden(erwartet));
    EXPECT_NE(MitSonden(erwartet), erwartet);
    EXPECT_EQ(form->BildPuffer()->Bild().convertToFormat(QImage::Format_RGB32), erwartet);
    EXPECT_NE(erwartet, Erwartet(UeberlagerungsWahl {}));

    // A probe marker covers the overlays and, moved away, gives them back from BildPuffer.
    const QPoint punkt(40, 40);
    QTest::mouseClick(Teile(*form).PaintBox, Qt::LeftButton, Qt::NoModifier, punkt);
    // The cross's left arm, beside the dot in its middle.
    EXPECT_EQ(Teile(*form).PaintBox->Bild().pixel(punkt - QPoint(3, 0)) & 0xFFFFFF, 0u);
    QTest::mouseClick(Teile(*form).PaintBox, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_EQ(Teile(*form).PaintBox->Bild().copy(30, 30, 20, 20), erwartet.copy(30, 30, 20, 20));

    const std::string datei
        = (std::filesystem::path(ordner.path().toStdString()) / "bild.BMP").string();
    form->BmpSaveDialogZeigen = [&](const BildDialogWahl&) {
        return std::optional(BildDialogWahl { QString::fromStdString(datei), 1 });
    };
    QTest::mouseClick(Teile(*form).SavePicBtn, Qt::LeftButton);
    const QImage gespeichert(QString::fromStdString(datei));
    ASSERT_FALSE(gespeichert.isNull());
    EXPECT_EQ(gespeichert.convertToFormat(QImage::Format_RGB32), erwartet);
}

// Counts the paint events a widget receives.
class PaintZaehler : public QObject
{
public:
    int Zahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        Zahl += ereignis->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST_F(UeberlagerungFensterTest, ProgressPointDrawsTheOverlaysWithTheField)
{
    int repaints[2] = {};
    for (const bool an : { false, true }) {
        Rechnen(1);
        ASSERT_FALSE(HasFatalFailure());
        Anzeige().WahlSetzen(an ? Alle() : UeberlagerungsWahl {});
        Teile(*form).PaintBox->PaintJetzt();
        // Black over everything: what shows after the run was drawn by its progress point.
        Teile(*form).PaintBox->canvas().SetBrushColor(Schwarz);
        Teile(*form).PaintBox->canvas().FillRect(
            { 0, 0, Teile(*form).PaintBox->width(), Teile(*form).PaintBox->height() });
        PaintZaehler zaehler;
        Teile(*form).PaintBox->installEventFilter(&zaehler);
        QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
        Teile(*form).PaintBox->removeEventFilter(&zaehler);
        repaints[an] = zaehler.Zahl;
        ASSERT_TRUE(Teile(*form).PaintBox->PaintFaellig()) << "the paint cycle has not run since";
        EXPECT_EQ(Teile(*form).PaintBox->Bild(), Erwartet(Anzeige().Wahl())) << an;
        form.reset();
    }
    // The field and its overlays show in one go: the overlays' hundreds of strokes add no
    // repaint of their own.
    EXPECT_GE(repaints[false], 1);
    EXPECT_EQ(repaints[true], repaints[false]);
}

TEST_F(UeberlagerungFensterTest, ProbeLogListsPlacementsSavesAndEmptiesWithoutTouchingTheProbes)
{
    OeffnenMitRaster(40, 30);
    ASSERT_FALSE(HasFatalFailure());
    Eintrag(QString::fromUtf8("Messprotokoll …"))->trigger();
    TMessProtokollForm* log = Anzeige().ProtokollForm();
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->isVisible());
    EXPECT_FALSE(log->isModal());
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Messprotokoll"));
    // The first activation put both probes to their corners.
    ASSERT_EQ(log->Tabelle->rowCount(), 2);
    EXPECT_EQ(log->Tabelle->item(0, 1)->text(), QStringLiteral("R (Ecke)"));

    // The same clicks with the log open and after it is emptied and closed give the same
    // labels, bar and markers.
    const auto klicks = [&] {
        QTest::mouseClick(Teile(*form).PaintBox, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
        QTest::mouseClick(Teile(*form).PaintBox, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
        QTest::mouseClick(Teile(*form).PaintBox, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
        return std::tuple { Teile(*form).LPunktLabel->text(), Teile(*form).RPunktLabel->text(),
            Teile(*form).KaestchenPaintBox->Bild().copy(), Teile(*form).PaintBox->Bild().copy() };
    };
    const auto mitLog = klicks();
    ASSERT_EQ(log->Tabelle->rowCount(), 4); // the middle button places no probe
    const auto& e = Anzeige().Protokoll().Eintraege();
    EXPECT_EQ(e[2].Sonde, SondenArt::R);
    EXPECT_DOUBLE_EQ(e[2].PosHor, form->SitzungsZustand().RSonde().PosHor);
    EXPECT_DOUBLE_EQ(e[2].Prozent, WertToProzent(form->SitzungsZustand().RSonde().Wert));
    EXPECT_EQ(e[3].Sonde, SondenArt::G);
    EXPECT_EQ(*e[3].Stufe,
        VergleichsWert(
            form->SitzungsZustand().RSonde().Wert, form->SitzungsZustand().GSonde().Wert));
    EXPECT_EQ(log->Tabelle->item(3, 6)->text(), QString::number(*e[3].Stufe));

    const auto datei = std::filesystem::path(ordner.path().toStdString()) / "log.csv";
    log->SpeichernDialogZeigen
        = [&] { return std::optional(QString::fromStdString(datei.string())); };
    QTest::mouseClick(log->SpeichernBtn, Qt::LeftButton);
    EXPECT_EQ(Lesen(datei), MessProtokollCsv(e));

    QTest::mouseClick(log->LeerenBtn, Qt::LeftButton);
    EXPECT_EQ(log->Tabelle->rowCount(), 0);
    EXPECT_TRUE(Anzeige().Protokoll().Eintraege().empty());
    log->close();
    QApplication::processEvents();
    EXPECT_EQ(klicks(), mitLog);
    EXPECT_EQ(Anzeige().Protokoll().Eintraege().size(), 2u);
}

} // namespace
