#include "sitzung/sitzung.h"

#include <cassert>

namespace dachvis {

namespace {

using A = Aktion;
using V = Verweigerung;

// What a solve beside the window leaves possible: whatever only reads the grid it has not yet
// written back. Everything that would change the grid, the list or the roof waits for it.
V WaehrendLoesen(Aktion aktion)
{
    switch (aktion) {
    case A::BildSpeichern:
    case A::WerteExportieren:
    case A::BerichtSpeichern:
    case A::SzenarioSpeichern:
    case A::UeberlagerungWaehlen:
    case A::LeckkarteZeigen:
    case A::MessungenOeffnen:
        return V::Keine;
    default:
        return V::Loest;
    }
}

// An exercise keeps the roof, the list and the hidden field to itself until it ends; once
// revealed, the picture (leak and guess in it) may be saved, and the leak map of the
// exercise's readings shown over its roof.
V WaehrendUebung(Aktion aktion, UebungsStand stand)
{
    switch (aktion) {
    case A::UebungStarten:
    case A::UebungBeenden:
        return V::Keine;
    case A::UebungAufloesen:
        return stand == UebungsStand::Verdeckt ? V::Keine : V::KeineUebung;
    case A::BildSpeichern:
    case A::LeckkarteZeigen:
        return stand == UebungsStand::Aufgeloest ? V::Keine : V::Uebung;
    default:
        return V::Uebung;
    }
}

} // namespace

void Sitzung::StoerungenMitnehmen(FlaechenGroesse alt, FlaechenGroesse neu)
{
    // A paint area without pixels holds no places; the boxes wait for one that has.
    const int anzahl = stoerungen_.InGebrauch();
    if (alt == neu || !alt.Bekannt() || !neu.Bekannt() || anzahl == 0)
        return;
    const auto bezug = [this](int k) -> const TStoerung& {
        return listenBezug_.Stoerungen[static_cast<std::size_t>(k - 1)];
    };
    // Whatever the list is now at the old size, unless it is what the last taken list gives
    // there: then that one stays the source, and no rounding adds up.
    bool wieGenommen = listenBezug_.Flaeche.Bekannt()
        && listenBezug_.Stoerungen.size() == static_cast<std::size_t>(anzahl);
    for (int k = 1; wieGenommen && k <= anzahl; ++k)
        wieGenommen = SatzAusStoerung(AufFlaeche(bezug(k), listenBezug_.Flaeche, alt))
            == SatzAusStoerung(stoerungen_.Stoerung(k));
    if (!wieGenommen)
        listenBezug_ = ListenStand::Von(stoerungen_, alt);
    for (int k = 1; k <= anzahl; ++k)
        stoerungen_.Stoerung(k) = AufFlaeche(bezug(k), listenBezug_.Flaeche, neu);
}

Modus Sitzung::AktuellerModus() const
{
    if (loesen_)
        return Modus::Loesen;
    if (uebung_ == UebungsStand::Verdeckt)
        return Modus::UebungVerdeckt;
    if (uebung_ == UebungsStand::Aufgeloest)
        return Modus::UebungAufgeloest;
    if (rechenTiefe_ > 0)
        return Modus::Rechnen;
    if (bearbeiten_)
        return Modus::Bearbeiten;
    return Modus::Normal;
}

Verweigerung Sitzung::Grund(Aktion aktion) const
{
    if (loesen_)
        return WaehrendLoesen(aktion);
    if (uebung_ != UebungsStand::Keine)
        return WaehrendUebung(aktion, uebung_);
    switch (aktion) {
    case A::UebungAufloesen:
    case A::UebungBeenden:
        return V::KeineUebung;
    case A::LeckkarteZeigen:
    case A::MessungenOeffnen:
        // The map is of the roof as the grid holds it: not of boxes not yet burnt in.
        return bearbeiten_ ? V::Bearbeitet : V::Keine;
    case A::NaechsteMessung:
        // As for the map, and not beside a sweep that would want the machine to itself.
        if (rechenTiefe_ > 0)
            return V::Rechnet;
        return bearbeiten_ ? V::Bearbeitet : V::Keine;
    case A::SofortLoesen:
    case A::UebungStarten:
        // Both replace the grid at once: not under a running sweep, nor over a list that
        // has not been burnt in yet.
        if (rechenTiefe_ > 0)
            return V::Rechnet;
        if (bearbeiten_)
            return V::Bearbeitet;
        return V::Keine;
    default:
        // Everything else the old program allowed in the edit mode and inside a run.
        return V::Keine;
    }
}

void Sitzung::RechnenEndet()
{
    assert(rechenTiefe_ > 0 && "a run ends that never began");
    if (rechenTiefe_ > 0)
        --rechenTiefe_;
}

std::string_view AktionsName(Aktion aktion)
{
    switch (aktion) {
    case A::Rechnen:
        return "Rechnen";
    case A::SofortLoesen:
        return "SofortLoesen";
    case A::BearbeitenUmschalten:
        return "BearbeitenUmschalten";
    case A::ListeAendern:
        return "ListeAendern";
    case A::EinstellungAendern:
        return "EinstellungAendern";
    case A::BildSpeichern:
        return "BildSpeichern";
    case A::WerteExportieren:
        return "WerteExportieren";
    case A::BerichtSpeichern:
        return "BerichtSpeichern";
    case A::SzenarioOeffnen:
        return "SzenarioOeffnen";
    case A::SzenarioSpeichern:
        return "SzenarioSpeichern";
    case A::DateiOeffnen:
        return "DateiOeffnen";
    case A::Rueckgaengig:
        return "Rueckgaengig";
    case A::Wiederherstellen:
        return "Wiederherstellen";
    case A::UeberlagerungWaehlen:
        return "UeberlagerungWaehlen";
    case A::UebungStarten:
        return "UebungStarten";
    case A::UebungAufloesen:
        return "UebungAufloesen";
    case A::UebungBeenden:
        return "UebungBeenden";
    case A::LeckkarteZeigen:
        return "LeckkarteZeigen";
    case A::NaechsteMessung:
        return "NaechsteMessung";
    case A::MessungenOeffnen:
        return "MessungenOeffnen";
    case A::Anzahl_:
        break;
    }
    return "?";
}

} // namespace dachvis
