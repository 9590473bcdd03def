// A canvas that draws nothing and writes down every call with the pen and brush in force,
// so tests can check what the disturbance drawing asked for and in which order.
#pragma once

#include "display/farb_tabelle.h"
#include "platform/canvas.h"

#include <string>
#include <utility>
#include <vector>

namespace dachvis::test {

struct Aufruf
{
    enum class Art {
        MoveTo,
        LineTo,
        FillRect,
        Ellipse,
        CopyRect,
        SetPenColor,
        SetPenWidth,
        Vermerk
    };

    Art art = Art::Vermerk;
    Rect rect {}; // FillRect, Ellipse; the target of CopyRect
    int x = 0; // MoveTo, LineTo
    int y = 0;
    Farbe pinsel = 0; // brush and pen as they were at the call
    Farbe stift = 0;
    int stiftBreite = 1;
    const Canvas* quelle = nullptr; // CopyRect
    Rect quelleRect {};
    std::string text; // Vermerk
};

class AufzeichnungsCanvas : public Canvas
{
public:
    // Pen and brush start at colours no drawing uses, so that a test sees what was set.
    AufzeichnungsCanvas()
    {
        stift_ = Rgb(1, 2, 3);
        pinsel_ = Rgb(4, 5, 6);
    }

    std::vector<Aufruf> Aufrufe;

    // Only the calls of one kind, in order.
    std::vector<Aufruf> Nur(Aufruf::Art art) const
    {
        std::vector<Aufruf> r;
        for (const Aufruf& a : Aufrufe)
            if (a.art == art)
                r.push_back(a);
        return r;
    }

    // Puts a mark into the record, for callbacks whose place among the calls matters.
    void Vermerk(std::string text)
    {
        Aufruf a = Neu(Aufruf::Art::Vermerk);
        a.text = std::move(text);
        Aufrufe.push_back(a);
    }

    int Width() const override { return 640; }
    int Height() const override { return 480; }

    void SetPenColor(Farbe farbe) override
    {
        Canvas::SetPenColor(farbe);
        Aufrufe.push_back(Neu(Aufruf::Art::SetPenColor));
    }
    void SetPenWidth(int breite) override
    {
        Canvas::SetPenWidth(breite);
        Aufrufe.push_back(Neu(Aufruf::Art::SetPenWidth));
    }

    void MoveTo(int x, int y) override { Punkt(Aufruf::Art::MoveTo, x, y); }
    void LineTo(int x, int y) override { Punkt(Aufruf::Art::LineTo, x, y); }
    void FillRect(const Rect& r) override { Flaeche(Aufruf::Art::FillRect, r); }
    void Ellipse(const Rect& r) override { Flaeche(Aufruf::Art::Ellipse, r); }
    void CopyRect(const Rect& ziel, const Canvas& quelle, const Rect& quelleRect) override
    {
        Aufruf a = Neu(Aufruf::Art::CopyRect);
        a.rect = ziel;
        a.quelle = &quelle;
        a.quelleRect = quelleRect;
        Aufrufe.push_back(a);
    }
    void DrawDib(int, int, const DibKopf&, std::span<const std::uint8_t>) override { }
    void TextOut(int, int, std::string_view) override { }
    int TextWidth(std::string_view) const override { return 0; }

private:
    Aufruf Neu(Aufruf::Art art) const
    {
        Aufruf a;
        a.art = art;
        a.pinsel = pinsel_;
        a.stift = stift_;
        a.stiftBreite = stiftBreite_;
        return a;
    }
    void Punkt(Aufruf::Art art, int x, int y)
    {
        Aufruf a = Neu(art);
        a.x = x;
        a.y = y;
        Aufrufe.push_back(a);
    }
    void Flaeche(Aufruf::Art art, const Rect& r)
    {
        Aufruf a = Neu(art);
        a.rect = r;
        Aufrufe.push_back(a);
    }
};

// A colour table whose entry i has red i and is never black, so a brush colour tells its
// index and the black of a selection frame cannot be mistaken for entry 0.
inline TFarbTabelle IndexTabelle()
{
    TFarbTabelle t {};
    for (int i = 0; i < 256; ++i)
        t[static_cast<std::size_t>(i)] = Rgb(static_cast<std::uint8_t>(i), 7, 9);
    return t;
}

} // namespace dachvis::test
