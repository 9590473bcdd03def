/*
 * Gathers the texts of the version record, sizes a modal dialog to fit them and paints the lines
 * by hand. AboutBoxBemessen and ZeileLinks do the arithmetic without a widget; BuildAboutBox
 * applies it and keeps the measures in masse_, from which paintEvent takes the version line.
 * Layout therefore has to run before painting, and it does so first in the constructor. Both icon
 * functions register the compiled-in resources before they use them.
 */
#include "app/about_box.h"

#include "platform/version_info.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <utility>

// The icons are compiled into the static library; the initialiser must be referenced from
// code that the program keeps, or the linker drops it.
static void IconRessourcenLaden()
{
    // Qt requires this macro outside any namespace, which is why the function stands before
    // dachvis is opened.
    Q_INIT_RESOURCE(icons);
}

namespace dachvis {

namespace {

constexpr int OkBreite = 75;
constexpr int OkHoehe = 25;

QString Q(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

void RessourcenSicherstellen()
{
    // The initialiser of a local static runs on the first call alone, so later calls cost next to
    // nothing.
    static const bool geladen = [] {
        IconRessourcenLaden();
        return true;
    }();
    (void)geladen;
}

} // namespace

TAboutTexte AboutTexteAusVersion()
{
    TAboutTexte t;
    t.VersionVorhanden = !VersionsEintraege().empty();
    t.CompanyName = VersionValue("CompanyName");
    t.ContactLine = ContactLine;
    t.FileDescription = VersionValue("FileDescription");
    t.FileVersion = VersionValue("FileVersion");
    t.BuildDate = VersionValue("BuildDate");
    t.LegalCopyright = VersionValue("LegalCopyright");
    t.Comments = VersionValue("Comments");
    return t;
}

TAboutMasse AboutBoxBemessen(
    const TAboutTexte& texte, const std::function<int(const std::string&)>& textBreite)
{
    TAboutMasse m;
    // Without a version record the version line stays empty, measures as an empty text and is
    // drawn as one.
    if (texte.VersionVorhanden) {
        m.Versionszeile
            = QCoreApplication::translate("TAboutBox", "Vers. ").toStdString() + texte.FileVersion;
        if (!texte.BuildDate.empty())
            m.Versionszeile += "      (" + texte.BuildDate + ")";
    }
    int breitester = 0;
    for (const std::string& text : { texte.CompanyName, texte.FileDescription, m.Versionszeile,
             texte.LegalCopyright, texte.Comments })
        breitester = std::max(breitester, textBreite(text));
    m.Breite = breitester + 100;
    m.Hoehe = texte.Comments.empty() ? 220 : 250;
    return m;
}

int ZeileLinks(int clientBreite, int textBreite)
{
    // A client width of 300 and a text of 200 give 50. A text wider than the window gives a
    // negative edge and is cut off on both sides: 100 and 201 give -50.
    return (clientBreite - textBreite) / 2;
}

TAboutBox::TAboutBox(TAboutTexte texte)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , texte_(std::move(texte))
{
    // Qt fills an empty title with the program's name; a blank keeps the caption empty.
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(ProgrammIcon());

    // The button is a child of the dialog, which deletes it. It must exist before BuildAboutBox,
    // which moves it.
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ok_->setDefault(true);
    ok_->resize(OkBreite, OkHoehe);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    BuildAboutBox();
}

void TAboutBox::BuildAboutBox()
{
    const QFontMetrics metrik(font());
    masse_ = AboutBoxBemessen(
        texte_, [&metrik](const std::string& s) { return metrik.horizontalAdvance(Q(s)); });

    // The measures are those of the whole window; the client area is what the frame leaves.
    const QSize rahmen = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    // With an outer width of 340 and a frame 2 wide, the client area becomes 338. The lower bound
    // of 1 keeps the size valid if the frame is larger than the measure.
    resize(
        std::max(1, masse_.Breite - rahmen.width()), std::max(1, masse_.Hoehe - rahmen.height()));
    move(100, 100);
    // The button is 25 high, so 10 pixels remain below it. It is placed here as well as in
    // resizeEvent, because an unchanged size brings no resize event.
    ok_->move(10, height() - 35);
    update();
}

void TAboutBox::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    BuildAboutBox();
}

bool TAboutBox::event(QEvent* ereignis)
{
    // The base class handles the event first, and its result is passed on unchanged whether or not
    // the layout runs again.
    const bool ergebnis = QDialog::event(ereignis);
    // Once: later activations would pull a window the user has moved back to its place.
    if (ereignis->type() == QEvent::WindowActivate && !aktiviert_) {
        aktiviert_ = true;
        BuildAboutBox();
    }
    return ergebnis;
}

void TAboutBox::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    ok_->move(10, height() - 35);
}

void TAboutBox::keyPressEvent(QKeyEvent* ereignis)
{
    // QDialog would reject the dialog on Escape, so the key is accepted here and not passed on.
    // Other keys go to QDialog, where Enter presses the default button.
    if (ereignis->key() == Qt::Key_Escape) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void TAboutBox::paintEvent(QPaintEvent* ereignis)
{
    QDialog::paintEvent(ereignis);
    QPainter maler(this);
    maler.drawPixmap(10, 10, ProgrammIconPixmap());

    const QFontMetrics metrik(font());
    // drawText expects the baseline, so the ascent is added to the top: a top of 30 and an ascent
    // of 12 draw at 42.
    const auto zeile = [&](int oben, const std::string& text) {
        const QString q = Q(text);
        maler.drawText(ZeileLinks(width(), metrik.horizontalAdvance(q)), oben + metrik.ascent(), q);
    };
    // The order must match AboutZeilenOben, which gives the top for the same index.
    const std::string* zeilen[4] = { &texte_.CompanyName, &texte_.ContactLine,
        &texte_.FileDescription, &masse_.Versionszeile };
    for (int i = 0; i < 4; ++i)
        zeile(AboutZeilenOben[i], *zeilen[i]);
    if (CopyrightOben + metrik.height() < ok_->y() - 4)
        zeile(CopyrightOben, texte_.LegalCopyright);
}

void ShowAboutBox()
{
    ShowAboutBox({});
}

void ShowAboutBox(const std::function<void()>& beimSchliessen)
{
    {
        // The inner block destroys the window before beimSchliessen runs, so the callback no
        // longer meets it.
        TAboutBox box(AboutTexteAusVersion());
        box.exec();
    }
    if (beimSchliessen)
        beimSchliessen();
}

QIcon ProgrammIcon()
{
    RessourcenSicherstellen();
    QIcon icon;
    for (const int groesse : { 16, 32, 48, 64, 128, 256 })
        icon.addFile(
            QStringLiteral(":/dachvis/programm_icon_%1.png").arg(groesse), QSize(groesse, groesse));
    return icon;
}

QPixmap ProgrammIconPixmap()
{
    RessourcenSicherstellen();
    return QPixmap(QStringLiteral(":/dachvis/programm_icon_32.png"));
}

} // namespace dachvis
