// The program's English texts, for the window and the picture command alike: Qt's translator
// over the translation built into the program (translations/dachvis_en.ts), and the core's
// sentences passed through it.
#pragma once

#include "platform/sprache.h"
#include "platform/text_vorlage.h"

#include <memory>

class QTranslator;

namespace dachvis {

// The program's own texts in that language; nullptr for German, the language they are written
// in, and when the built-in translation cannot be loaded.
std::unique_ptr<QTranslator> ProgrammTexteLaden(Sprache sprache);

// The translator as the core takes it: an untranslated template comes back empty, and the
// German one stands. The translator must outlive the function.
TextUebersetzer UebersetzerVon(const QTranslator& uebersetzer);

// Makes the core's templates (TextVorlage) come out through the translator; nullptr gives the
// German templates. The translator must live as long as texts are made.
void KernTexteUebersetzen(const QTranslator* uebersetzer);

} // namespace dachvis
