// Editing the disturbances with the mouse: creating one at a click, selecting and grabbing
// with the left button, the drag steps that move and resize, and the right press that opens
// the parameter dialog. The window reads its buttons and the mouse and calls these.
#pragma once

#include "display/farb_tabelle.h"

#include <cstdint>
#include <optional>

namespace dachvis {

class Canvas;
class TStoerungsListe;
struct Zeichenflaeche;

// The application-wide sizing cursors a grab sets.
enum class ZiehCursor { SizeAll, SizeNWSE, SizeNESW, SizeWE, SizeNS };

// The cursor for a drag mode; nothing for -1 (or any number that is no mode), where the
// cursor stays as it is.
std::optional<ZiehCursor> CursorFuerZiehModus(std::int32_t ziehModus);

enum class Anlegen {
    Angelegt,
    // The list is full: the window says so (MaximalzahlText); nothing was made.
    MaximalzahlErreicht,
};

// The kind that a down insert button gives a new disturbance.
enum class EinfuegeArt : std::uint8_t { Konstant = 1, Fliessend = 4 };

// A 50 x 40 box centred on (x, y), resistance 100 %, not selected. It is filled with
// colour-table entry 128 whatever its resistance, until it is next drawn. On Angelegt the
// window enables save and delete; in both cases it releases the insert button and sets the
// paint area's cursor back to the default.
Anlegen StoerungAnlegen(TStoerungsListe& liste, EinfuegeArt art, int x, int y, Canvas& paintBox,
    const TFarbTabelle& farben);

struct LinksDruckErgebnis
{
    // The disturbance this press selected (its frame is drawn), 0 when the selection stayed.
    std::uint8_t NeuSelektiert = 0;
    // The cursor to set application-wide when the press started a drag.
    std::optional<ZiehCursor> Cursor;
};

// A left press in edit mode with no insert button down. Disturbances are scanned from 1 up:
// a handle of the selected one grabs it for resizing (unless a drag mode is still set) and
// the scan goes on; a point inside the selected one starts a move and ends the scan; a point
// inside another one selects it and ends the scan. Handle zones of unselected disturbances
// do not react at all. So the lower number wins where boxes overlap, and a handle grabbed on
// one box can go with the selection of a later box that contains the point.
LinksDruckErgebnis LinksDruck(TStoerungsListe& liste, int x, int y, const Zeichenflaeche& flaeche);

// A right press in edit mode: the number of the disturbance whose parameter dialog opens,
// which is the selected one when the point lies in its box, edges included; otherwise 0.
int RechtsDruck(const TStoerungsListe& liste, int x, int y);

enum class LinkeTaste { Gehalten, Frei };

// One pointer motion over the paint area. Without the left button held it ends any drag;
// with it, it moves or resizes the selected box by the drag mode, refusing each axis on its
// own where the box would become empty or inverted (the pointer position of a refused axis
// is then not taken, so the next step is measured from the last accepted one), and redraws
// the box with its frame. Returns true when the box was redrawn.
bool ZiehSchritt(
    TStoerungsListe& liste, LinkeTaste taste, int x, int y, const Zeichenflaeche& flaeche);

} // namespace dachvis
