// The picture export through the real main window, with the save dialog's choice given by
// the test: which file gets written, its size, replacing, and the message on failure.
#include "app/anwendung.h"
#include "app/main_form.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "model/einstellungen.h"
#include "platform/qt/paint_box.h"
#include "ui_hilfen.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace dachvis;
using test::Teile;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, which the size checks in the tests then
// report.
std::vector<std::uint8_t> Lesen(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return { std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>() };
}

// Puts the number together from the lowest byte up, whatever the byte order of the machine: 0x63
// 0x02 0x00 0x00 gives 0x263 = 611. at() throws when the file is too short.
std::int32_t Int32(const std::vector<std::uint8_t>& b, std::size_t pos)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b.at(pos))
        | (static_cast<std::uint32_t>(b.at(pos + 1)) << 8)
        | (static_cast<std::uint32_t>(b.at(pos + 2)) << 16)
        | (static_cast<std::uint32_t>(b.at(pos + 3)) << 24));
}

// Replaces the save dialog with a stub that notes what it was started with and returns antwort.
// Speichern sets the answer and clicks the button.
class BildExportTest : public test::FensterTest
{
protected:
    std::vector<BildDialogWahl> gezeigt; // what each showing started from
    // Empty means the dialog was cancelled.
    std::optional<BildDialogWahl> antwort;

    void SetUp() override
    {
        FensterTest::SetUp();
        Oeffnen(TEinstellungen {});
        ASSERT_FALSE(HasFatalFailure());
        form->BmpSaveDialogZeigen = [this](const BildDialogWahl& zuletzt) {
            gezeigt.push_back(zuletzt);
            return antwort;
        };
    }

    fs::path Pfad(const char* name) const { return fs::path(ordner.path().toStdString()) / name; }

    void Speichern(const char* name, int filter)
    {
        // Set before the click, since the stub reads it while the click is being handled. Filter 1
        // stands for BMP, 2 for JPEG.
        antwort = BildDialogWahl { QString::fromStdString(Pfad(name).string()), filter };
        QTest::mouseClick(Teile(*form).SavePicBtn, Qt::LeftButton);
    }

    // Closes the next message box and notes its caption and text.
    void MeldungAbfangen(QString& titel, QString& text)
    {
        // Call this before the action that opens the box. titel and text are filled later through
        // references, so they must still exist then.
        test::BeimNaechstenModalen([&titel, &text](QWidget* fenster) {
            auto* box = qobject_cast<QMessageBox*>(fenster);
            // An unexpected window is closed as well, otherwise the test would hang in it.
            if (!box) {
                ADD_FAILURE() << "a " << fenster->metaObject()->className()
                              << " opened instead of a message";
                fenster->close();
                return;
            }
            titel = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    }
};

TEST_F(BildExportTest, TypedExtensionOrFilterDecidesTheFile)
{
    struct Fall
    {
        const char* name;
        int filter;
        const char* datei;
        bool jpeg;
        // The filter index the window must remember after the save.
        int filterDanach;
    };
    // An ending .bmp or .jpg in any case beats the filter and is written in capitals: a.bmp with
    // filter 2 becomes a.BMP and leaves filter 1. Any other ending stays and the filter's is
    // appended, so f.jpeg becomes f.jpeg.JPG.
    for (const Fall f : { Fall { "a.bmp", 2, "a.BMP", false, 1 }, { "b.Jpg", 1, "b.JPG", true, 2 },
             { "c", 2, "c.JPG", true, 2 }, { "d", 1, "d.BMP", false, 1 },
             { "e.png", 1, "e.png.BMP", false, 1 }, { "f.jpeg", 2, "f.jpeg.JPG", true, 2 } }) {
        Speichern(f.name, f.filter);
        const auto bytes = Lesen(Pfad(f.datei));
        // Stops before bytes[0] and bytes[1] are read from a file that was not written.
        ASSERT_GE(bytes.size(), 26u) << f.datei;
        if (f.jpeg) {
            EXPECT_EQ(bytes[0], 0xFF) << f.datei;
            EXPECT_EQ(bytes[1], 0xD8) << f.datei;
        } else {
            EXPECT_EQ(bytes[0], 'B') << f.datei;
            EXPECT_EQ(bytes[1], 'M') << f.datei;
        }
        EXPECT_EQ(form->BmpSaveWahl().FilterIndex, f.filterDanach) << f.name;
        // Tells a.bmp from a.BMP, so the test folder has to be on a file system that respects
        // case.
        EXPECT_FALSE(fs::exists(Pfad(f.name))) << f.name;
    }
    // The next showing starts from the last name and the filter the save left.
    ASSERT_EQ(gezeigt.size(), 6u);
    // Entry 1 is the second showing. It shows what a.bmp left behind: filter 1 although 2 was
    // picked, and the name as typed.
    EXPECT_EQ(gezeigt[1].FilterIndex, 1);
    EXPECT_TRUE(gezeigt[1].Name.endsWith(QStringLiteral("a.bmp")));
}

TEST_F(BildExportTest, PictureHasThePaintAreaSizeAndReplacesAnOldFile)
{
    {
        std::ofstream alt(Pfad("Bild.BMP"), std::ios::binary);
        alt << "alt";
    }
    // Paints at once, so screen and buffer are filled before they are compared.
    Teile(*form).PaintBox->PaintJetzt();
    // A probe marker on the screen does not go into the file.
    QTest::mouseClick(Teile(*form).PaintBox, Qt::LeftButton, Qt::NoModifier, { 50, 50 });
    // Makes sure the marker really covers this pixel on the screen; otherwise the comparison at
    // the end would prove nothing.
    ASSERT_NE(
        Teile(*form).PaintBox->Bild().pixel(52, 50), form->BildPuffer()->Bild().pixel(52, 50));
    Speichern("Bild", 1);
    const auto bytes = Lesen(Pfad("Bild.BMP"));
    // 54 bytes are the two BMP headers, 14 and 40. Width stands at offset 18, height at 22.
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(Int32(bytes, 18), Teile(*form).PaintBox->width());
    EXPECT_EQ(Int32(bytes, 22), Teile(*form).PaintBox->height());
    const QImage bild(QString::fromStdString(Pfad("Bild.BMP").string()));
    ASSERT_FALSE(bild.isNull());
    const QImage puffer = form->BildPuffer()->Bild();
    EXPECT_EQ(bild.pixel(50, 50), puffer.pixel(50, 50));
    EXPECT_EQ(bild.pixel(52, 50), puffer.pixel(52, 50));
}

TEST_F(BildExportTest, CancelWritesNothing)
{
    antwort.reset();
    QTest::mouseClick(Teile(*form).SavePicBtn, Qt::LeftButton);
    EXPECT_EQ(gezeigt.size(), 1u);
    // The settings file is the only thing allowed in the folder.
    for (const auto& eintrag : fs::directory_iterator(ordner.path().toStdString()))
        EXPECT_EQ(eintrag.path().filename(), fs::path(EinstellungsDatei).filename());
}

TEST_F(BildExportTest, UnwritableTargetShowsTheMessageAndKeepsTheOldFile)
{
    const fs::path zu = Pfad("zu");
    fs::create_directory(zu);
    {
        std::ofstream alt(zu / "Bild.BMP", std::ios::binary);
        alt << "alt";
    }
    // A write-protected picture in a write-protected folder: a writable one would be written
    // in place.
    fs::permissions(
        zu / "Bild.BMP", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(zu,
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
            | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    QString titel;
    QString text;
    MeldungAbfangen(titel, text);
    Speichern("zu/Bild", 1);
    // Given back before the checks, so that the temporary folder can be removed even if one of
    // them fails.
    fs::permissions(zu, fs::perms::owner_all);
    EXPECT_EQ(titel, QStringLiteral("Info"));
    EXPECT_EQ(text, QStringLiteral("Bilddaten nicht gespeichert"));
    EXPECT_EQ(Lesen(zu / "Bild.BMP"), (std::vector<std::uint8_t> { 'a', 'l', 't' }));

    // A folder where the file should be.
    fs::create_directory(Pfad("Ordner.JPG"));
    // Emptied so that the caption of the first message cannot satisfy the check below.
    titel.clear();
    MeldungAbfangen(titel, text);
    // The ending .jpg outweighs filter 1, so the target is Ordner.JPG, the folder just made.
    Speichern("Ordner.jpg", 1);
    EXPECT_EQ(titel, QStringLiteral("Info"));
    EXPECT_TRUE(fs::is_directory(Pfad("Ordner.JPG")));
}

} // namespace
