// The program's own windows open beside the main window, on whichever side the screen has room.
#include "app/fenster_platz.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using namespace dachvis;

TEST(FensterPlatz, BesideTheMainWindowWhereTheScreenHasRoom)
{
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GE(frei.width(), 600);
    struct Fall
    {
        int hauptLinks;
        int erwarteteLinks; // of the new window; -1: at the screen's right end
    };
    const int mitte = frei.left() + frei.width() / 2 - 100;
    const Fall faelle[] = {
        { frei.left() + 10, frei.left() + 10 + 200 + 8 }, // room on the right
        { frei.right() + 1 - 200, frei.right() + 1 - 200 - 8 - 150 }, // only on the left
        { mitte, mitte + 200 + 8 }, // both: the right
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.hauptLinks);
        QWidget haupt;
        haupt.setGeometry(fall.hauptLinks, frei.top() + 20, 200, 150);
        QWidget neu;
        neu.resize(150, 100);
        NebenDemHauptfenster(neu, haupt);
        EXPECT_EQ(neu.pos().x(), fall.erwarteteLinks);
        EXPECT_EQ(neu.pos().y(), haupt.frameGeometry().top());
        EXPECT_FALSE(QRect(neu.pos(), neu.size()).intersects(haupt.frameGeometry()));
    }
    // No room on either side: as far towards the side with more room as the screen allows.
    QWidget haupt;
    haupt.setGeometry(frei.left() + 40, frei.top(), frei.width() - 60, 150);
    QWidget neu;
    neu.resize(150, 100);
    NebenDemHauptfenster(neu, haupt);
    EXPECT_EQ(neu.pos().x(), frei.left());
}
