/*
 * Implements tool buttons that latch in groups and choose their own picture. A click reaches
 * nextCheckState and program code calls SetDown; to press a button, both first release the
 * siblings with the same group number and then check their own, so that two are not down at once.
 * The toggled, pressed and released signals, and changeEvent when the enabled state changes, lead
 * to BildWaehlen, which rebuilds the icon that paintEvent later draws.
 */
#include "platform/qt/toggle_gruppe.h"

#include <QEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace dachvis {

ToggleKnopf::ToggleKnopf(int gruppe, AlleOben alleOben, QWidget* parent)
    : QToolButton(parent)
    , gruppe_(gruppe)
    , alleOben_(alleOben)
{
    // Group 0 stays uncheckable, so the setChecked calls in nextCheckState have no effect on it
    // and a click just emits its signals.
    setCheckable(gruppe_ != 0);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::toggled, this, [this] { BildWaehlen(); });
    connect(this, &QAbstractButton::pressed, this, [this] { BildWaehlen(); });
    connect(this, &QAbstractButton::released, this, [this] { BildWaehlen(); });
}

void ToggleKnopf::SetDown(bool down)
{
    if (gruppe_ == 0)
        return;
    if (down)
        AndereLoesen();
    // Releasing from code works even under AlleOben::Verboten, which restrains clicks alone.
    setChecked(down);
}

void ToggleKnopf::nextCheckState()
{
    if (!isChecked()) {
        AndereLoesen();
        setChecked(true);
        return;
    }
    if (alleOben_ == AlleOben::Erlaubt)
        setChecked(false);
}

void ToggleKnopf::AndereLoesen()
{
    if (!parentWidget())
        return;
    // Direct children only: a button with the same number under another parent belongs to another
    // group.
    const auto geschwister = parentWidget()->findChildren<ToggleKnopf*>(Qt::FindDirectChildrenOnly);
    for (ToggleKnopf* k : geschwister) {
        if (k != this && k->gruppe_ == gruppe_)
            k->setChecked(false);
    }
}

void ToggleKnopf::SetBilder(
    const QIcon& oben, const QIcon& gesperrt, const QIcon& gedrueckt, const QIcon& unten)
{
    oben_ = oben;
    gesperrt_ = gesperrt;
    gedrueckt_ = gedrueckt;
    unten_ = unten;
    mitBildern_ = true;
    BildWaehlen();
}

void ToggleKnopf::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        BildWaehlen();
}

void ToggleKnopf::paintEvent(QPaintEvent* event)
{
    if (toolButtonStyle() != Qt::ToolButtonTextBesideIcon || text().isEmpty()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter maler(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QIcon bild = option.icon;
    const QString beschriftung = option.text;
    // With icon and text emptied the style draws just the frame; both are painted by hand below.
    option.icon = QIcon();
    option.text.clear();
    maler.drawComplexControl(QStyle::CC_ToolButton, option);

    const QSize bildGroesse = iconSize();
    constexpr int abstand = 4;
    const int textBreite = fontMetrics().horizontalAdvance(beschriftung);
    const int gesamt = bildGroesse.width() + abstand + textBreite;
    // A pressed button shows its face one pixel down and right.
    const int versatz = (isDown() || isChecked()) ? 1 : 0;
    // Width 100, a 16 pixel icon and 40 pixels of text: 60 in all, so the icon starts at 20 and
    // the text at 40, or at 21 and 41 when down.
    const int x = (width() - gesamt) / 2 + versatz;
    const int y = versatz;
    maler.drawPixmap(x, y + (height() - bildGroesse.height()) / 2, bild.pixmap(bildGroesse));
    maler.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    maler.drawText(QRect(x + bildGroesse.width() + abstand, y, textBreite + 1, height()),
        Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, beschriftung);
}

void ToggleKnopf::BildWaehlen()
{
    if (!mitBildern_)
        return;
    // The style greys a disabled icon on its own; handing it our own disabled picture as the
    // normal one keeps the picture we drew.
    const QIcon* bild = &oben_;
    // Disabled wins over held, and held over checked, so a latched button under the pressed mouse
    // shows gedrueckt_.
    if (!isEnabled())
        bild = &gesperrt_;
    else if (isDown())
        bild = &gedrueckt_;
    else if (isChecked())
        bild = &unten_;
    QIcon icon;
    const QSize groesse = iconSize();
    icon.addPixmap(bild->pixmap(groesse), QIcon::Normal);
    icon.addPixmap(bild->pixmap(groesse), QIcon::Active);
    icon.addPixmap(bild->pixmap(groesse), QIcon::Disabled);
    icon.addPixmap(bild->pixmap(groesse), QIcon::Normal, QIcon::On);
    icon.addPixmap(bild->pixmap(groesse), QIcon::Active, QIcon::On);
    icon.addPixmap(bild->pixmap(groesse), QIcon::Disabled, QIcon::On);
    setIcon(icon);
}

} // namespace dachvis
