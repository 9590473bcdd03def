#include "display/bild_datei.h"

namespace dachvis {

std::optional<Meldung> BildPruefen(const RgbBild& bild)
{
    if (bild.breite <= 0 || bild.hoehe <= 0)
        return Meldung { MeldungsArt::BildLeer, {}, {}, {} };
    const std::size_t zeile = 3 * static_cast<std::size_t>(bild.breite);
    if (bild.zeilenAbstand < zeile)
        return Meldung { MeldungsArt::BildZeilenUeberlappen, {}, {}, {} };
    const std::size_t zeilen = static_cast<std::size_t>(bild.hoehe) - 1;
    // The last row need not be followed by the rest of a stride.
    if (bild.pixel.size() < zeile || zeilen > (bild.pixel.size() - zeile) / bild.zeilenAbstand)
        return Meldung { MeldungsArt::BildUnvollstaendig, {}, {}, {} };
    return std::nullopt;
}

} // namespace dachvis
