/*
 * Turns a message, which carries a kind, a file, numbers and names, into one finished sentence.
 * MeldungsText picks a template by the kind, TextVorlage gives its wording in the current
 * language, and Einsetzen fills the placeholders. What a number or name means depends on the kind,
 * so whoever creates a message must fill them in the order used here. Kinds tied to a line of a
 * file go through ZeilenText, those with a system error through MitGrund.
 */
#include "texte/meldungs_texte.h"

#include "platform/text_vorlage.h"

#include <cstring>

namespace dachvis {

namespace {

// A number the message does not carry shows as "?", so a sentence still comes out and the vector
// is not read past its end.
std::string Zahl(const Meldung& meldung, std::size_t i)
{
    return i < meldung.Zahlen.size() ? std::to_string(meldung.Zahlen[i]) : std::string("?");
}

// A missing name leaves its place in the sentence empty.
std::string Name(const Meldung& meldung, std::size_t i)
{
    return i < meldung.Namen.size() ? meldung.Namen[i] : std::string();
}

// "Datei <name>, Zeile <n>: " before what was found there.
std::string ZeilenText(const Meldung& meldung, const std::string& was)
{
    // The finding arrives as a finished sentence part and takes the place of %3, as in "Datei
    // a.dach, Zeile 7: Art=9 liegt nicht zwischen 0 und 4". The line number must be Zahlen[0].
    return Einsetzen(
        TextVorlage("Meldung", "Datei %1, Zeile %2: %3"), { meldung.Datei, Zahl(meldung, 0), was });
}

// The template with the file for %1 and, when the message carries the system's error number,
// ": " and the system's words for it.
std::string MitGrund(const Meldung& meldung, const std::string& vorlage)
{
    std::string text = Einsetzen(vorlage, { meldung.Datei });
    // Here Zahlen[0] is an errno value, not a line number as in ZeilenText. Without one the
    // sentence ends after the template. The system's words come from strerror and do not pass
    // through the translator.
    if (!meldung.Zahlen.empty())
        text += std::string(": ") + std::strerror(static_cast<int>(meldung.Zahlen[0]));
    return text;
}

} // namespace

std::string MaximalzahlText()
{
    // The German literal is also the key the translator looks up, so a changed wording here needs
    // the same change in the translation, or the German text appears.
    return TextVorlage("Meldung", "Maximalzahl Störungen erreicht");
}

std::string MaximalzahlTitel()
{
    // The spaces around the word belong to the lookup key as well.
    return TextVorlage("Meldung", " Achtung  ");
}

std::string MeldungsText(const Meldung& meldung)
{
    const std::string& datei = meldung.Datei;
    // There is no default branch: a kind without a case reaches the end and gives an empty text.
    switch (meldung.Art) {
    case MeldungsArt::DateiNichtGeoeffnet:
        return Einsetzen(TextVorlage("Meldung", "Datei %1 kann nicht geöffnet werden"), { datei });
    case MeldungsArt::DateiNichtErstellt:
        return Einsetzen(TextVorlage("Meldung", "Datei %1 kann nicht erstellt werden"), { datei });
    case MeldungsArt::StoerungenAusgelassen:
        // The numbers are expected as total, loaded and left out: 103, 100 and 3 for a file of 103
        // records where the list holds 100.
        return Einsetzen(TextVorlage("Meldung",
                             "Die Datei enthält %1 Störungen. Geladen wurden die ersten %2, die "
                             "übrigen %3 wurden ausgelassen."),
            { Zahl(meldung, 0), Zahl(meldung, 1), Zahl(meldung, 2) });
    case MeldungsArt::SzenarioZuGross:
        return Einsetzen(
            TextVorlage("Meldung", "Datei %1 ist zu groß für ein Szenario"), { datei });
    case MeldungsArt::ZeileUnlesbar:
        return ZeilenText(
            meldung, TextVorlage("Meldung", "weder ein Abschnitt noch eine Zeile Schlüssel=Wert"));
    case MeldungsArt::KeineZahl:
        // Two templates are nested: the inner one joins key and value, the outer one adds file and
        // line. Namen[0] is the key and Namen[1] the text found, so "12,5" under Links reads
        // "Links=12,5 ist keine Zahl ...".
        return ZeilenText(meldung,
            // A scenario file writes its numbers with a point, whatever the desktop's separator.
            Einsetzen(TextVorlage("Meldung", "%1=%2 ist keine Zahl mit Dezimalpunkt (z. B. 12.5)"),
                { Name(meldung, 0), Name(meldung, 1) }));
    case MeldungsArt::KeineGanzeZahl:
        return ZeilenText(meldung,
            Einsetzen(TextVorlage("Meldung", "%1=%2 ist keine ganze Zahl"),
                { Name(meldung, 0), Name(meldung, 1) }));
    case MeldungsArt::EintragFehlt:
        // Here the first name is the section and the second the key, as in "in [STOERUNG2] fehlt
        // X2".
        return ZeilenText(meldung,
            Einsetzen(TextVorlage("Meldung", "in [%1] fehlt %2"),
                { Name(meldung, 0), Name(meldung, 1) }));
    case MeldungsArt::ArtAusserhalb:
        // The key is fixed in the template, so Namen[0] is the value, not the key as in the number
        // cases above.
        return ZeilenText(meldung,
            Einsetzen(TextVorlage("Meldung", "Art=%1 liegt nicht zwischen 0 und 4"),
                { Name(meldung, 0) }));
    case MeldungsArt::NichtEndlich:
        return Einsetzen(
            TextVorlage(
                "Meldung", "Datei %1 kann nicht erstellt werden: ein Wert ist keine endliche Zahl"),
            { datei });
    case MeldungsArt::ZielIstOrdner:
        // From here to NichtLesbar the sentence may end in the system's reason.
        return MitGrund(meldung, TextVorlage("Meldung", "Ziel ist ein Ordner: %1"));
    case MeldungsArt::Schreibgeschuetzt:
        return MitGrund(meldung, TextVorlage("Meldung", "Schreibgeschützt: %1"));
    case MeldungsArt::OrdnerFehlt:
        return MitGrund(meldung, TextVorlage("Meldung", "Ordner fehlt: %1"));
    case MeldungsArt::OrdnerSchreibgeschuetzt:
        return MitGrund(meldung, TextVorlage("Meldung", "Ordner schreibgeschützt: %1"));
    case MeldungsArt::KannNichtAnlegen:
        return MitGrund(meldung, TextVorlage("Meldung", "Kann nicht anlegen: %1"));
    case MeldungsArt::SchreibenFehlgeschlagen:
        return MitGrund(meldung, TextVorlage("Meldung", "Schreiben fehlgeschlagen: %1"));
    case MeldungsArt::NichtLesbar:
        return MitGrund(meldung, TextVorlage("Meldung", "Nicht lesbar: %1"));
    case MeldungsArt::KeineDatei:
        return Einsetzen(TextVorlage("Meldung", "Keine Datei: %1"), { datei });
    case MeldungsArt::Lesefehler:
        return Einsetzen(TextVorlage("Meldung", "Lesefehler: %1"), { datei });
    case MeldungsArt::UngueltigerEintrag:
        return Einsetzen(TextVorlage("Meldung", "Ungültiger Eintrag: [%1] %2"),
            { Name(meldung, 0), Name(meldung, 1) });
    case MeldungsArt::UngueltigerAbschnitt:
        // The file is not named in this sentence, although ZuletztSchreiben puts it into the
        // message; the section is what shows, as in "[SZENARIEN]".
        return Einsetzen(
            TextVorlage("Meldung", "Ungültiger Eintrag in [%1]"), { Name(meldung, 0) });
    case MeldungsArt::BildLeer:
        return TextVorlage("Meldung", "Das Bild ist leer.");
    case MeldungsArt::BildZeilenUeberlappen:
        return TextVorlage("Meldung", "Die Bildzeilen überlappen sich.");
    case MeldungsArt::BildUnvollstaendig:
        return TextVorlage("Meldung", "Die Bilddaten sind unvollständig.");
    case MeldungsArt::BitmapZuGross:
        return TextVorlage("Meldung", "Das Bild ist für eine Bitmap-Datei zu groß.");
    case MeldungsArt::BitmapOhneSpeicher:
        return TextVorlage("Meldung", "Zu wenig Speicher für die Bitmap-Datei.");
    case MeldungsArt::JpegFehler:
        // The detail in Namen[0] is inserted as it came, so only the words around it are
        // translated.
        return Einsetzen(TextVorlage("Meldung", "JPEG-Fehler: %1"), { Name(meldung, 0) });
    case MeldungsArt::PdfNichtErstellt:
        return Einsetzen(TextVorlage("Meldung", "PDF nicht erstellt: %1"), { Name(meldung, 0) });
    case MeldungsArt::Ausnahme:
        // The text is passed on unchanged, without a template, so it stays in the language it was
        // made in.
        return Name(meldung, 0);
    }
    return {};
}

} // namespace dachvis
