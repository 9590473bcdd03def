// The rich-text reader, and the writer over what it read. The input is the file's bytes; bytes
// that are not rich text are also read as the body of a document, so that every mutation
// reaches the reader's inner parts.
#include "fuzz_eingabe.h"
#include "platform/rtf_leser.h"
#include "platform/rtf_schreiber.h"
#include "platform/rtf_text.h"

#include <string>
#include <string_view>

namespace dachvis::fuzz {
namespace {

// What the reader gives is valid UTF-8 without control characters besides tabs and line
// breaks, in the joined form that Normalisieren makes.
void TextPruefen(const TFormatText& text)
{
    for (const TAbsatz& absatz : text.Absaetze) {
        for (const TTextlauf& lauf : absatz.Laeufe) {
            FUZZ_PRUEFEN(!lauf.Text.empty());
            FUZZ_PRUEFEN(IstGueltigesUtf8(lauf.Text));
            for (const char c : lauf.Text) {
                const auto u = static_cast<unsigned char>(c);
                FUZZ_PRUEFEN(u >= 0x20 || c == '\t' || c == '\n');
                FUZZ_PRUEFEN(u != 0x7F);
            }
            FUZZ_PRUEFEN(IstGueltigesUtf8(lauf.Format.Schriftart));
            FUZZ_PRUEFEN(lauf.Format.Schriftart.size() <= MaxSchriftnameLaenge);
            FUZZ_PRUEFEN(lauf.Format.Halbpunkte >= 0 && lauf.Format.Halbpunkte <= MaxHalbpunkte);
        }
    }
    TFormatText normal = text;
    Normalisieren(normal);
    FUZZ_PRUEFEN(normal == text);
}

void LesenUndSchreiben(std::string_view bytes)
{
    const std::optional<TFormatText> gelesen = RtfLesen(bytes);
    FUZZ_PRUEFEN(gelesen.has_value() == IstRtf(bytes));
    if (!gelesen)
        return;
    TextPruefen(*gelesen);

    // What was read is written as plain ASCII and reads back to the same text, and the second
    // generation of the file is the first one again.
    const std::string rtf = RtfSchreiben(*gelesen);
    for (const char c : rtf)
        FUZZ_PRUEFEN(static_cast<unsigned char>(c) < 0x80);
    const std::optional<TFormatText> wieder = RtfLesen(rtf);
    FUZZ_PRUEFEN(wieder.has_value());
    FUZZ_PRUEFEN(*wieder == *gelesen);
    FUZZ_PRUEFEN(RtfSchreiben(*wieder) == rtf);
}

} // namespace
} // namespace dachvis::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace dachvis;
    using namespace dachvis::fuzz;

    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    LesenUndSchreiben(bytes);
    if (!IstRtf(bytes))
        LesenUndSchreiben("{\\rtf1 " + std::string(bytes));

    // The help window falls back to plain text for a file that is not rich text.
    // Its text, written as rich text, reads back the same.
    TFormatText klartext = KlartextLesen(bytes);
    for (const TAbsatz& absatz : klartext.Absaetze) {
        for (const TTextlauf& lauf : absatz.Laeufe) {
            FUZZ_PRUEFEN(IstGueltigesUtf8(lauf.Text));
            for (const char c : lauf.Text)
                FUZZ_PRUEFEN(static_cast<unsigned char>(c) >= 0x20 || c == '\t');
        }
    }
    Normalisieren(klartext);
    FUZZ_PRUEFEN(RtfLesen(RtfSchreiben(klartext)) == klartext);
    return 0;
}
