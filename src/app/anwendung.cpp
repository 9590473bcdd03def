/*
 * Keeps the state that exists once per program: the language with its translator, the override
 * cursor and the hint time. SpracheAnwenden swaps the translator and redirects the core's
 * sentences; AktiveSprache and the number functions read the record it leaves behind. Events pass
 * through notify into FehlerAbfangen, which ends in FehlerZeigen when an exception escapes.
 * Translator and hint filter are children of the application object, so pointers to them are
 * guarded.
 */
#include "app/anwendung.h"

#include "platform/text_vorlage.h"
#include "uebersetzung/uebersetzung.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>
#include <exception>
#include <memory>
#include <optional>

namespace dachvis {

TAnwendung::TAnwendung(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(ProgrammTitel));
    // Comes after the base constructor because a translator can only be installed once the
    // application object exists.
    SpracheAnwenden(SpracheDerUmgebung());
}

namespace {

// What SpracheAnwenden last did. sprache is empty until its first call, and vollstaendig tells
// whether the translator could be loaded.
struct Uebersetzung
{
    std::optional<Sprache> sprache;
    bool vollstaendig = false;
    // Owned by the application object; gone with it.
    QPointer<QTranslator> texte;
};

Uebersetzung& Geladen()
{
    static Uebersetzung geladen;
    return geladen;
}

// English: the program's own texts (Qt's standard dialogs speak English already). German:
// Qt's texts of the standard dialogs in German; the program's are German.
std::unique_ptr<QTranslator> SprachTexte(Sprache sprache)
{
    if (sprache == Sprache::Englisch)
        return ProgrammTexteLaden(sprache);
    auto texte = std::make_unique<QTranslator>();
    // Qt puts the name together from the parts and tries shorter forms too, so a file qtbase_de is
    // found for German in Germany.
    if (!texte->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return texte;
}

QTranslator* TexteLaden(Sprache sprache)
{
    std::unique_ptr<QTranslator> texte = SprachTexte(sprache);
    // On failure the unique_ptr deletes the translator. On success the application becomes its
    // parent, and release then gives up the second ownership.
    if (!texte || !QCoreApplication::installTranslator(texte.get()))
        return nullptr;
    texte->setParent(QCoreApplication::instance());
    return texte.release();
}

} // namespace

bool SpracheAnwenden(Sprache sprache)
{
    Uebersetzung& geladen = Geladen();
    // A load that failed is not tried again for the same language. One that succeeded is repeated
    // only if its translator has since been destroyed, which the QPointer shows as null.
    if (geladen.sprache == sprache && (geladen.texte || !geladen.vollstaendig))
        return geladen.vollstaendig;
    // The old translator is taken out before it is deleted; the QPointer then becomes null by
    // itself.
    if (geladen.texte) {
        QCoreApplication::removeTranslator(geladen.texte);
        delete geladen.texte;
    }
    geladen.texte = TexteLaden(sprache);
    geladen.sprache = sprache;
    // The core's sentences through the same translation (whichever translators the application
    // has then, so nothing dangles when one goes); German needs none.
    if (sprache == Sprache::Englisch)
        TexteUebersetzen([](const char* kontext, const char* vorlage) {
            return QCoreApplication::translate(kontext, vorlage).toStdString();
        });
    else
        TexteUebersetzen({});
    geladen.vollstaendig = geladen.texte != nullptr;
    return geladen.vollstaendig;
}

Sprache AktiveSprache()
{
    // German is the answer before any language has been applied.
    return Geladen().sprache.value_or(Sprache::Deutsch);
}

QLocale AnzeigeZahlen()
{
    if (AktiveSprache() == Sprache::Englisch)
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale::system();
}

std::string AnzeigeDezimalzeichen()
{
    return AnzeigeZahlen().decimalPoint().toStdString();
}

bool TAnwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    // The result leaves through the captured variable, and the lambda's own true is not used.
    // After an exception the value is still false, so the event counts as not handled.
    bool ergebnis = false;
    FehlerAbfangen([&] {
        ergebnis = QApplication::notify(empfaenger, ereignis);
        return true;
    });
    return ergebnis;
}

bool FehlerAbfangen(const std::function<bool()>& zustellen)
{
    try {
        return zustellen();
    } catch (const std::exception& fehler) {
        FehlerZeigen(QString::fromLocal8Bit(fehler.what()));
    } catch (...) {
        FehlerZeigen(QCoreApplication::translate("Anwendung", "Unbekannter Fehler"));
    }
    return false;
}

void FehlerZeigen(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(ProgrammTitel), text,
        QMessageBox::Ok, QApplication::activeWindow());
    // exec runs an event loop of its own, so the caller continues only after the box is closed.
    box.exec();
}

namespace {

// In milliseconds, shared by HintZeitSetzen and the filter; at 0 or below the filter stands aside.
int hintZeit = 0;

// Shows a hint with the program's display time; controls with a duration of their own
// keep it.
class HintZeitFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        // Returning false lets the event travel on to the control, which then shows its hint with
        // Qt's timing.
        if (ereignis->type() != QEvent::ToolTip || hintZeit <= 0)
            return false;
        auto* widget = qobject_cast<QWidget*>(ziel);
        if (!widget || widget->toolTip().isEmpty() || widget->toolTipDuration() > 0)
            return false;
        const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        // Returning true afterwards stops the event, or the control would show its hint again with
        // its own duration.
        QToolTip::showText(hilfe->globalPos(), widget->toolTip(), widget, QRect(), hintZeit);
        return true;
    }
};

// Becomes null when the application deletes the filter, so a later HintZeitSetzen can install a
// new one.
QPointer<HintZeitFilter> hintFilter;

} // namespace

void BildschirmCursorSetzen(Qt::CursorShape form)
{
    if (form == Qt::ArrowCursor) {
        // Clears the whole stack, including cursors pushed elsewhere, since one leftover entry
        // would keep the arrow from returning.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    // Changes the top entry in place; pushing another would make the stack grow with each call.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(form));
    else
        QGuiApplication::setOverrideCursor(QCursor(form));
}

Qt::CursorShape BildschirmCursor()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

void HintZeitSetzen(int millisekunden)
{
    hintZeit = millisekunden;
    // Without an application object only the time is stored, and the filter waits for the next
    // call. Later calls change the number alone, since a second filter is not needed.
    if (!hintFilter && qApp) {
        hintFilter = new HintZeitFilter(qApp);
        qApp->installEventFilter(hintFilter);
    }
}

int HintZeit()
{
    return hintZeit;
}

} // namespace dachvis
