// What the closing of the program's windows and dialogs does to the main window: the help
// window sets the probes back as the About window does; a cancelled picture export and its
// "Info" box leave the probes, but mark the field's paint cycle due, as every window that
// covered it. Also the comparison bar that shows again when the edit mode is left.
#include "app/help_form.h"
#include "app/main_form.h"
#include "display/sonden.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/toggle_gruppe.h"
#include "ui_hilfen.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>

using namespace dachvis;
using test::Teile;
namespace fs = std::filesystem;

namespace {

using test::BeimNaechstenModalen;

class FensterSchliessen : public test::FensterTest
{
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        OeffnenMitRaster(40, 20);
        ASSERT_FALSE(HasFatalFailure());
        form->HelpFormSetzen(&hilfe);
        // Both probes away from their corners.
        QTest::mouseClick(Teile(*form).PaintBox, Qt::LeftButton, Qt::NoModifier, { 200, 150 });
        QTest::mouseClick(Teile(*form).PaintBox, Qt::RightButton, Qt::NoModifier, { 300, 250 });
        QApplication::processEvents();
        ASSERT_NE(form->SitzungsZustand().RSonde().PosHor, 0);
        ASSERT_FALSE(Teile(*form).PaintBox->PaintFaellig());
        // Counts the field's paint cycles.
        const auto zyklus = Teile(*form).PaintBox->OnPaint;
        Teile(*form).PaintBox->OnPaint = [this, zyklus] {
            ++zyklen;
            zyklus();
        };
        rVorher = form->SitzungsZustand().RSonde();
        gVorher = form->SitzungsZustand().GSonde();
        lVorher = Teile(*form).LPunktLabel->text();
    }

    void TearDown() override
    {
        if (form)
            form->HelpFormSetzen(nullptr);
        FensterTest::TearDown();
    }

    bool SondenUnveraendert() const
    {
        return form->SitzungsZustand().RSonde().PosHor == rVorher.PosHor
            && form->SitzungsZustand().RSonde().PosVer == rVorher.PosVer
            && form->SitzungsZustand().GSonde().PosHor == gVorher.PosHor
            && form->SitzungsZustand().GSonde().PosVer == gVorher.PosVer
            && Teile(*form).LPunktLabel->text() == lVorher;
    }

    // Paint cycles of the field once everything pending has been handled.
    int ZyklenDanach()
    {
        QApplication::processEvents();
        QApplication::processEvents();
        return zyklen;
    }

    THelpForm hilfe;
    int zyklen = 0;
    TSonde rVorher;
    TSonde gVorher;
    QString lVorher;
};

TEST_F(FensterSchliessen, ClosingTheHelpWindowSetsTheProbesBack)
{
    for (const bool knopf : { true, false }) {
        QTest::mouseClick(Teile(*form).PaintBox, Qt::LeftButton, Qt::NoModifier, { 200, 150 });
        ASSERT_NE(form->SitzungsZustand().RSonde().PosHor, 0);
        QApplication::processEvents();
        zyklen = 0;
        BeimNaechstenModalen([&](QWidget* fenster) {
            ASSERT_EQ(fenster, &hilfe);
            if (knopf)
                QTest::mouseClick(hilfe.BitBtn1, Qt::LeftButton);
            else
                hilfe.close();
        });
        QTest::mouseClick(Teile(*form).HelpBtn, Qt::LeftButton);
        EXPECT_EQ(form->SitzungsZustand().RSonde().PosHor, 0) << knopf;
        EXPECT_EQ(form->SitzungsZustand().RSonde().PosVer, 0) << knopf;
        EXPECT_EQ(form->SitzungsZustand().GSonde().PosHor, form->Modell().Dach.SizeHor) << knopf;
        EXPECT_EQ(form->SitzungsZustand().GSonde().PosVer, form->Modell().Dach.SizeVer) << knopf;
        EXPECT_TRUE(Teile(*form).LPunktLabel->text().startsWith(QStringLiteral("R-Sonde (0")))
            << Teile(*form).LPunktLabel->text().toStdString();
        EXPECT_EQ(ZyklenDanach(), 1) << knopf;
    }
}

TEST_F(FensterSchliessen, CancelledExportDialogRepaintsButLeavesTheProbes)
{
    bool gesehen = false;
    BeimNaechstenModalen([&](QWidget* fenster) {
        gesehen = fenster == Teile(*form).BmpSaveDialog;
        Teile(*form).BmpSaveDialog->reject();
    });
    zyklen = 0;
    QTest::mouseClick(Teile(*form).SavePicBtn, Qt::LeftButton);
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(Teile(*form).PaintBox->PaintFaellig());
    EXPECT_TRUE(SondenUnveraendert());
    EXPECT_EQ(ZyklenDanach(), 1);
    EXPECT_TRUE(SondenUnveraendert());
}

// The export fails on a folder where the picture should go. The box is a plain one: caption
// "Info", the text, an OK button and no symbol.
TEST_F(FensterSchliessen, InfoBoxHasNoSymbolRepaintsAndLeavesTheProbes)
{
    fs::create_directory(fs::path(ordner.path().toStdString()) / "Ordner.BMP");
    BeimNaechstenModalen([&](QWidget* fenster) {
        ASSERT_EQ(fenster, Teile(*form).BmpSaveDialog);
        auto* name
            = Teile(*form).BmpSaveDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // The full name: the dialog may start in the folder of an earlier test.
        name->setText(ordner.filePath(QStringLiteral("Ordner")));
        static_cast<QDialog*>(Teile(*form).BmpSaveDialog)->accept();
    });
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::Critical;
    bool ohneBild = false;
    int knoepfe = 0;
    QApplication::processEvents();
    // The box follows the dialog; its handler is armed once the dialog is gone.
    QObject::connect(
        Teile(*form).BmpSaveDialog, &QDialog::finished, form.get(),
        [&] {
            BeimNaechstenModalen([&](QWidget* fenster) {
                auto* box = qobject_cast<QMessageBox*>(fenster);
                ASSERT_NE(box, nullptr);
                titel = box->windowTitle();
                text = box->text();
                symbol = box->icon();
                ohneBild = box->iconPixmap().isNull();
                knoepfe = static_cast<int>(box->buttons().size());
                box->button(QMessageBox::Ok)->click();
            });
        },
        Qt::SingleShotConnection);
    zyklen = 0;
    QTest::mouseClick(Teile(*form).SavePicBtn, Qt::LeftButton);

    EXPECT_EQ(titel, QStringLiteral("Info"));
    EXPECT_EQ(text, QStringLiteral("Bilddaten nicht gespeichert"));
    EXPECT_EQ(symbol, QMessageBox::NoIcon);
    EXPECT_TRUE(ohneBild);
    EXPECT_EQ(knoepfe, 1);
    // One cycle refreshes BildPuffer before the picture is read, one follows the box.
    EXPECT_TRUE(Teile(*form).PaintBox->PaintFaellig());
    EXPECT_EQ(ZyklenDanach(), 2);
    EXPECT_TRUE(SondenUnveraendert());
}

QRgb Balken(TMainForm& form, int k)
{
    const Rect r = KaestchenRect(
        k, Teile(form).KaestchenPaintBox->width(), Teile(form).KaestchenPaintBox->height());
    return Teile(form).KaestchenPaintBox->Bild().pixel((r.left + r.right) / 2, r.top + 2)
        & 0xFFFFFF;
}

// On the old platform a control that becomes visible is painted: the bar that comes back
// when the edit mode is left shows its 17 grey boxes, not the comparison it showed before.
TEST_F(FensterSchliessen, BarShowingAgainAfterTheEditModeIsGrey)
{
    auto& r = form->Modell().Raster();
    r.Werte[RasterIndex(0, 0)] = ProzentToWert(40.0);
    r.Werte[RasterIndex(39, 19)] = ProzentToWert(42.9);
    QTest::mouseClick(Teile(*form).PaintBox, Qt::LeftButton, Qt::NoModifier, { 1, 1 });
    QTest::mouseClick(Teile(*form).PaintBox, Qt::RightButton, Qt::NoModifier,
        { Teile(*form).PaintBox->width() - 1, Teile(*form).PaintBox->height() - 1 });
    ASSERT_EQ(Balken(*form, KaestchenMitte - 1), 0xFF0000u);

    Teile(*form).InstallModeBtn->click();
    QApplication::processEvents();
    ASSERT_FALSE(Teile(*form).KaestchenPaintBox->isVisible());
    Teile(*form).InstallModeBtn->click();
    ASSERT_TRUE(Teile(*form).KaestchenPaintBox->isVisible());
    QApplication::processEvents();
    for (int k = 0; k < KaestchenAnzahl; ++k)
        EXPECT_EQ(Balken(*form, k), 0x808080u) << k;
}

} // namespace
