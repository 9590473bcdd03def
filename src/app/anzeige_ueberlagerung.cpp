/*
 * Ties the overlay choice and the measurement log to the session, the Extras menu and the main
 * window. The choice itself lives in the session state: menu clicks change it through Aendern and
 * other callers through WahlSetzen, and both ask Darf first and redraw at the end. Probe events
 * add to protokoll_, which the log window shows by reference, so the log must outlive the window.
 * That window is created on the first request and refreshed after each new entry.
 */
#include "app/anzeige_ueberlagerung.h"

#include "analyse/anzeige_einstellungen.h"
#include "app/anwendung.h"
#include "app/extras_menu.h"
#include "app/fenster_platz.h"
#include "app/main_form.h"
#include "display/sonden.h"
#include "model/einstellungen.h"
#include "platform/qt/paint_box.h"
#include "sitzung/einstellungs_speicher.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

namespace dachvis {

namespace {

// Uses the separator of the display language, so the table follows the rest of the window.
QString Zahl(double wert)
{
    return QString::fromStdString(FestKomma(wert, 0, AnzeigeDezimalzeichen()));
}

} // namespace

// The log window ---------------------------------------------------------------------------

TMessProtokollForm::TMessProtokollForm(MessProtokoll& protokoll, QWidget* eltern)
    : QWidget(eltern, Qt::Window)
    , protokoll_(protokoll)
{
    setObjectName(QStringLiteral("MessProtokollForm"));
    setWindowTitle(tr("Messprotokoll"));
    // The seven columns recur in the labels here and in the text array and inner loop of
    // Aktualisieren; a new column has to be added in each place.
    Tabelle = new QTableWidget(0, 7, this);
    Tabelle->setHorizontalHeaderLabels({ tr("Zeit"), tr("Sonde"), QStringLiteral("x (m)"),
        QStringLiteral("y (m)"), tr("Wert (%)"), tr("Differenz (%)"), tr("Stufe") });
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabelle->verticalHeader()->setVisible(false);
    Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    SpeichernBtn = new QPushButton(tr("Speichern …"), this);
    LeerenBtn = new QPushButton(tr("Leeren"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(SpeichernBtn);
    knoepfe->addWidget(LeerenBtn);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Tabelle);
    spalte->addLayout(knoepfe);
    connect(SpeichernBtn, &QPushButton::clicked, this, [this] { SpeichernBtnClick(); });
    connect(LeerenBtn, &QPushButton::clicked, this, [this] { LeerenBtnClick(); });
    // SpeichernBtnClick gets the file name through this function object, so it can be replaced by
    // one that opens no dialog. Left empty, it makes saving do nothing.
    SpeichernDialogZeigen = [this] { return SpeichernDialogAusfuehren(); };
    resize(560, 300);
    // Fills the table at once, because the log may already hold entries from before the window was
    // opened.
    Aktualisieren();
}

void TMessProtokollForm::Aktualisieren()
{
    const auto& eintraege = protokoll_.Eintraege();
    // The table is rebuilt from the log each time. A smaller count removes the surplus rows, and
    // an emptied log leaves none.
    Tabelle->setRowCount(static_cast<int>(eintraege.size()));
    for (int zeile = 0; zeile < Tabelle->rowCount(); ++zeile) {
        const MessEintrag& e = eintraege[static_cast<std::size_t>(zeile)];
        // Same order as the column headings. An entry of the R probe made by placing the corners
        // reads "R (Ecke)", and a missing difference or level gives an empty cell rather than a
        // zero.
        const QString texte[] = {
            QString::fromStdString(e.Zeit),
            QString::fromUtf8(e.Sonde == SondenArt::R ? "R" : "G")
                + (e.Anlass == MessAnlass::Ecke ? tr(" (Ecke)") : QString()),
            Zahl(e.PosHor),
            Zahl(e.PosVer),
            Zahl(e.Prozent),
            e.Differenz ? Zahl(*e.Differenz) : QString(),
            e.Stufe ? QString::number(*e.Stufe) : QString(),
        };
        for (int spalte = 0; spalte < 7; ++spalte) {
            // setItem hands the item to the table, which deletes the one that was in the cell, so
            // repeated refreshes leave nothing behind.
            auto* feld = new QTableWidgetItem(texte[spalte]);
            if (spalte >= 2)
                feld->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tabelle->setItem(zeile, spalte, feld);
        }
    }
    if (Tabelle->rowCount() > 0)
        Tabelle->scrollToBottom();
}

std::optional<QString> TMessProtokollForm::SpeichernDialogAusfuehren()
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("CSV-Dateien (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // Qt's own dialog takes its labels from the installed translator and so speaks the program's
    // language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Offers the name chosen last time. The default suffix turns a typed "messung" into
    // "messung.csv".
    dialog.selectFile(letzterName_.isEmpty() ? QStringLiteral("messprotokoll.csv") : letzterName_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void TMessProtokollForm::SpeichernBtnClick()
{
    const std::optional<QString> name
        = SpeichernDialogZeigen ? SpeichernDialogZeigen() : std::nullopt;
    if (!name)
        return;
    // Remembered before the write, so that after a failure the next attempt offers the same name
    // again.
    letzterName_ = *name;
    // encodeName turns the name into the bytes the file system uses, from which the path is then
    // built.
    const auto fehler = MessProtokollSpeichern(
        std::filesystem::path(QFile::encodeName(*name).toStdString()), protokoll_.Eintraege());
    if (fehler)
        QMessageBox::information(
            this, tr("Info"), tr("Messprotokoll nicht gespeichert"), QMessageBox::Ok);
}

void TMessProtokollForm::LeerenBtnClick()
{
    // Log first, then table, then the signal, so whoever receives Geleert finds both already
    // empty.
    protokoll_.Leeren();
    Aktualisieren();
    emit Geleert();
}

// Overlays and menu ------------------------------------------------------------------------

AnzeigeUeberlagerung::AnzeigeUeberlagerung(TMainForm& form)
    : QObject(&form)
    , form_(form)
{
    // The stored choice must reach the session before anything below, since Wahl reads it from
    // there and the switches take their first state from it.
    form.SitzungsZustand().UeberlagerungenSetzen(
        AnzeigeEinstellungenLesen(form.Einstellungen().Ini()));
    const UeberlagerungsWahl& wahl = Wahl();
    using A = ExtrasMenu::Abschnitt;
    ExtrasMenu& extras = *form.Extras();
    // Each switch hands Aendern a small edit that touches one field; the other fields keep their
    // current values.
    IsolinienAktion = extras.Schalter(A::Anzeige, tr("Isolinien"), wahl.Isolinien,
        [this](bool an) { Aendern([an](UeberlagerungsWahl& w) { w.Isolinien = an; }); });
    QMenu* abstaende = extras.Untermenu(A::Anzeige, tr("Isolinien-Abstand"));
    // An action group is exclusive by default, so ticking one spacing clears the one before. The
    // submenu owns the group.
    AbstandGruppe = new QActionGroup(abstaende);
    for (int abstand : IsolinienAbstaende) {
        QAction* aktion = abstaende->addAction(QStringLiteral("%1 %").arg(abstand));
        aktion->setCheckable(true);
        aktion->setData(abstand);
        AbstandGruppe->addAction(aktion);
        // triggered comes from a user's choice and not from setChecked, so MenuAnzeigen can tick
        // these entries without calling Aendern.
        connect(aktion, &QAction::triggered, this, [this, abstand] {
            Aendern([abstand](UeberlagerungsWahl& w) { w.IsolinienAbstand = abstand; });
        });
    }
    StromAktion = extras.Schalter(A::Anzeige, tr("Stromrichtung"), wahl.Stromrichtung,
        [this](bool an) { Aendern([an](UeberlagerungsWahl& w) { w.Stromrichtung = an; }); });
    LegendeAktion = extras.Schalter(A::Anzeige, tr("Farbskala"), wahl.Legende,
        [this](bool an) { Aendern([an](UeberlagerungsWahl& w) { w.Legende = an; }); });
    ProtokollAktion
        = extras.Aktion(A::Anzeige, tr("Messprotokoll …"), [this] { ProtokollZeigen(); });
    // The spacing entries were created without a tick; this sets the one that matches the stored
    // choice.
    MenuAnzeigen();
}

const UeberlagerungsWahl& AnzeigeUeberlagerung::Wahl() const
{
    return form_.SitzungsZustand().Ueberlagerungen();
}

void AnzeigeUeberlagerung::MenuAnzeigen()
{
    const UeberlagerungsWahl& wahl = Wahl();
    // The ticks are set here to show the state, not to change it. Without the blockers setChecked
    // could be taken for a click and lead back into Aendern.
    const QSignalBlocker a(IsolinienAktion);
    const QSignalBlocker b(StromAktion);
    const QSignalBlocker c(LegendeAktion);
    IsolinienAktion->setChecked(wahl.Isolinien);
    StromAktion->setChecked(wahl.Stromrichtung);
    LegendeAktion->setChecked(wahl.Legende);
    for (QAction* aktion : AbstandGruppe->actions())
        aktion->setChecked(aktion->data().toInt() == wahl.IsolinienAbstand);
}

void AnzeigeUeberlagerung::Aendern(const std::function<void(UeberlagerungsWahl&)>& aendern)
{
    // A refused switch leaves the menu's ticks as they were.
    if (!form_.Darf(Aktion::UeberlagerungWaehlen)) {
        // Qt has already flipped the clicked entry when this runs, so the ticks are restored from
        // the session, which has not changed.
        MenuAnzeigen();
        return;
    }
    // The edit works on a copy that is stored as a whole. The menu needs no refresh, because the
    // click itself has set the tick.
    UeberlagerungsWahl wahl = Wahl();
    aendern(wahl);
    form_.SitzungsZustand().UeberlagerungenSetzen(wahl);
    Geaendert();
}

void AnzeigeUeberlagerung::WahlSetzen(const UeberlagerungsWahl& wahl)
{
    if (!form_.Darf(Aktion::UeberlagerungWaehlen))
        return;
    // A spacing that is not allowed is replaced by the default while the other fields stay as
    // given. Unlike in Aendern, no click has moved the ticks, so the menu is brought into line
    // afterwards.
    UeberlagerungsWahl neu = wahl;
    if (!IsolinienAbstandErlaubt(neu.IsolinienAbstand))
        neu.IsolinienAbstand = IsolinienAbstandVorgabe;
    form_.SitzungsZustand().UeberlagerungenSetzen(neu);
    MenuAnzeigen();
    Geaendert();
}

void AnzeigeUeberlagerung::Geaendert()
{
    // The probes stay on top of whatever the overlays now draw.
    form_.NeuZeichnenMitSonden();
}

void AnzeigeUeberlagerung::SondeGesetzt(SondenArt art)
{
    // An exercise's readings are the exercise's own: its window lists them.
    if (!form_.SitzungsZustand().MessungenProtokollieren())
        return;
    // Both probes are passed along with the kind that was set. The time is text with leading
    // zeros, such as 09:05:07.
    protokoll_.Klick(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString(), art,
        form_.SitzungsZustand().RSonde(), form_.SitzungsZustand().GSonde());
    // The pointer is null until the log has been opened once. Entries are recorded regardless and
    // appear when the window is created.
    if (protokollForm_)
        protokollForm_->Aktualisieren();
    emit ProtokollGeaendert();
}

// Counterpart of SondeGesetzt for placing the corners: the same condition, refresh and signal, but
// no probe kind, because the entry is not about a single one.
void AnzeigeUeberlagerung::EckenGesetzt()
{
    if (!form_.SitzungsZustand().MessungenProtokollieren())
        return;
    protokoll_.Ecken(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString(),
        form_.SitzungsZustand().RSonde(), form_.SitzungsZustand().GSonde());
    if (protokollForm_)
        protokollForm_->Aktualisieren();
    emit ProtokollGeaendert();
}

void AnzeigeUeberlagerung::EinstellungenSpeichern() const
{
    // Silent, as the settings of the old keys are: there is no one to tell at exit.
    (void)AnzeigeEinstellungenSchreiben(form_.Einstellungen().Ini(), Wahl());
}

void AnzeigeUeberlagerung::ProtokollZeigen()
{
    if (!form_.Darf(Aktion::UeberlagerungWaehlen))
        return;
    // Created once with the main window as parent, which also deletes it. Closing it merely hides
    // it, so a later call brings back the same window.
    if (!protokollForm_) {
        protokollForm_ = new TMessProtokollForm(protokoll_, &form_);
        // Emptying the log in the window is passed on as ProtokollGeaendert, so listeners need
        // just that one signal for additions and clearing.
        connect(protokollForm_, &TMessProtokollForm::Geleert, this,
            &AnzeigeUeberlagerung::ProtokollGeaendert);
        // Placed only on creation; after that the window stays where the user has moved it.
        NebenDemHauptfenster(*protokollForm_, form_);
    }
    protokollForm_->Aktualisieren();
    protokollForm_->show();
    // show does nothing for a window that is already visible, so it is also raised above the
    // others and given the focus.
    protokollForm_->raise();
    protokollForm_->activateWindow();
}

} // namespace dachvis
