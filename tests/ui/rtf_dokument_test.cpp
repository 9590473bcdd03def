// Styled text into the toolkit's text document and back.
#include "platform/qt/rtf_dokument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

using namespace dachvis;

namespace {

// Sizes are given in half points: the 28 used for the title is checked below as a point size of
// 14.0. An empty font name and an empty colour stand for attributes the run leaves open.
TZeichenformat Format(bool fett, bool kursiv, bool unter, int halbpunkte, std::string schrift,
    std::optional<Farbe> farbe)
{
    return TZeichenformat { fett, kursiv, unter, halbpunkte, std::move(schrift), farbe };
}

// Four paragraphs with four different alignments. Neighbouring runs differ in format on purpose:
// the document joins adjacent text of equal format, so two equal runs would come back as one and
// the round trip would no longer compare equal.
TFormatText Beispiel()
{
    TFormatText t;
    t.Absaetze.push_back({ TAusrichtung::Zentriert,
        { { "Titel\nzweite Zeile", Format(true, false, false, 28, "Arial", Rgb(0, 0, 128)) } } });
    // A paragraph without runs becomes a block without fragments, and has to come back just as
    // empty.
    t.Absaetze.push_back({ TAusrichtung::Links, {} });
    // 17 half points are 8.5 pt, a size that whole points would lose. The emoji takes two UTF-16
    // units in the document and four bytes in UTF-8.
    t.Absaetze.push_back({ TAusrichtung::Blocksatz,
        { { "normal\tTab ", {} }, { "kursiv", Format(false, true, false, 0, "", std::nullopt) },
            { " unterstrichen", Format(false, false, true, 17, "", std::nullopt) },
            { " Größe € 😀", Format(false, false, false, 0, "Courier New", Rgb(200, 10, 20)) } } });
    t.Absaetze.push_back({ TAusrichtung::Rechts, { { "rechts", {} } } });
    return t;
}

// Needs a block that holds text; an empty one has no fragment to return.
QTextFragment ErstesStueck(const QTextBlock& block)
{
    return block.begin().fragment();
}

TEST(RtfDokument, TextSurvivesTheDocumentUnchanged)
{
    QTextDocument dokument;
    FormatTextInDokument(Beispiel(), dokument);
    EXPECT_EQ(FormatTextAusDokument(dokument), Beispiel());
}

TEST(RtfDokument, FormatsBecomeBlockAndCharacterFormats)
{
    QTextDocument dokument;
    FormatTextInDokument(Beispiel(), dokument);
    ASSERT_EQ(dokument.blockCount(), 4);
    // Plain text shows the line break in the title and the block ends alike as newlines, so the
    // block count and the title's own text are checked separately.
    EXPECT_EQ(dokument.toPlainText(),
        QString::fromUtf8(
            "Titel\nzweite Zeile\n\nnormal\tTab kursiv unterstrichen Größe € 😀\nrechts"));

    const QTextBlock titel = dokument.firstBlock();
    // A line break inside the paragraph, not a new block.
    EXPECT_EQ(titel.text(), QString::fromUtf8("Titel\u2028zweite Zeile"));
    EXPECT_EQ(titel.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat f = ErstesStueck(titel).charFormat();
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(f.fontPointSize(), 14.0);
    EXPECT_EQ(f.fontFamilies().toStringList(), QStringList { "Arial" });
    EXPECT_EQ(f.foreground().color(), QColor(0, 0, 128));

    // The first step lands on the empty paragraph, the second on the justified one.
    const QTextBlock block = titel.next().next();
    EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    // Unset attributes stay unset, so the text shows in the document's default font.
    const QTextCharFormat normal = ErstesStueck(block).charFormat();
    EXPECT_FALSE(normal.hasProperty(QTextFormat::FontPointSize));
    EXPECT_FALSE(normal.hasProperty(QTextFormat::FontFamilies));
    EXPECT_FALSE(normal.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(block.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(RtfDokument, ReadsFormattingThatCameInOtherWays)
{
    // As text pasted into the view arrives: HTML with its own ways of saying bold and colour.
    QTextDocument dokument;
    // The image occupies a character in the document, yet the text expected below has none for it.
    dokument.setHtml(
        "<p align=\"center\"><b>fett</b> <span style=\"color:#ff0000\">rot</span>"
        "<br>neu <u>unter</u> <i style=\"font-size:20pt; font-family:Georgia\">gross</i>"
        "<img src=\"nicht-da.png\"></p><p align=\"right\">&auml;</p>");
    const TFormatText t = FormatTextAusDokument(dokument);
    ASSERT_EQ(t.Absaetze.size(), 2u);
    EXPECT_EQ(NurText(t), "fett rot\nneu unter gross\nä");
    EXPECT_EQ(t.Absaetze[0].Ausrichtung, TAusrichtung::Zentriert);
    EXPECT_EQ(t.Absaetze[1].Ausrichtung, TAusrichtung::Rechts);

    const auto& l = t.Absaetze[0].Laeufe;
    // Finds a run by its exact text, so a word merged with its neighbours fails too. The default
    // format returned then lets the remaining checks run.
    const auto lauf = [&](std::string_view text) {
        for (const auto& x : l)
            if (x.Text == text)
                return x.Format;
        ADD_FAILURE() << text;
        return TZeichenformat {};
    };
    EXPECT_TRUE(lauf("fett").Fett);
    EXPECT_EQ(lauf("rot").Textfarbe, Rgb(255, 0, 0));
    EXPECT_TRUE(lauf("unter").Unterstrichen);
    EXPECT_TRUE(lauf("gross").Kursiv);
    EXPECT_EQ(lauf("gross").Halbpunkte, 40);
    EXPECT_EQ(lauf("gross").Schriftart, "Georgia");
}

TEST(RtfDokument, ReplacesWhatTheDocumentHeld)
{
    QTextDocument dokument;
    // Two old blocks, so leftover text or a leftover block would show.
    dokument.setPlainText("alt\nalt");
    TFormatText t;
    t.Absaetze.push_back({ TAusrichtung::Links, { { "neu", {} } } });
    FormatTextInDokument(t, dokument);
    EXPECT_EQ(dokument.toPlainText(), "neu");
    EXPECT_EQ(FormatTextAusDokument(dokument), t);
}

} // namespace
