// Drawing the disturbances and the selection frame on the paint area, erasing a box from the
// field picture, and deleting the selected disturbance.
#pragma once

#include "display/farb_tabelle.h"

#include <functional>

namespace dachvis {

class Canvas;
class TStoerungsListe;
struct TStoerung;

// What the editing draws on: the visible paint area, the field picture without disturbances
// that erasing copies from, and the active colour table.
struct Zeichenflaeche
{
    Canvas& PaintBox;
    const Canvas& BildPuffer;
    const TFarbTabelle& Farben;
};

// Fills the box with the colour of its resistance: an ellipse outlined with the current pen
// when Rund is 1, otherwise the rectangle X1 <= x < X2, Y1 <= y < Y2 without outline.
void StoerungZeichnen(Canvas& canvas, const TFarbTabelle& farben, const TStoerung& stoerung);

// Disturbances 1 to Anzahl in slot order, so a later one covers an earlier one.
void StoerungenZeichnen(Canvas& canvas, const TFarbTabelle& farben, const TStoerungsListe& liste);

// The selection frame: the black outline, eight black 6 x 6 handles, then pen width 1.
void MarkierungZeichnen(Canvas& canvas, const TStoerung& stoerung);

// Copies the box with a 3-pixel margin, frame and handles included, from the field picture
// back onto the paint area. Other disturbances inside it stay erased until the next repaint.
void BoxLoeschen(Canvas& paintBox, const Canvas& bildPuffer, const TStoerung& stoerung);

struct LoeschErgebnis
{
    // False when nothing was selected: the list, the picture and the buttons stay as they are.
    bool Geloescht = false;
    // After a deletion: whether the delete button is to be enabled. The save button is left
    // as it is, so it stays enabled when the last disturbance goes.
    bool LoeschenAktiv = false;
};

// Deletes the selected disturbance: the later ones move down a slot, the field picture is
// drawn afresh by feldZeichnen (without raster lines), the remaining disturbances over it,
// and disturbance 1, if any is left, becomes the selection with its frame drawn.
LoeschErgebnis SelektierteLoeschen(TStoerungsListe& liste, Canvas& paintBox,
    const TFarbTabelle& farben, const std::function<void()>& feldZeichnen);

} // namespace dachvis
