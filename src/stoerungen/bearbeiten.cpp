/*
 * Turns mouse presses and pointer motion into changes of the disturbance list and repaints what
 * each change touches. A left press finds the box under the pointer and leaves its result in the
 * list: the selected number, the drag mode and the last pointer position. Each later motion reads
 * these three, applies the step since that position and stores the new one, so a press has to come
 * before any drag. Mode -1 means no drag, 0 a move, and 1 to 8 name the handle held.
 */
#include "stoerungen/bearbeiten.h"

#include "platform/canvas.h"
#include "stoerungen/pixel.h"
#include "stoerungen/stoerung.h"
#include "stoerungen/stoerung_zeichnen.h"

namespace dachvis {

namespace {

constexpr int GriffRadius = 3;

// a - 3 <= p <= a + 3, the 6 x 6 handle that is drawn plus one column and one row.
constexpr bool Nahe(std::int64_t p, std::int64_t a)
{
    // The operands are 64 bits wide, so a corner at the very end of the 32-bit range does not
    // overflow when 3 is added or subtracted.
    return a - GriffRadius <= p && p <= a + GriffRadius;
}

// Which of the box's three vertical and three horizontal lines lie near the point. Several flags
// of one axis can be set at once: with X1 = 10, X2 = 14 and x = 12 both x1 and x2 are true.
struct Naehe
{
    bool x1, cx, x2, y1, cy, y2;
};

Naehe NaeheZu(const TStoerung& s, int x, int y)
{
    return { Nahe(x, s.X1), Nahe(x, BoxMitteX(s)), Nahe(x, s.X2), Nahe(y, s.Y1),
        Nahe(y, BoxMitteY(s)), Nahe(y, s.Y2) };
}

// The centre belongs to the inside, so a press there moves rather than resizes.
bool ImGriffBereich(const Naehe& n)
{
    return (n.x1 || n.x2 || n.cx) && (n.y1 || n.y2 || n.cy) && !(n.cx && n.cy);
}

// Expects a point that ImGriffBereich accepted. Numbers run from 1 at the top left down the left
// side, along the bottom, up the right side to 7, with 8 at the top centre. Where zones of a small
// box overlap, left wins over right, and top over middle over bottom.
std::int32_t GriffNummer(const Naehe& n)
{
    if (n.x1)
        return n.y1 ? 1 : n.cy ? 2 : 3;
    if (n.x2)
        return n.y1 ? 7 : n.cy ? 6 : 5;
    // Only cx is left here, and ImGriffBereich has ruled out cx together with cy, so the point is
    // near the top or the bottom line.
    return n.y1 ? 8 : 4;
}

bool Innen(const TStoerung& s, int x, int y)
{
    return s.X1 <= x && x <= s.X2 && s.Y1 <= y && y <= s.Y2;
}

void Verschieben(std::int32_t& wert, std::int64_t um)
{
    // The sum is formed in 64 bits, so it cannot overflow before Saettigen reduces it to a
    // coordinate.
    wert = Saettigen(wert + um);
}

// The rectangle column of the drag table.
void RechteckZiehen(TStoerung& s, std::int32_t modus, std::int64_t dx, std::int64_t dy)
{
    switch (modus) {
    case 0:
        Verschieben(s.X1, dx);
        Verschieben(s.X2, dx);
        Verschieben(s.Y1, dy);
        Verschieben(s.Y2, dy);
        break;
    case 1:
        Verschieben(s.X1, dx);
        Verschieben(s.Y1, dy);
        break;
    case 2:
        Verschieben(s.X1, dx);
        break;
    case 3:
        Verschieben(s.X1, dx);
        Verschieben(s.Y2, dy);
        break;
    case 4:
        Verschieben(s.Y2, dy);
        break;
    case 5:
        Verschieben(s.X2, dx);
        Verschieben(s.Y2, dy);
        break;
    case 6:
        Verschieben(s.X2, dx);
        break;
    case 7:
        Verschieben(s.X2, dx);
        Verschieben(s.Y1, dy);
        break;
    case 8:
        Verschieben(s.Y1, dy);
        break;
    default:
        break;
    }
}

// The round column: every handle moves one corner along a diagonal by the larger of the
// two signed steps, so a circle stays a circle; 3 and 7 change width and height in
// opposite senses.
void RundZiehen(TStoerung& s, std::int32_t modus, std::int64_t dx, std::int64_t dy)
{
    // The sign counts, not the size: dx = -6 and dy = -2 give d = -2, dx = -6 and dy = 2 give d =
    // 2.
    const std::int64_t d = dx > dy ? dx : dy;
    switch (modus) {
    case 0:
        RechteckZiehen(s, 0, dx, dy);
        break;
    case 1:
    case 2:
    case 8:
        Verschieben(s.X1, d);
        Verschieben(s.Y1, d);
        break;
    case 3:
        Verschieben(s.X1, d);
        Verschieben(s.Y2, d);
        break;
    case 4:
    case 5:
    case 6:
        Verschieben(s.X2, d);
        Verschieben(s.Y2, d);
        break;
    case 7:
        Verschieben(s.X2, d);
        Verschieben(s.Y1, d);
        break;
    default:
        break;
    }
}

} // namespace

std::optional<ZiehCursor> CursorFuerZiehModus(std::int32_t ziehModus)
{
    switch (ziehModus) {
    case 0:
        return ZiehCursor::SizeAll;
    case 1:
    case 5:
        return ZiehCursor::SizeNWSE;
    case 3:
    case 7:
        return ZiehCursor::SizeNESW;
    case 2:
    case 6:
        return ZiehCursor::SizeWE;
    case 4:
    case 8:
        return ZiehCursor::SizeNS;
    default:
        return std::nullopt;
    }
}

Anlegen StoerungAnlegen(TStoerungsListe& liste, EinfuegeArt art, int x, int y, Canvas& paintBox,
    const TFarbTabelle& farben)
{
    // Tested before anything changes, so the slot number formed below stays within MaxStoerungen.
    if (liste.InGebrauch() >= MaxStoerungen)
        return Anlegen::MaximalzahlErreicht;

    TStoerung neu;
    neu.Art = static_cast<std::uint8_t>(art);
    neu.Rund = 0;
    // The box is not cut at the paint area: a click at x = 10 gives X1 = -15 and X2 = 35.
    neu.X1 = Saettigen(std::int64_t { x } - 25);
    neu.Y1 = Saettigen(std::int64_t { y } - 20);
    neu.X2 = Saettigen(std::int64_t { x } + 25);
    neu.Y2 = Saettigen(std::int64_t { y } + 20);
    neu.Widerstand = 100.0;

    // The new record takes the last slot, so it wins over the others when burnt into the grid but
    // comes last in the scan of LinksDruck.
    liste.Anzahl = static_cast<std::uint8_t>(liste.InGebrauch() + 1);
    liste.Stoerung(liste.Anzahl) = neu;

    paintBox.SetBrushColor(farben[128]);
    paintBox.FillRect(Rect { neu.X1, neu.Y1, neu.X2, neu.Y2 });
    return Anlegen::Angelegt;
}

LinksDruckErgebnis LinksDruck(TStoerungsListe& liste, int x, int y, const Zeichenflaeche& flaeche)
{
    LinksDruckErgebnis ergebnis;
    for (int i = 1; i <= liste.InGebrauch(); ++i) {
        const TStoerung& s = liste.Stoerung(i);
        const Naehe n = NaeheZu(s, x, y);

        if (ImGriffBereich(n)) {
            if (i != liste.Selektiert || liste.ZiehModus != -1)
                continue;
            liste.ZiehModus = GriffNummer(n);
            liste.LetzteX = x;
            liste.LetzteY = y;
            ergebnis.Cursor = CursorFuerZiehModus(liste.ZiehModus);
            continue;
        }

        if (!Innen(s, x, y))
            continue;

        if (i == liste.Selektiert) {
            // When a drag mode is still set, the press keeps that mode and its last position and
            // reports no cursor.
            if (liste.ZiehModus == -1) {
                liste.ZiehModus = 0;
                liste.LetzteX = x;
                liste.LetzteY = y;
                ergebnis.Cursor = ZiehCursor::SizeAll;
            }
            return ergebnis;
        }

        // The old frame has to go while Selektiert still names its box: the box is erased and then
        // drawn again without a frame. Selecting starts no drag by itself; moving the box takes
        // another press inside it.
        if (liste.IstInListe(liste.Selektiert)) {
            const TStoerung& alt = liste.Stoerung(liste.Selektiert);
            BoxLoeschen(flaeche.PaintBox, flaeche.BildPuffer, alt);
            StoerungZeichnen(flaeche.PaintBox, flaeche.Farben, alt);
        }
        MarkierungZeichnen(flaeche.PaintBox, s);
        liste.Selektiert = static_cast<std::uint8_t>(i);
        ergebnis.NeuSelektiert = static_cast<std::uint8_t>(i);
        return ergebnis;
    }
    return ergebnis;
}

int RechtsDruck(const TStoerungsListe& liste, int x, int y)
{
    const int k = liste.Selektiert;
    // The number is checked first, because with nothing selected there is no record to test the
    // point against.
    if (!liste.IstInListe(k) || !Innen(liste.Stoerung(k), x, y))
        return 0;
    return k;
}

bool ZiehSchritt(
    TStoerungsListe& liste, LinkeTaste taste, int x, int y, const Zeichenflaeche& flaeche)
{
    if (taste == LinkeTaste::Frei) {
        liste.ZiehModus = -1;
        return false;
    }
    if (liste.ZiehModus < 0 || (x == liste.LetzteX && y == liste.LetzteY))
        return false;
    // A drag mode can outlive its selection: loading a file clears the selection without
    // ending the drag. There is then nothing to drag.
    const int k = liste.Selektiert;
    if (!liste.IstInListe(k))
        return false;

    TStoerung& s = liste.Stoerung(k);
    // Erasing has to come before the step, since it takes the box from the corners that the step
    // overwrites.
    BoxLoeschen(flaeche.PaintBox, flaeche.BildPuffer, s);
    const TStoerung vorher = s;
    const std::int64_t dx = std::int64_t { x } - liste.LetzteX;
    const std::int64_t dy = std::int64_t { y } - liste.LetzteY;

    if (s.Rund == 1)
        RundZiehen(s, liste.ZiehModus, dx, dy);
    else
        RechteckZiehen(s, liste.ZiehModus, dx, dy);

    // With X1 = 10 and X2 = 30, a step of 25 on handle 1 would put X1 at 35, so both corners
    // return to 10 and 30. Setting x back to LetzteX keeps the refused distance open, and the edge
    // follows again once the pointer returns far enough. The vertical part of the same step is
    // still judged on its own.
    if (s.X2 <= s.X1) {
        s.X1 = vorher.X1;
        s.X2 = vorher.X2;
        x = liste.LetzteX;
    }
    if (s.Y2 <= s.Y1) {
        s.Y1 = vorher.Y1;
        s.Y2 = vorher.Y2;
        y = liste.LetzteY;
    }
    liste.LetzteX = x;
    liste.LetzteY = y;

    StoerungZeichnen(flaeche.PaintBox, flaeche.Farben, s);
    MarkierungZeichnen(flaeche.PaintBox, s);
    return true;
}

} // namespace dachvis
