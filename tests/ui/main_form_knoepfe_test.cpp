// Toggle buttons with their group rules, the button pictures, the error box and the
// screen-wide cursor.
#include "app/anwendung.h"
#include "app/knopf_bilder.h"
#include "platform/qt/toggle_gruppe.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <vector>

using namespace dachvis;

namespace {

// Log of the fixture's click handler, one entry per clicked signal. It stays empty when no handler
// ran, and the tests use that too.
struct Protokoll
{
    std::vector<std::pair<bool, bool>> zustaende; // (a down, b down) as the handler saw them
};

// Two buttons with the same group number under the same parent, so they form one group. The widget
// leiste must stay declared before them: their initialisers take its address, and as Qt parent it
// deletes them, so the fixture frees neither itself.
class ToggleGruppeTest : public ::testing::Test
{
protected:
    QWidget leiste;
    ToggleKnopf* a = new ToggleKnopf(11, AlleOben::Erlaubt, &leiste);
    ToggleKnopf* b = new ToggleKnopf(11, AlleOben::Erlaubt, &leiste);
    Protokoll protokoll;

    void SetUp() override
    {
        a->setGeometry(0, 0, 20, 18);
        b->setGeometry(30, 0, 20, 18);
        // The handler reads both buttons at the moment of the signal. A state that changed only
        // after clicked was emitted would therefore appear in the log as the old one.
        for (ToggleKnopf* k : { a, b })
            QObject::connect(k, &QAbstractButton::clicked, &leiste,
                [this] { protokoll.zustaende.emplace_back(a->Down(), b->Down()); });
        leiste.show();
    }
};

TEST_F(ToggleGruppeTest, ClickChangesStateBeforeHandlerAndKeepsAtMostOneDown)
{
    QTest::mouseClick(a, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(a, Qt::LeftButton);
    // One pair per click. a goes down; b goes down and lifts a; the second click on b lifts it and
    // leaves none down; a goes down again.
    const std::vector<std::pair<bool, bool>> erwartet
        = { { true, false }, { false, true }, { false, false }, { true, false } };
    EXPECT_EQ(protokoll.zustaende, erwartet);
}

// SetDown(true) on b lifts a just as a click would, but emits no clicked: the log is still empty
// after three calls that each changed a state.
TEST_F(ToggleGruppeTest, ProgramSetsStateWithGroupRuleButRunsNoHandler)
{
    a->SetDown(true);
    b->SetDown(true);
    EXPECT_FALSE(a->Down());
    EXPECT_TRUE(b->Down());
    b->SetDown(false);
    EXPECT_FALSE(b->Down());
    EXPECT_TRUE(protokoll.zustaende.empty());
}

TEST(ToggleKnopf, OneButtonGroupFlipsOnEveryClick)
{
    QWidget eltern;
    auto* knopf = new ToggleKnopf(1, AlleOben::Erlaubt, &eltern);
    knopf->setGeometry(0, 0, 50, 30);
    std::vector<bool> gesehen;
    QObject::connect(
        knopf, &QAbstractButton::clicked, &eltern, [&] { gesehen.push_back(knopf->Down()); });
    eltern.show();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(gesehen, (std::vector<bool> { true, false, true }));
}

// A group is the number together with the parent widget. Both buttons carry 11, yet putting b down
// leaves a down, because their parents differ.
TEST(ToggleKnopf, SameGroupNumberUnderAnotherParentIsAnotherGroup)
{
    QWidget links;
    QWidget rechts;
    auto* a = new ToggleKnopf(11, AlleOben::Erlaubt, &links);
    auto* b = new ToggleKnopf(11, AlleOben::Erlaubt, &rechts);
    a->SetDown(true);
    b->SetDown(true);
    EXPECT_TRUE(a->Down());
    EXPECT_TRUE(b->Down());
}

// With Verboten the first click puts the button down and the second changes nothing; with Erlaubt
// the second would lift it again.
TEST(ToggleKnopf, WithoutAllUpAClickOnTheDownButtonKeepsItDown)
{
    QWidget eltern;
    auto* knopf = new ToggleKnopf(3, AlleOben::Verboten, &eltern);
    knopf->setGeometry(0, 0, 20, 18);
    eltern.show();
    QTest::mouseClick(knopf, Qt::LeftButton);
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_TRUE(knopf->Down());
}

// Group 0 has no down state: neither the click nor SetDown(true) leaves the button down. The click
// still emits clicked, and a count of 1 after both steps shows that SetDown added none.
TEST(ToggleKnopf, GroupZeroIsAPlainButton)
{
    QWidget eltern;
    auto* knopf = new ToggleKnopf(0, AlleOben::Erlaubt, &eltern);
    knopf->setGeometry(0, 0, 20, 18);
    eltern.show();
    QSignalSpy klicks(knopf, &QAbstractButton::clicked);
    QTest::mouseClick(knopf, Qt::LeftButton);
    knopf->SetDown(true);
    EXPECT_EQ(klicks.count(), 1);
    EXPECT_FALSE(knopf->Down());
}

// Fetches the icon's normal-mode picture, in a fixed format because QImage equality compares
// formats as well as pixels. Since the disabled mode is not asked for, a disabled button matches
// the grey picture only if it has exchanged its icon itself.
QImage Bild(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(ToggleKnopf, ShowsThePictureOfItsState)
{
    QWidget eltern;
    auto* knopf = new ToggleKnopf(1, AlleOben::Erlaubt, &eltern);
    knopf->setIconSize(QSize(16, 16));
    // The order is up, disabled, pressed, down, as the checks below expect. Four different
    // pictures are used so that no state can pass for another.
    knopf->SetBilder(KnopfIcon(KnopfBild::BirneAn), KnopfIcon(KnopfBild::BirneGrau),
        KnopfIcon(KnopfBild::BirneGedrueckt), KnopfIcon(KnopfBild::Abbruch));
    const QImage oben
        = KnopfPixmap(KnopfBild::BirneAn).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage grau
        = KnopfPixmap(KnopfBild::BirneGrau).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage gedrueckt
        = KnopfPixmap(KnopfBild::BirneGedrueckt).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage unten
        = KnopfPixmap(KnopfBild::Abbruch).toImage().convertToFormat(QImage::Format_ARGB32);

    knopf->setGeometry(0, 0, 60, 40);
    eltern.show();

    EXPECT_EQ(Bild(knopf->icon()), oben);
    // Press and release are sent apart because the pressed picture shows only between them. The
    // release completes the click, so the button is then down and shows that picture.
    QTest::mousePress(knopf, Qt::LeftButton);
    EXPECT_EQ(Bild(knopf->icon()), gedrueckt);
    QTest::mouseRelease(knopf, Qt::LeftButton);
    EXPECT_EQ(Bild(knopf->icon()), unten);
    knopf->setEnabled(false);
    EXPECT_EQ(Bild(knopf->icon()), grau);
    // Disabling only covers the state: once enabled again, the button shows the down picture, not
    // the up one.
    knopf->setEnabled(true);
    EXPECT_EQ(Bild(knopf->icon()), unten);
    knopf->SetDown(false);
    EXPECT_EQ(Bild(knopf->icon()), oben);
}

TEST(KnopfBilder, EveryPictureIsDistinctOnTransparentGroundWithAGreyDisabledCopy)
{
    std::set<QByteArray> gesehen;
    // Walks the enum by number, so it relies on values without gaps from 0 and on Abbruch being
    // the last. A picture added after Abbruch would go unchecked.
    for (int i = 0; i <= static_cast<int>(KnopfBild::Abbruch); ++i) {
        SCOPED_TRACE(i);
        const QImage bild = KnopfPixmap(static_cast<KnopfBild>(i))
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(bild.size(), QSize(16, 16));
        int deckend = 0;
        int durchsichtig = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                (qAlpha(bild.pixel(x, y)) > 128 ? deckend : durchsichtig) += 1;
        // The two counters add up to 256 pixels, so both checks together demand between 21 and 235
        // opaque ones: neither an empty picture nor a filled square passes.
        EXPECT_GT(deckend, 20);
        EXPECT_GT(durchsichtig, 20);
        // The set keeps a copy of the raw pixels, 1024 bytes each. Two identical pictures collapse
        // into one entry, which the size check after the loop notices.
        gesehen.insert(QByteArray(reinterpret_cast<const char*>(bild.constBits()),
            static_cast<qsizetype>(bild.sizeInBytes())));

        const QImage grau = GesperrtPixmap(QPixmap::fromImage(bild))
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb p = grau.pixel(x, y);
                // The grey copy must keep the outline, so alpha is compared at every pixel; equal
                // colour channels are demanded only where the pixel is fully opaque.
                EXPECT_EQ(qAlpha(p), qAlpha(bild.pixel(x, y)));
                if (qAlpha(p) == 255) {
                    EXPECT_EQ(qRed(p), qGreen(p));
                    EXPECT_EQ(qGreen(p), qBlue(p));
                }
            }
        const QIcon icon = KnopfIcon(static_cast<KnopfBild>(i));
        EXPECT_EQ(
            icon.pixmap(16, 16, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32),
            grau);
    }
    EXPECT_EQ(gesehen.size(), static_cast<std::size_t>(KnopfBild::Abbruch) + 1);
}

TEST(Fehlerbox, EscapedExceptionIsShownWithCaptionAndTheProgramGoesOn)
{
    QString text;
    QString titel;
    // Must be queued before the call below, which blocks in the modal box. The box's own event
    // loop fires the timer, and accept() then lets the call return; the captured locals are still
    // alive at that point.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        titel = box->windowTitle();
        box->accept();
    });
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // as void.
    const bool ok = FehlerAbfangen([]() -> bool { throw std::runtime_error("Datei kaputt"); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(text, QStringLiteral("Datei kaputt"));
    EXPECT_EQ(titel, QStringLiteral("Dachvis"));
    EXPECT_TRUE(FehlerAbfangen([] { return true; }));
}

TEST(StandardTexte, DialogButtonsSpeakGerman)
{
    // The language has to be set before the box is built, since its standard buttons take their
    // texts from the translation in force.
    ASSERT_TRUE(SpracheAnwenden(Sprache::Deutsch));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"),
        QMessageBox::Save | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(box.button(QMessageBox::Save)->text(), QStringLiteral("Speichern"));
}

TEST(BildschirmCursor, HoldsOneShapeAndTheDefaultClearsIt)
{
    BildschirmCursorSetzen(Qt::WaitCursor);
    BildschirmCursorSetzen(Qt::WaitCursor);
    BildschirmCursorSetzen(Qt::SizeAllCursor);
    // Qt keeps override cursors on a stack. Three calls followed by a single restore that empties
    // it show that each new shape replaces the last instead of being pushed on top.
    EXPECT_EQ(BildschirmCursor(), Qt::SizeAllCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
    // One restore empties the stack: nothing piled up.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    BildschirmCursorSetzen(Qt::WaitCursor);
    // The arrow counts as the default: setting it removes the override altogether, so widgets get
    // their own cursors back.
    BildschirmCursorSetzen(Qt::ArrowCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(BildschirmCursor(), Qt::ArrowCursor);
}

TEST(HintZeit, ControlsWithAHintShowItThoseWithoutShowNothing)
{
    HintZeitSetzen(10000);
    QWidget fenster;
    fenster.resize(200, 100);
    auto* mitHint = new QWidget(&fenster);
    mitHint->setGeometry(0, 0, 100, 100);
    mitHint->setToolTip(QStringLiteral("Raster  ( 1m) "));
    auto* ohneHint = new QWidget(&fenster);
    ohneHint->setGeometry(100, 0, 100, 100);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

    // The help event is sent directly, so the test needn't hover and wait. The control without a
    // hint comes first, while no tip is showing that could spoil the check.
    QHelpEvent leer(QEvent::ToolTip, QPoint(10, 10), ohneHint->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(ohneHint, &leer);
    EXPECT_FALSE(QToolTip::isVisible());

    QHelpEvent frage(QEvent::ToolTip, QPoint(10, 10), mitHint->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(mitHint, &frage);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Raster  ( 1m) "));
    QToolTip::hideText();
}

} // namespace
