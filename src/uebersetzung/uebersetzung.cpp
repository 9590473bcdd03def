/*
 * Switches the core's sentences between a Qt translator and their built-in German wording.
 */
#include "uebersetzung/uebersetzung.h"

#include "platform/text_vorlage.h"

#include <QTranslator>

namespace dachvis {

void KernTexteUebersetzen(const QTranslator* uebersetzer)
{
    TexteUebersetzen(uebersetzer ? UebersetzerVon(*uebersetzer) : TextUebersetzer {});
}

} // namespace dachvis
