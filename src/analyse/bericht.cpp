#include "analyse/bericht.h"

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
    if (BildPruefen(bild))
        return {};
    BerichtBild kopie;
    kopie.Breite = bild.breite;
    kopie.Hoehe = bild.hoehe;
    const std::size_t zeile = static_cast<std::size_t>(bild.breite) * 3;
    kopie.Rgb.reserve(zeile * static_cast<std::size_t>(bild.hoehe));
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
        return "konstant";
    if (art == 4)
        return "fließend";
    return "Art " + std::to_string(art);
}

std::string BerichtZeitpunkt(std::time_t zeit)
{
    std::tm ortszeit {};
    if (!localtime_r(&zeit, &ortszeit))
        return {};
    char text[64] {};
    std::snprintf(text, sizeof text, "%02d.%02d.%04d, %02d:%02d Uhr", ortszeit.tm_mday,
        ortszeit.tm_mon + 1, ortszeit.tm_year + 1900, ortszeit.tm_hour, ortszeit.tm_min);
    return text;
}

} // namespace dachvis
