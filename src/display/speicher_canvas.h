// A canvas in memory for pictures made without a window: top-down rows of red, green and blue
// bytes that the picture files take as they are. Every drawing is clipped to the canvas, for any
// coordinates at all, so shapes read from files can be drawn on it as they come.
#pragma once

#include "display/bild_datei.h"
#include "platform/canvas.h"
#include "platform/linien_deckung.h"

#include <cstdint>
#include <vector>

namespace dachvis {

class SpeicherCanvas final : public Canvas
{
public:
    // A canvas of breite x hoehe pixels, all of them hintergrund. Sizes below 0 count as 0.
    SpeicherCanvas(int breite, int hoehe, Farbe hintergrund = Weiss);

    int Width() const override { return breite_; }
    int Height() const override { return hoehe_; }

    void MoveTo(int x, int y) override;
    // Any direction, one pixel wide whatever the pen width: the pictures made here only draw
    // the one-pixel raster lines.
    void LineTo(int x, int y) override;
    void FillRect(const Rect& r) override;
    // Filled with the brush and outlined with the pen, one pixel wide.
    void Ellipse(const Rect& r) override;
    // Copies only from another memory canvas; any other source leaves the pixels as they are.
    void CopyRect(const Rect& ziel, const Canvas& quelle, const Rect& quelleRect) override;
    // Rows outside the canvas are cut off. A block whose header does not describe a 24-bit
    // bottom-up picture, or whose bytes are too few for it, draws nothing.
    void DrawDib(int x, int y, const DibKopf& kopf, std::span<const std::uint8_t> bits) override;
    // Text in the small pixel font (digits and the signs of numbers; letters stay blank),
    // black on its cell filled with the brush, as a window's opaque text is.
    void TextOut(int x, int y, std::string_view utf8) override;
    int TextWidth(std::string_view utf8) const override;
    int TextHeight() const override;
    // Each pixel takes the colour in the share of it that the line of the given width covers.
    void GlatteLinie(std::span<const PunktF> punkte, Farbe farbe, double breite) override;
    bool SpurMischen(const LinienSpur& spur, Farbe farbe) override;

    // The colour at (x, y); Weiss outside the canvas.
    Farbe Pixel(int x, int y) const;
    // The pixels as the picture files take them; valid while the canvas lives and keeps its size.
    RgbBild Bild() const;

private:
    void Setzen(int x, int y, Farbe farbe);

    int breite_ = 0;
    int hoehe_ = 0;
    std::vector<std::uint8_t> pixel_;
    int posX_ = 0;
    int posY_ = 0;
    LinienDeckung deckung_;
};

} // namespace dachvis
