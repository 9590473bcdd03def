/*
 * Feeds short RTF strings to the reader and compares the paragraphs, runs and formats that come
 * back. Most tests go through Lesen, which records a refused document as a failure, and then look
 * at the plain text through Text or at the format of one run through LaufMit. Well-formed input
 * comes first, then unknown words, out-of-range numbers, cut-off documents, extreme nesting and
 * random mutations. The last test reads a sample from the data directory beside this one, so it
 * needs the source tree.
 */
#include "platform/rtf_leser.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>

namespace dachvis {
namespace {

// A refused document is recorded as a failure but does not stop the test. The caller goes on with
// an empty text, so it should check the size before indexing Absaetze.
TFormatText Lesen(std::string_view rtf)
{
    auto t = RtfLesen(rtf);
    EXPECT_TRUE(t.has_value()) << rtf;
    return t ? *t : TFormatText {};
}

std::string Text(std::string_view rtf)
{
    return NurText(Lesen(rtf));
}

// The run holding the first occurrence of text; an empty run (and a failure) if none does.
const TTextlauf* LaufMit(const TFormatText& t, std::string_view text)
{
    // The returned pointer leads into t, so t must outlive its use. The search goes by substring
    // and stops at the first hit, so the text looked for must not occur in an earlier run.
    for (const auto& a : t.Absaetze)
        for (const auto& l : a.Laeufe)
            if (l.Text.find(text) != std::string::npos)
                return &l;
    ADD_FAILURE() << "no run holds \"" << text << "\"";
    // Static, so that the pointer stays valid after the return and callers can dereference it
    // without a null check.
    static const TTextlauf keiner;
    return &keiner;
}

// Leading line breaks and blanks are skipped, but then the brace and \rtf must follow each other
// directly. Other text or a UTF-8 byte order mark in front rules RTF out, and RtfLesen answers
// plain text with nullopt rather than with an empty result.
TEST(IstRtf, DecidedByTheOpening)
{
    EXPECT_TRUE(IstRtf("{\\rtf1 x}"));
    EXPECT_TRUE(IstRtf("\r\n {\\rtf"));
    EXPECT_FALSE(IstRtf(""));
    EXPECT_FALSE(IstRtf("{\\rt"));
    EXPECT_FALSE(IstRtf("{ \\rtf1}"));
    EXPECT_FALSE(IstRtf("Hilfe {\\rtf1}"));
    EXPECT_FALSE(IstRtf("\xEF\xBB\xBF{\\rtf1}"));
    EXPECT_FALSE(RtfLesen("Nur Text").has_value());
}

TEST(RtfLesen, ParagraphsLineBreaksTabsAndAlignment)
{
    // The raw newline after the first \par is layout of the file and adds nothing, whereas a
    // backslash before CR LF acts as one \par. The blank after a control word only ends the word
    // and is not text.
    const TFormatText t = Lesen("{\\rtf1\\ansi eins\\par\n\\pard\\qc zwei\\line drei\\tab vier\\par"
                                "\\qr f\\\r\nx\\pard\\qj y\\par \\pard\\qd z}");
    ASSERT_EQ(t.Absaetze.size(), 5u);
    // \line puts a newline inside its paragraph, so five paragraphs give six lines here.
    EXPECT_EQ(NurText(t), "eins\nzwei\ndrei\tvier\nf\nxy\nz");
    // A paragraph takes the alignment in force where it ends: x is read under \qr, but \pard\qj
    // comes before the next \par, so "xy" is justified.
    EXPECT_EQ(t.Absaetze[0].Ausrichtung, TAusrichtung::Links);
    EXPECT_EQ(t.Absaetze[1].Ausrichtung, TAusrichtung::Zentriert);
    EXPECT_EQ(t.Absaetze[2].Ausrichtung, TAusrichtung::Rechts); // ended by "\<newline>"
    EXPECT_EQ(t.Absaetze[3].Ausrichtung, TAusrichtung::Blocksatz); // \pard\qj before its end
    // \qd, distributed text, is taken as justified.
    EXPECT_EQ(t.Absaetze[4].Ausrichtung, TAusrichtung::Blocksatz);
}

// \par ends a paragraph without opening the next one. So a\par\par gives two, the second empty,
// and a document without content gives none.
TEST(RtfLesen, TheLastParBeforeTheEndMakesNoEmptyParagraph)
{
    EXPECT_EQ(Lesen("{\\rtf1 a\\par }").Absaetze.size(), 1u);
    EXPECT_EQ(Lesen("{\\rtf1 a\\par\\par}").Absaetze.size(), 2u);
    EXPECT_EQ(Lesen("{\\rtf1 a}").Absaetze.size(), 1u);
    EXPECT_TRUE(Lesen("{\\rtf1}").Absaetze.empty());
}

TEST(RtfLesen, CharacterFormattingAndGroupsRestoringIt)
{
    const TFormatText t
        = Lesen("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                "A{\\b B{\\i C\\ul D\\ul0 E}F\\b0 G}H\\fs40\\f1\\cf2 I\\plain J"
                "\\b1\\i\\uldb K\\b0\\i0\\ulnone L\\f0\\cf1\\fs16 M\\cf0 N}");
    struct Fall
    {
        const char* text;
        TZeichenformat format;
    };
    // Formats list bold, italic, underline, size in half points, font and colour; 0, "" and
    // nullopt mean that the document sets nothing. The brace after E restores the state from
    // before \i, so F is bold only, and the brace after G ends the bold group. Without \deff the
    // plain text has no font although the table has an entry \f0.
    const Fall faelle[] = {
        { "A", {} },
        { "B", { true, false, false, 0, "", std::nullopt } },
        { "C", { true, true, false, 0, "", std::nullopt } },
        { "D", { true, true, true, 0, "", std::nullopt } },
        { "E", { true, true, false, 0, "", std::nullopt } },
        { "F", { true, false, false, 0, "", std::nullopt } },
        { "G", {} },
        { "H", {} },
        { "I", { false, false, false, 40, "Times New Roman", Rgb(0, 0, 255) } },
        { "J", {} },
        { "K", { true, true, true, 0, "", std::nullopt } },
        { "L", {} },
        { "M", { false, false, false, 16, "Arial", Rgb(255, 0, 0) } },
        { "N", { false, false, false, 16, "Arial", std::nullopt } },
    };
    const auto& laeufe = t.Absaetze.at(0).Laeufe;
    std::string alles;
    for (const auto& f : faelle) {
        const TTextlauf* l = LaufMit(t, f.text);
        ASSERT_NE(l, nullptr) << f.text;
        EXPECT_EQ(l->Format, f.format) << f.text;
    }
    for (const auto& l : laeufe)
        alles += l.Text;
    // Joining the runs shows that no letter was lost, doubled or moved to another paragraph.
    EXPECT_EQ(alles, "ABCDEFGHIJKLMN");
    // Neighbours of the same format are one run: G and H, J and L.
    EXPECT_EQ(LaufMit(t, "G")->Text, "GH");
    EXPECT_EQ(LaufMit(t, "J")->Text, "J");
}

// \deff1 stands before the font table, so its number can only be turned into a name once the table
// has been read. Verdana ends with its group instead of a semicolon, and the nested \falt name
// must not become part of it.
TEST(RtfLesen, DefaultFontAndFlatOrBrokenTables)
{
    // \deff gives the family of text without \f; a flat font table and a missing ";".
    const TFormatText t = Lesen("{\\rtf1\\deff1{\\fonttbl\\f0 Arial;\\f1 Georgia;{\\f2 "
                                "Verdana{\\*\\falt Tahoma}}}{\\colortbl\\red1\\green2\\blue3;;}"
                                "a\\f2 b\\f9 c\\plain\\cf0 d\\cf1 e\\cf7 f}");
    EXPECT_EQ(LaufMit(t, "a")->Format.Schriftart, "Georgia");
    EXPECT_EQ(LaufMit(t, "b")->Format.Schriftart, "Verdana");
    EXPECT_EQ(LaufMit(t, "c")->Format.Schriftart, ""); // no such font
    // \plain goes back to the \deff font, not to no font.
    EXPECT_EQ(LaufMit(t, "d")->Format.Schriftart, "Georgia");
    EXPECT_EQ(LaufMit(t, "d")->Format.Textfarbe, Rgb(1, 2, 3)); // entry 0 set explicitly
    EXPECT_EQ(LaufMit(t, "e")->Format.Textfarbe, std::nullopt); // empty entry: automatic
    EXPECT_EQ(LaufMit(t, "f")->Format.Textfarbe, std::nullopt); // beyond the table
}

TEST(RtfLesen, CharactersOutsideAscii)
{
    struct Fall
    {
        const char* rtf;
        const char* text;
    };
    const Fall faelle[] = {
        { "{\\rtf1 Gr\\'f6\\'DFe}", "Größe" },
        { "{\\rtf1 \\'80 \\'84\\'93\\'9f \\'81}", "€ „“Ÿ \xC2\x81" },
        { "{\\rtf1 \\u8364?uro}", "€uro" }, { "{\\rtf1\\uc2 \\u8364\\'80\\'80x}", "€x" },
        { "{\\rtf1\\uc0 \\u937 x}", "Ωx" }, { "{\\rtf1 \\u-4064?}", "\xEF\x80\xA0" }, // U+F020
        { "{\\rtf1 \\u-10179?\\u-8704?!}", "😀!" },
        { "{\\rtf1 \\u-10179?x}", "\xEF\xBF\xBDx" }, // lone high surrogate
        { "{\\rtf1 \\u-8704?x}", "\xEF\xBF\xBDx" }, // lone low surrogate
        { "{\\rtf1 {\\uc3 \\u937 ab}c}", "Ωc" }, // fallback ends with the group
        { "{\\rtf1 \\\\ \\{ \\} \\~\\_}", "\\ { } \xC2\xA0\xE2\x80\x91" },
        { "{\\rtf1 \\ldblquote a\\rdblquote \\emdash\\bullet}", "“a”—•" },
        { "{\\rtf1 ma\\'dfe \xE4}", "maße ä" }, // a raw byte is Windows-1252 too
        { "{\\rtf1 a\\'0ab\\u9?c\\'zz}", "abczz" }, // no control characters
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Text(f.rtf), f.text) << f.rtf;
}

TEST(RtfLesen, SkipsWhatItDoesNotKnowWithoutLosingTheTextAround)
{
    // The six bytes after \bin6 and its blank are }{\}\x and have to be skipped by count. Read as
    // RTF, their braces would upset the nesting and leak text. Of the field only the result in
    // \fldrslt is shown, not the instruction, and the unknown \neuesWort123 takes its number and
    // the blank after it along.
    const char* rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat"
                      "{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}"
                      "{\\*\\generator Riched20 10.0.19041}"
                      "{\\info{\\title Titel}{\\author Jemand}{\\creatim\\yr2020}}"
                      "{\\stylesheet{\\s0 Normal;}{\\s1\\b Heading 1;}}"
                      "{\\*\\unbekannt {verschachtelt} text}"
                      "\\viewkind4\\uc1\\pard\\sa200\\sl276\\slmult1\\lang7 Vor"
                      "{\\pict\\wmetafile8\\picw100\\pich100 0100090000 {\\*\\blipuid 1234}}"
                      "dem{\\*\\bkmkstart Marke}{\\*\\bkmkend Marke} Bild "
                      "{\\header Kopfzeile}{\\footnote Fu\\'dfnote}"
                      "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Verweis}}"
                      "{\\pict\\bin6 }{\\}\\x}!\\neuesWort123 Ende\\par}";
    EXPECT_EQ(Text(rtf), "Vordem Bild Verweis!Ende");
    // The temporary text lives until the comparison is done, so the pointer into it is still
    // valid.
    EXPECT_EQ(LaufMit(Lesen(rtf), "Vor")->Format.Schriftart, "Calibri");
}

TEST(RtfLesen, HugeOrMissingParametersStayInRange)
{
    // The colour parts are clamped to 0 to 255, so 999, -5 and the huge number give 255, 0 and
    // 255. The digits are too many for an int or even 64 bits, so the limit has to apply while the
    // number is being read.
    const TFormatText t = Lesen("{\\rtf1{\\colortbl;\\red999\\green-5\\blue99999999999999;}"
                                "\\fs99999999999999999999 a\\fs-4 b\\fs c\\cf1\\u99999999?d"
                                "\\uc2147483647 \\u65 e\\bin-5 f\\bin99999999999 g}");
    EXPECT_EQ(LaufMit(t, "a")->Format.Halbpunkte, MaxHalbpunkte);
    EXPECT_EQ(LaufMit(t, "b")->Format.Halbpunkte, 0);
    // \fs without a number resets the size, as the negative one does.
    EXPECT_EQ(LaufMit(t, "c")->Format.Halbpunkte, 0);
    EXPECT_EQ(LaufMit(t, "d")->Format.Textfarbe, Rgb(255, 0, 255));
    // \u beyond Unicode is a replacement character; the fallback of \uc16 swallows the rest
    // up to \bin, whose length runs past the end.
    EXPECT_EQ(NurText(t),
        "abc\xEF\xBF\xBD"
        "dA");
}

struct KaputtFall
{
    const char* name;
    // A std::string, not a C string, because one case contains a null byte that would end it
    // early.
    std::string rtf;
    std::string text;
};

class RtfKaputt : public testing::TestWithParam<KaputtFall>
{
};

// Damage at the end costs only the incomplete piece; the text before it has to stay.
TEST_P(RtfKaputt, KeepsWhatCouldBeRead)
{
    EXPECT_EQ(Text(GetParam().rtf), GetParam().text) << GetParam().name;
}

// The names become part of the test names, so they must be unique and made of letters and digits.
// In EndeImHex the single hex digit is no complete escape and stays as text. The null byte case
// gives its length, 11, since the literal would otherwise be cut at the null byte.
INSTANTIATE_TEST_SUITE_P(Faelle, RtfKaputt,
    testing::Values(KaputtFall { "Abgeschnitten", "{\\rtf1 {\\b fett\\par weiter", "fett\nweiter" },
        KaputtFall { "MitteImWort", "{\\rtf1 Text\\pa", "Text" },
        KaputtFall { "EndeNachBackslash", "{\\rtf1 Text\\", "Text" },
        KaputtFall { "EndeImHex", "{\\rtf1 Text\\'e", "Texte" },
        KaputtFall { "ZuVieleSchliessende", "{\\rtf1 a}} b", "a" },
        KaputtFall { "NachDemEnde", "{\\rtf1 a} {\\rtf1 b}", "a" },
        KaputtFall { "OffeneSchriftTabelle", "{\\rtf1{\\fonttbl{\\f0 Arial", "" },
        KaputtFall { "BinUeberDasEnde", "{\\rtf1 a\\bin100 b}", "a" },
        KaputtFall { "Nullbytes", std::string("{\\rtf1 a\0b}", 11), "ab" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfLesen, DeepNestingNeitherCrashesNorLosesTheTextAround)
{
    // Deep enough that a reader calling itself once per brace would be likely to run out of stack.
    constexpr int Tiefe = 100000;
    std::string tief = "{\\rtf1 vorher";
    tief.append(Tiefe, '{');
    tief += "innen";
    tief.append(Tiefe, '}');
    tief += "nachher}";
    const std::string text = Text(tief);
    // The text beyond the depth limit is dropped, but its braces must still be counted, or
    // "nachher" would be taken for nested text as well.
    EXPECT_EQ(text, "vorhernachher");

    // Unclosed to the end, and nesting within the limit keeps its text.
    std::string offen = "{\\rtf1 a" + std::string(Tiefe, '{') + "\\b b";
    EXPECT_EQ(Text(offen), "a");
    // The outer group counts too: with MaxRtfTiefe - 1 inner ones the depth is exactly
    // MaxRtfTiefe, which is still allowed.
    std::string flach = "{\\rtf1" + std::string(MaxRtfTiefe - 1, '{') + "x"
        + std::string(MaxRtfTiefe - 1, '}') + "}";
    EXPECT_EQ(Text(flach), "x");
}

TEST(RtfLesen, AnyBytesAreSafe)
{
    // Random mutations of a real document; the sanitizers watch for the rest.
    const std::string basis
        = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
          "{\\*\\x y}\\pard\\qc{\\b\\fs30\\f0\\cf1 \\'e4\\u8364?\\u-10179?\\u-8704?}"
          "\\line\\tab{\\pict\\bin3 {}}\\par}";
    // The fixed seed repeats the same mutations in each run, so a failure can be reproduced.
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 3000; ++runde) {
        std::string s = basis;
        const int schritte = 1 + static_cast<int>(zufall() % 8);
        for (int i = 0; i < schritte; ++i) {
            const std::size_t pos = zufall() % s.size();
            switch (zufall() % 3) {
            case 0:
                s[pos] = static_cast<char>(zufall());
                break;
            case 1:
                s.erase(pos, 1 + zufall() % 4);
                break;
            default:
                // The 19 characters are RTF syntax and digits, which hit groups, escapes and
                // parameters far more often than random bytes do.
                s.insert(pos, 1, "{}\\'-0123456789 ;?*"[zufall() % 19]);
                break;
            }
            // The next step takes a remainder by s.size(), which must not be zero.
            if (s.empty())
                s = "{";
        }
        // A mutation may destroy the opening, so nullopt is a valid answer here. The limit on the
        // size catches runaway output while leaving room for growth: a raw byte 0x80 becomes the
        // three bytes of €.
        if (const auto t = RtfLesen(s); t) {
            EXPECT_LE(NurText(*t).size(), 4 * s.size());
        }
    }
    std::string alleBytes = "{\\rtf1 ";
    for (int b = 0; b < 256; ++b)
        alleBytes += static_cast<char>(b);
    EXPECT_TRUE(RtfLesen(alleBytes).has_value());
}

// A file saved by a word processor: font and colour tables, a style sheet, generator and
// document information, \pard\plain before each paragraph.
TEST(RtfLesen, ReadsAWordProcessorFile)
{
    // Goes up from this source file to the tests directory, independent of the working directory.
    const auto pfad = std::filesystem::path(__FILE__).parent_path().parent_path() / "data"
        / "hilfe_textverarbeitung.rtf";
    // Binary mode keeps the bytes as they are, without line end conversion.
    std::ifstream datei(pfad, std::ios::binary);
    ASSERT_TRUE(datei) << pfad;
    const std::string inhalt((std::istreambuf_iterator<char>(datei)), {});
    const TFormatText t = Lesen(inhalt);

    const std::string text = NurText(t);
    EXPECT_EQ(text.find("Speicherung"), std::string::npos) << "style sheet or info leaked";
    ASSERT_GE(t.Absaetze.size(), 4u);

    const TTextlauf* titel = LaufMit(t, "Hilfe zur Lecksuche");
    ASSERT_NE(titel, nullptr) << text;
    EXPECT_TRUE(titel->Format.Fett);
    EXPECT_EQ(titel->Format.Halbpunkte, 36);
    EXPECT_EQ(t.Absaetze[0].Ausrichtung, TAusrichtung::Zentriert);

    const TTextlauf* fett = LaufMit(t, "Fett-Druck");
    ASSERT_NE(fett, nullptr);
    // The run holds exactly this phrase, so the bold neither starts early nor runs on into the
    // text after it.
    EXPECT_EQ(fett->Text, "Fett-Druck");
    EXPECT_TRUE(fett->Format.Fett);
    EXPECT_FALSE(fett->Format.Kursiv);
    const TTextlauf* kursiv = LaufMit(t, "Kursiv-Druck");
    ASSERT_NE(kursiv, nullptr);
    EXPECT_TRUE(kursiv->Format.Kursiv);
    EXPECT_FALSE(kursiv->Format.Fett);
    EXPECT_TRUE(LaufMit(t, "Unterstreichung")->Format.Unterstrichen);
    EXPECT_FALSE(LaufMit(t, "Normaler Text")->Format.Fett);

    const TTextlauf* rot = LaufMit(t, "Rote Schrift");
    ASSERT_NE(rot, nullptr);
    EXPECT_TRUE(rot->Format.Textfarbe.has_value());
    EXPECT_NE(text.find("Rote Schrift: Größe, Maße, Übergänge – 5 € Grenze"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Tab:\tEnde\nzweite Zeile im selben Absatz Ω"), std::string::npos) << text;
}

} // namespace
} // namespace dachvis
