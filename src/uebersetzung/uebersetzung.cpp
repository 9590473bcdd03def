#include "uebersetzung/uebersetzung.h"

#include "platform/text_vorlage.h"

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

void KernTexteUebersetzen(const QTranslator* uebersetzer)
{
    if (!uebersetzer) {
        TexteUebersetzen({});
        return;
    }
    // An untranslated template comes back empty, and the German one stands.
    TexteUebersetzen([uebersetzer](const char* kontext, const char* vorlage) {
        return uebersetzer->translate(kontext, vorlage).toStdString();
    });
}

} // namespace dachvis
