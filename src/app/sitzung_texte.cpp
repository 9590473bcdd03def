#include "app/sitzung_texte.h"

#include <QFileInfo>
#include <QMessageBox>

namespace dachvis {

QString VerweigerungsText(Verweigerung grund)
{
    switch (grund) {
    case Verweigerung::Keine:
        return {};
    case Verweigerung::Rechnet:
        return QString::fromUtf8("Nicht während einer Berechnung.");
    case Verweigerung::Bearbeitet:
        return QString::fromUtf8("Nicht im Bearbeitungsmodus.");
    case Verweigerung::Loest:
        return QString::fromUtf8("Nicht, solange „Sofort lösen“ rechnet.");
    case Verweigerung::Uebung:
        return QString::fromUtf8("Nicht während einer Übung.");
    case Verweigerung::KeineUebung:
        return QString::fromUtf8("Keine Übung läuft.");
    }
    return {};
}

void DateiAbgelehntZeigen(QWidget* eltern, Verweigerung grund, const QString& datei)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Dachvis"),
        QString::fromUtf8("„%1“ wurde nicht geöffnet.").arg(QFileInfo(datei).fileName()),
        QMessageBox::Ok, eltern);
    QString warum = VerweigerungsText(grund);
    if (grund == Verweigerung::Uebung)
        warum += QString::fromUtf8(" Beenden Sie die Übung (Esc) und öffnen Sie die Datei dann.");
    box.setInformativeText(warum);
    box.exec();
}

} // namespace dachvis
