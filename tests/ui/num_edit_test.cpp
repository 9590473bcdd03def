/*
 * Drives the numeric fields TNumRealEdit and TNumIntEdit with key events, pastes and SetValue, and
 * checks text, value and the number of OnChange calls. A table row fills a new field, attaches the
 * recorder, plays its keys and judges only what the last key caused. Typed characters meet a
 * filter first, while pasted text skips it and meets only the change handling, which accepts, caps
 * or reverts it. The clipboard is shared by the whole process, so a test that pastes fills it
 * beforehand.
 */
#include "app/num_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dachvis {
namespace {

struct Ereignis
{
    QString text;
    double value;
};

template <class Edit> void Mitschreiben(Edit& edit, std::vector<Ereignis>& ereignisse)
{
    // Text and value are read inside the callback, so each entry is what a listener sees at that
    // moment, not the state after the key. A double holds every std::int32_t exactly, so both
    // field types can share Ereignis.
    edit.OnChange = [&edit, &ereignisse] {
        ereignisse.push_back({ edit.text(), static_cast<double>(edit.Value()) });
    };
}

// Real key events: '\r' Enter, '\b' Backspace, '^' Home, '<' cursor left, '~' Delete,
// 'V' Ctrl+V; every other character is typed as itself.
void Tasten(QWidget& w, std::string_view tasten)
{
    for (const char t : tasten) {
        switch (t) {
        case '\r':
            QTest::keyClick(&w, Qt::Key_Return);
            break;
        case '\b':
            QTest::keyClick(&w, Qt::Key_Backspace);
            break;
        case '^':
            QTest::keyClick(&w, Qt::Key_Home);
            break;
        case '<':
            QTest::keyClick(&w, Qt::Key_Left);
            break;
        case '~':
            QTest::keyClick(&w, Qt::Key_Delete);
            break;
        case 'V':
            // Something to paste, were the shortcut let through.
            QApplication::clipboard()->setText("9");
            QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
            break;
        default:
            QTest::keyClick(&w, t);
        }
    }
}

struct TippFall
{
    const char* name;
    // 0 means no upper limit: the rows with 0 keep values such as 12.
    double maxValue;
    const char* anfang;
    const char* tasten; // the change events of the last key are counted
    const char* text;
    double value;
    int ereignisse;
    int cursor; // -1: not checked
};

class NumRealEditTippen : public testing::TestWithParam<TippFall>
{
};

TEST_P(NumRealEditTippen, KeysGoThroughFilterAndChangeHandling)
{
    const TippFall& f = GetParam();
    TNumRealEdit edit;
    edit.MaxValue = f.maxValue;
    edit.show();
    edit.setText(QString::fromUtf8(f.anfang));
    std::vector<Ereignis> ereignisse;
    Mitschreiben(edit, ereignisse);

    const std::string_view tasten(f.tasten);
    // All keys but the last only prepare the state, and their events are dropped. The string needs
    // at least one key, as the second substr would throw on an empty one.
    Tasten(edit, tasten.substr(0, tasten.size() - 1));
    ereignisse.clear();
    Tasten(edit, tasten.substr(tasten.size() - 1));

    EXPECT_EQ(edit.text().toStdString(), f.text);
    EXPECT_EQ(edit.Value(), f.value);
    ASSERT_EQ(static_cast<int>(ereignisse.size()), f.ereignisse);
    // A corrected text gives two events, and both must already show the final state. For
    // GrenzeGreift that is 100 twice; an event still carrying 150 fails here.
    for (const Ereignis& e : ereignisse) {
        EXPECT_EQ(e.text.toStdString(), f.text);
        EXPECT_EQ(e.value, f.value);
    }
    if (f.cursor >= 0) {
        EXPECT_EQ(edit.cursorPosition(), f.cursor);
    }
}

// Typing 0 after 15 makes 150, which the limit turns into 100. In GrenzeInDerMitte the 0 lands
// between 1 and 5, 105 becomes 100, and the cursor stays at 2, behind the typed digit, instead of
// jumping to the end. A second point is accepted with the value still 12, but the 5 after it is
// reverted. A lone minus or point goes back to the empty field. gtest builds test names from the
// first column, so the entries must be unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Faelle, NumRealEditTippen,
    testing::Values(TippFall { "KommaWirdPunkt", 0, "12", ",", "12.", 12, 1, 3 },
        TippFall { "BuchstabeAendertNichts", 0, "12", "a", "12", 12, 0, 2 },
        TippFall { "BlankUndPlusAendernNichts", 0, "12", " +", "12", 12, 0, 2 },
        TippFall { "StrgVAendertNichts", 0, "12", "V", "12", 12, 0, 2 },
        TippFall { "EnterAendertNichts", 0, "12", "\r", "12", 12, 0, 2 },
        TippFall { "GrenzeGreift", 100, "15", "0", "100", 100, 2, 3 },
        TippFall { "GrenzeInDerMitte", 100, "15", "<0", "100", 100, 2, 2 },
        TippFall { "PunktDannZiffer", 0, "12", ".5", "12.5", 12.5, 1, 4 },
        TippFall { "ZweiterPunkt", 0, "12.", ".", "12..", 12, 1, 4 },
        TippFall { "ZifferNachZweiPunkten", 0, "12..", "5", "12..", 12, 2, 4 },
        TippFall { "MinusInsLeere", 0, "", "-", "", 0, 2, 0 },
        TippFall { "MinusVorDieZahl", 0, "", "5^-", "-5", -5, 1, 1 },
        TippFall { "PunktAllein", 0, "", ".", "", 0, 2, 0 },
        TippFall { "EntfernenLaeuftUngefiltert", 0, "123", "^~", "23", 23, 1, 0 },
        TippFall { "RueckschrittBisLeer", 0, "5", "\b", "", 0, 1, 0 }),
    [](const testing::TestParamInfo<TippFall>& info) { return std::string(info.param.name); });

TEST(NumRealEdit, SelectAllAndDeleteGivesEmptyFieldAndOneChange)
{
    TNumRealEdit edit;
    edit.SetValue(42.5);
    std::vector<Ereignis> ereignisse;
    Mitschreiben(edit, ereignisse);
    edit.selectAll();
    // The whole selection goes with one key, so there is one change, not one per character, and
    // the empty field reads as 0.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(edit.Value(), 0);
    EXPECT_EQ(ereignisse.size(), 1u);
}

TEST(NumRealEdit, ValueSetterFormatsAndSkipsAnUnchangedText)
{
    TNumRealEdit edit;
    std::vector<Ereignis> ereignisse;
    Mitschreiben(edit, ereignisse);
    edit.SetValue(2.5);
    EXPECT_EQ(edit.text(), "2.50");
    EXPECT_EQ(ereignisse.size(), 1u);
    // The value follows the text rounded to two decimals, so the third decimal is lost in both.
    edit.SetValue(2.345);
    EXPECT_EQ(edit.text(), "2.35");
    EXPECT_EQ(edit.Value(), 2.35);
    edit.SetValue(0.004);
    EXPECT_EQ(edit.text(), "0");
    EXPECT_EQ(edit.Value(), 0);
    ereignisse.clear();
    // The field already shows 0, so the text does not change, no event comes and the value is not
    // read back from it. It keeps the exact 0.004, whereas the first call, which changed the text
    // from 2.35, ended at 0.
    edit.SetValue(0.004);
    EXPECT_EQ(edit.Value(), 0.004);
    EXPECT_TRUE(ereignisse.empty());

    edit.MaxValue = 70;
    edit.SetValue(80);
    EXPECT_EQ(edit.text(), "70");
    EXPECT_EQ(edit.Value(), 70);
    EXPECT_EQ(ereignisse.size(), 2u);
}

// Enter must neither reach the line edit's own signals nor a dialog's default button.
TEST(NumRealEdit, EnterTriggersNothing)
{
    QDialog dialog;
    auto* edit = new TNumRealEdit(&dialog);
    auto* knopf = new QPushButton("OK", &dialog);
    // QDialog clicks its default button on an Enter that the focused child leaves unhandled, so
    // this button shows whether the field lets the key through.
    knopf->setDefault(true);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(edit);
    layout->addWidget(knopf);
    dialog.show();
    edit->setFocus();
    edit->setText("12");
    QSignalSpy geklickt(knopf, &QPushButton::clicked);
    QSignalSpy eingabe(edit, &QLineEdit::returnPressed);
    QSignalSpy fertig(edit, &QLineEdit::editingFinished);
    // Qt tells the main Return key from the Enter key of the keypad, so both are tried.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(geklickt.count(), 0);
    EXPECT_EQ(eingabe.count(), 0);
    EXPECT_EQ(fertig.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(edit->text(), "12");
}

struct EinfuegeFall
{
    const char* name;
    const char* zwischenablage;
    const char* text;
    double value;
    int ereignisse;
};

class NumRealEditEinfuegen : public testing::TestWithParam<EinfuegeFall>
{
};

TEST_P(NumRealEditEinfuegen, PastedTextPassesOnlyTheChangeHandling)
{
    const EinfuegeFall& f = GetParam();
    TNumRealEdit edit;
    // Set before the paste, so 12 is the accepted text that a refused paste has to restore.
    edit.setText("12");
    std::vector<Ereignis> ereignisse;
    Mitschreiben(edit, ereignisse);
    QApplication::clipboard()->setText(QString::fromUtf8(f.zwischenablage));
    edit.selectAll();
    edit.paste();
    EXPECT_EQ(edit.text().toStdString(), f.text);
    EXPECT_EQ(edit.Value(), f.value);
    EXPECT_EQ(static_cast<int>(ereignisse.size()), f.ereignisse);
}

// 1e2 gets in with its letter because no key filter applies, and reads as 100. A leading blank is
// accepted and kept, a trailing one is refused; a refused paste gives two events.
INSTANTIATE_TEST_SUITE_P(Faelle, NumRealEditEinfuegen,
    testing::Values(EinfuegeFall { "Exponent", "1e2", "1e2", 100, 1 },
        EinfuegeFall { "BlankDavor", " 7", " 7", 7, 1 },
        EinfuegeFall { "BlankDahinter", "7 ", "12", 12, 2 },
        EinfuegeFall { "Umlaut", "7ä", "12", 12, 2 }),
    [](const testing::TestParamInfo<EinfuegeFall>& info) { return std::string(info.param.name); });

TEST(NumRealEdit, RevertedPasteKeepsTheLastAcceptedText)
{
    TNumRealEdit edit;
    edit.setText("12");
    // Typing has to move the accepted text on: the paste makes 12.5x, and the field must return to
    // 12.5, not to the 12 set at the start.
    QTest::keyClicks(&edit, ".5");
    QApplication::clipboard()->setText("x");
    edit.paste();
    EXPECT_EQ(edit.text(), "12.5");
    EXPECT_EQ(edit.Value(), 12.5);
}

struct IntFall
{
    const char* name;
    std::int32_t minValue;
    std::int32_t maxValue;
    const char* anfang;
    const char* tasten;
    const char* text;
    std::int32_t value;
    int ereignisse;
};

class NumIntEditTippen : public testing::TestWithParam<IntFall>
{
};

TEST_P(NumIntEditTippen, KeysGoThroughFilterAndChangeHandling)
{
    const IntFall& f = GetParam();
    TNumIntEdit edit;
    edit.MinValue = f.minValue;
    edit.MaxValue = f.maxValue;
    edit.setText(QString::fromUtf8(f.anfang));
    std::vector<Ereignis> ereignisse;
    Mitschreiben(edit, ereignisse);

    const std::string_view tasten(f.tasten);
    Tasten(edit, tasten.substr(0, tasten.size() - 1));
    ereignisse.clear();
    Tasten(edit, tasten.substr(tasten.size() - 1));

    EXPECT_EQ(edit.text().toStdString(), f.text);
    EXPECT_EQ(edit.Value(), f.value);
    ASSERT_EQ(static_cast<int>(ereignisse.size()), f.ereignisse);
    for (const Ereignis& e : ereignisse)
        EXPECT_EQ(e.value, f.value);
}

// A typed 0 is raised to the minimum 1, but an emptied field stays empty with value 0 although the
// minimum is 1; filling it in at once would put a 1 before whatever is typed next. Another 0 after
// 500 makes 5000, which goes back to 500 under the limit 500 and stays under the limit 100000.
INSTANTIATE_TEST_SUITE_P(Faelle, NumIntEditTippen,
    testing::Values(IntFall { "RefreshNullWirdEins", 1, 1000, "", "0", "1", 1, 2 },
        IntFall { "RefreshLeeren", 1, 1000, "5", "\b", "", 0, 1 },
        IntFall { "AnzHorBleibt500", 0, 500, "500", "0", "500", 500, 2 },
        IntFall { "MinusAendertNichts", 0, 500, "50", "-", "50", 50, 0 },
        IntFall { "BuchstabeAendertNichts", 0, 500, "50", "a", "50", 50, 0 },
        IntFall { "PunktUndKommaAendernNichts", 0, 500, "50", ".,", "50", 50, 0 },
        IntFall { "EnterAendertNichts", 0, 500, "50", "\r", "50", 50, 0 },
        IntFall { "Angenommen", 0, 100000, "500", "0", "5000", 5000, 1 }),
    [](const testing::TestParamInfo<IntFall>& info) { return std::string(info.param.name); });

TEST(NumIntEdit, PasteAndValueSetter)
{
    TNumIntEdit edit;
    edit.MaxValue = 500;
    std::vector<Ereignis> ereignisse;
    Mitschreiben(edit, ereignisse);
    edit.SetValue(600);
    EXPECT_EQ(edit.text(), "500");
    EXPECT_EQ(ereignisse.size(), 2u);

    // The dollar sign marks a hexadecimal number: 1F is 1 * 16 + 15 = 31.
    QApplication::clipboard()->setText("$1F");
    edit.selectAll();
    edit.paste();
    EXPECT_EQ(edit.Value(), 31);
    // The trailing blank is refused here too, and the old text returns as it was pasted, $1F and
    // not 31.
    QApplication::clipboard()->setText("12 ");
    edit.selectAll();
    edit.paste();
    EXPECT_EQ(edit.text(), "$1F");
    EXPECT_EQ(edit.Value(), 31);
}

} // namespace
} // namespace dachvis
