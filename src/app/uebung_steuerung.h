// The search exercise in the main window: starts it from the Extras menu, hides the field,
// logs the readings, places the guess, reveals, and gives back the window's state of before.
// The main window owns it and calls it at a few points (paint cycle, mouse press, cursor
// read-out, activation, closing).
#pragma once

#include "app/uebung_fenster.h"
#include "model/feld_anzeige.h"
#include "uebung/uebung.h"
#include "uebung/uebung_raster.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLineEdit;

namespace dachvis {

class DachModell;
class TMainForm;
struct LeckKarte;

class UebungsSteuerung : public QObject
{
    Q_OBJECT
public:
    explicit UebungsSteuerung(TMainForm& form);
    ~UebungsSteuerung() override;

    // Solves the exercise's field in the model; false when it was stopped, and the exercise
    // does not start. Set to the direct solve; tests may put another in its place.
    std::function<bool(DachModell&)> FeldLoesen;

    // The dialogs, set to the real ones; tests put their own choice in their place.
    std::function<std::optional<UebungsWahl>(const UebungsWahl& vorschlag)> StartDialogZeigen;
    std::function<std::optional<QString>()> ErgebnisDialogZeigen;
    // The open dialog of "aus Szenario …"; nothing on cancel.
    std::function<std::optional<QString>()> SzenarioDialogZeigen;
    // Asked before revealing without a guess (an Enter too many would end the search);
    // true reveals.
    std::function<bool()> OhneTippFragen;
    // Seconds of a steady clock, for the time an attempt takes.
    std::function<double()> Uhr;
    // The clock that seeds a new exercise number.
    std::function<std::uint64_t()> NummernUhr;

    // Extras "Lecksuche üben …": the start dialog, then the exercise.
    void StartDialog();
    // Starts the exercise chosen; ends a running one first. False (and a message) when it
    // cannot start: in the edit mode, during a calculation, on a roof without room for a leak.
    bool Starten(const UebungsWahl& wahl);
    void Aufloesen();
    // Gives back grid, parameters, disturbance list, probes and texts of before the exercise.
    void Beenden();
    void ErgebnisseSpeichern();
    // The leak map of the revealed attempt's readings has been computed on its roof: its 90 %
    // area and whether the leak lay in it go into the attempt's results.
    void LeckkarteBewertet(const LeckKarte& karte);

    // An exercise is on (revealed or not).
    bool Aktiv() const { return uebung_ != nullptr; }
    // An exercise is on and its field is still hidden.
    bool Verdeckt() const;
    const Uebung* Laufend() const { return uebung_.get(); }
    const std::vector<ErgebnisZeile>& Ergebnisse() const { return ergebnisse_; }
    UebungsFenster* Fenster() const { return fenster_; }

    QAction* StartAktion = nullptr;
    QAction* AufloesenAktion = nullptr;
    QAction* BeendenAktion = nullptr;
    QAction* SpeichernAktion = nullptr;

    // Called by the main window. Each returns true when the exercise has handled the event
    // in the window's place.
    bool PaintBoxPaint();
    bool MausDruck(Qt::MouseButton knopf, Qt::KeyboardModifiers tasten, QPoint punkt);
    bool CursorAnzeigen(int x, int y);
    // The window has put the probes back to their corners.
    void SondenZurueckgesetzt();

private:
    std::optional<UebungsWahl> StartDialogAusfuehren(const UebungsWahl& vorschlag);
    std::optional<QString> SpeicherDialogAusfuehren();
    std::optional<QString> SzenarioDialogAusfuehren();
    // The exercise's grid for the choice, the scenario's roof taken over first; nothing (and a
    // message) when it cannot be built. The caller gives back the state of before.
    std::optional<UebungsAufgabe> AufgabeBauen(const UebungsWahl& wahl);
    QLineEdit* FeldEdit(Feld feld) const;
    void FeldTexteZurueck();
    void Sperren(bool sperren);
    void Anzeigen();
    const TStoerungsListe* Hindernisse() const;

    TMainForm& form_;
    UebungsFenster* fenster_ = nullptr;
    std::unique_ptr<Uebung> uebung_;
    UebungsVorher vorher_;
    std::array<QString, 2> statusVorher_;
    // A scenario's roof is shown in the settings column; the texts of before come back.
    std::array<QString, FeldAnzahl> feldTexteVorher_;
    // Actions of other capabilities switched off for the exercise, with their state before.
    std::vector<std::pair<QPointer<QAction>, bool>> gesperrt_;
    std::vector<ErgebnisZeile> ergebnisse_;
    UebungsWahl letzteWahl_;
};

} // namespace dachvis
