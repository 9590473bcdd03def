// The picture export through Qt's own save dialog, driven as a user drives it: a name typed,
// then a filter picked from the list. The typed name decides the file and its format; the
// filter picked afterwards must not rewrite it.
#include "app/main_form.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "model/einstellungen.h"
#include "ui_hilfen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

using namespace dachvis;
using test::Teile;
namespace fs = std::filesystem;

namespace {

using test::BeimNaechstenModalen;

enum class Format { Bmp, Jpeg };

std::string Anfang(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    std::string bytes(2, '\0');
    ein.read(bytes.data(), 2);
    return ein ? bytes : std::string();
}

class BildExportDialog : public test::FensterTest
{
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        Oeffnen(TEinstellungen {});
    }

    fs::path Pfad(const std::string& name) const
    {
        return fs::path(ordner.path().toStdString()) / name;
    }

    // Types the name into the dialog, then opens the filter list with the keyboard and picks
    // entry filter (1 or 2) from it, then saves. Returns the name the dialog held when it was
    // accepted.
    QString Speichern(const std::string& name, int filter)
    {
        QString gesehen;
        BeimNaechstenModalen([&](QWidget* fenster) {
            QFileDialog* dialog = Teile(*form).BmpSaveDialog;
            // A check that gives up returns from here: the dialog is then closed and the case
            // fails, instead of the dialog waiting for ever. (QTRY_VERIFY reports to QTest, not
            // to this test, so its giving up is made visible here.)
            bool angenommen = false;
            struct Schliessen
            {
                QFileDialog* dialog;
                const bool& angenommen;
                ~Schliessen()
                {
                    if (angenommen)
                        return;
                    ADD_FAILURE() << "the dialog was not accepted";
                    dialog->reject();
                }
            } schliessen { dialog, angenommen };
            ASSERT_EQ(fenster, dialog);
            auto* zeile = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* liste = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(zeile, nullptr);
            ASSERT_NE(liste, nullptr);
            // Typed into a line edit that has no keyboard focus yet (the dialog's window is not
            // active at once on a loaded machine), each '/' leaves the folder typed so far selected
            // in the dialog's list, and the dialog then opens that folder instead of saving. A
            // user types into the focused line; so does this test.
            dialog->activateWindow();
            zeile->setFocus();
            QTRY_VERIFY_WITH_TIMEOUT(zeile->hasFocus(), 20000);
            zeile->selectAll();
            QTest::keyClick(zeile, Qt::Key_Backspace);
            QTest::keyClicks(zeile, QString::fromStdString(Pfad(name).string()));

            liste->setFocus();
            QTest::keyClick(liste, Qt::Key_F4);
            QAbstractItemView* eintraege = liste->view();
            // A loaded machine may take a while to show the list.
            QTRY_VERIFY_WITH_TIMEOUT(eintraege->isVisible(), 20000);
            QTest::keyClick(eintraege, Qt::Key_Home);
            for (int i = 1; i < filter; ++i)
                QTest::keyClick(eintraege, Qt::Key_Down);
            QTest::keyClick(eintraege, Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!eintraege->isVisible(), 20000);
            EXPECT_EQ(liste->currentIndex(), filter - 1);

            gesehen = zeile->text();
            angenommen = true;
            static_cast<QDialog*>(dialog)->accept(); // as the save button does
        });
        QTest::mouseClick(Teile(*form).SavePicBtn, Qt::LeftButton);
        return gesehen;
    }
};

TEST_F(BildExportDialog, TypedNameStaysWhateverFilterIsPickedAfterIt)
{
    struct Fall
    {
        const char* getippt;
        int filterDanach; // picked after typing
        const char* datei;
        Format format;
        int gemerkt; // the filter the next showing starts from
    };
    const Fall faelle[] = {
        { "a.bmp", 2, "a.BMP", Format::Bmp, 1 },
        { "b.png", 1, "b.png.BMP", Format::Bmp, 1 },
        { "c.jpg", 1, "c.JPG", Format::Jpeg, 2 },
        { "d.png", 2, "d.png.JPG", Format::Jpeg, 2 },
        // The entry that is already chosen, picked again.
        { "e.png", 2, "e.png.JPG", Format::Jpeg, 2 },
        { "f.Jpeg", 1, "f.Jpeg.BMP", Format::Bmp, 1 },
        { "g", 2, "g.JPG", Format::Jpeg, 2 },
        { "h.BMP", 1, "h.BMP", Format::Bmp, 1 },
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        const QString gesehen = Speichern(f.getippt, f.filterDanach);
        EXPECT_EQ(gesehen, QString::fromStdString(Pfad(f.getippt).string()));
        const fs::path datei = Pfad(f.datei);
        ASSERT_TRUE(fs::exists(datei)) << f.datei;
        EXPECT_EQ(Anfang(datei), f.format == Format::Bmp ? "BM" : "\xFF\xD8");
        EXPECT_EQ(form->BmpSaveWahl().FilterIndex, f.gemerkt);
        EXPECT_FALSE(fs::exists(Pfad(f.getippt)) && std::string(f.getippt) != f.datei);
        fs::remove(datei);
    }
    // The next showing starts from the filter that was left.
    BeimNaechstenModalen([&](QWidget*) {
        EXPECT_EQ(Teile(*form).BmpSaveDialog->selectedNameFilter(),
            Teile(*form).BmpSaveDialog->nameFilters().at(0));
        Teile(*form).BmpSaveDialog->reject();
    });
    QTest::mouseClick(Teile(*form).SavePicBtn, Qt::LeftButton);
}

} // namespace
