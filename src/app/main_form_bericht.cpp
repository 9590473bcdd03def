// The main window's report: "Bericht speichern …" in the Extras menu gathers what the window
// shows into the toolkit-free report and writes it as a PDF.
#include "analyse/bericht.h"
#include "analyse/bericht_pdf.h"
#include "analyse/mess_protokoll.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/extras_menu.h"
#include "app/main_form.h"
#include "app/main_form_teile.h"
#include "app/num_edit.h"
#include "app/sitzung_texte.h"
#include "app/uebung_steuerung.h"
#include "display/bild_datei.h"
#include "platform/qt/paint_box.h"
#include "stoerungen/param_umrechnung.h"
#include "uebung/ergebnisse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <ctime>
#include <filesystem>

namespace dachvis {

void TMainForm::BerichtEinrichten()
{
    BerichtSaveDialog = new QFileDialog(this);
    BerichtSaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    BerichtSaveDialog->setNameFilter(QString::fromUtf8("PDF-Dateien (*.pdf)"));
    BerichtSaveDialog->setDefaultSuffix(QStringLiteral("pdf"));
    BerichtSaveDialog->setDirectory(QStringLiteral("."));
    BerichtSaveDialog->setWindowTitle(QString::fromUtf8("Bericht speichern"));
    BerichtSaveDialog->setOption(QFileDialog::DontUseNativeDialog);
    BerichtSaveDialogZeigen = [this]() -> std::optional<QString> {
        if (BerichtSaveDialog->exec() != QDialog::Accepted
            || BerichtSaveDialog->selectedFiles().isEmpty())
            return std::nullopt;
        return BerichtSaveDialog->selectedFiles().constFirst();
    };
    Extras->Aktion(ExtrasMenu::Abschnitt::Bericht, QString::fromUtf8("Bericht speichern …"),
        [this] { BerichtSpeichernClick(); });
}

void TMainForm::BerichtSpeichernClick()
{
    if (!Darf(Aktion::BerichtSpeichern))
        return;
    const std::optional<QString> datei
        = BerichtSaveDialogZeigen ? BerichtSaveDialogZeigen() : std::nullopt;
    if (!datei)
        return;
    if (const auto fehler = BerichtSpeichern(*datei))
        QMessageBox::information(this, QStringLiteral("Info"),
            QString::fromUtf8("Bericht nicht gespeichert\n\n") + QString::fromStdString(*fehler),
            QMessageBox::Ok);
}

std::optional<std::string> TMainForm::BerichtSpeichern(const QString& datei)
{
    if (!Darf(Aktion::BerichtSpeichern))
        return VerweigerungsText(sitzung_.Grund(Aktion::BerichtSpeichern)).toStdString();
    // As for the picture export: what the dialog covered is painted anew, and the paint cycle
    // refreshes BildPuffer before it is read.
    FensterGeschlossen();
    for (int runde = 0; runde < 10; ++runde)
        QCoreApplication::processEvents();

    TBericht bericht;
    bericht.Erstellt = std::time(nullptr);
    if (bildPuffer_ && !bildPuffer_->Bild().isNull()) {
        const QImage rgb = bildPuffer_->Bild().convertToFormat(QImage::Format_RGB888);
        bericht.Bild = BerichtBildAus(
            { rgb.width(), rgb.height(), static_cast<std::size_t>(rgb.bytesPerLine()),
                { rgb.constBits(), static_cast<std::size_t>(rgb.sizeInBytes()) } });
    }
    bericht.Farben = farbTabelle_;

    BerichtEinstellungen& einstellungen = bericht.Einstellungen;
    for (std::size_t f = 0; f < realFelder_.size(); ++f) {
        if (realFelder_[f])
            einstellungen.Felder[f] = realFelder_[f]->text().toStdString();
        else if (intFelder_[f])
            einstellungen.Felder[f] = intFelder_[f]->text().toStdString();
    }
    einstellungen.Zufall = IterArtCheckBox->isChecked();
    einstellungen.Raster = RasterCheckBox->isChecked();
    einstellungen.FarbSchema = FarbSchemaComboBox->currentText().toStdString();

    bericht.StatusText = LetzterEndText;
    // The boxes are pixels of the paint area they were drawn in, which is this one.
    bericht.Stoerungen = BerichtStoerungen(StoerungsListe,
        Massstab {
            modell_.Dach.SizeHor, modell_.Dach.SizeVer, PaintBox->width(), PaintBox->height() });
    bericht.RSonde = RSonde;
    bericht.GSonde = GSonde;
    bericht.APunkt = modell_.Dach.APunkt;
    bericht.Dezimalzeichen = QLocale::system().decimalPoint().toStdString();
    if (Anzeige)
        bericht.SondenProtokoll = BerichtZeilen(Anzeige->Protokoll().Eintraege());
    if (uebung_ && !uebung_->Ergebnisse().empty())
        bericht.Uebung = ErgebnisTabelle(uebung_->Ergebnisse());

    return BerichtSchreiben(std::filesystem::path(QFile::encodeName(datei).toStdString()), bericht);
}

} // namespace dachvis
