/*
 * Keeps undo and redo as whole copies of the list, with one index dividing the done steps from the
 * undone ones. A caller takes a copy before an edit and passes it to Aufzeichnen afterwards, which
 * adds the state after it. Undo and redo leave the steps alone: they write one copy back and move
 * the index.
 */
#include "szenario/bearbeitungs_verlauf.h"

#include <utility>

namespace dachvis {

ListenStand ListenStand::Von(const TStoerungsListe& liste, FlaechenGroesse flaeche)
{
    ListenStand stand;
    stand.Flaeche = flaeche;
    stand.Stoerungen.reserve(static_cast<std::size_t>(liste.InGebrauch()));
    for (int k = 1; k <= liste.InGebrauch(); ++k)
        stand.Stoerungen.push_back(liste.Stoerung(k));
    stand.Selektiert = liste.IstInListe(liste.Selektiert) ? liste.Selektiert : 0;
    return stand;
}

void ListenStand::Zurueckschreiben(TStoerungsListe& liste, FlaechenGroesse flaeche) const
{
    liste.Anzahl = 0;
    for (const TStoerung& s : Stoerungen) {
        if (liste.Anzahl >= MaxStoerungen)
            break;
        // Raised before the access, since slots count from 1.
        ++liste.Anzahl;
        liste.Stoerung(liste.Anzahl) = AufFlaeche(s, Flaeche, flaeche);
    }
    // Only valid after the refill, because IstInListe goes by the new Anzahl.
    liste.Selektiert = liste.IstInListe(Selektiert) ? Selektiert : 0;
    liste.ZiehModus = -1;
}

bool ListenStand::GleicheStoerungen(const TStoerungsListe& liste) const
{
    if (Stoerungen.size() != static_cast<std::size_t>(liste.InGebrauch()))
        return false;
    for (std::size_t i = 0; i < Stoerungen.size(); ++i) {
        // Compared as file bytes, so a NaN resistance equals itself, which == on doubles would
        // deny.
        if (SatzAusStoerung(Stoerungen[i])
            != SatzAusStoerung(liste.Stoerung(static_cast<int>(i) + 1)))
            return false;
    }
    return true;
}

bool BearbeitungsVerlauf::Aufzeichnen(std::string_view name, ListenStand vorher,
    const TStoerungsListe& jetzt, FlaechenGroesse flaeche)
{
    // Comes before the erase, so that an edit without effect keeps the steps that can be redone.
    if (vorher.GleicheStoerungen(jetzt))
        return false;
    schritte_.erase(schritte_.begin() + static_cast<std::ptrdiff_t>(position_), schritte_.end());
    schritte_.push_back({ std::string(name), std::move(vorher), ListenStand::Von(jetzt, flaeche) });
    if (schritte_.size() > MaxSchritte)
        schritte_.pop_front();
    // Set after the oldest step may have gone: the 101st step leaves 100, not 101.
    position_ = schritte_.size();
    return true;
}

std::optional<std::string> BearbeitungsVerlauf::RueckgaengigName() const
{
    if (position_ == 0)
        return std::nullopt;
    return schritte_[position_ - 1].Name;
}

std::optional<std::string> BearbeitungsVerlauf::WiederherstellenName() const
{
    if (position_ == schritte_.size())
        return std::nullopt;
    return schritte_[position_].Name;
}

bool BearbeitungsVerlauf::Rueckgaengig(TStoerungsListe& liste, FlaechenGroesse flaeche)
{
    if (position_ == 0)
        return false;
    // The step to undo lies just below the index, so undo lowers it first and redo raises it last.
    // From 3, undo writes Vorher of step 2, and redo then Nachher of the same step.
    --position_;
    schritte_[position_].Vorher.Zurueckschreiben(liste, flaeche);
    return true;
}

bool BearbeitungsVerlauf::Wiederherstellen(TStoerungsListe& liste, FlaechenGroesse flaeche)
{
    if (position_ == schritte_.size())
        return false;
    schritte_[position_].Nachher.Zurueckschreiben(liste, flaeche);
    ++position_;
    return true;
}

} // namespace dachvis
