// The drawing surface the core draws on: a raster canvas with a pen, a brush and the usual
// exclusive-end rules. The Qt layer implements it on a QImage; tests may record the calls.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace dachvis {

// A colour as 0x00BBGGRR: red in the low byte, so a colour-table entry is a colour as it is.
using Farbe = std::uint32_t;

constexpr Farbe Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return static_cast<Farbe>(r) | (static_cast<Farbe>(g) << 8) | (static_cast<Farbe>(b) << 16);
}
constexpr std::uint8_t RotAnteil(Farbe f)
{
    return f & 0xFF;
}
constexpr std::uint8_t GruenAnteil(Farbe f)
{
    return (f >> 8) & 0xFF;
}
constexpr std::uint8_t BlauAnteil(Farbe f)
{
    return (f >> 16) & 0xFF;
}

inline constexpr Farbe Schwarz = Rgb(0, 0, 0);
inline constexpr Farbe Weiss = Rgb(255, 255, 255);

// A point between pixel centres: pixel (x, y) covers [x, x + 1) x [y, y + 1), so its centre
// is (x + 0.5, y + 0.5).
struct PunktF
{
    double x = 0;
    double y = 0;
};

// A rectangle whose right column and bottom row are not part of it.
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The pixels thin smooth lines cover on a surface of Breite x Hoehe pixels, each with the share
// (of 255) it takes of the lines' colour: the lines' drawing without their geometry, worked out
// before the surface is at hand (see LinienDeckung). One line lists a pixel once; the covers
// of several lines one after the other give a pixel each line's share in turn, as drawing the
// lines one by one would.
struct LinienSpur
{
    std::span<const std::uint32_t> Pixel; // y * Breite + x
    std::span<const std::uint8_t> Anteile; // one per pixel
    Rect Umfang; // around the pixels
    int Breite = 0;
    int Hoehe = 0;
};

// The information header of a 24-bit device-independent bitmap, field for field.
struct DibKopf
{
    std::int32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0; // positive: rows are stored bottom-up
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 24;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

class Canvas
{
public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Pen and brush persist between calls, as a real canvas's do. They are plain state that
    // the drawing calls read; a canvas that must learn of a change overrides the setter and
    // passes the value on to this one.
    virtual void SetPenColor(Farbe farbe) { stift_ = farbe; }
    virtual void SetPenWidth(int breite) { stiftBreite_ = breite; }
    virtual void SetBrushColor(Farbe farbe) { pinsel_ = farbe; }
    Farbe PenColor() const { return stift_; }
    int PenWidth() const { return stiftBreite_; }
    Farbe BrushColor() const { return pinsel_; }

    // A line from the current position to (x, y), without its end point.
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;

    // Fills with the brush; the right column and bottom row are excluded.
    virtual void FillRect(const Rect& r) = 0;
    // An ellipse inscribed in r, filled with the brush and outlined with the pen.
    virtual void Ellipse(const Rect& r) = 0;
    // Copies quelleRect of another canvas to ziel at the same size.
    virtual void CopyRect(const Rect& ziel, const Canvas& quelle, const Rect& quelleRect) = 0;
    // Draws a 24-bit bottom-up pixel block (rows padded to 4 bytes) with its top-left at (x, y).
    virtual void DrawDib(int x, int y, const DibKopf& kopf, std::span<const std::uint8_t> bits) = 0;

    virtual void TextOut(int x, int y, std::string_view utf8) = 0;
    virtual int TextWidth(std::string_view utf8) const = 0;
    // The height of a line of text; 0 for a surface that draws no text.
    virtual int TextHeight() const { return 0; }

    // A thin line through the points, in the given colour and width, with its edges blended
    // into the picture where the surface can. The overlays of the field picture need it; the
    // old drawing never blends. The pen stays as it was; the current position may move. A
    // surface without blending draws the points' pixels joined by one-pixel lines.
    virtual void GlatteLinie(std::span<const PunktF> punkte, Farbe farbe, double breite);
    // Lays covers worked out beforehand, pixel for pixel as GlatteLinie would have drawn the
    // lines. False, with nothing drawn, where the surface does not draw its lines by
    // such a cover or the cover was made for another size: the line's points must be drawn.
    virtual bool SpurMischen(const LinienSpur& spur, Farbe farbe);

    // The pixels of a rectangle that lies wholly on the surface, row by row, in the surface's
    // own words, to be put back with BereichSetzen; nothing where the surface cannot give them.
    virtual std::vector<std::uint32_t> BereichLesen(const Rect& r) const;
    // Puts back what BereichLesen gave for a rectangle of the same size; false, with nothing
    // drawn, where the surface cannot.
    virtual bool BereichSetzen(const Rect& r, std::span<const std::uint32_t> pixel);
    // Changes whenever text would come out otherwise than before: another font, text colour,
    // text background or resolution. Pen and brush are not part of it.
    virtual std::uint64_t TextStand() const { return 0; }

protected:
    Farbe stift_ = Schwarz;
    int stiftBreite_ = 1;
    Farbe pinsel_ = Weiss;
};

} // namespace dachvis
