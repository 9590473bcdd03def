// The main window: start-up from the settings file, the layout, the number fields reaching
// the model, the colour box, painting, the calculation through the real button, and the
// settings written on close.
#include "app/anwendung.h"
#include "app/help_form.h"
#include "app/main_form.h"
#include "app/main_form_teile.h"
#include "app/num_edit.h"
#include "display/feld_bild.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "model/einstellungen.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/toggle_gruppe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

using namespace dachvis;
using test::Teile;
namespace fs = std::filesystem;

namespace {

// Nothing is started in the fixture: each test calls Starten() itself, with or without settings,
// and Zeigen() if it needs the window on the screen.
class MainFormTest : public test::FensterTest
{
protected:
    // Replaces a field's text by typing, as the user does.
    static void Tippen(QLineEdit* feld, const char* text)
    {
        // The field reports each step of the typing, so the handlers see the empty text and every
        // shorter number too: "40" passes through "" and "4". A test must allow for these
        // intermediate values in the model.
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, QString::fromUtf8(text));
    }

    std::string Status(int panel) const
    {
        return Teile(*form).StatusBar->PanelText(panel).toStdString();
    }
};

TEST_F(MainFormTest, FirstStartWithoutSettingsFileShowsTheDefaultsInFieldsAndModel)
{
    Starten();
    struct Fall
    {
        // Compared as text, so the way a number is written counts: "15", not "15.00".
        QLineEdit* feld;
        const char* text;
    };
    const Fall faelle[] = {
        { Teile(*form).SizeHorNumRealEdit, "15" },
        { Teile(*form).SizeVerNumRealEdit, "10" },
        { Teile(*form).AKoordHorNumRealEdit, "6" },
        { Teile(*form).AKoordVerNumRealEdit, "6" },
        { Teile(*form).W_LinksNumRealEdit, "100" },
        { Teile(*form).W_ObenNumRealEdit, "100" },
        { Teile(*form).W_RechtsNumRealEdit, "100" },
        { Teile(*form).W_UntenNumRealEdit, "100" },
        { Teile(*form).W_ApunktNumRealEdit, "0" },
        { Teile(*form).AnzHorIntEdit, "150" },
        { Teile(*form).AnzVerIntEdit, "150" },
        { Teile(*form).maxIterIntEdit, "5000" },
        { Teile(*form).RefreshIntEdit, "50" },
        { Teile(*form).AbbruchKriteriumRealEdit, "5" },
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.feld->text().toStdString(), f.text) << f.feld->objectName().toStdString();

    const DachModell& m = form->Modell();
    EXPECT_EQ(m.Raster().AnzHor, 150);
    EXPECT_EQ(m.Raster().AnzVer, 150);
    EXPECT_EQ(m.Iteration.MaxIteration, 5000);
    EXPECT_EQ(m.Iteration.RefreshAnz, 50);
    EXPECT_DOUBLE_EQ(m.Iteration.AbbruchKriterium, 5.0);
    EXPECT_DOUBLE_EQ(m.Dach.Links, 100.0);
    EXPECT_DOUBLE_EQ(m.Dach.Oben, 100.0);
    // The drain point in grid steps: 6 m of 15 m on 150 columns is 60, and 6 m of 10 m on 150 rows
    // is 90.
    EXPECT_EQ(m.Dach.APunktHor, 60);
    EXPECT_EQ(m.Dach.APunktVer, 90);
    EXPECT_EQ(m.Raster().Arten[RasterIndex(60, 90)], paAbflussPunkt);
    EXPECT_EQ(m.Raster().Werte[RasterIndex(60, 90)], 0);
    // An ordinary inner point starts at 100 %, unlike the drain point above, which holds the drain
    // value 0.
    EXPECT_EQ(m.Raster().Werte[RasterIndex(30, 30)], ProzentToWert(100));

    // Schemes count from 1 and the entries of the box from 0, so scheme 1 is entry 0.
    EXPECT_EQ(m.FarbSchema, 1);
    EXPECT_EQ(Teile(*form).FarbSchemaComboBox->currentIndex(), 0);
    EXPECT_EQ(Teile(*form).FarbSchemaComboBox->currentText(), QStringLiteral("Grey"));
    TFarbTabelle grau {};
    SetFarbSchema(grau, 1);
    EXPECT_EQ(form->SitzungsZustand().Farben(), grau);

    ASSERT_NE(form->BildPuffer(), nullptr);
    EXPECT_EQ(HintZeit(), 10000);
    EXPECT_FALSE(Teile(*form).CalculateBtn->Down());
    EXPECT_EQ(Teile(*form).CalculateBtn->text(), QStringLiteral("Neuberechnung"));
}

// One stored scheme number with the entry it must select. An index of -1 with an empty text means
// that no entry fits.
struct SchemaFall
{
    std::int32_t schema;
    int index;
    const char* text;
};

// Found by GoogleTest through the argument type. It names the case in messages, where otherwise
// the raw bytes of the struct would be printed.
void PrintTo(const SchemaFall& fall, std::ostream* aus)
{
    *aus << "Schema " << fall.schema;
}

// MainFormTest already brings in ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MainFormSchemaTest : public MainFormTest, public ::testing::WithParamInterface<SchemaFall>
{
};

TEST_P(MainFormSchemaTest, StoredSchemeSelectsItsEntryWithoutAChangeEvent)
{
    const SchemaFall fall = GetParam();
    TEinstellungen werte;
    werte.FarbSchema = fall.schema;
    Starten(werte);
    EXPECT_EQ(Teile(*form).FarbSchemaComboBox->currentIndex(), fall.index);
    EXPECT_EQ(Teile(*form).FarbSchemaComboBox->currentText().toStdString(), fall.text);
    // A change event would have made the number the box's index plus one.
    EXPECT_EQ(form->Modell().FarbSchema, fall.schema);
    // Made by the same function that the form is held to, also for the numbers without an entry,
    // so the test does not fix any colours itself.
    TFarbTabelle erwartet {};
    SetFarbSchema(erwartet, fall.schema);
    EXPECT_EQ(form->SitzungsZustand().Farben(), erwartet);
}

// 0 and 7 lie on either side of the six entries and select none; 4 and 6 must select the entries 3
// and 5.
INSTANTIATE_TEST_SUITE_P(Schemata, MainFormSchemaTest,
    ::testing::Values(SchemaFall { 0, -1, "" }, SchemaFall { 7, -1, "" },
        SchemaFall { 4, 3, "Iron" }, SchemaFall { 6, 5, "Rain B" }),
    [](const ::testing::TestParamInfo<SchemaFall>& info) {
        // GoogleTest allows letters, digits and underscores in these names and needs each one to
        // be different.
        return "Schema" + std::to_string(info.param.schema);
    });

TEST_F(MainFormTest, StartFromSettingsFileAppliesTheFieldLimits)
{
    // Some of these values break a field's limits on purpose: the refresh count 5000, the drain
    // value 80 and the width 12.346 with its third decimal. The rest must come through unchanged.
    TEinstellungen werte;
    werte.AnzHor = 40;
    werte.AnzVer = 30;
    werte.MaxIteration = 0;
    werte.RefreshAnz = 5000;
    werte.AbbruchKriterium = 2.4;
    werte.SizeHor = 12.346;
    werte.SizeVer = 8;
    werte.APosHor = 4;
    werte.APosVer = 2;
    werte.Links = 30;
    werte.Oben = 40;
    werte.Rechts = 50;
    werte.Unten = 60;
    werte.APunkt = 80;
    Starten(werte);

    EXPECT_EQ(Teile(*form).W_ApunktNumRealEdit->text(), QStringLiteral("70"));
    EXPECT_EQ(Teile(*form).SizeHorNumRealEdit->text(), QStringLiteral("12.35"));
    EXPECT_EQ(Teile(*form).RefreshIntEdit->text(), QStringLiteral("1000"));
    EXPECT_EQ(Teile(*form).maxIterIntEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(Teile(*form).W_UntenNumRealEdit->text(), QStringLiteral("60"));
    const DachModell& m = form->Modell();
    // The model takes what the field made of the stored value, not the number from the file: 70
    // for 80, and 12.35 for 12.346.
    EXPECT_DOUBLE_EQ(m.Dach.APunkt, 70.0);
    EXPECT_DOUBLE_EQ(m.Dach.SizeHor, 12.35);
    EXPECT_EQ(m.Iteration.RefreshAnz, 1000);
    EXPECT_EQ(m.Iteration.MaxIteration, 0);
    EXPECT_EQ(m.Raster().AnzHor, 40);
    EXPECT_EQ(m.Raster().AnzVer, 30);
    // The left edge is column 0 with 30 %; the bottom edge is row 29, the last of 30, with 60 %.
    EXPECT_EQ(m.Raster().Werte[RasterIndex(0, 10)], ProzentToWert(30));
    EXPECT_EQ(m.Raster().Werte[RasterIndex(10, 29)], ProzentToWert(60));
    EXPECT_EQ(m.Raster().Werte[RasterIndex(m.Dach.APunktHor, m.Dach.APunktVer)], ProzentToWert(70));
}

TEST_F(MainFormTest, ControlsSitAtTheirDesignPlaces)
{
    Starten();
    struct Fall
    {
        QWidget* widget;
        QRect lage;
    };
    // Each rectangle is relative to the widget's parent, so controls on the tool strip and in the
    // settings column count from their own panel. The main parts fill the window exactly: 169 + 7
    // + 611 = 787 across and 20 + 522 + 20 = 562 down.
    const Fall faelle[] = {
        { Teile(*form).ToolPanel, { 0, 0, 787, 20 } },
        { Teile(*form).StatusBar, { 0, 542, 787, 20 } },
        { Teile(*form).EinstellPanel, { 0, 20, 169, 522 } },
        { Teile(*form).Splitter, { 169, 20, 7, 522 } },
        { Teile(*form).PaintBox, { 176, 20, 611, 522 } },
        { Teile(*form).SavePicBtn, { 3, 1, 20, 18 } },
        { Teile(*form).InstallModeBtn, { 40, 1, 20, 18 } },
        { Teile(*form).InsertKonstRectBtn, { 80, 1, 20, 18 } },
        { Teile(*form).InsertFluidRectBtn, { 112, 2, 20, 18 } },
        { Teile(*form).LoadParSpeedButton, { 232, 1, 20, 18 } },
        { Teile(*form).SaveParSpeedButton, { 256, 1, 20, 18 } },
        { Teile(*form).PurgeSpeedButton, { 296, 1, 20, 18 } },
        { Teile(*form).KaestchenPaintBox, { 336, 0, 129, 20 } },
        { Teile(*form).HelpBtn, { 714, 1, 23, 20 } },
        { Teile(*form).AboutBtn, { 742, 1, 40, 18 } },
        { Teile(*form).SizeHorNumRealEdit, { 48, 15, 33, 21 } },
        { Teile(*form).SizeVerNumRealEdit, { 104, 15, 33, 21 } },
        { Teile(*form).AKoordHorNumRealEdit, { 48, 55, 33, 21 } },
        { Teile(*form).AKoordVerNumRealEdit, { 104, 55, 33, 21 } },
        { Teile(*form).Panel1, { 8, 96, 145, 4 } },
        { Teile(*form).W_LinksNumRealEdit, { 64, 119, 65, 21 } },
        { Teile(*form).W_ObenNumRealEdit, { 64, 143, 65, 21 } },
        { Teile(*form).W_RechtsNumRealEdit, { 64, 167, 65, 21 } },
        { Teile(*form).W_UntenNumRealEdit, { 64, 191, 65, 21 } },
        { Teile(*form).W_ApunktNumRealEdit, { 64, 223, 65, 21 } },
        { Teile(*form).Panel2, { 8, 288, 145, 4 } },
        { Teile(*form).AnzHorIntEdit, { 63, 310, 68, 21 } },
        { Teile(*form).AnzVerIntEdit, { 63, 334, 68, 21 } },
        { Teile(*form).maxIterIntEdit, { 63, 362, 68, 21 } },
        { Teile(*form).RefreshIntEdit, { 133, 362, 33, 21 } },
        { Teile(*form).AbbruchKriteriumRealEdit, { 63, 386, 68, 21 } },
        { Teile(*form).IterArtCheckBox, { 139, 388, 17, 17 } },
        { Teile(*form).FarbSchemaComboBox, { 63, 416, 68, 21 } },
        { Teile(*form).RasterCheckBox, { 139, 417, 17, 19 } },
        { Teile(*form).CalculateBtn, { 8, 448, 153, 65 } },
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.widget->geometry(), f.lage)
            << f.widget->metaObject()->className() << " at " << f.lage.x() << "," << f.lage.y();
    EXPECT_EQ(form->size(), QSize(787, 562));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Visualisierung  Widerstandverlauf"));

    // Hidden until the edit mode shows them.
    for (QWidget* w : { static_cast<QWidget*>(Teile(*form).InsertKonstRectBtn),
             static_cast<QWidget*>(Teile(*form).InsertFluidRectBtn),
             static_cast<QWidget*>(Teile(*form).LoadParSpeedButton),
             static_cast<QWidget*>(Teile(*form).SaveParSpeedButton),
             static_cast<QWidget*>(Teile(*form).PurgeSpeedButton) })
        EXPECT_TRUE(w->isHidden());
    // isHidden() tells a widget that was hidden on purpose from one whose window is just not on
    // the screen; isVisible() would be false for both.
    EXPECT_FALSE(Teile(*form).InstallModeBtn->isHidden());
    EXPECT_FALSE(Teile(*form).InstallModeBtn->Down());
    EXPECT_FALSE(Teile(*form).IterArtCheckBox->isChecked());
    EXPECT_FALSE(Teile(*form).RasterCheckBox->isChecked());
    // No probe has been set at this point, so both labels still hold their first texts.
    EXPECT_EQ(Teile(*form).LPunktLabel->text(), QStringLiteral("L-Punkt"));
    EXPECT_EQ(Teile(*form).RPunktLabel->text(), QStringLiteral("R-Punkt"));
    EXPECT_EQ(Teile(*form).AboutBtn->text(), QStringLiteral("  About  "));
    EXPECT_EQ(Teile(*form).StatusBar->PanelRect(0).width(), 300);
    // QRect::right() is the last pixel inside, so 786 means that the panel reaches the end of a
    // bar 787 wide.
    EXPECT_EQ(Teile(*form).StatusBar->PanelRect(1).right(), 786);
}

TEST_F(MainFormTest, LabelsFitTheirTextAndOverlapNoControl)
{
    Starten();
    const auto labels = Teile(*form).EinstellPanel->findChildren<QLabel*>();
    // Without a minimum, an empty list would let the loop pass without checking anything.
    ASSERT_GE(labels.size(), 20);
    for (QLabel* label : labels) {
        // Measured with the label's own font, so the result depends on the fonts of the machine
        // that runs the test.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
            << label->text().toStdString();
        for (QWidget* anderes : Teile(*form).EinstellPanel->findChildren<QWidget*>()) {
            // Leaves out the label itself, other labels, and widgets nested deeper, such as the
            // text line in the colour box. The geometry of a nested widget counts from another
            // parent and cannot be compared.
            if (anderes == label || qobject_cast<QLabel*>(anderes)
                || anderes->parentWidget() != Teile(*form).EinstellPanel)
                continue;
            EXPECT_FALSE(label->geometry().intersects(anderes->geometry()))
                << label->text().toStdString() << " overlaps "
                << anderes->metaObject()->className();
        }
    }
}

TEST_F(MainFormTest, HintsAreExactlyTheGivenOnes)
{
    Starten();
    struct Fall
    {
        QWidget* widget;
        const char* hint;
    };
    // The texts are compared to the letter, with their double and trailing blanks and their
    // spelling. An empty string means that the control has no hint.
    const Fall faelle[] = {
        { Teile(*form).SavePicBtn, "Bild als Bitmap speichern" },
        { Teile(*form).InstallModeBtn,
            "Störungen  in Dachfläche einfügen resp. bearbeiten  ( muß anschliessend wieder "
            "inaktiviert werden) " },
        { Teile(*form).InsertKonstRectBtn,
            "Rechteck oder Kreis mit konstanten Widerstand ( Fenster oder ähnliches )  in "
            "Dachfläche einfügen " },
        { Teile(*form).InsertFluidRectBtn,
            "Rechteck oder Kreis mit unendlichen Widerstand  gegen Umgebung ( Plattenbelag oder "
            "ähnliches )  in Dachfläche einfügen " },
        { Teile(*form).LPunktLabel, "Punkt mit linker Maus-Taste auswählen" },
        { Teile(*form).LoadParSpeedButton, "Störungen laden" },
        { Teile(*form).SaveParSpeedButton, "Störungen speichern" },
        { Teile(*form).PurgeSpeedButton, "selektierte Störung löschen" },
        { Teile(*form).RPunktLabel, "Punkt mit rechter Maus-Taste auswählen" },
        { Teile(*form).HelpBtn, "Hilfe" },
        { Teile(*form).AnzHorIntEdit, "Anzahl Raster Punkte horizontal" },
        { Teile(*form).AnzVerIntEdit, "Anzahl Raster Punkte vertikal" },
        { Teile(*form).maxIterIntEdit,
            "Maximalzahl von Iterationen ( AnzHor*AnzVer Berechnungen)" },
        { Teile(*form).RefreshIntEdit, "Aktualisierung nach n Berechnungen  ( Iterationen) " },
        { Teile(*form).AbbruchKriteriumRealEdit,
            "Wenn die Summe aller Abweichungen einer Iteration diesen Wert unterschreitet wird "
            "die Berechnung abgebrochen" },
        { Teile(*form).IterArtCheckBox, "Auswahl der Berchnungpunkte zufällig" },
        { Teile(*form).RasterCheckBox, "Raster  ( 1m) " },
        { Teile(*form).StatusBar,
            "Koordinaten des Cursors (  in m )  und Wert dieses Rasterpunkts     sowie   bei "
            "Berechnungen die Summe  aller Abweichungen von der vorherigen Iteration" },
        { Teile(*form).AboutBtn, "" },
        { Teile(*form).KaestchenPaintBox, "" },
        { Teile(*form).SizeHorNumRealEdit, "" },
        { Teile(*form).W_LinksNumRealEdit, "" },
        { Teile(*form).FarbSchemaComboBox, "" },
        { Teile(*form).CalculateBtn, "" },
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.widget->toolTip().toStdString(), f.hint);
}

TEST_F(MainFormTest, TabOrderOfTheSettingsColumn)
{
    Starten();
    Zeigen();
    // Not the order from top to bottom: the colour box comes before the stop criterion, and the
    // refresh count comes after the check box beside that criterion.
    QWidget* erwartet[] = { Teile(*form).SizeHorNumRealEdit, Teile(*form).SizeVerNumRealEdit,
        Teile(*form).AKoordHorNumRealEdit, Teile(*form).AKoordVerNumRealEdit,
        Teile(*form).W_LinksNumRealEdit, Teile(*form).W_ObenNumRealEdit,
        Teile(*form).W_RechtsNumRealEdit, Teile(*form).W_UntenNumRealEdit,
        Teile(*form).W_ApunktNumRealEdit, Teile(*form).AnzHorIntEdit, Teile(*form).AnzVerIntEdit,
        Teile(*form).maxIterIntEdit, Teile(*form).FarbSchemaComboBox,
        Teile(*form).AbbruchKriteriumRealEdit, Teile(*form).IterArtCheckBox,
        Teile(*form).RefreshIntEdit, Teile(*form).RasterCheckBox };
    form->activateWindow();
    // Keyboard focus needs an active window; without this wait focusWidget() could still be null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Teile(*form).SizeHorNumRealEdit->setFocus();
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        // The box's text line stands for the box.
        if (fokus == Teile(*form).FarbSchemaComboBox->lineEdit())
            fokus = Teile(*form).FarbSchemaComboBox;
        EXPECT_EQ(fokus, erwartet[i]) << "step " << i;
        // Asks for the focus widget again because fokus may now stand for the whole colour box,
        // while the key must go to its text line. The last Tab leaves the column, and where it
        // goes is not checked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(MainFormTest, TypedValuesReachModelAndGrid)
{
    Starten();
    Zeigen();
    Tippen(Teile(*form).W_LinksNumRealEdit, "40");
    // A reference to the live grid, so the checks further down see it after it has been rebuilt
    // with other sizes.
    const TRaster& r = form->Modell().Raster();
    EXPECT_DOUBLE_EQ(form->Modell().Dach.Links, 40.0);
    // Row 1 and row 148 are the ends of the left edge without its corners, since the rows run from
    // 0 to 149.
    EXPECT_EQ(r.Werte[RasterIndex(0, 1)], ProzentToWert(40));
    EXPECT_EQ(r.Werte[RasterIndex(0, 148)], ProzentToWert(40));
    EXPECT_EQ(r.Werte[RasterIndex(0, 0)], ProzentToWert(100)); // corners stay

    // Above the field's limit: the field clamps, the model follows.
    Tippen(Teile(*form).W_ApunktNumRealEdit, "85");
    EXPECT_EQ(Teile(*form).W_ApunktNumRealEdit->text(), QStringLiteral("70"));
    EXPECT_DOUBLE_EQ(form->Modell().Dach.APunkt, 70.0);

    // Delivers the repaint that the typing above may have left due, so that the mark found after
    // the next entry can come from that entry alone.
    QApplication::processEvents();
    EXPECT_FALSE(Teile(*form).PaintBox->PaintFaellig());
    Tippen(Teile(*form).AnzHorIntEdit, "30");
    EXPECT_EQ(r.AnzHor, 30);
    // With 30 columns the last one is 29 and now holds the fixed edge; column 30 lies outside and
    // is free.
    EXPECT_EQ(r.Arten[RasterIndex(29, 5)], paKonstantWert);
    EXPECT_EQ(r.Arten[RasterIndex(30, 5)], paFrei);
    EXPECT_TRUE(Teile(*form).PaintBox->PaintFaellig());

    Tippen(Teile(*form).AnzVerIntEdit, "500");
    EXPECT_EQ(Teile(*form).AnzVerIntEdit->text(), QStringLiteral("500"));
    // The field accepts 500, but the model stops at 499. The two may differ, so code that needs
    // the grid size must ask the model.
    EXPECT_EQ(r.AnzVer, 499);

    Tippen(Teile(*form).maxIterIntEdit, "12");
    Tippen(Teile(*form).RefreshIntEdit, "3");
    Tippen(Teile(*form).AbbruchKriteriumRealEdit, "0.5");
    EXPECT_EQ(form->Modell().Iteration.MaxIteration, 12);
    EXPECT_EQ(form->Modell().Iteration.RefreshAnz, 3);
    EXPECT_DOUBLE_EQ(form->Modell().Iteration.AbbruchKriterium, 0.5);
}

TEST_F(MainFormTest, ColourBoxFollowsPickedAndTypedText)
{
    Starten();
    Zeigen();
    QApplication::processEvents();
    // Entry 2 stands for scheme 3. The event loop was emptied just before, so the repaint found
    // due below comes from this choice.
    Teile(*form).FarbSchemaComboBox->setCurrentIndex(2); // picked from the list
    EXPECT_EQ(form->Modell().FarbSchema, 3);
    EXPECT_TRUE(Teile(*form).PaintBox->PaintFaellig());
    TFarbTabelle erwartet {};
    SetFarbSchema(erwartet, 3);
    EXPECT_EQ(form->SitzungsZustand().Farben(), erwartet);

    QLineEdit* zeile = Teile(*form).FarbSchemaComboBox->lineEdit();
    // No entry has this text, so the index becomes -1 and the scheme -1 + 1 = 0. The colours then
    // are those of scheme 1, while the model keeps the 0.
    Tippen(zeile, "Blau");
    EXPECT_EQ(zeile->text(), QStringLiteral("Blau"));
    EXPECT_EQ(Teile(*form).FarbSchemaComboBox->currentIndex(), -1);
    EXPECT_EQ(form->Modell().FarbSchema, 0);
    SetFarbSchema(erwartet, 1);
    EXPECT_EQ(form->SitzungsZustand().Farben(), erwartet);
    EXPECT_EQ(Teile(*form).FarbSchemaComboBox->count(), 6); // nothing inserted

    // Upper and lower case do not matter for the match: entry 4 is selected, which is scheme 5,
    // and the text stays as it was typed.
    Tippen(zeile, "rain a");
    EXPECT_EQ(zeile->text(), QStringLiteral("rain a"));
    EXPECT_EQ(Teile(*form).FarbSchemaComboBox->currentIndex(), 4);
    EXPECT_EQ(form->Modell().FarbSchema, 5);
    SetFarbSchema(erwartet, 5);
    EXPECT_EQ(form->SitzungsZustand().Farben(), erwartet);

    // Return is the key with which an editable QComboBox normally adds typed text to its list; the
    // list must keep its six entries.
    QTest::keyClick(zeile, Qt::Key_Return);
    EXPECT_EQ(Teile(*form).FarbSchemaComboBox->count(), 6);
}

TEST_F(MainFormTest, PaintAreaStartsAt611x522AndFollowsTheWindowWithToolStripReflow)
{
    Starten();
    Zeigen();
    EXPECT_EQ(Teile(*form).PaintBox->size(), QSize(611, 522));
    EXPECT_EQ(Teile(*form).PaintBox->Bild().size(), QSize(611, 522));
    ASSERT_NE(form->BildPuffer(), nullptr);
    EXPECT_EQ(form->BildPuffer()->Bild().size(), QSize(611, 522));

    // One width above the starting one, one below it, one narrower than the settings column, and
    // then back to the start.
    for (int breite : { 1000, 640, 150, 787 }) {
        SCOPED_TRACE(breite);
        form->resize(breite, 600);
        QApplication::processEvents();
        const int leiste = Teile(*form).ToolPanel->width();
        EXPECT_EQ(leiste, breite);
        // right() is the last pixel inside, so 1 is added to get the edge. At the starting width
        // this is 742 + 40 = 787 - 5, and for the help button 714 + 23 = 787 - 50.
        EXPECT_EQ(Teile(*form).AboutBtn->geometry().right() + 1, leiste - 5);
        EXPECT_EQ(Teile(*form).HelpBtn->geometry().right() + 1, leiste - 50);
        EXPECT_EQ(Teile(*form).AboutBtn->y(), 1);
        EXPECT_EQ(Teile(*form).HelpBtn->y(), 1);
        // These stay at their distance from the left whatever the width is, even where the two
        // buttons from the right come to lie over them.
        EXPECT_EQ(Teile(*form).SavePicBtn->pos(), QPoint(3, 1));
        EXPECT_EQ(Teile(*form).KaestchenPaintBox->pos(), QPoint(336, 0));
        EXPECT_EQ(Teile(*form).RPunktLabel->pos(), QPoint(470, 2));
        // Narrower than the settings column, the field area has no pixels and draws nothing.
        const int feldBreite = std::max(0, breite - 176);
        // 176 is the column of 169 plus the splitter of 7, and 560 is the height of 600 less the
        // two strips of 20. A width of 640 leaves 464 pixels, a width of 150 leaves none.
        EXPECT_EQ(Teile(*form).PaintBox->geometry(), QRect(176, 20, feldBreite, 560));
        EXPECT_EQ(Teile(*form).StatusBar->geometry(), QRect(0, 580, breite, 20));
        // The paint cycle ran for the new size and refreshed the off-screen copy (an area
        // without pixels gets no paint at all).
        if (feldBreite > 0) {
            EXPECT_EQ(form->BildPuffer()->Bild().size(), QSize(feldBreite, 560));
        }
    }
}

TEST_F(MainFormTest, SplitterDragChangesTheColumnWidth)
{
    Starten();
    Zeigen();
    QTest::mousePress(Teile(*form).Splitter, Qt::LeftButton, {}, QPoint(3, 100));
    // 50 pixels to the right: the column grows from 169 to 219, the paint area starts at 219 + 7 =
    // 226 and keeps 787 - 226 = 561.
    QTest::mouseMove(Teile(*form).Splitter, QPoint(53, 100));
    QTest::mouseRelease(Teile(*form).Splitter, Qt::LeftButton, {}, QPoint(53, 100));
    EXPECT_EQ(Teile(*form).EinstellPanel->width(), 219);
    EXPECT_EQ(Teile(*form).Splitter->x(), 219);
    EXPECT_EQ(Teile(*form).PaintBox->geometry(), QRect(226, 20, 561, 522));
    EXPECT_EQ(Teile(*form).Splitter->cursor().shape(), Qt::SplitHCursor);

    // Neither side shrinks to nothing.
    QTest::mousePress(Teile(*form).Splitter, Qt::LeftButton, {}, QPoint(3, 100));
    // Much further left than the column is wide, so the drag has to stop at a limit.
    QTest::mouseMove(Teile(*form).Splitter, QPoint(-400, 100));
    QTest::mouseRelease(Teile(*form).Splitter, Qt::LeftButton, {}, QPoint(-400, 100));
    EXPECT_GT(Teile(*form).EinstellPanel->width(), 0);
}

// The field picture as FeldZeichnen draws it from the current grid at the paint area's size.
QImage FeldBildVon(TMainForm& form)
{
    // A separate image with a separate FeldBild, so drawing it leaves the window untouched. It
    // holds the field without raster lines or markers, so it equals the screen image just when
    // neither is shown.
    QImage bild(Teile(form).PaintBox->size(), QImage::Format_RGB32);
    QtCanvas canvas(&bild);
    FeldBild feld;
    feld.FeldZeichnen(form.Modell().Raster(), form.SitzungsZustand().Farben(), canvas);
    return bild;
}

TEST_F(MainFormTest, RasterBoxAndStripClicksRunThePaintCycleAtOnce)
{
    TEinstellungen werte;
    werte.FarbSchema = 3; // "Rot": a 100 % field is red, the raster lines black
    Starten(werte);
    Zeigen();
    const int w = Teile(*form).PaintBox->width();
    // With a width of 611 this is 611 / 15 = 40.7, rounded to column 41. The line must be rounded
    // in the same way as in the drawing, or the test looks beside it.
    const int linie = static_cast<int>(std::lround(1 * w / 15.0)); // first metre of 15 m
    EXPECT_NE(Teile(*form).PaintBox->Bild().pixel(linie, 100), qRgb(0, 0, 0));

    // click() runs the handler directly and no events are processed afterwards, so a line found in
    // the image was drawn during the click.
    Teile(*form).RasterCheckBox->click();
    EXPECT_EQ(Teile(*form).PaintBox->Bild().pixel(linie, 100), qRgb(0, 0, 0));
    EXPECT_EQ(form->BildPuffer()->Bild().pixel(linie, 100), qRgb(0, 0, 0));
    Teile(*form).RasterCheckBox->click();
    EXPECT_NE(Teile(*form).PaintBox->Bild().pixel(linie, 100), qRgb(0, 0, 0));

    struct Fall
    {
        QWidget* ziel;
        QPoint lage;
        // Whether a click at this place runs the paint cycle, which would remove the green square.
        bool neuGemalt;
    };
    // The status bar is clicked at 100 and at 500 because its first panel is 300 wide, so both
    // panels are covered. The label is the counter-example: a click on it must leave the picture
    // alone.
    const Fall faelle[] = {
        { Teile(*form).ToolPanel, QPoint(120, 10), true },
        { Teile(*form).StatusBar, QPoint(100, 10), true },
        { Teile(*form).StatusBar, QPoint(500, 10), true },
        { Teile(*form).LPunktLabel, QPoint(3, 3), false },
    };
    for (const Fall& f : faelle) {
        // Something drawn over the picture, as a probe marker is.
        Teile(*form).PaintBox->canvas().SetBrushColor(Rgb(0, 255, 0));
        Teile(*form).PaintBox->canvas().FillRect({ 200, 200, 210, 210 });
        ASSERT_EQ(Teile(*form).PaintBox->Bild().pixel(205, 205), qRgb(0, 255, 0));
        QTest::mouseClick(f.ziel, Qt::LeftButton, {}, f.lage);
        EXPECT_EQ(Teile(*form).PaintBox->Bild().pixel(205, 205) != qRgb(0, 255, 0), f.neuGemalt)
            << f.ziel->metaObject()->className();
    }
}

TEST_F(MainFormTest, CalculationRunsToItsLimitThroughTheButton)
{
    Starten();
    Zeigen();
    // The criterion of 0 keeps small deviations from ending the run early, so it goes to its limit
    // of 3. A refresh count of 1 makes a progress point after each iteration.
    Tippen(Teile(*form).maxIterIntEdit, "3");
    Tippen(Teile(*form).RefreshIntEdit, "1");
    Tippen(Teile(*form).AbbruchKriteriumRealEdit, "0");

    std::vector<std::string> unterwegs;
    std::vector<QString> beschriftung;
    std::vector<Qt::CursorShape> zeiger;
    // A timer with interval 0 fires whenever events are processed. The run does that at its
    // progress points, so this one sees the window in the middle of the calculation.
    QTimer beobachter;
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
        unterwegs.push_back(Status(1));
        beschriftung.push_back(Teile(*form).CalculateBtn->text());
        zeiger.push_back(BildschirmCursor());
    });
    // Started before the click, because the click returns after the whole run.
    beobachter.start(0);
    QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
    beobachter.stop();

    // Ends the test here if nothing was sampled, since front() on an empty vector is undefined.
    ASSERT_FALSE(unterwegs.empty());
    // rfind() with position 0 finds the text at the very beginning or not at all, so this is a
    // check of the prefix.
    EXPECT_EQ(unterwegs.front().rfind("1 Iterationen  (", 0), 0u) << unterwegs.front();
    EXPECT_EQ(beschriftung.front(), QStringLiteral("Abbruch"));
    EXPECT_EQ(zeiger.front(), Qt::WaitCursor);

    EXPECT_EQ(Status(1).rfind("3 Iterationen  (0 sec  Diff = ", 0), 0u) << Status(1);
    EXPECT_FALSE(Teile(*form).CalculateBtn->Down());
    EXPECT_EQ(Teile(*form).CalculateBtn->text(), QStringLiteral("Neuberechnung"));
    // Null means that the wait cursor was taken off the stack completely and no override is left
    // behind.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Teile(*form).PaintBox->PaintFaellig());
    EXPECT_FALSE(form->Rechnet());
}

TEST_F(MainFormTest, SecondClickStopsTheRunAtTheNextProgressPoint)
{
    Starten();
    Zeigen();
    // So many iterations that the run cannot reach its own end here; it has to be stopped.
    Tippen(Teile(*form).maxIterIntEdit, "100000");
    Tippen(Teile(*form).RefreshIntEdit, "1");
    Tippen(Teile(*form).AbbruchKriteriumRealEdit, "0");

    int geklickt = 0;
    // Queued before the run starts and delivered when the run first processes events, so the
    // second click happens inside the first.
    QTimer::singleShot(0, [&] {
        ++geklickt;
        EXPECT_TRUE(form->Rechnet());
        QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
    });
    QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
    // Shows that the inner click really took place; without it the checks below would prove
    // nothing about stopping.
    EXPECT_EQ(geklickt, 1);
    EXPECT_FALSE(form->Rechnet());
    EXPECT_FALSE(Teile(*form).CalculateBtn->Down());
    const std::string ende = Status(1);
    // stoi() reads the leading number and stops at the blank: "2 Iterationen" gives 2. A text
    // without a number in front would throw.
    const int iterationen = std::stoi(ende);
    EXPECT_GE(iterationen, 1);
    EXPECT_LT(iterationen, 10);
    EXPECT_NE(ende.find(" sec  Diff = "), std::string::npos) << ende;
}

TEST_F(MainFormTest, SolverDrawingIsInTheScreenImageRightAfterAProgressPoint)
{
    Starten();
    Zeigen();
    Tippen(Teile(*form).maxIterIntEdit, "1");
    Tippen(Teile(*form).RefreshIntEdit, "1");
    // Runs the paint cycle now, so that the screen image and the off-screen copy both show the
    // grid before the calculation.
    form->StatusBarClick();
    const QImage vorher = FeldBildVon(*form);
    // If the two differed already here, the comparisons after the run would have no meaning.
    ASSERT_EQ(Teile(*form).PaintBox->Bild(), vorher);

    // A click() runs the handler without processing events afterwards: what the screen shows
    // now is what the solver drew, not a later repaint.
    Teile(*form).CalculateBtn->click();
    const QImage nachher = FeldBildVon(*form);
    // The iteration must have changed the picture, otherwise the next check would also pass if the
    // solver drew nothing.
    EXPECT_NE(nachher, vorher);
    EXPECT_EQ(Teile(*form).PaintBox->Bild(), nachher);
    EXPECT_TRUE(Teile(*form).PaintBox->PaintFaellig());
    // The off-screen copy still holds the picture of the last paint.
    EXPECT_EQ(form->BildPuffer()->Bild(), vorher);
}

TEST_F(MainFormTest, FieldsStayUsableDuringARunAndAShrinkingGridIsSafe)
{
    Starten();
    Zeigen();
    Tippen(Teile(*form).maxIterIntEdit, "100000");
    Tippen(Teile(*form).RefreshIntEdit, "1");
    Tippen(Teile(*form).AbbruchKriteriumRealEdit, "0");
    // Counts the timer's calls, each of which does one thing at another moment of the run. Step 4
    // does nothing, which lets the run go on for a while after the three changes; step 5 stops it.
    int schritt = 0;
    QTimer treiber;
    QObject::connect(&treiber, &QTimer::timeout, [&] {
        ++schritt;
        if (schritt == 1)
            Tippen(Teile(*form).AnzHorIntEdit, "20"); // rebuilt under the running solver
        else if (schritt == 2)
            Teile(*form).FarbSchemaComboBox->setCurrentIndex(3);
        else if (schritt == 3)
            Teile(*form).IterArtCheckBox->click();
        else if (schritt == 5)
            QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
    });
    treiber.start(0);
    // Returns after step 5 has ended the run, so treiber and schritt are still alive for every
    // call of the timer.
    QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
    treiber.stop();
    EXPECT_GE(schritt, 5);
    // The sizes and colours entered during the run must last beyond its end; entry 3 is scheme 4.
    EXPECT_EQ(form->Modell().Raster().AnzHor, 20);
    EXPECT_EQ(form->Modell().FarbSchema, 4);
    EXPECT_FALSE(form->Rechnet());
}

TEST_F(MainFormTest, SettingsFileIsWrittenWithTheModelsValuesWhenTheWindowGoes)
{
    Starten();
    Zeigen();
    Tippen(Teile(*form).SizeHorNumRealEdit, "12.5");
    Tippen(Teile(*form).W_ObenNumRealEdit, "40");
    Tippen(Teile(*form).AnzHorIntEdit, "500"); // the field keeps 500, the model 499
    Tippen(Teile(*form).maxIterIntEdit, "777");
    Tippen(Teile(*form).AbbruchKriteriumRealEdit, "2.37");
    Teile(*form).FarbSchemaComboBox->setCurrentIndex(3);
    EXPECT_FALSE(fs::exists(EinstellungsDatei)); // written once, at the end
    // The file is looked for after both steps, closing and destroying, so the test leaves open
    // which of them writes it.
    form->close();
    form.reset();

    ASSERT_TRUE(fs::exists(EinstellungsDatei));
    // Read with the program's own reader, so writing and reading are checked together.
    const TEinstellungen gelesen = EinstellungenLesen(EinstellungsDatei);
    EXPECT_DOUBLE_EQ(gelesen.SizeHor, 12.5);
    EXPECT_DOUBLE_EQ(gelesen.Oben, 40.0);
    EXPECT_DOUBLE_EQ(gelesen.Links, 100.0);
    EXPECT_EQ(gelesen.AnzHor, 499);
    EXPECT_EQ(gelesen.AnzVer, 150);
    EXPECT_EQ(gelesen.MaxIteration, 777);
    EXPECT_EQ(gelesen.RefreshAnz, 50);
    // The typed 2.37 comes back with one decimal.
    EXPECT_DOUBLE_EQ(gelesen.AbbruchKriterium, 2.4);
    EXPECT_EQ(gelesen.FarbSchema, 4);
}

TEST_F(MainFormTest, ClosingDuringARunEndsTheRunFirstThenClosesAndWrites)
{
    Starten();
    Zeigen();
    Tippen(Teile(*form).maxIterIntEdit, "100000");
    Tippen(Teile(*form).RefreshIntEdit, "1");
    Tippen(Teile(*form).AbbruchKriteriumRealEdit, "0");
    // A plain flag would miss a second report: the close is asked for once during the run and
    // carried out later, and the signal must come a single time.
    int geschlossen = 0;
    QObject::connect(form.get(), &TMainForm::Geschlossen, [&] { ++geschlossen; });
    bool sichtbarNachClose = false;
    // Delivered inside the run. close() is expected to return with the window still visible,
    // because the form is in use further down the stack.
    QTimer::singleShot(0, [&] {
        form->close();
        // Still there: the run is on the stack below this event.
        sichtbarNachClose = form->isVisible();
    });
    QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);

    EXPECT_TRUE(sichtbarNachClose);
    EXPECT_FALSE(form->Rechnet());
    // No events are processed after the click, so the delayed close must have been carried out
    // before the click returned.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(geschlossen, 1);
    EXPECT_FALSE(Teile(*form).CalculateBtn->Down());
    EXPECT_EQ(Teile(*form).CalculateBtn->text(), QStringLiteral("Neuberechnung"));
    // Far below 100000, so the close request stopped the run and did not wait for its natural end.
    EXPECT_LT(std::stoi(Status(1)), 10);
    form.reset();
    EXPECT_TRUE(fs::exists(EinstellungsDatei));
}

TEST_F(MainFormTest, HelpAndAboutOpenModallyAndTheirClosingRepaintsTheField)
{
    Starten();
    // The form gets a plain pointer to this local window. The form belongs to the fixture and
    // lives longer, so the pointer is set back to null at the end of the test.
    THelpForm hilfe;
    form->HelpFormSetzen(&hilfe);
    Zeigen();
    struct Fall
    {
        QToolButton* knopf;
        const char* fenster;
    };
    const Fall faelle[] = { { Teile(*form).HelpBtn, "dachvis::THelpForm" },
        { Teile(*form).AboutBtn, "dachvis::TAboutBox" } };
    int zyklen = 0;
    // A copy of the form's own handler. The counting handler below calls it, so the field is still
    // painted as usual while the cycles are counted.
    const auto zyklus = Teile(*form).PaintBox->OnPaint;
    Teile(*form).PaintBox->OnPaint = [&] {
        ++zyklen;
        zyklus();
    };
    for (const Fall& f : faelle) {
        // Clears any repaint still due and then restarts the count, so that a cycle counted below
        // belongs to this window alone.
        QApplication::processEvents();
        ASSERT_FALSE(Teile(*form).PaintBox->PaintFaellig());
        zyklen = 0;
        QString gesehen;
        // Runs inside the event loop of the modal window, the one place where the window can be
        // seen and closed while the click below is still waiting.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            gesehen = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        });
        QTest::mouseClick(f.knopf, Qt::LeftButton);
        EXPECT_EQ(gesehen.toStdString(), f.fenster);
        QApplication::processEvents();
        // Exactly one cycle: the field must be painted again after the closing, but not twice.
        EXPECT_EQ(zyklen, 1) << f.fenster;
    }
    form->HelpFormSetzen(nullptr);
}

} // namespace
