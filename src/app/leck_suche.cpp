/*
 * Computes a leak map and a suggestion for the next probe reading on worker threads and shows both
 * in the main window. A run works on its own copies of roof and readings; the thread writes the
 * result and sets Fertig, and Fortschritt, on a timer in the GUI thread, joins it and passes the
 * result on. Pruefen compares what was computed with the present readings and roof, then discards,
 * cancels or restarts. Cancelling merely sets a flag, so a run object has to live until its thread
 * is joined. The readings come from the probe log, an opened file or a revealed exercise.
 */
#include "app/leck_suche.h"

#include "analyse/leck_karte.h"
#include "analyse/mess_protokoll.h"
#include "app/anwendung.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/extras_menu.h"
#include "app/main_form.h"
#include "app/uebung_steuerung.h"
#include "model/raster.h"
#include "uebung/uebung.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

namespace dachvis {

// Replays the log and keeps the last known position of both probes. R set to (1, 2) without a
// Stufe, G clicked at (3, 4) with Stufe 5, then R clicked at (2, 2) with Stufe 6 give two
// readings: (1, 2)/(3, 4) with 5 and (2, 2)/(3, 4) with 6.
std::vector<SondenMessung> MessungenAusProtokoll(const std::vector<MessEintrag>& eintraege)
{
    std::vector<SondenMessung> messungen;
    SondenMessung paar;
    for (const MessEintrag& e : eintraege) {
        if (e.Sonde == SondenArt::R) {
            paar.RHor = e.PosHor;
            paar.RVer = e.PosVer;
        } else {
            paar.GHor = e.PosHor;
            paar.GVer = e.PosVer;
        }
        // Entries without a Stufe or not caused by a click still move their probe above, but yield
        // no reading.
        if (e.Stufe && e.Anlass == MessAnlass::Klick) {
            paar.Stufe = *e.Stufe;
            messungen.push_back(paar);
        }
    }
    return messungen;
}

// Keeps the order of the exercise's readings. The values are filled in by position, so they depend
// on the member order of SondenMessung.
std::vector<SondenMessung> MessungenAusUebung(const std::vector<Messung>& messungen)
{
    std::vector<SondenMessung> paare;
    paare.reserve(messungen.size());
    for (const Messung& m : messungen)
        paare.push_back({ m.R.Hor, m.R.Ver, m.G.Hor, m.G.Ver, m.Stufe });
    return paare;
}

namespace {

// What a computation reads: the roof as it was when it started and the readings.
template <class Ergebnis> struct HintergrundLauf
{
    // Shared, so that the Grundlage kept for comparison can hold on to the same copy after the run
    // is gone.
    std::shared_ptr<const TRaster> Raster;
    TDachParameter Dach;
    std::vector<SondenMessung> Messungen;
    MessQuelle Quelle = MessQuelle::Protokoll;
    // Set in the GUI thread and handed to the computation by address; the computation ends some
    // time after, not at once.
    std::atomic<bool> Abbrechen { false };
    std::atomic<double> Anteil { 0 };
    // The thread's last step. Once it is true, joining takes no noticeable time and does not block
    // the window.
    std::atomic<bool> Fertig { false };
    // Belongs to the thread until it has been joined; the GUI thread reads it after that.
    Ergebnis Wert;
    // Must be joined before the run is destroyed: destroying a joinable std::thread ends the
    // program.
    std::thread Faden;
};

// The same roof for the map: size, kinds, the values of the points that hold theirs, and the
// drain point. The free and inner-edge points' values are left out: a sweep changes them, and
// the map works them out for itself.
bool GleichesDach(
    const TRaster& a, const TDachParameter& da, const TRaster& b, const TDachParameter& db)
{
    // The sizes come first, because the loop below applies the bounds of a to both grids. Exact
    // comparison of the numbers is enough, as one side is a copy of the model and differs once
    // something was changed.
    if (a.AnzHor != b.AnzHor || a.AnzVer != b.AnzVer || da.SizeHor != db.SizeHor
        || da.SizeVer != db.SizeVer || da.APunktHor != db.APunktHor || da.APunktVer != db.APunktVer
        || da.APunkt != db.APunkt)
        return false;
    // Both bounds are inclusive: the points at AnzHor and AnzVer are compared too.
    for (int y = 0; y <= a.AnzVer; ++y)
        for (int x = 0; x <= a.AnzHor; ++x) {
            // Tested before the index is formed, so that no point outside the field is looked up
            // in the arrays.
            if (!ImFeld(x, y))
                continue;
            const auto i = static_cast<std::size_t>(RasterIndex(x, y));
            if (a.Arten[i] != b.Arten[i])
                return false;
            if (a.Arten[i] != paFrei && a.Arten[i] != paInnenRand && a.Werte[i] != b.Werte[i])
                return false;
        }
    return true;
}

QString Dezimal(double wert, int stellen)
{
    // The separator as the window shows other decimals of its own, without grouping.
    return QString::number(wert, 'f', stellen)
        .replace(QLatin1Char('.'), AnzeigeZahlen().decimalPoint());
}

QString Flaeche(double m2)
{
    return AnzeigeZahlen().toString(m2, 'f', 2);
}

// Readings from the log get no suffix. Three readings from a file give "3 Messungen aus Datei";
// zero takes the plural form as well.
QString Anzahl(std::size_t messungen, MessQuelle quelle)
{
    QString text = messungen == 1
        ? QCoreApplication::translate("Leckkarte", "1 Messung")
        : QCoreApplication::translate("Leckkarte", "%1 Messungen").arg(messungen);
    switch (quelle) {
    case MessQuelle::Protokoll:
        break;
    case MessQuelle::Datei:
        text += QCoreApplication::translate("Leckkarte", " aus Datei");
        break;
    case MessQuelle::Uebung:
        text += QCoreApplication::translate("Leckkarte", " der Übung");
        break;
    }
    return text;
}

QString LeckkartenText(const LeckKarte& karte, std::size_t messungen, MessQuelle quelle)
{
    switch (karte.Status) {
    case LeckStatus::Fertig:
        // Both values are filled in by one call of arg, so nothing in the first text can be
        // mistaken for a place marker. The percent sign after 90 is followed by a space and is not
        // a marker either.
        return QCoreApplication::translate(
            "Leckkarte", "Leckkarte: 90 % der Wahrscheinlichkeit auf %1 m²  (%2)")
            .arg(Flaeche(karte.Flaeche90), Anzahl(messungen, quelle));
    case LeckStatus::Abgebrochen:
        return QCoreApplication::translate("Leckkarte", "Leckkarte abgebrochen");
    case LeckStatus::NichtErklaert:
        return QCoreApplication::translate(
            "Leckkarte", "Leckkarte: keine Lage des Lecks erklärt diese Messungen");
    case LeckStatus::UngueltigeEingabe:
        // The index counts from zero, the message from one: index 0 is reported as Messung 1.
        // Without an index, the roof itself is given as the reason.
        if (karte.UngueltigeMessung)
            return QCoreApplication::translate(
                "Leckkarte", "Leckkarte: Messung %1 liegt nicht auf dem Dach")
                .arg(*karte.UngueltigeMessung + 1);
        return QCoreApplication::translate(
            "Leckkarte", "Leckkarte: auf diesem Dach kann kein Leck liegen");
    }
    return {};
}

// Turns the outcome into the status bar text; positions are given with one decimal, R before G,
// horizontal before vertical.
QString VorschlagsText(const MessVorschlag& vorschlag)
{
    switch (vorschlag.Status) {
    case LeckStatus::Fertig: {
        const SondenMessung& p = vorschlag.Paar;
        return QCoreApplication::translate(
            "Leckkarte", "Nächste Messung: R-Sonde %1 m / %2 m, G-Sonde %3 m / %4 m")
            .arg(Dezimal(p.RHor, 1), Dezimal(p.RVer, 1), Dezimal(p.GHor, 1), Dezimal(p.GVer, 1));
    }
    case LeckStatus::Abgebrochen:
        return QCoreApplication::translate("Leckkarte", "Nächste Messung: abgebrochen");
    case LeckStatus::NichtErklaert:
        return QCoreApplication::translate(
            "Leckkarte", "Nächste Messung: keine Lage des Lecks erklärt diese Messungen");
    case LeckStatus::UngueltigeEingabe:
        return QCoreApplication::translate("Leckkarte",
            "Nächste Messung: kein Vorschlag (eine Messung liegt nicht auf dem Dach, oder auf "
            "diesem Dach kann kein Leck liegen)");
    }
    return {};
}

} // namespace

// Complete before the destructor below, because unique_ptr has to know the whole type to delete a
// run.
struct LeckSuche::KartenLauf : HintergrundLauf<LeckKarte>
{
};

struct LeckSuche::VorschlagsLauf : HintergrundLauf<MessVorschlag>
{
};

// The window is the QObject parent and so deletes this object. Its extras menu and its overlay
// have to exist already, since both are used here.
LeckSuche::LeckSuche(TMainForm& fenster)
    : QObject(&fenster)
    , fenster_(fenster)
{
    setObjectName(QStringLiteral("LeckSuche"));
    using Abschnitt = ExtrasMenu::Abschnitt;
    ExtrasMenu& extras = *fenster.Extras();
    karte_
        = extras.Schalter(Abschnitt::Anzeige, QCoreApplication::translate("Leckkarte", "Leckkarte"),
            false, [this](bool an) { KarteSchalten(an); });
    karte_->setObjectName(QStringLiteral("KarteAktion"));
    VorschlagAktion = extras.Aktion(Abschnitt::Anzeige,
        QCoreApplication::translate("Leckkarte", "Nächste Messung vorschlagen"),
        [this] { VorschlagBerechnen(); });
    VorschlagAktion->setObjectName(QStringLiteral("VorschlagAktion"));
    OeffnenAktion = extras.Aktion(Abschnitt::Anzeige,
        QCoreApplication::translate("Leckkarte", "Messungen öffnen …"),
        [this] { MessungenOeffnen(); });
    OeffnenAktion->setObjectName(QStringLiteral("OeffnenAktion"));
    // Held as an exchangeable callable; MessungenOeffnen takes an empty optional as a cancelled
    // choice.
    MessungenDialogZeigen = [this]() -> std::optional<QString> {
        const QString name = QFileDialog::getOpenFileName(&fenster_,
            QCoreApplication::translate("Leckkarte", "Messungen öffnen"), QStringLiteral("."),
            QCoreApplication::translate("Leckkarte", "Messungen (*.csv);;Alle Dateien (*)"),
            nullptr, QFileDialog::DontUseNativeDialog);
        fenster_.FensterGeschlossen();
        // QFileDialog returns an empty name when the user cancels.
        if (name.isEmpty())
            return std::nullopt;
        return name;
    };

    // Collects finished runs and refreshes the percentage twenty times a second. It stands still
    // until UhrPruefen starts it for a run.
    uhr_ = new QTimer(this);
    uhr_->setInterval(50);
    connect(uhr_, &QTimer::timeout, this, [this] { Fortschritt(); });
    // Polls for changes to the roof or the source of the readings, which are not announced by a
    // signal connected here. Changes to the log arrive at once through the connection below.
    wache_ = new QTimer(this);
    wache_->setInterval(200);
    connect(wache_, &QTimer::timeout, this, [this] { Pruefen(); });
    // Escape stops a computation (see eventFilter).
    qApp->installEventFilter(this);
    connect(
        fenster.Anzeige(), &AnzeigeUeberlagerung::ProtokollGeaendert, this, [this] { Pruefen(); });
}

// The threads work on memory inside the run objects, so they are told to stop and waited for
// before the members go away.
LeckSuche::~LeckSuche()
{
    if (karteLauf_) {
        karteLauf_->Abbrechen = true;
        karteLauf_->Faden.join();
    }
    if (vorschlagLauf_) {
        vorschlagLauf_->Abbrechen = true;
        vorschlagLauf_->Faden.join();
    }
}

// Worked out afresh on each call, in order of precedence: revealed exercise, file, log. Readings
// of a file survive an exercise and count again after it.
MessQuelle LeckSuche::Quelle() const
{
    // The revealed exercise's map is of its own readings on its own roof.
    if (fenster_.SitzungsZustand().Uebung() == UebungsStand::Aufgeloest)
        return MessQuelle::Uebung;
    // The readings of a file stay the map's until the map is switched off or another file is
    // opened; new readings in the probe log meanwhile leave the map alone.
    if (dateiMessungen_)
        return MessQuelle::Datei;
    return MessQuelle::Protokoll;
}

// Returns a list of its own that a run can take over. A revealed exercise that is no longer
// running yields an empty list.
std::vector<SondenMessung> LeckSuche::AktuelleMessungen() const
{
    switch (Quelle()) {
    case MessQuelle::Uebung:
        if (const UebungsSteuerung* uebung = fenster_.Uebung(); uebung && uebung->Laufend())
            return MessungenAusUebung(uebung->Laufend()->Messungen());
        return {};
    case MessQuelle::Datei:
        // Quelle names the file only while these readings are present, so the optional has a value
        // here.
        return *dateiMessungen_;
    case MessQuelle::Protokoll:
        break;
    }
    return MessungenAusProtokoll(fenster_.Anzeige()->Protokoll().Eintraege());
}

// The roof is compared last, since walking the grid is the longest step and is skipped when source
// or readings already differ. A Grundlage without a grid matches nothing.
bool LeckSuche::PasstZuJetzt(const Grundlage& grundlage) const
{
    return grundlage.Raster && grundlage.Quelle == Quelle()
        && grundlage.Messungen == AktuelleMessungen()
        && GleichesDach(
            *grundlage.Raster, grundlage.Dach, fenster_.Modell().Raster(), fenster_.Modell().Dach);
}

void LeckSuche::KarteSchalten(bool an)
{
    // The entry shows what holds; setting it does not come back here.
    const QSignalBlocker still(karte_);
    // The click has already ticked the entry, so a refusal has to take the tick away again.
    if (an && !fenster_.Darf(Aktion::LeckkarteZeigen)) {
        karte_->setChecked(false);
        return;
    }
    karte_->setChecked(an);
    if (!an) {
        // Otherwise KarteAbschliessen would remember a restart that was asked for before. The
        // cancelled runs stay in place and are collected by Fortschritt.
        nochmal_ = false;
        if (karteLauf_)
            karteLauf_->Abbrechen = true;
        if (vorschlagLauf_)
            vorschlagLauf_->Abbrechen = true;
        // Also forgets the opened file, so switching on again goes back to the log or the
        // exercise.
        dateiMessungen_.reset();
        dateiName_.clear();
        versucht_.reset();
        gezeigt_.reset();
        fenster_.SitzungsZustand().LeckkarteSetzen(std::nullopt);
        VorschlagEntfernen();
        fenster_.NeuZeichnenMitSonden();
        return;
    }
    // Switched on (again): computed from the readings of now, whatever was tried before.
    versucht_.reset();
    // With no attempt on record this starts a map at once; if a cancelled run is still ending, it
    // notes a restart that follows it.
    Pruefen();
}

// Returns without waiting. The attempt stays on record, so a map stopped this way is not started
// again by the next check, but only after readings or roof change or the entry is switched on
// anew.
void LeckSuche::Abbrechen()
{
    if (karteLauf_)
        karteLauf_->Abbrechen = true;
    if (vorschlagLauf_)
        vorschlagLauf_->Abbrechen = true;
}

void LeckSuche::Pruefen()
{
    // The suggestion is of the readings and the roof it was made for.
    if (vorschlagGrundlage_ && !PasstZuJetzt(*vorschlagGrundlage_))
        VorschlagEntfernen();
    // Only source and readings are compared for a running suggestion; a changed roof is noticed in
    // VorschlagAbschliessen.
    if (vorschlagLauf_ && !vorschlagLauf_->Abbrechen
        && (vorschlagLauf_->Quelle != Quelle() || vorschlagLauf_->Messungen != AktuelleMessungen()))
        vorschlagLauf_->Abbrechen = true;

    // Polling is needed while a map is wanted or a suggestion is on show; otherwise the timer
    // rests.
    const bool wachen = karte_->isChecked() || vorschlagGrundlage_;
    if (wachen && !wache_->isActive())
        wache_->start();
    else if (!wachen)
        wache_->stop();
    if (!karte_->isChecked() || !fenster_.Darf(Aktion::LeckkarteZeigen))
        return;
    // A map of another roof goes at once, before the picture is painted with it; the map of
    // other readings stays until the new one is there.
    if (gezeigt_
        && !GleichesDach(*gezeigt_->Raster, gezeigt_->Dach, fenster_.Modell().Raster(),
            fenster_.Modell().Dach)) {
        gezeigt_.reset();
        fenster_.SitzungsZustand().LeckkarteSetzen(std::nullopt);
        fenster_.BildNeuZeichnen();
    }
    // Compared with the last attempt, not the last success. A run that failed or was cancelled
    // would otherwise start again on every tick.
    const bool aktuell = versucht_ && PasstZuJetzt(*versucht_);
    if (karteLauf_) {
        // One map run exists at a time. If a third reading arrives while two are being computed,
        // the run is cancelled here and KarteAbschliessen starts the next one with three.
        if (!aktuell) {
            nochmal_ = true;
            karteLauf_->Abbrechen = true;
        }
        return;
    }
    if (!aktuell)
        Starten();
}

void LeckSuche::Starten()
{
    if (karteLauf_ || !fenster_.Darf(Aktion::LeckkarteZeigen))
        return;
    karteLauf_ = std::make_unique<KartenLauf>();
    KartenLauf& lauf = *karteLauf_;
    // A copy, because the model may change in the window while the thread reads the grid.
    lauf.Raster = std::make_shared<const TRaster>(fenster_.Modell().Raster());
    lauf.Dach = fenster_.Modell().Dach;
    lauf.Messungen = AktuelleMessungen();
    lauf.Quelle = Quelle();
    messungen_ = lauf.Messungen;
    // Recorded before the thread starts, so a check during the run already finds these inputs
    // tried. The grid is shared, not copied again.
    versucht_ = Grundlage { lauf.Messungen, lauf.Quelle, lauf.Raster, lauf.Dach };
    LeckSteuerung steuerung;
    // The address stays valid while the run is owned: moving the unique_ptr later does not move
    // the object.
    steuerung.Abbrechen = &lauf.Abbrechen;
    steuerung.Fortschritt = [&lauf](double anteil) { lauf.Anteil = anteil; };
    // The run is captured by reference and outlives the thread; steuerung is a local and therefore
    // has to be captured by value.
    lauf.Faden = std::thread([&lauf, steuerung] {
        lauf.Wert = LeckKarteBerechnen(
            *lauf.Raster, lauf.Dach, lauf.Messungen, StandardMessRauschen, steuerung);
        lauf.Fertig = true;
    });
    UhrPruefen();
    // Shows the progress text straight away instead of one timer interval later.
    Fortschritt();
}

void LeckSuche::VorschlagBerechnen()
{
    // A second request is ignored until the earlier run has been collected, even if that one is
    // already cancelled.
    if (vorschlagLauf_ || !fenster_.Darf(Aktion::NaechsteMessung))
        return;
    // The old pair disappears at once, so it does not stay visible while a new one is being
    // computed. A map run may go on beside this one.
    VorschlagEntfernen();
    vorschlagLauf_ = std::make_unique<VorschlagsLauf>();
    VorschlagsLauf& lauf = *vorschlagLauf_;
    lauf.Raster = std::make_shared<const TRaster>(fenster_.Modell().Raster());
    lauf.Dach = fenster_.Modell().Dach;
    lauf.Messungen = AktuelleMessungen();
    lauf.Quelle = Quelle();
    LeckSteuerung steuerung;
    steuerung.Abbrechen = &lauf.Abbrechen;
    steuerung.Fortschritt = [&lauf](double anteil) { lauf.Anteil = anteil; };
    lauf.Faden = std::thread([&lauf, steuerung] {
        lauf.Wert = NaechsteMessung(*lauf.Raster, lauf.Dach, lauf.Messungen, StandardMessRauschen,
            VorschlagsRaster {}, steuerung);
        lauf.Fertig = true;
    });
    UhrPruefen();
    Fortschritt();
}

// Escape, in the window or the exercise's, stops what is computed. It also ends a revealed
// exercise, whose map may be computing: as a second window shortcut it would leave Qt
// undecided, and the exercise's window ends the exercise on the key itself. So, while a
// computation runs, the key is taken here before either is asked: the override accepted, no
// shortcut runs, and the press that follows stops the computation and goes no further. The
// next press, with nothing computing here, ends the exercise (or stops a direct solve that
// runs beside the map).
bool LeckSuche::eventFilter(QObject* ziel, QEvent* ereignis)
{
    // The filter sits on the application and sees the events of all its objects, so the cheap
    // tests come first.
    const QEvent::Type art = ereignis->type();
    if ((art != QEvent::ShortcutOverride && art != QEvent::KeyPress)
        || !(karteLauf_ || vorschlagLauf_))
        return false;
    // Both event types let through above are QKeyEvents, which makes the static cast valid.
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    // Null when the receiver is not a widget; such an event passes on untouched.
    auto* widget = qobject_cast<QWidget*>(ziel);
    const UebungsSteuerung* uebung = fenster_.Uebung();
    if (taste->key() != Qt::Key_Escape || taste->modifiers() != Qt::NoModifier || !widget
        || (widget->window() != &fenster_ && (!uebung || widget->window() != uebung->Fenster())))
        return false;
    if (art == QEvent::KeyPress)
        Abbrechen();
    taste->accept();
    return true;
}

void LeckSuche::UhrPruefen()
{
    const bool laeuft = karteLauf_ || vorschlagLauf_;
    // A running timer is left alone, because start would begin its interval anew.
    if (laeuft && !uhr_->isActive())
        uhr_->start();
    else if (!laeuft)
        uhr_->stop();
}

void LeckSuche::Fortschritt()
{
    // Finished runs are collected before anything is displayed. This may start a new map run,
    // which the code below then treats like any other.
    if (karteLauf_ && karteLauf_->Fertig)
        KarteAbschliessen();
    if (vorschlagLauf_ && vorschlagLauf_->Fertig)
        VorschlagAbschliessen();
    UhrPruefen();
    // An exercise or the edit mode has begun meanwhile: the status bar is theirs now, and
    // a result would be of a roof that is no longer shown.
    if (karteLauf_ && !fenster_.Darf(Aktion::LeckkarteZeigen))
        karteLauf_->Abbrechen = true;
    if (vorschlagLauf_ && !fenster_.Darf(Aktion::NaechsteMessung))
        vorschlagLauf_->Abbrechen = true;
    // Clamped, then cut off rather than rounded: 0.999 shows 99, and 100 appears only at the full
    // share.
    const auto prozent
        = [](double anteil) { return static_cast<int>(std::clamp(anteil, 0.0, 1.0) * 100); };
    // Both runs share one status field and the map goes first; the suggestion's progress shows
    // once the map is done or cancelled.
    if (karteLauf_ && !karteLauf_->Abbrechen)
        fenster_.StatusFeldSetzen(1,
            QCoreApplication::translate("Leckkarte", "Leckkarte … %1 %  (Esc bricht ab)")
                .arg(prozent(karteLauf_->Anteil.load())));
    else if (vorschlagLauf_ && !vorschlagLauf_->Abbrechen)
        fenster_.StatusFeldSetzen(1,
            QCoreApplication::translate("Leckkarte", "Nächste Messung … %1 %  (Esc bricht ab)")
                .arg(prozent(vorschlagLauf_->Anteil.load())));
}

void LeckSuche::KarteAbschliessen()
{
    // Taking the run out of the member first lets Starten begin another one further down; it
    // refuses while karteLauf_ is set.
    std::unique_ptr<KartenLauf> lauf = std::move(karteLauf_);
    lauf->Faden.join();
    if (!fenster_.Darf(Aktion::LeckkarteZeigen)) {
        // Tried again once it is allowed.
        nochmal_ = false;
        versucht_.reset();
        emit Berechnet();
        return;
    }
    if (nochmal_ && karte_->isChecked()) {
        // The readings or the roof changed meanwhile: this map is of old ones.
        nochmal_ = false;
        versucht_.reset();
        // Berechnet is not emitted here; it follows when the newer run has been dealt with.
        Starten();
        return;
    }
    nochmal_ = false;
    LeckKarte& karte = lauf->Wert;
    fenster_.StatusFeldSetzen(1, LeckkartenText(karte, lauf->Messungen.size(), lauf->Quelle));
    // A map completed after the entry was switched off is dropped in the branch below. A cancelled
    // run passes both branches and leaves the earlier map on show.
    if (karte.Status == LeckStatus::Fertig && karte_->isChecked()) {
        if (lauf->Quelle == MessQuelle::Uebung && fenster_.Uebung())
            fenster_.Uebung()->LeckkarteBewertet(karte);
        gezeigt_ = Grundlage { lauf->Messungen, lauf->Quelle, lauf->Raster, lauf->Dach };
        // The map is moved away here, so the exercise has to rate it before this line.
        fenster_.SitzungsZustand().LeckkarteSetzen(std::move(karte));
    } else if (karte.Status != LeckStatus::Abgebrochen) {
        gezeigt_.reset();
        fenster_.SitzungsZustand().LeckkarteSetzen(std::nullopt);
    }
    fenster_.NeuZeichnenMitSonden();
    emit Berechnet();
}

void LeckSuche::VorschlagAbschliessen()
{
    std::unique_ptr<VorschlagsLauf> lauf = std::move(vorschlagLauf_);
    lauf->Faden.join();
    if (!fenster_.Darf(Aktion::NaechsteMessung)) {
        emit Vorgeschlagen();
        return;
    }
    MessVorschlag& vorschlag = lauf->Wert;
    Grundlage grundlage { lauf->Messungen, lauf->Quelle, lauf->Raster, lauf->Dach };
    // Readings that changed meanwhile stopped it; a pair for old readings is no suggestion.
    if (vorschlag.Status == LeckStatus::Fertig && !PasstZuJetzt(grundlage))
        vorschlag.Status = LeckStatus::Abgebrochen;
    fenster_.StatusFeldSetzen(1, VorschlagsText(vorschlag));
    if (vorschlag.Status == LeckStatus::Fertig) {
        // From now on Pruefen measures the suggestion against these inputs and removes it when
        // they no longer hold.
        vorschlagGrundlage_ = std::move(grundlage);
        fenster_.SitzungsZustand().VorschlagSetzen(vorschlag.Paar);
        fenster_.NeuZeichnenMitSonden();
        // Started directly, because with the map switched off no check may be running that would
        // start it.
        wache_->start();
    }
    emit Vorgeschlagen();
}

void LeckSuche::VorschlagEntfernen()
{
    // Forgotten in any case; the repaint is skipped when no suggestion was on show.
    vorschlagGrundlage_.reset();
    if (!fenster_.SitzungsZustand().Vorschlag())
        return;
    fenster_.SitzungsZustand().VorschlagSetzen(std::nullopt);
    fenster_.NeuZeichnenMitSonden();
}

void LeckSuche::MessungenOeffnen()
{
    if (!fenster_.Darf(Aktion::MessungenOeffnen))
        return;
    // Without a callable the command does nothing, as if the choice had been cancelled.
    const std::optional<QString> datei
        = MessungenDialogZeigen ? MessungenDialogZeigen() : std::nullopt;
    if (datei)
        MessungenLaden(*datei);
}

// True means that the readings were taken over, not that a map is ready; that is computed
// afterwards.
bool LeckSuche::MessungenLaden(const QString& datei)
{
    if (!fenster_.Darf(Aktion::MessungenOeffnen))
        return false;
    const TDachParameter& dach = fenster_.Modell().Dach;
    // The roof's size goes along to the reader. encodeName turns the name into the bytes the file
    // system expects.
    MessLesung gelesen = MessungenLesen(
        std::filesystem::path(QFile::encodeName(datei).toStdString()), dach.SizeHor, dach.SizeVer);
    // On an error the readings and the name of an earlier file stay as they were.
    if (const auto* fehler = std::get_if<MessFehler>(&gelesen)) {
        QMessageBox box(QMessageBox::Warning,
            QCoreApplication::translate("Leckkarte", "Messungen öffnen"),
            QString::fromStdString(MessFehlerText(*fehler)), QMessageBox::Ok, &fenster_);
        box.exec();
        fenster_.FensterGeschlossen();
        return false;
    }
    dateiMessungen_ = std::move(std::get<std::vector<SondenMessung>>(gelesen));
    dateiName_ = QFileInfo(datei).fileName();
    // Opening a file switches the map on. If it is on already, a check suffices: it restarts the
    // map when source or readings differ from the last attempt, and does nothing when the file
    // holds the same ones.
    if (!karte_->isChecked())
        KarteSchalten(true);
    else
        Pruefen();
    return true;
}

// Describes the map on show, not the present source, which may already be a different one; empty
// while no map is shown.
QString LeckSuche::Herkunft() const
{
    if (!gezeigt_)
        return {};
    switch (gezeigt_->Quelle) {
    case MessQuelle::Protokoll:
        return QCoreApplication::translate("Leckkarte", "Messungen aus dem Messprotokoll.");
    case MessQuelle::Datei:
        return QCoreApplication::translate("Leckkarte", "Messungen aus der Datei %1.")
            .arg(dateiName_);
    case MessQuelle::Uebung:
        return QCoreApplication::translate("Leckkarte", "Messungen der Übung.");
    }
    return {};
}

} // namespace dachvis
