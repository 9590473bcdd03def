#include "analyse/ueberlagerung.h"

#include "analyse/farb_legende.h"
#include "analyse/strom_pfeile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace dachvis {

namespace {

// Distance of two colours with the channels weighted by how strongly the eye sees them (the
// weights move with the mean red, as they do on a screen).
double Abstand(Farbe a, Farbe b)
{
    const double rMittel = (RotAnteil(a) + RotAnteil(b)) / 2.0;
    const double dr = RotAnteil(a) - RotAnteil(b);
    const double dg = GruenAnteil(a) - GruenAnteil(b);
    const double db = BlauAnteil(a) - BlauAnteil(b);
    return std::sqrt(
        (2 + rMittel / 256) * dr * dr + 4 * dg * dg + (2 + (255 - rMittel) / 256) * db * db);
}

constexpr std::array<Farbe, 8> Kandidaten { Schwarz, Weiss, Rgb(255, 0, 0), Rgb(0, 200, 0),
    Rgb(0, 0, 255), Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(0, 255, 255) };

// Colours nearer than this (in the distance above) count as near a candidate.
constexpr double NaheGrenze = 250;

// Lines shorter than this carry no value label; longer ones get one per LabelAbstand pixels,
// at most three.
constexpr double KuerzesteBeschriftet = 150;
constexpr double LabelAbstand = 300;

// The distance of two points of a line: pixel coordinates, far from where std::hypot's care
// about overflow would matter, and that care costs more than the rest of the labelling.
double Strecke(const PunktF& a, const PunktF& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool Ueberlappt(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string AbstandText(double prozent)
{
    // Level values are whole multiples of a whole spacing.
    return std::to_string(static_cast<long long>(std::lround(prozent))) + " %";
}

} // namespace

bool IsolinienAbstandErlaubt(int abstand)
{
    return std::find(std::begin(IsolinienAbstaende), std::end(IsolinienAbstaende), abstand)
        != std::end(IsolinienAbstaende);
}

Farbe UeberlagerungsFarbe(const TFarbTabelle& farben, int rang)
{
    // First how many field colours come near a candidate, then how near the nearest comes: a
    // colour close to a handful of entries still stands out on most pictures, one close to a
    // whole band of the scheme vanishes there.
    struct Wertung
    {
        int nahe = 0;
        double naechster = 0;
    };
    std::array<Wertung, Kandidaten.size()> wertung {};
    for (std::size_t k = 0; k < Kandidaten.size(); ++k) {
        Wertung& w = wertung[k];
        w.naechster = Abstand(Kandidaten[k], farben[0]);
        for (int i = 0; i <= 200; ++i) {
            const double d = Abstand(Kandidaten[k], farben[static_cast<std::size_t>(i)]);
            w.naechster = std::min(w.naechster, d);
            w.nahe += d < NaheGrenze ? 1 : 0;
        }
    }
    std::array<std::size_t, Kandidaten.size()> reihe {};
    for (std::size_t k = 0; k < reihe.size(); ++k)
        reihe[k] = k;
    // Ties keep the candidates' order, so the choice never depends on the sort.
    std::stable_sort(reihe.begin(), reihe.end(), [&](std::size_t a, std::size_t b) {
        if (wertung[a].nahe != wertung[b].nahe)
            return wertung[a].nahe < wertung[b].nahe;
        return wertung[a].naechster > wertung[b].naechster;
    });
    return Kandidaten[reihe[static_cast<std::size_t>(std::clamp(rang, 0, 1))]];
}

void Ueberlagerung::FarbenFuer(const TFarbTabelle& farben)
{
    if (farbenGueltig_ && farben == farbenVon_)
        return;
    farbenVon_ = farben;
    farbenGueltig_ = true;
    linienFarbe_ = UeberlagerungsFarbe(farben, 0);
    pfeilFarbe_ = UeberlagerungsFarbe(farben, 1);
}

void Ueberlagerung::IsolinienZeichnen(
    Canvas& canvas, const std::vector<Isolinie>& linien, const Rect& frei)
{
    for (const Isolinie& linie : linien)
        canvas.GlatteLinie(linie.Punkte, linienFarbe_, UeberlagerungsLinienBreite);

    // A few values along the longer lines, on small opaque labels that keep clear of each
    // other and of the colour scale.
    const int textHoehe = canvas.TextHeight();
    if (textHoehe <= 0)
        return;
    std::vector<Rect> belegt;
    if (frei.Width() > 0)
        belegt.push_back(frei);
    canvas.SetBrushColor(Weiss);
    for (const Isolinie& linie : linien) {
        double laenge = 0;
        for (std::size_t i = 1; i < linie.Punkte.size(); ++i)
            laenge += Strecke(linie.Punkte[i - 1], linie.Punkte[i]);
        if (laenge < KuerzesteBeschriftet)
            continue;
        const int anzahl = std::clamp(static_cast<int>(laenge / LabelAbstand), 1, 3);
        const std::string text = AbstandText(linie.Prozent);
        const int textBreite = canvas.TextWidth(text);
        for (int k = 0; k < anzahl; ++k) {
            // The point at this share of the line's length.
            double rest = laenge * (k + 0.5) / anzahl;
            PunktF stelle = linie.Punkte.front();
            for (std::size_t i = 1; i < linie.Punkte.size(); ++i) {
                const PunktF& a = linie.Punkte[i - 1];
                const PunktF& b = linie.Punkte[i];
                const double stueck = Strecke(a, b);
                if (rest <= stueck && stueck > 0) {
                    stelle
                        = { a.x + (b.x - a.x) * rest / stueck, a.y + (b.y - a.y) * rest / stueck };
                    break;
                }
                rest -= stueck;
                stelle = b;
            }
            const int x = static_cast<int>(std::lround(stelle.x)) - textBreite / 2 - 1;
            const int y = static_cast<int>(std::lround(stelle.y)) - textHoehe / 2;
            const Rect feld { x, y, x + textBreite + 2, y + textHoehe };
            if (feld.left < 0 || feld.top < 0 || feld.right > canvas.Width()
                || feld.bottom > canvas.Height())
                continue;
            if (std::any_of(belegt.begin(), belegt.end(),
                    [&](const Rect& r) { return Ueberlappt(r, feld); }))
                continue;
            belegt.push_back(feld);
            canvas.FillRect(feld);
            canvas.TextOut(x + 1, y, text);
        }
    }
}

void Ueberlagerung::Zeichnen(Canvas& canvas, const TRaster& raster, const TFarbTabelle& farben,
    double sizeHor, double sizeVer, const UeberlagerungsWahl& wahl)
{
    if (!wahl.Irgendeine() || canvas.Width() <= 0 || canvas.Height() <= 0)
        return;
    FarbenFuer(farben);
    const Farbe stift = canvas.PenColor();
    const int stiftBreite = canvas.PenWidth();
    const Farbe pinsel = canvas.BrushColor();

    const bool mitLinien = wahl.Isolinien && IsolinienAbstandErlaubt(wahl.IsolinienAbstand);
    std::vector<Isolinie> linien;
    if (mitLinien)
        linien
            = isolinien_.Berechnen(raster, wahl.IsolinienAbstand, canvas.Width(), canvas.Height());
    // Where the scale will stand, so that no line label lands under it. The lines have been
    // through the values already; the scale takes their range rather than a pass of its own.
    LegendenSkala skala;
    LegendenLage lage;
    if (wahl.Legende) {
        const std::optional<FarbWerte>& werte = isolinien_.Werte();
        skala = LegendenSkalaAus(mitLinien && werte ? *werte : FarbWerteAus(raster));
        lage = LegendeAnordnen(skala, canvas);
    }
    if (mitLinien)
        IsolinienZeichnen(canvas, linien, lage.Tafel);
    if (wahl.Stromrichtung) {
        const StromPfeilFeld feld
            = StromPfeileBerechnen(raster, sizeHor, sizeVer, canvas.Width(), canvas.Height());
        for (const StromPfeil& pfeil : feld.Pfeile) {
            const PfeilLinien linien = PfeilZuLinien(pfeil);
            canvas.GlatteLinie(linien.Schaft, pfeilFarbe_, UeberlagerungsLinienBreite);
            canvas.GlatteLinie(linien.Kopf, pfeilFarbe_, UeberlagerungsLinienBreite);
        }
    }
    if (wahl.Legende)
        LegendeZeichnen(canvas, farben, skala, lage);

    canvas.SetPenColor(stift);
    canvas.SetPenWidth(stiftBreite);
    canvas.SetBrushColor(pinsel);
}

} // namespace dachvis
