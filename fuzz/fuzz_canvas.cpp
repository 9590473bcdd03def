/*
 * Draws into a vector of colours in memory, with one write path: lines, fills, copies and bitmaps
 * all end in Setzen, which drops positions outside the canvas. Callers of Setzen cut their loops
 * to the canvas first where coordinates could make them long, so clipping there saves time and
 * Setzen guards memory. LineTo starts at the position left by the last MoveTo or LineTo and uses
 * the current pen colour, while FillRect and Ellipse use the brush colour.
 */
#include "fuzz_canvas.h"

#include <algorithm>
#include <cstdlib>

namespace dachvis::fuzz {

// Negative sizes become 0, giving an empty canvas. The pixel count uses the clamped members, so
// breite_ and hoehe_ must stay declared before pixel_.
FuzzCanvas::FuzzCanvas(int breite, int hoehe)
    : breite_(std::max(breite, 0))
    , hoehe_(std::max(hoehe, 0))
    , pixel_(static_cast<std::size_t>(breite_) * static_cast<std::size_t>(hoehe_), Weiss)
{ }

void FuzzCanvas::Setzen(std::int64_t x, std::int64_t y, Farbe farbe)
{
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_)
        return;
    pixel_[static_cast<std::size_t>(y * breite_ + x)] = farbe;
}

// Outside the canvas this gives Weiss, the same as a pixel never drawn.
Farbe FuzzCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_)
        return Weiss;
    return pixel_[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_)
        + static_cast<std::size_t>(x)];
}

void FuzzCanvas::Fuellen(
    std::int64_t links, std::int64_t oben, std::int64_t rechts, std::int64_t unten, Farbe farbe)
{
    // Without these limits a huge rectangle would loop over billions of positions. An empty or
    // inverted one runs no loop.
    links = std::max<std::int64_t>(links, 0);
    oben = std::max<std::int64_t>(oben, 0);
    rechts = std::min<std::int64_t>(rechts, breite_);
    unten = std::min<std::int64_t>(unten, hoehe_);
    for (std::int64_t y = oben; y < unten; ++y)
        for (std::int64_t x = links; x < rechts; ++x)
            Setzen(x, y, farbe);
}

void FuzzCanvas::MoveTo(int x, int y)
{
    posX_ = x;
    posY_ = y;
}

void FuzzCanvas::LineTo(int x, int y)
{
    const std::int64_t vonX = posX_;
    const std::int64_t vonY = posY_;
    // The position moves before the early return and the clipping, so the next line starts here
    // even if nothing is drawn.
    MoveTo(x, y);
    const std::int64_t dx = x - vonX;
    const std::int64_t dy = y - vonY;
    const std::int64_t schritte = std::max(std::llabs(dx), std::llabs(dy));
    if (schritte == 0)
        return;
    // Only the steps whose position lies on the canvas, give or take two: a line across the
    // whole 32-bit range costs as much as one across the canvas.
    std::int64_t erster = 0;
    // The end point is left out: from x = 0 to 3 draws 0, 1 and 2.
    std::int64_t letzter = schritte - 1;
    // Solves for the steps where this axis crosses 0 and grenze. With von = -100, delta = 200,
    // grenze = 80 and 200 steps they are 100 and 180, so steps 98 to 182 remain.
    const auto begrenzen = [&](std::int64_t von, std::int64_t delta, std::int64_t grenze) {
        if (delta == 0) {
            // The axis never moves, so a start off the canvas empties the loop.
            if (von < 0 || von >= grenze)
                letzter = -1;
            return;
        }
        const double n = static_cast<double>(schritte);
        const double a = -static_cast<double>(von) * n / static_cast<double>(delta);
        const double b = (static_cast<double>(grenze) - static_cast<double>(von)) * n
            / static_cast<double>(delta);
        const double lo = std::clamp(std::min(a, b) - 2, 0.0, n);
        const double hi = std::clamp(std::max(a, b) + 2, 0.0, n);
        erster = std::max(erster, static_cast<std::int64_t>(lo));
        letzter = std::min(letzter, static_cast<std::int64_t>(hi));
    };
    begrenzen(vonX, dx, breite_);
    begrenzen(vonY, dy, hoehe_);
    for (std::int64_t i = erster; i <= letzter; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(schritte);
        Setzen(vonX + static_cast<std::int64_t>(static_cast<double>(dx) * t),
            vonY + static_cast<std::int64_t>(static_cast<double>(dy) * t), stift_);
    }
}

void FuzzCanvas::FillRect(const Rect& r)
{
    Fuellen(r.left, r.top, r.right, r.bottom, pinsel_);
}

void FuzzCanvas::Ellipse(const Rect& r)
{
    Fuellen(r.left, r.top, r.right, r.bottom, pinsel_);
}

void FuzzCanvas::CopyRect(const Rect& ziel, const Canvas& quelle, const Rect& quelleRect)
{
    const auto* von = dynamic_cast<const FuzzCanvas*>(&quelle);
    if (!von)
        return;
    // Nothing is scaled: the smaller extent counts. Widening comes before subtracting, which could
    // overflow in 32 bits.
    const std::int64_t breite = std::min(std::int64_t { ziel.right } - ziel.left,
        std::int64_t { quelleRect.right } - quelleRect.left);
    const std::int64_t hoehe = std::min(std::int64_t { ziel.bottom } - ziel.top,
        std::int64_t { quelleRect.bottom } - quelleRect.top);
    // Taken from the unclipped corners, so clipping shifts nothing: source left -5 and target left
    // 10 put source column 0 at 15.
    const std::int64_t dx = std::int64_t { ziel.left } - quelleRect.left;
    const std::int64_t dy = std::int64_t { ziel.top } - quelleRect.top;
    // Only source pixels that exist can be copied; a copy keeps the source stable when a
    // canvas copies onto itself.
    const std::vector<Farbe> kopie = von->pixel_;
    const std::int64_t xVon = std::max<std::int64_t>(quelleRect.left, 0);
    const std::int64_t yVon = std::max<std::int64_t>(quelleRect.top, 0);
    const std::int64_t xBis = std::min<std::int64_t>(quelleRect.left + breite, von->breite_);
    const std::int64_t yBis = std::min<std::int64_t>(quelleRect.top + hoehe, von->hoehe_);
    for (std::int64_t y = yVon; y < yBis; ++y)
        for (std::int64_t x = xVon; x < xBis; ++x)
            Setzen(x + dx, y + dy, kopie[static_cast<std::size_t>(y * von->breite_ + x)]);
}

void FuzzCanvas::DrawDib(int x, int y, const DibKopf& kopf, std::span<const std::uint8_t> bits)
{
    if (kopf.biBitCount != 24 || kopf.biWidth <= 0 || kopf.biHeight <= 0)
        return;
    const auto w = static_cast<std::size_t>(kopf.biWidth);
    const auto h = static_cast<std::size_t>(kopf.biHeight);
    // Rows are padded to four bytes: 5 pixels take 15 bytes, stored as 16.
    const std::size_t zeile = (3 * w + 3) / 4 * 4;
    // Dividing avoids an overflowing product; zeile is at least 4 here.
    if (bits.size() / zeile < h)
        return;
    for (std::size_t r = 0; r < h; ++r)
        for (std::size_t s = 0; s < w; ++s) {
            const std::uint8_t* p = bits.data() + r * zeile + 3 * s;
            // Rows are stored bottom first, so row 0 lands at y + h - 1.
            Setzen(std::int64_t { x } + static_cast<std::int64_t>(s),
                std::int64_t { y } + static_cast<std::int64_t>(h - 1 - r), Rgb(p[2], p[1], p[0]));
        }
}

} // namespace dachvis::fuzz
