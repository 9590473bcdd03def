/*
 * Draws lines, boxes, ellipses, copied pictures, text and smooth lines into one byte vector, three
 * bytes a pixel, row after row without padding. LineTo, Ellipse, CopyRect, DrawDib and TextOut end
 * in Setzen, which drops coordinates off the canvas; FillRect and SpurMischen write the bytes
 * directly and so make their own checks first. Pen colour, brush colour and pen position are kept
 * between calls, so a caller sets them before drawing, and LineTo moves the position on. Pixel and
 * Bild read the result back.
 */
#include "display/speicher_canvas.h"

#include "display/pixel_schrift.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace dachvis {

namespace {

// breite must not be negative, as the cast would turn it into a huge size; the constructor clamps
// breite_ for that reason.
std::size_t ZeilenBytes(int breite)
{
    return static_cast<std::size_t>(breite) * 3;
}

} // namespace

// The buffer size is computed from the clamped members, not the parameters, so breite_ and hoehe_
// have to stay declared before pixel_.
SpeicherCanvas::SpeicherCanvas(int breite, int hoehe, Farbe hintergrund)
    : breite_(std::max(breite, 0))
    , hoehe_(std::max(hoehe, 0))
    , pixel_(ZeilenBytes(breite_) * static_cast<std::size_t>(hoehe_))
{
    for (std::size_t i = 0; i < pixel_.size(); i += 3) {
        pixel_[i] = RotAnteil(hintergrund);
        pixel_[i + 1] = GruenAnteil(hintergrund);
        pixel_[i + 2] = BlauAnteil(hintergrund);
    }
}

void SpeicherCanvas::Setzen(int x, int y, Farbe farbe)
{
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_)
        return;
    // On a canvas 10 pixels wide, (3, 2) gives 2 * 30 + 3 * 3 = byte 69.
    const std::size_t i
        = static_cast<std::size_t>(y) * ZeilenBytes(breite_) + static_cast<std::size_t>(x) * 3;
    pixel_[i] = RotAnteil(farbe);
    pixel_[i + 1] = GruenAnteil(farbe);
    pixel_[i + 2] = BlauAnteil(farbe);
}

Farbe SpeicherCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_)
        return Weiss;
    const std::size_t i
        = static_cast<std::size_t>(y) * ZeilenBytes(breite_) + static_cast<std::size_t>(x) * 3;
    return Rgb(pixel_[i], pixel_[i + 1], pixel_[i + 2]);
}

RgbBild SpeicherCanvas::Bild() const
{
    return RgbBild { breite_, hoehe_, ZeilenBytes(breite_), pixel_ };
}

void SpeicherCanvas::MoveTo(int x, int y)
{
    posX_ = x;
    posY_ = y;
}

void SpeicherCanvas::LineTo(int x, int y)
{
    const int vonX = posX_;
    const int vonY = posY_;
    // The position moves before anything is drawn, so every early return below still leaves it at
    // the end point, where the next LineTo starts.
    MoveTo(x, y);
    // Horizontal and vertical lines, the raster lines, are cut to the canvas at once.
    if (vonY == y) {
        // The start pixel is drawn and the end pixel is not, in either direction. From x = 5 to x
        // = 2 the half-open range is 3 to 6, which sets 3, 4 and 5. The + 1 is done in 64 bits
        // because it would overflow at the largest int. A line of no length draws nothing.
        const std::int64_t links = vonX <= x ? vonX : std::int64_t { x } + 1;
        const std::int64_t rechts = vonX <= x ? x : std::int64_t { vonX } + 1;
        for (std::int64_t px = std::max<std::int64_t>(links, 0);
             px < std::min<std::int64_t>(rechts, breite_); ++px)
            Setzen(static_cast<int>(px), y, stift_);
        return;
    }
    if (vonX == x) {
        const std::int64_t oben = vonY <= y ? vonY : std::int64_t { y } + 1;
        const std::int64_t unten = vonY <= y ? y : std::int64_t { vonY } + 1;
        for (std::int64_t py = std::max<std::int64_t>(oben, 0);
             py < std::min<std::int64_t>(unten, hoehe_); ++py)
            Setzen(x, static_cast<int>(py), stift_);
        return;
    }
    // Any other line by Bresenham in 64 bits, without its end point, given up once it has
    // passed the canvas for good.
    std::int64_t px = vonX;
    std::int64_t py = vonY;
    // dx is kept positive and dy negative, so one error term serves both axes. From (0, 0) to (3,
    // 1) it starts at 3 - 1 = 2 and the pixels set are (0, 0), (1, 0) and (2, 1).
    const std::int64_t dx = std::llabs(std::int64_t { x } - px);
    const std::int64_t dy = -std::llabs(std::int64_t { y } - py);
    const int sx = px < x ? 1 : -1;
    const int sy = py < y ? 1 : -1;
    std::int64_t fehler = dx + dy;
    while (px != x || py != y) {
        // Only an edge the line is moving away from ends it; one that starts left of the canvas
        // and runs right must go on, as it may still enter.
        if ((sx > 0 && px >= breite_) || (sx < 0 && px < 0) || (sy > 0 && py >= hoehe_)
            || (sy < 0 && py < 0))
            return;
        Setzen(static_cast<int>(px), static_cast<int>(py), stift_);
        const std::int64_t doppelt = 2 * fehler;
        if (doppelt >= dy) {
            fehler += dy;
            px += sx;
        }
        if (doppelt <= dx) {
            fehler += dx;
            py += sy;
        }
    }
}

void SpeicherCanvas::FillRect(const Rect& r)
{
    const int links = std::max(r.left, 0);
    const int rechts = std::min(r.right, breite_);
    const int oben = std::max(r.top, 0);
    const int unten = std::min(r.bottom, hoehe_);
    // Must come before the pointer and length below: with an empty intersection rechts - links
    // could be negative and become a huge byte count.
    if (links >= rechts || oben >= unten)
        return;
    // The first row pixel by pixel, the others as copies of it.
    const std::size_t zeile = ZeilenBytes(breite_);
    std::uint8_t* erste = pixel_.data() + static_cast<std::size_t>(oben) * zeile
        + static_cast<std::size_t>(links) * 3;
    const std::size_t laenge = static_cast<std::size_t>(rechts - links) * 3;
    for (std::size_t i = 0; i < laenge; i += 3) {
        erste[i] = RotAnteil(pinsel_);
        erste[i + 1] = GruenAnteil(pinsel_);
        erste[i + 2] = BlauAnteil(pinsel_);
    }
    for (int y = oben + 1; y < unten; ++y)
        std::memcpy(erste + static_cast<std::size_t>(y - oben) * zeile, erste, laenge);
}

void SpeicherCanvas::Ellipse(const Rect& r)
{
    // Boxes read from files may span the whole int range: their extent is taken in 64 bits.
    const double a = static_cast<double>(std::int64_t { r.right } - r.left) / 2.0;
    const double b = static_cast<double>(std::int64_t { r.bottom } - r.top) / 2.0;
    if (a <= 0 || b <= 0)
        return;
    const double cx = r.left + a;
    const double cy = r.top + b;
    // A pixel counts as inside when its centre, hence the 0.5, lies in the ellipse scaled to a
    // unit circle. The test ignores the canvas edge, so a shape cut off there gets no outline
    // along the cut.
    const auto innen = [&](int x, int y) {
        const double u = (x + 0.5 - cx) / a;
        const double v = (y + 0.5 - cy) / b;
        return u * u + v * v <= 1.0;
    };
    const int links = std::max(r.left, 0);
    const int rechts = std::min(r.right, breite_);
    const int oben = std::max(r.top, 0);
    const int unten = std::min(r.bottom, hoehe_);
    for (int y = oben; y < unten; ++y) {
        for (int x = links; x < rechts; ++x) {
            if (!innen(x, y))
                continue;
            // An inside pixel with one of its four neighbours outside belongs to the outline. In a
            // 4 x 4 box the corners stay untouched, eight pixels take the pen and the middle four
            // the brush.
            const bool rand
                = !innen(x - 1, y) || !innen(x + 1, y) || !innen(x, y - 1) || !innen(x, y + 1);
            Setzen(x, y, rand ? stift_ : pinsel_);
        }
    }
}

void SpeicherCanvas::CopyRect(const Rect& ziel, const Canvas& quelle, const Rect& quelleRect)
{
    const auto* speicher = dynamic_cast<const SpeicherCanvas*>(&quelle);
    if (!speicher)
        return;
    // Only the part of the target that lies on this canvas is visited, in 64 bits, so that a
    // rectangle far off it costs nothing and overflows nothing.
    const std::int64_t breite = std::min(std::int64_t { ziel.right } - ziel.left,
        std::int64_t { quelleRect.right } - quelleRect.left);
    const std::int64_t hoehe = std::min(std::int64_t { ziel.bottom } - ziel.top,
        std::int64_t { quelleRect.bottom } - quelleRect.top);
    // x and y are offsets shared by both rectangles. With ziel.left = -3 the loop starts at x = 3,
    // so the source is also read from its fourth column and the picture is cut, not shifted.
    const std::int64_t vonX = std::max<std::int64_t>(0, -std::int64_t { ziel.left });
    const std::int64_t bisX = std::min<std::int64_t>(breite, breite_ - std::int64_t { ziel.left });
    const std::int64_t vonY = std::max<std::int64_t>(0, -std::int64_t { ziel.top });
    const std::int64_t bisY = std::min<std::int64_t>(hoehe, hoehe_ - std::int64_t { ziel.top });
    // A canvas copying onto itself reads from a copy, so that it sees only what was there
    // before.
    const auto selbst = speicher == this ? std::make_unique<SpeicherCanvas>(*this) : nullptr;
    const SpeicherCanvas& kopie = selbst ? *selbst : *speicher;
    for (std::int64_t y = vonY; y < bisY; ++y)
        for (std::int64_t x = vonX; x < bisX; ++x) {
            const std::int64_t qx = quelleRect.left + x;
            const std::int64_t qy = quelleRect.top + y;
            // Pixel would return Weiss out here; skipping keeps what the target already shows.
            if (qx < 0 || qy < 0 || qx >= kopie.breite_ || qy >= kopie.hoehe_)
                continue;
            Setzen(static_cast<int>(ziel.left + x), static_cast<int>(ziel.top + y),
                kopie.Pixel(static_cast<int>(qx), static_cast<int>(qy)));
        }
}

void SpeicherCanvas::DrawDib(int x, int y, const DibKopf& kopf, std::span<const std::uint8_t> bits)
{
    if (kopf.biBitCount != 24 || kopf.biCompression != 0 || kopf.biWidth <= 0 || kopf.biHeight <= 0)
        return;
    const std::size_t w = static_cast<std::size_t>(kopf.biWidth);
    const std::size_t h = static_cast<std::size_t>(kopf.biHeight);
    // Rows of a DIB are padded to a multiple of four bytes, and w % 4 is exactly that padding: for
    // w = 5, 15 + 1 = 16.
    const std::size_t zeile = 3 * w + w % 4;
    // Dividing instead of multiplying zeile by h keeps a huge header size from overflowing the
    // test.
    if (bits.size() / zeile < h)
        return;
    for (std::size_t blockZeile = 0; blockZeile < h; ++blockZeile) {
        // The first row of the block is the bottom row of the picture.
        const std::int64_t py = std::int64_t { y } + static_cast<std::int64_t>(h - 1 - blockZeile);
        if (py < 0 || py >= hoehe_)
            continue;
        const std::uint8_t* quelle = bits.data() + blockZeile * zeile;
        for (std::size_t spalte = 0; spalte < w; ++spalte) {
            const std::int64_t px = std::int64_t { x } + static_cast<std::int64_t>(spalte);
            if (px < 0 || px >= breite_)
                continue;
            const std::uint8_t* p = quelle + 3 * spalte;
            // DIB pixels are stored blue, green, red, so the bytes are taken in reverse.
            Setzen(static_cast<int>(px), static_cast<int>(py), Rgb(p[2], p[1], p[0]));
        }
    }
}

void SpeicherCanvas::TextOut(int x, int y, std::string_view utf8)
{
    const std::int64_t breite = TextWidth(utf8);
    // The whole cell is filled before the glyphs, which would otherwise be painted over.
    for (std::int64_t py = std::max<std::int64_t>(y, 0);
         py < std::min<std::int64_t>(std::int64_t { y } + PixelZeilenHoehe, hoehe_); ++py)
        for (std::int64_t px = std::max<std::int64_t>(x, 0);
             px < std::min<std::int64_t>(std::int64_t { x } + breite, breite_); ++px)
            Setzen(static_cast<int>(px), static_cast<int>(py), pinsel_);
    std::int64_t links = x;
    PixelZeichenDurchgehen(utf8, [&](char32_t zeichen) {
        const std::uint8_t* zeilen = PixelZeichen(zeichen);
        for (int r = 0; r < PixelZeichenHoehe; ++r)
            for (int s = 0; s < PixelZeichenBreite; ++s) {
                // Bit 0x10 is the leftmost column of a glyph row, 0x08 the next.
                if (!(zeilen[r] & (0x10 >> s)))
                    continue;
                const std::int64_t px = links + s;
                // The + 1 leaves one row of the cell blank above the glyphs.
                const std::int64_t py = std::int64_t { y } + 1 + r;
                // Tested in 64 bits before the casts, since a position beyond the int range could
                // wrap back onto the canvas.
                if (px >= 0 && py >= 0 && px < breite_ && py < hoehe_)
                    Setzen(static_cast<int>(px), static_cast<int>(py), Schwarz);
            }
        links += PixelSchritt;
    });
}

int SpeicherCanvas::TextWidth(std::string_view utf8) const
{
    return PixelTextBreite(utf8);
}

int SpeicherCanvas::TextHeight() const
{
    return PixelZeilenHoehe;
}

void SpeicherCanvas::GlatteLinie(std::span<const PunktF> punkte, Farbe farbe, double breite)
{
    // Decken gets this canvas's size because SpurMischen refuses a track made for another one.
    deckung_.Decken(punkte, breite, breite_, hoehe_);
    SpurMischen(deckung_.Spur(), farbe);
}

bool SpeicherCanvas::SpurMischen(const LinienSpur& spur, Farbe farbe)
{
    // The indices in spur count pixels row by row, so they fit one width only: index 23 is (3, 2)
    // at width 10 but (3, 1) at width 20. On a mismatch no pixel is changed and the caller gets
    // false.
    if (spur.Breite != breite_ || spur.Hoehe != hoehe_ || spur.Pixel.size() != spur.Anteile.size())
        return false;
    const unsigned rot = RotAnteil(farbe);
    const unsigned gruen = GruenAnteil(farbe);
    const unsigned blau = BlauAnteil(farbe);
    std::uint8_t* const pixel = pixel_.data();
    for (std::size_t i = 0; i < spur.Pixel.size(); ++i) {
        const unsigned anteil = spur.Anteile[i];
        // Rows have no padding here, so a pixel's bytes start at three times its index.
        std::uint8_t* p = pixel + std::size_t { spur.Pixel[i] } * 3;
        // Everything read before anything is written: a byte written could be any byte to
        // the compiler, which would then read the others again.
        const std::uint8_t r = KanalMischen(p[0], rot, anteil);
        const std::uint8_t g = KanalMischen(p[1], gruen, anteil);
        const std::uint8_t b = KanalMischen(p[2], blau, anteil);
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
    return true;
}

} // namespace dachvis
