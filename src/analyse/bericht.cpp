/*
 * Gathers what the report prints, without drawing anything: an owned copy of the field picture,
 * the disturbances in metres, and the wording for a disturbance kind or a point in time. Wording
 * goes through TextVorlage, and Einsetzen fills in the values.
 */
#include "analyse/bericht.h"

#include "platform/text_vorlage.h"
#include "stoerungen/param_umrechnung.h"
#include "stoerungen/stoerung.h"

#include <cstdio>

namespace dachvis {

RgbBild BerichtBild::Ansicht() const
{
    return { Breite, Hoehe, static_cast<std::size_t>(Breite) * 3, Rgb };
}

BerichtBild BerichtBildAus(const RgbBild& bild)
{
    // A result from BildPruefen means the view is not valid; the copy below indexes the pixels
    // without further checks and relies on this.
    if (BildPruefen(bild))
        return {};
    BerichtBild kopie;
    kopie.Breite = bild.breite;
    kopie.Hoehe = bild.hoehe;
    const std::size_t zeile = static_cast<std::size_t>(bild.breite) * 3;
    kopie.Rgb.reserve(zeile * static_cast<std::size_t>(bild.hoehe));
    // Copied row by row because zeilenAbstand may exceed the pixel bytes: 5 pixels take 15 bytes,
    // so with a spacing of 16 one byte per row is left out.
    for (int y = 0; y < bild.hoehe; ++y) {
        const auto anfang = bild.pixel.begin()
            + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * bild.zeilenAbstand);
        kopie.Rgb.insert(kopie.Rgb.end(), anfang, anfang + static_cast<std::ptrdiff_t>(zeile));
    }
    return kopie;
}

std::vector<BerichtStoerung> BerichtStoerungen(
    const TStoerungsListe& liste, const Massstab& massstab)
{
    std::vector<BerichtStoerung> ergebnis;
    // The list counts from 1, and that position becomes the printed number.
    for (int k = 1; k <= liste.InGebrauch(); ++k) {
        const TStoerung& stoerung = liste.Stoerung(k);
        const ParamWerte werte = ParamAusStoerung(stoerung, massstab);
        ergebnis.push_back({ k, stoerung.Art, werte.Rund, werte.X1, werte.Y1, werte.X2, werte.Y2,
            werte.Widerstand });
    }
    return ergebnis;
}

std::string StoerungsArtText(std::uint8_t art)
{
    // The cell kinds the two insert buttons give their boxes.
    if (art == 1)
        return TextVorlage("Bericht", "konstant");
    if (art == 4)
        return TextVorlage("Bericht", "fließend");
    return Einsetzen(TextVorlage("Bericht", "Art %1"), { std::to_string(art) });
}

std::string BerichtZeitpunkt(std::time_t zeit)
{
    std::tm ortszeit {};
    if (!localtime_r(&zeit, &ortszeit))
        return {};
    const auto zweistellig = [](int zahl) {
        char text[16] {};
        std::snprintf(text, sizeof text, "%02d", zahl);
        return std::string(text);
    };
    char jahr[16] {};
    // tm_year counts from 1900 and tm_mon from 0, hence the additions here and below.
    std::snprintf(jahr, sizeof jahr, "%04d", ortszeit.tm_year + 1900);
    // Day, month, year, hour, minute: a language puts them in its own order.
    return Einsetzen(TextVorlage("Bericht", "%1.%2.%3, %4:%5 Uhr"),
        { zweistellig(ortszeit.tm_mday), zweistellig(ortszeit.tm_mon + 1), jahr,
            zweistellig(ortszeit.tm_hour), zweistellig(ortszeit.tm_min) });
}

} // namespace dachvis
