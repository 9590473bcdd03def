// The probes on the real main window: clicks place them, their markers and the comparison
// bar appear at once, activation sets them back to the corners, and the status bar follows
// the pointer.
#include "app/anwendung.h"
#include "app/main_form.h"
#include "app/main_form_teile.h"
#include "display/sonden.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "model/einstellungen.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/toggle_gruppe.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace dachvis;
using test::Teile;
namespace fs = std::filesystem;

namespace {

constexpr int NX = 40;
constexpr int NY = 20;

// Replaces each dot by the decimal sign of the system's locale, so "3.50" is expected as "3,50"
// where a comma is used. The expected texts can therefore hold no dot with another meaning.
QString Komma(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

class MainFormSondenTest : public test::FensterTest
{
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        OeffnenMitRaster(NX, NY);
        // An ASSERT that fails inside OeffnenMitRaster returns from that function alone. Without
        // this check the set-up would go on to use a form that may not be there.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(Raster().AnzHor, NX);
        ASSERT_EQ(Raster().AnzVer, NY);
    }

    TRaster& Raster() { return form->Modell().Raster(); }
    int W() const { return Teile(*form).PaintBox->width(); }
    int H() const { return Teile(*form).PaintBox->height(); }

    // Writes value and kind straight into the live grid. Neither the probes nor the picture learn
    // of it, so a test has to click or move afterwards to see the new value. Callers also write to
    // (NX, NY), one step past the used grid.
    void Setzen(int x, int y, double prozent, TPunktArt art = paFrei)
    {
        Raster().Werte[static_cast<std::size_t>(RasterIndex(x, y))] = ProzentToWert(prozent);
        Raster().Arten[static_cast<std::size_t>(RasterIndex(x, y))] = art;
    }

    // A roof of W/100 x H/100 m, so that a pixel is a centimetre.
    void ZentimeterDach()
    {
        // The divisor is a double: 350 pixels must become 3.5 m, and whole-number division would
        // cut the size to full metres.
        form->Modell().Dach.SizeHor = W() / 100.0;
        form->Modell().Dach.SizeVer = H() / 100.0;
    }

    void Klick(Qt::MouseButton knopf, QPoint punkt)
    {
        QTest::mouseClick(Teile(*form).PaintBox, knopf, Qt::NoModifier, punkt);
    }

    // Builds the event by hand so that the held buttons and points outside the area can be chosen
    // freely. sendEvent() delivers it before returning, so the status text can be read at once.
    void Bewegen(QPoint punkt, Qt::MouseButtons knoepfe = Qt::NoButton)
    {
        QMouseEvent ereignis(QEvent::MouseMove, QPointF(punkt),
            QPointF(Teile(*form).PaintBox->mapToGlobal(punkt)), Qt::NoButton, knoepfe,
            Qt::NoModifier);
        QApplication::sendEvent(Teile(*form).PaintBox, &ereignis);
    }

    // The mask removes the alpha byte, so 0xFFFF0000 from the image equals Rot, which is 0xFF0000.
    QRgb Bildpunkt(int x, int y) { return Teile(*form).PaintBox->Bild().pixel(x, y) & 0xFFFFFF; }
    // Samples box k in the middle of its width, two pixels below its top edge. The rectangle comes
    // from the widget's present size, so no positions are fixed here.
    QRgb Balken(int k)
    {
        const Rect r = KaestchenRect(
            k, Teile(*form).KaestchenPaintBox->width(), Teile(*form).KaestchenPaintBox->height());
        return Teile(*form).KaestchenPaintBox->Bild().pixel((r.left + r.right) / 2, r.top + 2)
            & 0xFFFFFF;
    }
};

constexpr QRgb Grau = 0x808080;
constexpr QRgb Gelb = 0xFFFF00;
constexpr QRgb Rot = 0xFF0000;
constexpr QRgb Gruen = 0x008000;
constexpr QRgb SchwarzPunkt = 0x000000;

TEST_F(MainFormSondenTest, FirstShowingSetsProbesToTheCornersWithTheirLabels)
{
    const auto& dach = form->Modell().Dach;
    EXPECT_EQ(form->SitzungsZustand().RSonde().PosHor, 0);
    EXPECT_EQ(form->SitzungsZustand().GSonde().PosHor, dach.SizeHor);
    EXPECT_EQ(form->SitzungsZustand().GSonde().PosVer, dach.SizeVer);
    EXPECT_EQ(form->SitzungsZustand().RSonde().Wert, Raster().Werte[RasterIndex(0, 0)]);
    // The last grid point is (39, 19), while the probe's position is the full roof size.
    EXPECT_EQ(form->SitzungsZustand().GSonde().Wert, Raster().Werte[RasterIndex(NX - 1, NY - 1)]);
    EXPECT_TRUE(Teile(*form).LPunktLabel->text().startsWith(Komma("R-Sonde (0.00/0.00) = ")))
        << Teile(*form).LPunktLabel->text().toStdString();
    EXPECT_TRUE(Teile(*form).RPunktLabel->text().startsWith(Komma("G-Sonde (15.00/10.00) = ")))
        << Teile(*form).RPunktLabel->text().toStdString();
    // The label grows with its text.
    EXPECT_GT(Teile(*form).LPunktLabel->width(), 100);
}

TEST_F(MainFormSondenTest, ClicksPlaceTheProbesAndLabelTheirReadings)
{
    ZentimeterDach();
    // The grid point under the pixel, cut to a whole number. In an area of 611 by 522, 350 * 40 /
    // 611 gives column 22 and 225 * 20 / 522 gives row 8.
    Setzen(350 * NX / W(), 225 * NY / H(), 57.5);
    Klick(Qt::LeftButton, { 350, 225 });
    EXPECT_EQ(Teile(*form).LPunktLabel->text(), Komma("R-Sonde (3.50/2.25) = 57.50"));

    Setzen(100 * NX / W(), 50 * NY / H(), 12.25);
    Klick(Qt::RightButton, { 100, 50 });
    EXPECT_EQ(Teile(*form).RPunktLabel->text(), Komma("G-Sonde (1.00/0.50) = 12.25"));
    EXPECT_EQ(Teile(*form).LPunktLabel->text(), Komma("R-Sonde (3.50/2.25) = 57.50"));

    // Another button places nothing.
    Klick(Qt::MiddleButton, { 10, 10 });
    EXPECT_DOUBLE_EQ(form->SitzungsZustand().RSonde().PosHor, 3.5);
    EXPECT_DOUBLE_EQ(form->SitzungsZustand().GSonde().PosHor, 1.0);
}

TEST_F(MainFormSondenTest, ClickOnTheRightAndBottomBorderReadsTheLastColumnAndRow)
{
    Setzen(NX - 1, NY - 1, 33.0);
    // A decoy one step past the grid. With a width of 611 the last pixel gives 610 * 40 / 611 =
    // 39.9, which must be cut to 39; rounding up to 40 would read this 99.
    Setzen(NX, NY, 99.0);
    Klick(Qt::LeftButton, { W() - 1, H() - 1 });
    EXPECT_EQ(form->SitzungsZustand().RSonde().Wert, ProzentToWert(33.0));
    Setzen(NX - 1, 0, 44.0);
    Klick(Qt::RightButton, { W() - 1, 0 });
    EXPECT_EQ(form->SitzungsZustand().GSonde().Wert, ProzentToWert(44.0));
}

TEST_F(MainFormSondenTest, InEditModeClicksPlaceNoProbe)
{
    Teile(*form).InstallModeBtn->SetDown(true);
    const QString vorher = Teile(*form).LPunktLabel->text();
    Klick(Qt::LeftButton, { 200, 200 });
    EXPECT_EQ(Teile(*form).LPunktLabel->text(), vorher);
    EXPECT_EQ(form->SitzungsZustand().RSonde().PosHor, 0);
}

TEST_F(MainFormSondenTest, MarkersShowAtOnceAndOldOnesAreErasedFromTheBuffer)
{
    Teile(*form).PaintBox->PaintJetzt();
    // copy() makes an independent image, which later drawing in the box cannot change.
    const QImage vorher = Teile(*form).PaintBox->Bild().copy();
    Klick(Qt::LeftButton, { 100, 100 });
    const int x = form->SitzungsZustand().RSonde().MarkeX;
    const int y = form->SitzungsZustand().RSonde().MarkeY;
    // The marker is 11 by 11 pixels and centred on the click: 100 - 5 = 95.
    EXPECT_EQ(x, 95);
    EXPECT_EQ(y, 95);
    // The two arms are sampled beside the centre, because the centre itself may carry the yellow
    // dot.
    EXPECT_EQ(Bildpunkt(x + 2, y + 5), SchwarzPunkt);
    EXPECT_EQ(Bildpunkt(x + 5, y + 2), SchwarzPunkt);

    // Moving the probe must put back the picture under the old marker, which the loop checks for
    // all 121 pixels.
    Klick(Qt::LeftButton, { 300, 200 });
    for (int dy = 0; dy < 11; ++dy)
        for (int dx = 0; dx < 11; ++dx)
            ASSERT_EQ(
                Teile(*form).PaintBox->Bild().pixel(x + dx, y + dy), vorher.pixel(x + dx, y + dy))
                << dx << "," << dy;
    EXPECT_EQ(Bildpunkt(form->SitzungsZustand().RSonde().MarkeX + 2,
                  form->SitzungsZustand().RSonde().MarkeY + 5),
        SchwarzPunkt);
    // What the user sees is the screen image.
    EXPECT_EQ(
        Teile(*form).PaintBox->grab().toImage().pixel(form->SitzungsZustand().RSonde().MarkeX + 2,
            form->SitzungsZustand().RSonde().MarkeY + 5)
            & 0xFFFFFF,
        SchwarzPunkt);
}

TEST_F(MainFormSondenTest, YellowDotMarksTheProbeNearerTheDrainValue)
{
    form->Modell().Dach.APunkt = 0;
    Setzen(0, 0, 10.0);
    Setzen(NX - 1, NY - 1, 30.0);
    Klick(Qt::LeftButton, { 1, 1 }); // (0, 0) would mean the centre to QTest
    Klick(Qt::RightButton, { W() - 1, H() - 1 });
    auto mitte = [&](const TSonde& s) { return Bildpunkt(s.MarkeX + 5, s.MarkeY + 5); };
    EXPECT_EQ(mitte(form->SitzungsZustand().RSonde()), Gelb);
    // The dot reaches one pixel from the centre; two pixels away the black arm shows again.
    EXPECT_EQ(Bildpunkt(form->SitzungsZustand().RSonde().MarkeX + 6,
                  form->SitzungsZustand().RSonde().MarkeY + 6),
        Gelb);
    EXPECT_EQ(Bildpunkt(form->SitzungsZustand().RSonde().MarkeX + 7,
                  form->SitzungsZustand().RSonde().MarkeY + 5),
        SchwarzPunkt);
    EXPECT_NE(mitte(form->SitzungsZustand().GSonde()), Gelb);

    // Equally far: 10 and 30 around 20.
    form->Modell().Dach.APunkt = 20;
    // The middle button moves no probe, but the click draws the markers again with the new drain
    // value. Both distances are now 10, and a tie gives neither probe the dot.
    Klick(Qt::MiddleButton, { 5, 5 });
    EXPECT_NE(Bildpunkt(form->SitzungsZustand().RSonde().MarkeX + 6,
                  form->SitzungsZustand().RSonde().MarkeY + 6),
        Gelb);
    EXPECT_NE(mitte(form->SitzungsZustand().GSonde()), Gelb);

    // Now the distances are 30 for the R probe and 10 for the G probe, so the dot changes sides.
    form->Modell().Dach.APunkt = 40;
    Klick(Qt::MiddleButton, { 5, 5 });
    EXPECT_EQ(mitte(form->SitzungsZustand().GSonde()), Gelb);
}

TEST_F(MainFormSondenTest, BarShowsTheComparison)
{
    Setzen(0, 0, 40.0);
    Setzen(NX - 1, NY - 1, 42.9);
    Klick(Qt::LeftButton, { 1, 1 }); // (0, 0) would mean the centre to QTest
    Klick(Qt::RightButton, { W() - 1, H() - 1 });
    EXPECT_EQ(Balken(7), Rot);
    EXPECT_EQ(Balken(6), Grau);
    EXPECT_EQ(Balken(8), Grau);

    Setzen(NX - 1, NY - 1, 35.0);
    // Changing the grid does not change a probe's stored reading, so the same spot is clicked
    // again. G now lies 5 below R, where before it lay 2.9 above.
    Klick(Qt::RightButton, { W() - 1, H() - 1 });
    EXPECT_EQ(Balken(7), Grau);
    EXPECT_EQ(Balken(9), Gruen);

    // A repaint request of the bar clears it to grey.
    Teile(*form).KaestchenPaintBox->Invalidate();
    QApplication::processEvents();
    EXPECT_EQ(Balken(9), Grau);
    EXPECT_EQ(Balken(8), Grau);
}

TEST_F(MainFormSondenTest, ClosingTheAboutWindowSetsTheProbesBack)
{
    Klick(Qt::LeftButton, { 200, 150 });
    ASSERT_NE(form->SitzungsZustand().RSonde().PosHor, 0);
    // The click on the button below does not return while the window is open. The timer runs
    // inside the window's own event loop and repeats, so a tick that comes before the window
    // exists does no harm.
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    schliesser.start(20);
    Teile(*form).AboutBtn->click();
    EXPECT_EQ(form->SitzungsZustand().RSonde().PosHor, 0);
    EXPECT_TRUE(Teile(*form).LPunktLabel->text().startsWith(Komma("R-Sonde (0.00/0.00)")));
}

TEST_F(MainFormSondenTest, StatusReadOutFollowsThePointer)
{
    ZentimeterDach();
    Setzen(0, 0, 50.0, paKonstantWert);
    Setzen(NX / 2, NY / 2, 12.5, paFrei);
    // A kind that has no name: the text must then end after the number.
    Setzen(NX - 1, NY - 1, 7.0, static_cast<TPunktArt>(9));
    Bewegen({ 0, 0 });
    EXPECT_EQ(Teile(*form).StatusBar->PanelText(0),
        Komma(" 0.00 /  0.00 m   Wert = 50.00  KonstantWert"));
    // The added pixel makes up for the cut in whole-number division. With a width of 611, column
    // 20 starts at 305, but 305 * 40 / 611 still gives 19; 306 gives 20.
    const QPoint frei((NX / 2) * W() / NX + 1, (NY / 2) * H() / NY + 1);
    Bewegen(frei);
    EXPECT_TRUE(Teile(*form).StatusBar->PanelText(0).endsWith(Komma("Wert = 12.50  ")))
        << Teile(*form).StatusBar->PanelText(0).toStdString();
    Bewegen({ W() + 40, H() + 40 }, Qt::LeftButton);
    EXPECT_TRUE(Teile(*form).StatusBar->PanelText(0).endsWith(Komma("Wert =  7.00 ")));
    // Dragged out to the left and above: the nearest edge point, never outside the grid.
    Bewegen({ -30, -20 }, Qt::LeftButton);
    // The position is reported as it is, outside the roof, while the value comes from grid point
    // (0, 0).
    EXPECT_EQ(Teile(*form).StatusBar->PanelText(0),
        Komma("-0.30 / -0.20 m   Wert = 50.00  KonstantWert"));
    // Without grid points there is nothing to read: the text stays.
    Raster().AnzHor = 0;
    Bewegen({ 50, 50 });
    EXPECT_EQ(Teile(*form).StatusBar->PanelText(0),
        Komma("-0.30 / -0.20 m   Wert = 50.00  KonstantWert"));
    // A click with no grid points must give a reading of 0 instead of using an index.
    Klick(Qt::LeftButton, { 50, 50 });
    EXPECT_EQ(form->SitzungsZustand().RSonde().Wert, 0);
}

} // namespace
