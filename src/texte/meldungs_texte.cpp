#include "texte/meldungs_texte.h"

namespace dachvis {

namespace {

std::string Zahl(const Meldung& meldung, std::size_t i)
{
    return i < meldung.Zahlen.size() ? std::to_string(meldung.Zahlen[i]) : std::string("?");
}

std::string Name(const Meldung& meldung, std::size_t i)
{
    return i < meldung.Namen.size() ? meldung.Namen[i] : std::string();
}

// "Datei <name>, Zeile <n>: " before what was found there.
std::string ZeilenText(const Meldung& meldung, const std::string& was)
{
    return "Datei " + meldung.Datei + ", Zeile " + Zahl(meldung, 0) + ": " + was;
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
    case MeldungsArt::SzenarioZuGross:
        return "Datei " + meldung.Datei + " ist zu groß für ein Szenario";
    case MeldungsArt::ZeileUnlesbar:
        return ZeilenText(meldung, "weder ein Abschnitt noch eine Zeile Schlüssel=Wert");
    case MeldungsArt::KeineZahl:
        return ZeilenText(meldung, Name(meldung, 0) + "=" + Name(meldung, 1) + " ist keine Zahl");
    case MeldungsArt::KeineGanzeZahl:
        return ZeilenText(
            meldung, Name(meldung, 0) + "=" + Name(meldung, 1) + " ist keine ganze Zahl");
    case MeldungsArt::EintragFehlt:
        return ZeilenText(meldung, "in [" + Name(meldung, 0) + "] fehlt " + Name(meldung, 1));
    case MeldungsArt::ArtAusserhalb:
        return ZeilenText(meldung, "Art=" + Name(meldung, 0) + " liegt nicht zwischen 0 und 4");
    case MeldungsArt::NichtEndlich:
        return "Datei " + meldung.Datei
            + " kann nicht erstellt werden: ein Wert ist keine endliche Zahl";
    }
    return {};
}

} // namespace dachvis
