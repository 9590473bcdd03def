/*
 * Turns mouse pixels into grid points and metres, keeps two probes on the roof, and shows their
 * values as text, as crosses and as a row of boxes. SondeSetzen or SondeAnEcke first fills a
 * probe's position and value; SondenText and SondenZeichnen then read them. SondenZeichnen also
 * stores each marker's corner in the probe, because the next paint needs it to erase the old
 * cross. The comparison bar works from the two grid values alone, and CursorWertText reads the
 * grid directly without touching a probe.
 */
#include "display/sonden.h"

#include "platform/text_vorlage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace dachvis {

namespace {

// The value and kind of grid point (c, r), when the grid has such a point.
std::optional<RasterPunkt> EckPunkt(const TRaster& raster, int spalte, int zeile)
{
    // The count test must stay beside ImFeld: for an empty grid SondeAnEcke asks for column and
    // row -1, and SondeSetzen relies on the same refusal to get the value 0.
    if (raster.AnzHor <= 0 || raster.AnzVer <= 0 || !ImFeld(spalte, zeile))
        return std::nullopt;
    return RasterPunkt { spalte, zeile };
}

RasterWert WertBei(const TRaster& raster, const std::optional<RasterPunkt>& punkt)
{
    if (!punkt)
        return 0;
    return raster.Werte[static_cast<std::size_t>(RasterIndex(punkt->Spalte, punkt->Zeile))];
}

// Marker corner on an axis of pixelAnzahl pixels for a position in metres on a roof side of
// groesse metres: centred on the position. A size typed after the probe was placed can put
// the marker any distance off the area; its whole square, far edge included, must still be
// an int, so the corner stops a square short of the int range (the marker is unseen there
// either way).
std::int32_t MarkeEcke(int pixelAnzahl, double pos, double groesse)
{
    // The subtraction is done in 64 bits because RundenGerade may return the lowest int. On 400
    // pixels, 2.5 m of a 10 m side gives 100 and a corner at 95. A side of 0 m gives infinity or
    // NaN, which RundenGerade turns into an int limit or 0.
    const std::int64_t ecke = std::int64_t { RundenGerade(pixelAnzahl * pos / groesse) } - 5;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(ecke, std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max() - MarkeGroesse));
}

// Fills the middle of a marker with corner (x, y). Offset 5 is the probe's own position, as
// MarkeEcke subtracts 5, so the square sits around it.
void GelbFuellen(Canvas& flaeche, std::int32_t x, std::int32_t y)
{
    flaeche.SetBrushColor(SondenGelb);
    flaeche.FillRect({ x + 4, y + 4, x + 7, y + 7 });
}

Rect MarkeRect(const TSonde& sonde)
{
    return { sonde.MarkeX, sonde.MarkeY, sonde.MarkeX + MarkeGroesse, sonde.MarkeY + MarkeGroesse };
}

} // namespace

std::string PunktArtName(std::uint8_t art)
{
    switch (art) {
    case paKonstantWert:
        return TextVorlage("Punktart", " KonstantWert");
    case paAbflussPunkt:
        return TextVorlage("Punktart", " AbflussPunkt");
    case paInnenRand:
        return TextVorlage("Punktart", "Innen-Rand");
    case paFliessend:
        return TextVorlage("Punktart", "Fliessend");
    // Kinds without a case take their name straight from the table, not through TextVorlage; a
    // number beyond the table gives an empty text.
    default:
        return art < PunktArtNamen.size() ? std::string(PunktArtNamen[art]) : std::string();
    }
}

std::int32_t RundenGerade(double wert)
{
    // NaN needs its own exit, since clamp would let it through and converting it to an integer is
    // undefined. The clamp below does the same duty for values beyond the int range. Ties go to
    // the even number: 2.5 gives 2 and 3.5 gives 4.
    if (std::isnan(wert))
        return 0;
    constexpr double unten = std::numeric_limits<std::int32_t>::min();
    constexpr double oben = std::numeric_limits<std::int32_t>::max();
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(wert), unten, oben));
}

std::optional<RasterPunkt> PixelRasterPunkt(
    int x, int y, int breite, int hoehe, std::int32_t anzHor, std::int32_t anzVer)
{
    if (breite <= 0 || hoehe <= 0 || anzHor <= 0 || anzVer <= 0)
        return std::nullopt;
    auto achse = [](int pixel, int pixelAnzahl, std::int32_t anzahl) {
        // Multiplied in 64 bits before dividing, so the fraction is dropped only once: pixel 99 of
        // 200 on 50 points is 4950 / 200 = point 24. Pixels outside the area are clamped to the
        // edge points, so pixel 200 gives 49, not 50.
        const std::int64_t punkt = static_cast<std::int64_t>(pixel) * anzahl / pixelAnzahl;
        return static_cast<int>(std::clamp<std::int64_t>(punkt, 0, anzahl - 1));
    };
    return RasterPunkt { achse(x, breite, anzHor), achse(y, hoehe, anzVer) };
}

double PixelMeter(int pixel, double groesse, int pixelAnzahl)
{
    if (pixelAnzahl <= 0)
        return 0;
    return pixel * groesse / pixelAnzahl;
}

std::string FestKomma(double wert, int breite, std::string_view dezimal)
{
    // The longest finite double has 309 digits before the point; with sign, point and two decimals
    // that is 313 characters, so 400 suffice.
    std::array<char, 400> puffer {};
    const auto [ende, fehler] = std::to_chars(
        puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::fixed, 2);
    std::string zahl
        = fehler == std::errc {} ? std::string(puffer.data(), ende) : std::string("0.00");
    // Padded while the point is one character, as the width counts characters and a
    // separator may take several bytes.
    if (zahl.size() < static_cast<std::size_t>(std::max(breite, 0)))
        zahl.insert(0, static_cast<std::size_t>(breite) - zahl.size(), ' ');
    // Infinity and NaN are written as words without a point, so the replacement is skipped for
    // them.
    const auto punkt = zahl.find('.');
    if (punkt != std::string::npos)
        zahl.replace(punkt, 1, dezimal);
    return zahl;
}

void SondeSetzen(TSonde& sonde, const TRaster& raster, double sizeHor, double sizeVer, int x, int y,
    int breite, int hoehe)
{
    const auto punkt = PixelRasterPunkt(x, y, breite, hoehe, raster.AnzHor, raster.AnzVer);
    // The metres come from the unclamped pixel while the value comes from the clamped grid point.
    // A position dragged outside the area therefore keeps its outside metres but shows the value
    // of the nearest edge point.
    sonde.PosHor = PixelMeter(x, sizeHor, breite);
    sonde.PosVer = PixelMeter(y, sizeVer, hoehe);
    sonde.Wert = punkt ? WertBei(raster, EckPunkt(raster, punkt->Spalte, punkt->Zeile)) : 0;
}

void SondeAnEcke(
    TSonde& sonde, SondenArt art, const TRaster& raster, double sizeHor, double sizeVer)
{
    if (art == SondenArt::R) {
        sonde.PosHor = 0;
        sonde.PosVer = 0;
        sonde.Wert = WertBei(raster, EckPunkt(raster, 0, 0));
        return;
    }
    // Any probe other than R goes to the far corner, at the full roof size, and reads the last
    // column and row.
    sonde.PosHor = sizeHor;
    sonde.PosVer = sizeVer;
    sonde.Wert = WertBei(raster, EckPunkt(raster, raster.AnzHor - 1, raster.AnzVer - 1));
}

std::string SondenText(SondenArt art, const TSonde& sonde, std::string_view dezimal)
{
    return Einsetzen(art == SondenArt::R ? TextVorlage("Sonde", "R-Sonde (%1/%2) = %3")
                                         : TextVorlage("Sonde", "G-Sonde (%1/%2) = %3"),
        { FestKomma(sonde.PosHor, 4, dezimal), FestKomma(sonde.PosVer, 4, dezimal),
            FestKomma(WertToProzent(sonde.Wert), 4, dezimal) });
}

std::optional<std::string> CursorWertText(const TRaster& raster, double sizeHor, double sizeVer,
    int x, int y, int breite, int hoehe, std::string_view dezimal)
{
    const auto punkt = PixelRasterPunkt(x, y, breite, hoehe, raster.AnzHor, raster.AnzVer);
    // Unlike a probe, which falls back to the value 0, the cursor gets no text at all when there
    // is no grid point to read.
    if (!punkt || !ImFeld(punkt->Spalte, punkt->Zeile))
        return std::nullopt;
    const auto index = static_cast<std::size_t>(RasterIndex(punkt->Spalte, punkt->Zeile));
    return Einsetzen(TextVorlage("Sonde", "%1 / %2 m   Wert = %3 %4"),
        { FestKomma(PixelMeter(x, sizeHor, breite), 5, dezimal),
            FestKomma(PixelMeter(y, sizeVer, hoehe), 5, dezimal),
            FestKomma(WertToProzent(raster.Werte[index]), 5, dezimal),
            PunktArtName(raster.Arten[index]) });
}

GelberPunkt GelberPunktBei(RasterWert rWert, RasterWert gWert, double apunkt)
{
    // The distances are taken in 64 bits so that values far apart cannot overflow. With R at 30 %,
    // G at 80 % and apunkt at 50, the distances are 20 and 30, so R gets the dot; equal distances
    // give it to neither.
    const std::int64_t a = ProzentToWert(apunkt);
    const std::int64_t dR = std::llabs(rWert - a);
    const std::int64_t dG = std::llabs(gWert - a);
    if (dR < dG)
        return GelberPunkt::RSonde;
    if (dG < dR)
        return GelberPunkt::GSonde;
    return GelberPunkt::Keiner;
}

void SondenZeichnen(Canvas& flaeche, const Canvas* puffer, TSonde& rSonde, TSonde& gSonde,
    double sizeHor, double sizeVer, double apunkt)
{
    // Both old squares are taken before anything is drawn, so one marker's erasing never
    // cuts into the other's new cross.
    if (puffer) {
        // MarkeX and MarkeY still hold the corners of the previous paint here, so this copy must
        // come before they are recalculated below. Without a buffer nothing is erased.
        flaeche.CopyRect(MarkeRect(rSonde), *puffer, MarkeRect(rSonde));
        flaeche.CopyRect(MarkeRect(gSonde), *puffer, MarkeRect(gSonde));
    }
    const GelberPunkt gelb = GelberPunktBei(rSonde.Wert, gSonde.Wert, apunkt);
    const int breite = flaeche.Width();
    const int hoehe = flaeche.Height();

    rSonde.MarkeX = MarkeEcke(breite, rSonde.PosHor, sizeHor);
    rSonde.MarkeY = MarkeEcke(hoehe, rSonde.PosVer, sizeVer);
    const std::int32_t rx = rSonde.MarkeX;
    const std::int32_t ry = rSonde.MarkeY;
    flaeche.SetPenColor(Schwarz);
    flaeche.SetPenWidth(3);
    flaeche.MoveTo(rx + 1, ry + 5);
    flaeche.LineTo(rx + 9, ry + 5);
    flaeche.MoveTo(rx + 5, ry + 1);
    flaeche.LineTo(rx + 5, ry + 9);
    if (gelb == GelberPunkt::RSonde)
        GelbFuellen(flaeche, rx, ry);

    // G is drawn second and so lies on top where the markers overlap. Its cross is diagonal, R's
    // is upright.
    gSonde.MarkeX = MarkeEcke(breite, gSonde.PosHor, sizeHor);
    gSonde.MarkeY = MarkeEcke(hoehe, gSonde.PosVer, sizeVer);
    const std::int32_t gx = gSonde.MarkeX;
    const std::int32_t gy = gSonde.MarkeY;
    flaeche.SetPenColor(Schwarz);
    flaeche.SetPenWidth(2);
    flaeche.MoveTo(gx + 1, gy + 1);
    flaeche.LineTo(gx + 10, gy + 10);
    flaeche.MoveTo(gx + 10, gy + 1);
    flaeche.LineTo(gx + 1, gy + 10);
    if (gelb == GelberPunkt::GSonde)
        GelbFuellen(flaeche, gx, gy);
}

int VergleichsWert(RasterWert rWert, RasterWert gWert)
{
    // Widened before subtracting to avoid overflow, then rounded to whole percent. A difference of
    // up to half a percent counts as equal, since 0.5 rounds to 0.
    const double differenz
        = static_cast<double>(static_cast<std::int64_t>(rWert) - gWert) / WertEinsProzent;
    const std::int32_t d = RundenGerade(differenz);
    if (d == 0)
        return 0;
    // Larger differences share the table's step for 99. The sign is put back afterwards: negative
    // when R is below G.
    const std::int64_t betrag = std::min<std::int64_t>(std::llabs(d), 99);
    const int n = VergleichsStufen[static_cast<std::size_t>(betrag)];
    return d < 0 ? -n : n;
}

Rect KaestchenRect(int k, int breite, int hoehe)
{
    // Multiplying before dividing spreads leftover pixels over the boxes. Each right edge is one
    // less than the next box's left edge, which keeps neighbours apart.
    return { k * breite / KaestchenAnzahl, 1, (k + 1) * breite / KaestchenAnzahl - 1, hoehe - 2 };
}

void KaestchenFuellen(Canvas& bar, int k, Farbe farbe)
{
    bar.SetBrushColor(farbe);
    bar.FillRect(KaestchenRect(k, bar.Width(), bar.Height()));
}

void KaestchenLeeren(Canvas& bar)
{
    for (int k = 0; k < KaestchenAnzahl; ++k)
        KaestchenFuellen(bar, k, SondenGrau);
}

void VergleichZeichnen(Canvas& bar, RasterWert rWert, RasterWert gWert)
{
    const int n = VergleichsWert(rWert, gWert);
    // Filling touches one box at a time, so the longer bar of an earlier comparison would remain
    // without this.
    KaestchenLeeren(bar);
    if (n == 0) {
        KaestchenFuellen(bar, KaestchenMitte, SondenGelb);
        return;
    }
    // At most one of the two loops runs. With n = -3 the three boxes left of the middle turn red
    // and the second loop ends at once; with n = 3 the three to the right turn green. The middle
    // box stays grey in both cases.
    for (int k = KaestchenMitte + n; k < KaestchenMitte; ++k)
        KaestchenFuellen(bar, k, SondenRot);
    for (int k = KaestchenMitte + 1; k <= KaestchenMitte + n; ++k)
        KaestchenFuellen(bar, k, SondenGruen);
}

} // namespace dachvis
