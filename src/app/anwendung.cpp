#include "app/anwendung.h"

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

namespace dachvis {

TAnwendung::TAnwendung(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(ProgrammTitel));
    StandardTexteDeutsch(*this);
}

bool StandardTexteDeutsch(QCoreApplication& anwendung)
{
    auto* texte = new QTranslator(&anwendung);
    if (!texte->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete texte;
        return false;
    }
    return QCoreApplication::installTranslator(texte);
}

bool TAnwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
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
        FehlerZeigen(QStringLiteral("Unbekannter Fehler"));
    }
    return false;
}

void FehlerZeigen(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(ProgrammTitel), text,
        QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

namespace {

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
        if (ereignis->type() != QEvent::ToolTip || hintZeit <= 0)
            return false;
        auto* widget = qobject_cast<QWidget*>(ziel);
        if (!widget || widget->toolTip().isEmpty() || widget->toolTipDuration() > 0)
            return false;
        const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        QToolTip::showText(hilfe->globalPos(), widget->toolTip(), widget, QRect(), hintZeit);
        return true;
    }
};

QPointer<HintZeitFilter> hintFilter;

} // namespace

void BildschirmCursorSetzen(Qt::CursorShape form)
{
    if (form == Qt::ArrowCursor) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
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
