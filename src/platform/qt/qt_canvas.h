// The canvas of the core on a QImage: the pixels a test reads are the pixels the user sees.
#pragma once

#include "platform/canvas.h"
#include "platform/linien_deckung.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

class QImage;
class QPainter;

namespace dachvis {

// Whether TextOut fills the text's cell with the brush colour first, as the old canvas did
// with a solid brush, or leaves the picture behind the letters.
enum class TextHintergrund { Deckend, Durchsichtig };

// Draws on an image owned elsewhere (the paint area's screen image, BildPuffer); the owner may
// resize or replace the image between calls. One canvas per surface for the program's life,
// so that pen, brush and font persist from one drawing to the next. No antialiasing.
class QtCanvas : public Canvas
{
public:
    explicit QtCanvas(QImage* bild = nullptr);

    void SetBild(QImage* bild) { bild_ = bild; }
    QImage* Bild() const { return bild_; }

    // Called after each drawing call with the rectangle of pixels it may have changed,
    // already limited to the image; not called when nothing on the image changed.
    void SetGeaendert(std::function<void(const QRect&)> geaendert)
    {
        geaendert_ = std::move(geaendert);
    }

    void SetFont(const QFont& font)
    {
        font_ = font;
        textStand_ = NeuerTextStand();
    }
    const QFont& Font() const { return font_; }
    void SetFontColor(Farbe farbe)
    {
        schrift_ = farbe;
        textStand_ = NeuerTextStand();
    }
    Farbe FontColor() const { return schrift_; }
    void SetTextHintergrund(TextHintergrund hintergrund)
    {
        textHintergrund_ = hintergrund;
        textStand_ = NeuerTextStand();
    }

    int Width() const override;
    int Height() const override;

    // A pen of width 1 (or less) draws the pixels of the line without its end point; a wider
    // pen draws a stroke of that width with round ends.
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    void FillRect(const Rect& r) override;
    // The ellipse touches the rectangle's left and top column and its last column and row
    // inside (right - 1, bottom - 1); the corners may be given in any order.
    void Ellipse(const Rect& r) override;
    // Copies from another QtCanvas (or this one); rectangles of different sizes stretch.
    // Parts of either rectangle outside its image are left out. Any other kind of canvas has
    // no pixels to give, and nothing is copied.
    void CopyRect(const Rect& ziel, const Canvas& quelle, const Rect& quelleRect) override;
    // Takes 24-bit blocks, bottom-up (positive biHeight) or top-down, rows padded to four
    // bytes; ignores a block whose header does not describe such rows within bits.
    void DrawDib(int x, int y, const DibKopf& kopf, std::span<const std::uint8_t> bits) override;

    // The text's top-left corner at (x, y), in the font colour.
    void TextOut(int x, int y, std::string_view utf8) override;
    int TextWidth(std::string_view utf8) const override;
    int TextHeight() const override;
    // Blended pixel for pixel as on the memory canvas: the one drawing here that blends.
    void GlatteLinie(std::span<const PunktF> punkte, Farbe farbe, double breite) override;
    bool SpurMischen(const LinienSpur& spur, Farbe farbe) override;
    // On the 32-bit images of the window; nothing on others.
    std::vector<std::uint32_t> BereichLesen(const Rect& r) const override;
    bool BereichSetzen(const Rect& r, std::span<const std::uint32_t> pixel) override;
    std::uint64_t TextStand() const override;

private:
    // A text's cell on the image: its size and the pixels its letters set, from the cell's
    // top-left corner.
    struct TextZelle
    {
        int breite = 0;
        int hoehe = 0;
        std::vector<QPoint> punkte;
    };
    // Cells of more texts than this are drawn afresh.
    static constexpr std::size_t MaxTextZellen = 256;
    const TextZelle& Zelle(const QString& text) const;

    bool HatBild() const;
    void Melden(const QRect& sichtbar) const;
    void Vorbereiten(QPainter& maler) const;
    void DuenneLinie(QPoint von, QPoint bis);

    QImage* bild_ = nullptr;
    QPoint position_;
    QFont font_;
    Farbe schrift_ = Schwarz;
    TextHintergrund textHintergrund_ = TextHintergrund::Deckend;
    // A number no other state of any canvas has had, new at each change of what text looks
    // like; the resolution is looked at when asked.
    static std::uint64_t NeuerTextStand();
    mutable std::uint64_t textStand_ = NeuerTextStand();
    mutable int standDpmX_ = 0;
    mutable int standDpmY_ = 0;
    std::function<void(const QRect&)> geaendert_;
    LinienDeckung deckung_;
    // The cells drawn so far, for the font and resolution they were drawn with.
    mutable std::unordered_map<QString, TextZelle> zellen_;
    mutable QFont zellenSchrift_;
    mutable int zellenDpmX_ = 0;
    mutable int zellenDpmY_ = 0;
};

} // namespace dachvis
