/*
 * Paints the small button pictures with QPainter and derives their disabled look. KnopfPixmap sets
 * up a transparent image and a painter, then passes the painter to the drawing function that
 * belongs to the enum value. Those functions use fixed pixel coordinates on a field of 16 by 16,
 * so a different KnopfBildGroesse would crop or pad the pictures, not scale them. Pen and brush
 * stay set on the shared painter, so shapes are drawn back to front with their colours set
 * beforehand. KnopfIcon feeds the finished picture through GesperrtPixmap; QPixmap needs a running
 * QGuiApplication.
 */
#include "app/knopf_bilder.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace dachvis {

namespace {

const QColor dunkel(30, 30, 30);
const QColor rot(215, 20, 20);
const QColor blau(20, 60, 210);
const QColor cyan(0, 200, 220);
const QColor gelb(255, 215, 0);

// An arrow along a straight shaft from a to b, its head at b.
void Pfeil(QPainter& p, QPointF a, QPointF b, const QColor& farbe, qreal staerke, qreal kopf)
{
    // The points a and b must differ, because the direction of the whole arrow comes from the unit
    // vector between them.
    const QLineF schaft(a, b);
    const QLineF einheit = schaft.unitVector();
    const QPointF richtung(einheit.dx(), einheit.dy());
    // The direction turned by a quarter; it spans the width of the head.
    const QPointF quer(-richtung.y(), richtung.x());
    // The head is measured back from the tip. From (0.5, 4) to (12, 4) with kopf 4.5 the base lies
    // at (7.5, 4) and the two rear corners at y = 0.625 and 7.375.
    const QPointF basis = b - richtung * kopf;
    p.setPen(QPen(farbe, staerke, Qt::SolidLine, Qt::FlatCap));
    // The shaft runs half a pixel into the head, so that antialiasing leaves no pale seam where
    // the two meet.
    p.drawLine(a, basis + richtung * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPolygon(QPolygonF { b, basis + quer * kopf * 0.75, basis - quer * kopf * 0.75 });
}

// A sheet of paper with a folded corner and a few lines of text.
void Dokument(QPainter& p, QRectF r)
{
    // Side length of the folded corner: the outline cuts it off, and the grey triangle below fills
    // it in again.
    const qreal ecke = 3.5;
    QPainterPath blatt;
    blatt.moveTo(r.left(), r.top());
    blatt.lineTo(r.right() - ecke, r.top());
    blatt.lineTo(r.right(), r.top() + ecke);
    blatt.lineTo(r.right(), r.bottom());
    blatt.lineTo(r.left(), r.bottom());
    blatt.closeSubpath();
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(Qt::white);
    p.drawPath(blatt);
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(QPolygonF { QPointF(r.right() - ecke, r.top()),
        QPointF(r.right() - ecke, r.top() + ecke), QPointF(r.right(), r.top() + ecke) });
    p.setPen(QPen(QColor(140, 140, 160), 1));
    // Text lines start below the fold and end before the lower edge. For a sheet from y = 0.5 to
    // 15.5 they lie at 6, 8.5, 11 and 13.5; the next, 16, is past the limit of 14.5.
    for (qreal y = r.top() + 5.5; y < r.bottom() - 1; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void Diskette(QPainter& p)
{
    QPainterPath koerper;
    // With a pen one pixel wide, coordinates ending in .5 put the straight edges exactly on one
    // row or column of pixels, which keeps them sharp under antialiasing.
    koerper.moveTo(1.5, 1.5);
    koerper.lineTo(12.5, 1.5);
    koerper.lineTo(14.5, 3.5);
    koerper.lineTo(14.5, 14.5);
    koerper.lineTo(1.5, 14.5);
    koerper.closeSubpath();
    p.setPen(QPen(QColor(10, 20, 60), 1));
    p.setBrush(QColor(40, 70, 160));
    p.drawPath(koerper);
    // metal shutter with its slot
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(4, 2, 8, 5));
    // The slot is painted in the colour of the body, so it looks like a hole in the shutter.
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(QRectF(9, 3, 2, 3));
    // label
    p.setPen(QPen(QColor(10, 20, 60), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 9, 9, 5));
    p.setPen(QPen(QColor(150, 150, 170), 1));
    p.drawLine(QPointF(5, 11), QPointF(11, 11));
}

void EinfuegeModus(QPainter& p)
{
    // the edge of the roof, dashed
    QPen gestrichelt(dunkel, 1.5, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths count in pen widths: at 1.5 pixels wide, 1.3 and 1.0 give dashes of 1.95 and
    // gaps of 1.5 pixels.
    gestrichelt.setDashPattern({ 1.3, 1.0 });
    p.setPen(gestrichelt);
    p.drawLine(QPointF(14, 0.5), QPointF(14, 15.5));
    Pfeil(p, QPointF(0.5, 4), QPointF(12, 4), blau, 2.2, 4.5);
    p.setPen(QPen(rot, 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(7, 8), QPointF(7, 15.5));
    p.drawLine(QPointF(3.2, 11.8), QPointF(10.8, 11.8));
}

void KonstRechteck(QPainter& p)
{
    p.setPen(QPen(dunkel, 1));
    p.setBrush(cyan);
    p.drawRect(QRectF(0.5, 0.5, 5, 5));
    p.setBrush(rot);
    p.drawRect(QRectF(9.5, 9.5, 6, 6));
    // Drawn last, because it begins inside the cyan square and its tip lies inside the red one.
    Pfeil(p, QPointF(5, 5), QPointF(10.5, 10.5), dunkel, 1.5, 3.8);
}

void FliessRechteck(QPainter& p)
{
    // small paving shapes underneath
    p.setPen(QPen(dunkel, 0.8));
    p.setBrush(QColor(255, 230, 0));
    p.drawRect(QRectF(1.5, 11.5, 4, 4));
    p.setBrush(blau);
    p.drawEllipse(QRectF(6.2, 11.2, 4.5, 4.5));
    p.setBrush(rot);
    p.drawRect(QRectF(11.5, 11.5, 4, 4));
    p.setPen(QPen(dunkel, 1));
    p.setBrush(cyan);
    p.drawRect(QRectF(0.5, 0.5, 6, 6));
    Pfeil(p, QPointF(5, 3.5), QPointF(14.5, 8), dunkel, 1.5, 3.5);
}

void StoerungenLaden(QPainter& p)
{
    Dokument(p, QRectF(5.5, 0.5, 10, 15));
    // The tip at x = 11.5 lies well inside the sheet, which begins at 5.5, so the arrow has to
    // follow the sheet.
    Pfeil(p, QPointF(0, 9), QPointF(11.5, 9), rot, 2.4, 4.5);
}

void StoerungenSpeichern(QPainter& p)
{
    Dokument(p, QRectF(0.5, 0.5, 10, 15));
    // Starts on the sheet and ends at the right edge of the picture, the reverse of the loading
    // picture.
    Pfeil(p, QPointF(4.5, 9), QPointF(16, 9), rot, 2.4, 4.5);
}

void Radierer(QPainter& p)
{
    // the smudged trail it leaves
    p.setPen(QPen(QColor(150, 150, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath spur;
    spur.moveTo(1, 14.5);
    spur.cubicTo(3, 12.5, 4, 15.5, 6, 13.5);
    spur.cubicTo(7.5, 12, 8.5, 15, 10.5, 14.5);
    p.drawPath(spur);
    // the crayon, tilted, tip down to the left
    p.save();
    // From here the coordinates are relative to (8, 7), with the x axis pointing up to the right;
    // negative x therefore leads to the tip. The restore at the end undoes this and the pen and
    // brush set in between.
    p.translate(8, 7);
    p.rotate(-45);
    p.setPen(QPen(QColor(60, 40, 20), 0.8));
    p.setBrush(QColor(245, 180, 30));
    p.drawRect(QRectF(-2, -3, 9.5, 6));
    p.setBrush(QColor(240, 120, 140));
    p.drawRoundedRect(QRectF(-7.5, -3, 5.5, 6), 1.5, 1.5);
    p.setPen(QPen(QColor(60, 40, 20), 0.8));
    p.drawLine(QPointF(1, -3), QPointF(1, 3));
    p.restore();
}

void Hilfe(QPainter& p)
{
    p.setPen(QPen(QColor(170, 130, 0), 1));
    p.setBrush(gelb);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont schrift;
    schrift.setFamilies(
        { QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"), QStringLiteral("Sans Serif") });
    schrift.setBold(true);
    // A size in pixels, not points, keeps the glyph fitting the circle whatever the screen
    // resolution.
    schrift.setPixelSize(13);
    p.setFont(schrift);
    p.setPen(rot);
    p.drawText(QRectF(0, 0, 16, 16.5), Qt::AlignCenter, QStringLiteral("?"));
}

// A light bulb: glass, base and, when lit, rays. mitte colours the filament area.
void Birne(QPainter& p, const QColor& glas, const QColor& rand, bool leuchtet, const QColor* mitte)
{
    // mitte may be null: the bulb then shows a filament in the colour of rand instead of a filled
    // spot.
    if (leuchtet) {
        p.setPen(QPen(QColor(255, 190, 0), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 0.3), QPointF(8, 1.5));
        p.drawLine(QPointF(1.2, 6.5), QPointF(2.3, 6.5));
        p.drawLine(QPointF(13.7, 6.5), QPointF(14.8, 6.5));
        p.drawLine(QPointF(2.8, 2), QPointF(3.7, 2.9));
        p.drawLine(QPointF(13.2, 2), QPointF(12.3, 2.9));
    }
    QPainterPath glasForm;
    glasForm.addEllipse(QRectF(3.5, 1.8, 9, 9));
    QPainterPath hals;
    hals.moveTo(5.5, 9);
    hals.lineTo(10.5, 9);
    hals.lineTo(10, 12);
    hals.lineTo(6, 12);
    hals.closeSubpath();
    // Joined into one path, glass and neck get a single outline without a line across the bulb.
    glasForm = glasForm.united(hals);
    p.setPen(QPen(rand, 1));
    p.setBrush(glas);
    p.drawPath(glasForm);
    if (mitte) {
        p.setPen(Qt::NoPen);
        p.setBrush(*mitte);
        p.drawEllipse(QRectF(5.5, 4, 5, 5));
    } else {
        p.setPen(QPen(rand, 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF { QPointF(6.5, 9.5), QPointF(7, 6.5), QPointF(8, 7.5),
            QPointF(9, 6.5), QPointF(9.5, 9.5) });
    }
    // screw base
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(6, 12, 4, 2.5));
    p.drawLine(QPointF(6, 13.2), QPointF(10, 13.2));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(7, 14.5, 2, 1));
}

void Abbruch(QPainter& p)
{
    p.setPen(QPen(rot, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 2), QPointF(14, 14));
    p.drawLine(QPointF(14, 2), QPointF(2, 14));
}

} // namespace

QPixmap KnopfPixmap(KnopfBild bild)
{
    QImage bildflaeche(KnopfBildGroesse, KnopfBildGroesse, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is painted.
    bildflaeche.fill(Qt::transparent);
    QPainter p(&bildflaeche);
    p.setRenderHint(QPainter::Antialiasing);
    // Without a default branch a compiler can warn about an enumerator that has no drawing; a
    // value without a case would leave the picture empty.
    switch (bild) {
    case KnopfBild::Diskette:
        Diskette(p);
        break;
    case KnopfBild::EinfuegeModus:
        EinfuegeModus(p);
        break;
    case KnopfBild::KonstRechteck:
        KonstRechteck(p);
        break;
    case KnopfBild::FliessRechteck:
        FliessRechteck(p);
        break;
    case KnopfBild::StoerungenLaden:
        StoerungenLaden(p);
        break;
    case KnopfBild::StoerungenSpeichern:
        StoerungenSpeichern(p);
        break;
    case KnopfBild::Radierer:
        Radierer(p);
        break;
    case KnopfBild::Hilfe:
        Hilfe(p);
        break;
    case KnopfBild::BirneAn:
        Birne(p, QColor(255, 235, 40), QColor(170, 120, 0), true, nullptr);
        break;
    case KnopfBild::BirneGrau: {
        Birne(p, QColor(200, 200, 200), QColor(110, 110, 110), false, nullptr);
        break;
    }
    case KnopfBild::BirneGedrueckt: {
        const QColor mitte = rot;
        Birne(p, QColor(255, 235, 40), QColor(170, 120, 0), true, &mitte);
        break;
    }
    case KnopfBild::Abbruch:
        Abbruch(p);
        break;
    }
    // Painting has to be finished before the image is read.
    p.end();
    return QPixmap::fromImage(bildflaeche);
}

QPixmap GesperrtPixmap(const QPixmap& bild)
{
    // Plain ARGB keeps colour apart from alpha. In a premultiplied format, half-transparent edge
    // pixels would read too dark, and the grey written back could exceed their alpha.
    QImage grau = bild.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grau.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(grau.scanLine(y));
        for (int x = 0; x < grau.width(); ++x) {
            // Grey values 0 to 255 are squeezed into 110 to 225. The red (215, 20, 20) has qGray
            // 87, and 87 * 115 / 255 is 39 in whole numbers, which gives 149.
            const QRgb px = zeile[x];
            // lighter grey: the picture stays readable but plainly out of use
            const int helligkeit = 110 + qGray(px) * 115 / 255;
            zeile[x] = qRgba(helligkeit, helligkeit, helligkeit, qAlpha(px));
        }
    }
    return QPixmap::fromImage(grau);
}

QIcon KnopfIcon(KnopfBild bild)
{
    const QPixmap normal = KnopfPixmap(bild);
    QIcon icon(normal);
    // Without this pixmap QIcon would have the style generate a disabled look of its own.
    icon.addPixmap(GesperrtPixmap(normal), QIcon::Disabled);
    return icon;
}

} // namespace dachvis
