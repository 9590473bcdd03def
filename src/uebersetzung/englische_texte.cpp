// The built-in translation alone, without the core: the window's program and the picture
// command's English module both build it in.
#include "uebersetzung/uebersetzung.h"

#include <QString>
#include <QTranslator>

namespace dachvis {

std::unique_ptr<QTranslator> ProgrammTexteLaden(Sprache sprache)
{
    if (sprache != Sprache::Englisch)
        return nullptr;
    auto texte = std::make_unique<QTranslator>();
    if (!texte->load(QStringLiteral(":/uebersetzungen/dachvis_en.qm")))
        return nullptr;
    return texte;
}

TextUebersetzer UebersetzerVon(const QTranslator& uebersetzer)
{
    return [&uebersetzer](const char* kontext, const char* vorlage) {
        return uebersetzer.translate(kontext, vorlage).toStdString();
    };
}

} // namespace dachvis
