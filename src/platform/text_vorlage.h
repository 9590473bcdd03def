// The core's sentences are written in German, as templates with the numbers and names left out
// (%1, %2, ...). A layer that shows them in another language installs a translator of the
// templates; the values go in after the translation, so a language may place them its own way.
//
// Every template is written out at its use as TextVorlage("Kontext", "Text ... %1"), so that
// Qt's lupdate collects it (tools/lib/uebersetzung.sh reads the call as QT_TRANSLATE_NOOP).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dachvis {

using TextUebersetzer = std::function<std::string(const char* kontext, const char* vorlage)>;

// Installed once the language is known, before other threads make texts (it is called from
// any thread that makes one); an empty one (the start) leaves the German templates.
void TexteUebersetzen(TextUebersetzer uebersetzer);

// The template in the language installed.
std::string TextVorlage(const char* kontext, const char* vorlage);

// Marks a German text that is kept as data (a name stored with a record, say) and translated
// only where it is shown, with TextVorlage(kontext, text). Its value is the text itself; lupdate
// collects it like TextVorlage.
#define DACHVIS_TEXT(kontext, text) text

// The template with %1 ... %9 replaced by the values in order, in one pass: a value that
// itself holds "%2" stays as it is. "%%" is one "%"; a number with no value stays as written.
std::string Einsetzen(std::string_view vorlage, std::initializer_list<std::string_view> werte);

} // namespace dachvis
