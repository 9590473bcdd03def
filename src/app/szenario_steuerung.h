// The main window's scenario files, the edit history of its disturbance list and the opening
// of files from outside (command line, drop): the Extras entries of the sections "Bearbeiten"
// and "Szenario" and what they do.
#pragma once

#include "szenario/bearbeitungs_verlauf.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QMimeData;

namespace dachvis {

class TMainForm;
struct FeldEingabe;

class SzenarioSteuerung : public QObject
{
    Q_OBJECT
public:
    // Adds the entries to the window's Extras menu, reads the last scenarios from the
    // settings file and starts to watch the paint area (drags) and the window (drops).
    explicit SzenarioSteuerung(TMainForm& form);

    // Show the open and save dialogs; nothing on cancel. Tests put their own choice here.
    std::function<std::optional<QString>()> OpenDialogZeigen;
    std::function<std::optional<QString>()> SaveDialogZeigen;

    // "Szenario öffnen …" and "Szenario speichern …" with their dialogs.
    void OeffnenClick();
    void SpeichernClick();

    // Loads a scenario: its values typed into their fields, the list replaced (converted to
    // pixels of the paint area as it is now), the grid rebuilt with the list burnt in, the list
    // shown as the present mode shows it. A file that is refused changes nothing and shows one
    // message. False then.
    bool SzenarioOeffnen(const QString& datei);
    // Saves the values and the list in metres; false (with the message shown) on failure.
    bool SzenarioSpeichern(const QString& datei);

    // A file handed over from outside: a PAR file is loaded as the load button does, with the
    // edit mode switched on first; anything else is opened as a scenario.
    void DateiOeffnen(const QString& datei);

    void Rueckgaengig();
    void Wiederherstellen();
    const BearbeitungsVerlauf& Verlauf() const { return verlauf_; }

    // A change of the list named name is over; vorher is the list before it.
    void Aufzeichnen(std::string_view name, ListenStand vorher);

    // Newest first, as the menu shows them.
    const std::vector<std::string>& Zuletzt() const { return zuletzt_; }
    // At the window's end: the last scenarios into the settings file, if they changed. No
    // event of the window is looked at afterwards.
    void Beenden();

    QAction* RueckgaengigAktion = nullptr;
    QAction* WiederherstellenAktion = nullptr;
    QAction* OeffnenAktion = nullptr;
    QAction* SpeichernAktion = nullptr;
    QMenu* ZuletztMenu = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Eingeben(const FeldEingabe& eingabe);
    void MenuAktualisieren();
    void ZuletztMerken(const QString& datei);
    std::optional<QString> DialogAusfuehren(bool speichern);

    TMainForm& form_;
    BearbeitungsVerlauf verlauf_;
    std::vector<std::string> zuletzt_;
    bool zuletztGeaendert_ = false;
    bool beendet_ = false;
};

// The file named on the command line (after Qt has taken its own options out): the first
// argument after the program's name that is no option; nothing when there is none.
std::optional<QString> StartDatei(const QStringList& argumente);

// The first local file of a drop that the window can open (a scenario or a PAR file).
std::optional<QString> AbgelegteDatei(const QMimeData* daten);

} // namespace dachvis
