/*
 * Works out one position for a secondary window from the main window's frame and the free area of
 * its screen, then moves it there.
 */
#include "app/fenster_platz.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace dachvis {

namespace {

constexpr int Abstand = 8;

} // namespace

void NebenDemHauptfenster(QWidget& fenster, const QWidget& haupt)
{
    const QRect rahmen = haupt.frameGeometry();
    // Before its first showing a window knows no frame of its own; its size is the best guess.
    const int breite = std::max(fenster.frameGeometry().width(), fenster.sizeHint().width());
    // QRect::right() is the last column inside the frame, hence the + 1: a frame ending at 899
    // gives 908.
    QPoint ort(rahmen.right() + 1 + Abstand, rahmen.top());
    const QScreen* schirm = haupt.screen();
    if (!schirm) {
        fenster.move(ort);
        return;
    }
    const QRect frei = schirm->availableGeometry();
    const int rechtsFrei = frei.right() - rahmen.right() - Abstand;
    const int linksFrei = rahmen.left() - frei.left() - Abstand;
    if (rechtsFrei >= breite)
        ort.setX(rahmen.right() + 1 + Abstand);
    else if (linksFrei >= breite)
        ort.setX(rahmen.left() - Abstand - breite);
    else if (rechtsFrei >= linksFrei)
        ort.setX(frei.right() + 1 - breite);
    else
        ort.setX(frei.left());
    ort.setX(std::max(ort.x(), frei.left()));
    // The top edge stays at least 40 pixels above the lower screen border; the inner max keeps the
    // clamp's bounds in order.
    ort.setY(std::clamp(ort.y(), frei.top(), std::max(frei.top(), frei.bottom() - 40)));
    fenster.move(ort);
}

} // namespace dachvis
