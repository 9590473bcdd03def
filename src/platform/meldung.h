// What the core has to tell: a kind, with the file and the numbers it concerns. The sentence
// is made from it at the edge (MeldungsText), in one wording, where it can be translated.
#pragma once

#include <string>
#include <vector>

namespace dachvis {

enum class MeldungsArt {
    // Datei could not be read.
    DateiNichtGeoeffnet,
    // Datei could not be written; an existing one is untouched.
    DateiNichtErstellt,
    // A file held more disturbances than the list takes. Zahlen: in the file, loaded, left out.
    StoerungenAusgelassen,
    // A scenario file larger than any scenario.
    SzenarioZuGross,
    // Scenario files, each at line Zahlen[0] of Datei:
    // a line that is neither a section nor key=value;
    ZeileUnlesbar,
    // Namen: key, value (cut short) — the value is no number, or no whole number;
    KeineZahl,
    KeineGanzeZahl,
    // Namen: section, key — the section lacks the key;
    EintragFehlt,
    // Namen: the value (cut short) — the kind of a disturbance is not 0 to 4.
    ArtAusserhalb,
    // Datei could not be written because a value is no finite number.
    NichtEndlich,
};

struct Meldung
{
    MeldungsArt Art {};
    std::string Datei;
    std::vector<long long> Zahlen;
    std::vector<std::string> Namen;

    friend bool operator==(const Meldung&, const Meldung&) = default;
};

} // namespace dachvis
