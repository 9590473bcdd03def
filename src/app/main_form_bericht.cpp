// The main window's report: "Bericht speichern …" in the Extras menu gathers what the window
// shows into the toolkit-free report and writes it as a PDF.
#include "analyse/bericht.h"
#include "analyse/bericht_pdf.h"
#include "analyse/mess_protokoll.h"
#include "app/anwendung.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/extras_menu.h"
#include "app/leck_suche.h"
#include "app/main_form.h"
#include "app/main_form_teile.h"
#include "app/num_edit.h"
#include "app/sitzung_texte.h"
#include "app/uebung_steuerung.h"
#include "display/bild_datei.h"
#include "platform/qt/paint_box.h"
#include "sitzung/bericht_aufbau.h"
#include "stoerungen/param_umrechnung.h"
#include "texte/meldungs_texte.h"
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

// Builds the PDF report from the state of the window and the session. BerichtEinrichten creates
// the save dialog, hides it behind the callable BerichtSaveDialogZeigen and adds the menu entry
// that leads to BerichtSpeichernClick. That handler checks permission, obtains a file name and
// shows the error text, if one comes back. BerichtSpeichern does the work without a dialog: it
// lets the window repaint, fills a BerichtQuelle from the session, the input fields and the
// optional helpers, and returns nothing on success.
void TMainForm::BerichtEinrichten()
{
    BerichtSaveDialog = new QFileDialog(this);
    BerichtSaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    BerichtSaveDialog->setNameFilter(tr("PDF-Dateien (*.pdf)"));
    BerichtSaveDialog->setDefaultSuffix(QStringLiteral("pdf"));
    BerichtSaveDialog->setDirectory(QStringLiteral("."));
    BerichtSaveDialog->setWindowTitle(tr("Bericht speichern"));
    BerichtSaveDialog->setOption(QFileDialog::DontUseNativeDialog);
    BerichtSaveDialogZeigen = [this]() -> std::optional<QString> {
        if (BerichtSaveDialog->exec() != QDialog::Accepted
            || BerichtSaveDialog->selectedFiles().isEmpty())
            return std::nullopt;
        return BerichtSaveDialog->selectedFiles().constFirst();
    };
    extras_->Aktion(ExtrasMenu::Abschnitt::Bericht, tr("Bericht speichern …"),
        [this] { BerichtSpeichernClick(); });
}

void TMainForm::BerichtSpeichernClick()
{
    if (!Darf(Aktion::BerichtSpeichern))
        return;
    // An unset callable counts as a cancelled dialog.
    const std::optional<QString> datei
        = BerichtSaveDialogZeigen ? BerichtSaveDialogZeigen() : std::nullopt;
    if (!datei)
        return;
    if (const auto fehler = BerichtSpeichern(*datei))
        QMessageBox::information(this, tr("Info"),
            tr("Bericht nicht gespeichert\n\n") + QString::fromStdString(*fehler), QMessageBox::Ok);
}

std::optional<std::string> TMainForm::BerichtSpeichern(const QString& datei)
{
    // Asked again because the dialog ran its own event loop, in which the state may have changed
    // since the click. Here the refusal is returned as text for the caller to show.
    if (!Darf(Aktion::BerichtSpeichern))
        return VerweigerungsText(sitzung_.Grund(Aktion::BerichtSpeichern)).toStdString();
    // As for the picture export: what the dialog covered is painted anew, and the paint cycle
    // refreshes BildPuffer before it is read.
    FensterGeschlossen();
    // Several rounds give events posted in the course of a repaint their turn too.
    for (int runde = 0; runde < 10; ++runde)
        QCoreApplication::processEvents();

    BerichtQuelle quelle;
    quelle.Erstellt = std::time(nullptr);
    quelle.Modell = &sitzung_.Modell();
    quelle.Farben = &sitzung_.Farben();
    // Declared outside the block because quelle.Bild is given a pointer to these pixels, which has
    // to stay valid until the report is built.
    QImage rgb;
    if (bildPuffer_ && !bildPuffer_->Bild().isNull()) {
        rgb = bildPuffer_->Bild().convertToFormat(QImage::Format_RGB888);
        // The row length is passed separately because QImage pads its rows to four bytes: at a
        // width of 101 pixels a row holds 303 bytes of colour but takes 304.
        quelle.Bild = { rgb.width(), rgb.height(), static_cast<std::size_t>(rgb.bytesPerLine()),
            { rgb.constBits(), static_cast<std::size_t>(rgb.sizeInBytes()) } };
    }
    // The boxes are pixels of the paint area they were drawn in, which is this one.
    quelle.FlaecheBreite = PaintBox->width();
    quelle.FlaecheHoehe = PaintBox->height();
    // Index f stands for the same field in both arrays, the real field winning if both are set.
    // The text is taken as typed, without parsing; an index with neither field leaves its entry
    // untouched.
    for (std::size_t f = 0; f < realFelder_.size(); ++f) {
        if (realFelder_[f])
            quelle.FeldTexte[f] = realFelder_[f]->text().toStdString();
        else if (intFelder_[f])
            quelle.FeldTexte[f] = intFelder_[f]->text().toStdString();
    }
    quelle.Zufall = IterArtCheckBox->isChecked();
    quelle.Raster = RasterCheckBox->isChecked();
    quelle.FarbSchemaText = FarbSchemaComboBox->currentText().toStdString();
    quelle.StatusText = sitzung_.LetzterEndText();
    quelle.Stoerungen = &sitzung_.Stoerungen();
    quelle.RSonde = sitzung_.RSonde();
    quelle.GSonde = sitzung_.GSonde();
    quelle.Dezimalzeichen = AnzeigeDezimalzeichen();
    if (anzeige_)
        quelle.Protokoll = &anzeige_->Protokoll().Eintraege();
    if (uebung_)
        quelle.Uebung = uebung_->Ergebnisse();
    // The map's page when the picture shows one.
    const std::vector<SondenMessung>* messungen
        = lecksuche_ ? lecksuche_->GezeigteMessungen() : nullptr;
    // Map, measurements and their origin go in together or not at all, and they stay out while the
    // exercise is in the state Verdeckt. A non-null messungen also proves that lecksuche_ is set,
    // which its use below relies on.
    if (messungen && sitzung_.Leckkarte() && sitzung_.Uebung() != UebungsStand::Verdeckt) {
        quelle.Leckkarte = sitzung_.Leckkarte();
        quelle.Messungen = *messungen;
        quelle.MessungenHerkunft = lecksuche_->Herkunft().toStdString();
    }

    if (const auto fehler = BerichtSchreiben(
            std::filesystem::path(QFile::encodeName(datei).toStdString()), BerichtAufbauen(quelle)))
        return MeldungsText(*fehler);
    return std::nullopt;
}

} // namespace dachvis
