/*
 * Converts styled text between the program's own paragraph-and-run structure and a QTextDocument,
 * in both directions. Each direction walks paragraphs and their runs in order and hands the
 * attributes to a pair of small mapping helpers, one for alignment and one for character format.
 * The helpers keep no state, and an attribute missing on one side stays unset on the other. Sizes
 * are half points on one side and points on the other.
 */
#include "platform/qt/rtf_dokument.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>

namespace dachvis {

namespace {

Qt::Alignment QtAusrichtung(TAusrichtung a)
{
    switch (a) {
    case TAusrichtung::Links:
        return Qt::AlignLeft;
    case TAusrichtung::Zentriert:
        return Qt::AlignHCenter;
    case TAusrichtung::Rechts:
        return Qt::AlignRight;
    case TAusrichtung::Blocksatz:
        return Qt::AlignJustify;
    }
    // Reached only by a value outside the enumerators; such a paragraph is set flush left.
    return Qt::AlignLeft;
}

TAusrichtung Ausrichtung(Qt::Alignment a)
{
    // The flags may also carry vertical bits, so only the horizontal ones are tested; with none of
    // them set the result is left.
    const Qt::Alignment waagrecht = a & Qt::AlignHorizontal_Mask;
    if (waagrecht & Qt::AlignJustify)
        return TAusrichtung::Blocksatz;
    if (waagrecht & Qt::AlignHCenter)
        return TAusrichtung::Zentriert;
    if (waagrecht & (Qt::AlignRight | Qt::AlignTrailing))
        return TAusrichtung::Rechts;
    return TAusrichtung::Links;
}

QTextCharFormat QtZeichenformat(const TZeichenformat& f)
{
    QTextCharFormat q;
    q.setFontWeight(f.Fett ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.Kursiv);
    q.setFontUnderline(f.Unterstrichen);
    // 25 half points become 12.5 pt; zero or less sets no size, and larger values are capped at
    // MaxHalbpunkte.
    if (f.Halbpunkte > 0)
        q.setFontPointSize(std::min(f.Halbpunkte, MaxHalbpunkte) / 2.0);
    if (!f.Schriftart.empty())
        q.setFontFamilies({ QString::fromStdString(f.Schriftart) });
    if (f.Textfarbe) {
        q.setForeground(
            QColor(RotAnteil(*f.Textfarbe), GruenAnteil(*f.Textfarbe), BlauAnteil(*f.Textfarbe)));
    }
    return q;
}

TZeichenformat Zeichenformat(const QTextCharFormat& q)
{
    TZeichenformat f;
    // Weights from DemiBold up count as bold, so a DemiBold text comes back as Bold after a round
    // trip.
    f.Fett = q.fontWeight() >= QFont::DemiBold;
    f.Kursiv = q.fontItalic();
    f.Unterstrichen = q.fontUnderline() || q.underlineStyle() != QTextCharFormat::NoUnderline;
    if (q.hasProperty(QTextFormat::FontPointSize) && q.fontPointSize() > 0) {
        // Rounds to the nearest half point: 12.3 pt gives 24.6, hence 25. The lower bound 1 keeps
        // a tiny size from becoming 0, which would mean unset.
        const auto halbpunkte = std::lround(q.fontPointSize() * 2);
        f.Halbpunkte = static_cast<int>(std::clamp<long>(halbpunkte, 1, MaxHalbpunkte));
    }
    QStringList familien = q.property(QTextFormat::FontFamilies).toStringList();
    if (familien.isEmpty() && q.hasProperty(QTextFormat::FontFamily))
        familien.append(q.property(QTextFormat::FontFamily).toString());
    if (!familien.isEmpty())
        f.Schriftart = familien.first().toStdString();
    if (q.hasProperty(QTextFormat::ForegroundBrush) && q.foreground().style() != Qt::NoBrush) {
        const QColor c = q.foreground().color();
        f.Textfarbe = Rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue()));
    }
    return f;
}

} // namespace

void FormatTextInDokument(const TFormatText& text, QTextDocument& dokument)
{
    dokument.clear();
    QTextCursor cursor(&dokument);
    cursor.beginEditBlock();
    bool erster = true;
    for (const auto& absatz : text.Absaetze) {
        QTextBlockFormat block;
        block.setAlignment(QtAusrichtung(absatz.Ausrichtung));
        // A cleared document still has one empty block, so the first paragraph takes that one
        // over; inserting there would leave a blank line on top. Later blocks get an empty
        // character format so that they don't inherit the previous run's.
        if (erster)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block, QTextCharFormat());
        erster = false;
        for (const auto& lauf : absatz.Laeufe) {
            // insertText would turn '\n' into a new block.
            QString stueck = QString::fromStdString(lauf.Text);
            stueck.replace(QChar(u'\n'), QChar(QChar::LineSeparator));
            cursor.insertText(stueck, QtZeichenformat(lauf.Format));
        }
    }
    cursor.endEditBlock();
}

TFormatText FormatTextAusDokument(const QTextDocument& dokument)
{
    TFormatText text;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        TAbsatz absatz;
        absatz.Ausrichtung = Ausrichtung(block.blockFormat().alignment());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment stueck = it.fragment();
            if (!stueck.isValid())
                continue;
            QString s = stueck.text();
            s.replace(QChar(QChar::LineSeparator), QChar(u'\n'));
            s.remove(QChar(QChar::ObjectReplacementCharacter));
            // Runs after the separators have become '\n', so only stray carriage returns go.
            s.remove(QChar(u'\r'));
            TextAnhaengen(absatz, s.toStdString(), Zeichenformat(stueck.charFormat()));
        }
        text.Absaetze.push_back(std::move(absatz));
    }
    return text;
}

} // namespace dachvis
