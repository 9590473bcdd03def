/*
 * Offers two checkable menu entries and remembers the pick in gewaehlt_, which stays empty until
 * one is made. A click runs Gewaehlt, which stores the pick through Waehlen and may show a note;
 * EinstellungenSpeichern writes it out later.
 */
#include "app/sprach_wahl.h"

#include "app/anwendung.h"
#include "app/extras_menu.h"
#include "platform/ini_datei.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>

namespace dachvis {

SprachWahl::SprachWahl(ExtrasMenu& extras, QWidget* fenster)
    : QObject(fenster)
    , fenster_(fenster)
{
    QMenu* menu = extras.Untermenu(ExtrasMenu::Abschnitt::Sprache, tr("Sprache"));
    menu->setObjectName(QStringLiteral("SprachMenu"));
    auto* gruppe = new QActionGroup(menu);
    gruppe->setExclusive(true);
    // Each language under its own name, whatever the language of the rest.
    deutsch_ = menu->addAction(QStringLiteral("Deutsch"));
    englisch_ = menu->addAction(QStringLiteral("English"));
    for (QAction* eintrag : { deutsch_, englisch_ }) {
        eintrag->setCheckable(true);
        gruppe->addAction(eintrag);
    }
    // setChecked does not emit triggered, so neither this line nor Waehlen brings up the note.
    Eintrag(AktiveSprache())->setChecked(true);
    connect(deutsch_, &QAction::triggered, this, [this] { Gewaehlt(Sprache::Deutsch); });
    connect(englisch_, &QAction::triggered, this, [this] { Gewaehlt(Sprache::Englisch); });
}

QAction* SprachWahl::Eintrag(Sprache sprache) const
{
    return sprache == Sprache::Englisch ? englisch_ : deutsch_;
}

Sprache SprachWahl::NaechsteSprache() const
{
    return gewaehlt_.value_or(AktiveSprache());
}

void SprachWahl::Waehlen(Sprache sprache)
{
    gewaehlt_ = sprache;
    Eintrag(sprache)->setChecked(true);
}

void SprachWahl::Gewaehlt(Sprache sprache)
{
    // Compared before Waehlen overwrites the pick. With German running, English gives the note, a
    // second click on English none, and going back to German none either.
    const bool neu = sprache != NaechsteSprache();
    Waehlen(sprache);
    if (!neu || sprache == AktiveSprache())
        return;
    QMessageBox::information(fenster_, QString::fromLatin1(ProgrammTitel),
        tr("Die Sprache wechselt beim nächsten Start von Dachvis."));
}

void SprachWahl::EinstellungenSpeichern(IniDatei& ini) const
{
    if (!gewaehlt_)
        return;
    // An entry already in the file is overwritten even with the desktop's language, as the old one
    // would win otherwise. Without an entry, a pick equal to the desktop's writes nothing.
    if (GewaehlteSprache(ini) || *gewaehlt_ != SpracheDerUmgebung())
        GewaehlteSpracheSchreiben(ini, *gewaehlt_);
}

} // namespace dachvis
