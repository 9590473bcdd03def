/*
 * Draws the exercise onto a canvas: the covered roof, the arrows of the readings, the guess and
 * the reveal. Places in metres go through ZuPixel, which scales each axis by the canvas size, so
 * the same data fits a canvas of a different size. The drawing functions hold a StiftSichern while
 * they change pen and brush, and the small helpers rely on their caller for that. What is drawn
 * later covers what came before, so the order of the steps decides what stays visible.
 */
#include "uebung/uebung_bild.h"

#include "display/feld_bild.h"
#include "stoerungen/stoerung.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dachvis {

namespace {

// The exercise draws on the paint area's canvas, whose pen and brush the old drawing relies
// on between calls; it leaves them as it found them.
class StiftSichern
{
public:
    // Must be a named local at the top of a drawing function: an unnamed one would restore at
    // once. The destructor then runs on every return path. The canvas is held by reference and has
    // to outlive it.
    explicit StiftSichern(Canvas& flaeche)
        : flaeche_(flaeche)
        , stift_(flaeche.PenColor())
        , breite_(flaeche.PenWidth())
        , pinsel_(flaeche.BrushColor())
    { }
    ~StiftSichern()
    {
        flaeche_.SetPenColor(stift_);
        flaeche_.SetPenWidth(breite_);
        flaeche_.SetBrushColor(pinsel_);
    }
    // A copy would restore the same state a second time, perhaps after someone else had changed
    // it.
    StiftSichern(const StiftSichern&) = delete;
    StiftSichern& operator=(const StiftSichern&) = delete;

private:
    Canvas& flaeche_;
    Farbe stift_;
    int breite_;
    Farbe pinsel_;
};

// Where the arrow's shaft ends short of the lower probe, so that the head is not hidden
// under its marker, and how long the head's strokes are.
constexpr double PfeilLuecke = 7.0;
constexpr double KopfLaenge = 9.0;
constexpr double KopfWinkel = 0.45; // radians either side of the shaft

// NaN becomes 0 first because clamp would let it through, and lround has no defined result for it.
// The limit of 16777216 either way keeps the rounded value well within int.
int Begrenzt(double wert)
{
    constexpr double grenze = 1 << 24;
    return static_cast<int>(
        std::lround(std::clamp(std::isnan(wert) ? 0.0 : wert, -grenze, grenze)));
}

void Linie(Canvas& flaeche, double x0, double y0, double x1, double y1)
{
    flaeche.MoveTo(Begrenzt(x0), Begrenzt(y0));
    flaeche.LineTo(Begrenzt(x1), Begrenzt(y1));
}

// The box is 2 * radius + 1 wide, so the centre pixel lies in its middle: radius 5 at X 100 spans
// 95 to 106. Pen and brush stay changed, so the caller must hold a StiftSichern.
void Scheibe(Canvas& flaeche, PixelPunkt p, int radius, Farbe fuellung)
{
    flaeche.SetPenColor(Schwarz);
    flaeche.SetPenWidth(1);
    flaeche.SetBrushColor(fuellung);
    flaeche.Ellipse({ p.X - radius, p.Y - radius, p.X + radius + 1, p.Y + radius + 1 });
}

// Uses the caller's pen. The filling of a round one also covers outlines drawn earlier beneath it,
// so the order of the list shows where disturbances overlap.
void UmrissZeichnen(Canvas& flaeche, const TStoerung& s)
{
    if (s.Rund == 1) {
        // Filled with the roof's colour, the ellipse shows as its outline alone.
        flaeche.SetBrushColor(DachNeutral);
        flaeche.Ellipse({ s.X1, s.Y1, s.X2, s.Y2 });
        return;
    }
    flaeche.MoveTo(s.X1, s.Y1);
    flaeche.LineTo(s.X2, s.Y1);
    flaeche.LineTo(s.X2, s.Y2);
    flaeche.LineTo(s.X1, s.Y2);
    flaeche.LineTo(s.X1, s.Y1);
}

} // namespace

// On a canvas 800 pixels wide, 2.5 m of a 10 m roof lands at X 200. Both sizes must be greater
// than zero, as they are divisors.
PixelPunkt ZuPixel(const Canvas& flaeche, const MeterPunkt& ort, double sizeHor, double sizeVer)
{
    return { RundenGerade(flaeche.Width() * ort.Hor / sizeHor),
        RundenGerade(flaeche.Height() * ort.Ver / sizeVer) };
}

void VerdecktesDachZeichnen(
    Canvas& flaeche, const TStoerungsListe* hindernisse, double sizeHor, double sizeVer)
{
    const StiftSichern sichern(flaeche);
    flaeche.SetBrushColor(DachNeutral);
    flaeche.FillRect({ 0, 0, flaeche.Width(), flaeche.Height() });
    flaeche.SetPenColor(Schwarz);
    flaeche.SetPenWidth(1);
    // The list counts from 1, so the loop includes InGebrauch() itself.
    if (hindernisse)
        for (int k = 1; k <= hindernisse->InGebrauch(); ++k)
            UmrissZeichnen(flaeche, hindernisse->Stoerung(k));
    MeterRasterZeichnen(flaeche, sizeHor, sizeVer);
}

bool PfeilZeichnen(Canvas& flaeche, const Messung& messung, double sizeHor, double sizeVer)
{
    if (messung.Richtung == PfeilRichtung::Keiner)
        return false;
    const bool zurR = messung.Richtung == PfeilRichtung::ZurRSonde;
    const PixelPunkt von = ZuPixel(flaeche, zurR ? messung.G : messung.R, sizeHor, sizeVer);
    const PixelPunkt bis = ZuPixel(flaeche, zurR ? messung.R : messung.G, sizeHor, sizeVer);
    const double dx = bis.X - von.X;
    const double dy = bis.Y - von.Y;
    const double laenge = std::hypot(dx, dy);
    // Both probes on the same pixel give length 0, and the unit vector below would divide by it.
    if (laenge < 1)
        return false;
    const StiftSichern sichern(flaeche);
    flaeche.SetPenColor(PfeilFarbe);
    flaeche.SetPenWidth(messung.Stufe != 0 ? 2 : 1);
    // Short arrows keep their whole length; the head then sits on the marker.
    const double luecke = laenge > 3 * PfeilLuecke ? PfeilLuecke : 0;
    const double ux = dx / laenge;
    const double uy = dy / laenge;
    // At 100 pixels between the probes the shaft is 93 long; at 21 or fewer the gap is 0.
    const double spitzeX = bis.X - ux * luecke;
    const double spitzeY = bis.Y - uy * luecke;
    Linie(flaeche, von.X, von.Y, spitzeX, spitzeY);
    // Turns the shaft's direction by the angle to either side and negates it, so the strokes run
    // back from the tip. For an arrow pointing right they end about 8 pixels behind the tip and 4
    // above or below it.
    for (const double winkel : { KopfWinkel, -KopfWinkel }) {
        const double c = std::cos(winkel);
        const double s = std::sin(winkel);
        const double rx = -(ux * c - uy * s);
        const double ry = -(ux * s + uy * c);
        Linie(flaeche, spitzeX, spitzeY, spitzeX + rx * KopfLaenge, spitzeY + ry * KopfLaenge);
    }
    return true;
}

void PfeileZeichnen(
    Canvas& flaeche, std::span<const Messung> messungen, double sizeHor, double sizeVer)
{
    for (const Messung& messung : messungen)
        PfeilZeichnen(flaeche, messung, sizeHor, sizeVer);
}

void TippZeichnen(Canvas& flaeche, const MeterPunkt& tipp, double sizeHor, double sizeVer)
{
    const StiftSichern sichern(flaeche);
    Scheibe(flaeche, ZuPixel(flaeche, tipp, sizeHor, sizeVer), 5, TippFarbe);
}

void AufloesungZeichnen(Canvas& flaeche, const UebungsAufgabe& aufgabe,
    const std::optional<MeterPunkt>& tipp, std::string_view abstandText, double sizeHor,
    double sizeVer)
{
    const StiftSichern sichern(flaeche);
    const Leck* naechstes = nullptr;
    if (tipp) {
        // Starting at infinity lets the first leak win. The strict comparison keeps the earlier of
        // two equally near leaks, and without leaks naechstes stays null and no line is drawn.
        double bester = std::numeric_limits<double>::infinity();
        for (const Leck& leck : aufgabe.Lecks)
            if (const double d = Abstand(*tipp, leck.Ort); d < bester) {
                bester = d;
                naechstes = &leck;
            }
    }
    if (tipp && naechstes) {
        const PixelPunkt a = ZuPixel(flaeche, *tipp, sizeHor, sizeVer);
        const PixelPunkt b = ZuPixel(flaeche, naechstes->Ort, sizeHor, sizeVer);
        flaeche.SetPenColor(Schwarz);
        flaeche.SetPenWidth(1);
        flaeche.MoveTo(a.X, a.Y);
        flaeche.LineTo(b.X, b.Y);
        if (!abstandText.empty()) {
            const int breite = flaeche.TextWidth(abstandText);
            // Keeps the text on the canvas: at width 800 and text width 60, a midpoint of 790
            // gives 798, pulled back to 738. The inner max holds the upper bound at 2 or more on a
            // narrow canvas, since clamp needs its bounds in order.
            const int x
                = std::clamp((a.X + b.X) / 2 + 8, 2, std::max(2, flaeche.Width() - breite - 2));
            const int y = std::clamp((a.Y + b.Y) / 2 - 6, 2, std::max(2, flaeche.Height() - 16));
            flaeche.SetBrushColor(Weiss);
            flaeche.TextOut(x, y, abstandText);
        }
    }
    // The discs follow the line so that they cover its ends. The guess comes last with the smaller
    // radius, so a leak it hits exactly still shows around it.
    for (const Leck& leck : aufgabe.Lecks)
        Scheibe(flaeche, ZuPixel(flaeche, leck.Ort, sizeHor, sizeVer), 6, LeckFarbe);
    if (tipp)
        Scheibe(flaeche, ZuPixel(flaeche, *tipp, sizeHor, sizeVer), 5, TippFarbe);
}

} // namespace dachvis
