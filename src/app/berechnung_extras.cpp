/*
 * Runs a direct solve on a worker thread against a copy of the grid while the window's thread
 * watches over it. SofortLoesen starts the thread and waits briefly; if that is not enough, a
 * timer calls Fortschritt until the result is there, and Abschliessen joins the thread and takes
 * the result over. A set lauf_ means that a solve is under way. Until Fertig is set, the two
 * threads communicate only through the atomics in Lauf. The export of the values is a separate
 * path and reports only failures.
 */
#include "app/berechnung_extras.h"

#include "analyse/werte_tabelle.h"
#include "app/extras_menu.h"
#include "app/main_form.h"
#include "app/main_form_teile.h"
#include "model/berechnung.h"
#include "model/direkt_loesung.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/toggle_gruppe.h"
#include "texte/meldungs_texte.h"
#include "texte/status_texte.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

namespace dachvis {

// The solve's own thread and what it shares with the window: its copy of the grid, the
// cancel flag, the progress, the result once done.
struct BerechnungExtras::Lauf
{
    std::unique_ptr<TRaster> Raster;
    std::atomic<bool> Abbrechen { false };
    std::atomic<double> Anteil { 0 };
    // The worker sets this last, after Ergebnis. Reading true here guarantees that the result and
    // the solved grid are visible to the window's thread, so neither may be read earlier.
    std::atomic<bool> Fertig { false };
    DirektErgebnis Ergebnis;
    // Has to be joined before the Lauf is destroyed, because destroying a joinable std::thread
    // terminates the program.
    std::thread Faden;
};

BerechnungExtras::BerechnungExtras(TMainForm& fenster)
    : QObject(&fenster)
    , fenster_(fenster)
{
    setObjectName(QStringLiteral("BerechnungExtras"));
    ExtrasMenu& extras = *fenster.Extras();
    loesen_ = extras.Aktion(
        ExtrasMenu::Abschnitt::Berechnung, tr("Sofort lösen"), [this] { SofortLoesen(); },
        QKeySequence(Qt::Key_F5));
    exportieren_ = extras.Aktion(ExtrasMenu::Abschnitt::Berechnung, tr("Werte exportieren …"),
        [this] { WerteExportieren(); });
    // The shortcut works with the menu closed, so the handler checks as well. While a solve
    // runs, the entry cancels it.
    connect(extras.Menu(), &QMenu::aboutToShow, this,
        [this] { loesen_->setEnabled(Loest() || LoesenErlaubt()); });
    uhr_ = new QTimer(this);
    uhr_->setInterval(50);
    connect(uhr_, &QTimer::timeout, this, [this] { Fortschritt(); });
    abbrechen_ = new QShortcut(QKeySequence(Qt::Key_Escape), &fenster);
    // Enabled only while a solve runs beside the window, so that Escape keeps its usual effect at
    // other times.
    abbrechen_->setEnabled(false);
    connect(abbrechen_, &QShortcut::activated, this, [this] {
        if (lauf_)
            lauf_->Abbrechen = true;
    });

    dialog_ = new QFileDialog(&fenster);
    dialog_->setAcceptMode(QFileDialog::AcceptSave);
    dialog_->setNameFilter(tr("CSV-Dateien (*.csv)"));
    dialog_->setDefaultSuffix(QStringLiteral("csv"));
    dialog_->setDirectory(QStringLiteral("."));
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    WerteDialogZeigen = [this]() -> std::optional<QString> {
        if (dialog_->exec() != QDialog::Accepted || dialog_->selectedFiles().isEmpty())
            return std::nullopt;
        return dialog_->selectedFiles().constFirst();
    };
}

BerechnungExtras::~BerechnungExtras()
{
    if (!lauf_)
        return;
    // The worker holds a reference to the Lauf, so it must have ended before lauf_ is freed; the
    // join blocks until the solve has returned.
    lauf_->Abbrechen = true;
    lauf_->Faden.join();
}

bool BerechnungExtras::LoesenErlaubt() const
{
    return fenster_.Darf(Aktion::SofortLoesen);
}

void BerechnungExtras::SofortLoesen()
{
    // The same entry cancels a solve that runs.
    if (lauf_) {
        lauf_->Abbrechen = true;
        // The flag is only a request: lauf_ stays set until Fortschritt sees Fertig and collects
        // the run.
        return;
    }
    if (!LoesenErlaubt())
        return;
    // Kept on the heap so that the worker's reference stays valid when Abschliessen moves the
    // pointer out of lauf_.
    lauf_ = std::make_unique<Lauf>();
    Lauf& lauf = *lauf_;
    lauf.Raster = std::make_unique<TRaster>(fenster_.Modell().Raster());
    DirektSteuerung steuerung;
    steuerung.Abbrechen = &lauf.Abbrechen;
    steuerung.Fortschritt = [&lauf](double anteil) { lauf.Anteil = anteil; };
    // steuerung is captured by value because this method may return while the solve goes on. The
    // Lauf it points into lives until the thread is joined.
    lauf.Faden = std::thread([&lauf, steuerung] {
        lauf.Ergebnis = DirektLoesen(*lauf.Raster, steuerung);
        lauf.Fertig = true;
    });

    // Blocks the window's thread for about Augenblick at most, looking once per millisecond. With
    // 0 the loop is never entered.
    const auto bis = std::chrono::steady_clock::now() + Augenblick;
    while (!lauf.Fertig && std::chrono::steady_clock::now() < bis)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (lauf.Fertig) {
        Abschliessen();
        return;
    }
    fenster_.SitzungsZustand().LoesenSetzen(true);
    fenster_.ModusZeigen();
    abbrechen_->setEnabled(true);
    Fortschritt();
    uhr_->start();
}

void BerechnungExtras::Fortschritt()
{
    if (!lauf_)
        return;
    if (lauf_->Fertig) {
        Abschliessen();
        return;
    }
    // The fraction is cut off, not rounded: a share of 0.427 shows as 42. The clamp keeps the
    // figure between 0 and 100 whatever the solver reports.
    const int prozent = static_cast<int>(std::clamp(lauf_->Anteil.load(), 0.0, 1.0) * 100);
    fenster_.StatusFeldSetzen(1, tr("Sofort lösen … %1 %  (Esc bricht ab)").arg(prozent));
}

void BerechnungExtras::Abschliessen()
{
    uhr_->stop();
    abbrechen_->setEnabled(false);
    // Taking the run out of lauf_ first makes Loest() false for everything called below. The local
    // pointer frees the Lauf on return.
    std::unique_ptr<Lauf> lauf = std::move(lauf_);
    lauf->Faden.join();
    // Must be read before the flag is cleared. SofortLoesen sets it only when a solve outlasts the
    // short wait, so a quick solve skips refreshing the mode.
    const bool nebenher = fenster_.SitzungsZustand().Loest();
    fenster_.SitzungsZustand().LoesenSetzen(false);
    if (nebenher)
        fenster_.ModusZeigen();
    // With any other status the window's grid stays as it was, and the copy is dropped together
    // with the Lauf.
    if (lauf->Ergebnis.Status == DirektStatus::Exakt) {
        fenster_.Modell().Raster() = *lauf->Raster;
        // The probes stay where the user put them, on top of the solved field.
        fenster_.NeuZeichnenMitSonden();
    }
    const QString text = QString::fromStdString(DirektStatusText(lauf->Ergebnis));
    fenster_.StatusFeldSetzen(1, text);
    // The report names the last final text, of a run or of this solve.
    fenster_.SitzungsZustand().LetzterEndTextSetzen(text.toStdString());
}

void BerechnungExtras::WerteExportieren()
{
    if (!fenster_.Darf(Aktion::WerteExportieren))
        return;
    // An unset function counts as a cancelled dialog.
    const std::optional<QString> name = WerteDialogZeigen ? WerteDialogZeigen() : std::nullopt;
    fenster_.NeuZeichnenMitSonden();
    if (!name)
        return;
    const std::filesystem::path datei(QFile::encodeName(*name).toStdString());
    const std::optional<Meldung> fehler
        = WerteTabelleSchreiben(datei, fenster_.Modell().Raster(), fenster_.Modell().Dach);
    if (!fehler)
        return;
    QMessageBox box(QMessageBox::Information, tr("Info"), tr("Werte nicht gespeichert"),
        QMessageBox::Ok, &fenster_);
    box.setInformativeText(QString::fromStdString(MeldungsText(*fehler)));
    box.exec();
    fenster_.NeuZeichnenMitSonden();
}

} // namespace dachvis
