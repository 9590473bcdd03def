// Pasting on the real X11 platform while no program owns the selection or the clipboard:
// a middle click, Ctrl+V and Shift+Insert into every editable view of the program may
// insert nothing, but must not bring it down. A paste with content still goes through.
#include "../ui/fenster_teile.h"
#include "../ui/fenster_test.h"
#include "../ui/ui_hilfen.h"
#include "app/help_form.h"
#include "app/show_param.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <initializer_list>

using namespace dachvis;

namespace {

using test::BeimNaechstenModalen;
using test::Teile;

// Gives up whatever this process owns; afterwards nobody owns either selection on the test's
// own X server, which is what a user meets after the program that held it has quit.
void NiemandBesitztDieAuswahl()
{
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear(QClipboard::Selection);
    ablage->clear(QClipboard::Clipboard);
    QCoreApplication::processEvents();
}

// The three ways to paste into a focused view.
void Einfuegen(QWidget* ziel, QWidget* mausZiel)
{
    QTest::mouseClick(mausZiel, Qt::MiddleButton, {}, QPoint(12, 8));
    QTest::keyClick(ziel, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(ziel, Qt::Key_Insert, Qt::ShiftModifier);
    QCoreApplication::processEvents();
}

class HilfeEinfuegen : public test::FensterTest
{
};

TEST_F(HilfeEinfuegen, PasteWithoutOwnerLeavesTheTextAsItWas)
{
    NiemandBesitztDieAuswahl();
    ASSERT_NE(QGuiApplication::clipboard()->mimeData(QClipboard::Selection), nullptr);
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData(QClipboard::Selection)->formats().isEmpty());

    THelpForm hilfe;
    QString vorher;
    QString nachher;
    bool offen = false;
    BeimNaechstenModalen([&](QWidget* fenster) {
        offen = fenster == &hilfe;
        vorher = hilfe.Anzeige->toPlainText();
        hilfe.Anzeige->setFocus();
        Einfuegen(hilfe.Anzeige, hilfe.Anzeige->viewport());
        nachher = hilfe.Anzeige->toPlainText();
        QTest::mouseClick(hilfe.BitBtn1, Qt::LeftButton);
    });
    hilfe.HelpBtnClick();

    EXPECT_TRUE(offen);
    EXPECT_FALSE(vorher.isEmpty());
    EXPECT_EQ(nachher, vorher);
}

TEST_F(HilfeEinfuegen, PasteWithContentStillInserts)
{
    THelpForm hilfe;
    hilfe.Anzeige->setPlainText(QStringLiteral("Hilfe"));
    hilfe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hilfe));
    hilfe.Anzeige->setFocus();
    hilfe.Anzeige->moveCursor(QTextCursor::End);

    QGuiApplication::clipboard()->setText(QStringLiteral(" Ablage"), QClipboard::Clipboard);
    QTest::keyClick(hilfe.Anzeige, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(hilfe.Anzeige->toPlainText(), QStringLiteral("Hilfe Ablage"));

    // The middle click puts the cursor where it clicks: at the end of the only line.
    QGuiApplication::clipboard()->setText(QStringLiteral(" Auswahl"), QClipboard::Selection);
    QTest::mouseClick(hilfe.Anzeige->viewport(), Qt::MiddleButton, {},
        QPoint(hilfe.Anzeige->viewport()->width() - 5, 8));
    EXPECT_EQ(hilfe.Anzeige->toPlainText(), QStringLiteral("Hilfe Ablage Auswahl"));
    NiemandBesitztDieAuswahl();
}

// Every edit line of the main window and of its dialogs: the number fields, the colour
// scheme's edit line, the parameter dialog's fields and the file dialogs' name lines.
TEST_F(HilfeEinfuegen, EditLinesOfTheWindowAndItsDialogsTakeAPasteWithoutOwner)
{
    Oeffnen(TEinstellungen {});
    ASSERT_FALSE(HasFatalFailure());
    NiemandBesitztDieAuswahl();

    for (QWidget* dialog : std::initializer_list<QWidget*> {
             Teile(*form).ShowParam, Teile(*form).BmpSaveDialog, Teile(*form).ParSaveDialog }) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    int geprueft = 0;
    for (QLineEdit* feld : form->findChildren<QLineEdit*>()) {
        if (!feld->isVisible())
            continue;
        SCOPED_TRACE(feld->objectName().toStdString() + " " + feld->text().toStdString());
        const QString vorher = feld->text();
        feld->activateWindow();
        feld->setFocus();
        Einfuegen(feld, feld);
        EXPECT_EQ(feld->text(), vorher);
        ++geprueft;
    }
    // 14 number fields, the colour box, 5 in the parameter dialog, one in each file dialog.
    EXPECT_GE(geprueft, 22);
    for (QWidget* dialog : std::initializer_list<QWidget*> {
             Teile(*form).ShowParam, Teile(*form).BmpSaveDialog, Teile(*form).ParSaveDialog })
        dialog->hide();
}

} // namespace
