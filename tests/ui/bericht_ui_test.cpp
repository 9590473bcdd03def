// The report through the real main window: the Extras entry, what goes into the file (read
// back with the poppler tools), a failed write; and the program's own command-line answers.
#include "../gemeinsam/datei_hilfen.h"
#include "../gemeinsam/pdf_hilfen.h"
#include "analyse/mess_protokoll.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/aufruf.h"
#include "app/extras_menu.h"
#include "app/main_form.h"
#include "app/main_form_teile.h"
#include "display/sonden.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "model/einstellungen.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/toggle_gruppe.h"
#include "ui_hilfen.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

using namespace dachvis;
using test::Teile;
namespace fs = std::filesystem;

namespace {

// Opens the real main window on a small grid and replaces the save dialog with a stub, so choosing
// the menu entry never waits for a user. A test sets antwort, triggers the entry and then looks at
// the file, the messages and dialoge.
class BerichtFensterTest : public test::FensterTest
{
protected:
    int dialoge = 0;
    // The path the stub hands back. Left empty it stands for a cancelled dialog.
    std::optional<QString> antwort;

    void SetUp() override
    {
        FensterTest::SetUp();
        TEinstellungen werte;
        // The report test expects these numbers again as text: 30 grid points, 4 iterations, a
        // refresh every 2, and colour scheme 5 under the name Rain A. Change them together.
        werte.AnzHor = 30;
        werte.AnzVer = 20;
        werte.MaxIteration = 4;
        werte.RefreshAnz = 2;
        werte.AbbruchKriterium = 0;
        werte.FarbSchema = 5;
        Oeffnen(werte);
        // A fatal check inside Oeffnen only leaves Oeffnen itself, so SetUp has to ask before it
        // uses form.
        ASSERT_FALSE(HasFatalFailure());
        QTRY_VERIFY(Teile(*form).LPunktLabel->text() != QStringLiteral("L-Punkt"));
        // The stub reads antwort when it is called, so a test may set it any time before the
        // trigger.
        form->BerichtSaveDialogZeigen = [this] {
            ++dialoge;
            return antwort;
        };
    }

    fs::path Pfad(const char* name) const { return fs::path(ordner.path().toStdString()) / name; }

    // Finds the entry by its visible text, ellipsis included. Another wording in the menu yields
    // nullptr.
    QAction* BerichtAktion() const
    {
        for (QAction* aktion : form->Extras()->Menu()->actions())
            if (aktion->text() == QString::fromUtf8("Bericht speichern …"))
                return aktion;
        return nullptr;
    }
};

TEST_F(BerichtFensterTest, ExtrasEntrySavesWhatTheWindowShows)
{
    ASSERT_NE(BerichtAktion(), nullptr);
    EXPECT_TRUE(form->SitzungsZustand().LetzterEndText().empty());

    // The status is read directly after the click, with no waiting, so the calculation has to be
    // finished when mouseClick returns.
    QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
    const std::string status = Teile(*form).StatusBar->PanelText(1).toStdString();
    EXPECT_EQ(form->SitzungsZustand().LetzterEndText(), status);
    // Finding the text at position 0 makes this a prefix check; what follows the bracket is left
    // open.
    ASSERT_EQ(status.rfind("4 Iterationen  (", 0), 0u) << status;
    // Read-outs of the pointer go to the other panel and leave the final text alone.
    Teile(*form).RasterCheckBox->setChecked(true);

    const int w = Teile(*form).PaintBox->width();
    const int h = Teile(*form).PaintBox->height();
    QTest::mouseClick(Teile(*form).PaintBox, Qt::LeftButton, Qt::NoModifier, { w / 4, h / 3 });
    // The right click has to come last: the log check at the end expects the newest entry to be a
    // G row that carries a difference and a step.
    QTest::mouseClick(Teile(*form).PaintBox, Qt::RightButton, Qt::NoModifier, { w / 2, h / 2 });
    // Entered straight into the session state after the calculation, so the report has to take its
    // row from there. The index counts from 1.
    form->SitzungsZustand().Stoerungen().Anzahl = 1;
    form->SitzungsZustand().Stoerungen().Stoerung(1)
        = TStoerung { 4, 1, w / 10, h / 5, w / 2, h / 2, 25.0, {} };

    antwort = QString::fromStdString(Pfad("bericht.pdf").string());
    BerichtAktion()->trigger();
    EXPECT_EQ(dialoge, 1);
    const fs::path pdf = Pfad("bericht.pdf");
    ASSERT_TRUE(fs::exists(pdf));

    // The picture is BildPuffer, pixel for pixel at the paint area's size, raster lines
    // included.
    const auto bilder = test::PdfBilder(pdf);
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_EQ(bilder[0].breite, w);
    EXPECT_EQ(bilder[0].hoehe, h);
    const test::PdfPixel pixel = test::PdfBildPixel(pdf, ordner.path().toStdString());
    // Three bytes a pixel, the layout in which the picture from the PDF is compared below.
    const QImage puffer = form->BildPuffer()->Bild().convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(pixel.breite, puffer.width());
    ASSERT_EQ(pixel.hoehe, puffer.height());
    // Compared row by row because QImage pads its lines to four bytes while the PDF pixels lie
    // without gaps. At a width of 611, a row has 1833 colour bytes but takes 1836 in the QImage.
    bool gleich = true;
    for (int y = 0; y < puffer.height() && gleich; ++y)
        gleich = std::equal(pixel.rgb.begin() + std::ptrdiff_t { y } * w * 3,
            pixel.rgb.begin() + std::ptrdiff_t { y + 1 } * w * 3, puffer.constScanLine(y));
    EXPECT_TRUE(gleich);

    const std::string text = test::PdfText(pdf);
    // Taken from the system locale, so that the expected numbers are not tied to one desktop
    // language.
    const std::string dez = QLocale::system().decimalPoint().toStdString();
    const auto sonde = [&](const char* name, const TSonde& s) {
        return std::string(name) + " " + FestKomma(s.PosHor, 0, dez) + " "
            + FestKomma(s.PosVer, 0, dez) + " " + FestKomma(WertToProzent(s.Wert), 0, dez);
    };
    // The default roof is 15 m x 10 m.
    const auto mx = [&](int px) { return FestKomma(px * 15.0 / w, 0, dez); };
    // The floating-point 10.0 keeps the division from being cut to whole numbers. With h = 500,
    // pixel row 100 becomes 100 * 10.0 / 500 = 2 m.
    const auto my = [&](int px) { return FestKomma(px * 10.0 / h, 0, dez); };
    // The row starts with the number 1 and ends with the value 25; between them stand both
    // corners, turned from pixels into metres.
    const std::string stoerung = "1 fließend ja " + mx(w / 10) + " " + my(h / 5) + " " + mx(w / 2)
        + " " + my(h / 2) + " " + FestKomma(25.0, 0, dez);
    // The status goes through Gequetscht because it holds a double space before the bracket, which
    // would not match the report's line as read back.
    for (const std::string& zeile : {
             test::Gequetscht(status),
             std::string("Rasterpunkte Horizontal 30 Pkte"),
             std::string("Max. Iter. 4"),
             std::string("Bildaktualisierung alle 2 Iterationen"),
             std::string("Meterraster ein"),
             std::string("Farbschema Rain A"),
             sonde("R-Sonde", form->SitzungsZustand().RSonde()),
             sonde("G-Sonde", form->SitzungsZustand().GSonde()),
             stoerung,
         })
        EXPECT_TRUE(test::HatZeile(text, zeile)) << zeile << "\n" << text;

    // The probe log, down to the pair of the last click.
    const std::vector<MessEintrag>& log = form->Anzeige()->Protokoll().Eintraege();
    // back() on an empty vector is undefined, so this check must stop the test first.
    ASSERT_FALSE(log.empty());
    const MessEintrag& letzte = log.back();
    // Both are dereferenced for the expected row below, so they must hold a value here.
    ASSERT_TRUE(letzte.Differenz && letzte.Stufe);
    EXPECT_TRUE(test::HatZeile(text, "Messprotokoll")) << text;
    EXPECT_TRUE(test::HatZeile(text,
        letzte.Zeit + " G " + FestKomma(letzte.PosHor, 0, dez) + " "
            + FestKomma(letzte.PosVer, 0, dez) + " " + FestKomma(letzte.Prozent, 0, dez) + " "
            + FestKomma(*letzte.Differenz, 0, dez) + " " + std::to_string(*letzte.Stufe)))
        << text;
}

TEST_F(BerichtFensterTest, CancelWritesNothingAndAFailedWriteSaysSoAndLeavesNoFile)
{
    // Comparing the whole folder before and after also finds a stray temporary file, not just a
    // missing or extra report.
    const std::set<std::string> vorher = test::Eintraege(ordner.path().toStdString());
    antwort.reset();
    BerichtAktion()->trigger();
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(test::Eintraege(ordner.path().toStdString()), vorher);

    // A folder at the target path makes the write fail whatever rights the user running the test
    // has.
    fs::create_directory(Pfad("ordner.pdf"));
    antwort = QString::fromStdString(Pfad("ordner.pdf").string());
    QString meldung;
    // Has to be set up before the trigger: the message box blocks inside it until this handler
    // accepts.
    test::BeimNaechstenModalen([&](QWidget* fenster) {
        if (auto* box = qobject_cast<QMessageBox*>(fenster)) {
            meldung = box->windowTitle() + "|" + box->text();
            box->accept();
        }
    });
    BerichtAktion()->trigger();
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Info|Bericht nicht gespeichert")))
        << meldung.toStdString();
    EXPECT_TRUE(fs::is_empty(Pfad("ordner.pdf")));
    // The folder made by the test itself is the one permitted difference.
    std::set<std::string> erwartet = vorher;
    erwartet.insert("ordner.pdf");
    EXPECT_EQ(test::Eintraege(ordner.path().toStdString()), erwartet);
}

TEST(ProgrammAufrufTest, VersionAndHelpAreAnsweredAndAnythingElseStartsTheWindow)
{
    using A = ProgrammAufruf;
    struct Fall
    {
        // The arguments without the program name; an empty list is the plain start.
        std::vector<std::string_view> argumente;
        A erwartet;
    };
    // Help wins when both questions are asked, and a question is found behind Qt's own options
    // too. The match is exact: -version with a single dash starts the window, as unknown options
    // do.
    const Fall faelle[] = {
        { {}, A::Starten },
        { { "-platform", "offscreen" }, A::Starten },
        { { "-style", "fusion", "--unbekannt" }, A::Starten },
        { { "--version" }, A::Version },
        { { "-platform", "xcb", "--version" }, A::Version },
        { { "--help" }, A::Hilfe },
        { { "--hilfe" }, A::Hilfe },
        { { "--version", "--help" }, A::Hilfe },
        { { "-version" }, A::Starten },
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(AufrufLesen(fall.argumente), fall.erwartet) << fall.argumente.size();
}

// The real program, without any display: its answers need none.
TEST(ProgrammAufrufTest, ExecutableAnswersWithoutADisplay)
{
    // env removes the variables that would lead Qt to a screen. The single quotes keep a path with
    // spaces in one piece, and the blank at the end lets each call append its option.
    const std::string ohneBildschirm
        = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" DACHVIS_PROGRAMM "' ";
    EXPECT_EQ(test::Ausgabe(ohneBildschirm + "--version"),
        std::string("dachvis ") + DACHVIS_VERSION + "\n");
    const std::string hilfe = test::Ausgabe(ohneBildschirm + "--help");
    EXPECT_EQ(hilfe, ProgrammHilfeText());
    EXPECT_NE(hilfe.find("Aufruf: dachvis"), std::string::npos);
    // The help follows the desktop's language, as a command's does.
    const std::string englisch = test::Ausgabe(
        "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 " + ohneBildschirm + "--help");
    EXPECT_EQ(englisch.rfind("Usage: dachvis [Qt options] [FILE.dach | FILE.par]\n", 0), 0u)
        << englisch;
    EXPECT_EQ(englisch.find("Aufruf"), std::string::npos) << englisch;
    // system returns a wait status, not the exit code: an exit with 1 arrives as 256 on Linux.
    // Hence WIFEXITED is asked before WEXITSTATUS.
    const int status = std::system((ohneBildschirm + "--version >/dev/null 2>&1").c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

} // namespace
