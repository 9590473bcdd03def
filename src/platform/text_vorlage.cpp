/*
 * Holds one translator for the whole process and makes sentences in two steps: TextVorlage fetches
 * the template, then Einsetzen fills in the values. The translator is read and replaced without a
 * lock.
 */
#include "platform/text_vorlage.h"

#include <vector>

namespace dachvis {

namespace {

// The static inside the function is built on first use, so a call during the start-up of another
// source file finds it ready.
TextUebersetzer& Uebersetzer()
{
    static TextUebersetzer uebersetzer;
    return uebersetzer;
}

} // namespace

void TexteUebersetzen(TextUebersetzer uebersetzer)
{
    Uebersetzer() = std::move(uebersetzer);
}

std::string TextVorlage(const char* kontext, const char* vorlage)
{
    const TextUebersetzer& uebersetzer = Uebersetzer();
    if (!uebersetzer)
        return vorlage;
    std::string text = uebersetzer(kontext, vorlage);
    // An empty translation counts as missing and falls back to the template.
    return text.empty() ? std::string(vorlage) : text;
}

std::string Einsetzen(std::string_view vorlage, std::initializer_list<std::string_view> werte)
{
    const std::vector<std::string_view> liste(werte);
    std::string text;
    text.reserve(vorlage.size());
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const char c = vorlage[i];
        if (c != '%' || i + 1 == vorlage.size()) {
            text += c;
            continue;
        }
        const char n = vorlage[i + 1];
        if (n == '%') {
            text += '%';
            ++i;
        } else if (n >= '1' && n <= '9' && static_cast<std::size_t>(n - '1') < liste.size()) {
            text += liste[static_cast<std::size_t>(n - '1')];
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace dachvis
