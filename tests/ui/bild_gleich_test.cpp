// The window and the picture command put the same roof together the same way: for every
// combination of raster lines and overlays, the window's BildPuffer after a calculation and the
// command's picture of the same scenario are the same pixels.
#include "app/anzeige_ueberlagerung.h"
#include "app/main_form.h"
#include "app/szenario_steuerung.h"
#include "cli/bild_kommando.h"
#include "display/bmp_datei.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "model/einstellungen.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/toggle_gruppe.h"
#include "szenario/szenario.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <sstream>

using namespace dachvis;
using test::Teile;

namespace {

struct Fall
{
    bool Raster;
    bool Isolinien;
    bool Strom;
    bool Legende;
};

std::string Name(const testing::TestParamInfo<Fall>& info)
{
    const Fall& f = info.param;
    std::string name;
    name += f.Raster ? "Raster" : "OhneRaster";
    name += f.Isolinien ? "_Linien" : "";
    name += f.Strom ? "_Strom" : "";
    name += f.Legende ? "_Skala" : "";
    return name;
}

std::vector<Fall> AlleFaelle()
{
    std::vector<Fall> faelle;
    for (int bits = 0; bits < 16; ++bits)
        faelle.push_back({ (bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0 });
    return faelle;
}

class BildGleich : public test::FensterTest, public testing::WithParamInterface<Fall>
{
};

TEST_P(BildGleich, WindowAndCommandDrawTheSamePixels)
{
    const Fall& f = GetParam();
    TSzenario szenario;
    szenario.SizeHor = 24;
    szenario.SizeVer = 18;
    szenario.APosHor = 7;
    szenario.APosVer = 11;
    szenario.AnzHor = 48;
    szenario.AnzVer = 36;
    szenario.MaxIteration = 150;
    szenario.RefreshAnz = 50;
    // A box of fixed value and a round one that lets current through.
    szenario.Stoerungen = { { 1, 0, 14, 3, 19, 7, 10 }, { 4, 1, 3, 12, 6, 15, 90 } };
    const std::string datei = ordner.filePath(QStringLiteral("gleich.dach")).toStdString();
    ASSERT_FALSE(SzenarioDateiSpeichern(datei, szenario));

    UeberlagerungsWahl wahl;
    wahl.Isolinien = f.Isolinien;
    wahl.IsolinienAbstand = 10;
    wahl.Stromrichtung = f.Strom;
    wahl.Legende = f.Legende;

    // The window: the scenario opened, the choices made, a calculation run.
    Oeffnen(TEinstellungen {});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(form->Szenario()->SzenarioOeffnen(QString::fromStdString(datei)));
    Teile(*form).RasterCheckBox->setChecked(f.Raster);
    form->Anzeige()->WahlSetzen(wahl);
    QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
    QApplication::processEvents();
    Teile(*form).PaintBox->PaintJetzt();
    const QImage fenster = form->BildPuffer()->Bild().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(fenster.size(), Teile(*form).PaintBox->size());

    // The command, ordered as the window was set.
    BildAuftrag auftrag;
    auftrag.Szenario = datei;
    auftrag.Rechnen = true;
    auftrag.Raster = f.Raster;
    auftrag.Ueberlagerungen = wahl;
    auftrag.Breite = fenster.width();
    auftrag.Hoehe = fenster.height();

    // Its model, drawn through its own layers onto a canvas that writes letters as the
    // window's does: the pixels of every layer, the labels included.
    DachModell modell;
    TFarbTabelle farben {};
    const TSzenario gelesen = SzenarioDateiLesen(datei).Szenario;
    ModellAufbauen(auftrag, EinstellungenLesen(auftrag.Ini), nullptr, modell, farben, &gelesen);
    QImage kommando(fenster.size(), QImage::Format_RGB32);
    kommando.fill(Qt::white);
    QtCanvas canvas(&kommando);
    canvas.SetFont(Teile(*form).PaintBox->canvas().Font());
    BildAufbau().Zeichnen(canvas, KommandoEbenen(auftrag, modell, farben));
    EXPECT_TRUE(kommando == fenster);

    // And the file the command writes: its canvas has a pixel font of its own, so the pictures
    // with labels (lines of equal value, the scale) differ in the letters only; the others are
    // the same file, pixel for pixel.
    auftrag.Aus = ordner.filePath(QStringLiteral("kommando.bmp")).toStdString();
    std::ostringstream aus;
    std::ostringstream fehler;
    ASSERT_EQ(BildErstellen(auftrag, aus, fehler), 0) << fehler.str();
    const QImage geschrieben = QImage(QString::fromStdString(auftrag.Aus.string()))
                                   .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(geschrieben.size(), fenster.size());
    if (!f.Isolinien && !f.Legende) {
        EXPECT_TRUE(geschrieben == fenster);
    }
}

INSTANTIATE_TEST_SUITE_P(JedeEbene, BildGleich, testing::ValuesIn(AlleFaelle()), Name);

} // namespace
