// Extras › "Sprache": German or English. The pick is kept in the settings file and takes
// effect at the next start: the window's texts are set as its parts are built, and the
// capabilities keep some of them (hints, dialogs, the status bar's last text); a new start
// shows every one of them in the new language at once.
#pragma once

#include "platform/sprache.h"

#include <QObject>
#include <optional>

class QAction;

namespace dachvis {

class ExtrasMenu;
class IniDatei;

class SprachWahl : public QObject
{
    Q_OBJECT
public:
    // Adds the submenu, with the language the texts are in checked.
    SprachWahl(ExtrasMenu& extras, QWidget* fenster);

    // The language for the next start; what the settings file says, or the desktop's.
    Sprache NaechsteSprache() const;
    // A pick of the menu, as if made there, without the note that follows it.
    void Waehlen(Sprache sprache);

    // Puts the pick into the settings: only once the user picked one that differs from what
    // would be taken without it, or changed a pick the file held before.
    void EinstellungenSpeichern(IniDatei& ini) const;

    QAction* Eintrag(Sprache sprache) const;

private:
    void Gewaehlt(Sprache sprache);

    QWidget* fenster_;
    QAction* deutsch_ = nullptr;
    QAction* englisch_ = nullptr;
    std::optional<Sprache> gewaehlt_;
};

} // namespace dachvis
