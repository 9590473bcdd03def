/*
 * Turns a picture view into a complete bitmap in memory and hands those bytes to the safe file
 * writer. The encoder checks the view and the total size before it appends anything, then adds the
 * headers and fills in the pixel rows by index. Failures come back as a Meldung, with exhausted
 * memory during encoding reported separately from other exceptions.
 */
#include "display/bmp_datei.h"

#include "platform/sichere_datei.h"

#include <exception>
#include <limits>
#include <new>

namespace dachvis {

namespace {

constexpr std::uint32_t DateiKopfBytes = 14;
constexpr std::uint32_t InfoKopfBytes = 40;

// Shifts put the low byte first whatever the byte order of the machine.
void Wort(std::vector<std::uint8_t>& d, std::uint16_t w)
{
    d.push_back(static_cast<std::uint8_t>(w & 0xFF));
    d.push_back(static_cast<std::uint8_t>(w >> 8));
}

void Doppelwort(std::vector<std::uint8_t>& d, std::uint32_t w)
{
    for (int i = 0; i < 4; ++i)
        d.push_back(static_cast<std::uint8_t>((w >> (8 * i)) & 0xFF));
}

std::optional<Meldung> Kodieren(const RgbBild& bild, std::vector<std::uint8_t>& datei)
{
    if (auto fehler = BildPruefen(bild))
        return fehler;

    const std::uint64_t breite = static_cast<std::uint64_t>(bild.breite);
    // The padding equals breite % 4 because 3 * breite + breite % 4 is always a multiple of four:
    // 611 pixels take 1833 + 3 = 1836 bytes.
    const std::uint64_t zeile = 3 * breite + breite % 4;
    const std::uint64_t pixelBytes = zeile * static_cast<std::uint64_t>(bild.hoehe);
    const std::uint64_t gesamt = DateiKopfBytes + InfoKopfBytes + pixelBytes;
    // Past this check the narrowing casts to 32 bits below lose nothing.
    if (gesamt > std::numeric_limits<std::uint32_t>::max())
        return Meldung { MeldungsArt::BitmapZuGross, {}, {}, {} };

    datei.reserve(static_cast<std::size_t>(gesamt));
    // File header.
    datei.push_back('B');
    datei.push_back('M');
    Doppelwort(datei, static_cast<std::uint32_t>(gesamt));
    Wort(datei, 0);
    Wort(datei, 0);
    Doppelwort(datei, DateiKopfBytes + InfoKopfBytes);
    // Information header: positive height for bottom-up rows, no compression, no palette.
    Doppelwort(datei, InfoKopfBytes);
    Doppelwort(datei, static_cast<std::uint32_t>(bild.breite));
    Doppelwort(datei, static_cast<std::uint32_t>(bild.hoehe));
    Wort(datei, 1);
    Wort(datei, 24);
    Doppelwort(datei, 0);
    Doppelwort(datei, static_cast<std::uint32_t>(pixelBytes));
    Doppelwort(datei, 0);
    Doppelwort(datei, 0);
    Doppelwort(datei, 0);
    Doppelwort(datei, 0);

    // The rows bottom up, each pixel blue, green, red, each row padded with zeros to a
    // multiple of four bytes.
    std::size_t an = datei.size();
    // Resizing fills the new bytes with zeros, so the padding is only skipped below, never
    // written; an still marks the end of the headers, byte 54.
    datei.resize(static_cast<std::size_t>(gesamt));
    std::uint8_t* ziel = datei.data();
    const std::size_t polster = static_cast<std::size_t>(breite % 4);
    for (int y = bild.hoehe - 1; y >= 0; --y) {
        const std::uint8_t* p
            = bild.pixel.data() + static_cast<std::size_t>(y) * bild.zeilenAbstand;
        for (int x = 0; x < bild.breite; ++x, p += 3, an += 3) {
            ziel[an] = p[2];
            ziel[an + 1] = p[1];
            ziel[an + 2] = p[0];
        }
        an += polster;
    }
    return std::nullopt;
}

} // namespace

std::optional<Meldung> BmpKodieren(const RgbBild& bild, std::vector<std::uint8_t>& datei)
{
    // Kodieren appends, so it must start from an empty vector; its early returns then leave it
    // empty too.
    datei.clear();
    try {
        return Kodieren(bild, datei);
    } catch (const std::bad_alloc&) {
        datei.clear();
        return Meldung { MeldungsArt::BitmapOhneSpeicher, {}, {}, {} };
    }
}

std::optional<Meldung> BmpSchreiben(const std::filesystem::path& ziel, const RgbBild& bild)
{
    try {
        std::vector<std::uint8_t> datei;
        if (auto fehler = BmpKodieren(bild, datei))
            return fehler;
        return DateiSicherSchreiben(ziel, datei);
    } catch (const std::exception& e) {
        return Meldung { MeldungsArt::Ausnahme, ziel.string(), {}, { e.what() } };
    }
}

} // namespace dachvis
