// The 16 x 16 pictures of the tool buttons and the calculate button, drawn in code so that
// they scale with nothing and need no files.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace dachvis {

enum class KnopfBild {
    Diskette, // save the picture
    EinfuegeModus, // edit mode: arrow, plus sign and a dashed edge
    KonstRechteck, // insert a constant-resistance shape
    FliessRechteck, // insert a flowing shape (paving)
    StoerungenLaden, // arrow into a document
    StoerungenSpeichern, // arrow out of a document
    Radierer, // delete the selected shape
    Hilfe, // question mark
    BirneAn, // calculate: up
    BirneGrau, // calculate: disabled
    BirneGedrueckt, // calculate: while the mouse holds it
    Abbruch, // calculate: held down while a run goes on
};

inline constexpr int KnopfBildGroesse = 16;

// The picture on a transparent background.
QPixmap KnopfPixmap(KnopfBild bild);

// A greyed, lighter copy for the disabled state; transparency is kept.
QPixmap GesperrtPixmap(const QPixmap& bild);

// The picture with its greyed copy as the disabled mode.
QIcon KnopfIcon(KnopfBild bild);

} // namespace dachvis
