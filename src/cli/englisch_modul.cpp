// The module with the picture command's English texts: Qt's translator and the built-in
// translation, nothing of the core.
#include "cli/englisch_modul.h"

#include "uebersetzung/uebersetzung.h"

#include <QTranslator>
#include <memory>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) bool dachvis_englisch_laden(
    dachvis::TextUebersetzer* uebersetzer)
{
    static_assert(
        std::is_same_v<decltype(&dachvis_englisch_laden), dachvis::EnglischEinstiegFunktion>);
    static const std::unique_ptr<QTranslator> texte
        = dachvis::ProgrammTexteLaden(dachvis::Sprache::Englisch);
    if (!texte || !uebersetzer)
        return false;
    *uebersetzer = dachvis::UebersetzerVon(*texte);
    return true;
}
