// The edit history of the disturbance list: each change kept as the list before and after it,
// so that it can be taken back and done again. It lives only as long as the program runs and
// is written nowhere.
#pragma once

#include "platform/text_vorlage.h"
#include "stoerungen/param_umrechnung.h"
#include "stoerungen/stoerung.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dachvis {

// What the menu calls each kind of step ("Rückgängig: Verschieben"), in German; the menu shows
// it translated, as TextVorlage(SchrittKontext, name).
inline constexpr const char* SchrittKontext = "Bearbeitung";
inline constexpr std::string_view SchrittEinfuegen = DACHVIS_TEXT("Bearbeitung", "Einfügen");
inline constexpr std::string_view SchrittVerschieben = DACHVIS_TEXT("Bearbeitung", "Verschieben");
inline constexpr std::string_view SchrittGroesse = DACHVIS_TEXT("Bearbeitung", "Größe ändern");
inline constexpr std::string_view SchrittParameter
    = DACHVIS_TEXT("Bearbeitung", "Parameter ändern");
inline constexpr std::string_view SchrittLoeschen = DACHVIS_TEXT("Bearbeitung", "Löschen");
inline constexpr std::string_view SchrittParLaden = DACHVIS_TEXT("Bearbeitung", "Störungen laden");
inline constexpr std::string_view SchrittSzenarioLaden
    = DACHVIS_TEXT("Bearbeitung", "Szenario laden");

// The records of a list and which of them is selected; the drag state is no part of it.
struct ListenStand
{
    std::vector<TStoerung> Stoerungen; // slots 1 to Anzahl
    std::uint8_t Selektiert = 0;
    // The paint area the boxes' pixels belong to.
    FlaechenGroesse Flaeche;

    static ListenStand Von(const TStoerungsListe& liste, FlaechenGroesse flaeche = {});
    // Puts the records and the selection back and ends any drag, which was grabbed on a box
    // that may now stand elsewhere. For a paint area of another size than the stand's, the
    // boxes keep their places on the roof (AufFlaeche).
    void Zurueckschreiben(TStoerungsListe& liste, FlaechenGroesse flaeche = {}) const;
    // The same records, byte for byte as a PAR file would hold them; the selection does not
    // count, selecting is no edit.
    bool GleicheStoerungen(const TStoerungsListe& liste) const;
};

class BearbeitungsVerlauf
{
public:
    // Steps kept; the oldest goes when one more is recorded.
    static constexpr std::size_t MaxSchritte = 100;

    // A change named name took the list from vorher to what it is now, in a paint area of the
    // size flaeche. Nothing is recorded (false) when the records did not change. A step
    // recorded after an undo drops the steps that could have been redone.
    bool Aufzeichnen(std::string_view name, ListenStand vorher, const TStoerungsListe& jetzt,
        FlaechenGroesse flaeche = {});

    // The names of the steps that undo and redo would take, nothing when there is none.
    std::optional<std::string> RueckgaengigName() const;
    std::optional<std::string> WiederherstellenName() const;
    std::size_t RueckgaengigAnzahl() const { return position_; }
    std::size_t WiederherstellenAnzahl() const { return schritte_.size() - position_; }

    // Puts the list back as it was before the last step (after the next step), its boxes at
    // their places on the roof for a paint area of the size flaeche; false when there is
    // nothing to undo (redo).
    bool Rueckgaengig(TStoerungsListe& liste, FlaechenGroesse flaeche = {});
    bool Wiederherstellen(TStoerungsListe& liste, FlaechenGroesse flaeche = {});

private:
    struct Schritt
    {
        std::string Name;
        ListenStand Vorher;
        ListenStand Nachher;
    };
    std::deque<Schritt> schritte_;
    // Steps before this index are done, the ones from here on undone.
    std::size_t position_ = 0;
};

} // namespace dachvis
