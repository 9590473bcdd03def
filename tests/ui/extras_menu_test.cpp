// The Extras menu button: its place in the tool strip, its sections and its shortcuts.
#include "app/extras_menu.h"
#include "app/main_form_teile.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "platform/qt/toggle_gruppe.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

using namespace dachvis;
using namespace dachvis::test;

namespace {

using ExtrasMenuTest = FensterTest;

// The button's right edge is checked against HelpBtn before and after the strip is widened, so a
// button placed once at a fixed position passes the first check and fails the second.
TEST_F(ExtrasMenuTest, SitsLeftOfHelpAndMovesWithIt)
{
    Oeffnen(TEinstellungen {});
    ASSERT_FALSE(HasFatalFailure());
    QToolButton* knopf = form->Extras()->Knopf();
    EXPECT_EQ(knopf->parentWidget(), Teile(*form).ToolPanel);
    // QRect::right() is left + width - 1, so adding 1 gives the first column past the button. A
    // button at x 100 and 25 wide has right() 124 and needs HelpBtn at x 130.
    EXPECT_EQ(knopf->geometry().right() + 1, Teile(*form).HelpBtn->x() - 5);
    // Right of everything the strip had before.
    EXPECT_GT(knopf->x(), Teile(*form).RPunktLabel->geometry().right());

    form->resize(form->width() + 100, form->height());
    QApplication::processEvents();
    EXPECT_EQ(knopf->geometry().right() + 1, Teile(*form).HelpBtn->x() - 5);
}

TEST_F(ExtrasMenuTest, VisibleInBothModes)
{
    Oeffnen(TEinstellungen {});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(form->Extras()->Knopf()->isVisible());
    QTest::mouseClick(Teile(*form).InstallModeBtn, Qt::LeftButton);
    // Without this check a click that missed would leave the mode as it was, and the visibility
    // test below would just repeat the first one.
    ASSERT_TRUE(Teile(*form).InstallModeBtn->Down());
    EXPECT_TRUE(form->Extras()->Knopf()->isVisible());
}

TEST_F(ExtrasMenuTest, SectionsKeepTheirOrderAndShortcutsWorkWithMenuClosed)
{
    Oeffnen(TEinstellungen {});
    ASSERT_FALSE(HasFatalFailure());
    int spaeter = 0;
    int frueher = 0;
    // B is added before A although its section comes later, so a menu that merely appended its
    // entries would fail the order check. The callbacks refer to locals of this test while form
    // lives on until TearDown; nothing may trigger the actions after the body ends.
    QAction* b = form->Extras()->Aktion(
        ExtrasMenu::Abschnitt::Bericht, QStringLiteral("B"), [&] { ++spaeter; });
    QAction* a = form->Extras()->Aktion(
        ExtrasMenu::Abschnitt::Bearbeiten, QStringLiteral("A"), [&] { ++frueher; },
        QKeySequence(Qt::CTRL | Qt::Key_F12));
    const QList<QAction*> eintraege = form->Extras()->Menu()->actions();
    EXPECT_LT(eintraege.indexOf(a), eintraege.indexOf(b));

    // The shortcut needs an active window. The menu is never opened here, so the key has to reach
    // A through the window.
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(frueher, 1);
    b->trigger();
    EXPECT_EQ(spaeter, 1);

    bool zustand = false;
    QAction* schalter = form->Extras()->Schalter(
        ExtrasMenu::Abschnitt::Anzeige, QStringLiteral("S"), false, [&](bool an) { zustand = an; });
    // Triggering flips the state from the false given above, and the callback receives the new
    // value, true.
    schalter->trigger();
    EXPECT_TRUE(zustand);
    EXPECT_TRUE(schalter->isChecked());
}

} // namespace
