#include "display/bild_datei.h"

namespace dachvis {

std::optional<std::string> BildPruefen(const RgbBild& bild)
{
    if (bild.breite <= 0 || bild.hoehe <= 0)
        return "Das Bild ist leer.";
    const std::size_t zeile = 3 * static_cast<std::size_t>(bild.breite);
    if (bild.zeilenAbstand < zeile)
        return "Die Bildzeilen überlappen sich.";
    const std::size_t zeilen = static_cast<std::size_t>(bild.hoehe) - 1;
    // The last row need not be followed by the rest of a stride.
    if (bild.pixel.size() < zeile || zeilen > (bild.pixel.size() - zeile) / bild.zeilenAbstand)
        return "Die Bilddaten sind unvollständig.";
    return std::nullopt;
}

} // namespace dachvis
