// The Extras menu's section "Berechnung": the direct solve of the field and the export of the
// grid's values as a table. Owned by the main window (as its child object).
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFileDialog;
class QShortcut;
class QTimer;

namespace dachvis {

class TMainForm;

class BerechnungExtras : public QObject
{
    Q_OBJECT
public:
    // Adds the two actions to the window's Extras menu.
    explicit BerechnungExtras(TMainForm& fenster);

    QAction* SofortLoesenAktion() const { return loesen_; }
    QAction* WerteExportierenAktion() const { return exportieren_; }

    ~BerechnungExtras() override;

    // Solves the grid directly on a copy beside the window. What is done within a blink is
    // written back at once; a longer solve shows its progress in the status bar, keeps the
    // window answering (the session's mode holds back whatever would change the grid), and
    // is written back on completion only if it is proven exact. While it runs, the same
    // entry or Escape cancels it. Does nothing while a calculation runs or in the edit mode.
    void SofortLoesen();
    // A solve runs beside the window.
    bool Loest() const { return lauf_ != nullptr; }
    // Asks for a file name and writes the grid's values there.
    void WerteExportieren();

    // Shows the save dialog of the value table; nothing on cancel. Set to the real dialog;
    // tests put their own choice in its place.
    std::function<std::optional<QString>()> WerteDialogZeigen;

    // How long the window waits for a solve before it lets it run beside: no one notices that,
    // and a small roof is then solved as if it had never left the window. Tests of the solve
    // beside the window set 0, as a fast machine solves even the largest roof within a blink.
    std::chrono::milliseconds Augenblick { 150 };

private:
    struct Lauf;

    bool LoesenErlaubt() const;
    // Collects a finished solve: the grid written back when it is exact, the status text,
    // the mode back to what it was.
    void Abschliessen();
    void Fortschritt();

    TMainForm& fenster_;
    QAction* loesen_ = nullptr;
    QAction* exportieren_ = nullptr;
    QFileDialog* dialog_ = nullptr;
    std::unique_ptr<Lauf> lauf_;
    QTimer* uhr_ = nullptr;
    QShortcut* abbrechen_ = nullptr;
};

} // namespace dachvis
