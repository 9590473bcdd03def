// The paint area: its screen image, when the paint cycle runs, drawing that shows at once,
// and the mouse reports.
#include "platform/qt/paint_box.h"
#include "platform/qt/qt_canvas.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace dachvis;

namespace {

// Counts the paint events a widget receives, and where.
class PaintZaehler : public QObject
{
public:
    // Kept in arrival order and not emptied between steps, so a test clears it after Zeigen() to
    // drop the paints that came with the showing.
    std::vector<QRect> bereiche;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint)
            bereiche.push_back(static_cast<QPaintEvent*>(ereignis)->rect());
        // False passes the event on to the box. True would swallow it, and the box could not paint
        // at all.
        return false;
    }
};

class PaintBoxTest : public ::testing::Test
{
protected:
    TPaintBox box;
    int zyklen = 0;
    PaintZaehler zaehler;

    void SetUp() override
    {
        // Sized before OnPaint is set, so nothing this resize causes can raise zyklen.
        box.resize(120, 80);
        box.OnPaint = [this] {
            ++zyklen;
            box.canvas().SetBrushColor(Rgb(0, 0, 255));
            box.canvas().FillRect({ 0, 0, box.width(), box.height() });
        };
        box.installEventFilter(&zaehler);
    }

    // An ASSERT in here leaves this helper, not the calling test. The last processEvents()
    // delivers paints still queued, so zyklen has settled when a test reads it.
    void Zeigen()
    {
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QApplication::processEvents();
    }
};

TEST_F(PaintBoxTest, CycleRunsAtFirstShowingRepaintRequestAndResizeOnly)
{
    Zeigen();
    EXPECT_EQ(zyklen, 1);
    EXPECT_EQ(box.Bild().pixel(5, 5), qRgb(0, 0, 255));

    // A paint event of Qt's own (an expose) only copies the image.
    box.update();
    // update() merely queues a paint, so it has to be delivered here; the repaint() below paints
    // synchronously.
    QApplication::processEvents();
    box.repaint();
    EXPECT_EQ(zyklen, 1);

    // Marks the cycle as due without running it: the count stays at 1 until the events are
    // processed, then becomes 2 and the mark is gone.
    box.Invalidate();
    EXPECT_TRUE(box.PaintFaellig());
    EXPECT_EQ(zyklen, 1);
    QApplication::processEvents();
    EXPECT_EQ(zyklen, 2);
    EXPECT_FALSE(box.PaintFaellig());

    box.resize(200, 90);
    QApplication::processEvents();
    EXPECT_EQ(zyklen, 3);
    EXPECT_EQ(box.Bild().size(), QSize(200, 90));
    EXPECT_EQ(box.Bild().pixel(199, 89), qRgb(0, 0, 255));
}

TEST_F(PaintBoxTest, DrawingOutsideTheCycleShowsAtOnce)
{
    Zeigen();
    zaehler.bereiche.clear();
    box.canvas().SetBrushColor(Rgb(255, 0, 0));
    box.canvas().FillRect({ 10, 20, 15, 30 });
    // The paint event came before FillRect returned, for the changed rectangle.
    ASSERT_EQ(zaehler.bereiche.size(), 1u);
    // Rect takes right and bottom as exclusive edges, QRect takes width and height: 10 to 15 and
    // 20 to 30 make 5 by 10.
    EXPECT_EQ(zaehler.bereiche[0], QRect(10, 20, 5, 10));
    EXPECT_EQ(box.Bild().pixel(12, 25), qRgb(255, 0, 0));
    EXPECT_EQ(zyklen, 1);
}

TEST_F(PaintBoxTest, CycleRunNowIsShownInOnePaint)
{
    Zeigen();
    zaehler.bereiche.clear();
    box.OnPaint = [this] {
        ++zyklen;
        box.canvas().SetBrushColor(Rgb(0, 255, 0));
        for (int i = 0; i < 10; ++i)
            box.canvas().FillRect({ i * 10, 0, i * 10 + 5, 10 });
    };
    box.PaintJetzt();
    EXPECT_EQ(zyklen, 2);
    ASSERT_EQ(zaehler.bereiche.size(), 1u);
    // One rectangle around all ten bars, gaps included: the last bar starts at 90 and ends before
    // 95.
    EXPECT_EQ(zaehler.bereiche[0], QRect(0, 0, 95, 10));
    EXPECT_EQ(box.Bild().pixel(92, 2), qRgb(0, 255, 0));
}

TEST_F(PaintBoxTest, ScreenImageFollowsTheSizeWhileHidden)
{
    // The box is not shown here. Qt holds back resize events of hidden widgets, yet the image must
    // already have the new size.
    box.resize(33, 44);
    EXPECT_EQ(box.Bild().size(), QSize(33, 44));
    EXPECT_EQ(box.canvas().Width(), 33);
    box.resize(0, 44);
    EXPECT_EQ(box.canvas().Width(), 0);
    // Drawing on an area without pixels does nothing and does not fail.
    box.canvas().FillRect({ 0, 0, 10, 10 });
}

TEST_F(PaintBoxTest, ReportsMouseWithButtonsModifiersAndPositionsOutsideWhileHeld)
{
    Zeigen();
    struct Meldung
    {
        char art;
        Qt::MouseButton knopf;
        Qt::MouseButtons gehalten;
        Qt::KeyboardModifiers tasten;
        QPoint lage;
    };
    std::vector<Meldung> meldungen;
    box.OnMouseDown
        = [&](Qt::MouseButton k, Qt::MouseButtons g, Qt::KeyboardModifiers t, QPoint p) {
              meldungen.push_back({ 'D', k, g, t, p });
          };
    box.OnMouseMove = [&](Qt::MouseButtons g, Qt::KeyboardModifiers t, QPoint p) {
        meldungen.push_back({ 'M', Qt::NoButton, g, t, p });
    };
    box.OnMouseUp = [&](Qt::MouseButton k, Qt::MouseButtons g, Qt::KeyboardModifiers t, QPoint p) {
        meldungen.push_back({ 'U', k, g, t, p });
    };

    QTest::mousePress(&box, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 12));
    QTest::mouseMove(&box, QPoint(-5, -7));
    QTest::mouseRelease(&box, Qt::RightButton, Qt::NoModifier, QPoint(-5, -7));

    // A minimum, since extra moves may be reported. The checks therefore take the first entry and
    // the last two instead of fixed indexes.
    ASSERT_GE(meldungen.size(), 3u);
    EXPECT_EQ(meldungen.front().art, 'D');
    EXPECT_EQ(meldungen.front().knopf, Qt::RightButton);
    EXPECT_EQ(meldungen.front().gehalten, Qt::MouseButtons(Qt::RightButton));
    EXPECT_EQ(meldungen.front().tasten, Qt::KeyboardModifiers(Qt::ShiftModifier));
    EXPECT_EQ(meldungen.front().lage, QPoint(10, 12));
    const Meldung& zug = meldungen[meldungen.size() - 2];
    EXPECT_EQ(zug.art, 'M');
    EXPECT_EQ(zug.lage, QPoint(-5, -7));
    EXPECT_EQ(zug.gehalten, Qt::MouseButtons(Qt::RightButton));
    EXPECT_EQ(meldungen.back().art, 'U');
    EXPECT_EQ(meldungen.back().knopf, Qt::RightButton);
    // The held set is the state after the event: the press already contains its own button, the
    // release no longer does.
    EXPECT_EQ(meldungen.back().gehalten, Qt::MouseButtons());
}

} // namespace
