/*
 * Converts between the disturbance list and its plain sequence of fixed-size records, in memory
 * and on disk. Both ways of loading pass the leading bytes and the total length to one routine,
 * which fills the slots and counts what did not fit. Saving builds all bytes first and then hands
 * them over for writing in one piece. Failures come back as messages for the caller to show.
 */
#include "stoerungen/par_datei.h"

#include "platform/sichere_datei.h"
#include "stoerungen/stoerung.h"

#include <algorithm>
#include <fstream>

namespace dachvis {

namespace {

// Only the first MaxStoerungen records are kept; the rest of a file is only counted.
constexpr std::size_t BehalteneBytes = MaxStoerungen * StoerungSatzGroesse;

// Caps a count at the largest 32-bit signed value, so the cast to int cannot turn a huge file's
// count negative.
int Begrenzt(std::uintmax_t n)
{
    constexpr std::uintmax_t grenze = 0x7FFFFFFF;
    return static_cast<int>(std::min(n, grenze));
}

// kopf must hold at least the records that will be loaded, while gesamtBytes may be far larger.
// Both callers meet this by passing the smaller of the total and BehalteneBytes.
ParLadeErgebnis Einlesen(
    std::span<const std::uint8_t> kopf, std::uintmax_t gesamtBytes, TStoerungsListe& liste)
{
    // Whole records only: 130 bytes give 2 records and leave 18 bytes unused, and 5656 bytes give
    // 101 records, of which 100 are loaded and 1 is counted as left out.
    const std::uintmax_t saetze = gesamtBytes / StoerungSatzGroesse;
    const int geladen = static_cast<int>(std::min<std::uintmax_t>(saetze, MaxStoerungen));

    liste.Anzahl = 0;
    for (int k = 1; k <= geladen; ++k) {
        const auto satz = kopf.subspan(static_cast<std::size_t>(k - 1) * StoerungSatzGroesse)
                              .first<StoerungSatzGroesse>();
        liste.Stoerung(k) = StoerungAusSatz(satz);
        liste.Anzahl = static_cast<std::uint8_t>(k);
    }
    liste.Selektiert = 0;

    ParLadeErgebnis ergebnis;
    ergebnis.Geladen = geladen;
    ergebnis.Ausgelassen = Begrenzt(saetze - static_cast<std::uintmax_t>(geladen));
    return ergebnis;
}

} // namespace

ParLadeErgebnis ParLesen(std::span<const std::uint8_t> daten, TStoerungsListe& liste)
{
    return Einlesen(daten.first(std::min(daten.size(), BehalteneBytes)), daten.size(), liste);
}

ParLadeErgebnis ParDateiLaden(const std::filesystem::path& datei, TStoerungsListe& liste)
{
    // Prepared up front for every failing return. All of these come before Einlesen, the first
    // place that touches the list.
    ParLadeErgebnis fehler;
    fehler.Fehler = Meldung { MeldungsArt::DateiNichtGeoeffnet, datei.string(), {}, {} };

    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        return fehler;

    // Read to the end, keeping the first records and counting the rest, so that the count of
    // records left out is right however large the file is.
    std::vector<std::uint8_t> kopf(BehalteneBytes);
    std::uintmax_t gesamt = 0;
    std::vector<char> puffer(std::size_t { 64 } * 1024);
    for (;;) {
        ein.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        const auto gelesen = static_cast<std::size_t>(ein.gcount());
        // Only the start of the file is copied: the first block can fill all of kopf, and later
        // blocks then just add to gesamt.
        if (gesamt < BehalteneBytes) {
            const std::size_t nimm = std::min<std::size_t>(gelesen, BehalteneBytes - gesamt);
            std::copy_n(puffer.begin(), nimm, kopf.begin() + static_cast<std::ptrdiff_t>(gesamt));
        }
        gesamt += gelesen;
        if (ein.bad())
            return fehler; // a directory or a read error: nothing of it is trusted
        // The last, short read sets the fail bit along with the end bit, so the end must be tested
        // before fail(); otherwise every file would count as unreadable.
        if (ein.eof())
            break;
        if (ein.fail())
            return fehler;
    }

    kopf.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(gesamt, BehalteneBytes)));
    return Einlesen(kopf, gesamt, liste);
}

Meldung AusgelassenMeldung(const ParLadeErgebnis& ergebnis)
{
    return { MeldungsArt::StoerungenAusgelassen, {},
        { ergebnis.Geladen + ergebnis.Ausgelassen, ergebnis.Geladen, ergebnis.Ausgelassen }, {} };
}

std::vector<std::uint8_t> ParBytes(const TStoerungsListe& liste)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(liste.InGebrauch()) * StoerungSatzGroesse);
    // Slot order has to survive saving, because it decides which of two overlapping disturbances
    // wins.
    for (int k = 1; k <= liste.InGebrauch(); ++k) {
        const StoerungSatz satz = SatzAusStoerung(liste.Stoerung(k));
        bytes.insert(bytes.end(), satz.begin(), satz.end());
    }
    return bytes;
}

std::optional<Meldung> ParDateiSpeichern(
    const std::filesystem::path& datei, const TStoerungsListe& liste)
{
    const std::vector<std::uint8_t> bytes = ParBytes(liste);
    // A result that tests true means the writing failed.
    if (DateiSicherSchreiben(datei, bytes))
        return Meldung { MeldungsArt::DateiNichtErstellt, datei.string(), {}, {} };
    return std::nullopt;
}

} // namespace dachvis
