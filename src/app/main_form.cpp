/*
 * Puts the main window together from code, with no form file: controls at fixed pixel positions,
 * the file dialogs, and the layout that follows the window's size. The constructor drives it:
 * language and font first, then the controls, their places, and last the controllers, which reach
 * the controls through the window. Fields of the settings column are kept both as named members
 * and in two tables indexed by Feld. Each change of the window's size or of the column's width
 * ends in Anordnen, which also passes the old and new paint area to the session.
 */
#include "app/main_form.h"

#include "app/anwendung.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/berechnung_extras.h"
#include "app/extras_menu.h"
#include "app/getippter_name.h"
#include "app/knopf_bilder.h"
#include "app/leck_suche.h"
#include "app/main_form_teile.h"
#include "app/num_edit.h"
#include "app/show_param.h"
#include "app/sprach_wahl.h"
#include "app/szenario_steuerung.h"
#include "app/uebung_steuerung.h"
#include "display/farb_tabelle.h"
#include "model/einstellungen.h"
#include "model/feld_grenzen.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/toggle_gruppe.h"
#include "platform/sprache.h"
#include "sitzung/einstellungs_speicher.h"
#include "texte/status_texte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

namespace dachvis {

namespace {

// Neither the splitter nor the window lets the settings column or the field area become
// narrower than this.
constexpr int MinSpaltenBreite = 30;

// For strings that must be the same in every language, such as a file suffix or a start value;
// texts for the user go through tr instead.
QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The window font: the old "MS Sans Serif" at 8 points, or the closest sans-serif face.
QFont FensterSchrift()
{
    QFont schrift;
    // Qt tries the families in this order, so the metrics the pixel layout was drawn for win
    // wherever such a font is installed.
    schrift.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
        QStringLiteral("Helvetica"), QStringLiteral("Sans Serif") });
    // Counts only when none of the families above is found: Qt then still looks for a face without
    // serifs.
    schrift.setStyleHint(QFont::SansSerif);
    // 8 points on the old 96-dpi screens: an em of 11 pixels, which the layout is made for.
    schrift.setPixelSize(11);
    return schrift;
}

QToolButton* BildKnopf(QWidget* eltern, QRect lage, KnopfBild bild, const QString& hint, bool flach)
{
    auto* knopf = new QToolButton(eltern);
    knopf->setGeometry(lage);
    knopf->setIcon(KnopfIcon(bild));
    knopf->setIconSize(QSize(KnopfBildGroesse, KnopfBildGroesse));
    knopf->setAutoRaise(flach);
    // A click leaves the keyboard focus where it was, so a settings field being typed in does not
    // lose it to the tool strip.
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setToolTip(hint);
    return knopf;
}

// The group number ties buttons together: the two insert buttons share 11, while the edit mode's
// button has 10 and so is not bound to them.
ToggleKnopf* UmschaltKnopf(
    QWidget* eltern, int gruppe, QRect lage, KnopfBild bild, const QString& hint)
{
    auto* knopf = new ToggleKnopf(gruppe, AlleOben::Erlaubt, eltern);
    knopf->setGeometry(lage);
    knopf->setIcon(KnopfIcon(bild));
    knopf->setIconSize(QSize(KnopfBildGroesse, KnopfBildGroesse));
    knopf->setAutoRaise(true);
    knopf->setToolTip(hint);
    return knopf;
}

// A label that sizes itself to its text; its top sits so that the text lines up with a
// field of the same row.
QLabel* Beschriftung(QWidget* eltern, const QString& text, int x, int zeile)
{
    auto* label = new QLabel(text, eltern);
    // A label is two pixels below the top of its row: for row 15 the field starts at y = 15 and
    // the label at 17.
    label->move(x, zeile + 2);
    // No layout manager sizes the children here. Without this call the label would keep a default
    // size, whatever the length of the translated text.
    label->adjustSize();
    return label;
}

// A sunken panel of line width 1 draws just its edge, so a rectangle 4 pixels high looks like a
// groove across the column.
QFrame* Trennlinie(QWidget* eltern, QRect lage)
{
    auto* linie = new QFrame(eltern);
    linie->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    linie->setLineWidth(1);
    linie->setGeometry(lage);
    return linie;
}

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QWidget(parent)
    // The one reading of the settings file, before any text: it may name the language. The
    // capabilities built later read their sections from the same copy.
    , einstellungen_(std::make_unique<EinstellungsSpeicher>(EinstellungsDatei))
{
    // A language chosen in the settings wins, otherwise that of the environment is taken. This has
    // to come before the first tr(), because the texts below are fetched once, while the controls
    // are built.
    SpracheAnwenden(GewaehlteSprache(einstellungen_->Ini()).value_or(SpracheDerUmgebung()));
    setWindowTitle(tr("Visualisierung  Widerstandverlauf"));
    // Children inherit the window's font. It is set before they exist so that the labels measure
    // themselves with it in adjustSize.
    setFont(FensterSchrift());
    resize(ClientBreite, ClientHoehe);
    // The frame is not known before the window shows; until then the design's is assumed,
    // and the first activation corrects for another one.
    AufDemDesktopZentrieren(QSize(AussenBreite, AussenHoehe));
    Aufbauen();
    // The resize above laid nothing out: Qt holds back the resize event of a window not yet shown.
    // That is also why it could not reach Anordnen while the control pointers were still null.
    Anordnen();
    // Needs the strip's width, which Anordnen has just set.
    ToolPanelResize();
    Verbinden();
    BerichtEinrichten();
    FormCreate();
    ShowParam = new TShowParam(this);
    uebung_ = std::make_unique<UebungsSteuerung>(*this);
    szenario_ = new SzenarioSteuerung(*this);
    anzeige_ = new AnzeigeUeberlagerung(*this);
    lecksuche_ = new LeckSuche(*this);
    sprachWahl_ = new SprachWahl(*extras_, this);
    // Has to stay behind everything that creates a named part; ShowParam, for one, is made only a
    // few lines above.
    TeileBenennen();
}

// FormDestroy runs in the body because members and controls all still exist there. Afterwards the
// members go, uebung_ first as the last one declared, and the child objects only after them, in
// the base class.
TMainForm::~TMainForm()
{
    FormDestroy();
}

// Every pointer in the table is dereferenced without a check, so each part must have been created
// by now. A new named control needs its own row here.
void TMainForm::TeileBenennen()
{
    const std::pair<QObject*, const char*> teile[] = {
        { ToolPanel, "ToolPanel" },
        { SavePicBtn, "SavePicBtn" },
        { InstallModeBtn, "InstallModeBtn" },
        { InsertKonstRectBtn, "InsertKonstRectBtn" },
        { InsertFluidRectBtn, "InsertFluidRectBtn" },
        { LPunktLabel, "LPunktLabel" },
        { LoadParSpeedButton, "LoadParSpeedButton" },
        { SaveParSpeedButton, "SaveParSpeedButton" },
        { PurgeSpeedButton, "PurgeSpeedButton" },
        { KaestchenPaintBox, "KaestchenPaintBox" },
        { RPunktLabel, "RPunktLabel" },
        { HelpBtn, "HelpBtn" },
        { AboutBtn, "AboutBtn" },
        { StatusBar, "StatusBar" },
        { EinstellPanel, "EinstellPanel" },
        { Splitter, "Splitter" },
        { PaintBox, "PaintBox" },
        { SizeHorNumRealEdit, "SizeHorNumRealEdit" },
        { SizeVerNumRealEdit, "SizeVerNumRealEdit" },
        { AKoordHorNumRealEdit, "AKoordHorNumRealEdit" },
        { AKoordVerNumRealEdit, "AKoordVerNumRealEdit" },
        { Panel1, "Panel1" },
        { W_LinksNumRealEdit, "W_LinksNumRealEdit" },
        { W_ObenNumRealEdit, "W_ObenNumRealEdit" },
        { W_RechtsNumRealEdit, "W_RechtsNumRealEdit" },
        { W_UntenNumRealEdit, "W_UntenNumRealEdit" },
        { W_ApunktNumRealEdit, "W_ApunktNumRealEdit" },
        { Panel2, "Panel2" },
        { AnzHorIntEdit, "AnzHorIntEdit" },
        { AnzVerIntEdit, "AnzVerIntEdit" },
        { maxIterIntEdit, "maxIterIntEdit" },
        { RefreshIntEdit, "RefreshIntEdit" },
        { AbbruchKriteriumRealEdit, "AbbruchKriteriumRealEdit" },
        { IterArtCheckBox, "IterArtCheckBox" },
        { FarbSchemaComboBox, "FarbSchemaComboBox" },
        { RasterCheckBox, "RasterCheckBox" },
        { CalculateBtn, "CalculateBtn" },
        { ShowParam, "ShowParam" },
        { BmpSaveDialog, "BmpSaveDialog" },
        { ParOpenDialog, "ParOpenDialog" },
        { ParSaveDialog, "ParSaveDialog" },
        { BerichtSaveDialog, "BerichtSaveDialog" },
    };
    for (const auto& [teil, name] : teile)
        teil->setObjectName(QLatin1StringView(name));
}

void TMainForm::AufDemDesktopZentrieren(QSize aussen)
{
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    // Without a screen the window keeps the position it has.
    if (!bildschirm)
        return;
    // The position of a window is that of its frame.
    const QRect flaeche = bildschirm->availableGeometry();
    // The available area may not start at 0, for instance beside a task bar, hence the added
    // origin. For 1920 x 1040 at the origin and a frame of 795 x 589 the window goes to (562,
    // 225). On a screen smaller than the frame the offset turns negative and the window sticks out
    // on both sides.
    move(flaeche.x() + (flaeche.width() - aussen.width()) / 2,
        flaeche.y() + (flaeche.height() - aussen.height()) / 2);
}

// The panels come first because the methods called at the end use them as parents: a control made
// with a null parent would become a window of its own.
void TMainForm::Aufbauen()
{
    ToolPanel = new TPanel(this);
    StatusBar = new TStatusBar(this);
    StatusBar->setToolTip(tr("Koordinaten des Cursors (  in m )  und Wert dieses Rasterpunkts  "
                             "   sowie   bei Berechnungen die Summe  aller Abweichungen von der "
                             "vorherigen Iteration"));
    EinstellPanel = new TPanel(this);
    Splitter = new TSplitter(this);
    PaintBox = new TPaintBox(this);
    WerkzeugleisteAufbauen();
    EinstellSpalteAufbauen();
    DialogeAufbauen();
}

void TMainForm::WerkzeugleisteAufbauen()
{
    SavePicBtn = BildKnopf(
        ToolPanel, QRect(3, 1, 20, 18), KnopfBild::Diskette, tr("Bild als Bitmap speichern"), true);
    InstallModeBtn = UmschaltKnopf(ToolPanel, 10, QRect(40, 1, 20, 18), KnopfBild::EinfuegeModus,
        tr("Störungen  in Dachfläche einfügen resp. bearbeiten  ( muß anschliessend wieder "
           "inaktiviert werden) "));
    InsertKonstRectBtn
        = UmschaltKnopf(ToolPanel, 11, QRect(80, 1, 20, 18), KnopfBild::KonstRechteck,
            tr("Rechteck oder Kreis mit konstanten Widerstand ( Fenster oder ähnliches )  in "
               "Dachfläche einfügen "));
    // An explicitly hidden child stays hidden when its parent is shown. This button, like the
    // other insert, file and delete buttons below, belongs to the edit mode, which is off at the
    // start.
    InsertKonstRectBtn->hide();
    InsertFluidRectBtn
        = UmschaltKnopf(ToolPanel, 11, QRect(112, 2, 20, 18), KnopfBild::FliessRechteck,
            tr("Rechteck oder Kreis mit unendlichen Widerstand  gegen Umgebung ( Plattenbelag oder "
               "ähnliches )  in Dachfläche einfügen "));
    InsertFluidRectBtn->hide();

    LPunktLabel = new QLabel(tr("L-Punkt"), ToolPanel);
    LPunktLabel->move(176, 2);
    LPunktLabel->adjustSize();
    LPunktLabel->setToolTip(tr("Punkt mit linker Maus-Taste auswählen"));

    LoadParSpeedButton = BildKnopf(
        ToolPanel, QRect(232, 1, 20, 18), KnopfBild::StoerungenLaden, tr("Störungen laden"), false);
    LoadParSpeedButton->hide();
    SaveParSpeedButton = BildKnopf(ToolPanel, QRect(256, 1, 20, 18), KnopfBild::StoerungenSpeichern,
        tr("Störungen speichern"), false);
    SaveParSpeedButton->hide();
    PurgeSpeedButton = BildKnopf(ToolPanel, QRect(296, 1, 20, 18), KnopfBild::Radierer,
        tr("selektierte Störung löschen"), false);
    PurgeSpeedButton->hide();

    KaestchenPaintBox = new TPaintBox(ToolPanel);
    // Takes the full 20 pixels of the strip's height and ends at x = 465, five pixels before the
    // label that follows.
    KaestchenPaintBox->setGeometry(336, 0, 129, 20);

    RPunktLabel = new QLabel(tr("R-Punkt"), ToolPanel);
    RPunktLabel->move(470, 2);
    RPunktLabel->adjustSize();
    RPunktLabel->setToolTip(tr("Punkt mit rechter Maus-Taste auswählen"));

    // The x values given here for the help and About buttons are provisional: ToolPanelResize
    // moves both to the right edge and keeps only their y.
    HelpBtn = BildKnopf(ToolPanel, QRect(712, 1, 23, 20), KnopfBild::Hilfe, tr("Hilfe"), true);
    AboutBtn = new QToolButton(ToolPanel);
    AboutBtn->setGeometry(744, 1, 40, 18);
    AboutBtn->setText(tr("  About  "));
    AboutBtn->setAutoRaise(true);
    AboutBtn->setFocusPolicy(Qt::NoFocus);

    extras_ = new ExtrasMenu(ToolPanel, this);
    // Comes after extras_ is set, so that Extras() already returns the menu. The settings column
    // is not built yet, so its field pointers are still null during this constructor.
    new BerechnungExtras(*this);
}

void TMainForm::EinstellSpalteAufbauen()
{
    QWidget* spalte = EinstellPanel;

    // Creates a field for real numbers and enters it in realFelder_ under its Feld. Only the upper
    // limit is set here; the lower one stays as the control has it.
    auto realFeld = [&](Feld feld, QRect lage) {
        auto* edit = new TNumRealEdit(spalte);
        edit->setGeometry(lage);
        edit->MaxValue = FeldGrenzen(feld).Max;
        edit->NachKomma = 2;
        realFelder_[static_cast<std::size_t>(feld)] = edit;
        return edit;
    };
    // The counterpart for whole numbers, with both limits. A Feld is entered in only one of the
    // two tables, and its place in the other stays null, so code that looks a field up has to
    // allow for that.
    auto intFeld = [&](Feld feld, QRect lage, const char* text, const QString& hint) {
        auto* edit = new TNumIntEdit(spalte);
        edit->setGeometry(lage);
        edit->MinValue = GanzzahlMin(feld);
        edit->MaxValue = GanzzahlMax(feld);
        edit->setText(Text(text));
        edit->setToolTip(hint);
        intFelder_[static_cast<std::size_t>(feld)] = edit;
        return edit;
    };

    Beschriftung(spalte, tr("Fläche"), 8, 15);
    Beschriftung(spalte, QStringLiteral("x"), 90, 15);
    Beschriftung(spalte, QStringLiteral("m"), 145, 15);
    SizeHorNumRealEdit = realFeld(Feld::SizeHor, QRect(48, 15, 33, 21));
    SizeHorNumRealEdit->setMaxLength(100);
    SizeVerNumRealEdit = realFeld(Feld::SizeVer, QRect(104, 15, 33, 21));

    Beschriftung(spalte, tr("A-Punkt"), 8, 55);
    Beschriftung(spalte, QStringLiteral("m"), 145, 55);
    AKoordHorNumRealEdit = realFeld(Feld::AKoordHor, QRect(48, 55, 33, 21));
    AKoordVerNumRealEdit = realFeld(Feld::AKoordVer, QRect(104, 55, 33, 21));

    Panel1 = Trennlinie(spalte, QRect(8, 96, 145, 4));

    // One row of the resistance block: the label's source text, the row's y in pixels and the
    // field it edits. QT_TR_NOOP only marks the text for translation; the lookup is the tr() in
    // the loop.
    struct Widerstand
    {
        const char* text;
        int zeile;
        Feld feld;
    };
    const Widerstand widerstaende[] = {
        { QT_TR_NOOP("Links"), 119, Feld::W_Links },
        { QT_TR_NOOP("Oben"), 143, Feld::W_Oben },
        { QT_TR_NOOP("Rechts"), 167, Feld::W_Rechts },
        { QT_TR_NOOP("Unten"), 191, Feld::W_Unten },
        { QT_TR_NOOP("A-Punkt"), 223, Feld::W_Apunkt },
    };
    for (const Widerstand& w : widerstaende) {
        Beschriftung(spalte, tr(w.text), 8, w.zeile);
        Beschriftung(spalte, QStringLiteral("%"), 140, w.zeile);
        realFeld(w.feld, QRect(64, w.zeile, 65, 21));
    }
    // The loop dropped the returned pointers, so the named members are filled from the table.
    // Before the loop these entries would still be null.
    W_LinksNumRealEdit = realFelder_[static_cast<std::size_t>(Feld::W_Links)];
    W_ObenNumRealEdit = realFelder_[static_cast<std::size_t>(Feld::W_Oben)];
    W_RechtsNumRealEdit = realFelder_[static_cast<std::size_t>(Feld::W_Rechts)];
    W_UntenNumRealEdit = realFelder_[static_cast<std::size_t>(Feld::W_Unten)];
    W_ApunktNumRealEdit = realFelder_[static_cast<std::size_t>(Feld::W_Apunkt)];

    Panel2 = Trennlinie(spalte, QRect(8, 288, 145, 4));

    Beschriftung(spalte, tr("Horizontal"), 8, 310);
    Beschriftung(spalte, tr("Pkte"), 137, 310);
    AnzHorIntEdit
        = intFeld(Feld::AnzHor, QRect(63, 310, 68, 21), "0", tr("Anzahl Raster Punkte horizontal"));
    Beschriftung(spalte, tr("Vertikal"), 8, 334);
    Beschriftung(spalte, tr("Pkte"), 137, 334);
    AnzVerIntEdit
        = intFeld(Feld::AnzVer, QRect(63, 334, 68, 21), "0", tr("Anzahl Raster Punkte vertikal"));

    Beschriftung(spalte, tr("Max. Iter."), 8, 362);
    maxIterIntEdit = intFeld(Feld::MaxIter, QRect(63, 362, 68, 21), "0",
        tr("Maximalzahl von Iterationen ( AnzHor*AnzVer Berechnungen)"));
    RefreshIntEdit = intFeld(Feld::Refresh, QRect(133, 362, 33, 21), "1",
        tr("Aktualisierung nach n Berechnungen  ( Iterationen) "));

    Beschriftung(spalte, tr("Abbr. Wert"), 8, 386);
    AbbruchKriteriumRealEdit = realFeld(Feld::AbbruchKriterium, QRect(63, 386, 68, 21));
    AbbruchKriteriumRealEdit->setToolTip(tr("Wenn die Summe aller Abweichungen einer Iteration "
                                            "diesen Wert unterschreitet wird die Berechnung "
                                            "abgebrochen"));
    IterArtCheckBox = new QCheckBox(spalte);
    IterArtCheckBox->setGeometry(139, 388, 17, 17);
    IterArtCheckBox->setToolTip(tr("Auswahl der Berchnungpunkte zufällig"));

    Beschriftung(spalte, tr("F.Schema"), 8, 416);
    FarbSchemaComboBox = new QComboBox(spalte);
    FarbSchemaComboBox->setGeometry(63, 416, 68, 21);
    FarbSchemaComboBox->setEditable(true);
    // Pressing Enter on typed text must not add it to the list, whose entries stand for scheme
    // numbers.
    FarbSchemaComboBox->setInsertPolicy(QComboBox::NoInsert);
    // Typed text stays what was typed; a completion would pick an entry the user did not name.
    FarbSchemaComboBox->setCompleter(nullptr);
    // Schemes count from 1 and entries from 0, so scheme n is entry n - 1: scheme 1 is the first
    // line. The order of adding must therefore stay that of the numbers.
    for (std::int32_t schema = 1; schema <= static_cast<std::int32_t>(FarbSchemaTexte.size());
         ++schema)
        FarbSchemaComboBox->addItem(QString::fromStdString(FarbSchemaName(schema)));
    {
        // Adding the first entry to an empty box makes Qt select it. The selection and the text
        // are cleared again so that the box names no scheme yet, and the blocker keeps this from
        // being signalled as a change.
        const QSignalBlocker ruhe(FarbSchemaComboBox);
        FarbSchemaComboBox->setCurrentIndex(-1);
        FarbSchemaComboBox->setEditText(QString());
    }
    RasterCheckBox = new QCheckBox(spalte);
    RasterCheckBox->setGeometry(139, 417, 17, 19);
    RasterCheckBox->setToolTip(tr("Raster  ( 1m) "));

    CalculateBtn = new ToggleKnopf(1, AlleOben::Erlaubt, spalte);
    CalculateBtn->setGeometry(8, 448, 153, 65);
    CalculateBtn->setText(QString::fromStdString(RechenKnopfText(RechenKnopf::Neuberechnung)));
    CalculateBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    CalculateBtn->setIconSize(QSize(KnopfBildGroesse, KnopfBildGroesse));
    CalculateBtn->setAutoRaise(false);
    CalculateBtn->SetBilder(KnopfIcon(KnopfBild::BirneAn), KnopfIcon(KnopfBild::BirneGrau),
        KnopfIcon(KnopfBild::BirneGedrueckt), KnopfIcon(KnopfBild::Abbruch));

    // The order of the Tab key, which differs from the places on screen: the colour scheme comes
    // straight after the maximum of iterations, and the refresh field after the check box for
    // random order.
    QWidget* reihenfolge[]
        = { SizeHorNumRealEdit, SizeVerNumRealEdit, AKoordHorNumRealEdit, AKoordVerNumRealEdit,
              W_LinksNumRealEdit, W_ObenNumRealEdit, W_RechtsNumRealEdit, W_UntenNumRealEdit,
              W_ApunktNumRealEdit, AnzHorIntEdit, AnzVerIntEdit, maxIterIntEdit, FarbSchemaComboBox,
              AbbruchKriteriumRealEdit, IterArtCheckBox, RefreshIntEdit, RasterCheckBox };
    // Each call puts one control behind its predecessor, so the pairs have to be linked from front
    // to back; 17 controls take 16 calls.
    for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
}

void TMainForm::DialogeAufbauen()
{
    BmpSaveDialog = new QFileDialog(this);
    BmpSaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    // The order matters: BildDialogWahl counts the entries from 1, with the bitmap as 1 and JPEG
    // as 2.
    BmpSaveDialog->setNameFilters({ tr("Bitmap Dateien (*.bmp)"), tr("Jpeg   Dateien (*.jpg)") });
    // An existing picture is replaced without a question; our own dialog so that it shows the
    // filters as given and behaves alike everywhere.
    BmpSaveDialog->setOption(QFileDialog::DontUseNativeDialog);
    BmpSaveDialog->setOption(QFileDialog::DontConfirmOverwrite);
    // The typed extension decides the format, whatever filter is picked after it.
    GetipptenNamenBehalten(*BmpSaveDialog);

    ParOpenDialog = new QFileDialog(this);
    ParOpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    ParOpenDialog->setFileMode(QFileDialog::ExistingFile);
    // Added to a name typed without an extension: "dach" becomes "dach.PAR".
    ParOpenDialog->setDefaultSuffix(Text("PAR"));
    ParOpenDialog->setNameFilter(tr("Störflächen Dateien (*.par)"));
    ParOpenDialog->setDirectory(Text("."));
    ParOpenDialog->setOption(QFileDialog::DontUseNativeDialog);

    ParSaveDialog = new QFileDialog(this);
    ParSaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    ParSaveDialog->setDefaultSuffix(Text("PAR"));
    ParSaveDialog->setNameFilter(tr("Störflächen Dateien (*.par)"));
    ParSaveDialog->setDirectory(Text("."));
    ParSaveDialog->setOption(QFileDialog::DontUseNativeDialog);
    // An existing file is replaced without a question.
    ParSaveDialog->setOption(QFileDialog::DontConfirmOverwrite);
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Anordnen();
}

// At the design size of 787 x 562 the middle is 522 high, the status bar starts at y = 542, and
// the picture gets 611 x 522 at (176, 20), right of the 169 pixel column and the 7 pixel splitter.
void TMainForm::Anordnen()
{
    const int breite = width();
    const int hoehe = height();
    // A window lower than the two strips together, 40 pixels, would give a negative height.
    const int mitte = std::max(0, hoehe - 2 * LeistenHoehe);
    ToolPanel->setGeometry(0, 0, breite, LeistenHoehe);
    // In a very low window the status bar stays below the tool strip and runs out of the window
    // instead of covering it: at a height of 30 it is at 20, not 10.
    StatusBar->setGeometry(0, std::max(LeistenHoehe, hoehe - LeistenHoehe), breite, LeistenHoehe);
    EinstellPanel->setGeometry(0, LeistenHoehe, einstellBreite_, mitte);
    Splitter->setGeometry(einstellBreite_, LeistenHoehe, SplitterBreite, mitte);
    const int links = einstellBreite_ + SplitterBreite;
    // Must be read before the picture gets its new geometry. The boxes of the disturbances are in
    // pixels of the paint area, so the session needs both sizes to carry them over.
    const FlaechenGroesse alt = PaintFlaeche();
    PaintBox->setGeometry(links, LeistenHoehe, std::max(0, breite - links), mitte);
    sitzung_.StoerungenMitnehmen(alt, PaintFlaeche());
}

void TMainForm::EinstellBreiteSetzen(int breite)
{
    // Leaves room for the splitter and the narrowest field area: 787 - 7 - 30 = 750.
    const int hoechstens = width() - SplitterBreite - MinSpaltenBreite;
    breite = std::min(breite, hoechstens);
    // Applied after the upper limit so that the minimum wins when both cannot be met: in a window
    // 50 wide the upper limit is 13, and the column still gets 30.
    breite = std::max(breite, MinSpaltenBreite);
    // Dragging on beyond a limit yields the same width again and causes no new layout.
    if (breite == einstellBreite_)
        return;
    einstellBreite_ = breite;
    Anordnen();
}

// Lines the right-hand controls up from the edge inwards with gaps of 5 pixels. With a strip of
// 787, About (40 wide) goes to 742, help (23 wide) to 714, and the Extras menu is aligned to 709.
void TMainForm::ToolPanelResize()
{
    const int leiste = ToolPanel->width();
    AboutBtn->move(leiste - AboutBtn->width() - 5, AboutBtn->y());
    HelpBtn->move(leiste - AboutBtn->width() - HelpBtn->width() - 10, HelpBtn->y());
    // Reads the help button's new place, so it has to follow the move above.
    extras_->RechtsAusrichten(HelpBtn->x() - 5);
}

} // namespace dachvis
