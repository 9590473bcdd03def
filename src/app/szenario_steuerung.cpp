/*
 * Connects menu entries, dropped files and the undo keys to the loading, saving and history of the
 * window's disturbance list. Menu, recent entries and drops end in SzenarioOeffnen or, for PAR
 * files, in the window's own loader. Changes of the list come back through the ListeGeaendert
 * signal into verlauf_, which undo and redo then walk. MenuAktualisieren derives the menu from
 * verlauf_ and zuletzt_ and has to run after either changes. Beenden must be called before the
 * window is torn down, because the event filter works on the window.
 */
#include "app/szenario_steuerung.h"

#include "app/anwendung.h"
#include "app/extras_menu.h"
#include "app/main_form.h"
#include "app/num_edit.h"
#include "app/sitzung_texte.h"
#include "model/einstellungen.h"
#include "model/programmstart.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/toggle_gruppe.h"
#include "platform/text_vorlage.h"
#include "sitzung/einstellungs_speicher.h"
#include "stoerungen/bearbeiten.h"
#include "stoerungen/par_datei.h"
#include "stoerungen/stoerung_zeichnen.h"
#include "szenario/szenario.h"
#include "szenario/szenario_umrechnung.h"
#include "szenario/zuletzt_geoeffnet.h"
#include "texte/meldungs_texte.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>
#include <QUrl>
#include <filesystem>

namespace dachvis {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Goes through the 8-bit encoding that native file calls take, so names with umlauts reach the
// file system as Qt itself would write them.
std::filesystem::path DateiPfad(const QString& name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// Looks only at what follows the last dot, in any case: "plan.alt.DACH" matches "dach", a file
// named just "dach" does not.
bool HatEndung(const QString& datei, const char* endung)
{
    return QFileInfo(datei).suffix().compare(QLatin1String(endung), Qt::CaseInsensitive) == 0;
}

// Compares the whole combination, so Ctrl+Shift+Y does not count. The three combinations have to
// match the shortcuts given to the two actions in the constructor.
bool IstRueckgaengigTaste(const QKeyEvent& taste)
{
    const QKeySequence gedrueckt(taste.keyCombination());
    return gedrueckt == QKeySequence(Qt::CTRL | Qt::Key_Z)
        || gedrueckt == QKeySequence(Qt::CTRL | Qt::Key_Y)
        || gedrueckt == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

} // namespace

SzenarioSteuerung::SzenarioSteuerung(TMainForm& form)
    : QObject(&form)
    , form_(form)
{
    using Abschnitt = ExtrasMenu::Abschnitt;
    ExtrasMenu& extras = *form_.Extras();
    RueckgaengigAktion = extras.Aktion(
        Abschnitt::Bearbeiten, tr("Rückgängig"), [this] { Rueckgaengig(); },
        QKeySequence(Qt::CTRL | Qt::Key_Z));
    WiederherstellenAktion = extras.Aktion(
        Abschnitt::Bearbeiten, tr("Wiederherstellen"), [this] { Wiederherstellen(); },
        QKeySequence(Qt::CTRL | Qt::Key_Y));
    // Replaces the single shortcut set above, so Ctrl+Y is listed again; standing first, it is the
    // primary one.
    WiederherstellenAktion->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) });
    OeffnenAktion = extras.Aktion(
        Abschnitt::Szenario, tr("Szenario öffnen …"), [this] { OeffnenClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_O));
    SpeichernAktion = extras.Aktion(
        Abschnitt::Szenario, tr("Szenario speichern …"), [this] { SpeichernClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_S));
    ZuletztMenu = extras.Untermenu(Abschnitt::Szenario, tr("Zuletzt geöffnet"));

    // Both are plain members that can be replaced; the click handlers treat an empty function like
    // a cancelled dialog.
    OpenDialogZeigen = [this] { return DialogAusfuehren(false); };
    SaveDialogZeigen = [this] { return DialogAusfuehren(true); };

    // The list is read once the actions and the submenu exist, since MenuAktualisieren uses them
    // all.
    zuletzt_ = ZuletztLesen(form_.Einstellungen().Ini());
    MenuAktualisieren();

    // Every change of the list, as the window announces it, is a step of the history.
    connect(&form_, &TMainForm::ListeGeaendert, this,
        [this](
            std::string_view schritt, const ListenStand& vorher) { Aufzeichnen(schritt, vorher); });
    form_.setAcceptDrops(true);
    form_.installEventFilter(this);
    // The number fields drop Ctrl with a letter anyway (with a beep); they would still claim
    // the keys of undo and redo as text fields do, and the history could not be reached while
    // one of them has the focus.
    for (QLineEdit* feld : form_.findChildren<QLineEdit*>())
        feld->installEventFilter(this);
}

// Files ------------------------------------------------------------------------------------

std::optional<QString> SzenarioSteuerung::DialogAusfuehren(bool speichern)
{
    QFileDialog dialog(&form_);
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without an ending gets one: "plan" is saved as "plan.dach".
    dialog.setDefaultSuffix(QStringLiteral("dach"));
    dialog.setNameFilter(tr("Szenario-Dateien (*.dach)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Starts in the folder of the newest scenario, or in the working directory while the list is
    // empty.
    if (!zuletzt_.empty())
        dialog.setDirectory(QFileInfo(QString::fromStdString(zuletzt_.front())).absolutePath());
    else
        dialog.setDirectory(QStringLiteral("."));
    const int ergebnis = dialog.exec();
    if (ergebnis != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void SzenarioSteuerung::OeffnenClick()
{
    // Asked before the dialog, so that a refused action does not first let the user choose a file.
    // SzenarioOeffnen asks again, because the recent entries and DateiOeffnen reach it without
    // this method.
    if (!form_.Darf(Aktion::SzenarioOeffnen))
        return;
    if (const std::optional<QString> datei = OpenDialogZeigen ? OpenDialogZeigen() : std::nullopt)
        SzenarioOeffnen(*datei);
}

void SzenarioSteuerung::SpeichernClick()
{
    if (!form_.Darf(Aktion::SzenarioSpeichern))
        return;
    if (const std::optional<QString> datei = SaveDialogZeigen ? SaveDialogZeigen() : std::nullopt)
        SzenarioSpeichern(*datei);
}

void SzenarioSteuerung::Eingeben(const FeldEingabe& eingabe)
{
    // As typed or pasted.
    form_.FeldEingeben(eingabe.feld, QString::fromStdString(eingabe.Text));
}

bool SzenarioSteuerung::SzenarioOeffnen(const QString& datei)
{
    if (!form_.Darf(Aktion::SzenarioOeffnen))
        return false;
    // Everything is read and checked before the first value goes anywhere.
    const SzenarioLeseErgebnis gelesen = SzenarioDateiLesen(DateiPfad(datei));
    if (gelesen.Fehler) {
        FehlerZeigen(QString::fromStdString(MeldungsText(*gelesen.Fehler)));
        return false;
    }
    const TSzenario& szenario = gelesen.Szenario;
    // The window's own list, not a copy: what is loaded below replaces its content directly.
    TStoerungsListe& liste = form_.SitzungsZustand().Stoerungen();
    ParLadeErgebnis geladen;
    {
        // The list's change is announced before the recent list changes or a message shows.
        const ListenSchritt schritt(form_, SchrittSzenarioLaden);

        for (const FeldEingabe& eingabe : SzenarioEingaben(szenario))
            Eingeben(eingabe);
        if (szenario.FarbSchema) {
            // The box has no number to type; the scheme is taken as start-up takes the
            // settings'.
            form_.FarbSchemaSetzen(*szenario.FarbSchema);
        }

        // Taken after the inputs have been typed, so that a roof size they set is the one used to
        // convert the list's metres to pixels.
        const DachModell& modell = form_.Modell();
        geladen = StoerungenAusSzenario(szenario, liste,
            { modell.Dach.SizeHor, modell.Dach.SizeVer, form_.PaintFlaeche().Breite,
                form_.PaintFlaeche().Hoehe });
        // The grid as leaving the edit mode leaves it, whichever mode is on; the edit mode then
        // shows the list over it.
        form_.RasterNeuAufbauen();
        // Comes after the rebuild, which would otherwise leave the grid without the disturbances,
        // and before the drawing, which shows the result.
        form_.StoerungenEinbrennen();
        form_.BildSofortZeichnen();
        if (form_.SitzungsZustand().Bearbeitet())
            form_.ListenKnoepfeZeigen();
    }

    // Reached only after a successful load, so a refused file does not enter the recent list.
    ZuletztMerken(datei);
    // Disturbances that were left out are reported, but the load still counts as done and returns
    // true.
    if (geladen.Ausgelassen > 0) {
        QMessageBox box(QMessageBox::NoIcon, Text(MaximalzahlTitel()),
            QString::fromStdString(MeldungsText(AusgelassenMeldung(geladen))), QMessageBox::Ok,
            &form_);
        box.exec();
    }
    return true;
}

bool SzenarioSteuerung::SzenarioSpeichern(const QString& datei)
{
    if (!form_.Darf(Aktion::SzenarioSpeichern))
        return false;
    const DachModell& modell = form_.Modell();
    // The same four sizes as in loading, used the other way round: the list is held in pixels and
    // goes into the file in metres.
    const Massstab massstab { modell.Dach.SizeHor, modell.Dach.SizeVer, form_.PaintFlaeche().Breite,
        form_.PaintFlaeche().Hoehe };
    const TSzenario szenario = SzenarioAusModell(
        EinstellungenAusModell(modell), form_.SitzungsZustand().Stoerungen(), massstab);
    if (const auto fehler = SzenarioDateiSpeichern(DateiPfad(datei), szenario)) {
        FehlerZeigen(QString::fromStdString(MeldungsText(*fehler)));
        return false;
    }
    ZuletztMerken(datei);
    return true;
}

void SzenarioSteuerung::DateiOeffnen(const QString& datei)
{
    // Asks for the reason itself, so that the message can name both the file and why it was
    // refused, before the edit mode is touched.
    if (const Verweigerung grund = form_.SitzungsZustand().Grund(Aktion::DateiOeffnen);
        grund != Verweigerung::Keine) {
        DateiAbgelehntZeigen(&form_, grund, datei);
        return;
    }
    // The ending alone decides. A file with another ending or none goes to the scenario reader,
    // which reports what it cannot read.
    if (!HatEndung(datei, "par")) {
        SzenarioOeffnen(datei);
        return;
    }
    form_.BearbeitenEinschalten();
    form_.ParLaden(datei);
}

void SzenarioSteuerung::ZuletztMerken(const QString& datei)
{
    // Stored as an absolute path, so that the entry still holds when the program is next started
    // from another directory.
    const std::string name = QFileInfo(datei).absoluteFilePath().toStdString();
    const std::vector<std::string> neu = ZuletztVorne(zuletzt_, name);
    // Opening the newest file again leaves the list equal; then neither the menu is rebuilt nor
    // the settings file written at exit.
    if (neu == zuletzt_)
        return;
    zuletzt_ = neu;
    zuletztGeaendert_ = true;
    MenuAktualisieren();
}

void SzenarioSteuerung::Beenden()
{
    // Set before the early return, because the event filter has to stop even when there is nothing
    // to write.
    beendet_ = true;
    if (!zuletztGeaendert_)
        return;
    zuletztGeaendert_ = false;
    // Silent as the settings themselves: at exit there is no one left to tell.
    (void)ZuletztSchreiben(form_.Einstellungen().Ini(), zuletzt_);
}

// History ----------------------------------------------------------------------------------

void SzenarioSteuerung::Aufzeichnen(std::string_view name, ListenStand vorher)
{
    // The history gets the list before the step and the live list as the state after it. The menu
    // changes only if it reports that it took the step.
    if (verlauf_.Aufzeichnen(
            name, std::move(vorher), form_.SitzungsZustand().Stoerungen(), form_.PaintFlaeche()))
        MenuAktualisieren();
}

void SzenarioSteuerung::Rueckgaengig()
{
    if (!form_.Darf(Aktion::Rueckgaengig))
        return;
    // Has to stay ahead of the history call: a list change announced here arrives through
    // ListeGeaendert and must be recorded before the list is exchanged.
    form_.ZiehenAnkuendigen();
    // Changes the window's list in place and gives false when there is no step to go back; the
    // display then stays as it is. The paint area goes along because the list is held in pixels.
    if (!verlauf_.Rueckgaengig(form_.SitzungsZustand().Stoerungen(), form_.PaintFlaeche()))
        return;
    form_.ListeZeigen();
    MenuAktualisieren();
}

void SzenarioSteuerung::Wiederherstellen()
{
    if (!form_.Darf(Aktion::Wiederherstellen))
        return;
    // Same order as in Rueckgaengig: a change announced here has to reach the history before the
    // step forward is taken.
    form_.ZiehenAnkuendigen();
    if (!verlauf_.Wiederherstellen(form_.SitzungsZustand().Stoerungen(), form_.PaintFlaeche()))
        return;
    form_.ListeZeigen();
    MenuAktualisieren();
}

void SzenarioSteuerung::MenuAktualisieren()
{
    // With a step the entry is enabled and reads like "Rückgängig: " plus the step's name; without
    // one it is disabled and shows the bare text.
    const auto setzen
        = [](QAction* aktion, const QString& text, const std::optional<std::string>& schritt) {
              aktion->setEnabled(schritt.has_value());
              aktion->setText(schritt ? text + QStringLiteral(": ")
                          + QString::fromStdString(TextVorlage(SchrittKontext, schritt->c_str()))
                                      : text);
          };
    setzen(RueckgaengigAktion, tr("Rückgängig"), verlauf_.RueckgaengigName());
    setzen(WiederherstellenAktion, tr("Wiederherstellen"), verlauf_.WiederherstellenName());

    // Clearing deletes the old actions and their connections with them, so repeated calls do not
    // pile up entries.
    ZuletztMenu->clear();
    int nummer = 0;
    for (const std::string& datei : zuletzt_) {
        QString name = QDir::toNativeSeparators(QString::fromStdString(datei));
        // A single & in a menu text marks the access key; doubled, it shows as the character, so
        // "a&b.dach" keeps its name.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is the access key, starting at 1. The name is filled in last, so a "%1"
        // inside a file name is not taken for a placeholder.
        QAction* aktion = ZuletztMenu->addAction(QStringLiteral("&%1 %2").arg(++nummer).arg(name));
        // The click needs the path as stored, not the text prepared for display. It is captured by
        // value because the connection outlives this loop.
        const QString pfad = QString::fromStdString(datei);
        connect(aktion, &QAction::triggered, this, [this, pfad] { SzenarioOeffnen(pfad); });
    }
    ZuletztMenu->setEnabled(!zuletzt_.empty());
}

// Events -------------------------------------------------------------------------------------

bool SzenarioSteuerung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The window's last events come while it is being torn down, its members half gone.
    if (beendet_)
        return false;
    const QEvent::Type art = ereignis->type();
    if (objekt == &form_) {
        if (art == QEvent::DragEnter || art == QEvent::DragMove) {
            // The enter and move events both derive from QDropEvent, so one cast serves both. The
            // mode is not asked here; a refusal comes with its message when the file is dropped.
            auto* ziehen = static_cast<QDropEvent*>(ereignis);
            if (AbgelegteDatei(ziehen->mimeData())) {
                ziehen->acceptProposedAction();
                return true;
            }
            return false;
        }
        if (art == QEvent::Drop) {
            auto* ablegen = static_cast<QDropEvent*>(ereignis);
            const std::optional<QString> datei = AbgelegteDatei(ablegen->mimeData());
            if (!datei)
                return false;
            ablegen->acceptProposedAction();
            DateiOeffnen(*datei);
            return true;
        }
        return false;
    }
    // Only the line edits get this far, as the window's events have returned above. Qt offers a
    // key to the focused widget with ShortcutOverride before it fires a shortcut; swallowing the
    // event keeps the edit from claiming it.
    if (art == QEvent::ShortcutOverride && IstRueckgaengigTaste(*static_cast<QKeyEvent*>(ereignis)))
        return true; // not accepted: the window's shortcut takes the keys
    return false;
}

// From outside -------------------------------------------------------------------------------

std::optional<QString> StartDatei(const QStringList& argumente)
{
    // Starts at 1 to skip the program's name: from "dachvis -x a.dach b.par" it takes "a.dach".
    // The ending is not looked at here; DateiOeffnen decides by it.
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        if (!argumente[i].startsWith(QLatin1Char('-')))
            return argumente[i];
    }
    return std::nullopt;
}

// Goes by the order of the drop and ignores the rest: of "notiz.txt", "plan.DACH" and "b.par" it
// gives "plan.DACH". Web addresses are skipped, and null data gives nothing.
std::optional<QString> AbgelegteDatei(const QMimeData* daten)
{
    if (!daten || !daten->hasUrls())
        return std::nullopt;
    for (const QUrl& url : daten->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString datei = url.toLocalFile();
        if (HatEndung(datei, "dach") || HatEndung(datei, "par"))
            return datei;
    }
    return std::nullopt;
}

} // namespace dachvis
