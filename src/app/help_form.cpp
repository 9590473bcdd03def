/*
 * Shows a formatted text in an editable modal window and carries it between the view and a file in
 * the current directory. The constructor fills the view with the built-in text. HelpBtnClick then
 * calls HilfeVorbereiten before each showing, which replaces the content only if the file of the
 * active language exists. SaveBtnClick goes the other way and writes the view back. Both get the
 * name from HilfeDateiDerSprache, so that loading and saving agree on the file.
 */
#include "app/help_form.h"

#include "app/anwendung.h"
#include "app/hilfe_text.h"
#include "app/text_anzeige.h"
#include "platform/qt/rtf_dokument.h"
#include "platform/rtf_leser.h"
#include "platform/rtf_schreiber.h"
#include "platform/sichere_datei.h"
#include "texte/meldungs_texte.h"

#include <QFile>
#include <QFont>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>
#include <optional>
#include <string>

namespace dachvis {

namespace {

// The first installed family of the list is used; the style hint guides Qt's choice if none of
// them is there.
QFont FensterSchrift()
{
    QFont schrift;
    schrift.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif") });
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSize(8);
    return schrift;
}

// The whole file, or nothing when it cannot be opened or read to its end (a folder, no
// permission, a read error).
std::optional<std::string> DateiLesen(const QString& name)
{
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray inhalt = datei.readAll();
    // readAll returns whatever it got before a failure, so only the error state tells a broken
    // read from a short or empty file.
    if (datei.error() != QFileDevice::NoError)
        return std::nullopt;
    return inhalt.toStdString();
}

} // namespace

const char* HilfeDateiDerSprache()
{
    // Asked anew at each call, so a change of language takes effect at the next load or save. Any
    // language other than Englisch gets HilfeDatei.
    return AktiveSprache() == Sprache::Englisch ? HilfeDateiEnglisch : HilfeDatei;
}

QString SpeicherHinweis()
{
    return QCoreApplication::translate("THelpForm",
        "                Speicherung der Hilfe als DACHVIS.RTF  Datei.                 \r\n"
        " Diese Datei kann mit Textverarbeitung z.B. Word(RTF-File) bearbeitet werden \r\n"
        "    ( Absatz-Formatierung, Fett-Druck, Kursiv-Druck Farb-Markierung  etc. )  \r\n"
        "     Ist diese Datei im lokalen Pfad vorhanden, wird ihr Inhalt angezeigt    ");
}

THelpForm::THelpForm(QWidget* parent)
    : QDialog(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Hilfe"));
    setFont(FensterSchrift());
    setSizeGripEnabled(false);

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(37);

    BitBtn1 = new QPushButton(tr("&Schließen"), Panel1);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    BitBtn1->setGeometry(8, 7, 97, 25);
    // Enter belongs to the text view, not to this button.
    BitBtn1->setAutoDefault(false);
    // close() on a visible dialog goes through reject() to done(), so the button and the close box
    // both end in Geschlossen.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);

    Anzeige = new TTextAnzeige(this);
    Anzeige->setLineWrapMode(QTextEdit::WidgetWidth);
    Anzeige->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Anzeige->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Anzeige->setAcceptRichText(true);
    // The built-in text is chosen here, by the language active at construction; HilfeVorbereiten
    // does not fill it in again.
    FormatTextInDokument(EingebauterHilfetext(AktiveSprache()), *Anzeige->document());
    Anzeige->moveCursor(QTextCursor::Start);

    // Flat, without caption or picture: only its border shows, and only under the mouse.
    SaveBtn = new QToolButton(Panel1);
    SaveBtn->setGeometry(416, 8, 23, 22);
    SaveBtn->setAutoRaise(true);
    SaveBtn->setFocusPolicy(Qt::NoFocus);
    connect(SaveBtn, &QToolButton::clicked, this, &THelpForm::SaveBtnClick);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    // The stretch of 1 gives the view all spare height, while the panel keeps its fixed 37 pixels.
    spalte->addWidget(Anzeige, 1);
    spalte->addWidget(Panel1);

    // The client area of the old window's outer size of 497 x 684; the frame comes on top.
    resize(489, 657);
    move(310, 120);
}

void THelpForm::HelpBtnClick()
{
    HilfeVorbereiten();
    exec();
}

void THelpForm::HilfeVorbereiten()
{
    SaveBtn->setToolTip(SpeicherHinweis());

    const char* datei = HilfeDateiDerSprache();
    // With the error code, exists() reports a failed check as false instead of throwing, so it is
    // treated like an absent file.
    std::error_code fehler;
    if (!std::filesystem::exists(datei, fehler))
        return;

    // Cleared only once a file is known to exist; without one the view keeps its content from the
    // last showing, edits included.
    Anzeige->clear();
    const auto inhalt = DateiLesen(QString::fromUtf8(datei));
    if (!inhalt) {
        QTextCursor cursor(Anzeige->document());
        cursor.movePosition(QTextCursor::End);
        // The old line names the file as "Dachvis.RTF"; the English one alike.
        const QString name = AktiveSprache() == Sprache::Englisch ? QStringLiteral("Dachvis_en.RTF")
                                                                  : QStringLiteral("Dachvis.RTF");
        cursor.insertText(tr("Fehler beim Lesen der Datei \"%1\"").arg(name));
        return;
    }
    // RtfLesen gives no value for content it does not accept as rich text; the same bytes are then
    // read as plain text, so such a file is still displayed.
    if (const auto rtf = RtfLesen(*inhalt))
        FormatTextInDokument(*rtf, *Anzeige->document());
    else
        FormatTextInDokument(KlartextLesen(*inhalt), *Anzeige->document());
    // Filling the document pushes the view's cursor to the end; a loaded text is read from
    // its start.
    Anzeige->moveCursor(QTextCursor::Start);
}

void THelpForm::SaveBtnClick()
{
    const std::string rtf = RtfSchreiben(FormatTextAusDokument(*Anzeige->document()));
    // A returned value means failure; a successful save gives no message.
    if (const auto fehler = DateiSicherSchreiben(HilfeDateiDerSprache(), rtf)) {
        FehlerZeigen(tr("Die Hilfe wurde nicht gespeichert.\n")
            + QString::fromStdString(MeldungsText(*fehler)));
    }
}

void THelpForm::keyPressEvent(QKeyEvent* ereignis)
{
    // QDialog's own handler would reject the dialog on Escape, so the key must not reach it.
    // Accepting the event also keeps it from travelling on to the parent.
    if (ereignis->key() == Qt::Key_Escape) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void THelpForm::done(int ergebnis)
{
    // The base class goes first: it hides the dialog and stores the result, so receivers of
    // Geschlossen find the window already closed.
    QDialog::done(ergebnis);
    emit Geschlossen();
}

} // namespace dachvis
