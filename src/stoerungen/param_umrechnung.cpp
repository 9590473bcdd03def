/*
 * Converts a disturbance's box between paint-area pixels and roof metres, and between paint areas
 * of different sizes. The dialog's values come from the record by plain scaling; on OK they are
 * limited to the roof, rounded back to pixels and the box is redrawn. PixelAusMeter does the
 * rounding for both the dialog and the change of size.
 */
#include "stoerungen/param_umrechnung.h"

#include "stoerungen/stoerung.h"
#include "stoerungen/stoerung_zeichnen.h"

#include <cmath>
#include <limits>

namespace dachvis {

namespace {

// On the roof: below 0 becomes 0, then beyond the size becomes the size.
double AufDach(double meter, double size)
{
    // NaN fails both comparisons and passes through unchanged; PixelAusMeter later makes it 0.
    if (meter < 0.0)
        meter = 0.0;
    if (meter > size)
        meter = size;
    return meter;
}

double MeterAusPixel(std::int32_t pixel, double size, int pixelZahl)
{
    // Not limited to the roof: at 800 pixels for 20 m, pixel 200 gives 5 m and pixel -15 gives
    // -0.375 m.
    return static_cast<double>(pixel) * size / static_cast<double>(pixelZahl);
}

} // namespace

std::int32_t PixelAusMeter(double meter, int pixelZahl, double size)
{
    const double pixel = std::nearbyint(meter * static_cast<double>(pixelZahl) / size);
    // The cast at the end is undefined for NaN and for values outside 32 bits, so both are dealt
    // with first. NaN needs its own test, as it would slip past the two range checks; infinities
    // are caught by them.
    if (std::isnan(pixel))
        return 0;
    constexpr double kleinster = std::numeric_limits<std::int32_t>::min();
    constexpr double groesster = std::numeric_limits<std::int32_t>::max();
    if (pixel <= kleinster)
        return std::numeric_limits<std::int32_t>::min();
    if (pixel >= groesster)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(pixel);
}

ParamWerte ParamAusStoerung(const TStoerung& s, const Massstab& m)
{
    ParamWerte werte;
    werte.Rund = s.Rund != 0;
    werte.X1 = MeterAusPixel(s.X1, m.SizeHor, m.W);
    werte.Y1 = MeterAusPixel(s.Y1, m.SizeVer, m.H);
    werte.X2 = MeterAusPixel(s.X2, m.SizeHor, m.W);
    werte.Y2 = MeterAusPixel(s.Y2, m.SizeVer, m.H);
    werte.Widerstand = s.Widerstand;
    return werte;
}

void ParamUebernehmen(TStoerung& s, const ParamWerte& werte, const Massstab& m)
{
    s.Rund = werte.Rund ? 1 : 0;
    // The field stops at 100 but takes a minus sign; a negative resistance has no colour.
    s.Widerstand = std::isnan(werte.Widerstand) || werte.Widerstand < 0.0 ? 0.0 : werte.Widerstand;

    // A box reaching past the edge is cut here even if the user changed nothing: X1 = -15 comes
    // back as 0.
    const double x1 = AufDach(werte.X1, m.SizeHor);
    const double x2 = AufDach(werte.X2, m.SizeHor);
    const double y1 = AufDach(werte.Y1, m.SizeVer);
    const double y2 = AufDach(werte.Y2, m.SizeVer);

    s.X1 = PixelAusMeter(x1, m.W, m.SizeHor);
    s.Y1 = PixelAusMeter(y1, m.H, m.SizeVer);
    s.X2 = PixelAusMeter(x2, m.W, m.SizeHor);
    s.Y2 = PixelAusMeter(y2, m.H, m.SizeVer);
}

void ParamDialogOk(TStoerungsListe& liste, int k, const ParamWerte& werte, const Massstab& massstab,
    const Zeichenflaeche& flaeche)
{
    if (!liste.IstInListe(k))
        return;
    TStoerung& s = liste.Stoerung(k);
    // Erased with the old corners, which the next call overwrites.
    BoxLoeschen(flaeche.PaintBox, flaeche.BildPuffer, s);
    ParamUebernehmen(s, werte, massstab);
    StoerungZeichnen(flaeche.PaintBox, flaeche.Farben, s);
    MarkierungZeichnen(flaeche.PaintBox, s);
}

TStoerung AufFlaeche(const TStoerung& stoerung, FlaechenGroesse von, FlaechenGroesse nach)
{
    if (!von.Bekannt() || !nach.Bekannt() || von == nach)
        return stoerung;
    TStoerung s = stoerung;
    // The old width stands in for the roof size: pixel 200 of 800 becomes 250 of 1000. Corners are
    // not limited to the area, so an overhanging box stays overhanging. Each call rounds, so going
    // back need not restore the box: 11 of 800 becomes 6 of 400, and that becomes 12 of 800.
    s.X1 = PixelAusMeter(stoerung.X1, nach.Breite, von.Breite);
    s.X2 = PixelAusMeter(stoerung.X2, nach.Breite, von.Breite);
    s.Y1 = PixelAusMeter(stoerung.Y1, nach.Hoehe, von.Hoehe);
    s.Y2 = PixelAusMeter(stoerung.Y2, nach.Hoehe, von.Hoehe);
    return s;
}

} // namespace dachvis
