// The main window's probes, comparison bar, cursor read-out and picture export.
#include "app/anwendung.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/main_form.h"
#include "app/main_form_teile.h"
#include "app/uebung_steuerung.h"
#include "display/bild_datei.h"
#include "display/bild_export.h"
#include "display/bmp_datei.h"
#include "display/jpeg_datei.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/toggle_gruppe.h"
#include "stoerungen/bearbeiten.h"
#include "stoerungen/stoerung_zeichnen.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <string>

namespace dachvis {

namespace {

// Routes the mouse on the paint area, keeps the two probes with their labels and the comparison
// bar in step, and exports the picture. A press is offered first to the exercise, then to the edit
// mode, and only then sets a probe: the left button RSonde, the right one GSonde. The probes live
// in the session; labels and bar are derived from them after each change. FormActivate puts both
// back to their corners, for the first time once the window is really exposed. The export reads
// the picture buffer only after pending paint events have run.
void LabelSetzen(QLabel* label, const std::string& text)
{
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

} // namespace

// Probes ---------------------------------------------------------------------------------

void TMainForm::PaintBoxMouseDown(
    Qt::MouseButton knopf, Qt::MouseButtons, Qt::KeyboardModifiers tasten, QPoint punkt)
{
    // A true result means the exercise has used up the press, so neither a box nor a probe reacts
    // to it.
    if (uebung_ && uebung_->MausDruck(knopf, tasten, punkt))
        return;
    // In the edit mode a press edits disturbances instead.
    if (InstallModeBtn->Down()) {
        EditierPress(knopf, punkt);
        return;
    }
    // Other buttons set no probe; the marks and the comparison are then merely drawn again from
    // the old values.
    if (knopf == Qt::LeftButton)
        SondeSetzen(sitzung_.RSonde(), punkt.x(), punkt.y());
    else if (knopf == Qt::RightButton)
        SondeSetzen(sitzung_.GSonde(), punkt.x(), punkt.y());
    SondenZeichnen();
    VergleichAnzeigen();
}

void TMainForm::PaintBoxMouseMove(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers, QPoint punkt)
{
    // A drag goes on in either mode; without the left button it ends.
    if (TBildPuffer* puffer = BildPuffer()) {
        // The drag step needs both the visible canvas and the buffer's. Without a buffer it is
        // left out, while the cursor value below is still shown.
        const Zeichenflaeche flaeche { PaintBox->canvas(), puffer->canvas(), sitzung_.Farben() };
        ZiehSchritt(sitzung_.Stoerungen(),
            knoepfe.testFlag(Qt::LeftButton) ? LinkeTaste::Gehalten : LinkeTaste::Frei, punkt.x(),
            punkt.y(), flaeche);
    }
    CursorWertAnzeigen(punkt.x(), punkt.y());
}

void TMainForm::PaintBoxMouseUp(
    Qt::MouseButton knopf, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint)
{
    // The release of whichever button takes back the shape that EditierPress may have set on
    // grabbing a box; only the left one ends the drag.
    BildschirmCursorSetzen(Qt::ArrowCursor);
    // The button that held a box lets go: the drag is done.
    if (knopf == Qt::LeftButton)
        ZiehenAnkuendigen();
}

void TMainForm::SondeSetzen(TSonde& sonde, int x, int y)
{
    dachvis::SondeSetzen(sonde, sitzung_.Modell().Raster(), sitzung_.Modell().Dach.SizeHor,
        sitzung_.Modell().Dach.SizeVer, x, y, PaintBox->width(), PaintBox->height());
    // The probe is recognised by its address, so callers must pass the session's own object: a
    // copy of GSonde would be labelled as R. The right-hand label belongs to GSonde, matching the
    // mouse button that sets it.
    const bool rechts = &sonde == &sitzung_.GSonde();
    LabelSetzen(rechts ? RPunktLabel : LPunktLabel,
        SondenText(rechts ? SondenArt::G : SondenArt::R, sonde, AnzeigeDezimalzeichen()));
    if (anzeige_)
        anzeige_->SondeGesetzt(rechts ? SondenArt::G : SondenArt::R);
}

void TMainForm::SondenZeichnen()
{
    // A null pointer tells the drawing function that there is no buffer yet.
    const Canvas* puffer = bildPuffer_ ? &bildPuffer_->canvas() : nullptr;
    dachvis::SondenZeichnen(PaintBox->canvas(), puffer, sitzung_.RSonde(), sitzung_.GSonde(),
        sitzung_.Modell().Dach.SizeHor, sitzung_.Modell().Dach.SizeVer,
        sitzung_.Modell().Dach.APunkt);
}

void TMainForm::VergleichAnzeigen()
{
    VergleichZeichnen(KaestchenPaintBox->canvas(), sitzung_.RSonde().Wert, sitzung_.GSonde().Wert);
}

void TMainForm::KaestchenFuellen(int k, Farbe farbe)
{
    dachvis::KaestchenFuellen(KaestchenPaintBox->canvas(), k, farbe);
}

void TMainForm::KaestchenPaintBoxPaint()
{
    KaestchenLeeren(KaestchenPaintBox->canvas());
}

void TMainForm::SondenLabelsSetzen()
{
    const std::string dezimal = AnzeigeDezimalzeichen();
    LabelSetzen(LPunktLabel, SondenText(SondenArt::R, sitzung_.RSonde(), dezimal));
    LabelSetzen(RPunktLabel, SondenText(SondenArt::G, sitzung_.GSonde(), dezimal));
}

// Resets both probes to their corners. Labels and bar follow from the new values, and the exercise
// and the overlay are told last, when both probes are already in place.
void TMainForm::FormActivate()
{
    const TRaster& raster = sitzung_.Modell().Raster();
    SondeAnEcke(sitzung_.RSonde(), SondenArt::R, raster, sitzung_.Modell().Dach.SizeHor,
        sitzung_.Modell().Dach.SizeVer);
    SondeAnEcke(sitzung_.GSonde(), SondenArt::G, raster, sitzung_.Modell().Dach.SizeHor,
        sitzung_.Modell().Dach.SizeVer);
    SondenLabelsSetzen();
    VergleichAnzeigen();
    if (uebung_)
        uebung_->SondenZurueckgesetzt();
    if (anzeige_)
        anzeige_->EckenGesetzt();
}

// Goes further than FensterGeschlossen alone, which the export uses: here the probes also return
// to their corners.
void TMainForm::ProgrammFensterGeschlossen()
{
    FensterGeschlossen();
    FormActivate();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. They must not count as the first activation, which happens once.
    if (!ersteAktivierung_ || event->spontaneous())
        return;
    ersteAktivierung_ = false;
    // The zero timer puts the activation off until control is back in the event loop, after this
    // show event has been handled.
    QTimer::singleShot(0, this, [this] { ErsteAktivierung(); });
}

void TMainForm::ErsteAktivierung()
{
    // The bar's first paint cycle fills it grey; it must have run before activation lights
    // it, or it would clear the comparison at once.
    const QWindow* fenster = windowHandle();
    // Tries again every 10 ms until the window is exposed. A window that has been hidden meanwhile
    // does not wait and goes straight on.
    if (isVisible() && fenster && !fenster->isExposed()) {
        QTimer::singleShot(10, this, [this] { ErsteAktivierung(); });
        return;
    }
    // Only now does the window know its real frame.
    if (const QSize aussen = frameGeometry().size(); aussen != QSize(AussenBreite, AussenHoehe))
        AufDemDesktopZentrieren(aussen);
    // Unlike update, repaint paints at once, so the grey fill is done before FormActivate draws
    // the comparison.
    KaestchenPaintBox->repaint();
    FormActivate();
}

void TMainForm::CursorWertAnzeigen(int x, int y)
{
    if (uebung_ && uebung_->CursorAnzeigen(x, y))
        return;
    const auto text = CursorWertText(sitzung_.Modell().Raster(), sitzung_.Modell().Dach.SizeHor,
        sitzung_.Modell().Dach.SizeVer, x, y, PaintBox->width(), PaintBox->height(),
        AnzeigeDezimalzeichen());
    // Without a text for this position the panel keeps what it showed last.
    if (text)
        StatusBar->SetPanelText(0, QString::fromStdString(*text));
}

// Picture export -------------------------------------------------------------------------

std::optional<BildDialogWahl> TMainForm::BmpSaveDialogAusfuehren(const BildDialogWahl& zuletzt)
{
    const QStringList filter = BmpSaveDialog->nameFilters();
    // FilterIndex counts from 1 while the list counts from 0: index 2 selects filter.at(1). A
    // value outside the list leaves the dialog's current filter alone.
    if (zuletzt.FilterIndex >= 1 && zuletzt.FilterIndex <= filter.size())
        BmpSaveDialog->selectNameFilter(filter.at(zuletzt.FilterIndex - 1));
    if (!zuletzt.Name.isEmpty())
        BmpSaveDialog->selectFile(zuletzt.Name);
    const int ergebnis = BmpSaveDialog->exec();
    if (ergebnis != QDialog::Accepted || BmpSaveDialog->selectedFiles().isEmpty())
        return std::nullopt;
    // A filter that is not found gives -1 + 1 = 0, which the range check above ignores the next
    // time.
    return BildDialogWahl { BmpSaveDialog->selectedFiles().constFirst(),
        static_cast<int>(filter.indexOf(BmpSaveDialog->selectedNameFilter())) + 1 };
}

void TMainForm::SavePicBtnClick()
{
    if (!Darf(Aktion::BildSpeichern))
        return;
    const std::optional<BildDialogWahl> wahl
        = BmpSaveDialogZeigen ? BmpSaveDialogZeigen(bmpSaveWahl_) : std::nullopt;
    if (!wahl) {
        // A cancelled dialog covered the field all the same.
        FensterGeschlossen();
        return;
    }
    // Remembered before writing, so the next dialog starts from this choice even if the export
    // fails.
    bmpSaveWahl_ = *wahl;
    // What the dialog covered is painted anew, and the paint cycle refreshes BildPuffer
    // before it is read.
    FensterGeschlossen();
    for (int runde = 0; runde < 10; ++runde)
        QCoreApplication::processEvents();

    const BildExportZiel ziel
        = BildExportDatei(QFile::encodeName(wahl->Name).toStdString(), wahl->FilterIndex);
    // The export may settle on another format than the selected filter; the index it reports
    // replaces the remembered one.
    bmpSaveWahl_.FilterIndex = ziel.FilterIndex;

    // Starts out as the error for an empty picture, so a missing or null buffer ends in the
    // message below. Only a writer that reports no error clears it.
    std::optional<Meldung> fehler = Meldung { MeldungsArt::BildLeer, {}, {}, {} };
    if (bildPuffer_ && !bildPuffer_->Bild().isNull()) {
        const QImage rgb = bildPuffer_->Bild().convertToFormat(QImage::Format_RGB888);
        const RgbBild bild { rgb.width(), rgb.height(),
            static_cast<std::size_t>(rgb.bytesPerLine()),
            { rgb.constBits(), static_cast<std::size_t>(rgb.sizeInBytes()) } };
        const std::filesystem::path datei(ziel.Datei);
        fehler = ziel.Jpeg ? JpegSchreiben(datei, bild) : BmpSchreiben(datei, bild);
    }
    if (!fehler)
        return;
    QMessageBox box(
        QMessageBox::NoIcon, tr("Info"), tr("Bilddaten nicht gespeichert"), QMessageBox::Ok, this);
    box.exec();
    // The message box covered the field as well, so it is painted anew once more.
    FensterGeschlossen();
}

} // namespace dachvis
