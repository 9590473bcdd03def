// The leak map in the window: Extras › "Leckkarte" computes, from the readings the probe log
// holds, where the leak can be, beside the window, and shows it over the field. Owned by the
// main window (as its child object).
#pragma once

#include "analyse/messungen.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QAction;
class QShortcut;
class QTimer;

namespace dachvis {

class TMainForm;
struct MessEintrag;

// The readings in the log: each pair a click completed, with both probes where they stood
// then. Pairs of the corner reset that activating the window makes are no readings.
std::vector<SondenMessung> MessungenAusProtokoll(const std::vector<MessEintrag>& eintraege);

class LeckSuche : public QObject
{
    Q_OBJECT
public:
    // Adds the entry to the window's Extras menu (section "Anzeige").
    explicit LeckSuche(TMainForm& fenster);
    ~LeckSuche() override;

    QAction* KarteAktion() const { return karte_; }

    // The map on or off, as the menu entry does. On: computed beside the window from the
    // readings of the probe log, and again whenever they change. Off: gone from the picture.
    void KarteSchalten(bool an);
    bool Rechnet() const { return lauf_ != nullptr; }
    // Stops a computation that runs (Escape does it too); the map shown stays as it was.
    void Abbrechen();

signals:
    // A computation has ended, done or not; the status bar says how.
    void Berechnet();

private:
    struct Lauf;

    void MessungenGeaendert();
    void Starten();
    void Fortschritt();
    void Abschliessen();

    TMainForm& fenster_;
    QAction* karte_ = nullptr;
    QTimer* uhr_ = nullptr;
    QShortcut* abbrechen_ = nullptr;
    std::unique_ptr<Lauf> lauf_;
    // The readings of the map shown or being computed; new ones start a computation anew.
    std::vector<SondenMessung> messungen_;
    // Readings changed while a computation ran: it is stopped, and the next one starts when
    // it has ended.
    bool nochmal_ = false;
};

} // namespace dachvis
