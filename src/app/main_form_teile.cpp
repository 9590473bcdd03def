#include "app/main_form_teile.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace dachvis {

TPanel::TPanel(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    // Only the panel's own surface counts: a press on one of its controls that the control
    // passed on (a label, say) is not a click on a free place.
    gedrueckt_ = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
    QFrame::mousePressEvent(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool klick = gedrueckt_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    gedrueckt_ = false;
    QFrame::mouseReleaseEvent(event);
    if (klick && OnClick)
        OnClick();
}

void TPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (OnResize)
        OnResize();
}

TStatusBar::TStatusBar(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void TStatusBar::SetPanelText(int panel, const QString& text)
{
    if (panel < 0 || panel >= PanelAnzahl || texte_[panel] == text)
        return;
    texte_[panel] = text;
    // Shown with the next event processing: the solver lets events run right after setting
    // its progress text, and a synchronous paint of its own would cost a screen round trip
    // at every progress point.
    update(PanelRect(panel));
}

QString TStatusBar::PanelText(int panel) const
{
    if (panel < 0 || panel >= PanelAnzahl)
        return {};
    return texte_[panel];
}

void TStatusBar::SetPanel0Breite(int breite)
{
    panel0Breite_ = breite;
    update();
}

QRect TStatusBar::PanelRect(int panel) const
{
    const int hoehe = height();
    if (panel == 0)
        return QRect(0, 0, std::min(panel0Breite_, width()), hoehe);
    // The gap of two pixels between the panels is the bar's background.
    const int links = std::min(panel0Breite_ + 2, width());
    return QRect(links, 0, width() - links, hoehe);
}

void TStatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int i = 0; i < PanelAnzahl; ++i) {
        const QRect r = PanelRect(i).adjusted(0, 2, 0, 0);
        if (r.width() <= 0)
            continue;
        qDrawShadePanel(&p, r, palette(), true, 1);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r.adjusted(3, 1, -2, -1), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
            texte_[i]);
    }
}

void TStatusBar::mousePressEvent(QMouseEvent* event)
{
    gedrueckt_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TStatusBar::mouseReleaseEvent(QMouseEvent* event)
{
    const bool klick = gedrueckt_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    gedrueckt_ = false;
    QWidget::mouseReleaseEvent(event);
    if (klick && OnClick)
        OnClick();
}

TSplitter::TSplitter(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::SplitHCursor);
    setAutoFillBackground(true);
}

void TSplitter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    qDrawShadePanel(&p, rect(), palette(), false, 1);
}

void TSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    zieht_ = true;
    griffX_ = event->position().toPoint().x();
}

void TSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!zieht_ || !OnZiehen)
        return;
    OnZiehen(mapToParent(event->position().toPoint()).x() - griffX_);
}

void TSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        zieht_ = false;
}

} // namespace dachvis
