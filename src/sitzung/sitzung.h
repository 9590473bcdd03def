// What the program shows and edits, and what it is doing now, and so what a user may do now.
// The window shows the session and turns every click, key, drop and command-line file into an
// action and asks here first; disabled widgets only show the mode, they do not enforce it (a
// drop or a shortcut goes around them).
#pragma once

#include "analyse/leck_karte.h"
#include "analyse/ueberlagerung.h"
#include "display/farb_tabelle.h"
#include "display/sonden.h"
#include "model/dach_modell.h"
#include "stoerungen/stoerung.h"
#include "szenario/bearbeitungs_verlauf.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
    // The leak map: computed from the readings and shown over the field.
    LeckkarteZeigen,
    // The probe pair whose reading would narrow the map down most, computed beside the window.
    NaechsteMessung,
    // Readings from a file for the map, in place of the probe log's.
    MessungenOeffnen,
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
    // What is shown and edited ---------------------------------------------------------------
    // The roof: its parameters, the grid and the calculation's settings.
    DachModell& Modell() { return modell_; }
    const DachModell& Modell() const { return modell_; }
    // The colours of the picture, from the scheme chosen.
    TFarbTabelle& Farben() { return farben_; }
    const TFarbTabelle& Farben() const { return farben_; }
    // The two probes; zero until the window's first activation puts them to their corners.
    TSonde& RSonde() { return rSonde_; }
    const TSonde& RSonde() const { return rSonde_; }
    TSonde& GSonde() { return gSonde_; }
    const TSonde& GSonde() const { return gSonde_; }
    // The disturbances as boxes of the picture at its present size; burnt into the grid when
    // the edit mode is left.
    TStoerungsListe& Stoerungen() { return stoerungen_; }
    const TStoerungsListe& Stoerungen() const { return stoerungen_; }
    // The picture has changed its size from alt to neu: the boxes keep their places on the roof.
    // They are derived from the list as last taken at a size, so no rounding adds up however
    // often the size changes, and at the size they were made for they are back on their very
    // pixels. A list changed since (drawn, moved, loaded) is taken anew at alt.
    void StoerungenMitnehmen(FlaechenGroesse alt, FlaechenGroesse neu);
    // The final status text of the last calculation as the status bar showed it; empty until
    // one has finished.
    const std::string& LetzterEndText() const { return letzterEndText_; }
    void LetzterEndTextSetzen(std::string text) { letzterEndText_ = std::move(text); }
    // The overlays chosen for the picture.
    const UeberlagerungsWahl& Ueberlagerungen() const { return ueberlagerungen_; }
    void UeberlagerungenSetzen(const UeberlagerungsWahl& wahl) { ueberlagerungen_ = wahl; }
    // The leak map as last computed from the readings; null while none is shown.
    const LeckKarte* Leckkarte() const { return leckKarte_ ? &*leckKarte_ : nullptr; }
    void LeckkarteSetzen(std::optional<LeckKarte> karte) { leckKarte_ = std::move(karte); }
    // The probe pair suggested for the next reading; null while none is marked.
    const SondenMessung* Vorschlag() const { return vorschlag_ ? &*vorschlag_ : nullptr; }
    void VorschlagSetzen(std::optional<SondenMessung> paar) { vorschlag_ = paar; }

    // The mode -------------------------------------------------------------------------------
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
    DachModell modell_;
    TFarbTabelle farben_ {};
    TSonde rSonde_;
    TSonde gSonde_;
    TStoerungsListe stoerungen_;
    // The list as last taken at a size of the picture: the places of the boxes on the roof.
    ListenStand listenBezug_;
    std::string letzterEndText_;
    UeberlagerungsWahl ueberlagerungen_;
    std::optional<LeckKarte> leckKarte_;
    std::optional<SondenMessung> vorschlag_;

    bool bearbeiten_ = false;
    int rechenTiefe_ = 0;
    bool loesen_ = false;
    UebungsStand uebung_ = UebungsStand::Keine;
};

// The action's name for tests and messages that list actions.
std::string_view AktionsName(Aktion aktion);

} // namespace dachvis
