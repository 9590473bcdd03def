/*
 * Connects the window's controls to the session's model and brings the model's state back to the
 * screen. Verbinden attaches the handlers, FormCreate runs the start sequence from the stored
 * settings and FormDestroy writes them back once. A changed number field goes to a model function,
 * and many of these also receive the form so that they can answer through it. Painting collects
 * what to draw from the session afresh in Ebenen each time. CalculateBtnClick keeps the
 * calculation on the call stack while EreignisseVerarbeiten lets events in, so painting, a second
 * click or a close request can run in the middle of it.
 */
#include "app/main_form.h"
// What the main window does: start-up and exit, the number fields' handlers, painting and the
// calculation. The controls are built and laid out in main_form.cpp.
#include "app/about_box.h"
#include "app/anwendung.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/help_form.h"
#include "app/leck_suche.h"
#include "app/main_form_teile.h"
#include "app/num_edit.h"
#include "app/sprach_wahl.h"
#include "app/szenario_steuerung.h"
#include "app/uebung_steuerung.h"
#include "display/feld_bild.h"
#include "model/einstellungen.h"
#include "model/feld_aenderung.h"
#include "model/init_raster.h"
#include "model/programmstart.h"
#include "model/schnell_sweep.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/toggle_gruppe.h"
#include "sitzung/einstellungs_speicher.h"
#include "stoerungen/stoerung_zeichnen.h"
#include "texte/status_texte.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace dachvis {

namespace {

constexpr int HintDauer = 10000;

// A whole number held in a double, as the model shows integer values, made an int32
// without overflowing.
std::int32_t ZuInt32(double wert)
{
    // NaN has to go first: it passes through a clamp unchanged, since its comparisons are all
    // false, and lround gives no defined result for it.
    if (std::isnan(wert))
        return 0;
    // Both int32 limits are exact in a double, so 3e9 becomes 2147483647 here and the cast below
    // cannot overflow.
    const double grenze
        = std::clamp(wert, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
            static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<std::int32_t>(std::lround(grenze));
}

} // namespace

// The off-screen picture -----------------------------------------------------------------

TBildPuffer::TBildPuffer()
    : bild_(std::make_unique<QImage>())
    , canvas_(std::make_unique<QtCanvas>(bild_.get()))
{ }

TBildPuffer::~TBildPuffer() = default;

// Keeps the picture when the size is unchanged; any other size discards the old pixels and starts
// from white.
void TBildPuffer::SetSize(int breite, int hoehe)
{
    // Negative sizes count as 0. A size of -5 by 200 becomes 0 by 200, which makes a null image.
    const QSize groesse(std::max(0, breite), std::max(0, hoehe));
    if (groesse == bild_->size())
        return;
    // The canvas draws on this very image object, so it is replaced in place.
    *bild_ = QImage(groesse, QImage::Format_RGB32);
    // A null image has no pixels to fill. It reports its size as 0 by 0, so a repeated request for
    // 0 by 200 builds it again, with the same result.
    if (!bild_->isNull())
        bild_->fill(Qt::white);
}

// The reference stays good for as long as the buffer lives, but its pixels change with the next
// SetSize or drawing on the canvas.
const QImage& TBildPuffer::Bild() const
{
    return *bild_;
}

// Wiring ---------------------------------------------------------------------------------

void TMainForm::Verbinden()
{
    ToolPanel->OnClick = [this] { StatusBarClick(); };
    ToolPanel->OnResize = [this] { ToolPanelResize(); };
    StatusBar->OnClick = [this] { StatusBarClick(); };
    // Ebenen reads the check box while painting, so a toggle needs no more than a repaint to take
    // effect.
    connect(RasterCheckBox, &QCheckBox::toggled, this, [this] { StatusBarClick(); });
    Splitter->OnZiehen = [this](int kante) { EinstellBreiteSetzen(kante); };

    PaintBox->OnPaint = [this] { PaintBoxPaint(); };
    KaestchenPaintBox->OnPaint = [this] { KaestchenPaintBoxPaint(); };
    PaintBox->OnMouseDown
        = [this](Qt::MouseButton knopf, Qt::MouseButtons knoepfe, Qt::KeyboardModifiers tasten,
              QPoint punkt) { PaintBoxMouseDown(knopf, knoepfe, tasten, punkt); };
    PaintBox->OnMouseMove = [this](Qt::MouseButtons knoepfe, Qt::KeyboardModifiers tasten,
                                QPoint punkt) { PaintBoxMouseMove(knoepfe, tasten, punkt); };
    PaintBox->OnMouseUp
        = [this](Qt::MouseButton knopf, Qt::MouseButtons knoepfe, Qt::KeyboardModifiers tasten,
              QPoint punkt) { PaintBoxMouseUp(knopf, knoepfe, tasten, punkt); };
    connect(SavePicBtn, &QAbstractButton::clicked, this, [this] { SavePicBtnClick(); });
    BmpSaveDialogZeigen
        = [this](const BildDialogWahl& zuletzt) { return BmpSaveDialogAusfuehren(zuletzt); };

    connect(InstallModeBtn, &QAbstractButton::clicked, this, [this] { InstallModeBtnClick(); });
    connect(
        InsertKonstRectBtn, &QAbstractButton::clicked, this, [this] { InsertKonstRectBtnClick(); });
    connect(
        InsertFluidRectBtn, &QAbstractButton::clicked, this, [this] { InsertFluidRectBtnClick(); });
    connect(
        LoadParSpeedButton, &QAbstractButton::clicked, this, [this] { LoadParSpeedButtonClick(); });
    connect(
        SaveParSpeedButton, &QAbstractButton::clicked, this, [this] { SaveParSpeedButtonClick(); });
    connect(PurgeSpeedButton, &QAbstractButton::clicked, this, [this] { PurgeSpeedButtonClick(); });
    ParOpenDialogZeigen = [this] { return ParDialogAusfuehren(ParOpenDialog); };
    ParSaveDialogZeigen = [this] { return ParDialogAusfuehren(ParSaveDialog); };

    connect(CalculateBtn, &QAbstractButton::clicked, this, [this] { CalculateBtnClick(); });
    connect(HelpBtn, &QAbstractButton::clicked, this, [this] { HelpBtnClick(); });
    connect(AboutBtn, &QAbstractButton::clicked, this, [this] { AboutBtnClick(); });

    SizeHorNumRealEdit->OnChange = [this] { SizeHorNumRealEditChange(); };
    SizeVerNumRealEdit->OnChange = [this] { SizeVerNumRealEditChange(); };
    AKoordHorNumRealEdit->OnChange = [this] { AKoordHorNumRealEditChange(); };
    AKoordVerNumRealEdit->OnChange = [this] { AKoordVerNumRealEditChange(); };
    W_LinksNumRealEdit->OnChange = [this] { W_LinksNumRealEditChange(); };
    W_ObenNumRealEdit->OnChange = [this] { W_ObenNumRealEditChange(); };
    W_RechtsNumRealEdit->OnChange = [this] { W_RechtsNumRealEditChange(); };
    W_UntenNumRealEdit->OnChange = [this] { W_UntenNumRealEditChange(); };
    W_ApunktNumRealEdit->OnChange = [this] { W_ApunktNumRealEditChange(); };
    AnzHorIntEdit->OnChange = [this] { AnzHorIntEditChange(); };
    AnzVerIntEdit->OnChange = [this] { AnzVerIntEditChange(); };
    maxIterIntEdit->OnChange = [this] { MaxIterIntEditChange(); };
    RefreshIntEdit->OnChange = [this] { RefreshIntEditChange(); };
    AbbruchKriteriumRealEdit->OnChange = [this] { AbbruchKriteriumRealEditChange(); };

    // A picked entry changes the index; typed text is matched against the entries here.
    connect(FarbSchemaComboBox, &QComboBox::currentIndexChanged, this,
        [this] { FarbSchemaComboBoxChange(); });
    // textEdited comes from the user's typing and not from setText, so text put in by code does
    // not come back through this handler.
    connect(FarbSchemaComboBox->lineEdit(), &QLineEdit::textEdited, this,
        [this](const QString& text) { FarbSchemaGetippt(text); });
}

// Start-up and exit ----------------------------------------------------------------------

void TMainForm::FormCreate()
{
    const TEinstellungen werte = EinstellungenLesen(einstellungen_->Ini());
    // Drain point to (0, 0), the values into the model and through the fields, the colour
    // box and table, the final rebuild.
    Starten(sitzung_.Modell(), *this, werte, [this] {
        FarbSchemaAnzeigen();
        SetFarbSchema(sitzung_.Farben(), sitzung_.Modell().FarbSchema);
    });
    // Until this exists, and again after FormDestroy has released it, BildZeichnen paints without
    // keeping a copy of the picture.
    bildPuffer_ = std::make_unique<TBildPuffer>();
    sitzung_.RSonde().MarkeX = sitzung_.RSonde().MarkeY = 0;
    sitzung_.GSonde().MarkeX = sitzung_.GSonde().MarkeY = 0;
    HintZeitSetzen(HintDauer);
}

// The order matters: the exercise ends before the model is read, every section goes into the
// settings held in memory, and the file is written last. A second call stops after letting go of
// the help window.
void TMainForm::FormDestroy()
{
    // Cuts the connection first, so that a help window closing later no longer calls into this
    // form.
    HelpFormSetzen(nullptr);
    if (einstellungenGeschrieben_)
        return;
    // The settings of before the exercise are written, never its hidden leak.
    if (uebung_)
        uebung_->Beenden();
    // Set before the writing starts, so that a call arriving in the meantime returns early instead
    // of writing twice.
    einstellungenGeschrieben_ = true;
    bildPuffer_.reset();
    // Every section into the one copy, then one write: the old keys first, as ever.
    EinstellungenSchreiben(einstellungen_->Ini(), EinstellungenAusModell(sitzung_.Modell()));
    if (szenario_)
        szenario_->Beenden();
    if (anzeige_)
        anzeige_->EinstellungenSpeichern();
    if (sprachWahl_)
        sprachWahl_->EinstellungenSpeichern(einstellungen_->Ini());
    // Silent by design: there is no one left to tell, and the old file stays.
    (void)einstellungen_->Speichern();
}

// The field's enum value is the index into both tables, so the two must follow the order of Feld.
// The real-number table is asked first; the result is null when neither table has an edit for the
// field.
QLineEdit* TMainForm::FeldEdit(Feld feld) const
{
    const auto nummer = static_cast<std::size_t>(feld);
    if (TNumRealEdit* edit = realFelder_[nummer])
        return edit;
    return intFelder_[nummer];
}

// Enters text as it stands, where WertZeigen enters a number. A field without an edit is ignored.
void TMainForm::FeldEingeben(Feld feld, const QString& text)
{
    if (QLineEdit* edit = FeldEdit(feld))
        edit->setText(text);
}

// Sets the scheme from code. The box is updated with its signals blocked, so the colour table is
// built once, here. No repaint is requested; the caller has to do that.
void TMainForm::FarbSchemaSetzen(int schema)
{
    sitzung_.Modell().FarbSchema = schema;
    FarbSchemaAnzeigen();
    SetFarbSchema(sitzung_.Farben(), sitzung_.Modell().FarbSchema);
}

void TMainForm::RasterNeuAufbauen()
{
    InitRaster(sitzung_.Modell(), *this);
}

void TMainForm::FarbSchemaAnzeigen()
{
    // Without the block, setCurrentIndex(-1) could run FarbSchemaComboBoxChange, which would
    // overwrite an out-of-range scheme in the model, say 9, with -1 + 1 = 0.
    const QSignalBlocker ruhe(FarbSchemaComboBox);
    // Schemes count from 1 and box entries from 0: scheme 3 selects index 2, while scheme 0 gives
    // -1 and leaves the box empty.
    const int index = sitzung_.Modell().FarbSchema - 1;
    if (index < 0 || index >= FarbSchemaComboBox->count()) {
        FarbSchemaComboBox->setCurrentIndex(-1);
        FarbSchemaComboBox->setEditText(QString());
        return;
    }
    FarbSchemaComboBox->setCurrentIndex(index);
    FarbSchemaComboBox->setEditText(FarbSchemaComboBox->itemText(index));
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (sitzung_.Rechnet()) {
        // The run is still on the stack below this event: end it as a click on the button
        // would, and close once it has returned.
        schliessenAngefordert_ = true;
        // RechnenGedrueckt reports this state to the calculation. CalculateBtnClick sees the close
        // request after the run and calls close(), which comes back here with no run active.
        CalculateBtn->SetDown(false);
        event->ignore();
        return;
    }
    if (uebung_)
        uebung_->Beenden();
    event->accept();
    emit Geschlossen();
}

void TMainForm::FensterGeschlossen()
{
    PaintBox->Invalidate();
}

// Derives all the locks from the session's present state, so it has to be called again after that
// state changes.
void TMainForm::ModusZeigen()
{
    const UebungsStand uebung = sitzung_.Uebung();
    const bool gesperrt = sitzung_.Loest() || uebung != UebungsStand::Keine;
    EinstellPanel->setEnabled(!gesperrt);
    InstallModeBtn->setEnabled(!gesperrt);
    // NoEcho shows nothing at all, not even the number of characters. It holds for every exercise
    // state other than Keine, whereas saving the picture is blocked only while the field is
    // Verdeckt.
    const auto echo = uebung != UebungsStand::Keine ? QLineEdit::NoEcho : QLineEdit::Normal;
    AKoordHorNumRealEdit->setEchoMode(echo);
    AKoordVerNumRealEdit->setEchoMode(echo);
    SavePicBtn->setEnabled(uebung != UebungsStand::Verdeckt);
}

QString TMainForm::StatusFeld(int panel) const
{
    return StatusBar->PanelText(panel);
}

void TMainForm::StatusFeldSetzen(int panel, const QString& text)
{
    StatusBar->SetPanelText(panel, text);
}

void TMainForm::BildNeuZeichnen()
{
    PaintBox->Invalidate();
}

void TMainForm::BildSofortZeichnen()
{
    PaintBox->PaintJetzt();
}

// The request is good for one paint: PaintBoxPaint takes the flag and clears it, so a later
// ordinary repaint leaves the probes out.
void TMainForm::NeuZeichnenMitSonden()
{
    sondenNachPaint_ = true;
    PaintBox->Invalidate();
}

void TMainForm::HelpFormSetzen(THelpForm* hilfe)
{
    // Drops every connection from the old window to this form, so setting the same window twice
    // does not make its closing signal arrive twice. Null just detaches.
    if (helpForm_)
        disconnect(helpForm_, nullptr, this, nullptr);
    helpForm_ = hilfe;
    if (helpForm_)
        connect(helpForm_, &THelpForm::Geschlossen, this, [this] { ProgrammFensterGeschlossen(); });
}

void TMainForm::HelpBtnClick()
{
    if (helpForm_)
        helpForm_->HelpBtnClick();
}

void TMainForm::AboutBtnClick()
{
    ShowAboutBox([this] { ProgrammFensterGeschlossen(); });
}

// The number fields pass their value to the model -----------------------------------------

void TMainForm::SizeHorNumRealEditChange()
{
    SizeHorGeaendert(sitzung_.Modell(), SizeHorNumRealEdit->Value());
}

void TMainForm::SizeVerNumRealEditChange()
{
    SizeVerGeaendert(sitzung_.Modell(), SizeVerNumRealEdit->Value());
}

// From here to the grid counts the handlers pass the form along with the model, so the model
// function can answer through it. The roof sizes and the three calculation settings pass the model
// alone.
void TMainForm::AKoordHorNumRealEditChange()
{
    APosHorGeaendert(sitzung_.Modell(), *this, AKoordHorNumRealEdit->Value());
}

void TMainForm::AKoordVerNumRealEditChange()
{
    APosVerGeaendert(sitzung_.Modell(), *this, AKoordVerNumRealEdit->Value());
}

void TMainForm::W_LinksNumRealEditChange()
{
    LinksGeaendert(sitzung_.Modell(), *this, W_LinksNumRealEdit->Value());
}

void TMainForm::W_ObenNumRealEditChange()
{
    ObenGeaendert(sitzung_.Modell(), *this, W_ObenNumRealEdit->Value());
}

void TMainForm::W_RechtsNumRealEditChange()
{
    RechtsGeaendert(sitzung_.Modell(), *this, W_RechtsNumRealEdit->Value());
}

void TMainForm::W_UntenNumRealEditChange()
{
    UntenGeaendert(sitzung_.Modell(), *this, W_UntenNumRealEdit->Value());
}

void TMainForm::W_ApunktNumRealEditChange()
{
    APunktGeaendert(sitzung_.Modell(), *this, W_ApunktNumRealEdit->Value());
}

void TMainForm::AnzHorIntEditChange()
{
    AnzHorGeaendert(sitzung_.Modell(), *this, AnzHorIntEdit->Value());
}

void TMainForm::AnzVerIntEditChange()
{
    AnzVerGeaendert(sitzung_.Modell(), *this, AnzVerIntEdit->Value());
}

void TMainForm::MaxIterIntEditChange()
{
    MaxIterationGeaendert(sitzung_.Modell(), maxIterIntEdit->Value());
}

void TMainForm::RefreshIntEditChange()
{
    RefreshAnzGeaendert(sitzung_.Modell(), RefreshIntEdit->Value());
}

void TMainForm::AbbruchKriteriumRealEditChange()
{
    AbbruchKriteriumGeaendert(sitzung_.Modell(), AbbruchKriteriumRealEdit->Value());
}

// Values arrive as doubles for both kinds of field. A real field takes them as they are, an
// integer field gets them rounded and limited, so 12.5 shows as 13 and NaN as 0. A field without
// an edit is ignored.
void TMainForm::WertZeigen(Feld feld, double wert)
{
    const auto nummer = static_cast<std::size_t>(feld);
    if (TNumRealEdit* edit = realFelder_[nummer]) {
        edit->SetValue(wert);
        return;
    }
    if (TNumIntEdit* edit = intFelder_[nummer])
        edit->SetValue(ZuInt32(wert));
}

void TMainForm::NeuZeichnen()
{
    PaintBox->Invalidate();
}

// Colour scheme ----------------------------------------------------------------------------

void TMainForm::FarbSchemaGetippt(const QString& text)
{
    // The box's index follows the typed text: the entry it names, or none. Qt would replace
    // the text with the entry's when the index changes, so the typed text is put back.
    QLineEdit* zeile = FarbSchemaComboBox->lineEdit();
    // The whole text has to match, in upper or lower case; the beginning of an entry is not
    // enough. No match gives -1.
    const int index = FarbSchemaComboBox->findText(text, Qt::MatchFixedString);
    if (index != FarbSchemaComboBox->currentIndex()) {
        // With the box blocked, the index change does not run the handler, which is called once at
        // the end instead.
        const QSignalBlocker ruhe(FarbSchemaComboBox);
        const QSignalBlocker ruheZeile(zeile);
        // setText moves the cursor to the end, which would disturb typing in the middle of a word.
        const int cursor = zeile->cursorPosition();
        FarbSchemaComboBox->setCurrentIndex(index);
        zeile->setText(text);
        zeile->setCursorPosition(cursor);
    }
    FarbSchemaComboBoxChange();
}

// With no entry selected the index is -1 and the scheme becomes 0, which FarbSchemaAnzeigen shows
// as an empty box.
void TMainForm::FarbSchemaComboBoxChange()
{
    sitzung_.Modell().FarbSchema = FarbSchemaComboBox->currentIndex() + 1;
    SetFarbSchema(sitzung_.Farben(), sitzung_.Modell().FarbSchema);
    PaintBox->Invalidate();
}

// Painting ---------------------------------------------------------------------------------

void TMainForm::PaintBoxPaint()
{
    // A leak map of a roof that has changed since goes before it could be painted.
    if (lecksuche_)
        lecksuche_->Pruefen();
    // Taken before the exercise gets its turn, so the request is used up even when the exercise
    // does the painting and this method returns early.
    const bool sonden = std::exchange(sondenNachPaint_, false);
    // The exercise draws the probes itself where they may be seen.
    if (uebung_ && uebung_->PaintBoxPaint())
        return;
    BildZeichnen(Ebenen());
    // The edit mode shows the boxes, not the probes.
    if (sonden && !InstallModeBtn->Down())
        SondenZeichnen();
}

// The result holds pointers into the session, not copies. It is meant for the drawing at hand and
// should not be kept.
BildEbenen TMainForm::Ebenen() const
{
    BildEbenen ebenen;
    ebenen.Raster = &sitzung_.Modell().Raster();
    ebenen.Farben = &sitzung_.Farben();
    ebenen.SizeHor = sitzung_.Modell().Dach.SizeHor;
    ebenen.SizeVer = sitzung_.Modell().Dach.SizeVer;
    ebenen.MeterRaster = RasterCheckBox->isChecked();
    ebenen.Ueberlagerungen = sitzung_.Ueberlagerungen();
    // Never over the hidden field of an exercise; once it is revealed, the map of its
    // readings may show over its roof.
    if (sitzung_.Uebung() != UebungsStand::Verdeckt) {
        ebenen.Lecksuche = sitzung_.Leckkarte();
        ebenen.Vorschlag = sitzung_.Vorschlag();
    }
    if (InstallModeBtn->Down())
        ebenen.Stoerungen = &sitzung_.Stoerungen();
    return ebenen;
}

void TMainForm::BildZeichnen(const BildEbenen& ebenen, const BildAufbau::Zusatz& zusatz)
{
    const auto schnappschuss = [this](const Canvas& bild) {
        // There is no buffer before FormCreate has made it or after FormDestroy has released it.
        if (!bildPuffer_)
            return;
        // The same rectangle serves as source and target, so the copy is one to one. As it starts
        // at 0, its right and bottom are also the width and height for SetSize, which must come
        // before the copy.
        const Rect ganz { 0, 0, bild.Width(), bild.Height() };
        bildPuffer_->SetSize(ganz.right, ganz.bottom);
        bildPuffer_->canvas().CopyRect(ganz, bild, ganz);
    };
    bildAufbau_.Zeichnen(PaintBox->canvas(), ebenen, schnappschuss, zusatz);
}

void TMainForm::StatusBarClick()
{
    PaintBox->PaintJetzt();
}

// Calculation ------------------------------------------------------------------------------

void TMainForm::CalculateBtnClick()
{
    // The button stays down during a run. A click that releases it arrives here while the first
    // call is still on the stack, and must return without starting another run.
    if (!CalculateBtn->Down())
        return;
    if (!Darf(Aktion::Rechnen)) {
        // A refused start lets the button up again, since a button left down stands for a run.
        CalculateBtn->SetDown(false);
        return;
    }
    RechenOptionen optionen;
    optionen.Dezimalzeichen = AnzeigeDezimalzeichen();
    optionen.Schnell = &sitzung_.Modell().Schnell();
    {
        sitzung_.RechnenBeginnt();
        // Its destructor ends the run in the session when the block is left, even by an exception.
        // The block closes before the test of Rechnet below, which would otherwise still see this
        // run.
        struct Ende
        {
            Sitzung& sitzung;
            ~Ende() { sitzung.RechnenEndet(); }
        } ende { sitzung_ };
        Calculate(sitzung_.Modell(), *this, optionen);
        // Panel 1 is where StatusText writes, so this keeps the last text the run left there.
        sitzung_.LetzterEndTextSetzen(StatusBar->PanelText(1).toStdString());
    }
    PaintBox->Invalidate();
    if (!sitzung_.Rechnet() && schliessenAngefordert_) {
        // Cleared before close(), so that the request is acted on once.
        schliessenAngefordert_ = false;
        close();
    }
}

bool TMainForm::RechnenGedrueckt()
{
    return CalculateBtn->Down();
}

void TMainForm::RechnenLoesen()
{
    CalculateBtn->SetDown(false);
}

void TMainForm::RechnenBeschriften(RechenKnopf knopf)
{
    CalculateBtn->setText(QString::fromStdString(RechenKnopfText(knopf)));
}

bool TMainForm::ZufallsReihenfolge()
{
    return IterArtCheckBox->isChecked();
}

void TMainForm::StatusText(const RechenStand& stand)
{
    StatusBar->SetPanelText(1, QString::fromStdString(RechenStandText(stand)));
}

// Any value other than Sanduhr gives the arrow.
void TMainForm::SetzeMauszeiger(Mauszeiger zeiger)
{
    BildschirmCursorSetzen(zeiger == Mauszeiger::Sanduhr ? Qt::WaitCursor : Qt::ArrowCursor);
}

// Handlers may run inside the calculation through this call, among them closeEvent and
// CalculateBtnClick, so they have to allow for a run that has not returned yet.
void TMainForm::EreignisseVerarbeiten()
{
    QCoreApplication::processEvents();
}

// Unlike BildZeichnen this passes no snapshot function, so bildPuffer_ keeps its earlier picture.
// The repaint requested at the end of CalculateBtnClick goes through the full path again.
void TMainForm::FeldZeichnen()
{
    // The field and the overlays that follow it show together: a repaint for each of the
    // overlays' hundreds of strokes would cost a progress point more than all its drawing.
    // The overlays are traced beside the field's drawing, on a second thread.
    PaintBox->ZeichnenUndZeigen(
        [this] { bildAufbau_.FeldMitUeberlagerungen(PaintBox->canvas(), Ebenen()); });
}

} // namespace dachvis
