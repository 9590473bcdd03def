// Where the program's own windows (the exercise, the probe log) open: beside the main window,
// so that they cover neither the picture nor its controls.
#pragma once

class QWidget;

namespace dachvis {

// Moves fenster next to the right edge of haupt's frame when the screen has room there, else
// next to its left edge, else as far to the side with more room as the screen allows. The
// top edges line up.
void NebenDemHauptfenster(QWidget& fenster, const QWidget& haupt);

} // namespace dachvis
