/*
 * Turns a refusal reason into a sentence for the user and shows it in a modal box for a file that
 * was not opened. Both free functions name the translation context "Sitzung" themselves, having no
 * tr() of their own.
 */
#include "app/sitzung_texte.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace dachvis {

// Gives an empty text for Keine and for a value outside the enumeration.
QString VerweigerungsText(Verweigerung grund)
{
    switch (grund) {
    case Verweigerung::Keine:
        return {};
    case Verweigerung::Rechnet:
        return QCoreApplication::translate("Sitzung", "Nicht während einer Berechnung.");
    case Verweigerung::Bearbeitet:
        return QCoreApplication::translate("Sitzung", "Nicht im Bearbeitungsmodus.");
    case Verweigerung::Loest:
        return QCoreApplication::translate("Sitzung", "Nicht, solange „Sofort lösen“ rechnet.");
    case Verweigerung::Uebung:
        return QCoreApplication::translate("Sitzung", "Nicht während einer Übung.");
    case Verweigerung::KeineUebung:
        return QCoreApplication::translate("Sitzung", "Keine Übung läuft.");
    }
    return {};
}

void DateiAbgelehntZeigen(QWidget* eltern, Verweigerung grund, const QString& datei)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Dachvis"),
        QCoreApplication::translate("Sitzung", "„%1“ wurde nicht geöffnet.")
            .arg(QFileInfo(datei).fileName()),
        QMessageBox::Ok, eltern);
    QString warum = VerweigerungsText(grund);
    // Only an exercise gets advice on how to go on; that text starts with a space because it
    // follows the reason's full stop.
    if (grund == Verweigerung::Uebung)
        warum += QCoreApplication::translate(
            "Sitzung", " Beenden Sie die Übung (Esc) und öffnen Sie die Datei dann.");
    box.setInformativeText(warum);
    box.exec();
}

} // namespace dachvis
