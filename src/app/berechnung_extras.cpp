#include "app/berechnung_extras.h"

#include "analyse/werte_tabelle.h"
#include "app/extras_menu.h"
#include "app/main_form.h"
#include "app/main_form_teile.h"
#include "model/berechnung.h"
#include "model/direkt_loesung.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/toggle_gruppe.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <filesystem>

namespace dachvis {

BerechnungExtras::BerechnungExtras(TMainForm& fenster)
    : QObject(&fenster)
    , fenster_(fenster)
{
    setObjectName(QStringLiteral("BerechnungExtras"));
    ExtrasMenu& extras = *fenster.Extras;
    loesen_ = extras.Aktion(
        ExtrasMenu::Abschnitt::Berechnung, QStringLiteral("Sofort lösen"),
        [this] { SofortLoesen(); }, QKeySequence(Qt::Key_F5));
    exportieren_ = extras.Aktion(ExtrasMenu::Abschnitt::Berechnung,
        QStringLiteral("Werte exportieren …"), [this] { WerteExportieren(); });
    // The shortcut works with the menu closed, so the handler checks as well.
    connect(
        extras.Menu(), &QMenu::aboutToShow, this, [this] { loesen_->setEnabled(LoesenErlaubt()); });

    dialog_ = new QFileDialog(&fenster);
    dialog_->setAcceptMode(QFileDialog::AcceptSave);
    dialog_->setNameFilter(QStringLiteral("CSV-Dateien (*.csv)"));
    dialog_->setDefaultSuffix(QStringLiteral("csv"));
    dialog_->setDirectory(QStringLiteral("."));
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    WerteDialogZeigen = [this]() -> std::optional<QString> {
        if (dialog_->exec() != QDialog::Accepted || dialog_->selectedFiles().isEmpty())
            return std::nullopt;
        return dialog_->selectedFiles().constFirst();
    };
}

bool BerechnungExtras::LoesenErlaubt() const
{
    return fenster_.Darf(Aktion::SofortLoesen);
}

void BerechnungExtras::SofortLoesen()
{
    if (!LoesenErlaubt())
        return;
    TRaster& raster = fenster_.Modell().Raster();
    const double start = LaufzeitSekunden();
    DirektLoesen(raster);
    const double dauer = LaufzeitSekunden() - start;
    fenster_.PaintBox->Invalidate();
    const std::string text
        = DirektText(dauer, SweepAbweichung(raster), QLocale::system().decimalPoint().toStdString());
    fenster_.StatusBar->SetPanelText(1, QString::fromStdString(text));
    // The report names the last final text, of a run or of this solve.
    fenster_.LetzterEndText = text;
}

void BerechnungExtras::WerteExportieren()
{
    if (!fenster_.Darf(Aktion::WerteExportieren))
        return;
    const std::optional<QString> name = WerteDialogZeigen ? WerteDialogZeigen() : std::nullopt;
    fenster_.NeuZeichnenMitSonden();
    if (!name)
        return;
    const std::filesystem::path datei(QFile::encodeName(*name).toStdString());
    const std::optional<std::string> fehler
        = WerteTabelleSchreiben(datei, fenster_.Modell().Raster(), fenster_.Modell().Dach);
    if (!fehler)
        return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Info"),
        QStringLiteral("Werte nicht gespeichert"), QMessageBox::Ok, &fenster_);
    box.setInformativeText(QString::fromStdString(*fehler));
    box.exec();
    fenster_.NeuZeichnenMitSonden();
}

} // namespace dachvis
