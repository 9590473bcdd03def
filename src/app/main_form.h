// The main window: tool strip, settings column, the field picture and the status bar. It owns
// the session and shows it; its handlers read the controls, ask the session whether the action
// is allowed now, call the core and draw.
#pragma once

#include "display/farb_tabelle.h"
#include "display/sonden.h"
#include "model/berechnung.h"
#include "model/dach_modell.h"
#include "model/feld_anzeige.h"
#include "sitzung/bild_aufbau.h"
#include "sitzung/sitzung.h"
#include "stoerungen/stoerung.h"
#include "szenario/bearbeitungs_verlauf.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QImage;
class QLabel;
class QLineEdit;
class QToolButton;

namespace dachvis {

class AnzeigeUeberlagerung;
class EinstellungsSpeicher;
class SprachWahl;
class ExtrasMenu;
class LeckSuche;
class QtCanvas;
class SzenarioSteuerung;
class THelpForm;
class TNumIntEdit;
class TNumRealEdit;
class TPaintBox;
class TPanel;
class TShowParam;
class TSplitter;
class TStatusBar;
class ToggleKnopf;
class UebungsSteuerung;

// The off-screen copy of the last painted picture, with a canvas of its own.
class TBildPuffer
{
public:
    TBildPuffer();
    ~TBildPuffer();

    void SetSize(int breite, int hoehe);
    const QImage& Bild() const;
    QtCanvas& canvas() { return *canvas_; }

private:
    std::unique_ptr<QImage> bild_;
    std::unique_ptr<QtCanvas> canvas_;
};

// What the picture save dialog gives: the chosen name with its path and the filter entry
// (1 bitmap, 2 JPEG). On a showing it starts from the name and entry of the last one.
struct BildDialogWahl
{
    QString Name;
    int FilterIndex = 1;
};

class TMainForm : public QWidget, private FeldAnzeige, private RechenUmgebung
{
    Q_OBJECT
    // The exercise paints and restores the window in its place; a scenario types its values
    // into the fields and shows the list as the mode does.
public:
    static constexpr int ClientBreite = 787;
    static constexpr int ClientHoehe = 562;
    // The outer size with the frame the window was designed with.
    static constexpr int AussenBreite = 795;
    static constexpr int AussenHoehe = 589;
    static constexpr int EinstellBreite = 169;
    static constexpr int SplitterBreite = 7;
    static constexpr int LeistenHoehe = 20;

    // Builds the controls and runs FormCreate, which reads Dachvis.ini from the current
    // directory.
    explicit TMainForm(QWidget* parent = nullptr);
    // Runs FormDestroy, which writes Dachvis.ini.
    ~TMainForm() override;

    // The session's roof.
    DachModell& Modell() { return sitzung_.Modell(); }
    // Null before FormCreate and after FormDestroy.
    TBildPuffer* BildPuffer() { return bildPuffer_.get(); }
    // True while a calculation runs (also nested ones).
    bool Rechnet() const { return sitzung_.Rechnet(); }
    // The mode and what it allows. Every entry into an action (control, shortcut, menu, drop,
    // command-line file, a handler called by another) asks Darf before it changes anything.
    const Sitzung& SitzungsZustand() const { return sitzung_; }
    Sitzung& SitzungsZustand() { return sitzung_; }
    bool Darf(Aktion aktion) const { return sitzung_.Erlaubt(aktion); }
    // Shows the session's mode in the controls: while a solve runs beside the window or an
    // exercise is on, the settings column and the edit mode's button are disabled; during an
    // exercise the drain point's fields show nothing, and the picture may be saved only once
    // the exercise is revealed.
    void ModusZeigen();
    // The settings file as read at start; each capability reads and puts back its own
    // section here, and the window writes it once at its end. Null before FormCreate.
    EinstellungsSpeicher& Einstellungen() { return *einstellungen_; }

    // Named operations for the controllers (scenario, exercise) ------------------------------
    // The line edit of a settings field.
    QLineEdit* FeldEdit(Feld feld) const;
    // Types text into a settings field as a user would: its change handling runs at once,
    // with its limits, and its handler passes the value on to the model.
    void FeldEingeben(Feld feld, const QString& text);
    // Takes a colour scheme as start-up takes the settings' (the box has no number to type).
    void FarbSchemaSetzen(int schema);
    // Builds the grid anew from the model, as leaving the edit mode does before burning.
    void RasterNeuAufbauen();
    // The probe labels show the probes as they stand.
    void SondenLabelsSetzen();

    // The menu of everything beyond the original controls, left of the help button; the
    // controllers add their entries.
    ExtrasMenu* Extras() const { return extras_; }
    // The search exercise, started from the Extras menu.
    UebungsSteuerung* Uebung() const { return uebung_.get(); }
    // Scenario files, the edit history of the list and files opened from outside.
    SzenarioSteuerung* Szenario() const { return szenario_; }
    // The overlays of the field picture and the probe log, drawn at the end of the paint
    // cycle and at each progress point, told of each probe placement.
    AnzeigeUeberlagerung* Anzeige() const { return anzeige_; }
    // The leak map from the probe log's readings.
    LeckSuche* Lecksuche() const { return lecksuche_; }

    // The text of a status bar panel (0 the cursor read-out, 1 the run's text).
    QString StatusFeld(int panel) const;
    void StatusFeldSetzen(int panel, const QString& text);
    // The picture is painted anew at the next paint cycle, or at once.
    void BildNeuZeichnen();
    void BildSofortZeichnen();
    // The edit mode is switched on as its button would (nothing when it is on).
    void BearbeitenEinschalten();
    // Shows the list as the edit mode shows any change of it: the boxes erased from the
    // picture, the shapes drawn, the frame where the selection is, the file buttons as the
    // list allows. Outside the edit mode the list lives in the grid: rebuilt and burnt as
    // leaving the edit mode does.
    void ListeZeigen();
    // The edit mode's file buttons (save, delete all) as the list allows: only with boxes in it.
    void ListenKnoepfeZeigen();

    // Show the PAR open and save dialogs; nothing on cancel. Set by default to the real
    // ParOpenDialog and ParSaveDialog; tests put their own choice in their place.
    std::function<std::optional<QString>()> ParOpenDialogZeigen;
    std::function<std::optional<QString>()> ParSaveDialogZeigen;

    // Shows the picture save dialog, starting from the last choice; nothing on cancel. Set by
    // default to the real BmpSaveDialog; tests put their own choice in its place.
    std::function<std::optional<BildDialogWahl>(const BildDialogWahl& zuletzt)> BmpSaveDialogZeigen;
    // The dialog's remembered name and filter entry, as the next showing starts from them.
    const BildDialogWahl& BmpSaveWahl() const { return bmpSaveWahl_; }

    // Report (main_form_bericht.cpp).
    // Shows the report's save dialog; nothing on cancel. Tests put their own choice here.
    std::function<std::optional<QString>()> BerichtSaveDialogZeigen;
    // "Bericht speichern …": the dialog, then the report of what the window shows now.
    void BerichtSpeichernClick();
    // Writes the report of what the window shows now; the error text on failure.
    std::optional<std::string> BerichtSpeichern(const QString& datei);

    // Handlers
    void FormCreate();
    void FormActivate();
    void PaintBoxMouseDown(Qt::MouseButton knopf, Qt::MouseButtons knoepfe,
        Qt::KeyboardModifiers tasten, QPoint punkt);
    void PaintBoxMouseMove(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers tasten, QPoint punkt);
    void PaintBoxMouseUp(Qt::MouseButton knopf, Qt::MouseButtons knoepfe,
        Qt::KeyboardModifiers tasten, QPoint punkt);
    void SavePicBtnClick();
    void SondeSetzen(TSonde& sonde, int x, int y);
    void SondenZeichnen();
    // What the picture shows now: the model's grid and size, the raster lines and overlays as
    // chosen, the disturbances in the edit mode.
    BildEbenen Ebenen() const;
    // The picture through the one composition; the snapshot goes to BildPuffer. zusatz draws
    // what the exercise adds over the overlays.
    void BildZeichnen(const BildEbenen& ebenen, const BildAufbau::Zusatz& zusatz = {});
    void VergleichAnzeigen();
    void KaestchenFuellen(int k, Farbe farbe);
    void CursorWertAnzeigen(int x, int y);
    void FormDestroy();
    void PaintBoxPaint();
    void KaestchenPaintBoxPaint();
    void StatusBarClick();
    void ToolPanelResize();
    void CalculateBtnClick();
    void FarbSchemaComboBoxChange();
    void HelpBtnClick();
    void AboutBtnClick();

    // Disturbances
    void InstallModeBtnClick();
    void InsertKonstRectBtnClick();
    void InsertFluidRectBtnClick();
    void LoadParSpeedButtonClick();
    void SaveParSpeedButtonClick();
    void PurgeSpeedButtonClick();
    // Loads a PAR file as the load button does once its dialog has given the name.
    void ParLaden(const QString& name);
    // Burns the list into the grid for the paint area's present size.
    void StoerungenEinbrennen();
    // Shows the parameter dialog of disturbance k and takes its values over on OK.
    void ParameterDialog(int k);
    // Every change of the disturbance list is announced here once it is done: the name of the
    // step and the list as it was before (ListeGeaendert); nothing when no record changed.
    void ListeAnkuendigen(std::string_view schritt, const ListenStand& vorher);
    // A drag of a box that is under way (the button still down) is one change: announced
    // when the button goes up, or now, before anything else takes the list.
    void ZiehenAnkuendigen();
    // The paint area the list's pixel boxes belong to: the picture's present size.
    FlaechenGroesse PaintFlaeche() const;

    void SizeHorNumRealEditChange();
    void SizeVerNumRealEditChange();
    void AKoordHorNumRealEditChange();
    void AKoordVerNumRealEditChange();
    void W_LinksNumRealEditChange();
    void W_ObenNumRealEditChange();
    void W_RechtsNumRealEditChange();
    void W_UntenNumRealEditChange();
    void W_ApunktNumRealEditChange();
    void AnzHorIntEditChange();
    void AnzVerIntEditChange();
    void MaxIterIntEditChange();
    void RefreshIntEditChange();
    void AbbruchKriteriumRealEditChange();

    // The help window, created once after the main window and kept hidden between showings.
    void HelpFormSetzen(THelpForm* hilfe);

    // One of the program's dialogs or windows has closed: what it covered is painted anew,
    // as the old toolkit repainted uncovered areas.
    void FensterGeschlossen();
    // Marks the paint cycle due and draws the probe markers over its picture once it has run:
    // for what is new beside the old program (overlays, the value table, leaving an exercise),
    // after which the probes stay where the user put them.
    void NeuZeichnenMitSonden();
    // The help window or the About box has closed: what it covered is painted anew, and the
    // main window is active again, which also sets the probes back to their corners. (The
    // parameter dialog activates without the repaint, which would wipe out the frame it has
    // just drawn.)
    void ProgrammFensterGeschlossen();

signals:
    // The window has really closed (not just been asked to while a calculation ran).
    void Geschlossen();
    // The disturbance list has changed by the step named schritt; vorher is what it was.
    void ListeGeaendert(std::string_view schritt, const dachvis::ListenStand& vorher);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Tool strip (each control is named as its member, for tests and accessibility tools)
    TPanel* ToolPanel = nullptr;
    QToolButton* SavePicBtn = nullptr;
    ToggleKnopf* InstallModeBtn = nullptr;
    ToggleKnopf* InsertKonstRectBtn = nullptr;
    ToggleKnopf* InsertFluidRectBtn = nullptr;
    QLabel* LPunktLabel = nullptr;
    QToolButton* LoadParSpeedButton = nullptr;
    QToolButton* SaveParSpeedButton = nullptr;
    QToolButton* PurgeSpeedButton = nullptr;
    TPaintBox* KaestchenPaintBox = nullptr;
    QLabel* RPunktLabel = nullptr;
    QToolButton* HelpBtn = nullptr;
    QToolButton* AboutBtn = nullptr;
    TStatusBar* StatusBar = nullptr;
    TPanel* EinstellPanel = nullptr;
    TSplitter* Splitter = nullptr;
    TPaintBox* PaintBox = nullptr;

    // Settings column
    TNumRealEdit* SizeHorNumRealEdit = nullptr;
    TNumRealEdit* SizeVerNumRealEdit = nullptr;
    TNumRealEdit* AKoordHorNumRealEdit = nullptr;
    TNumRealEdit* AKoordVerNumRealEdit = nullptr;
    QFrame* Panel1 = nullptr;
    TNumRealEdit* W_LinksNumRealEdit = nullptr;
    TNumRealEdit* W_ObenNumRealEdit = nullptr;
    TNumRealEdit* W_RechtsNumRealEdit = nullptr;
    TNumRealEdit* W_UntenNumRealEdit = nullptr;
    TNumRealEdit* W_ApunktNumRealEdit = nullptr;
    QFrame* Panel2 = nullptr;
    TNumIntEdit* AnzHorIntEdit = nullptr;
    TNumIntEdit* AnzVerIntEdit = nullptr;
    TNumIntEdit* maxIterIntEdit = nullptr;
    TNumIntEdit* RefreshIntEdit = nullptr;
    TNumRealEdit* AbbruchKriteriumRealEdit = nullptr;
    QCheckBox* IterArtCheckBox = nullptr;
    QComboBox* FarbSchemaComboBox = nullptr;
    QCheckBox* RasterCheckBox = nullptr;
    ToggleKnopf* CalculateBtn = nullptr;

    // The parameter dialog of a disturbance, created once with the window and reused.
    TShowParam* ShowParam = nullptr;
    // File dialogs, kept so that they remember the last name and filter.
    QFileDialog* BmpSaveDialog = nullptr;
    QFileDialog* ParOpenDialog = nullptr;
    QFileDialog* ParSaveDialog = nullptr;
    QFileDialog* BerichtSaveDialog = nullptr;
    ExtrasMenu* extras_ = nullptr;
    SzenarioSteuerung* szenario_ = nullptr;
    AnzeigeUeberlagerung* anzeige_ = nullptr;
    LeckSuche* lecksuche_ = nullptr;
    SprachWahl* sprachWahl_ = nullptr;

    // FeldAnzeige
    void WertZeigen(Feld feld, double wert) override;
    void NeuZeichnen() override;

    // RechenUmgebung
    bool RechnenGedrueckt() override;
    void RechnenLoesen() override;
    void RechnenBeschriften(RechenKnopf knopf) override;
    bool ZufallsReihenfolge() override;
    void StatusText(const RechenStand& stand) override;
    void SetzeMauszeiger(Mauszeiger zeiger) override;
    void EreignisseVerarbeiten() override;
    void FeldZeichnen() override;

    void Aufbauen();
    void WerkzeugleisteAufbauen();
    void EinstellSpalteAufbauen();
    void DialogeAufbauen();
    void Verbinden();
    void BerichtEinrichten();
    void Anordnen();
    void EinstellBreiteSetzen(int breite);
    void FarbSchemaAnzeigen();
    void FarbSchemaGetippt(const QString& text);
    std::optional<BildDialogWahl> BmpSaveDialogAusfuehren(const BildDialogWahl& zuletzt);
    void ErsteAktivierung();
    // Places the window so that its outer frame of this size is centred on the desktop.
    void AufDemDesktopZentrieren(QSize aussen);
    void EditierPress(Qt::MouseButton knopf, QPoint punkt);
    // Gives each control its member's name.
    void TeileBenennen();
    void StoerungEinfuegen(ToggleKnopf* knopf, QPoint punkt);
    std::optional<QString> ParDialogAusfuehren(QFileDialog* dialog);

    // The pixel block of the field picture, kept between paints.
    BildAufbau bildAufbau_;
    // The list at the left press that grabbed a box; the drag is announced at release.
    std::optional<ListenStand> ziehVorher_;
    std::unique_ptr<TBildPuffer> bildPuffer_;
    std::array<TNumRealEdit*, FeldAnzahl> realFelder_ {};
    std::array<TNumIntEdit*, FeldAnzahl> intFelder_ {};
    int einstellBreite_ = EinstellBreite;
    Sitzung sitzung_;
    bool schliessenAngefordert_ = false;
    bool einstellungenGeschrieben_ = false;
    QPointer<THelpForm> helpForm_;
    BildDialogWahl bmpSaveWahl_;
    bool ersteAktivierung_ = true;
    bool sondenNachPaint_ = false;
    std::unique_ptr<EinstellungsSpeicher> einstellungen_;
    std::unique_ptr<UebungsSteuerung> uebung_;
};

// Announces one change of the window's list: the list is taken when this is made and the
// change announced when it goes, so a handler with early returns announces what it changed
// (the history records nothing when the records stayed the same).
class ListenSchritt
{
public:
    ListenSchritt(TMainForm& form, std::string_view name);
    ~ListenSchritt();
    ListenSchritt(const ListenSchritt&) = delete;
    ListenSchritt& operator=(const ListenSchritt&) = delete;

private:
    TMainForm& form_;
    std::string_view name_;
    ListenStand vorher_;
};

} // namespace dachvis
