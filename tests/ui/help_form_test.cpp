// The help window: built-in text, the help file in the current directory, saving it.
#include "app/anwendung.h"
#include "app/help_form.h"
#include "platform/qt/rtf_dokument.h"
#include "ui_hilfen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace dachvis;

namespace {

using test::BeimNaechstenModalen;

// Writes the bytes unchanged, without line end conversion, over any earlier content. The name is
// relative, so the file lands in the test's own directory once SetUp has run. QFile closes it on
// return, so the caller can have it read at once. A failed ASSERT leaves only this helper, not the
// calling test.
void DateiSchreiben(const QByteArray& inhalt)
{
    QFile datei(HilfeDatei);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

QString Text(const THelpForm& form)
{
    return form.Anzeige->toPlainText();
}

// Every test runs in a directory of its own, which may or may not hold the help file.
class ImEigenenOrdner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        vorher = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    }
    // Leaves the directory before the member ordner is destroyed and removes it.
    void TearDown() override { QDir::setCurrent(vorher); }

    QTemporaryDir ordner;
    QString vorher;
};

// The window is a member, so it is created before SetUp changes the directory. A help file written
// by a test therefore takes effect only through HilfeVorbereiten or HelpBtnClick.
class HilfeFenster : public ImEigenenOrdner
{
protected:
    void SetUp() override
    {
        ImEigenenOrdner::SetUp();
        QObject::connect(&form, &THelpForm::Geschlossen, [this] { ++geschlossen; });
    }

    THelpForm form;
    int geschlossen = 0;
};

TEST_F(HilfeFenster, HasTheDocumentedControls)
{
    EXPECT_EQ(form.windowTitle(), "Hilfe");
    EXPECT_EQ(form.pos(), QPoint(310, 120));
    EXPECT_EQ(form.size(), QSize(489, 657));
    EXPECT_EQ(form.Panel1->height(), 37);
    EXPECT_EQ(form.BitBtn1->geometry(), QRect(8, 7, 97, 25));
    EXPECT_EQ(form.BitBtn1->text(), QString::fromUtf8("&Schließen"));
    EXPECT_FALSE(form.BitBtn1->icon().isNull());
    EXPECT_EQ(form.SaveBtn->parentWidget(), form.Panel1);
    EXPECT_EQ(form.SaveBtn->geometry(), QRect(416, 8, 23, 22));
    EXPECT_TRUE(form.SaveBtn->autoRaise());
    EXPECT_TRUE(form.SaveBtn->text().isEmpty());
    EXPECT_TRUE(form.SaveBtn->icon().isNull());
    EXPECT_FALSE(form.Anzeige->isReadOnly());
    EXPECT_EQ(form.Anzeige->lineWrapMode(), QTextEdit::WidgetWidth);

    form.show();
    form.resize(700, 500);
    QApplication::processEvents();
    // The view fills what the panel leaves; the panel stays at the bottom, full width.
    EXPECT_EQ(form.Anzeige->geometry(), QRect(0, 0, 700, 463));
    // The height of 500 less the panel's 37 leaves 463 for the view, which is also where the panel
    // begins.
    EXPECT_EQ(form.Panel1->geometry(), QRect(0, 463, 700, 37));
    form.close();
}

TEST_F(HilfeFenster, OpeningSetsTheFourLineHint)
{
    EXPECT_TRUE(form.SaveBtn->toolTip().isEmpty());
    form.HilfeVorbereiten();
    // The padding is written as counted spaces because the comparison is exact: the first line has
    // 16 in front and 17 behind, and the lines are separated by \r\n.
    const QString erwartet = QString(16, ' ') + "Speicherung der Hilfe als DACHVIS.RTF  Datei."
        + QString(17, ' ') + "\r\n" + " Diese Datei kann mit Textverarbeitung z.B. Word(RTF-File) "
        + "bearbeitet werden " + "\r\n" + QString(4, ' ')
        + "( Absatz-Formatierung, Fett-Druck, Kursiv-Druck Farb-Markierung  etc. )"
        + QString(2, ' ') + "\r\n" + QString(5, ' ')
        + "Ist diese Datei im lokalen Pfad vorhanden, wird ihr Inhalt angezeigt" + QString(4, ' ');
    EXPECT_EQ(form.SaveBtn->toolTip(), erwartet);
}

TEST_F(HilfeFenster, ShowsTheBuiltInTextAndKeepsEditsToTheNextOpening)
{
    // Nothing has been opened yet, so this text was put in when the window was created.
    const QString text = Text(form);
    const char* themen[] = { "Messungen mit dem Leckortungsgerät",
        "Visualisierung des Widerstandsverlaufs", "Wozu dient das Programm?",
        "Was wird dargestellt?", "Störungen eingeben", "Berechnen", "Sonden", "Leckkarte",
        "Nächste Messung vorschlagen", "Messungen öffnen …" };
    // Starting at -1 lets the first topic stand at position 0. A missing topic gives -1 from
    // indexOf, which is not greater than any earlier position and so fails as well.
    qsizetype zuletzt = -1;
    for (const char* thema : themen) {
        const qsizetype stelle = text.indexOf(QString::fromUtf8(thema));
        EXPECT_GT(stelle, zuletzt) << thema;
        zuletzt = stelle;
    }
    EXPECT_TRUE(text.contains("AbflussPunkt"));
    EXPECT_TRUE(text.contains("R-Sonde"));
    EXPECT_TRUE(text.contains("G-Sonde"));
    const TFormatText hilfe = FormatTextAusDokument(*form.Anzeige->document());
    ASSERT_FALSE(hilfe.Absaetze.empty());
    EXPECT_EQ(hilfe.Absaetze[0].Ausrichtung, TAusrichtung::Zentriert);
    EXPECT_TRUE(hilfe.Absaetze[0].Laeufe.at(0).Format.Fett);
    // The text is read from its top.
    EXPECT_EQ(form.Anzeige->textCursor().position(), 0);

    // The handler is set before HelpBtnClick because that call comes back only after the window
    // has been closed; closing it is the handler's task.
    BeimNaechstenModalen([](QWidget* fenster) {
        auto* f = qobject_cast<THelpForm*>(fenster);
        ASSERT_NE(f, nullptr);
        f->Anzeige->moveCursor(QTextCursor::End);
        QTest::keyClicks(f->Anzeige, "Eigene Notiz");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    });
    form.HelpBtnClick();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(geschlossen, 1);

    // Closed by the close box this time; the edit is still there.
    BeimNaechstenModalen([](QWidget* fenster) { fenster->close(); });
    // The directory holds no help file, so opening again must not load anything over the typed
    // note.
    form.HelpBtnClick();
    EXPECT_EQ(geschlossen, 2);
    EXPECT_TRUE(Text(form).endsWith("Eigene Notiz"));
    EXPECT_TRUE(Text(form).startsWith(QString::fromUtf8("Messungen mit dem Leckortungsgerät")));
}

TEST_F(HilfeFenster, SavedFileIsLoadedBackWithItsFormatting)
{
    TFormatText t;
    TZeichenformat fett;
    fett.Fett = true;
    TZeichenformat rot;
    rot.Textfarbe = Rgb(200, 0, 0);
    rot.Halbpunkte = 22;
    t.Absaetze.push_back({ TAusrichtung::Zentriert, { { "Überschrift", fett } } });
    t.Absaetze.push_back(
        { TAusrichtung::Links, { { "Größe und Maße: ", {} }, { "rot markiert", rot } } });
    FormatTextInDokument(t, *form.Anzeige->document());

    QTest::mouseClick(form.SaveBtn, Qt::LeftButton);
    QFile datei(HilfeDatei);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().startsWith("{\\rtf1"));

    // The view is changed first, so that the match below can come only from the saved file.
    // Comparing the TFormatText covers alignment and character formats, which the plain text would
    // not show.
    form.Anzeige->setPlainText("etwas anderes");
    form.HilfeVorbereiten();
    EXPECT_EQ(FormatTextAusDokument(*form.Anzeige->document()), t);
    EXPECT_EQ(form.Anzeige->textCursor().position(), 0);
    EXPECT_EQ(Text(form), QString::fromUtf8("Überschrift\nGröße und Maße: rot markiert"));
}

TEST_F(HilfeFenster, SavingOverAnOldFileReplacesIt)
{
    DateiSchreiben("alter Inhalt");
    form.Anzeige->setPlainText("neuer Inhalt");
    // No handler for a box is set here: replacing the old file has to go through without a
    // question.
    form.SaveBtnClick();
    form.Anzeige->clear();
    form.HilfeVorbereiten();
    EXPECT_EQ(Text(form), "neuer Inhalt");
}

TEST_F(HilfeFenster, FileThatIsNotRichTextIsShownAsPlainText)
{
    struct Fall
    {
        QByteArray datei;
        const char* text;
    };
    // The first case is UTF-8, and its \r\n becomes one line break while the final \n adds no
    // empty line. In the second, F6 and DF are not valid UTF-8 here, so the bytes are read as
    // Windows-1252, where 80 is the euro sign. The third has the RTF mark only in mid-text, the
    // fourth is empty. The literals are split before the "e" because it would otherwise count as a
    // digit of the hex escape.
    const Fall faelle[] = {
        { "Zeile eins\r\nGr\xC3\xB6\xC3\x9F"
          "e\tTab\n",
            "Zeile eins\nGröße\tTab" },
        { "Gr\xF6\xDF"
          "e in Windows-1252 \x80",
            "Größe in Windows-1252 €" },
        { "Text mit {\\rtf1 mittendrin}", "Text mit {\\rtf1 mittendrin}" },
        { "", "" },
    };
    for (const auto& f : faelle) {
        DateiSchreiben(f.datei);
        form.HilfeVorbereiten();
        EXPECT_EQ(Text(form), QString::fromUtf8(f.text)) << f.text;
        const TFormatText t = FormatTextAusDokument(*form.Anzeige->document());
        // The view held the built-in help with its bold heading before the first case, so this
        // also shows that no earlier format carries over to the new text.
        for (const auto& a : t.Absaetze)
            for (const auto& l : a.Laeufe)
                EXPECT_EQ(l.Format, TZeichenformat {}) << f.text;
    }
}

TEST_F(HilfeFenster, UnreadableFileLeavesOnlyTheErrorLine)
{
    // A folder of that name exists but cannot be read as a file (tests run as root, so a
    // file without read permission would still be readable).
    ASSERT_TRUE(QDir().mkdir(HilfeDatei));
    form.HilfeVorbereiten();
    EXPECT_EQ(Text(form), "Fehler beim Lesen der Datei \"Dachvis.RTF\"");
    // One block means that nothing of the built-in help is left below the error line.
    EXPECT_EQ(form.Anzeige->document()->blockCount(), 1);

    // The window still opens.
    BeimNaechstenModalen([](QWidget* fenster) { fenster->close(); });
    form.HelpBtnClick();
    // The count shows that the window closed by the handler was the help window and not an error
    // box in front of it.
    EXPECT_EQ(geschlossen, 1);
}

TEST_F(HilfeFenster, FailedSaveShowsTheErrorBoxAndKeepsTheView)
{
    ASSERT_TRUE(QDir().mkdir(HilfeDatei));
    form.Anzeige->setPlainText("bleibt");
    QString titel;
    QString meldung;
    BeimNaechstenModalen([&](QWidget* fenster) {
        auto* box = qobject_cast<QMessageBox*>(fenster);
        ASSERT_NE(box, nullptr);
        titel = box->windowTitle();
        meldung = box->text();
        // SaveBtnClick waits for the box, so the handler has to close it after noting its texts.
        box->accept();
    });
    form.SaveBtnClick();
    EXPECT_EQ(titel, "Dachvis");
    EXPECT_TRUE(meldung.contains("nicht gespeichert")) << meldung.toStdString();
    EXPECT_EQ(Text(form), "bleibt");
    // The failed save must not have removed or replaced what stood under the file's name.
    EXPECT_TRUE(QFileInfo(HilfeDatei).isDir());
}

} // namespace

namespace {

// Escape, in the view or on the window, leaves it open; the button and the close box close
// it, each running the closing hook once.
TEST_F(HilfeFenster, OnlyTheButtonAndTheCloseBoxCloseIt)
{
    // Way 0 is the button, way 1 the close box. The count is reset for each, as the same window is
    // opened twice.
    for (const int weg : { 0, 1 }) {
        geschlossen = 0;
        bool offen = false;
        BeimNaechstenModalen([&](QWidget* fenster) {
            ASSERT_EQ(fenster, &form);
            // Escape goes to the view and to the window separately, since the view might use up
            // the key before the window sees it.
            QTest::keyClick(form.Anzeige, Qt::Key_Escape);
            QTest::keyClick(&form, Qt::Key_Escape);
            QApplication::processEvents();
            // The state is noted while the window is still open and checked only after
            // HelpBtnClick returns. The closing below must run in either case, or that call would
            // not come back.
            offen = form.isVisible() && geschlossen == 0;
            if (weg == 0)
                QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
            else
                form.close();
        });
        form.HelpBtnClick();
        EXPECT_TRUE(offen) << weg;
        EXPECT_FALSE(form.isVisible()) << weg;
        EXPECT_EQ(geschlossen, 1) << weg;
    }
}

// In English the window shows the English help and keeps its own file, so that neither
// language's edits replace the other's.
class EnglischeHilfe : public ImEigenenOrdner
{
protected:
    // The language is set before any window exists, which is why this fixture has no THelpForm
    // member and the test creates its own.
    void SetUp() override
    {
        ImEigenenOrdner::SetUp();
        ASSERT_TRUE(SpracheAnwenden(Sprache::Englisch));
    }
    void TearDown() override
    {
        // The language outlives the test's window, so it is set back for the tests that follow in
        // the same process.
        SpracheAnwenden(Sprache::Deutsch);
        ImEigenenOrdner::TearDown();
    }
};

TEST_F(EnglischeHilfe, ShowsTheEnglishTextAndKeepsItsOwnFile)
{
    // A German help file of the user's stays German and unread.
    DateiSchreiben("Deutscher Text");
    THelpForm form;
    EXPECT_EQ(form.windowTitle(), "Help");
    EXPECT_EQ(form.BitBtn1->text(), "&Close");
    EXPECT_TRUE(Text(form).contains("What is the program for?"));
    form.HilfeVorbereiten();
    EXPECT_FALSE(Text(form).contains("Deutscher Text"));
    EXPECT_TRUE(form.SaveBtn->toolTip().contains("DACHVIS_EN.RTF"));

    form.Anzeige->setPlainText("Notes of an English class");
    form.SaveBtnClick();
    QFile deutsch(HilfeDatei);
    ASSERT_TRUE(deutsch.open(QIODevice::ReadOnly));
    // Saving in English must leave the German file exactly as it was, byte for byte.
    EXPECT_EQ(deutsch.readAll(), QByteArray("Deutscher Text"));
    ASSERT_TRUE(QFile::exists(HilfeDateiEnglisch));

    // The next opening reads the English file.
    form.Anzeige->setPlainText("changed meanwhile");
    form.HilfeVorbereiten();
    EXPECT_EQ(Text(form), "Notes of an English class");

    // An English file that cannot be read is named in the error line.
    ASSERT_TRUE(QFile::remove(HilfeDateiEnglisch));
    // The file is removed first because mkdir fails when the name is taken. The folder then makes
    // reading fail, as in the German test.
    ASSERT_TRUE(QDir().mkdir(HilfeDateiEnglisch));
    form.HilfeVorbereiten();
    EXPECT_EQ(Text(form), "Error reading the file \"Dachvis_en.RTF\"");
}

} // namespace
