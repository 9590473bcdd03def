#include "texte/meldungs_texte.h"

namespace dachvis {

namespace {

std::string Zahl(const Meldung& meldung, std::size_t i)
{
    return i < meldung.Zahlen.size() ? std::to_string(meldung.Zahlen[i]) : std::string("?");
}

} // namespace

std::string MeldungsText(const Meldung& meldung)
{
    switch (meldung.Art) {
    case MeldungsArt::DateiNichtGeoeffnet:
        return "Datei " + meldung.Datei + " kann nicht geöffnet werden";
    case MeldungsArt::DateiNichtErstellt:
        return "Datei " + meldung.Datei + " kann nicht erstellt werden";
    case MeldungsArt::StoerungenAusgelassen:
        return "Die Datei enthält " + Zahl(meldung, 0) + " Störungen. Geladen wurden die ersten "
            + Zahl(meldung, 1) + ", die übrigen " + Zahl(meldung, 2) + " wurden ausgelassen.";
    }
    return {};
}

} // namespace dachvis
