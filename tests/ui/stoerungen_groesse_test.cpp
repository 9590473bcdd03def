// The disturbances keep their places on the roof when the picture changes its size: the boxes
// are pixels of the picture, derived anew for each size from the list as it was made.
#include "app/main_form.h"
#include "app/szenario_steuerung.h"
#include "fenster_teile.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/toggle_gruppe.h"
#include "stoerungen/einbrennen.h"
#include "stoerungen/param_umrechnung.h"
#include "stoerungen_fixture.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace dachvis;
using test::Teile;

namespace {

class StoerungenGroesse : public test::StoerungenFenster
{
protected:
    // Resizes the window so that the paint area becomes breite x hoehe.
    void FlaecheSetzen(int breite, int hoehe)
    {
        form->resize(form->width() + breite - W(), form->height() + hoehe - H());
        QApplication::processEvents();
        ASSERT_EQ(W(), breite);
        ASSERT_EQ(H(), hoehe);
    }

    // The grid the list burns for the present paint area, on a flat copy of the start grid.
    std::unique_ptr<TRaster> Gebrannt(const TRaster& start, const TStoerungsListe& liste)
    {
        auto raster = std::make_unique<TRaster>(start);
        StoerungenEinbrennen(
            *raster, liste, W(), H(), form->Modell().Dach.APunktHor, form->Modell().Dach.APunktVer);
        return raster;
    }

    std::vector<StoerungSatz> Saetze()
    {
        std::vector<StoerungSatz> saetze;
        for (int k = 1; k <= Liste().Anzahl; ++k)
            saetze.push_back(SatzAusStoerung(Liste().Stoerung(k)));
        return saetze;
    }
};

TEST_F(StoerungenGroesse, BoxesKeepTheirPlaceOnTheRoofAndComeBackToTheirPixels)
{
    const int w0 = W();
    const int h0 = H();
    ModusUmschalten();
    Hinzufuegen(13, 200, 77, 251, 1, 4, 40);
    QTest::mouseClick(Teile(*form).InsertKonstRectBtn, Qt::LeftButton);
    QTest::mouseClick(Teile(*form).PaintBox, Qt::LeftButton, Qt::NoModifier, QPoint(101, 97));
    ASSERT_EQ(Liste().Anzahl, 2);
    const std::vector<StoerungSatz> gemacht = Saetze();
    const TStoerung erste = Liste().Stoerung(1);
    const TStoerung zweite = Liste().Stoerung(2);
    const Massstab vorher { form->Modell().Dach.SizeHor, form->Modell().Dach.SizeVer, w0, h0 };
    const ParamWerte ort = ParamAusStoerung(Liste().Stoerung(1), vorher);
    const auto start = std::make_unique<TRaster>(Raster());
    const auto gebranntVorher = Gebrannt(*start, Liste());

    // Twice the size: every corner at twice its pixel, the same place on the roof, and the
    // same grid points burnt.
    FlaecheSetzen(2 * w0, 2 * h0);
    EXPECT_EQ(Liste().Stoerung(1).X1, 2 * erste.X1);
    EXPECT_EQ(Liste().Stoerung(2).Y2, 2 * zweite.Y2);
    const Massstab doppelt { vorher.SizeHor, vorher.SizeVer, 2 * w0, 2 * h0 };
    EXPECT_DOUBLE_EQ(ParamAusStoerung(Liste().Stoerung(1), doppelt).X2, ort.X2);
    EXPECT_EQ(Liste().Stoerung(1).Widerstand, 40.0);
    EXPECT_TRUE(Gebrannt(*start, Liste())->Werte == gebranntVorher->Werte);

    // An odd size rounds each corner to its nearest pixel; back at the first size every box
    // stands on its very pixels again, however often the size changed in between.
    for (const auto& [b, h] :
        { std::pair { w0 + 37, h0 - 23 }, { w0 - 51, h0 + 9 }, { w0 + 3, h0 } }) {
        FlaecheSetzen(b, h);
        const ParamWerte jetzt
            = ParamAusStoerung(Liste().Stoerung(1), { vorher.SizeHor, vorher.SizeVer, b, h });
        EXPECT_NEAR(jetzt.X1, ort.X1, 0.5 * vorher.SizeHor / b);
        EXPECT_NEAR(jetzt.Y2, ort.Y2, 0.5 * vorher.SizeVer / h);
    }
    FlaecheSetzen(w0, h0);
    EXPECT_EQ(Saetze(), gemacht);

    // Undone and redone at another size, the step puts the boxes at their places for that
    // size.
    FlaecheSetzen(2 * w0, 2 * h0);
    Tasten(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Liste().Anzahl, 1);
    EXPECT_EQ(Liste().Stoerung(1).X2, 2 * erste.X2);
    Tasten(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(Liste().Anzahl, 2);
    EXPECT_EQ(Liste().Stoerung(2).X1, 2 * zweite.X1);
    EXPECT_EQ(Liste().Stoerung(2).Y2, 2 * zweite.Y2);
}

TEST_F(StoerungenGroesse, AnEditAfterAResizeIsKeptAsMade)
{
    const int w0 = W();
    const int h0 = H();
    ModusUmschalten();
    Hinzufuegen(100, 100, 150, 140);
    FlaecheSetzen(w0 + 101, h0 + 33);
    // Moved by hand at the new size: that is where it stands now, and the next size starts
    // from there, not from where it was first made.
    Liste().Stoerung(1).X1 = 20;
    Liste().Stoerung(1).X2 = 60;
    FlaecheSetzen(w0 + 101, h0);
    EXPECT_EQ(Liste().Stoerung(1).X1, 20);
    EXPECT_EQ(Liste().Stoerung(1).X2, 60);
    FlaecheSetzen(2 * (w0 + 101), h0);
    EXPECT_EQ(Liste().Stoerung(1).X1, 40);
    EXPECT_EQ(Liste().Stoerung(1).X2, 120);
}

} // namespace
