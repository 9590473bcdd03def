// Keeps the name typed into a save dialog when the user picks another filter afterwards.
#pragma once

class QFileDialog;

namespace dachvis {

// Qt's own save dialog swaps the extension of the typed name for the new filter's when a
// filter is picked. Where the typed extension decides the format (the picture export), that
// would turn "Bild.bmp" into "Bild.jpg" behind the user's back, so the name is put back as it
// was typed. The dialog must be Qt's own (DontUseNativeDialog) and own the helper it gets.
void GetipptenNamenBehalten(QFileDialog& dialog);

} // namespace dachvis
