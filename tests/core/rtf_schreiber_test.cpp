/*
 * Builds formatted texts in memory, writes them as RTF and mostly checks them by reading the
 * result back with RtfLesen. The round trip has to give an equal text, which ties writer and
 * reader together: a change to one can fail these tests through the other. Where the exact output
 * matters, such as tables, escapes and the order of control words, the tests search the written
 * string itself.
 */
#include "platform/rtf_leser.h"
#include "platform/rtf_schreiber.h"

#include <gtest/gtest.h>

namespace dachvis {
namespace {

TZeichenformat Format(bool fett, bool kursiv, bool unter, int halbpunkte, std::string schrift,
    std::optional<Farbe> farbe)
{
    return TZeichenformat { fett, kursiv, unter, halbpunkte, std::move(schrift), farbe };
}

// A text that uses everything the help window can format.
TFormatText Beispiel()
{
    // Neighbouring runs differ in format on purpose, as the reader joins equal ones and the
    // comparison would then fail. Blanks at the start of a run check that the blank ending a
    // control word is not confused with text.
    TFormatText t;
    t.Absaetze.push_back({ TAusrichtung::Zentriert,
        { { "Lecksuche auf Flachdächern", Format(true, false, false, 32, "Arial", Rgb(0, 0, 128)) },
            { "\nzweite Titelzeile", Format(true, true, false, 28, "Arial", std::nullopt) } } });
    t.Absaetze.push_back({ TAusrichtung::Links, {} });
    t.Absaetze.push_back({ TAusrichtung::Blocksatz,
        { { "Widerstand\tR = 100 %, ", {} },
            { "unterstrichen", Format(false, false, true, 0, "", std::nullopt) },
            { " und rot", Format(false, false, false, 20, "Courier New", Rgb(200, 0, 0)) },
            { " {Klammern} \\ Backslash", Format(false, true, false, 0, "", Rgb(200, 0, 0)) } } });
    t.Absaetze.push_back({ TAusrichtung::Rechts,
        { { "Größe Maße Übergänge „ok“ – 5 € · Ω ≤ 😀",
            Format(false, false, false, 24, "Times New Roman", std::nullopt) } } });
    return t;
}

TEST(RtfSchreiben, WhatItWritesReadsBackToTheSameText)
{
    const TFormatText t = Beispiel();
    const std::string rtf = RtfSchreiben(t);
    const auto gelesen = RtfLesen(rtf);
    ASSERT_TRUE(gelesen.has_value());
    // Compares alignment, run borders and formats as well, not just the text.
    EXPECT_EQ(*gelesen, t) << rtf;
    // And again: the second generation is the same file.
    EXPECT_EQ(RtfSchreiben(*gelesen), rtf);
}

TEST(RtfSchreiben, EmptyParagraphsAndAnEmptyTextSurvive)
{
    TFormatText leer;
    // The reader returns an optional, so a refused document compares unequal to the empty text and
    // fails too.
    EXPECT_EQ(RtfLesen(RtfSchreiben(leer)), leer);

    TFormatText nurLeere;
    // The reader adds no paragraph after the last \par, so the count drops if one is written only
    // between paragraphs.
    nurLeere.Absaetze.resize(3);
    nurLeere.Absaetze[1].Ausrichtung = TAusrichtung::Zentriert;
    EXPECT_EQ(RtfLesen(RtfSchreiben(nurLeere)), nurLeere);
}

TEST(RtfSchreiben, WritesAnAnsiDocumentWithTablesAndCodePageEscapes)
{
    const std::string rtf = RtfSchreiben(Beispiel());
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252"));
    // The cast matters where char is signed: a byte from 0x80 up would be negative and pass the
    // comparison.
    for (const char c : rtf)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << "only ASCII in the file";
    // Runs without a font add no entry to the table.
    EXPECT_NE(
        rtf.find("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Courier New;}"
                 "{\\f2\\fnil\\fcharset0 Times New Roman;}}"),
        std::string::npos);
    // The empty first entry is the automatic colour, so the first real colour is \cf1.
    EXPECT_NE(rtf.find("{\\colortbl ;\\red0\\green0\\blue128;\\red200\\green0\\blue0;}"),
        std::string::npos);
    EXPECT_NE(rtf.find("Gr\\'f6\\'dfe"), std::string::npos); // ö ß in the code page
    EXPECT_NE(rtf.find("\\'80"), std::string::npos); // € is 0x80 there
    EXPECT_NE(rtf.find("\\u937?"), std::string::npos); // Ω is not
    EXPECT_NE(rtf.find("\\u8804?"), std::string::npos); // ≤
    EXPECT_NE(rtf.find("\\u-10179?\\u-8704?"), std::string::npos); // 😀 as a surrogate pair
    EXPECT_NE(rtf.find("\\{Klammern\\} \\\\ Backslash"), std::string::npos);
    EXPECT_NE(rtf.find("Widerstand\\tab R"), std::string::npos);
    EXPECT_NE(rtf.find("\\line zweite"), std::string::npos);
    EXPECT_NE(rtf.find("\\pard\\qc{\\b\\fs32\\f0\\cf1 Lecksuche"), std::string::npos);
}

// A semicolon ends a name in the font table, so it has to go, as does the tab, and outer blanks
// are trimmed. A name of blanks alone counts as no font.
TEST(RtfSchreiben, CleansFontNamesTheTableCannotHold)
{
    TFormatText t;
    t.Absaetze.push_back({ TAusrichtung::Links,
        { { "x", Format(false, false, false, 0, " Schrift;mit\tSemikolon ", std::nullopt) },
            { "y", Format(true, false, false, 0, "   ", std::nullopt) } } });
    const auto gelesen = RtfLesen(RtfSchreiben(t));
    ASSERT_TRUE(gelesen);
    ASSERT_EQ(gelesen->Absaetze[0].Laeufe.size(), 2u);
    EXPECT_EQ(gelesen->Absaetze[0].Laeufe[0].Format.Schriftart, "SchriftmitSemikolon");
    EXPECT_EQ(gelesen->Absaetze[0].Laeufe[1].Format.Schriftart, "");
}

TEST(RtfSchreiben, DropsControlCharactersAndRepairsBrokenUtf8)
{
    TFormatText t;
    // The literal is split because a hex escape takes in all hex digits after it: "\x01b" would be
    // one character.
    t.Absaetze.push_back({ TAusrichtung::Links,
        { { "a\x01"
            "b\x7F"
            "c\xFF"
            "d",
            {} } } });
    const auto gelesen = RtfLesen(RtfSchreiben(t));
    ASSERT_TRUE(gelesen);
    // \x01 and \x7F vanish, whereas the invalid byte \xFF leaves a replacement character.
    EXPECT_EQ(NurText(*gelesen),
        "abc\xEF\xBF\xBD"
        "d");
}

} // namespace
} // namespace dachvis
