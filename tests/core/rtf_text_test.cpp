/*
 * Checks the text helpers below the RTF code: conversion between Windows-1252, Unicode and UTF-8,
 * the import of plain text, and the joining of runs. Most tests pair a conversion with its reverse
 * or give the expected bytes outright. Invalid input has to yield a replacement character or a
 * fallback, not an error.
 */
#include "platform/rtf_text.h"

#include <gtest/gtest.h>

namespace dachvis {
namespace {

TEST(Cp1252, MapsTheUpperHalfIncludingTheWindowsRange)
{
    struct Fall
    {
        std::uint8_t byte;
        char32_t zeichen;
    };
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252. They map to the code
    // point of the same value, so that they too survive the way there and back.
    const Fall faelle[] = {
        { 0x41, U'A' },
        { 0x80, U'€' },
        { 0x84, U'„' },
        { 0x8A, U'Š' },
        { 0x93, U'“' },
        { 0x96, U'–' },
        { 0x99, U'™' },
        { 0x9F, U'Ÿ' },
        { 0xA0, 0xA0 },
        { 0xC4, U'Ä' },
        { 0xDF, U'ß' },
        { 0xE4, U'ä' },
        { 0xFF, U'ÿ' },
        { 0x81, 0x81 },
        { 0x8D, 0x8D },
        { 0x8F, 0x8F },
        { 0x90, 0x90 },
        { 0x9D, 0x9D },
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Cp1252ZuUnicode(f.byte), f.zeichen) << int(f.byte);
        EXPECT_EQ(UnicodeZuCp1252(f.zeichen), f.byte) << int(f.byte);
    }
}

TEST(Cp1252, EveryByteMapsBackToItself)
{
    // This can only hold if no two bytes share a character.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(UnicodeZuCp1252(Cp1252ZuUnicode(static_cast<std::uint8_t>(b))), b);
}

TEST(Cp1252, CharactersOutsideTheCodePageHaveNoByte)
{
    for (const char32_t c :
        { char32_t(0x100), char32_t(0x3A9), char32_t(0x2011), char32_t(0xFFFD), char32_t(0x1F600) })
        EXPECT_FALSE(UnicodeZuCp1252(c).has_value()) << static_cast<unsigned>(c);
}

TEST(Utf8, EncodesAndDecodesEveryLength)
{
    // The values take one, two, three, four and four bytes; the last is the highest code point in
    // Unicode.
    for (const char32_t c : { char32_t('A'), char32_t(0xE4), char32_t(0x20AC), char32_t(0x1F600),
             char32_t(0x10FFFF) }) {
        std::string s;
        Utf8Anhaengen(s, c);
        std::size_t pos = 0;
        EXPECT_EQ(Utf8Lesen(s, pos), c);
        EXPECT_EQ(pos, s.size());
        EXPECT_TRUE(IstGueltigesUtf8(s));
    }
    // A lone surrogate cannot be encoded in UTF-8, so U+FFFD is written in its place.
    std::string ersetzt;
    Utf8Anhaengen(ersetzt, 0xD800);
    EXPECT_EQ(ersetzt, "\xEF\xBF\xBD");
}

TEST(Utf8, RejectsWhatIsNotUtf8)
{
    const std::string_view schlecht[] = {
        "\xE4", // a Windows-1252 umlaut
        "\xC3", // cut off
        "\xC0\x80", // overlong
        "\xED\xA0\x80", // surrogate
        "\xF4\x90\x80\x80", // beyond U+10FFFF
        "\x80", // lone continuation byte
    };
    for (const auto s : schlecht) {
        EXPECT_FALSE(IstGueltigesUtf8(s));
        std::size_t pos = 0;
        EXPECT_EQ(Utf8Lesen(s, pos), 0xFFFDu);
        // Only one byte is consumed even if the bad sequence is longer, so a reading loop moves on
        // and can pick up again at the next byte.
        EXPECT_EQ(pos, 1u);
    }
}

TEST(Klartext, DecodesUtf8AndFallsBackToWindows1252)
{
    EXPECT_EQ(NurText(KlartextLesen("Gr\xC3\xB6\xC3\x9F"
                                    "e \xE2\x82\xAC")),
        "Größe €");
    // One invalid byte makes the whole file Windows-1252.
    EXPECT_EQ(NurText(KlartextLesen("Gr\xF6\xDF"
                                    "e \x80 \xC3\xB6")),
        "Größe € Ã¶");
    // The byte order mark is not part of the text.
    EXPECT_EQ(NurText(KlartextLesen("\xEF\xBB\xBF"
                                    "Text")),
        "Text");
}

TEST(Klartext, MakesAParagraphOfEachLine)
{
    // CR LF, CR and LF each end one line, with CR LF counting once. The final newline opens no
    // further paragraph, the blank line stays as a paragraph without runs, and \x01 is dropped.
    const TFormatText t = KlartextLesen("eins\r\nzwei\rdrei\n\nf\xC3\xBCnf\tsechs\x01\n");
    ASSERT_EQ(t.Absaetze.size(), 5u);
    EXPECT_EQ(NurText(t), "eins\nzwei\ndrei\n\nfünf\tsechs");
    EXPECT_TRUE(t.Absaetze[3].Laeufe.empty());
    for (const auto& a : t.Absaetze) {
        EXPECT_EQ(a.Ausrichtung, TAusrichtung::Links);
        for (const auto& l : a.Laeufe)
            EXPECT_EQ(l.Format, TZeichenformat {});
    }
    EXPECT_TRUE(KlartextLesen("").Absaetze.empty());
    EXPECT_EQ(KlartextLesen("ohne Zeilenende").Absaetze.size(), 1u);
}

TEST(FormatText, AppendingJoinsRunsOfTheSameFormat)
{
    TZeichenformat fett;
    fett.Fett = true;
    TAbsatz a;
    TextAnhaengen(a, "ein", {});
    TextAnhaengen(a, "s", {});
    // Empty text must not add a run, even in a new format.
    TextAnhaengen(a, "", fett);
    TextAnhaengen(a, "zwei", fett);
    ASSERT_EQ(a.Laeufe.size(), 2u);
    EXPECT_EQ(a.Laeufe[0].Text, "eins");
    EXPECT_EQ(a.Laeufe[1].Text, "zwei");

    TFormatText t;
    // The empty run has another format than its neighbours, so "a" and "b" join only if it is
    // removed before or while formats are compared.
    t.Absaetze.push_back(TAbsatz { TAusrichtung::Links,
        { { "a", {} }, { "", fett }, { "b", {} }, { "c", fett }, { "d", fett } } });
    Normalisieren(t);
    ASSERT_EQ(t.Absaetze[0].Laeufe.size(), 2u);
    EXPECT_EQ(t.Absaetze[0].Laeufe[0].Text, "ab");
    EXPECT_EQ(t.Absaetze[0].Laeufe[1].Text, "cd");
}

} // namespace
} // namespace dachvis
