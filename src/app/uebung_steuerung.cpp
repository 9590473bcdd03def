/*
 * Runs a leak exercise on the main window's own roof model: it saves the present roof, puts one
 * with a hidden leak in its place, takes readings and a guess, reveals the answer and restores the
 * saved roof. Starten saves model, probes, field texts and status texts before it changes them,
 * and Beenden or a failed start writes them back. The session's UebungsStand has to change along
 * with uebung_, because the main window shows its mode from it. Paint, mouse and cursor calls
 * return whether the exercise has dealt with the event. Results stay in ergebnisse_ after an
 * exercise has ended.
 */
#include "app/uebung_steuerung.h"

#include "app/anwendung.h"
#include "app/extras_menu.h"
#include "app/fenster_platz.h"
#include "app/leck_suche.h"
#include "app/main_form.h"
#include "app/main_form_teile.h"
#include "app/num_edit.h"
#include "display/feld_bild.h"
#include "model/dach_modell.h"
#include "model/direkt_loesung.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/toggle_gruppe.h"
#include "stoerungen/param_umrechnung.h"
#include "szenario/szenario.h"
#include "szenario/szenario_umrechnung.h"
#include "texte/meldungs_texte.h"
#include "uebung/ergebnisse.h"
#include "uebung/uebung_bild.h"
#include "uebung/uebung_szenario.h"
#include "uebung/uebung_zufall.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <filesystem>

namespace dachvis {

namespace {

// Decodes by the view's length; an empty view gives an empty text.
QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Blocks until the box is closed. exec() runs its own event loop, so paint and timer events still
// arrive meanwhile.
void Hinweis(QWidget* eltern, const QString& text)
{
    QMessageBox box(QMessageBox::Information,
        QCoreApplication::translate("Uebung", "Lecksuche üben"), text, QMessageBox::Ok, eltern);
    box.exec();
}

// Wall-clock time in microseconds since the epoch, used to derive a fresh exercise number. It can
// jump when the system clock is set, so the time taken for an exercise comes from Uhr instead.
std::uint64_t Systemzeit()
{
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(jetzt).count());
}

} // namespace

// The exercise window is a child of the main window and is deleted with it. The form's Extras menu
// must exist before this runs, since entries are added to it here. Dialogs, solver and clocks are
// callbacks with defaults set below; each is tested for being empty before it is called, so any of
// them can be replaced or cleared.
UebungsSteuerung::UebungsSteuerung(TMainForm& form)
    : form_(form)
    , fenster_(new UebungsFenster(&form))
{
    // The exact steady state at once: at the sweep's own criterion the field is still flat
    // away from the leak, and the bar would show nothing over most of the roof.
    // Only a field proven exact makes an exercise: the readings would otherwise point at a
    // leak that is not there.
    FeldLoesen = [this](DachModell& modell) {
        // Any status other than Exakt ends in the message and false, upon which Starten puts the
        // old roof back.
        if (DirektLoesen(modell.Raster()).Status == DirektStatus::Exakt)
            return true;
        Hinweis(&form_,
            QCoreApplication::translate("Uebung",
                "Das Feld dieses Dachs ließ sich nicht exakt lösen; die Übung "
                "beginnt nicht."));
        return false;
    };
    StartDialogZeigen
        = [this](const UebungsWahl& vorschlag) { return StartDialogAusfuehren(vorschlag); };
    ErgebnisDialogZeigen = [this] { return SpeicherDialogAusfuehren(); };
    SzenarioDialogZeigen = [this] { return SzenarioDialogAusfuehren(); };
    OhneTippFragen = [this] {
        QMessageBox frage(QMessageBox::Question,
            QCoreApplication::translate("Uebung", "Lecksuche üben"),
            QCoreApplication::translate("Uebung",
                "Sie haben noch keinen Tipp gesetzt (mittlere Maustaste oder "
                "Strg + linke Maustaste). Trotzdem auflösen?"),
            QMessageBox::NoButton, &form_);
        QPushButton* ja = frage.addButton(
            QCoreApplication::translate("Uebung", "Auflösen"), QMessageBox::AcceptRole);
        QPushButton* nein = frage.addButton(
            QCoreApplication::translate("Uebung", "Weiter suchen"), QMessageBox::RejectRole);
        // Return is also the key that asks for the reveal. With this default, a second Return goes
        // back to searching instead of giving the answer away.
        frage.setDefaultButton(nein);
        frage.exec();
        // Closing the box by Escape does not make "Auflösen" the clicked button, so that counts as
        // no.
        return frage.clickedButton() == ja;
    };
    // Two clocks for two purposes: Uhr gives seconds to measure an exercise, NummernUhr the time
    // from which a number is made.
    Uhr = LaufzeitSekunden;
    NummernUhr = Systemzeit;

    using Abschnitt = ExtrasMenu::Abschnitt;
    ExtrasMenu& extras = *form_.Extras();
    StartAktion = extras.Aktion(
        Abschnitt::Uebung, QCoreApplication::translate("Uebung", "Lecksuche üben …"),
        [this] { StartDialog(); }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    // Return here and Escape below act as shortcuts while their actions are enabled. Anzeigen
    // disables both without an exercise, which leaves the keys free for other uses.
    AufloesenAktion = extras.Aktion(
        Abschnitt::Uebung, QCoreApplication::translate("Uebung", "Auflösen"),
        [this] { Aufloesen(); }, QKeySequence(Qt::Key_Return));
    // setShortcuts replaces the list, so Return is named again beside the number pad's Enter.
    AufloesenAktion->setShortcuts({ QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) });
    BeendenAktion = extras.Aktion(
        Abschnitt::Uebung, QCoreApplication::translate("Uebung", "Übung beenden"),
        [this] { Beenden(); }, QKeySequence(Qt::Key_Escape));
    SpeichernAktion = extras.Aktion(Abschnitt::Uebung,
        QCoreApplication::translate("Uebung", "Ergebnisse speichern …"),
        [this] { ErgebnisseSpeichern(); });

    // Window buttons and menu entries end in the same methods, so the same checks apply to both.
    connect(fenster_, &UebungsFenster::AufloesenGewuenscht, this, [this] { Aufloesen(); });
    connect(fenster_, &UebungsFenster::BeendenGewuenscht, this, [this] { Beenden(); });
    connect(fenster_, &UebungsFenster::NeuGewuenscht, this, [this] { StartDialog(); });
    connect(
        fenster_, &UebungsFenster::SpeichernGewuenscht, this, [this] { ErgebnisseSpeichern(); });
    fenster_->hide();
    // Comes last because it uses the four actions made above; it puts them into the state for no
    // exercise.
    Anzeigen();
}

UebungsSteuerung::~UebungsSteuerung() = default;

// True from the start until the reveal. It is false both after the reveal and without any
// exercise, so it does not tell those two apart.
bool UebungsSteuerung::Verdeckt() const
{
    return uebung_ && !uebung_->Aufgeloest();
}

// Points into the session's own list, or is null when there is no exercise or its kind shows no
// obstacles. The caller must not delete it.
const TStoerungsListe* UebungsSteuerung::Hindernisse() const
{
    if (!uebung_)
        return nullptr;
    const UebungsArt art = uebung_->Aufgabe().Art;
    return art == UebungsArt::MitStoerungen || art == UebungsArt::Szenario
        ? &form_.SitzungsZustand().Stoerungen()
        : nullptr;
}

// Starting -------------------------------------------------------------------------------------

void UebungsSteuerung::StartDialog()
{
    UebungsWahl vorschlag = letzteWahl_;
    // The dialog has no radio button for a scenario, so the suggestion goes back to the simple
    // kind.
    if (vorschlag.Art == UebungsArt::Szenario)
        vorschlag.Art = UebungsArt::Einfach;
    // The kind is carried over from last time, while the number is drawn anew from the clock.
    vorschlag.Nummer = UebungsNummerAusUhr(NummernUhr ? NummernUhr() : Systemzeit());
    // An empty callback counts as a cancelled dialog.
    const std::optional<UebungsWahl> wahl
        = StartDialogZeigen ? StartDialogZeigen(vorschlag) : std::nullopt;
    if (!wahl)
        return;
    Starten(*wahl);
}

// Runs the modal dialog and returns nothing on cancel. The kind with disturbances is offered if at
// least one is in use at this moment.
std::optional<UebungsWahl> UebungsSteuerung::StartDialogAusfuehren(const UebungsWahl& vorschlag)
{
    UebungsStartDialog dialog(
        vorschlag, form_.SitzungsZustand().Stoerungen().InGebrauch() > 0,
        [this]() -> std::optional<QString> {
            return SzenarioDialogZeigen ? SzenarioDialogZeigen() : std::nullopt;
        },
        &form_);
    const int ergebnis = dialog.exec();
    // Cancelling leaves a running exercise as it is, and then the main window gets no notice.
    if (ergebnis != QDialog::Accepted) {
        // Back in the main window from one of the program's windows, as after the help window.
        if (!Aktiv())
            form_.ProgrammFensterGeschlossen();
        return std::nullopt;
    }
    form_.FensterGeschlossen();
    return dialog.Wahl();
}

// Returns true once the exercise is running. On false the roof is back as it was before the
// attempt, but an exercise that was running has been ended in any case.
bool UebungsSteuerung::Starten(const UebungsWahl& wahl)
{
    // Has to come first: it brings the user's own roof back, so that the saving below stores that
    // roof and not the one of the previous exercise.
    Beenden();
    if (!form_.Darf(Aktion::UebungStarten)) {
        Hinweis(&form_,
            QCoreApplication::translate("Uebung",
                "Eine Übung beginnt erst, wenn keine Berechnung läuft und der "
                "Bearbeitungsmodus für Störungen ausgeschaltet ist."));
        return false;
    }
    DachModell& modell = form_.Modell();
    // AufgabeBauen overwrites the model and may replace the disturbances, so the copy must be
    // taken before it is called.
    vorher_ = VorherSichern(modell, form_.SitzungsZustand().Stoerungen(),
        form_.SitzungsZustand().RSonde(), form_.SitzungsZustand().GSonde());
    statusVorher_ = { form_.StatusFeld(0), form_.StatusFeld(1) };
    // Undoes the model, the disturbances and the probes for both failing exits below. The saved
    // grid is released after it has been written back, not before.
    const auto zurueck = [this, &modell] {
        VorherZurueck(vorher_, modell, form_.SitzungsZustand().Stoerungen(),
            form_.SitzungsZustand().RSonde(), form_.SitzungsZustand().GSonde());
        vorher_.Raster.reset();
    };

    // FeldEdit may return null for a field; its slot is then left alone, and FeldTexteZurueck
    // skips the field as well.
    for (int f = 0; f < FeldAnzahl; ++f)
        if (const QLineEdit* edit = FeldEdit(static_cast<Feld>(f)))
            feldTexteVorher_[static_cast<std::size_t>(f)] = edit->text();
    // AufgabeBauen has already told the user the reason when it returns nothing, so no further
    // message follows.
    const std::optional<UebungsAufgabe> aufgabe = AufgabeBauen(wahl);
    if (!aufgabe) {
        zurueck();
        FeldTexteZurueck();
        return false;
    }
    // The controls are locked while the field is solved, so that nothing can reach the
    // exercise's grid before it is hidden.
    Sitzung& sitzung = form_.SitzungsZustand();
    // Set before Sperren, which calls ModusZeigen and so shows the mode the session holds at that
    // moment.
    sitzung.UebungSetzen(UebungsStand::Verdeckt);
    Sperren(true);
    BildschirmCursorSetzen(Qt::WaitCursor);
    // Without a solver callback the field counts as solved.
    const bool geloest = !FeldLoesen || FeldLoesen(modell);
    BildschirmCursorSetzen(Qt::ArrowCursor);
    // Unlike the exit above, this one also has to take back the mode and the locks, again with the
    // mode first.
    if (!geloest) {
        sitzung.UebungSetzen(UebungsStand::Keine);
        Sperren(false);
        zurueck();
        FeldTexteZurueck();
        form_.BildNeuZeichnen();
        return false;
    }

    // From here on Verdeckt() is true and painting goes through the exercise. The clock is read
    // after solving, so the solver's time is not charged to the user.
    uebung_ = std::make_unique<Uebung>(*aufgabe, Uhr ? Uhr() : 0.0);
    // Stored after success, so a choice that could not be started is not suggested next time.
    letzteWahl_ = wahl;
    // The probes start at their corners, reading the exercise's field there.
    form_.FormActivate();
    form_.StatusFeldSetzen(0, QString());
    form_.StatusFeldSetzen(
        1, QCoreApplication::translate("Uebung", "Übung: das Feld ist verborgen"));
    form_.BildNeuZeichnen();
    Anzeigen();
    if (!fenster_->isVisible()) {
        NebenDemHauptfenster(*fenster_, form_);
        fenster_->show();
    }
    return true;
}

// Builds the exercise in the live model, either from kind and number or from a scenario file. On
// failure it shows the reason and returns nothing, but model, disturbances and probes may have
// changed by then; the caller must restore them, as Starten does.
std::optional<UebungsAufgabe> UebungsSteuerung::AufgabeBauen(const UebungsWahl& wahl)
{
    DachModell& modell = form_.Modell();
    if (wahl.Art != UebungsArt::Szenario) {
        auto aufgabe = UebungAufbauen(modell, form_.SitzungsZustand().Stoerungen(), wahl.Art,
            wahl.Nummer, form_.PaintFlaeche().Breite, form_.PaintFlaeche().Hoehe);
        if (!aufgabe)
            Hinweis(&form_,
                QCoreApplication::translate("Uebung",
                    "Auf diesem Dach ist kein Platz für ein Leck: das Raster "
                    "braucht mindestens 5 Punkte in jeder Richtung und freie "
                    "Fläche."));
        return aufgabe;
    }
    // The name is converted to the file system's encoding first, so that umlauts in the path are
    // kept.
    const SzenarioLeseErgebnis gelesen
        = SzenarioDateiLesen(std::filesystem::path(QFile::encodeName(wahl.Szenario).toStdString()));
    if (gelesen.Fehler) {
        Hinweis(&form_, Text(MeldungsText(*gelesen.Fehler)));
        return std::nullopt;
    }
    // Writes the scenario's roof into the model and returns its A points, which serve as the
    // leaks.
    const std::optional<std::vector<MeterPunkt>> lecks
        = SzenarioDachUebernehmen(gelesen.Szenario, modell);
    if (!lecks) {
        Hinweis(&form_,
            QCoreApplication::translate("Uebung",
                "Die Szenario-Datei nennt kein Leck (A-Punkt), das sich "
                "verstecken ließe."));
        return std::nullopt;
    }
    // Made after the roof was taken over, because it must hold the scenario's dimensions and not
    // those of the user's roof.
    const Massstab massstab { modell.Dach.SizeHor, modell.Dach.SizeVer, form_.PaintFlaeche().Breite,
        form_.PaintFlaeche().Hoehe };
    // The disturbances have to be in the list before the exercise is built, since a leak lying
    // under one is refused there.
    StoerungenAusSzenario(gelesen.Szenario, form_.SitzungsZustand().Stoerungen(), massstab);
    SzenarioAufgabe gebaut = UebungAufbauen(
        modell, form_.SitzungsZustand().Stoerungen(), *lecks, massstab.W, massstab.H);
    std::optional<UebungsAufgabe>& aufgabe = gebaut.Aufgabe;
    if (!aufgabe) {
        // Named with the file: the trainer has to mend that file, not the roof on screen.
        const QString datei = QFileInfo(wahl.Szenario).fileName();
        // UnterStoerung has its own text; any other problem is reported as a leak outside the
        // roof's interior.
        Hinweis(&form_,
            gebaut.Problem == LeckProblem::UnterStoerung
                ? QCoreApplication::translate("Uebung",
                    "Das Leck der Szenario-Datei „%1“ liegt unter einer Störung: "
                    "sie würde über das Leck gelegt, und keine Messung könnte es "
                    "finden.")
                      .arg(datei)
                : QCoreApplication::translate("Uebung",
                    "Das Leck der Szenario-Datei „%1“ liegt nicht im Inneren "
                    "ihres Dachs.")
                      .arg(datei));
        return std::nullopt;
    }
    // The bare file name without its folder, as it appears in the window's title and in the result
    // table.
    aufgabe->Szenario = QFileInfo(wahl.Szenario).fileName().toStdString();
    // The class sees the scenario's roof in the settings column, the drain point excepted.
    for (const FeldEingabe& eingabe : SzenarioEingaben(gelesen.Szenario)) {
        // The A point is the leak, so its coordinates in the settings column would give the answer
        // away.
        if (eingabe.feld == Feld::AKoordHor || eingabe.feld == Feld::AKoordVer)
            continue;
        if (QLineEdit* edit = FeldEdit(eingabe.feld)) {
            // With signals blocked, setText does not set off the field's change handling, and the
            // scenario's text is display alone.
            const QSignalBlocker ruhe(edit);
            edit->setText(Text(eingabe.Text));
        }
    }
    // The move has to be written out: aufgabe is a reference to a member of gebaut, which a plain
    // return would copy.
    return std::move(aufgabe);
}

QLineEdit* UebungsSteuerung::FeldEdit(Feld feld) const
{
    return form_.FeldEdit(feld);
}

// Written back without the change handling: the fields' own state never saw the scenario.
void UebungsSteuerung::FeldTexteZurueck()
{
    for (int f = 0; f < FeldAnzahl; ++f) {
        QLineEdit* edit = FeldEdit(static_cast<Feld>(f));
        const QString& text = feldTexteVorher_[static_cast<std::size_t>(f)];
        // setText would move the text cursor and clear the undo history, so fields whose text is
        // unchanged are left alone.
        if (!edit || edit->text() == text)
            continue;
        const QSignalBlocker ruhe(edit);
        edit->setText(text);
    }
}

// Returns just the path, or nothing on cancel, which Qt reports as an empty name. The file itself
// is read later, in AufgabeBauen.
std::optional<QString> UebungsSteuerung::SzenarioDialogAusfuehren()
{
    const QString name = QFileDialog::getOpenFileName(&form_,
        QCoreApplication::translate("Uebung", "Szenario für die Übung"), QStringLiteral("."),
        QCoreApplication::translate("Uebung", "Szenario-Dateien (*.dach)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

// During the exercise ----------------------------------------------------------------------------

void UebungsSteuerung::Sperren(bool sperren)
{
    // The window shows the mode the session is in; the Extras menu's other entries are
    // this controller's to lock.
    form_.ModusZeigen();

    // These four entries are left out because Anzeigen switches them according to the state of the
    // exercise.
    const QList<QAction*> eigene { StartAktion, AufloesenAktion, BeendenAktion, SpeichernAktion };
    if (sperren) {
        // Locking twice without unlocking in between must not happen: the second pass would record
        // the entries as disabled, and they would stay so.
        gesperrt_.clear();
        for (QAction* aktion : form_.Extras()->Menu()->actions()) {
            if (aktion->isSeparator() || eigene.contains(aktion))
                continue;
            // The earlier state is kept with each entry, so that one which was already disabled is
            // not enabled by the unlocking.
            gesperrt_.emplace_back(aktion, aktion->isEnabled());
            aktion->setEnabled(false);
        }
        return;
    }
    for (const auto& [aktion, an] : gesperrt_)
        if (aktion)
            aktion->setEnabled(an);
    gesperrt_.clear();
}

// Brings menu and exercise window into line with uebung_ and ergebnisse_, and has to be called
// after either has changed.
void UebungsSteuerung::Anzeigen()
{
    // Stays enabled during an exercise as well, since Starten ends the running one first.
    StartAktion->setEnabled(true);
    AufloesenAktion->setEnabled(Verdeckt());
    BeendenAktion->setEnabled(Aktiv());
    SpeichernAktion->setEnabled(!ergebnisse_.empty());
    fenster_->Anzeigen(uebung_.get(), ergebnisse_);
}

// Returns false without an exercise, which leaves the painting to the main window. Otherwise it
// draws the roof, then the arrows, then the result or the guess, and last the probes.
bool UebungsSteuerung::PaintBoxPaint()
{
    if (!uebung_)
        return false;
    // The exercise shows no overlays and no boxes: the neutral roof while the leak is hidden,
    // the field after it is revealed, with the readings' arrows and the result over either.
    BildEbenen ebenen = form_.Ebenen();
    // Changes a copy of the layers, so the main window's own settings are back in force as soon as
    // the exercise ends.
    ebenen.Ueberlagerungen = {};
    ebenen.Stoerungen = nullptr;
    // This one switch hides or shows the field; the reveal needs nothing more than a repaint.
    ebenen.NeutralesDach = Verdeckt();
    ebenen.Hindernisse = Hindernisse();
    const double sizeHor = ebenen.SizeHor;
    const double sizeVer = ebenen.SizeVer;
    // The picture with everything the exercise shows is what the probe markers erase to.
    form_.BildZeichnen(ebenen, [&](Canvas& flaeche) {
        PfeileZeichnen(flaeche, uebung_->Messungen(), sizeHor, sizeVer);
        if (const auto& ergebnis = uebung_->Ergebnis()) {
            // There may be no distance, as when no guess was set; an empty text is then passed on.
            const std::string abstand = ergebnis->Abstand
                ? FestKomma(*ergebnis->Abstand, 0, AnzeigeDezimalzeichen()) + " m"
                : "";
            AufloesungZeichnen(
                flaeche, uebung_->Aufgabe(), uebung_->Tipp(), abstand, sizeHor, sizeVer);
        } else if (uebung_->Tipp()) {
            TippZeichnen(flaeche, *uebung_->Tipp(), sizeHor, sizeVer);
        }
    });
    // Drawn after the picture and not inside it: the markers erase to that picture and would
    // otherwise leave copies of themselves behind.
    if (uebung_->SondenSichtbar())
        form_.SondenZeichnen();
    return true;
}

// Returns true during an exercise even if the click has no effect, so that the main window does
// not handle it a second time. Left sets the R probe, right the G probe.
bool UebungsSteuerung::MausDruck(Qt::MouseButton knopf, Qt::KeyboardModifiers tasten, QPoint punkt)
{
    if (!uebung_)
        return false;
    // Tested before the probes, because Ctrl with the left button would otherwise move the R
    // probe.
    const bool tipp = knopf == Qt::MiddleButton
        || (knopf == Qt::LeftButton && tasten.testFlag(Qt::ControlModifier));
    if (tipp) {
        // After the reveal the guess is fixed; the click is swallowed without changing anything.
        if (Verdeckt()) {
            const DachModell& modell = form_.Modell();
            // The guess is kept in metres, each axis converted with its own roof size and its own
            // extent of the drawing area.
            uebung_->TippSetzen(
                { PixelMeter(punkt.x(), modell.Dach.SizeHor, form_.PaintFlaeche().Breite),
                    PixelMeter(punkt.y(), modell.Dach.SizeVer, form_.PaintFlaeche().Hoehe) });
            form_.BildSofortZeichnen();
            Anzeigen();
        }
        return true;
    }
    // Stays empty unless this click completes a reading, for which both probes have to be set
    // anew.
    std::optional<Messung> messung;
    if (knopf == Qt::LeftButton || knopf == Qt::RightButton) {
        const bool r = knopf == Qt::LeftButton;
        // The probe is placed first, so that SondeGesetzt finds its new position in the session.
        form_.SondeSetzen(r ? form_.SitzungsZustand().RSonde() : form_.SitzungsZustand().GSonde(),
            punkt.x(), punkt.y());
        messung = uebung_->SondeGesetzt(r ? SondenArt::R : SondenArt::G,
            form_.SitzungsZustand().RSonde(), form_.SitzungsZustand().GSonde());
    }
    // A new arrow goes into the picture that the markers erase to; the paint draws them too.
    if (messung)
        form_.BildSofortZeichnen();
    else
        form_.SondenZeichnen();
    // The bar follows each click, while the table below changes only with a completed reading.
    form_.VergleichAnzeigen();
    if (messung)
        Anzeigen();
    return true;
}

// While the leak is hidden, the status line shows the place under the cursor and no field value.
// True is returned even when there is no text for the place, so that the caller adds nothing of
// its own. After the reveal, false hands the display back.
bool UebungsSteuerung::CursorAnzeigen(int x, int y)
{
    if (!Verdeckt())
        return false;
    const DachModell& modell = form_.Modell();
    if (const auto text = CursorOrtText(modell.Dach.SizeHor, modell.Dach.SizeVer, x, y,
            form_.PaintFlaeche().Breite, form_.PaintFlaeche().Hoehe, AnzeigeDezimalzeichen()))
        form_.StatusFeldSetzen(0, Text(*text));
    return true;
}

// Lets the exercise know that the probes were reset from outside, as it follows their placing for
// its readings.
void UebungsSteuerung::SondenZurueckgesetzt()
{
    if (uebung_)
        uebung_->SondenZurueckgesetzt();
}

// Reveal, leave, results -----------------------------------------------------------------------

void UebungsSteuerung::Aufloesen()
{
    // The first test makes a repeated Return harmless: one exercise adds at most one row to the
    // results.
    if (!Verdeckt() || !form_.Darf(Aktion::UebungAufloesen))
        return;
    // Declining returns before anything has changed, so the search goes on and its clock keeps
    // running.
    if (!uebung_->Tipp() && OhneTippFragen && !OhneTippFragen())
        return;
    // Rows are numbered through the session: with two results stored, this one gets Nr 3. The row
    // does not lie in ergebnisse_, so it stays valid after the push_back and can be used again for
    // the status text.
    const ErgebnisZeile& zeile
        = uebung_->Aufloesen(Uhr ? Uhr() : 0.0, static_cast<int>(ergebnisse_.size()) + 1);
    ergebnisse_.push_back(zeile);
    form_.SitzungsZustand().UebungSetzen(UebungsStand::Aufgeloest);
    // The answer is out: the picture may be saved now, with the leak in it, and the leak map
    // of the readings taken may be shown over the exercise's roof.
    form_.ModusZeigen();
    // Sperren had switched this entry off with the others. Its earlier state is still held in
    // gesperrt_, and Beenden goes back to that.
    if (LeckSuche* suche = form_.Lecksuche(); suche && suche->KarteAktion())
        suche->KarteAktion()->setEnabled(true);
    form_.StatusFeldSetzen(1, Text(ErgebnisText(zeile, AnzeigeDezimalzeichen())));
    // Verdeckt() is false by now, so this repaint shows the field, the leak and the guess.
    form_.BildNeuZeichnen();
    Anzeigen();
}

// Does nothing without an exercise, so Starten, the menu and the close box can call it freely. An
// exercise ended before its reveal leaves no row in the results.
void UebungsSteuerung::Beenden()
{
    if (!uebung_)
        return;
    VorherZurueck(vorher_, form_.Modell(), form_.SitzungsZustand().Stoerungen(),
        form_.SitzungsZustand().RSonde(), form_.SitzungsZustand().GSonde());
    vorher_.Raster.reset();
    // Must be gone before the repaint below, or PaintBoxPaint would still draw the exercise over
    // the restored roof.
    uebung_.reset();
    form_.SitzungsZustand().UebungSetzen(UebungsStand::Keine);
    FeldTexteZurueck();
    // Follows the change of mode, because it has the main window show the session's mode.
    Sperren(false);
    form_.StatusFeldSetzen(0, statusVorher_[0]);
    form_.StatusFeldSetzen(1, statusVorher_[1]);
    // Labels, bar and picture are renewed after the probes and the grid are back, as they show the
    // values found there.
    form_.SondenLabelsSetzen();
    form_.VergleichAnzeigen();
    form_.NeuZeichnenMitSonden();
    Anzeigen();
    // Anzeigen has already cleared the window's aktiv_, so closing it later does not ask for the
    // end again.
    fenster_->hide();
}

// Returns the chosen path, or nothing on cancel. The main window is told of the closed dialog in
// both cases, hence before the name is tested.
std::optional<QString> UebungsSteuerung::SpeicherDialogAusfuehren()
{
    QString name = QFileDialog::getSaveFileName(&form_,
        QCoreApplication::translate("Uebung", "Ergebnisse speichern"),
        QCoreApplication::translate("Uebung", "Übungsergebnisse.csv"),
        QCoreApplication::translate("Uebung", "CSV-Dateien (*.csv)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    form_.FensterGeschlossen();
    if (name.isEmpty())
        return std::nullopt;
    // "Liste" becomes "Liste.csv", while "Liste.CSV" stays as typed.
    if (!name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        name += QStringLiteral(".csv");
    return name;
}

// Writes all results of the session. They remain in the list afterwards, so a later save contains
// them again together with newer ones.
void UebungsSteuerung::ErgebnisseSpeichern()
{
    if (ergebnisse_.empty())
        return;
    const std::optional<QString> name
        = ErgebnisDialogZeigen ? ErgebnisDialogZeigen() : std::nullopt;
    if (!name)
        return;
    const std::filesystem::path datei(QFile::encodeName(*name).toStdString());
    // The qualified name is needed: inside the class, the plain one would find this method instead
    // of the free function. The return value is an error, and an empty one means success.
    if (const auto fehler = dachvis::ErgebnisseSpeichern(datei, ergebnisse_))
        FehlerZeigen(
            QCoreApplication::translate("Uebung", "Die Ergebnisse wurden nicht gespeichert: %1")
                .arg(Text(MeldungsText(*fehler))));
}

// Adds the leak map's findings to the row of the exercise on screen. It needs a revealed exercise
// whose Nr matches the last row, for example both 3 after the third reveal; otherwise the map
// belongs to no result and is ignored.
void UebungsSteuerung::LeckkarteBewertet(const LeckKarte& karte)
{
    if (!uebung_ || !uebung_->Ergebnis() || ergebnisse_.empty()
        || ergebnisse_.back().Nr != uebung_->Ergebnis()->Nr)
        return;
    LeckkarteEintragen(ergebnisse_.back(), karte, uebung_->Aufgabe());
    Anzeigen();
}

} // namespace dachvis
