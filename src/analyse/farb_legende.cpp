#include "analyse/farb_legende.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dachvis {

namespace {

constexpr int ZeilenImFeld = RasterZellen / RasterStride;
constexpr int Rand = 8; // from the paint area's edges
constexpr int Innen = 6; // inside the panel
constexpr int BalkenBreite = 14;
constexpr int StrichLaenge = 4;
constexpr double ObersterWert = 130.0;

std::string ProzentText(double wert)
{
    return std::to_string(static_cast<long long>(std::lround(wert)));
}

} // namespace

FarbWerte FarbWerteAus(const TRaster& raster)
{
    const int nx = std::min<int>(raster.AnzHor, RasterStride);
    const int ny = std::min<int>(raster.AnzVer, ZeilenImFeld);
    constexpr RasterWert Kleinster = std::numeric_limits<RasterWert>::min();
    constexpr RasterWert Groesster = std::numeric_limits<RasterWert>::max();
    RasterWert kleinster = Groesster;
    RasterWert groesster = Kleinster;
    for (int y = 0; y < ny; ++y) {
        const RasterWert* wert = raster.Werte.data() + RasterIndex(0, y);
        const TPunktArt* art = raster.Arten.data() + RasterIndex(0, y);
        // Fixed cells drop out by a mask rather than a branch, so the compiler takes several
        // points at once.
        for (int x = 0; x < nx; ++x) {
            const RasterWert fest = -static_cast<RasterWert>(art[x] == paKonstantWert);
            kleinster = std::min(kleinster, (wert[x] & ~fest) | (Groesster & fest));
            groesster = std::max(groesster, (wert[x] & ~fest) | (Kleinster & fest));
        }
    }
    return { kleinster, groesster };
}

LegendenSkala LegendenSkalaAus(const TRaster& raster)
{
    return LegendenSkalaAus(FarbWerteAus(raster));
}

LegendenSkala LegendenSkalaAus(const FarbWerte& werte)
{
    const RasterWert kleinster = werte.Kleinster;
    const RasterWert groesster = werte.Groesster;
    if (kleinster > groesster)
        return {};
    const double tief = std::clamp(WertToProzent(kleinster), 0.0, ObersterWert);
    const double hoch = std::clamp(WertToProzent(groesster), 0.0, ObersterWert);
    // The widest tick spacing that still gives at least four steps (or the finest one).
    LegendenSkala skala;
    for (double schritt : { 50.0, 20.0, 10.0, 5.0, 2.0, 1.0 }) {
        skala.Schritt = schritt;
        skala.Unten = std::floor(tief / schritt) * schritt;
        skala.Oben = std::ceil(hoch / schritt) * schritt;
        if (skala.Oben <= skala.Unten)
            skala.Oben = skala.Unten + schritt;
        if ((skala.Oben - skala.Unten) / schritt >= 4)
            break;
    }
    return skala;
}

LegendenLage LegendeAnordnen(
    const LegendenSkala& skala, int breite, int hoehe, int textHoehe, int textBreite)
{
    LegendenLage lage;
    const int stufen = static_cast<int>(std::lround((skala.Oben - skala.Unten) / skala.Schritt));
    if (stufen < 1)
        return lage;
    const int titel = textHoehe + 4;
    // The bar takes up to half the area's height, a whole number of pixels per step, and at
    // least a text line per step so the values do not run into each other.
    const int verfuegbar = std::min(hoehe / 2, hoehe - 2 * Rand - 2 * Innen - titel - textHoehe);
    int jeStufe = std::min(verfuegbar / stufen, 40);
    // With too many steps for the room only every other (or every k-th) tick gets a value.
    int jeText = 1;
    while (jeStufe * jeText < textHoehe && jeText < stufen)
        ++jeText;
    if (jeStufe < 2)
        return lage;
    const int balkenHoehe = stufen * jeStufe + 1;
    const int tafelBreite = Innen + BalkenBreite + StrichLaenge + 3 + textBreite + Innen;
    const int tafelHoehe = Innen + titel + balkenHoehe + textHoehe / 2 + Innen;
    if (tafelBreite + 2 * Rand > breite || tafelHoehe + 2 * Rand > hoehe)
        return lage;
    const int links = breite - Rand - tafelBreite;
    const int oben = Rand;
    lage.Tafel = { links, oben, links + tafelBreite, oben + tafelHoehe };
    const int balkenOben = oben + Innen + titel;
    lage.Balken
        = { links + Innen, balkenOben, links + Innen + BalkenBreite, balkenOben + balkenHoehe };
    lage.TitelX = lage.Balken.left;
    lage.TitelY = oben + Innen;
    for (int j = 0; j <= stufen; ++j) {
        // The top value steps down by whole ticks, so every tick value is exact.
        const double wert = skala.Oben - j * skala.Schritt;
        const bool mitText = (stufen - j) % jeText == 0;
        lage.Striche.push_back(
            { balkenOben + j * jeStufe, wert, mitText ? ProzentText(wert) : "" });
    }
    return lage;
}

double LegendenWert(const LegendenSkala& skala, const LegendenLage& lage, int zeile)
{
    const int letzte = lage.Balken.Height() - 1;
    if (letzte <= 0)
        return skala.Oben;
    const int r = std::clamp(zeile - lage.Balken.top, 0, letzte);
    return skala.Oben - (skala.Oben - skala.Unten) * r / letzte;
}

LegendenLage LegendeAnordnen(const LegendenSkala& skala, const Canvas& canvas)
{
    int textBreite = 0;
    for (double wert = skala.Unten; wert <= skala.Oben; wert += skala.Schritt)
        textBreite = std::max(textBreite, canvas.TextWidth(ProzentText(wert)));
    return LegendeAnordnen(
        skala, canvas.Width(), canvas.Height(), std::max(canvas.TextHeight(), 1), textBreite);
}

void LegendeZeichnen(Canvas& canvas, const TFarbTabelle& farben, const LegendenSkala& skala)
{
    LegendeZeichnen(canvas, farben, skala, LegendeAnordnen(skala, canvas));
}

void LegendeZeichnen(Canvas& canvas, const TFarbTabelle& farben, const LegendenSkala& skala,
    const LegendenLage& lage)
{
    const int textHoehe = std::max(canvas.TextHeight(), 1);
    if (lage.Tafel.Width() <= 0)
        return;
    const Rect& t = lage.Tafel;
    // The frame's four sides, then the inside: each pixel of the panel set once.
    canvas.SetBrushColor(LegendenRahmenFarbe);
    canvas.FillRect({ t.left, t.top, t.right, t.top + 1 });
    canvas.FillRect({ t.left, t.bottom - 1, t.right, t.bottom });
    canvas.FillRect({ t.left, t.top, t.left + 1, t.bottom });
    canvas.FillRect({ t.right - 1, t.top, t.right, t.bottom });
    canvas.SetBrushColor(LegendenTafelFarbe);
    canvas.FillRect({ t.left + 1, t.top + 1, t.right - 1, t.bottom - 1 });
    const Rect& b = lage.Balken;
    // Rows of one colour in one go: neighbouring rows often share a colour of the table.
    const auto zeilenFarbe
        = [&](int y) { return WertFarbe(farben, ProzentToWert(LegendenWert(skala, lage, y))); };
    Farbe farbe = zeilenFarbe(b.top);
    for (int y = b.top; y < b.bottom;) {
        int bis = y + 1;
        Farbe naechste = farbe;
        while (bis < b.bottom && (naechste = zeilenFarbe(bis)) == farbe)
            ++bis;
        canvas.SetBrushColor(farbe);
        canvas.FillRect({ b.left, y, b.right, bis });
        y = bis;
        farbe = naechste;
    }
    canvas.SetBrushColor(LegendenRahmenFarbe);
    for (const LegendenStrich& strich : lage.Striche)
        canvas.FillRect({ b.right, strich.Zeile, b.right + StrichLaenge, strich.Zeile + 1 });
    canvas.SetBrushColor(LegendenTafelFarbe);
    canvas.TextOut(lage.TitelX, lage.TitelY, "%");
    for (const LegendenStrich& strich : lage.Striche)
        if (!strich.Text.empty())
            canvas.TextOut(b.right + StrichLaenge + 3, strich.Zeile - textHoehe / 2, strich.Text);
}

} // namespace dachvis
