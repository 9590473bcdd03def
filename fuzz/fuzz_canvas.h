// A small canvas for the fuzz targets: a few thousand pixels that every drawing call is
// clipped to in 64-bit arithmetic, so that any coordinate the core passes is harmless here and
// AddressSanitizer watches the pixels that are written.
#pragma once

#include "platform/canvas.h"

#include <cstdint>
#include <vector>

namespace dachvis::fuzz {

class FuzzCanvas final : public Canvas
{
public:
    FuzzCanvas(int breite, int hoehe);

    int Width() const override { return breite_; }
    int Height() const override { return hoehe_; }

    void SetPenColor(Farbe farbe) override { stift_ = farbe; }
    void SetPenWidth(int breite) override { stiftBreite_ = breite; }
    void SetBrushColor(Farbe farbe) override { pinsel_ = farbe; }
    Farbe PenColor() const override { return stift_; }
    int PenWidth() const override { return stiftBreite_; }
    Farbe BrushColor() const override { return pinsel_; }

    void MoveTo(int x, int y) override;
    // Only the pixels on the canvas, stepped along the longer axis.
    void LineTo(int x, int y) override;
    void FillRect(const Rect& r) override;
    // The bounding box, filled: the shape matters little here, the coordinates do.
    void Ellipse(const Rect& r) override;
    void CopyRect(const Rect& ziel, const Canvas& quelle, const Rect& quelleRect) override;
    void DrawDib(int x, int y, const DibKopf& kopf, std::span<const std::uint8_t> bits) override;
    void TextOut(int, int, std::string_view) override { }
    int TextWidth(std::string_view) const override { return 0; }

    Farbe Pixel(int x, int y) const;

private:
    void Fuellen(std::int64_t links, std::int64_t oben, std::int64_t rechts, std::int64_t unten,
        Farbe farbe);
    void Setzen(std::int64_t x, std::int64_t y, Farbe farbe);

    int breite_;
    int hoehe_;
    std::vector<Farbe> pixel_;
    Farbe stift_ = Schwarz;
    int stiftBreite_ = 1;
    Farbe pinsel_ = Weiss;
    std::int64_t posX_ = 0;
    std::int64_t posY_ = 0;
};

} // namespace dachvis::fuzz
