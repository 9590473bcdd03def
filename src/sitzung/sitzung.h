// What the program is doing now, and so what a user may do now. The window turns every click,
// key, drop and command-line file into an action and asks here first; disabled widgets only
// show the mode, they do not enforce it (a drop or a shortcut goes around them).
#pragma once

#include <cstdint>
#include <string_view>

namespace dachvis {

// The mode, strongest first when several are on at once: a calculation may run in the edit
// mode (its events nest), but nothing else may run beside a solve or an exercise.
enum class Modus : std::uint8_t {
    Normal,
    Bearbeiten, // the edit mode of the disturbances
    Rechnen, // a sweep run ("Neuberechnung")
    Loesen, // a direct solve runs beside the window
    UebungVerdeckt, // a search exercise, its field hidden
    UebungAufgeloest, // the exercise's field shown after "Auflösen"
};

// Everything a user can ask for, whichever control, key, menu entry or file it comes from.
enum class Aktion : std::uint8_t {
    Rechnen, // start a sweep run
    SofortLoesen,
    BearbeitenUmschalten, // the edit mode on or off
    ListeAendern, // place, move, resize, delete, dialog, PAR file
    EinstellungAendern, // the settings column, colour scheme and raster included
    BildSpeichern,
    WerteExportieren,
    BerichtSpeichern,
    SzenarioOeffnen, // dialog or the recent list
    SzenarioSpeichern,
    DateiOeffnen, // a drop or the file named on the command line
    Rueckgaengig,
    Wiederherstellen,
    UeberlagerungWaehlen, // overlays and the probe log
    UebungStarten,
    UebungAufloesen,
    UebungBeenden,
    Anzahl_
};

// Why an action is refused; Keine when it is allowed.
enum class Verweigerung : std::uint8_t {
    Keine,
    Rechnet,
    Bearbeitet,
    Loest,
    Uebung, // an exercise is on (hidden or revealed)
    KeineUebung, // an exercise action without an exercise, or Auflösen after it
};

enum class UebungsStand : std::uint8_t { Keine, Verdeckt, Aufgeloest };

class Sitzung
{
public:
    Modus AktuellerModus() const;

    Verweigerung Grund(Aktion aktion) const;
    bool Erlaubt(Aktion aktion) const { return Grund(aktion) == Verweigerung::Keine; }

    // The field's values may be shown (picture, cursor read-out, files): not while an
    // exercise hides them.
    bool FeldSichtbar() const { return uebung_ != UebungsStand::Verdeckt; }
    // Probe readings go into the probe log: not those of an exercise, which are its own.
    bool MessungenProtokollieren() const { return uebung_ == UebungsStand::Keine; }

    bool Bearbeitet() const { return bearbeiten_; }
    // Also nested runs: a run started from the events of another counts twice.
    bool Rechnet() const { return rechenTiefe_ > 0; }
    bool Loest() const { return loesen_; }
    UebungsStand Uebung() const { return uebung_; }

    void BearbeitenSetzen(bool an) { bearbeiten_ = an; }
    void RechnenBeginnt() { ++rechenTiefe_; }
    void RechnenEndet();
    void LoesenSetzen(bool an) { loesen_ = an; }
    void UebungSetzen(UebungsStand stand) { uebung_ = stand; }

private:
    bool bearbeiten_ = false;
    int rechenTiefe_ = 0;
    bool loesen_ = false;
    UebungsStand uebung_ = UebungsStand::Keine;
};

// The action's name for tests and messages that list actions.
std::string_view AktionsName(Aktion aktion);

} // namespace dachvis
