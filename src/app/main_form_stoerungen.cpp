// The main window's edit mode: switching it, the insert buttons, PAR files, deleting, the
// mouse on the paint area while the mode is on, and the parameter dialog.
#include "app/anwendung.h"
#include "app/main_form.h"
#include "app/main_form_teile.h"
#include "app/show_param.h"
#include "app/szenario_steuerung.h"
#include "display/feld_bild.h"
#include "model/init_raster.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/toggle_gruppe.h"
#include "stoerungen/bearbeiten.h"
#include "stoerungen/einbrennen.h"
#include "stoerungen/par_datei.h"
#include "stoerungen/param_umrechnung.h"
#include "stoerungen/stoerung_zeichnen.h"
#include "texte/meldungs_texte.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QToolButton>
#include <filesystem>
#include <optional>

namespace dachvis {

namespace {

// Switches the window between measuring and editing and carries out the changes to the session's
// list of disturbances. Loading, deleting, inserting and the parameter dialog are guarded by Darf
// and hold a ListenSchritt, which remembers the list at its start and emits ListeGeaendert at its
// end if a record differs. A drag spans several mouse events, so its earlier state waits in
// ziehVorher_ until ZiehenAnkuendigen reports it. Leaving the mode sets up the raster again, burns
// the list into it and redraws the field.
QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The tool strip's colour in each mode: the face of buttons, or red while the edit mode is on
// so that nobody forgets to leave it before calculating.
QColor WerkzeugFarbe(bool editierModus)
{
    return editierModus ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::Button);
}

Qt::CursorShape CursorForm(ZiehCursor cursor)
{
    // There is no default case, so a compiler can warn when an enumerator is added without a shape
    // here. The arrow after the switch covers values outside the enumeration.
    switch (cursor) {
    case ZiehCursor::SizeAll:
        return Qt::SizeAllCursor;
    case ZiehCursor::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case ZiehCursor::SizeNESW:
        return Qt::SizeBDiagCursor;
    case ZiehCursor::SizeWE:
        return Qt::SizeHorCursor;
    case ZiehCursor::SizeNS:
        return Qt::SizeVerCursor;
    }
    return Qt::ArrowCursor;
}

// What the editing draws on; nothing before the window's creation has finished or after it
// has been torn down.
std::optional<Zeichenflaeche> Flaeche(TMainForm& form, TPaintBox& paintBox)
{
    TBildPuffer* puffer = form.BildPuffer();
    if (!puffer)
        return std::nullopt;
    return Zeichenflaeche { paintBox.canvas(), puffer->canvas(), form.SitzungsZustand().Farben() };
}

// A plain message with an OK button and no symbol.
void HinweisZeigen(QWidget* eltern, const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::Ok, eltern);
    box.exec();
}

std::filesystem::path DateiPfad(const QString& name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

} // namespace

// Edit mode ---------------------------------------------------------------------------------

void TMainForm::InstallModeBtnClick()
{
    if (!Darf(Aktion::BearbeitenUmschalten)) {
        // The click has already moved the button: it goes back to the mode that holds.
        InstallModeBtn->SetDown(sitzung_.Bearbeitet());
        return;
    }
    const bool m = InstallModeBtn->Down();
    // Stored before ListenKnoepfeZeigen is called below, because that method asks the session for
    // the mode and not the button.
    sitzung_.BearbeitenSetzen(m);
    InsertKonstRectBtn->setVisible(m);
    InsertFluidRectBtn->setVisible(m);
    LPunktLabel->setVisible(!m);
    RPunktLabel->setVisible(!m);
    QPalette farben = ToolPanel->palette();
    farben.setColor(QPalette::Window, WerkzeugFarbe(m));
    ToolPanel->setPalette(farben);
    KaestchenPaintBox->setVisible(!m);
    SavePicBtn->setVisible(!m);
    CalculateBtn->setVisible(!m);
    LoadParSpeedButton->setVisible(m);
    SaveParSpeedButton->setVisible(m);
    PurgeSpeedButton->setVisible(m);

    ListenKnoepfeZeigen();

    if (m) {
        // Entering the mode only redraws the picture; the raster stays as it is until the mode is
        // left.
        PaintBox->ZeichnenUndZeigen([this] { BildZeichnen(Ebenen()); });
        return;
    }
    // The order matters: the raster is initialised, then the list is entered into it, and only
    // then is the field drawn from the result.
    InitRaster(sitzung_.Modell(), *this);
    StoerungenEinbrennen();
    FeldZeichnen();
}

void TMainForm::StoerungenEinbrennen()
{
    // The boxes are stored in pixels of the paint area, so its present size is needed to map them
    // onto the raster.
    dachvis::StoerungenEinbrennen(sitzung_.Modell().Raster(), sitzung_.Stoerungen(),
        PaintBox->width(), PaintBox->height(), sitzung_.Modell().Dach.APunktHor,
        sitzung_.Modell().Dach.APunktVer);
}

void TMainForm::InsertKonstRectBtnClick()
{
    // This changes the cursor shape alone. The box is created by the next left press, where
    // EditierPress looks at the button.
    PaintBox->setCursor(InsertKonstRectBtn->Down() ? Qt::CrossCursor : Qt::ArrowCursor);
}

void TMainForm::InsertFluidRectBtnClick()
{
    PaintBox->setCursor(InsertFluidRectBtn->Down() ? Qt::CrossCursor : Qt::ArrowCursor);
}

// PAR files and deleting ----------------------------------------------------------------------

std::optional<QString> TMainForm::ParDialogAusfuehren(QFileDialog* dialog)
{
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().constFirst();
}

void TMainForm::LoadParSpeedButtonClick()
{
    if (!Darf(Aktion::ListeAendern))
        return;
    const std::optional<QString> name = ParOpenDialogZeigen ? ParOpenDialogZeigen() : std::nullopt;
    if (!name)
        return;
    ParLaden(*name);
}

void TMainForm::ParLaden(const QString& name)
{
    // Asked here too, since this method takes a plain file name and does not depend on the click
    // handler's check.
    if (!Darf(Aktion::ListeAendern))
        return;
    // Lives until the method returns, so the change is announced on the early return as well, and
    // at the normal end only after the message about left-out entries has been closed.
    const ListenSchritt schritt(*this, SchrittParLaden);
    const ParLadeErgebnis ergebnis = ParDateiLaden(DateiPfad(name), sitzung_.Stoerungen());
    if (ergebnis.Fehler) {
        FehlerZeigen(QString::fromStdString(MeldungsText(*ergebnis.Fehler)));
        return;
    }
    // Over what is on screen, as they are read; the next repaint shows the new list alone.
    StoerungenZeichnen(PaintBox->canvas(), sitzung_.Farben(), sitzung_.Stoerungen());
    ListenKnoepfeZeigen();
    // Entries that were left out do not undo the load: the others are already in the list and on
    // screen when the message appears.
    if (ergebnis.Ausgelassen > 0)
        HinweisZeigen(this, Text(MaximalzahlTitel()),
            QString::fromStdString(MeldungsText(AusgelassenMeldung(ergebnis))));
}

void TMainForm::SaveParSpeedButtonClick()
{
    const std::optional<QString> name = ParSaveDialogZeigen ? ParSaveDialogZeigen() : std::nullopt;
    if (!name)
        return;
    if (const auto fehler = ParDateiSpeichern(DateiPfad(*name), sitzung_.Stoerungen()))
        FehlerZeigen(QString::fromStdString(MeldungsText(*fehler)));
}

void TMainForm::PurgeSpeedButtonClick()
{
    if (!Darf(Aktion::ListeAendern))
        return;
    const ListenSchritt schritt(*this, SchrittLoeschen);
    // The redraw is handed over as a callable, so SelektierteLoeschen decides whether and when the
    // field is drawn again.
    const LoeschErgebnis ergebnis = SelektierteLoeschen(
        sitzung_.Stoerungen(), PaintBox->canvas(), sitzung_.Farben(), [this] { FeldZeichnen(); });
    // If nothing was deleted, the button keeps its state.
    if (ergebnis.Geloescht)
        PurgeSpeedButton->setEnabled(ergebnis.LoeschenAktiv);
}

// The mouse in the edit mode -----------------------------------------------------------------

void TMainForm::EditierPress(Qt::MouseButton knopf, QPoint punkt)
{
    if (!Darf(Aktion::ListeAendern))
        return;
    if (knopf == Qt::LeftButton) {
        // A pressed insert button takes precedence over grabbing: a press on top of an existing
        // box then creates a new one instead of moving the old.
        if (InsertKonstRectBtn->Down()) {
            StoerungEinfuegen(InsertKonstRectBtn, punkt);
            return;
        }
        if (InsertFluidRectBtn->Down()) {
            StoerungEinfuegen(InsertFluidRectBtn, punkt);
            return;
        }
        const auto flaeche = Flaeche(*this, *PaintBox);
        if (!flaeche)
            return;
        // A press may grab a box: whatever the drag then does is one change.
        ZiehenAnkuendigen();
        // Taken before LinksDruck can alter the list. ZiehenAnkuendigen has to come first, or an
        // earlier drag still waiting for its announcement would lose its stored state here.
        ziehVorher_ = ListenStand::Von(sitzung_.Stoerungen(), PaintFlaeche());
        const LinksDruckErgebnis ergebnis
            = LinksDruck(sitzung_.Stoerungen(), punkt.x(), punkt.y(), *flaeche);
        if (ergebnis.Cursor)
            BildschirmCursorSetzen(CursorForm(*ergebnis.Cursor));
        return;
    }
    if (knopf == Qt::RightButton) {
        // RechtsDruck returns 0 when there is no box to open, so valid box numbers differ from 0.
        if (const int k = RechtsDruck(sitzung_.Stoerungen(), punkt.x(), punkt.y()))
            ParameterDialog(k);
    }
}

void TMainForm::StoerungEinfuegen(ToggleKnopf* knopf, QPoint punkt)
{
    const ListenSchritt schritt(*this, SchrittEinfuegen);
    // The button that was passed decides the kind; whichever is not InsertKonstRectBtn yields
    // Fliessend.
    const EinfuegeArt art
        = knopf == InsertKonstRectBtn ? EinfuegeArt::Konstant : EinfuegeArt::Fliessend;
    if (StoerungAnlegen(
            sitzung_.Stoerungen(), art, punkt.x(), punkt.y(), PaintBox->canvas(), sitzung_.Farben())
        == Anlegen::Angelegt) {
        ListenKnoepfeZeigen();
    } else {
        HinweisZeigen(this, Text(MaximalzahlTitel()), Text(MaximalzahlText()));
    }
    // The button is released after a refused insertion too, so each box needs a fresh click on it.
    knopf->SetDown(false);
    PaintBox->setCursor(Qt::ArrowCursor);
}

void TMainForm::ParameterDialog(int k)
{
    if (!ShowParam || !sitzung_.Stoerungen().IstInListe(k) || !Darf(Aktion::ListeAendern))
        return;
    // Spans the whole dialog. After a cancel the records are the same as before and nothing is
    // announced.
    const ListenSchritt schritt(*this, SchrittParameter);
    // Fixed once and used in both directions, so the values are converted back with the scale they
    // were shown in, even if the paint area changes size while the dialog is open.
    const Massstab massstab { sitzung_.Modell().Dach.SizeHor, sitzung_.Modell().Dach.SizeVer,
        PaintBox->width(), PaintBox->height() };
    ShowParam->Fuellen(ParamAusStoerung(sitzung_.Stoerungen().Stoerung(k), massstab));
    const int ergebnis = ShowParam->exec();
    // The main window is active again: the probes go back to their corners. The paint area is
    // not repainted, which would take away the frame drawn below.
    FormActivate();
    if (ergebnis != QDialog::Accepted)
        return;
    if (const auto flaeche = Flaeche(*this, *PaintBox))
        ParamDialogOk(sitzung_.Stoerungen(), k, ShowParam->Werte(), massstab, *flaeche);
}

// Announcing changes -------------------------------------------------------------------------

void TMainForm::ListeAnkuendigen(std::string_view schritt, const ListenStand& vorher)
{
    // Selecting, or a handler that stopped early, changed no record.
    if (vorher.GleicheStoerungen(sitzung_.Stoerungen()))
        return;
    emit ListeGeaendert(schritt, vorher);
}

void TMainForm::ZiehenAnkuendigen()
{
    if (!ziehVorher_)
        return;
    // Moved out and reset before the announcement: a slot that leads back here, for example by
    // opening a ListenSchritt, finds nothing pending and cannot report the same drag twice.
    const ListenStand vorher = std::move(*ziehVorher_);
    ziehVorher_.reset();
    // The list's drag mode names the step: 0 gives SchrittVerschieben, 1 or more gives
    // SchrittGroesse. It therefore has to be read before a new press can change it.
    ListeAnkuendigen(
        sitzung_.Stoerungen().ZiehModus >= 1 ? SchrittGroesse : SchrittVerschieben, vorher);
}

FlaechenGroesse TMainForm::PaintFlaeche() const
{
    return { PaintBox->width(), PaintBox->height() };
}

void TMainForm::ListenKnoepfeZeigen()
{
    // Saving and deleting need both the edit mode and at least one entry in use.
    const bool liste = sitzung_.Bearbeitet() && sitzung_.Stoerungen().InGebrauch() > 0;
    SaveParSpeedButton->setEnabled(liste);
    PurgeSpeedButton->setEnabled(liste);
}

void TMainForm::BearbeitenEinschalten()
{
    if (InstallModeBtn->Down())
        return;
    // The handler reads the new mode from the button, so the button must be set first. If the
    // switch is refused, the handler puts it back.
    InstallModeBtn->SetDown(true);
    InstallModeBtnClick();
}

void TMainForm::ListeZeigen()
{
    // Outside the edit mode the list shows only through the raster. With the button up, the click
    // handler takes its leaving branch, which rebuilds the raster with the current list and draws
    // it.
    if (!sitzung_.Bearbeitet()) {
        InstallModeBtnClick();
        return;
    }
    Canvas& flaeche = PaintBox->canvas();
    // Copying the buffer over the canvas wipes the boxes drawn earlier; without it, entries no
    // longer in the list would stay visible.
    if (bildPuffer_) {
        const Rect ganz { 0, 0, flaeche.Width(), flaeche.Height() };
        flaeche.CopyRect(ganz, bildPuffer_->canvas(), ganz);
    }
    const TStoerungsListe& liste = sitzung_.Stoerungen();
    StoerungenZeichnen(flaeche, sitzung_.Farben(), liste);
    // Selektiert need not point at an entry, so it is checked before the lookup. The marker is
    // drawn last and lies on top of the boxes.
    if (liste.IstInListe(liste.Selektiert))
        MarkierungZeichnen(flaeche, liste.Stoerung(liste.Selektiert));
    ListenKnoepfeZeigen();
}

// The comma operator fixes the order: a pending drag is announced first, as a step of its own, and
// only then is the list recorded. The other way round, the drag's announcement would fall inside
// this step. The form is kept by reference and must outlive the object.
ListenSchritt::ListenSchritt(TMainForm& form, std::string_view name)
    : form_(form)
    , name_(name)
    , vorher_((form.ZiehenAnkuendigen(),
          ListenStand::Von(form.SitzungsZustand().Stoerungen(), form.PaintFlaeche())))
{ }

// Runs on every way out of the enclosing block. Directly connected slots of ListeGeaendert execute
// inside this destructor and must not throw, since destructors are noexcept by default.
ListenSchritt::~ListenSchritt()
{
    form_.ListeAnkuendigen(name_, vorher_);
}

} // namespace dachvis
