// Editing disturbances with the mouse on the real main window, and the parameter dialog.
#include "app/num_edit.h"
#include "app/show_param.h"
#include "fenster_teile.h"
#include "stoerungen_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <tuple>

using namespace dachvis;
using dachvis::test::MeldungLesen;
using test::Teile;

namespace {

// Drives the edit mode of the main window with presses, motions and releases on the paint area and
// checks the boxes in the list, the drag mode, the cursor and single pixels. A box has to be
// selected by one press before a second press can drag it; motions with the button held then
// change its corners. ParameterDialog builds on the same set-up and opens the dialog of the
// selected box with a right click, types values and checks what comes back into the list.
class MausEditieren : public test::StoerungenFenster
{
protected:
    void SetUp() override
    {
        StoerungenFenster::SetUp();
        // A fatal failure leaves only the base class's SetUp, not this one, so it has to be asked
        // for before the window is used.
        if (HasFatalFailure())
            return;
        ModusUmschalten();
        ASSERT_TRUE(Teile(*form).InstallModeBtn->Down());
    }

    // A box, selected by a first press, as the user would have it before dragging.
    TStoerung& Selektiert(int x1, int y1, int x2, int y2, std::uint8_t rund = 0)
    {
        TStoerung& s = Hinzufuegen(x1, y1, x2, y2, rund);
        // The point has to lie inside the box: for (100, 100)-(200, 180) it is (150, 145). It must
        // not lie in an earlier box, since the lower number wins and the check below would fail.
        Klick(Qt::LeftButton, QPoint((x1 + x2) / 2, (y1 + y2) / 2 + 5));
        EXPECT_EQ(Liste().Selektiert, Liste().Anzahl);
        // The pointer moves away without a button: no drag mode is left over.
        Bewegen(QPoint(1, 1), Qt::NoButton);
        // This is the record in the list, so a test that reads it after a drag sees the new
        // corners.
        return s;
    }

    std::tuple<int, int, int, int> Box(const TStoerung& s) const
    {
        return { s.X1, s.Y1, s.X2, s.Y2 };
    }
};

TEST_F(MausEditieren, AClickWithAnInsertButtonDownCreatesABoxAroundIt)
{
    QTest::mouseClick(Teile(*form).InsertKonstRectBtn, Qt::LeftButton);
    Klick(Qt::LeftButton, QPoint(100, 100));

    ASSERT_EQ(Liste().Anzahl, 1);
    const TStoerung& s = Liste().Stoerung(1);
    // The new box is 50 wide and 40 high with the click at its centre: 100 - 25 = 75 and 100 + 25
    // = 125 across, 100 - 20 = 80 and 100 + 20 = 120 down.
    EXPECT_EQ(Box(s), std::make_tuple(75, 80, 125, 120));
    EXPECT_EQ(s.Art, 1);
    EXPECT_EQ(s.Rund, 0);
    EXPECT_EQ(s.Widerstand, 100.0);
    // 0 stands for no selection, as the list counts from 1: a new box still needs a press before
    // it can be dragged.
    EXPECT_EQ(Liste().Selektiert, 0);
    // Entry 128 whatever the resistance, right and bottom edges excluded.
    EXPECT_EQ(Bildpunkt(75, 80), Tabelle(128));
    EXPECT_EQ(Bildpunkt(124, 119), Tabelle(128));
    EXPECT_NE(Bildpunkt(125, 100), Tabelle(128));
    EXPECT_FALSE(Teile(*form).InsertKonstRectBtn->Down());
    EXPECT_EQ(Teile(*form).PaintBox->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(Teile(*form).SaveParSpeedButton->isEnabled());
    EXPECT_TRUE(Teile(*form).PurgeSpeedButton->isEnabled());

    QTest::mouseClick(Teile(*form).InsertFluidRectBtn, Qt::LeftButton);
    Klick(Qt::LeftButton, QPoint(300, 200));
    ASSERT_EQ(Liste().Anzahl, 2);
    EXPECT_EQ(Liste().Stoerung(2).Art, 4);
    EXPECT_FALSE(Teile(*form).InsertFluidRectBtn->Down());
}

TEST_F(MausEditieren, TheHundredAndFirstIsRefusedAndTheButtonReleasedAllTheSame)
{
    // Fills the list to its limit directly. The boxes lie far from (300, 300), so the pixel
    // checked at the end can only show a newly inserted box.
    for (int k = 0; k < MaxStoerungen; ++k)
        Hinzufuegen(10, 10, 20, 20);
    QTest::mouseClick(Teile(*form).InsertKonstRectBtn, Qt::LeftButton);
    QString text, titel;
    // Has to be set up before the click: the message box is modal and would otherwise wait for a
    // user.
    MeldungLesen(text, titel);
    Klick(Qt::LeftButton, QPoint(300, 300));

    EXPECT_EQ(text, QString::fromUtf8("Maximalzahl Störungen erreicht"));
    EXPECT_EQ(titel, QStringLiteral(" Achtung  "));
    EXPECT_EQ(Liste().Anzahl, MaxStoerungen);
    EXPECT_FALSE(Teile(*form).InsertKonstRectBtn->Down());
    EXPECT_EQ(Teile(*form).PaintBox->cursor().shape(), Qt::ArrowCursor);
    EXPECT_NE(Bildpunkt(300, 300), Tabelle(128));
}

TEST_F(MausEditieren, SelectingTakesOnePressAndMovingASecond)
{
    Hinzufuegen(100, 100, 160, 140);
    Druecken(Qt::LeftButton, QPoint(130, 125));
    EXPECT_EQ(Liste().Selektiert, 1);
    // The frame's corner handle is drawn at once.
    EXPECT_EQ(Bildpunkt(98, 98), 0x000000u);
    Bewegen(QPoint(150, 135), Qt::LeftButton);
    Loslassen(Qt::LeftButton, QPoint(150, 135));
    // The press that selects starts no drag, so the motion with the button held has left the
    // corners alone.
    EXPECT_EQ(Box(Liste().Stoerung(1)), std::make_tuple(100, 100, 160, 140));

    Bewegen(QPoint(130, 125), Qt::NoButton);
    Druecken(Qt::LeftButton, QPoint(130, 125));
    // Mode 0 moves the whole box, and -1, further down, means that no drag is on.
    EXPECT_EQ(Liste().ZiehModus, 0);
    EXPECT_EQ(BildschirmCursor(), Qt::SizeAllCursor);
    Bewegen(QPoint(150, 135), Qt::LeftButton);
    // The pointer went from (130, 125) to (150, 135), so 20 is added to both X and 10 to both Y.
    EXPECT_EQ(Box(Liste().Stoerung(1)), std::make_tuple(120, 110, 180, 150));
    // The old place shows the field again, the new one the box with its frame.
    EXPECT_EQ(Bildpunkt(105, 105), form->BildPuffer()->Bild().pixel(105, 105) & 0xFFFFFF);
    // A box of resistance 100 shows entry 255 here, while a freshly inserted one with the same
    // resistance is drawn with entry 128.
    EXPECT_EQ(Bildpunkt(150, 130), Tabelle(255));
    // The handle reaches two pixels beyond the corner: (120, 110) gives (118, 108), just as (100,
    // 100) gave (98, 98) before the move.
    EXPECT_EQ(Bildpunkt(118, 108), 0x000000u);
    Loslassen(Qt::LeftButton, QPoint(150, 135));
    // The release only resets the cursor; the drag mode ends with the next free motion.
    EXPECT_EQ(BildschirmCursor(), Qt::ArrowCursor);
    EXPECT_EQ(Liste().ZiehModus, 0);
    Bewegen(QPoint(150, 136), Qt::NoButton);
    EXPECT_EQ(Liste().ZiehModus, -1);
}

TEST_F(MausEditieren, APressOnTheExactCentreMovesRatherThanResizes)
{
    TStoerung& s = Selektiert(100, 100, 140, 130);
    // The centre is ((100 + 140) / 2, (100 + 130) / 2) = (120, 115). The step of (3, 2) must reach
    // all four coordinates; a resize would leave some of them behind.
    Druecken(Qt::LeftButton, QPoint(120, 115));
    EXPECT_EQ(Liste().ZiehModus, 0);
    EXPECT_EQ(BildschirmCursor(), Qt::SizeAllCursor);
    Bewegen(QPoint(123, 117), Qt::LeftButton);
    Loslassen(Qt::LeftButton, QPoint(123, 117));
    EXPECT_EQ(Box(s), std::make_tuple(103, 102, 143, 132));
}

TEST_F(MausEditieren, HandlesResizeByTheirRuleForRectanglesAndRoundBoxes)
{
    struct Fall
    {
        const char* name;
        // With 1, both coordinates that the handle changes get the same d, the larger part of the
        // step: (10, 4) gives 10, (-5, -2) gives -2. The bottom edge then takes X2 along as well:
        // a step of (3, 6) turns (200, 180) into (206, 186).
        std::uint8_t rund;
        // May lie slightly off the corner: (102, 178) still takes the bottom-left one at (100,
        // 180).
        QPoint griff;
        // Counted from the press, not from the corner: pressed at 102 and moved by -4, X1 goes
        // from 100 to 96, though the pointer stands at 98. An edge handle of a rectangle ignores
        // the part along the edge.
        QPoint schritt;
        Qt::CursorShape cursor;
        std::tuple<int, int, int, int> danach;
    };
    // The box (100, 100)-(200, 180): cx 150, cy 140.
    const Fall faelle[] = {
        { "top-right, rectangle", 0, { 200, 100 }, { 10, 4 }, Qt::SizeBDiagCursor,
            { 100, 104, 210, 180 } },
        { "top-right, round: d = 10", 1, { 200, 100 }, { 10, 4 }, Qt::SizeBDiagCursor,
            { 100, 110, 210, 180 } },
        { "top-left, round: d = -2", 1, { 100, 100 }, { -5, -2 }, Qt::SizeFDiagCursor,
            { 98, 98, 200, 180 } },
        { "top-left, round: d = 0", 1, { 100, 100 }, { -5, 0 }, Qt::SizeFDiagCursor,
            { 100, 100, 200, 180 } },
        { "left edge, rectangle", 0, { 100, 140 }, { -7, 30 }, Qt::SizeHorCursor,
            { 93, 100, 200, 180 } },
        { "bottom edge, rectangle", 0, { 150, 180 }, { 30, 6 }, Qt::SizeVerCursor,
            { 100, 100, 200, 186 } },
        { "bottom edge, round", 1, { 150, 180 }, { 3, 6 }, Qt::SizeVerCursor,
            { 100, 100, 206, 186 } },
        { "bottom-left, rectangle", 0, { 102, 178 }, { -4, 5 }, Qt::SizeBDiagCursor,
            { 96, 100, 200, 185 } },
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Empties the list for each case. Otherwise the box of the case before, at the same place
        // and with a lower number, would take the selecting click.
        Liste().Anzahl = 0;
        TStoerung& s = Selektiert(100, 100, 200, 180, f.rund);
        Druecken(Qt::LeftButton, f.griff);
        EXPECT_EQ(BildschirmCursor(), f.cursor);
        Bewegen(f.griff + f.schritt, Qt::LeftButton);
        Loslassen(Qt::LeftButton, f.griff + f.schritt);
        EXPECT_EQ(Box(s), f.danach);
        EXPECT_EQ(BildschirmCursor(), Qt::ArrowCursor);
    }
}

TEST_F(MausEditieren, AStepThatWouldInvertTheBoxIsRefusedAndMeasuredFromTheLastGoodPlace)
{
    TStoerung& s = Selektiert(100, 100, 140, 130);
    Druecken(Qt::LeftButton, QPoint(100, 115));
    ASSERT_EQ(Liste().ZiehModus, 2);
    // Would put X1 at 150, beyond X2 = 140, so the box stays as it is and LetzteX stays at 100.
    Bewegen(QPoint(150, 115), Qt::LeftButton);
    EXPECT_EQ(Box(s), std::make_tuple(100, 100, 140, 130));
    EXPECT_EQ(Liste().LetzteX, 100);
    // The next step counts from x = 100, not from 150.
    Bewegen(QPoint(130, 115), Qt::LeftButton);
    // 130 - 100 = 30 is added to X1. Counted from 150 the step would be -20 and X1 would end at
    // 80.
    EXPECT_EQ(Box(s), std::make_tuple(130, 100, 140, 130));
    Loslassen(Qt::LeftButton, QPoint(130, 115));
}

TEST_F(MausEditieren, AHandleGrabbedOnOneBoxGoesWithTheSelectionOfALaterBoxAroundThePoint)
{
    // Box 2 contains the bottom-right handle of box 1, away from its own handles.
    Selektiert(100, 100, 150, 140);
    Hinzufuegen(120, 120, 220, 200);
    Druecken(Qt::LeftButton, QPoint(150, 140));
    EXPECT_EQ(Liste().Selektiert, 2);
    // Mode 5 belongs to the bottom-right handle. The step of (10, 10) therefore changes X2 and Y2,
    // but of box 2: 220 becomes 230 and 200 becomes 210.
    EXPECT_EQ(Liste().ZiehModus, 5);
    Bewegen(QPoint(160, 150), Qt::LeftButton);
    Loslassen(Qt::LeftButton, QPoint(160, 150));
    EXPECT_EQ(Box(Liste().Stoerung(1)), std::make_tuple(100, 100, 150, 140));
    EXPECT_EQ(Box(Liste().Stoerung(2)), std::make_tuple(120, 120, 230, 210));
}

TEST_F(MausEditieren, WhereBoxesOverlapTheLowerNumberIsSelected)
{
    Hinzufuegen(100, 100, 200, 200);
    Hinzufuegen(150, 150, 250, 250);
    // The boxes share the square from 150 to 200, and the click falls in its middle.
    Klick(Qt::LeftButton, QPoint(175, 175));
    EXPECT_EQ(Liste().Selektiert, 1);
}

// The parameter dialog ---------------------------------------------------------------------

class ParameterDialog : public MausEditieren
{
protected:
    // A roof of one metre per 100 pixels.
    void SetUp() override
    {
        MausEditieren::SetUp();
        if (HasFatalFailure())
            return;
        // Set only after the window is open, because the size of the paint area is needed. From
        // here on a pixel is 0.01 m, so the tests can convert by dividing by 100.
        form->Modell().Dach.SizeHor = W() / 100.0;
        form->Modell().Dach.SizeVer = H() / 100.0;
    }

    // Right click at punkt; the dialog, if one opens, is handed to bearbeiten and then closed
    // by the button it names (or the window's close box, for nullptr). Returns whether one
    // opened.
    bool Rechtsklick(QPoint punkt, const std::function<QAbstractButton*(TShowParam&)>& bearbeiten)
    {
        bool geoeffnet = false;
        // Queued before the click, because a modal dialog keeps Klick from returning; the timer
        // then fires in the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TShowParam*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            geoeffnet = true;
            QAbstractButton* knopf = bearbeiten(*dialog);
            if (knopf)
                QTest::mouseClick(knopf, Qt::LeftButton);
            else
                dialog->close();
        });
        Klick(Qt::RightButton, punkt);
        // If no dialog opened, the timer may still be waiting. It has to run now, while the locals
        // it captured by reference exist; it finds no dialog and the result stays false.
        QCoreApplication::processEvents();
        return geoeffnet;
    }

    // A lone minus sign is no number and the field refuses it, so a user types the digits
    // first and puts the sign in front.
    static void Tippen(TNumRealEdit* feld, const char* text)
    {
        const QString zahl = QString::fromUtf8(text);
        // With the old text selected, the first digit typed replaces it.
        feld->selectAll();
        if (!zahl.startsWith(QLatin1Char('-'))) {
            QTest::keyClicks(feld, zahl);
            return;
        }
        QTest::keyClicks(feld, zahl.mid(1));
        // For "-2" the field holds "2" at this point; Home puts the cursor before it, so that the
        // minus lands in front.
        QTest::keyClick(feld, Qt::Key_Home);
        QTest::keyClick(feld, Qt::Key_Minus, Qt::NoModifier);
        ASSERT_EQ(feld->text(), zahl);
    }
};

TEST_F(ParameterDialog, ShowsTheBoxInMetresWithItsControls)
{
    Selektiert(100, 50, 250, 120, 1).Widerstand = 42.5;
    bool gesehen = false;
    EXPECT_TRUE(Rechtsklick(QPoint(150, 80), [&](TShowParam& d) -> QAbstractButton* {
        gesehen = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("ShowParam"));
        EXPECT_EQ(d.size(), QSize(169, 276));
        EXPECT_TRUE(d.RundCheckBox->isChecked());
        EXPECT_EQ(d.RundCheckBox->text(), QStringLiteral("rund"));
        // Pixels over 100: the corners (100, 50) and (250, 120) read 1.0, 0.5, 2.5 and 1.2 m.
        EXPECT_DOUBLE_EQ(d.X1NumRealEdit->Value(), 1.0);
        EXPECT_DOUBLE_EQ(d.Y1NumRealEdit->Value(), 0.5);
        EXPECT_DOUBLE_EQ(d.X2NumRealEdit->Value(), 2.5);
        EXPECT_DOUBLE_EQ(d.Y2NumRealEdit->Value(), 1.2);
        EXPECT_DOUBLE_EQ(d.WiderstandNumRealEdit->Value(), 42.5);
        EXPECT_EQ(d.WiderstandNumRealEdit->MaxValue, 100.0);
        EXPECT_EQ(d.OkBitBtn->text(), QStringLiteral("OK"));
        EXPECT_EQ(d.CancelBitBtn->text(), QStringLiteral("Abbr"));
        QStringList labels;
        for (const QLabel* l : d.findChildren<QLabel*>())
            labels << l->text();
        for (const char* text : { "X1  (m)", "Y1  (m)", "X2  (m)", "Y2  (m)", "Widerstand" })
            EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
        return d.CancelBitBtn;
    }));
    EXPECT_TRUE(gesehen);
}

TEST_F(ParameterDialog, OkClampsToTheRoofAndConvertsBackToPixels)
{
    TStoerung& s = Selektiert(100, 50, 250, 120);
    const double breite = form->Modell().Dach.SizeHor;
    ASSERT_TRUE(Rechtsklick(QPoint(150, 80), [&](TShowParam& d) -> QAbstractButton* {
        d.RundCheckBox->setChecked(true);
        Tippen(d.X1NumRealEdit, "-2");
        Tippen(d.X2NumRealEdit, QByteArray::number(breite + 3).constData());
        Tippen(d.Y1NumRealEdit, "0.255");
        Tippen(d.Y2NumRealEdit, "2");
        Tippen(d.WiderstandNumRealEdit, "-7");
        return d.OkBitBtn;
    }));
    // -2 m is raised to 0 and a value 3 m beyond the roof is cut to its width, which is the full
    // W() in pixels. 0.255 m is 25.5 pixels and rounds to 26; 2 m gives 200.
    EXPECT_EQ(s.X1, 0);
    EXPECT_EQ(s.X2, W());
    EXPECT_EQ(s.Y1, 26);
    EXPECT_EQ(s.Y2, 200);
    EXPECT_EQ(s.Rund, 1);
    // A negative resistance never reaches the record.
    EXPECT_EQ(s.Widerstand, 0.0);
    EXPECT_EQ(s.Art, 1);
    // Redrawn with entry 0 and its frame.
    EXPECT_EQ(Bildpunkt(W() / 2, 100), Tabelle(0));
    // The frame's handle in the middle of the upper edge, at Y1 = 26.
    EXPECT_EQ(Bildpunkt(W() / 2, 26), 0x000000u);
}

TEST_F(ParameterDialog, CancelAndTheCloseBoxLeaveEverythingButResetTheProbes)
{
    TStoerung& s = Selektiert(100, 50, 250, 120);
    // A copy, because s is the live record and would change along with the list.
    const TStoerung vorher = s;
    for (const bool knopf : { true, false }) {
        SCOPED_TRACE(knopf ? "Abbr" : "close box");
        // Both probes are first moved off their corners, or the check after the dialog would prove
        // nothing.
        form->SitzungsZustand().RSonde().PosHor = 1.0;
        form->SitzungsZustand().GSonde().PosHor = 1.0;
        EXPECT_TRUE(Rechtsklick(QPoint(150, 80), [&](TShowParam& d) -> QAbstractButton* {
            // Taken over, this would put X1 at pixel 10 instead of 100.
            Tippen(d.X1NumRealEdit, "0.1");
            return knopf ? d.CancelBitBtn : nullptr;
        }));
        EXPECT_EQ(Box(s), Box(vorher));
        // The main window is active again: both probes are back at their corners.
        EXPECT_EQ(form->SitzungsZustand().RSonde().PosHor, 0.0);
        EXPECT_EQ(form->SitzungsZustand().GSonde().PosHor, form->Modell().Dach.SizeHor);
    }
}

TEST_F(ParameterDialog, OpensOnlyOnTheSelectedDisturbance)
{
    Hinzufuegen(100, 50, 250, 120);
    const auto abbrechen = [](TShowParam& d) -> QAbstractButton* { return d.CancelBitBtn; };
    // The point lies in the box, but nothing is selected yet, and the right click does not select
    // it either.
    EXPECT_FALSE(Rechtsklick(QPoint(150, 80), abbrechen));
    EXPECT_EQ(Liste().Selektiert, 0);
    Klick(Qt::LeftButton, QPoint(150, 80));
    EXPECT_FALSE(Rechtsklick(QPoint(300, 300), abbrechen));
    // The bottom-right corner itself still counts as part of the box for the right click.
    EXPECT_TRUE(Rechtsklick(QPoint(250, 120), abbrechen));
}

} // namespace
