// The Extras menu's "Sofort lösen" and "Werte exportieren …" in the main window.
#include "../gemeinsam/datei_hilfen.h"
#include "analyse/werte_tabelle.h"
#include "app/berechnung_extras.h"
#include "app/extras_menu.h"
#include "app/main_form_teile.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "model/solver.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/toggle_gruppe.h"
#include "ui_hilfen.h"

#include <QAction>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace dachvis;
using namespace dachvis::test;

namespace {

class BerechnungExtrasTest : public FensterTest
{
protected:
    void Oeffnen()
    {
        FensterTest::Oeffnen(ZweiIterationen());
        ASSERT_FALSE(HasFatalFailure());
        extras = form->findChild<BerechnungExtras*>();
        ASSERT_NE(extras, nullptr);
    }

    QString Status() const { return Teile(*form).StatusBar->PanelText(1); }

    // The largest change of any cell since vorher.
    long long GroessteAenderung(const TRaster& vorher) const
    {
        long long groesste = 0;
        for (int i = 0; i < RasterZellen; ++i)
            groesste = std::max(groesste,
                std::llabs(
                    static_cast<long long>(form->Modell().Raster().Werte[i]) - vorher.Werte[i]));
        return groesste;
    }

    BerechnungExtras* extras = nullptr;
};

TEST_F(BerechnungExtrasTest, ActionsSitInTheCalculationSectionOfTheMenu)
{
    Oeffnen();
    ASSERT_FALSE(HasFatalFailure());
    const QList<QAction*> eintraege = form->Extras()->Menu()->actions();
    EXPECT_TRUE(eintraege.contains(extras->SofortLoesenAktion()));
    EXPECT_TRUE(eintraege.contains(extras->WerteExportierenAktion()));
    EXPECT_EQ(extras->SofortLoesenAktion()->text(), QStringLiteral("Sofort lösen"));
    EXPECT_EQ(extras->SofortLoesenAktion()->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(extras->WerteExportierenAktion()->text(), QStringLiteral("Werte exportieren …"));
}

TEST_F(BerechnungExtrasTest, ShortcutSolvesDrawsAndShowsTimeAndDifference)
{
    Oeffnen();
    ASSERT_FALSE(HasFatalFailure());
    const auto vorher = std::make_unique<TRaster>(form->Modell().Raster());
    const QImage bildVorher = form->BildPuffer()->Bild().copy();

    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(!extras->Loest(), 60000);

    EXPECT_GT(GroessteAenderung(*vorher), 8192) << "the start grid is far from the solution";
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Sofort gelöst \\(\\d+ ms, exakt\\)$"))
                    .match(Status())
                    .hasMatch())
        << Status().toStdString();
    // The report quotes the solve's text as the last final text.
    EXPECT_EQ(QString::fromStdString(form->SitzungsZustand().LetzterEndText()), Status());
    EXPECT_TRUE(Teile(*form).PaintBox->PaintFaellig());
    QApplication::processEvents();
    EXPECT_NE(form->BildPuffer()->Bild(), bildVorher);
    // The probe markers stay on the solved field: the R-Sonde's upright cross at its corner.
    const QImage bild = Teile(*form).PaintBox->Bild();
    EXPECT_NE(bild, form->BildPuffer()->Bild().convertToFormat(bild.format()));

    // A calculation afterwards starts from the solved grid: two truncating sweeps move it
    // by a few units only.
    const auto geloest = std::make_unique<TRaster>(form->Modell().Raster());
    QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
    EXPECT_EQ(Status().left(16), QStringLiteral("2 Iterationen  (")) << Status().toStdString();
    EXPECT_LE(GroessteAenderung(*geloest), 4);
    EXPECT_GT(GroessteAenderung(*geloest), 0);
}

TEST_F(BerechnungExtrasTest, NothingHappensDuringACalculationOrInTheEditMode)
{
    Oeffnen();
    ASSERT_FALSE(HasFatalFailure());
    const auto vorher = std::make_unique<TRaster>(form->Modell().Raster());

    // Pressed from inside the run's event processing.
    bool rechnete = false;
    QString unterwegs;
    QTimer::singleShot(0, form.get(), [&] {
        rechnete = form->Rechnet();
        QTest::keyClick(form.get(), Qt::Key_F5);
        unterwegs = Status();
    });
    QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
    EXPECT_TRUE(rechnete);
    EXPECT_FALSE(unterwegs.startsWith(QStringLiteral("Sofort"))) << unterwegs.toStdString();
    // Only the two sweeps changed the grid.
    const auto zweiSweeps = std::make_unique<TRaster>(*vorher);
    for (int k = 0; k < 2; ++k)
        SweepZeilenweise(*zweiSweeps, zweiSweeps->AnzHor - 2, zweiSweeps->AnzVer - 2);
    EXPECT_EQ(GroessteAenderung(*zweiSweeps), 0);

    QTest::mouseClick(Teile(*form).InstallModeBtn, Qt::LeftButton);
    ASSERT_TRUE(Teile(*form).InstallModeBtn->Down());
    const auto imModus = std::make_unique<TRaster>(form->Modell().Raster());
    extras->SofortLoesenAktion()->trigger();
    EXPECT_EQ(GroessteAenderung(*imModus), 0);
    QTimer::singleShot(0, form.get(), [&] {
        EXPECT_FALSE(extras->SofortLoesenAktion()->isEnabled());
        form->Extras()->Menu()->close();
    });
    form->Extras()->Menu()->exec();
}

TEST_F(BerechnungExtrasTest, ExportWritesTheGridAsItIsAndReportsAFailure)
{
    Oeffnen();
    ASSERT_FALSE(HasFatalFailure());
    const std::filesystem::path hier = ordner.path().toStdString();
    extras->SofortLoesenAktion()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!extras->Loest(), 60000);

    std::optional<QString> wahl = ordner.filePath(QStringLiteral("werte.csv"));
    extras->WerteDialogZeigen = [&] { return wahl; };
    extras->WerteExportierenAktion()->trigger();
    EXPECT_EQ(
        Lesen(hier / "werte.csv"), WerteTabelle(form->Modell().Raster(), form->Modell().Dach));

    // Cancelled: nothing written.
    const std::set<std::string> vorher = Eintraege(hier);
    wahl = std::nullopt;
    extras->WerteExportierenAktion()->trigger();
    EXPECT_EQ(Eintraege(hier), vorher);

    // A folder of that name: the message, and the folder as it was.
    std::filesystem::create_directory(hier / "ordner.csv");
    wahl = ordner.filePath(QStringLiteral("ordner.csv"));
    QString titel;
    QString meldung;
    BeimNaechstenModalen([&](QWidget* fenster) {
        auto* box = qobject_cast<QMessageBox*>(fenster);
        ASSERT_NE(box, nullptr);
        titel = box->windowTitle();
        meldung = box->text();
        box->accept();
    });
    extras->WerteExportierenAktion()->trigger();
    EXPECT_EQ(titel, QStringLiteral("Info"));
    EXPECT_EQ(meldung, QStringLiteral("Werte nicht gespeichert"));
    EXPECT_TRUE(std::filesystem::is_empty(hier / "ordner.csv"));
}

} // namespace

namespace {

// A solve that takes longer than a blink goes beside the window, which keeps answering. Escape
// cancels it and leaves the grid as it was; a solve left alone is written back once, proven
// exact. A fast machine solves even the largest roof within a blink, so the blink is none here.
TEST_F(BerechnungExtrasTest, ALongSolveRunsBesideTheWindowAndEscapeCancelsIt)
{
    TEinstellungen werte;
    werte.AnzHor = 499;
    werte.AnzVer = 499;
    FensterTest::Oeffnen(werte);
    ASSERT_FALSE(HasFatalFailure());
    extras = form->findChild<BerechnungExtras*>();
    ASSERT_NE(extras, nullptr);
    extras->Augenblick = std::chrono::milliseconds(0);
    const auto vorher = std::make_unique<TRaster>(form->Modell().Raster());

    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_TRUE(extras->Loest());
    EXPECT_EQ(form->SitzungsZustand().AktuellerModus(), Modus::Loesen);
    EXPECT_FALSE(Teile(*form).EinstellPanel->isEnabled());
    EXPECT_FALSE(form->Darf(Aktion::Rechnen));
    // The window answers: events run, the status shows the progress.
    QTRY_VERIFY(Status().startsWith(QString::fromUtf8("Sofort lösen … ")));
    // Allowed: it only reads the grid the solve has not touched.
    int dialoge = 0;
    form->BmpSaveDialogZeigen = [&](const BildDialogWahl&) -> std::optional<BildDialogWahl> {
        ++dialoge;
        return std::nullopt;
    };
    form->SavePicBtnClick();
    EXPECT_EQ(dialoge, 1);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!extras->Loest(), 60000);
    EXPECT_EQ(Status(), QString::fromUtf8("Sofort lösen abgebrochen, Feld unverändert"));
    EXPECT_EQ(GroessteAenderung(*vorher), 0);
    EXPECT_TRUE(Teile(*form).EinstellPanel->isEnabled());
    EXPECT_EQ(form->SitzungsZustand().AktuellerModus(), Modus::Normal);

    // Left alone this time: written back whole, and the status says it is exact.
    extras->SofortLoesen();
    ASSERT_TRUE(extras->Loest());
    QTRY_VERIFY_WITH_TIMEOUT(!extras->Loest(), 240000);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Sofort gelöst \\(\\d+ ms, exakt\\)$"))
                    .match(Status())
                    .hasMatch())
        << Status().toStdString();
    EXPECT_GT(GroessteAenderung(*vorher), 8192);
    EXPECT_EQ(QString::fromStdString(form->SitzungsZustand().LetzterEndText()), Status());

    // Closing the window while a solve runs ends it without waiting for the result.
    extras->SofortLoesen();
    ASSERT_TRUE(extras->Loest());
    form.reset();
}

} // namespace
