// The window's words for what the session decides: why an action is refused now.
#pragma once

#include "sitzung/sitzung.h"

#include <QString>

class QWidget;

namespace dachvis {

QString VerweigerungsText(Verweigerung grund);

// A file offered from outside (a drop, the command line) that the mode refuses: one message
// box that says why and that nothing was opened.
void DateiAbgelehntZeigen(QWidget* eltern, Verweigerung grund, const QString& datei);

} // namespace dachvis
