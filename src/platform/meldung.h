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
};

struct Meldung
{
    MeldungsArt Art {};
    std::string Datei;
    std::vector<long long> Zahlen;

    friend bool operator==(const Meldung&, const Meldung&) = default;
};

} // namespace dachvis
