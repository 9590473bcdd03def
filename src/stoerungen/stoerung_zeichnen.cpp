/*
 * Paints the disturbances and the selection frame, restores a box from the field picture and
 * removes the selected disturbance. Deleting uses the other drawing steps in a fixed order: field,
 * remaining disturbances, frame, so that a later layer covers an earlier one. Margins around
 * corners are formed in 64 bits and saturated.
 */
#include "stoerungen/stoerung_zeichnen.h"

#include "platform/canvas.h"
#include "stoerungen/pixel.h"
#include "stoerungen/stoerung.h"

namespace dachvis {

namespace {

Rect Box(const TStoerung& s)
{
    return Rect { s.X1, s.Y1, s.X2, s.Y2 };
}

// Takes 64-bit centres so that the subtraction cannot overflow for a corner at the edge of the
// 32-bit range. A centre of 10 gives 7 to 13, which FillRect fills as the six pixels 7 to 12.
Rect Griff(std::int64_t hx, std::int64_t hy)
{
    return Rect { Saettigen(hx - 3), Saettigen(hy - 3), Saettigen(hx + 3), Saettigen(hy + 3) };
}

} // namespace

void StoerungZeichnen(Canvas& canvas, const TFarbTabelle& farben, const TStoerung& stoerung)
{
    canvas.SetBrushColor(WiderstandFarbe(farben, SichererWiderstand(stoerung.Widerstand)));
    if (stoerung.Rund == 1) {
        canvas.Ellipse(Box(stoerung));
        return;
    }
    canvas.FillRect(Box(stoerung));
}

void StoerungenZeichnen(Canvas& canvas, const TFarbTabelle& farben, const TStoerungsListe& liste)
{
    for (int k = 1; k <= liste.InGebrauch(); ++k)
        StoerungZeichnen(canvas, farben, liste.Stoerung(k));
}

void MarkierungZeichnen(Canvas& canvas, const TStoerung& s)
{
    const std::int64_t cx = BoxMitteX(s);
    const std::int64_t cy = BoxMitteY(s);

    canvas.SetPenColor(Schwarz);
    canvas.MoveTo(s.X1, s.Y1);
    canvas.LineTo(s.X2, s.Y1);
    canvas.LineTo(s.X2, s.Y2);
    canvas.LineTo(s.X1, s.Y2);
    canvas.LineTo(s.X1, s.Y1);

    canvas.SetBrushColor(Schwarz);
    canvas.FillRect(Griff(s.X1, s.Y1));
    canvas.FillRect(Griff(cx, s.Y1));
    canvas.FillRect(Griff(s.X2, s.Y1));
    canvas.FillRect(Griff(s.X1, s.Y2));
    canvas.FillRect(Griff(cx, s.Y2));
    canvas.FillRect(Griff(s.X2, s.Y2));
    canvas.FillRect(Griff(s.X1, cy));
    canvas.FillRect(Griff(s.X2, cy));

    canvas.SetPenWidth(1);
}

void BoxLoeschen(Canvas& paintBox, const Canvas& bildPuffer, const TStoerung& s)
{
    // The margin equals the reach of the handles: one centred on X2 ends at X2 + 3.
    const Rect rand { Saettigen(std::int64_t { s.X1 } - 3), Saettigen(std::int64_t { s.Y1 } - 3),
        Saettigen(std::int64_t { s.X2 } + 3), Saettigen(std::int64_t { s.Y2 } + 3) };
    paintBox.CopyRect(rand, bildPuffer, rand);
}

LoeschErgebnis SelektierteLoeschen(TStoerungsListe& liste, Canvas& paintBox,
    const TFarbTabelle& farben, const std::function<void()>& feldZeichnen)
{
    const int s = liste.Selektiert;
    if (!liste.IstInListe(s))
        return {};

    // Going upward reads a slot before it is overwritten: with five in use and 2 selected, slots
    // 3, 4, 5 move to 2, 3, 4.
    const int anzahl = liste.InGebrauch();
    for (int k = s + 1; k <= anzahl; ++k)
        liste.Stoerung(k - 1) = liste.Stoerung(k);
    // The count drops before the repaint, because StoerungenZeichnen goes by it and would
    // otherwise draw the last disturbance from its old slot as well.
    liste.Anzahl = static_cast<std::uint8_t>(anzahl - 1);

    feldZeichnen();
    StoerungenZeichnen(paintBox, farben, liste);

    LoeschErgebnis ergebnis;
    ergebnis.Geloescht = true;
    ergebnis.LoeschenAktiv = liste.Anzahl > 0;
    if (liste.Anzahl > 0) {
        liste.Selektiert = 1;
        MarkierungZeichnen(paintBox, liste.Stoerung(1));
    } else {
        liste.Selektiert = 0;
    }
    return ergebnis;
}

} // namespace dachvis
