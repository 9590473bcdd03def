#include "platform/qt/qt_canvas.h"

#include "platform/strecke.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

namespace dachvis {

namespace {

QColor AlsQColor(Farbe f)
{
    return QColor(RotAnteil(f), GruenAnteil(f), BlauAnteil(f));
}

QRgb AlsQRgb(Farbe f)
{
    return qRgb(RotAnteil(f), GruenAnteil(f), BlauAnteil(f));
}

// The rectangle spanned by two corner pixels, in any order.
QRect Umfassend(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
        QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// The pixels from (l, t) up to but not including (r, b) that lie in the image; empty when
// none do. In 64 bits, so that no int coordinate can overflow on the way.
QRect ImBild(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b, const QImage& bild)
{
    l = std::max<std::int64_t>(l, 0);
    t = std::max<std::int64_t>(t, 0);
    r = std::min<std::int64_t>(r, bild.width());
    b = std::min<std::int64_t>(b, bild.height());
    if (r <= l || b <= t)
        return {};
    return QRect(
        static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t));
}

bool Hat32Bit(const QImage& bild)
{
    switch (bild.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

// The rectangle's place on a 32-bit image it lies on wholly; empty otherwise.
QRect GanzImBild(const Rect& r, const QImage& bild)
{
    if (!Hat32Bit(bild) || r.left < 0 || r.top < 0 || r.right > bild.width()
        || r.bottom > bild.height() || r.Width() <= 0 || r.Height() <= 0)
        return {};
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// Sets every pixel of a part of a 32-bit image (already limited to it) to one word.
void Fuellen(QImage& bild, const QRect& flaeche, QRgb farbe)
{
    if (flaeche.isEmpty())
        return;
    // The rows' start once: asking the image for each row costs more than filling a thin one.
    uchar* zeile = bild.scanLine(flaeche.top());
    const qsizetype abstand = bild.bytesPerLine();
    for (int y = flaeche.top(); y <= flaeche.bottom(); ++y, zeile += abstand) {
        QRgb* pixel = reinterpret_cast<QRgb*>(zeile);
        std::fill(pixel + flaeche.left(), pixel + flaeche.right() + 1, farbe);
    }
}

// The render hint alone leaves glyphs smoothed; the font's own strategy turns it off.
QFont OhneGlaettung(QFont schrift)
{
    schrift.setStyleStrategy(QFont::NoAntialias);
    return schrift;
}

QString AlsQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

QtCanvas::QtCanvas(QImage* bild)
    : bild_(bild)
{ }

int QtCanvas::Width() const
{
    return bild_ ? bild_->width() : 0;
}

int QtCanvas::Height() const
{
    return bild_ ? bild_->height() : 0;
}

bool QtCanvas::HatBild() const
{
    return bild_ && !bild_->isNull();
}

void QtCanvas::Melden(const QRect& sichtbar) const
{
    if (geaendert_ && !sichtbar.isEmpty())
        geaendert_(sichtbar);
}

void QtCanvas::Vorbereiten(QPainter& maler) const
{
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setRenderHint(QPainter::TextAntialiasing, false);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void QtCanvas::MoveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void QtCanvas::LineTo(int x, int y)
{
    const QPoint von = position_;
    const QPoint bis(x, y);
    position_ = bis;
    if (!HatBild() || von == bis)
        return;
    if (stiftBreite_ <= 1) {
        DuenneLinie(von, bis);
        return;
    }
    // Cut to a box that reaches beyond the image by more than the round ends do, so that only
    // invisible parts are lost.
    const int rand = stiftBreite_ + 1;
    double x0 = von.x(), y0 = von.y(), x1 = bis.x(), y1 = bis.y();
    if (!StreckeAbschneiden(x0, y0, x1, y1,
            Kasten { -static_cast<double>(rand), -static_cast<double>(rand),
                static_cast<double>(bild_->width() + rand),
                static_cast<double>(bild_->height() + rand) }))
        return;
    QPainter maler(bild_);
    Vorbereiten(maler);
    maler.setPen(QPen(AlsQColor(stift_), stiftBreite_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Pixel (x, y) has its centre at (x + 0.5, y + 0.5): a stroke of odd width around that
    // centre covers whole pixel columns and rows.
    maler.drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x1 + 0.5, y1 + 0.5));
    maler.end();
    Melden(ImBild(static_cast<std::int64_t>(std::floor(std::min(x0, x1))) - rand,
        static_cast<std::int64_t>(std::floor(std::min(y0, y1))) - rand,
        static_cast<std::int64_t>(std::ceil(std::max(x0, x1))) + rand + 1,
        static_cast<std::int64_t>(std::ceil(std::max(y0, y1))) + rand + 1, *bild_));
}

// Bresenham's line without its end point. A line reaching far outside the image is first cut
// to a box around it, so that far-away coordinates cost no time.
void QtCanvas::DuenneLinie(QPoint von, QPoint bis)
{
    QImage& bild = *bild_;
    const int w = bild.width();
    const int h = bild.height();
    bool mitEnde = false;
    const auto weitDraussen
        = [&](QPoint p) { return p.x() < -2 || p.y() < -2 || p.x() > w + 1 || p.y() > h + 1; };
    if (weitDraussen(von) || weitDraussen(bis)) {
        double x0 = von.x(), y0 = von.y(), x1 = bis.x(), y1 = bis.y();
        if (!StreckeAbschneiden(x0, y0, x1, y1,
                Kasten { -2.0, -2.0, static_cast<double>(w + 1), static_cast<double>(h + 1) }))
            return;
        // A cut end lies inside the original line, so its pixel belongs to the line.
        mitEnde = weitDraussen(bis);
        von = QPoint(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)));
        bis = QPoint(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
    }

    const QRgb farbe = AlsQRgb(stift_);
    const QColor qfarbe = AlsQColor(stift_);
    const bool schnell = Hat32Bit(bild);
    const auto punkt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        if (schnell)
            reinterpret_cast<QRgb*>(bild.scanLine(y))[x] = farbe;
        else
            bild.setPixelColor(x, y, qfarbe);
    };

    const int dx = std::abs(bis.x() - von.x());
    const int dy = -std::abs(bis.y() - von.y());
    const int sx = von.x() < bis.x() ? 1 : -1;
    const int sy = von.y() < bis.y() ? 1 : -1;
    int fehler = dx + dy;
    int x = von.x();
    int y = von.y();
    while (x != bis.x() || y != bis.y()) {
        punkt(x, y);
        const int doppelt = 2 * fehler;
        if (doppelt >= dy) {
            fehler += dy;
            x += sx;
        }
        if (doppelt <= dx) {
            fehler += dx;
            y += sy;
        }
    }
    if (mitEnde)
        punkt(x, y);
    const QRect umfasst = Umfassend(von, bis);
    Melden(ImBild(umfasst.left(), umfasst.top(), std::int64_t { umfasst.right() } + 1,
        std::int64_t { umfasst.bottom() } + 1, bild));
}

void QtCanvas::FillRect(const Rect& r)
{
    if (!HatBild())
        return;
    const QRect flaeche = ImBild(r.left, r.top, r.right, r.bottom, *bild_);
    if (flaeche.isEmpty())
        return;
    if (Hat32Bit(*bild_)) {
        // An opaque colour replaces the pixels, in each of these formats the same word; a
        // painter per rectangle would cost more than the filling when a scale or a bar draws
        // hundreds of thin ones.
        Fuellen(*bild_, flaeche, AlsQRgb(pinsel_));
    } else {
        QPainter maler(bild_);
        Vorbereiten(maler);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.fillRect(flaeche, AlsQColor(pinsel_));
        maler.end();
    }
    Melden(flaeche);
}

void QtCanvas::Ellipse(const Rect& r)
{
    if (!HatBild())
        return;
    const std::int64_t l = std::min(r.left, r.right);
    const std::int64_t t = std::min(r.top, r.bottom);
    const std::int64_t rechts = std::max(r.left, r.right);
    const std::int64_t unten = std::max(r.top, r.bottom);
    const int rand = std::max(stiftBreite_, 1);
    const QRect sichtbar = ImBild(l - rand, t - rand, rechts + rand, unten + rand, *bild_);
    if (rechts <= l || unten <= t || sichtbar.isEmpty())
        return;
    QPainter maler(bild_);
    Vorbereiten(maler);
    maler.setBrush(AlsQColor(pinsel_));
    const double breite = static_cast<double>(rechts - l - 1);
    const double hoehe = static_cast<double>(unten - t - 1);
    if (stiftBreite_ <= 1) {
        QPen stift(AlsQColor(stift_));
        stift.setCosmetic(true);
        stift.setWidth(1);
        maler.setPen(stift);
        // A one-pixel outline of a w x h rectangle at (x, y) covers columns x to x + w.
        maler.drawEllipse(QRectF(static_cast<double>(l), static_cast<double>(t), breite, hoehe));
    } else {
        maler.setPen(
            QPen(AlsQColor(stift_), stiftBreite_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        maler.drawEllipse(
            QRectF(static_cast<double>(l) + 0.5, static_cast<double>(t) + 0.5, breite, hoehe));
    }
    maler.end();
    Melden(sichtbar);
}

void QtCanvas::CopyRect(const Rect& ziel, const Canvas& quelle, const Rect& quelleRect)
{
    const auto* von = dynamic_cast<const QtCanvas*>(&quelle);
    if (!HatBild() || !von || !von->HatBild())
        return;
    const QImage& quellBild = *von->bild_;
    const std::int64_t zb = std::int64_t { ziel.right } - ziel.left;
    const std::int64_t zh = std::int64_t { ziel.bottom } - ziel.top;
    const std::int64_t qb = std::int64_t { quelleRect.right } - quelleRect.left;
    const std::int64_t qh = std::int64_t { quelleRect.bottom } - quelleRect.top;
    if (zb <= 0 || zh <= 0 || qb <= 0 || qh <= 0)
        return;

    if (zb != qb || zh != qh) {
        const QRect sichtbar = ImBild(ziel.left, ziel.top, ziel.right, ziel.bottom, *bild_);
        if (sichtbar.isEmpty())
            return;
        QPainter maler(bild_);
        Vorbereiten(maler);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.drawImage(
            QRectF(ziel.left, ziel.top, static_cast<double>(zb), static_cast<double>(zh)),
            quellBild,
            QRectF(
                quelleRect.left, quelleRect.top, static_cast<double>(qb), static_cast<double>(qh)));
        maler.end();
        Melden(sichtbar);
        return;
    }
    // Same size: leave out what lies outside either image, pixel for pixel.
    const std::int64_t dx = std::int64_t { ziel.left } - quelleRect.left;
    const std::int64_t dy = std::int64_t { ziel.top } - quelleRect.top;
    QRect q
        = ImBild(quelleRect.left, quelleRect.top, quelleRect.right, quelleRect.bottom, quellBild);
    if (q.isEmpty())
        return;
    const QRect z = ImBild(
        q.left() + dx, q.top() + dy, q.left() + dx + q.width(), q.top() + dy + q.height(), *bild_);
    if (z.isEmpty())
        return;
    q = QRect(
        static_cast<int>(z.left() - dx), static_cast<int>(z.top() - dy), z.width(), z.height());
    QPainter maler(bild_);
    Vorbereiten(maler);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    if (&quellBild == bild_)
        maler.drawImage(z.topLeft(), quellBild.copy(q));
    else
        maler.drawImage(z.topLeft(), quellBild, q);
    maler.end();
    Melden(z);
}

void QtCanvas::DrawDib(int x, int y, const DibKopf& kopf, std::span<const std::uint8_t> bits)
{
    if (!HatBild() || kopf.biBitCount != 24 || kopf.biCompression != 0 || kopf.biWidth <= 0
        || kopf.biHeight == 0)
        return;
    const std::int64_t w = kopf.biWidth;
    const std::int64_t h = std::abs(static_cast<std::int64_t>(kopf.biHeight));
    const std::int64_t zeile = 3 * w + w % 4;
    if (static_cast<std::uint64_t>(zeile * h) > bits.size())
        return;
    const bool vonUnten = kopf.biHeight > 0;
    // Block row of picture row r (r from the top).
    const auto zeilenAnfang
        = [&](std::int64_t r) { return bits.data() + (vonUnten ? h - 1 - r : r) * zeile; };

    QImage& bild = *bild_;
    const QRect flaeche = ImBild(x, y, x + w, y + h, bild);
    if (flaeche.isEmpty())
        return;

    if (Hat32Bit(bild)) {
        for (int by = flaeche.top(); by <= flaeche.bottom(); ++by) {
            const std::uint8_t* p
                = zeilenAnfang(std::int64_t { by } - y) + 3 * (std::int64_t { flaeche.left() } - x);
            QRgb* ziel = reinterpret_cast<QRgb*>(bild.scanLine(by)) + flaeche.left();
            for (int bx = flaeche.left(); bx <= flaeche.right(); ++bx, p += 3)
                *ziel++ = qRgb(p[2], p[1], p[0]);
        }
    } else {
        // Other formats go through a converted copy of the visible part.
        QImage teil(flaeche.size(), QImage::Format_RGB32);
        for (int ty = 0; ty < teil.height(); ++ty) {
            const std::uint8_t* p = zeilenAnfang(std::int64_t { flaeche.top() } - y + ty)
                + 3 * (std::int64_t { flaeche.left() } - x);
            QRgb* ziel = reinterpret_cast<QRgb*>(teil.scanLine(ty));
            for (int tx = 0; tx < teil.width(); ++tx, p += 3)
                *ziel++ = qRgb(p[2], p[1], p[0]);
        }
        QPainter maler(&bild);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.drawImage(flaeche.topLeft(), teil);
    }
    Melden(flaeche);
}

const QtCanvas::TextZelle& QtCanvas::Zelle(const QString& text) const
{
    // Letters depend on the font and on the image's resolution; the cells drawn for others
    // are of no use.
    const QImage& bild = *bild_;
    if (!(zellenSchrift_ == font_) || zellenDpmX_ != bild.dotsPerMeterX()
        || zellenDpmY_ != bild.dotsPerMeterY() || zellen_.size() >= MaxTextZellen) {
        zellen_.clear();
        zellenSchrift_ = font_;
        zellenDpmX_ = bild.dotsPerMeterX();
        zellenDpmY_ = bild.dotsPerMeterY();
    }
    const auto gefunden = zellen_.find(text);
    if (gefunden != zellen_.end())
        return gefunden->second;

    TextZelle zelle;
    const QFontMetrics masse(font_, &bild);
    zelle.breite = masse.horizontalAdvance(text);
    zelle.hoehe = masse.height();
    // The letters in black on white, in the window's format, with the margin TextOut reports
    // around the cell: the black pixels are the ones the letters set.
    const int rand = zelle.hoehe;
    QImage maske(zelle.breite + 2 * rand, 3 * zelle.hoehe, QImage::Format_RGB32);
    if (!maske.isNull()) {
        maske.setDotsPerMeterX(bild.dotsPerMeterX());
        maske.setDotsPerMeterY(bild.dotsPerMeterY());
        maske.fill(Qt::white);
        QPainter maler(&maske);
        Vorbereiten(maler);
        maler.setFont(OhneGlaettung(font_));
        maler.setPen(Qt::black);
        maler.drawText(QPoint(rand, rand + masse.ascent()), text);
        maler.end();
        for (int y = 0; y < maske.height(); ++y) {
            const QRgb* zeile = reinterpret_cast<const QRgb*>(maske.constScanLine(y));
            for (int x = 0; x < maske.width(); ++x)
                if (zeile[x] != qRgb(255, 255, 255))
                    zelle.punkte.emplace_back(x - rand, y - rand);
        }
    }
    return zellen_.emplace(text, std::move(zelle)).first->second;
}

void QtCanvas::TextOut(int x, int y, std::string_view utf8)
{
    if (!HatBild())
        return;
    const QString text = AlsQString(utf8);
    QImage& bild = *bild_;
    if (Hat32Bit(bild)) {
        // The cell's letters are drawn once and then set from memory: a painter and the
        // font's layout for each of the scale's values and line labels would cost more than
        // all else a progress point draws.
        const TextZelle& zelle = Zelle(text);
        const std::int64_t breite = zelle.breite;
        const std::int64_t hoehe = zelle.hoehe;
        const QRect sichtbar = ImBild(std::int64_t { x } - hoehe, std::int64_t { y } - hoehe,
            x + breite + hoehe, std::int64_t { y } + 2 * hoehe, bild);
        if (sichtbar.isEmpty())
            return;
        if (textHintergrund_ == TextHintergrund::Deckend) {
            Fuellen(bild, ImBild(x, y, x + breite, y + hoehe, bild), AlsQRgb(pinsel_));
        }
        const QRgb farbe = AlsQRgb(schrift_);
        const std::int64_t w = bild.width();
        const std::int64_t h = bild.height();
        uchar* const bits = bild.bits();
        const qsizetype abstand = bild.bytesPerLine();
        for (const QPoint& p : zelle.punkte) {
            const std::int64_t px = std::int64_t { x } + p.x();
            const std::int64_t py = std::int64_t { y } + p.y();
            if (px >= 0 && py >= 0 && px < w && py < h)
                reinterpret_cast<QRgb*>(bits + py * abstand)[px] = farbe;
        }
        Melden(sichtbar);
        return;
    }
    const QFontMetrics masse(font_, bild_);
    const int breite = masse.horizontalAdvance(text);
    const int hoehe = masse.height();
    // The cell with a margin for letters reaching beyond it; text wholly outside is not drawn.
    const QRect sichtbar = ImBild(std::int64_t { x } - hoehe, std::int64_t { y } - hoehe,
        std::int64_t { x } + breite + hoehe, std::int64_t { y } + 2 * hoehe, *bild_);
    if (sichtbar.isEmpty())
        return;
    QPainter maler(bild_);
    Vorbereiten(maler);
    if (textHintergrund_ == TextHintergrund::Deckend)
        maler.fillRect(QRect(x, y, breite, hoehe), AlsQColor(pinsel_));
    maler.setFont(OhneGlaettung(font_));
    maler.setPen(AlsQColor(schrift_));
    maler.drawText(QPoint(x, y + masse.ascent()), text);
    maler.end();
    Melden(sichtbar);
}

int QtCanvas::TextWidth(std::string_view utf8) const
{
    const QString text = AlsQString(utf8);
    if (HatBild())
        return Zelle(text).breite;
    if (bild_)
        return QFontMetrics(font_, bild_).horizontalAdvance(text);
    return QFontMetrics(font_).horizontalAdvance(text);
}

int QtCanvas::TextHeight() const
{
    if (bild_)
        return QFontMetrics(font_, bild_).height();
    return QFontMetrics(font_).height();
}

void QtCanvas::GlatteLinie(std::span<const PunktF> punkte, Farbe farbe, double breite)
{
    if (!HatBild())
        return;
    deckung_.Decken(punkte, breite, bild_->width(), bild_->height());
    SpurMischen(deckung_.Spur(), farbe);
}

bool QtCanvas::SpurMischen(const LinienSpur& spur, Farbe farbe)
{
    if (!HatBild() || spur.Breite != bild_->width() || spur.Hoehe != bild_->height()
        || spur.Pixel.size() != spur.Anteile.size())
        return false;
    if (spur.Pixel.empty())
        return true;
    QImage& bild = *bild_;
    const unsigned rot = RotAnteil(farbe);
    const unsigned gruen = GruenAnteil(farbe);
    const unsigned blau = BlauAnteil(farbe);
    if (bild.format() == QImage::Format_RGB32 && bild.bytesPerLine() == 4 * bild.width()) {
        // The window's images: rows without padding, a pixel's word at its index.
        QRgb* const pixel = reinterpret_cast<QRgb*>(bild.bits());
        for (std::size_t i = 0; i < spur.Pixel.size(); ++i) {
            const unsigned anteil = spur.Anteile[i];
            QRgb& p = pixel[spur.Pixel[i]];
            const QRgb alt = p;
            p = qRgb(KanalMischen(qRed(alt), rot, anteil), KanalMischen(qGreen(alt), gruen, anteil),
                KanalMischen(qBlue(alt), blau, anteil));
        }
    } else {
        const auto w = static_cast<std::uint32_t>(bild.width());
        for (std::size_t i = 0; i < spur.Pixel.size(); ++i) {
            const unsigned anteil = spur.Anteile[i];
            const int x = static_cast<int>(spur.Pixel[i] % w);
            const int y = static_cast<int>(spur.Pixel[i] / w);
            QColor neu = bild.pixelColor(x, y);
            neu.setRgb(KanalMischen(static_cast<unsigned>(neu.red()), rot, anteil),
                KanalMischen(static_cast<unsigned>(neu.green()), gruen, anteil),
                KanalMischen(static_cast<unsigned>(neu.blue()), blau, anteil), neu.alpha());
            bild.setPixelColor(x, y, neu);
        }
    }
    const Rect& u = spur.Umfang;
    Melden(QRect(u.left, u.top, u.Width(), u.Height()));
    return true;
}

std::vector<std::uint32_t> QtCanvas::BereichLesen(const Rect& r) const
{
    if (!HatBild())
        return {};
    const QImage& bild = *bild_;
    const QRect bereich = GanzImBild(r, bild);
    if (bereich.isEmpty())
        return {};
    const auto breite = static_cast<std::size_t>(bereich.width());
    std::vector<std::uint32_t> pixel(breite * static_cast<std::size_t>(bereich.height()));
    for (int y = 0; y < bereich.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(bereich.top() + y));
        std::copy_n(zeile + bereich.left(), breite,
            pixel.begin() + static_cast<std::ptrdiff_t>(y * breite));
    }
    return pixel;
}

bool QtCanvas::BereichSetzen(const Rect& r, std::span<const std::uint32_t> pixel)
{
    if (!HatBild())
        return false;
    QImage& bild = *bild_;
    const QRect bereich = GanzImBild(r, bild);
    const auto breite = static_cast<std::size_t>(bereich.width());
    if (bereich.isEmpty() || pixel.size() != breite * static_cast<std::size_t>(bereich.height()))
        return false;
    uchar* zeile = bild.scanLine(bereich.top());
    const qsizetype abstand = bild.bytesPerLine();
    for (int y = 0; y < bereich.height(); ++y, zeile += abstand)
        std::copy_n(pixel.begin() + static_cast<std::ptrdiff_t>(y * breite), breite,
            reinterpret_cast<QRgb*>(zeile) + bereich.left());
    Melden(bereich);
    return true;
}

std::uint64_t QtCanvas::NeuerTextStand()
{
    // Across canvases too: a canvas made where an old one was must not pass for it.
    static std::atomic<std::uint64_t> letzter { 0 };
    return ++letzter;
}

std::uint64_t QtCanvas::TextStand() const
{
    if (bild_ && (bild_->dotsPerMeterX() != standDpmX_ || bild_->dotsPerMeterY() != standDpmY_)) {
        standDpmX_ = bild_->dotsPerMeterX();
        standDpmY_ = bild_->dotsPerMeterY();
        textStand_ = NeuerTextStand();
    }
    return textStand_;
}

} // namespace dachvis
