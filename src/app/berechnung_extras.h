// The Extras menu's section "Berechnung": the direct solve of the field and the export of the
// grid's values as a table. Owned by the main window (as its child object).
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QFileDialog;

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

    // Solves the grid directly, draws the field and shows the time and the sweep's distance
    // from the result in the status bar. Does nothing while a calculation runs or in the edit
    // mode, where the calculate button is hidden too.
    void SofortLoesen();
    // Asks for a file name and writes the grid's values there.
    void WerteExportieren();

    // Shows the save dialog of the value table; nothing on cancel. Set to the real dialog;
    // tests put their own choice in its place.
    std::function<std::optional<QString>()> WerteDialogZeigen;

private:
    bool LoesenErlaubt() const;

    TMainForm& fenster_;
    QAction* loesen_ = nullptr;
    QAction* exportieren_ = nullptr;
    QFileDialog* dialog_ = nullptr;
};

} // namespace dachvis
