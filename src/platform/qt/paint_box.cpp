#include "platform/qt/paint_box.h"

#include "platform/qt/qt_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QShowEvent>

namespace dachvis {

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent)
    , canvas_(std::make_unique<QtCanvas>(&bild_))
{
    // Every pixel comes from the screen image; Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are reported without a button held too: the status bar follows the pointer.
    setMouseTracking(true);
    canvas_->SetGeaendert([this](const QRect& r) { Geaendert(r); });
}

TPaintBox::~TPaintBox() = default;

QtCanvas& TPaintBox::canvas()
{
    BildAnpassen();
    return *canvas_;
}

const QImage& TPaintBox::Bild()
{
    BildAnpassen();
    return bild_;
}

void TPaintBox::Invalidate()
{
    faellig_ = true;
    update();
}

void TPaintBox::PaintJetzt()
{
    ZyklusAusfuehren();
    if (!gesammelt_.isEmpty()) {
        const QRect r = gesammelt_;
        gesammelt_ = QRect();
        if (isVisible())
            repaint(r);
    }
}

void TPaintBox::ZyklusAusfuehren()
{
    faellig_ = false;
    if (OnPaint)
        Gesammelt(OnPaint);
}

void TPaintBox::ZeichnenUndZeigen(const std::function<void()>& zeichnen)
{
    if (sammeln_ > 0) {
        zeichnen();
        return;
    }
    Gesammelt(zeichnen);
    if (!gesammelt_.isEmpty()) {
        const QRect r = gesammelt_;
        gesammelt_ = QRect();
        if (isVisible())
            repaint(r);
    }
}

void TPaintBox::Gesammelt(const std::function<void()>& zeichnen)
{
    ++sammeln_;
    struct Ende
    {
        int& tiefe;
        ~Ende() { --tiefe; }
    } ende { sammeln_ };
    zeichnen();
}

void TPaintBox::Geaendert(const QRect& rechteck)
{
    if (sammeln_ > 0) {
        gesammelt_ = gesammelt_.united(rechteck);
        return;
    }
    // Drawing outside the paint cycle shows at once, as drawing on the old paint area did.
    if (isVisible())
        repaint(rechteck);
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    BildAnpassen();
    if (faellig_ || !gezeigt_) {
        gezeigt_ = true;
        ZyklusAusfuehren();
        // The cycle's drawing shows with this paint; what it changed outside the area Qt asked
        // for follows with the next one.
        const QRegion rest = QRegion(gesammelt_) - event->region();
        gesammelt_ = QRect();
        if (!rest.isEmpty())
            update(rest);
    }
    const QRect bereich = event->rect();
    QPainter maler(this);
    maler.drawImage(bereich.topLeft(), bild_, bereich);
}

void TPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    BildAnpassen();
}

void TPaintBox::BildAnpassen()
{
    const QSize groesse = size();
    if (groesse == bild_.size())
        return;
    // The old picture stays where it was until the paint cycle draws the new one; the area
    // that is new shows the background, as the old paint areas did where nothing was drawn.
    QImage neu(groesse, QImage::Format_RGB32);
    if (!neu.isNull()) {
        neu.fill(palette().color(QPalette::Window));
        if (!bild_.isNull()) {
            QPainter maler(&neu);
            maler.drawImage(0, 0, bild_);
        }
    }
    bild_ = std::move(neu);
    // A new size runs the paint cycle, as a resize of the old paint area did.
    faellig_ = true;
}

void TPaintBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A control that becomes visible again is repainted whole, as on the old platform; the
    // window system's own showings (a window restored from the task bar) bring their own
    // exposes.
    if (!gezeigt_ || !event->spontaneous())
        faellig_ = true;
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(
            event->button(), event->buttons(), event->modifiers(), event->position().toPoint());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp)
        OnMouseUp(
            event->button(), event->buttons(), event->modifiers(), event->position().toPoint());
}

} // namespace dachvis
