/*
 * Builds the two windows of the leak exercise and translates between their widgets and plain
 * values. The start dialog turns its radio buttons, number field and optional file callback into
 * one UebungsWahl, which the caller reads with Wahl() once exec() has returned Accepted. The
 * exercise window keeps no readings or results itself: Anzeigen rewrites tables, labels and button
 * states from what it is handed, so it has to be called again after each change. What the user
 * asks for there leaves the window as a signal, and the receiver does the work and then calls
 * Anzeigen.
 */
#include "app/uebung_fenster.h"

#include "app/anwendung.h"
#include "display/sonden.h"
#include "uebung/uebung_zufall.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dachvis {

namespace {

// Takes the length from the view, so the bytes need no terminating zero, and decodes them as UTF-8
// whatever the locale.
QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Horizontal position first, then vertical. The unit is left out because the column heading
// already carries the "m".
QString Meter(const MeterPunkt& ort)
{
    const std::string dezimal = AnzeigeDezimalzeichen();
    return Text(FestKomma(ort.Hor, 0, dezimal) + " / " + FestKomma(ort.Ver, 0, dezimal));
}

// The grid value goes through WertToProzent before it is formatted, so a raw RasterWert can be
// passed in.
QString Prozent(RasterWert wert)
{
    return Text(FestKomma(WertToProzent(wert), 0, AnzeigeDezimalzeichen()) + " %");
}

// Returns a table with its columns but no rows, owned by eltern. Rows are made later with
// setRowCount and filled by Zeile.
QTableWidget* Tabelle(const QStringList& kopf, QWidget* eltern)
{
    auto* tabelle = new QTableWidget(0, static_cast<int>(kopf.size()), eltern);
    tabelle->setHorizontalHeaderLabels(kopf);
    tabelle->verticalHeader()->hide();
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    // Without focus the table takes no keys itself, so Return and Escape stay with the window and
    // its keyPressEvent.
    tabelle->setFocusPolicy(Qt::NoFocus);
    // Each column is as wide as its longest text, and the last one also takes whatever width is
    // left over.
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabelle->horizontalHeader()->setStretchLastSection(true);
    return tabelle;
}

// Fills one row. The row must exist already, because setItem does not add rows, and zellen must
// follow the order of the table's headings. The table owns the items and deletes the one a new
// item replaces, so a row can be rewritten any number of times.
void Zeile(QTableWidget* tabelle, int zeile, const QStringList& zellen)
{
    for (int spalte = 0; spalte < zellen.size(); ++spalte) {
        auto* zelle = new QTableWidgetItem(zellen.at(spalte));
        zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tabelle->setItem(zeile, spalte, zelle);
    }
}

// Turns the signed bar step into a number with the probe's letter: -3 becomes "3 R", 4 becomes "4
// G", and 0 stays "0". The letter replaces the sign, hence the negation in the first branch.
QString Stufe(int stufe)
{
    if (stufe < 0)
        return QCoreApplication::translate("Uebung", "%1 R").arg(-stufe);
    if (stufe > 0)
        return QCoreApplication::translate("Uebung", "%1 G").arg(stufe);
    return QStringLiteral("0");
}

} // namespace

// Returns HTML, so the label showing it has to be set to rich text. The 3 % and the mouse buttons
// are plain words here; a change to the bar's threshold or to the exercise's mouse handling has to
// be carried over by hand.
QString BalkenErklaerung()
{
    return QCoreApplication::translate("Uebung",
        "<p><b>So lesen Sie den Balken.</b> Die linke Maustaste setzt die R-Sonde, die rechte "
        "die G-Sonde. Der Balken zwischen den beiden Sonden-Anzeigen oben vergleicht ihre "
        "Messwerte und zeigt zur Sonde mit dem <i>kleineren</i> Widerstand: rote Kästchen "
        "links – die R-Sonde misst weniger; grüne Kästchen rechts – die G-Sonde misst weniger; "
        "nur das gelbe Kästchen in der Mitte – beide messen fast gleich (weniger als 3 % "
        "Unterschied). Je mehr Kästchen leuchten, desto größer der Unterschied.</p>"
        "<p>Der Messstrom fließt durch das Leck ab: je näher eine Sonde dem Leck steht, desto "
        "kleiner ist ihr Widerstand. Rücken Sie also immer in Richtung der Sonde mit dem "
        "kleineren Wert vor – dort liegt das Leck.</p>"
        "<p>Jede Messung (beide Sonden neu gesetzt) erscheint als Pfeil zur kleineren Messung. "
        "Die mittlere Maustaste (oder Strg + linke Maustaste) setzt Ihren Tipp, "
        "„Auflösen“ (Eingabetaste) zeigt das Feld, das Leck und den Abstand.</p>");
}

// Start dialog -------------------------------------------------------------------------------

UebungsStartDialog::UebungsStartDialog(const UebungsWahl& vorschlag, bool stoerungen,
    std::function<std::optional<QString>()> szenarioWaehlen, QWidget* eltern)
    : QDialog(eltern)
    , szenarioWaehlen_(std::move(szenarioWaehlen))
{
    setWindowTitle(QCoreApplication::translate("Uebung", "Lecksuche üben"));
    auto* spalte = new QVBoxLayout(this);

    auto* artBox = new QGroupBox(QCoreApplication::translate("Uebung", "Art der Übung"), this);
    auto* artSpalte = new QVBoxLayout(artBox);
    // The captions come from UebungsArtText, as do the kinds in the result table, so both windows
    // use the same names.
    EinfachKnopf = new QRadioButton(Text(UebungsArtText(UebungsArt::Einfach)), artBox);
    EinfachKnopf->setToolTip(
        QCoreApplication::translate("Uebung", "Das aktuelle Dach ohne Störungen"));
    StoerungenKnopf = new QRadioButton(Text(UebungsArtText(UebungsArt::MitStoerungen)), artBox);
    // The tooltip changes together with the enabled state, so that a greyed button says why it is
    // grey.
    StoerungenKnopf->setToolTip(stoerungen
            ? QCoreApplication::translate(
                "Uebung", "Die eingezeichneten Störungen bleiben als Hindernisse sichtbar")
            : QCoreApplication::translate("Uebung", "Es sind keine Störungen eingezeichnet"));
    StoerungenKnopf->setEnabled(stoerungen);
    ZweiLecksKnopf = new QRadioButton(Text(UebungsArtText(UebungsArt::ZweiLecks)), artBox);
    ZweiLecksKnopf->setToolTip(
        QCoreApplication::translate("Uebung", "Zwei versteckte Lecks im Dach ohne Störungen"));
    artSpalte->addWidget(EinfachKnopf);
    artSpalte->addWidget(StoerungenKnopf);
    artSpalte->addWidget(ZweiLecksKnopf);
    // A QButtonGroup is exclusive by default: the setChecked below and later clicks each uncheck
    // the other buttons.
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(EinfachKnopf);
    gruppe->addButton(StoerungenKnopf);
    gruppe->addButton(ZweiLecksKnopf);
    // A suggestion of MitStoerungen falls through to Einfach when no disturbances are drawn in, so
    // the dialog never opens with a disabled button checked. A suggested Szenario ends there too,
    // as it has no radio button.
    if (vorschlag.Art == UebungsArt::MitStoerungen && stoerungen)
        StoerungenKnopf->setChecked(true);
    else if (vorschlag.Art == UebungsArt::ZweiLecks)
        ZweiLecksKnopf->setChecked(true);
    else
        EinfachKnopf->setChecked(true);
    spalte->addWidget(artBox);

    auto* nummerZeile = new QHBoxLayout;
    auto* nummerLabel = new QLabel(QCoreApplication::translate("Uebung", "Übungsnummer:"), this);
    NummerFeld = new QSpinBox(this);
    // The range has to be set before the value: a fresh QSpinBox ends at 99 and would cut a larger
    // suggested number down to that. With the range in place, a suggestion of 0 is shown as 1.
    NummerFeld->setRange(1, static_cast<int>(MaxUebungsNummer));
    NummerFeld->setValue(static_cast<int>(vorschlag.Nummer));
    // Wide enough for seven digits in the current font, with 30 pixels to spare.
    NummerFeld->setMinimumWidth(
        NummerFeld->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 30);
    NummerFeld->setToolTip(QCoreApplication::translate("Uebung",
        "Dieselbe Nummer ergibt auf demselben Dach dasselbe Leck – so üben alle an derselben "
        "Aufgabe."));
    nummerLabel->setBuddy(NummerFeld);
    nummerZeile->addWidget(nummerLabel);
    nummerZeile->addWidget(NummerFeld);
    nummerZeile->addStretch();
    spalte->addLayout(nummerZeile);

    auto* erklaerung = new QLabel(BalkenErklaerung(), this);
    erklaerung->setWordWrap(true);
    erklaerung->setTextFormat(Qt::RichText);
    // A wrapping label may shrink to a narrow, very tall column; the minimum width prevents that.
    erklaerung->setMinimumWidth(380);
    spalte->addWidget(erklaerung);

    auto* knoepfe = new QDialogButtonBox(this);
    StartenKnopf = knoepfe->addButton(
        QCoreApplication::translate("Uebung", "Starten"), QDialogButtonBox::AcceptRole);
    // Return in the number field therefore starts the exercise.
    StartenKnopf->setDefault(true);
    knoepfe->addButton(
        QCoreApplication::translate("Uebung", "Abbrechen"), QDialogButtonBox::RejectRole);
    // Without a callback the button is not made and SzenarioKnopf stays null, so code using that
    // pointer must test it.
    if (szenarioWaehlen_) {
        SzenarioKnopf = knoepfe->addButton(
            QCoreApplication::translate("Uebung", "aus Szenario …"), QDialogButtonBox::ActionRole);
        SzenarioKnopf->setToolTip(QCoreApplication::translate("Uebung",
            "Dach, Störungen und Leck aus einer Szenario-Datei – das Leck bleibt verborgen"));
        // A button with ActionRole does not close the dialog, so the handler calls accept()
        // itself. On cancel it returns early, and the dialog stays open with its settings
        // untouched.
        connect(SzenarioKnopf, &QPushButton::clicked, this, [this] {
            const std::optional<QString> datei = szenarioWaehlen_();
            if (!datei)
                return;
            // Stored before accept(), because the caller reads Wahl() as soon as exec() returns.
            szenario_ = *datei;
            accept();
        });
    }
    // A stored file name outranks the radio buttons in Wahl(). Clearing it makes "Starten" follow
    // the buttons even if the same dialog was closed with a scenario before.
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        szenario_.clear();
        accept();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
    // Whoever was handed a number types it straight away.
    NummerFeld->setFocus();
    // With the suggestion selected, the first digit typed replaces it instead of being added to
    // it.
    NummerFeld->selectAll();
}

// Reads the widgets at the time of the call, so the dialog must still exist. A scenario file wins
// over the checked kind: with "a.dach" stored the result is Szenario, whichever radio button is
// checked.
UebungsWahl UebungsStartDialog::Wahl() const
{
    UebungsWahl wahl;
    // The field's range starts at 1, so the conversion to unsigned cannot wrap.
    wahl.Nummer = static_cast<std::uint32_t>(NummerFeld->value());
    if (!szenario_.isEmpty()) {
        wahl.Art = UebungsArt::Szenario;
        wahl.Szenario = szenario_;
        return wahl;
    }
    // Einfach needs no branch, because it is the default in UebungsWahl.
    if (StoerungenKnopf->isChecked())
        wahl.Art = UebungsArt::MitStoerungen;
    else if (ZweiLecksKnopf->isChecked())
        wahl.Art = UebungsArt::ZweiLecks;
    return wahl;
}

// Exercise window ----------------------------------------------------------------------------

UebungsFenster::UebungsFenster(QWidget* eltern)
    : QWidget(eltern, Qt::Tool)
{
    // Qt::Tool keeps the window in front of the main window without making it modal, so the roof
    // can be clicked while it is open.
    setWindowTitle(QCoreApplication::translate("Uebung", "Lecksuche üben"));
    auto* spalte = new QVBoxLayout(this);

    TitelLabel = new QLabel(this);
    QFont fett = TitelLabel->font();
    fett.setBold(true);
    TitelLabel->setFont(fett);
    spalte->addWidget(TitelLabel);
    StandLabel = new QLabel(this);
    StandLabel->setWordWrap(true);
    spalte->addWidget(StandLabel);
    auto* hinweis = new QLabel(QCoreApplication::translate("Uebung",
                                   "Links: R-Sonde · rechts: G-Sonde · Mitte oder "
                                   "Strg + links: Tipp"),
        this);
    hinweis->setWordWrap(true);
    spalte->addWidget(hinweis);

    spalte->addWidget(new QLabel(QCoreApplication::translate("Uebung", "Messungen"), this));
    // These six headings and the cells that Anzeigen passes to Zeile must keep the same order.
    MessungenTabelle = Tabelle({ QCoreApplication::translate("Uebung", "Nr"),
                                   QCoreApplication::translate("Uebung", "R-Sonde m"),
                                   QCoreApplication::translate("Uebung", "R"),
                                   QCoreApplication::translate("Uebung", "G-Sonde m"),
                                   QCoreApplication::translate("Uebung", "G"),
                                   QCoreApplication::translate("Uebung", "Balken") },
        this);
    // The stretch factors 3 here and 2 for the results share out the spare height in that ratio.
    spalte->addWidget(MessungenTabelle, 3);

    spalte->addWidget(
        new QLabel(QCoreApplication::translate("Uebung", "Ergebnisse dieser Sitzung"), this));
    // Eight headings, again in the order of the cells built in Anzeigen.
    ErgebnisTabelle = Tabelle({ QCoreApplication::translate("Uebung", "Nr"),
                                  QCoreApplication::translate("Uebung", "Übung"),
                                  QCoreApplication::translate("Uebung", "Art"),
                                  QCoreApplication::translate("Uebung", "Messungen"),
                                  QCoreApplication::translate("Uebung", "Zeit"),
                                  QCoreApplication::translate("Uebung", "Abstand"),
                                  QCoreApplication::translate("Uebung", "90 %-Fläche"),
                                  QCoreApplication::translate("Uebung", "Leck drin") },
        this);
    spalte->addWidget(ErgebnisTabelle, 2);

    auto* reihe1 = new QHBoxLayout;
    AufloesenKnopf = new QPushButton(QCoreApplication::translate("Uebung", "Auflösen"), this);
    AufloesenKnopf->setToolTip(
        QCoreApplication::translate("Uebung", "Feld, Leck und Abstand zeigen (Eingabetaste)"));
    BeendenKnopf = new QPushButton(QCoreApplication::translate("Uebung", "Übung beenden"), this);
    BeendenKnopf->setToolTip(
        QCoreApplication::translate("Uebung", "Zurück zum Dach von vorher (Esc)"));
    reihe1->addWidget(AufloesenKnopf);
    reihe1->addWidget(BeendenKnopf);
    spalte->addLayout(reihe1);
    auto* reihe2 = new QHBoxLayout;
    NeuKnopf = new QPushButton(QCoreApplication::translate("Uebung", "Neue Übung …"), this);
    SpeichernKnopf
        = new QPushButton(QCoreApplication::translate("Uebung", "Ergebnisse speichern …"), this);
    reihe2->addWidget(NeuKnopf);
    reihe2->addWidget(SpeichernKnopf);
    spalte->addLayout(reihe2);

    // The buttons are passed on as signals, so the window itself decides nothing about the
    // exercise.
    connect(AufloesenKnopf, &QPushButton::clicked, this, &UebungsFenster::AufloesenGewuenscht);
    connect(NeuKnopf, &QPushButton::clicked, this, &UebungsFenster::NeuGewuenscht);
    connect(SpeichernKnopf, &QPushButton::clicked, this, &UebungsFenster::SpeichernGewuenscht);
    connect(BeendenKnopf, &QPushButton::clicked, this, &UebungsFenster::BeendenGewuenscht);
    resize(470, 460);
}

// A null uebung means that no exercise is running; ergebnisse is shown in both cases and may be
// empty. Both are read during the call and neither is kept, so the caller may change or delete
// them afterwards.
void UebungsFenster::Anzeigen(const Uebung* uebung, std::span<const ErgebnisZeile> ergebnisse)
{
    // The one thing remembered between calls; closeEvent needs it to know whether there is an
    // exercise to end.
    aktiv_ = uebung != nullptr;
    const std::string dezimal = AnzeigeDezimalzeichen();
    if (uebung) {
        const UebungsAufgabe& aufgabe = uebung->Aufgabe();
        // A scenario exercise is named by its file, the others by number and kind.
        TitelLabel->setText(aufgabe.Art == UebungsArt::Szenario
                ? QCoreApplication::translate("Uebung", "Übung aus Szenario %1")
                      .arg(Text(aufgabe.Szenario))
                : QCoreApplication::translate("Uebung", "Übung %1 – %2")
                      .arg(aufgabe.Nummer)
                      .arg(Text(UebungsArtText(aufgabe.Art))));
        // Serves as the row count and picks singular or plural below: with 4 readings and no guess
        // the line reads "4 Messungen · noch kein Tipp". Once there is a result, its text takes
        // the place of that line.
        const auto anzahl = static_cast<int>(uebung->Messungen().size());
        if (const auto& ergebnis = uebung->Ergebnis())
            StandLabel->setText(QCoreApplication::translate("Uebung", "Aufgelöst: %1")
                                    .arg(Text(ErgebnisText(*ergebnis, dezimal))));
        else
            StandLabel->setText(
                QCoreApplication::translate("Uebung", "%1 · %2")
                    .arg(anzahl == 1
                            ? QCoreApplication::translate("Uebung", "1 Messung")
                            : QCoreApplication::translate("Uebung", "%1 Messungen").arg(anzahl))
                    .arg(uebung->Tipp() ? QCoreApplication::translate("Uebung", "Tipp gesetzt")
                                        : QCoreApplication::translate("Uebung", "noch kein Tipp")));
        // Sets the rows before the cells are filled. If a new exercise has fewer readings than the
        // last one, the surplus rows and their items go here.
        MessungenTabelle->setRowCount(anzahl);
        for (int i = 0; i < anzahl; ++i) {
            const Messung& m = uebung->Messungen()[static_cast<std::size_t>(i)];
            Zeile(MessungenTabelle, i,
                { QString::number(i + 1), Meter(m.R), Prozent(m.RWert), Meter(m.G),
                    Prozent(m.GWert), Stufe(m.Stufe) });
        }
        // Keeps the newest reading in view when the table is longer than its space.
        if (anzahl > 0)
            MessungenTabelle->scrollToBottom();
    } else {
        TitelLabel->setText(QCoreApplication::translate("Uebung", "Keine Übung"));
        StandLabel->setText(QString());
        MessungenTabelle->setRowCount(0);
    }
    ErgebnisTabelle->setRowCount(static_cast<int>(ergebnisse.size()));
    for (std::size_t i = 0; i < ergebnisse.size(); ++i) {
        const ErgebnisZeile& z = ergebnisse[i];
        // Values that may be absent appear as a dash. LeckImBereich has three states: the outer
        // test asks whether it was determined at all, the inner one gives "ja" or "nein".
        Zeile(ErgebnisTabelle, static_cast<int>(i),
            { QString::number(z.Nr),
                z.Art == UebungsArt::Szenario ? Text(z.Szenario) : QString::number(z.Nummer),
                Text(UebungsArtText(z.Art)), QString::number(z.Messungen),
                QCoreApplication::translate("Uebung", "%1 s").arg(RundenGerade(z.Sekunden)),
                z.Abstand ? Text(FestKomma(*z.Abstand, 0, dezimal) + " m")
                          : QCoreApplication::translate("Uebung", "–"),
                // From the leak map, once it has been shown after the reveal.
                z.Flaeche90 ? Text(FestKomma(*z.Flaeche90, 0, dezimal) + " m²")
                            : QCoreApplication::translate("Uebung", "–"),
                z.LeckImBereich ? (*z.LeckImBereich ? QCoreApplication::translate("Uebung", "ja")
                                                    : QCoreApplication::translate("Uebung", "nein"))
                                : QCoreApplication::translate("Uebung", "–") });
    }
    if (!ergebnisse.empty())
        ErgebnisTabelle->scrollToBottom();
    // Revealing is possible once per exercise, ending while one exists. Saving depends on the
    // results alone, so it still works after the exercise has ended.
    AufloesenKnopf->setEnabled(uebung && !uebung->Aufgeloest());
    BeendenKnopf->setEnabled(uebung != nullptr);
    SpeichernKnopf->setEnabled(!ergebnisse.empty());
}

// Handles keys that no child widget has used, Key_Enter being the one on the number pad. The
// signals go out whatever the state; the receiver has to ignore a request that does not fit.
void UebungsFenster::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit AufloesenGewuenscht();
        return;
    case Qt::Key_Escape:
        emit BeendenGewuenscht();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The signal is handled before the event is accepted: a directly connected receiver ends the
// exercise and calls Anzeigen with null, which also resets aktiv_.
void UebungsFenster::closeEvent(QCloseEvent* event)
{
    // Closing the exercise's window ends the exercise: nothing would be left to reveal it.
    if (aktiv_)
        emit BeendenGewuenscht();
    // Accepting hides the window. As WA_DeleteOnClose is not set, the object lives on and can be
    // shown again for the next exercise.
    event->accept();
}

} // namespace dachvis
