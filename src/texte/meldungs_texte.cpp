#include "texte/meldungs_texte.h"

#include <cstring>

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

// "<was> <Datei>" and, when the message carries the system's error number, ": " and the
// system's words for it.
std::string MitGrund(const Meldung& meldung, const std::string& was)
{
    std::string text = was + " " + meldung.Datei;
    if (!meldung.Zahlen.empty())
        text += std::string(": ") + std::strerror(static_cast<int>(meldung.Zahlen[0]));
    return text;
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
    case MeldungsArt::ZielIstOrdner:
        return MitGrund(meldung, "Ziel ist ein Ordner:");
    case MeldungsArt::Schreibgeschuetzt:
        return MitGrund(meldung, "Schreibgeschützt:");
    case MeldungsArt::OrdnerFehlt:
        return MitGrund(meldung, "Ordner fehlt:");
    case MeldungsArt::OrdnerSchreibgeschuetzt:
        return MitGrund(meldung, "Ordner schreibgeschützt:");
    case MeldungsArt::KannNichtAnlegen:
        return MitGrund(meldung, "Kann nicht anlegen:");
    case MeldungsArt::SchreibenFehlgeschlagen:
        return MitGrund(meldung, "Schreiben fehlgeschlagen:");
    case MeldungsArt::NichtLesbar:
        return MitGrund(meldung, "Nicht lesbar:");
    case MeldungsArt::KeineDatei:
        return "Keine Datei: " + meldung.Datei;
    case MeldungsArt::Lesefehler:
        return "Lesefehler: " + meldung.Datei;
    case MeldungsArt::UngueltigerEintrag:
        return "Ungültiger Eintrag: [" + Name(meldung, 0) + "] " + Name(meldung, 1);
    case MeldungsArt::UngueltigerAbschnitt:
        return "Ungültiger Eintrag in [" + Name(meldung, 0) + "]";
    case MeldungsArt::BildLeer:
        return "Das Bild ist leer.";
    case MeldungsArt::BildZeilenUeberlappen:
        return "Die Bildzeilen überlappen sich.";
    case MeldungsArt::BildUnvollstaendig:
        return "Die Bilddaten sind unvollständig.";
    case MeldungsArt::BitmapZuGross:
        return "Das Bild ist für eine Bitmap-Datei zu groß.";
    case MeldungsArt::BitmapOhneSpeicher:
        return "Zu wenig Speicher für die Bitmap-Datei.";
    case MeldungsArt::JpegFehler:
        return "JPEG-Fehler: " + Name(meldung, 0);
    case MeldungsArt::PdfNichtErstellt:
        return "PDF nicht erstellt: " + Name(meldung, 0);
    case MeldungsArt::Ausnahme:
        return Name(meldung, 0);
    }
    return {};
}

} // namespace dachvis
