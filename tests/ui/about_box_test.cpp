// The About window: its size rules, its contents and the version record behind it.
#include "app/about_box.h"
#include "platform/version_info.h"
#include "ui_hilfen.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace dachvis;

namespace {

// Ten pixels per byte: widths that a test can work out by hand.
int ZehnProZeichen(const std::string& s)
{
    return static_cast<int>(s.size()) * 10;
}

// Base record that each size case starts from. The version line is its widest measured text with
// 13 characters, so the unchanged record gives 130 + 100 = 230 pixels.
TAboutTexte Texte()
{
    TAboutTexte t;
    t.CompanyName = "Firma"; // 5
    // At 80 characters this would force a width of 900 if it were measured, so the size cases that
    // keep it would fail.
    t.ContactLine = std::string(80, 'k'); // never measured
    t.FileDescription = "Beschreibung"; // 12
    t.FileVersion = "1.2.3.4"; // "Vers. 1.2.3.4": 13
    t.BuildDate = "";
    t.LegalCopyright = "(c) Jemand"; // 10
    t.Comments = "";
    return t;
}

// One row of the size table: aendern edits a fresh record from Texte(), and the last three fields
// are the version line and outer size expected for it.
struct MassFall
{
    const char* name;
    std::function<void(TAboutTexte&)> aendern;
    const char* versionszeile;
    int breite;
    int hoehe;
};

class AboutBemessen : public ::testing::TestWithParam<MassFall>
{
};

// The width is the widest measured text plus 100; the height is 220, or 250 once there is a
// comment. A build date adds six blanks and 12 characters to the version line, so 13 + 6 + 12 = 31
// characters give 410.
TEST_P(AboutBemessen, FollowsTheSizeRules)
{
    TAboutTexte t = Texte();
    GetParam().aendern(t);
    const TAboutMasse m = AboutBoxBemessen(t, ZehnProZeichen);
    EXPECT_EQ(m.Versionszeile, GetParam().versionszeile);
    EXPECT_EQ(m.Breite, GetParam().breite);
    EXPECT_EQ(m.Hoehe, GetParam().hoehe);
}

// Each text gets a turn as the widest one. With an empty version the line keeps only its
// six-character prefix, so the description with 12 characters decides and gives 220.
INSTANTIATE_TEST_SUITE_P(Faelle, AboutBemessen,
    ::testing::Values(
        MassFall { "OhneBauDatumUndKommentar", [](TAboutTexte&) {}, "Vers. 1.2.3.4", 230, 220 },
        MassFall { "MitBauDatum", [](TAboutTexte& t) { t.BuildDate = "17.12.2026"; },
            "Vers. 1.2.3.4      (17.12.2026)", 410, 220 },
        MassFall { "KommentarMachtHoeher", [](TAboutTexte& t) { t.Comments = "kurz"; },
            "Vers. 1.2.3.4", 230, 250 },
        MassFall { "KommentarAmBreitesten",
            [](TAboutTexte& t) { t.Comments = std::string(40, 'c'); }, "Vers. 1.2.3.4", 500, 250 },
        MassFall { "CopyrightAmBreitesten",
            [](TAboutTexte& t) { t.LegalCopyright = std::string(30, 'c'); }, "Vers. 1.2.3.4", 400,
            220 },
        MassFall { "FirmaAmBreitesten",
            [](TAboutTexte& t) { t.CompanyName = std::string(20, 'F'); }, "Vers. 1.2.3.4", 300,
            220 },
        MassFall {
            "LeereVersion", [](TAboutTexte& t) { t.FileVersion.clear(); }, "Vers. ", 220, 220 },
        MassFall { "KeineVersionsInformation",
            [](TAboutTexte& t) {
                // Clears every text, which leaves only the fixed 100 pixels of width. The contact
                // line set below would make it 170 if it counted.
                t = TAboutTexte {};
                t.VersionVorhanden = false;
                t.ContactLine = "Kontakt";
            },
            "", 100, 220 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AboutZeilen, CentreTruncatesTowardsZero)
{
    EXPECT_EQ(ZeileLinks(100, 31), 34);
    EXPECT_EQ(ZeileLinks(131, 31), 50);
    EXPECT_EQ(ZeileLinks(10, 31), -10);
}

TEST(VersionsInfo, RecordHasTheEntriesTheWindowAsksFor)
{
    for (const char* name :
        { "CompanyName", "FileDescription", "FileVersion", "BuildDate", "LegalCopyright" })
        EXPECT_FALSE(VersionValue(name).empty()) << name;
    EXPECT_EQ(VersionValue("BuildDate"), DACHVIS_BUILD_DATE);
    EXPECT_EQ(VersionValue("FileVersion"), VierteiligeVersion(DACHVIS_VERSION));
    // A name without an entry gives an empty text, not an error, and so does an empty name.
    EXPECT_EQ(VersionValue("ProductName"), "");
    EXPECT_EQ(VersionValue(""), "");

    const TAboutTexte t = AboutTexteAusVersion();
    EXPECT_TRUE(t.VersionVorhanden);
    EXPECT_EQ(t.CompanyName, VersionValue("CompanyName"));
    EXPECT_EQ(t.Comments, VersionValue("Comments"));
    // The contact line is compared with a constant, as it is not looked up in the version record
    // like the others.
    EXPECT_EQ(t.ContactLine, ContactLine);
}

// Missing parts are filled with 0 and a fifth is dropped. A part that is not a number counts as 0,
// and one that is too large is capped at 65535, the most 16 bits can hold.
TEST(VersionsInfo, FileVersionHasFourNumbers)
{
    struct Fall
    {
        const char* ein;
        const char* aus;
    };
    for (const Fall f : { Fall { "1.0.0", "1.0.0.0" }, Fall { "2", "2.0.0.0" },
             Fall { "1.2.3.4.5", "1.2.3.4" }, Fall { "", "0.0.0.0" }, Fall { "x.7", "0.7.0.0" },
             Fall { "99999999.1", "65535.1.0.0" } })
        EXPECT_EQ(VierteiligeVersion(f.ein), f.aus) << f.ein;
}

TEST(ProgrammIcon, HasEverySizeAndThe32PixelPicture)
{
    const QPixmap bild = ProgrammIconPixmap();
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), QSize(32, 32));
    const QIcon icon = ProgrammIcon();
    for (const int g : { 16, 32, 48, 64, 128, 256 })
        EXPECT_TRUE(icon.availableSizes().contains(QSize(g, g))) << g;
    // Transparent corners, an opaque roof.
    const QImage b = bild.toImage();
    EXPECT_EQ(qAlpha(b.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(b.pixel(16, 28)), 255);
}

using test::BeimNaechstenModalen;

// topLevelWidgets also lists hidden windows, so a count of zero means that the box has been
// destroyed and not merely closed.
int OffeneAboutBoxen()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<TAboutBox*>(w) != nullptr;
    return n;
}

// The checks are registered before ShowAboutBox is called because they must run while the box is
// open. They also close it at the end, after which the code behind the call can look at the
// counters.
TEST(AboutFenster, ShowsModallyWithoutOwnerAndIsGoneAfterwards)
{
    int geschlossen = 0;
    // An ASSERT in the lambda leaves only the lambda, so this flag tells the test whether the
    // checks inside were reached.
    bool geprueft = false;
    BeimNaechstenModalen([&](QWidget* fenster) {
        auto* box = qobject_cast<TAboutBox*>(fenster);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), nullptr);
        EXPECT_TRUE(box->windowTitle().trimmed().isEmpty());
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
        EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);

        const TAboutMasse m = box->Masse();
        // The calculated size is that of the whole window with its frame, not of the client area.
        EXPECT_EQ(box->frameGeometry(), QRect(100, 100, m.Breite, m.Hoehe));
        EXPECT_EQ(m.Hoehe, VersionValue("Comments").empty() ? 220 : 250);

        QPushButton* ok = box->OkButton();
        // Measured from the bottom of the client area: 35 up and 25 high leaves 10 pixels below
        // the button.
        EXPECT_EQ(ok->geometry(), QRect(10, box->height() - 35, 75, 25));
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(ok->icon().isNull());
        EXPECT_EQ(box->findChildren<QPushButton*>().size(), 1);
        geprueft = true;
        // Escape does nothing here; Enter presses the default button.
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(ok, Qt::Key_Escape);
        // Lets a close that Escape might have queued take effect before the box is checked for
        // still being visible.
        QApplication::processEvents();
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(geschlossen, 0);
        // Sent to the box and not to the button, so it only works if OK really is the default
        // button.
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The callback must run exactly once, and only when the box no longer exists.
    ShowAboutBox([&] {
        ++geschlossen;
        EXPECT_EQ(OffeneAboutBoxen(), 0);
    });
    EXPECT_TRUE(geprueft);
    EXPECT_EQ(geschlossen, 1);
    EXPECT_EQ(OffeneAboutBoxen(), 0);
}

// The first and last columns right of the icon where a row band holds anything but the
// background: where a drawn text line starts and ends.
std::pair<int, int> Tintenbereich(const QImage& bild, int oben, int hoehe)
{
    // The background colour is taken from the rightmost column at the top of the band, so no text
    // may reach that pixel, and oben must lie inside the image.
    const QRgb grund = bild.pixel(bild.width() - 1, oben);
    int links = -1;
    int rechts = -1;
    // Starts at column 42, just past the icon, which is 32 wide and begins at 10.
    for (int x = 10 + 32; x < bild.width(); ++x)
        for (int y = oben; y < oben + hoehe && y < bild.height(); ++y)
            if (bild.pixel(x, y) != grund) {
                // Columns are scanned from left to right, so the first hit is the start and the
                // latest hit the end. A blank band leaves both at -1.
                if (links < 0)
                    links = x;
                rechts = x;
            }
    return { links, rechts };
}

// Uses real font metrics instead of the ten pixels per character above, and compares the grabbed
// picture with the positions that follow from them.
TEST(AboutFenster, DrawsIconAndCentredLinesWithTheWidestTextSettingTheWidth)
{
    TAboutTexte t = Texte();
    // Long enough to be the widest text, so that it alone sets the window width expected below.
    t.CompanyName = "Dachvis-Entwicklung mit einem langen Namen";
    // Left empty so that the band of the second line can be checked for staying blank.
    t.ContactLine = "";
    t.BuildDate = "01.02.2026";
    TAboutBox box(t);
    box.show();
    QApplication::processEvents();

    const QFontMetrics metrik(box.font());
    const int firma = metrik.horizontalAdvance(QString::fromStdString(t.CompanyName));
    // The frame width depends on the platform, so it is measured here and taken into account in
    // the expected text positions.
    const int rahmen = box.frameGeometry().width() - box.width();
    EXPECT_EQ(box.frameGeometry().width(), firma + 100);
    EXPECT_EQ(box.frameGeometry().height(), 220);
    EXPECT_EQ(box.Masse().Versionszeile, "Vers. 1.2.3.4      (01.02.2026)");

    const QImage bild = box.grab().toImage();
    // The icon at (10, 10).
    const QImage icon = ProgrammIconPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    int deckend = 0;
    int abweichend = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(icon.pixel(x, y)) == 255) {
                ++deckend;
                abweichend
                    += (bild.pixel(10 + x, 10 + y) & 0xFFFFFF) != (icon.pixel(x, y) & 0xFFFFFF);
            }
    // Keeps the comparison from passing on an icon with hardly any opaque pixels: more than 500 of
    // the 1024 must have been compared.
    EXPECT_GT(deckend, 500);
    EXPECT_EQ(abweichend, 0);

    // The first line starts (100 - frame) / 2 from the left of the client area; the others are
    // centred about the same middle. Glyphs may start a pixel or two inside their advance.
    const auto [links, rechts] = Tintenbereich(bild, 30, metrik.height());
    // The client area is firma + 100 - rahmen wide, so centring the text leaves (100 - rahmen) / 2
    // on either side, for example 46 with a frame of 8.
    EXPECT_GE(links, (100 - rahmen) / 2);
    EXPECT_LE(links, (100 - rahmen) / 2 + 3);
    EXPECT_LE(rechts, (100 - rahmen) / 2 + firma);
    const int versionsBreite
        = metrik.horizontalAdvance(QString::fromStdString(box.Masse().Versionszeile));
    const auto [vLinks, vRechts] = Tintenbereich(bild, 120, metrik.height());
    // ZeileLinks gets the client width here, because the grabbed picture does not include the
    // frame.
    EXPECT_GE(vLinks, ZeileLinks(box.width(), versionsBreite));
    EXPECT_LE(vLinks, ZeileLinks(box.width(), versionsBreite) + 3);
    // The second line is empty: nothing is drawn there.
    EXPECT_EQ(Tintenbereich(bild, 60, metrik.height()).first, -1);

    // A repaint draws everything again.
    box.repaint();
    EXPECT_EQ(box.grab().toImage(), bild);
    box.close();
}

} // namespace
