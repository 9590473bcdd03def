/*
 * Builds a tool button with a popup menu whose sections keep a fixed order. The constructor adds
 * one separator per section, and every later entry goes in front of the separator that closes its
 * section, so callers may add entries to different sections in any order. Aktion and Schalter
 * create and connect an action, then pass it to Einfuegen, which also makes its shortcut known to
 * the window.
 */
#include "app/extras_menu.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

namespace dachvis {

namespace {

// A small picture of its own: a ruler crossed by a pencil on a sheet, in the colours of the
// other tool pictures.
QIcon ExtrasIcon()
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 11, 13));
    p.setPen(QPen(QColor(140, 140, 160), 1));
    // Gives four lines, at y = 4.5, 7, 9.5 and 12, all inside the sheet.
    for (qreal y = 4.5; y < 13; y += 2.5)
        p.drawLine(QPointF(3.5, y), QPointF(10.5, y));
    // the pencil
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.setBrush(QColor(255, 215, 0));
    p.drawPolygon(QPolygonF {
        QPointF(14.8, 4.2), QPointF(15.8, 5.2), QPointF(8.2, 12.8), QPointF(7.2, 11.8) });
    p.setBrush(QColor(215, 20, 20));
    p.drawPolygon(QPolygonF { QPointF(7.2, 11.8), QPointF(8.2, 12.8), QPointF(6.2, 13.8) });
    return QIcon(bild);
}

} // namespace

ExtrasMenu::ExtrasMenu(QWidget* leiste, QWidget* fenster)
    : QObject(fenster)
    , fenster_(fenster)
    , knopf_(new QToolButton(leiste))
    , menu_(new QMenu(knopf_))
{
    knopf_->setObjectName(QStringLiteral("ExtrasBtn"));
    knopf_->setText(QStringLiteral("Extras"));
    knopf_->setIcon(ExtrasIcon());
    knopf_->setIconSize(QSize(16, 16));
    knopf_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    knopf_->setAutoRaise(true);
    knopf_->setFocusPolicy(Qt::NoFocus);
    knopf_->setPopupMode(QToolButton::InstantPopup);
    knopf_->setToolTip(tr("Weitere Funktionen"));
    knopf_->setMenu(menu_);
    knopf_->resize(KnopfBreite, KnopfHoehe);
    // Without it the button would draw the menu arrow over its text.
    knopf_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    // A section without entries leaves two separators side by side; Qt then shows them as one and
    // hides those at the ends of the menu.
    menu_->setSeparatorsCollapsible(true);
    for (auto& ende : enden_)
        ende = menu_->addSeparator();
}

void ExtrasMenu::Einfuegen(Abschnitt abschnitt, QAction* aktion)
{
    menu_->insertAction(enden_[static_cast<std::size_t>(abschnitt)], aktion);
    // The window holds the action too, so its shortcut works without the menu.
    if (!aktion->shortcut().isEmpty()) {
        aktion->setShortcutContext(Qt::WindowShortcut);
        fenster_->addAction(aktion);
    }
}

QAction* ExtrasMenu::Aktion(Abschnitt abschnitt, const QString& text,
    std::function<void()> ausloesen, const QKeySequence& kurz)
{
    auto* aktion = new QAction(text, menu_);
    // Has to be set before Einfuegen, which registers the action with the window only if it
    // already has a shortcut.
    aktion->setShortcut(kurz);
    connect(aktion, &QAction::triggered, this, [ausloesen = std::move(ausloesen)] {
        if (ausloesen)
            ausloesen();
    });
    Einfuegen(abschnitt, aktion);
    return aktion;
}

QAction* ExtrasMenu::Schalter(Abschnitt abschnitt, const QString& text, bool an,
    std::function<void(bool)> umgeschaltet, const QKeySequence& kurz)
{
    auto* aktion = new QAction(text, menu_);
    aktion->setCheckable(true);
    // Set before the connection is made, so the initial state does not reach umgeschaltet.
    aktion->setChecked(an);
    aktion->setShortcut(kurz);
    // Unlike triggered, toggled also fires when code calls setChecked, so umgeschaltet hears of
    // those changes too, but not of a call that leaves the state as it is.
    connect(aktion, &QAction::toggled, this, [umgeschaltet = std::move(umgeschaltet)](bool neu) {
        if (umgeschaltet)
            umgeschaltet(neu);
    });
    Einfuegen(abschnitt, aktion);
    return aktion;
}

QMenu* ExtrasMenu::Untermenu(Abschnitt abschnitt, const QString& text)
{
    auto* unter = new QMenu(text, menu_);
    menu_->insertMenu(enden_[static_cast<std::size_t>(abschnitt)], unter);
    return unter;
}

void ExtrasMenu::RechtsAusrichten(int rechts)
{
    // With rechts = 400 and a width of 58 the left edge lands at 342.
    knopf_->move(rechts - knopf_->width(), 0);
}

} // namespace dachvis
