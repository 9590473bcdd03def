// The edit mode on the real main window: what it shows and hides, the shapes over the picture,
// the grid rebuilt and burnt on leaving, the insert buttons, PAR files and deleting.
#include "app/main_form_teile.h"
#include "fenster_teile.h"
#include "model/init_raster.h"
#include "platform/qt/qt_canvas.h"
#include "stoerungen/par_datei.h"
#include "stoerungen_fixture.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <cmath>
#include <fstream>
#include <vector>

using namespace dachvis;
using dachvis::test::MeldungLesen;
using test::Teile;
namespace fs = std::filesystem;

namespace {

class EditierModus : public test::StoerungenFenster
{
protected:
    std::vector<std::uint8_t> Lesen(const fs::path& datei)
    {
        std::ifstream ein(datei, std::ios::binary);
        return { std::istreambuf_iterator<char>(ein), {} };
    }
    void Schreiben(const fs::path& datei, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream aus(datei, std::ios::binary);
        aus.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    }
    void Laden(const QString& name)
    {
        form->ParOpenDialogZeigen = [name] { return std::optional<QString>(name); };
        QTest::mouseClick(Teile(*form).LoadParSpeedButton, Qt::LeftButton);
    }
    void Speichern(const QString& name)
    {
        form->ParSaveDialogZeigen = [name] { return std::optional<QString>(name); };
        QTest::mouseClick(Teile(*form).SaveParSpeedButton, Qt::LeftButton);
    }
    QString Pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }
};

TEST_F(EditierModus, SwitchingShowsTheEditorsControlsAndPaintsTheToolStripRed)
{
    struct Sicht
    {
        const char* name;
        QWidget* widget;
        bool imModus;
    };
    const Sicht tabelle[] = {
        { "InsertKonstRectBtn", Teile(*form).InsertKonstRectBtn, true },
        { "InsertFluidRectBtn", Teile(*form).InsertFluidRectBtn, true },
        { "LPunktLabel", Teile(*form).LPunktLabel, false },
        { "RPunktLabel", Teile(*form).RPunktLabel, false },
        { "KaestchenPaintBox", Teile(*form).KaestchenPaintBox, false },
        { "SavePicBtn", Teile(*form).SavePicBtn, false },
        { "CalculateBtn", Teile(*form).CalculateBtn, false },
        { "LoadParSpeedButton", Teile(*form).LoadParSpeedButton, true },
        { "SaveParSpeedButton", Teile(*form).SaveParSpeedButton, true },
        { "PurgeSpeedButton", Teile(*form).PurgeSpeedButton, true },
    };
    const QColor knopfFarbe = QApplication::palette().color(QPalette::Button);
    for (const bool an : { true, false, true }) {
        ModusUmschalten();
        ASSERT_EQ(Teile(*form).InstallModeBtn->Down(), an);
        for (const Sicht& s : tabelle) {
            SCOPED_TRACE(s.name);
            EXPECT_EQ(s.widget->isVisible(), s.imModus == an);
        }
        EXPECT_TRUE(Teile(*form).ToolPanel->isVisible());
        EXPECT_EQ(Teile(*form).ToolPanel->palette().color(QPalette::Window),
            an ? QColor(255, 0, 0) : knopfFarbe);
        // What the user sees: the strip's free place between the buttons.
        const QImage bild = Teile(*form).ToolPanel->grab().toImage();
        EXPECT_EQ(QColor(bild.pixel(150, 10)), an ? QColor(255, 0, 0) : knopfFarbe);
        EXPECT_TRUE(Teile(*form).LoadParSpeedButton->isEnabled());
        // An empty list leaves nothing to save or delete.
        EXPECT_FALSE(Teile(*form).SaveParSpeedButton->isEnabled());
        EXPECT_FALSE(Teile(*form).PurgeSpeedButton->isEnabled());
    }
}

TEST_F(EditierModus, EnteringEnablesSaveAndDeleteExactlyForAFilledList)
{
    Hinzufuegen(10, 10, 60, 50);
    ModusUmschalten();
    EXPECT_TRUE(Teile(*form).SaveParSpeedButton->isEnabled());
    EXPECT_TRUE(Teile(*form).PurgeSpeedButton->isEnabled());
    ModusUmschalten();
    EXPECT_FALSE(Teile(*form).SaveParSpeedButton->isEnabled());
    EXPECT_FALSE(Teile(*form).PurgeSpeedButton->isEnabled());
}

TEST_F(EditierModus, ShapesLieOverFieldAndRasterLinesOnlyWhileTheModeIsOn)
{
    Teile(*form).RasterCheckBox->setChecked(true);
    // A roof of one metre per 40 pixels puts a raster line at x = 40, through the box.
    form->Modell().Dach.SizeHor = W() / 40.0;
    Teile(*form).PaintBox->PaintJetzt();
    const QRgb linie = Bildpunkt(40, 300);
    ASSERT_EQ(linie, 0x000000u);
    Hinzufuegen(20, 290, 70, 330, 0, 1, 50.0);

    ModusUmschalten();
    // Entering draws the shape at once, without waiting for a repaint, in the colour of its
    // resistance: entry 128 for 50 %.
    EXPECT_EQ(Bildpunkt(40, 300), Tabelle(128));
    EXPECT_EQ(Bildpunkt(25, 295), Tabelle(128));
    // The paint cycle draws it again, over the raster lines; the picture it keeps for erasing
    // holds the lines without the shape.
    Teile(*form).PaintBox->PaintJetzt();
    EXPECT_EQ(Bildpunkt(40, 300), Tabelle(128));
    EXPECT_EQ(form->BildPuffer()->Bild().pixel(40, 300) & 0xFFFFFF, 0x000000u);

    ModusUmschalten();
    Teile(*form).PaintBox->PaintJetzt();
    EXPECT_EQ(Bildpunkt(40, 300), 0x000000u);
}

TEST_F(EditierModus, LeavingRebuildsTheGridAndBurnsEveryDisturbanceIn)
{
    // A computed field: a cell the interpolation would never give.
    Raster().Werte[RasterIndex(5, 5)] = ProzentToWert(99.0);
    // Box over grid columns 10 to 19 and rows 10 to 19.
    const int x1 = 10 * W() / NX + 1, x2 = 20 * W() / NX + 1;
    const int y1 = 10 * H() / NY + 1, y2 = 20 * H() / NY + 1;
    Hinzufuegen(x1, y1, x2, y2, 0, 1, 30.0);

    ModusUmschalten();
    // Editing does not touch the grid.
    EXPECT_EQ(Raster().Werte[RasterIndex(5, 5)], ProzentToWert(99.0));
    EXPECT_EQ(Raster().Arten[RasterIndex(12, 12)], paFrei);
    ModusUmschalten();

    EXPECT_NE(Raster().Werte[RasterIndex(5, 5)], ProzentToWert(99.0));
    for (int y = 9; y <= 20; ++y)
        for (int x = 9; x <= 20; ++x) {
            SCOPED_TRACE(testing::Message() << "cell " << x << ", " << y);
            const bool innen = x >= 10 && x < 20 && y >= 10 && y < 20;
            EXPECT_EQ(Raster().Arten[RasterIndex(x, y)], innen ? paKonstantWert : paFrei);
            if (innen) {
                EXPECT_EQ(Raster().Werte[RasterIndex(x, y)], ProzentToWert(30.0));
            }
        }
    // The picture shows the burnt cells: kind 1 is drawn white.
    EXPECT_EQ(Bildpunkt((x1 + x2) / 2, (y1 + y2) / 2), 0xFFFFFFu);
}

// The window's own burning call: the paint area's size, the drain point's cell and the list.
// A flowing box over the drain point, with a resistance beyond the cell limit that the
// distance scales back into range, wider to the right and lower below the drain point.
TEST_F(EditierModus, LeavingBurnsAFlowingBoxOverTheDrainPoint)
{
    const int ax = form->Modell().Dach.APunktHor;
    const int ay = form->Modell().Dach.APunktVer;
    ASSERT_EQ(Raster().Arten[RasterIndex(ax, ay)], paAbflussPunkt);
    // Grid lines (ax - 4, ay - 3) to (ax + 6, ay + 5); a pixel rounds to the nearest line.
    const auto px = [&](int gx) { return static_cast<int>(std::lround(double(gx) * W() / NX)); };
    const auto py = [&](int gy) { return static_cast<int>(std::lround(double(gy) * H() / NY)); };
    Hinzufuegen(px(ax - 4), py(ay - 3), px(ax + 6), py(ay + 5), 0, paFliessend, 50000.0);

    ModusUmschalten();
    ModusUmschalten();

    const double dmax = std::sqrt(6.0 * 6.0 + 5.0 * 5.0);
    const auto wert = [&](int dx, int dy) {
        return ProzentToWert(std::sqrt(double(dx * dx + dy * dy)) * 50000.0 / dmax);
    };
    EXPECT_EQ(Raster().Arten[RasterIndex(ax, ay)], paFliessend);
    EXPECT_EQ(Raster().Werte[RasterIndex(ax, ay)], 0);
    EXPECT_EQ(Raster().Werte[RasterIndex(ax + 5, ay)], wert(5, 0)); // 32009 %
    EXPECT_EQ(Raster().Werte[RasterIndex(ax, ay - 3)], wert(0, -3));
    EXPECT_EQ(Raster().Werte[RasterIndex(ax - 4, ay + 4)], wert(-4, 4));
    EXPECT_EQ(Raster().Werte[RasterIndex(ax + 5, ay + 4)], WertGrenze); // 40992 %
    EXPECT_EQ(Raster().Arten[RasterIndex(ax + 6, ay)], paFrei);
    EXPECT_EQ(Raster().Arten[RasterIndex(ax, ay + 5)], paFrei);
    EXPECT_EQ(Raster().Arten[RasterIndex(ax - 5, ay)], paFrei);
}

// Switching the mode draws the field (and, entering, the shapes) straight into the paint area:
// no raster lines of its own when leaving, no selection frame, and neither BildPuffer nor the
// selection changes.
TEST_F(EditierModus, SwitchingDrawsNoRasterLinesKeepsBildPufferAndTheSelection)
{
    // A roof of one metre per 40 pixels puts a raster line at x = 40.
    form->Modell().Dach.SizeHor = W() / 40.0;
    Teile(*form).PaintBox->PaintJetzt();
    const QRgb feld = Bildpunkt(40, 300);
    ASSERT_NE(feld, 0x000000u);
    Hinzufuegen(200, 200, 260, 240);
    Liste().Selektiert = 1;
    const QRgb ecke = Bildpunkt(198, 198); // in the top-left handle's square
    const QImage puffer = form->BildPuffer()->Bild().copy();

    ModusUmschalten(); // entering, raster box off
    EXPECT_EQ(Bildpunkt(40, 300), feld);
    EXPECT_EQ(Bildpunkt(198, 198), ecke);
    EXPECT_EQ(Bildpunkt(230, 220), Tabelle(255)); // the shape, 100 %
    EXPECT_EQ(Liste().Selektiert, 1);
    EXPECT_TRUE(form->BildPuffer()->Bild() == puffer);

    {
        // Checked without the box's own repaint.
        const QSignalBlocker ruhe(Teile(*form).RasterCheckBox);
        Teile(*form).RasterCheckBox->setChecked(true);
    }
    ModusUmschalten(); // leaving, raster box on
    EXPECT_EQ(Bildpunkt(40, 300), feld);
    EXPECT_EQ(Liste().Selektiert, 1);
    EXPECT_TRUE(form->BildPuffer()->Bild() == puffer);
    // The lines come with the next paint cycle.
    Teile(*form).PaintBox->PaintJetzt();
    EXPECT_EQ(Bildpunkt(40, 300), 0x000000u);
}

TEST_F(EditierModus, OnAndOffWithAnEmptyListGivesTheStartingInterpolationBack)
{
    std::vector<RasterWert> anfang(Raster().Werte.begin(), Raster().Werte.end());
    for (int x = 1; x < NX - 1; ++x)
        Raster().Werte[RasterIndex(x, NY / 2)] = ProzentToWert(77.0);
    ModusUmschalten();
    ModusUmschalten();
    EXPECT_TRUE(std::equal(anfang.begin(), anfang.end(), Raster().Werte.begin()));
}

TEST_F(EditierModus, InsertButtonsShareOneGroupAndSetThePaintAreasCursor)
{
    EXPECT_EQ(Teile(*form).PaintBox->cursor().shape(), Qt::ArrowCursor);
    ModusUmschalten();
    QTest::mouseClick(Teile(*form).InsertKonstRectBtn, Qt::LeftButton);
    EXPECT_TRUE(Teile(*form).InsertKonstRectBtn->Down());
    EXPECT_EQ(Teile(*form).PaintBox->cursor().shape(), Qt::CrossCursor);
    QTest::mouseClick(Teile(*form).InsertFluidRectBtn, Qt::LeftButton);
    EXPECT_FALSE(Teile(*form).InsertKonstRectBtn->Down());
    EXPECT_TRUE(Teile(*form).InsertFluidRectBtn->Down());
    EXPECT_EQ(Teile(*form).PaintBox->cursor().shape(), Qt::CrossCursor);
    QTest::mouseClick(Teile(*form).InsertFluidRectBtn, Qt::LeftButton);
    EXPECT_FALSE(Teile(*form).InsertFluidRectBtn->Down());
    EXPECT_EQ(Teile(*form).PaintBox->cursor().shape(), Qt::ArrowCursor);

    // Leaving the mode keeps an armed button down, hidden, with the cross; back in the mode
    // the first click creates.
    QTest::mouseClick(Teile(*form).InsertFluidRectBtn, Qt::LeftButton);
    ModusUmschalten();
    EXPECT_TRUE(Teile(*form).InsertFluidRectBtn->Down());
    EXPECT_FALSE(Teile(*form).InsertFluidRectBtn->isVisible());
    EXPECT_EQ(Teile(*form).PaintBox->cursor().shape(), Qt::CrossCursor);
    ModusUmschalten();
    Klick(Qt::LeftButton, QPoint(200, 200));
    ASSERT_EQ(Liste().Anzahl, 1);
    EXPECT_EQ(Liste().Stoerung(1).Art, paFliessend);
}

TEST_F(EditierModus, SavedAndLoadedListsComeBackByteForByte)
{
    // Saving stays possible after the last disturbance is deleted, and writes no bytes.
    Hinzufuegen(10, 20, 60, 70);
    ModusUmschalten();
    Klick(Qt::LeftButton, QPoint(30, 40));
    QTest::mouseClick(Teile(*form).PurgeSpeedButton, Qt::LeftButton);
    ASSERT_EQ(Liste().Anzahl, 0);
    Speichern(Pfad("leer.par"));
    ASSERT_TRUE(fs::exists(Pfad("leer.par").toStdString()));
    EXPECT_EQ(fs::file_size(Pfad("leer.par").toStdString()), 0u);

    TStoerung& erste = Hinzufuegen(10, 20, 60, 70, 1, 4, 42.5);
    erste.Reserviert[0] = 0xAB;
    erste.Reserviert[29] = 0xCD;
    Hinzufuegen(100, 120, 150, 160);
    Speichern(Pfad("zwei.par"));
    const std::vector<std::uint8_t> bytes = Lesen(Pfad("zwei.par").toStdString());
    ASSERT_EQ(bytes.size(), 112u);

    Laden(Pfad("leer.par"));
    EXPECT_EQ(Liste().Anzahl, 0);
    EXPECT_FALSE(Teile(*form).SaveParSpeedButton->isEnabled());
    EXPECT_FALSE(Teile(*form).PurgeSpeedButton->isEnabled());

    Laden(Pfad("zwei.par"));
    ASSERT_EQ(Liste().Anzahl, 2);
    EXPECT_EQ(Liste().Selektiert, 0);
    EXPECT_TRUE(Teile(*form).SaveParSpeedButton->isEnabled());
    EXPECT_TRUE(Teile(*form).PurgeSpeedButton->isEnabled());
    EXPECT_EQ(Liste().Stoerung(1).Reserviert[29], 0xCD);
    // Loading draws the records at once.
    EXPECT_EQ(Bildpunkt(125, 140), 0xFFFFFFu & Tabelle(255));
    Speichern(Pfad("wieder.par"));
    EXPECT_EQ(Lesen(Pfad("wieder.par").toStdString()), bytes);
}

TEST_F(EditierModus, AFileOfMoreThanAHundredRecordsLoadsTheFirstHundredAndSaysSo)
{
    TStoerungsListe voll;
    for (int k = 1; k <= MaxStoerungen; ++k) {
        voll.Anzahl = static_cast<std::uint8_t>(k);
        voll.Stoerung(k).Art = 1;
        voll.Stoerung(k).X1 = k;
        voll.Stoerung(k).X2 = k + 10;
        voll.Stoerung(k).Y2 = 10;
    }
    std::vector<std::uint8_t> bytes = ParBytes(voll);
    const StoerungSatz mehr = SatzAusStoerung(voll.Stoerung(1));
    bytes.insert(bytes.end(), mehr.begin(), mehr.end());
    Schreiben(Pfad("viele.par").toStdString(), bytes);

    ModusUmschalten();
    QString text, titel;
    MeldungLesen(text, titel);
    Laden(Pfad("viele.par"));
    EXPECT_EQ(Liste().Anzahl, MaxStoerungen);
    EXPECT_EQ(Liste().Stoerung(100).X1, 100);
    EXPECT_TRUE(text.contains(QStringLiteral("101")));
    EXPECT_TRUE(text.contains(QStringLiteral("100")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("ausgelassen")));
}

TEST_F(EditierModus, FileErrorsReachTheUserAndChangeNothing)
{
    Hinzufuegen(10, 20, 60, 70);
    ModusUmschalten();

    QString text, titel;
    MeldungLesen(text, titel);
    Laden(Pfad("fehlt.par"));
    EXPECT_EQ(
        text, QString::fromUtf8("Datei %1 kann nicht geöffnet werden").arg(Pfad("fehlt.par")));
    EXPECT_EQ(titel, QStringLiteral("Dachvis"));
    EXPECT_EQ(Liste().Anzahl, 1);

    // A folder cannot take the file: the error box, and the folder is still a folder.
    const QString ziel = Pfad("ordner.par");
    fs::create_directory(ziel.toStdString());
    text.clear();
    MeldungLesen(text, titel);
    Speichern(ziel);
    EXPECT_EQ(text, QString::fromUtf8("Datei %1 kann nicht erstellt werden").arg(ziel));
    EXPECT_TRUE(fs::is_directory(ziel.toStdString()));

    // A write-protected file keeps its bytes.
    const QString geschuetzt = Pfad("alt.par");
    Schreiben(geschuetzt.toStdString(), { 1, 2, 3 });
    fs::permissions(geschuetzt.toStdString(), fs::perms::owner_read | fs::perms::group_read);
    text.clear();
    MeldungLesen(text, titel);
    Speichern(geschuetzt);
    EXPECT_EQ(text, QString::fromUtf8("Datei %1 kann nicht erstellt werden").arg(geschuetzt));
    EXPECT_EQ(Lesen(geschuetzt.toStdString()), (std::vector<std::uint8_t> { 1, 2, 3 }));
}

TEST_F(EditierModus, ARecordWithAnUnsoundResistanceIsDrawnWithinTheTable)
{
    std::vector<std::uint8_t> bytes(56, 0);
    TStoerung s;
    s.Art = 1;
    s.X1 = 10;
    s.Y1 = 10;
    s.X2 = 40;
    s.Y2 = 40;
    s.Widerstand = std::numeric_limits<double>::quiet_NaN();
    const StoerungSatz satz = SatzAusStoerung(s);
    Schreiben(Pfad("nan.par").toStdString(), { satz.begin(), satz.end() });
    ModusUmschalten();
    Laden(Pfad("nan.par"));
    ASSERT_EQ(Liste().Anzahl, 1);
    EXPECT_EQ(Bildpunkt(20, 20), Tabelle(0));
    ModusUmschalten();
    EXPECT_EQ(Raster().Arten[RasterIndex(1, 1)], paKonstantWert);
    EXPECT_EQ(Raster().Werte[RasterIndex(1, 1)], 0);
}

TEST_F(EditierModus, DeletingMovesTheLaterOnesDownAndSelectsTheFirst)
{
    Hinzufuegen(10, 10, 60, 50);
    Hinzufuegen(100, 100, 160, 150);
    Hinzufuegen(200, 200, 260, 250, 0, 4);
    ModusUmschalten();
    // Nothing selected: the button does nothing.
    QTest::mouseClick(Teile(*form).PurgeSpeedButton, Qt::LeftButton);
    EXPECT_EQ(Liste().Anzahl, 3);

    Klick(Qt::LeftButton, QPoint(130, 120));
    ASSERT_EQ(Liste().Selektiert, 2);
    QTest::mouseClick(Teile(*form).PurgeSpeedButton, Qt::LeftButton);
    ASSERT_EQ(Liste().Anzahl, 2);
    EXPECT_EQ(Liste().Stoerung(2).X1, 200);
    EXPECT_EQ(Liste().Selektiert, 1);
    // The deleted box is gone from the picture, disturbance 1 has its frame.
    EXPECT_NE(Bildpunkt(130, 120), Tabelle(255));
    EXPECT_EQ(Bildpunkt(10, 30), 0x000000u);
    EXPECT_EQ(Bildpunkt(35, 10), 0x000000u);
    EXPECT_TRUE(Teile(*form).PurgeSpeedButton->isEnabled());

    QTest::mouseClick(Teile(*form).PurgeSpeedButton, Qt::LeftButton);
    QTest::mouseClick(Teile(*form).PurgeSpeedButton, Qt::LeftButton);
    EXPECT_EQ(Liste().Anzahl, 0);
    EXPECT_EQ(Liste().Selektiert, 0);
    EXPECT_FALSE(Teile(*form).PurgeSpeedButton->isEnabled());
    EXPECT_TRUE(Teile(*form).SaveParSpeedButton->isEnabled());
}

TEST_F(EditierModus, TheRealDialogsFilterByParStartHereAndAddTheSuffix)
{
    for (QFileDialog* dialog : { Teile(*form).ParOpenDialog, Teile(*form).ParSaveDialog }) {
        EXPECT_EQ(dialog->nameFilters(),
            QStringList { QString::fromUtf8("Störflächen Dateien (*.par)") });
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("PAR"));
    }
    EXPECT_TRUE(Teile(*form).ParSaveDialog->testOption(QFileDialog::DontConfirmOverwrite));

    // Typing a bare name saves it with the suffix, in the folder the program runs in; an
    // existing file of that name is replaced without a question.
    Hinzufuegen(10, 10, 60, 50);
    ModusUmschalten();
    const QString datei = Pfad("dach.PAR");
    Schreiben(datei.toStdString(), { 9 });
    test::BeimNaechstenModalen([](QWidget* fenster) {
        auto* dialog = qobject_cast<QFileDialog*>(fenster);
        ASSERT_NE(dialog, nullptr);
        auto* zeile = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(zeile, nullptr);
        zeile->setText(QStringLiteral("dach"));
        QTest::keyClick(zeile, Qt::Key_Return);
    });
    QTest::mouseClick(Teile(*form).SaveParSpeedButton, Qt::LeftButton);
    EXPECT_EQ(fs::file_size(datei.toStdString()), 56u);
}

} // namespace
