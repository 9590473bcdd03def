// The two measuring probes, the comparison bar between their labels and the cursor read-out:
// which grid point a pixel stands for, the texts, and the markers and boxes on a canvas.
#pragma once

#include "model/raster.h"
#include "platform/canvas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dachvis {

// One simulated probe. Wert is read once at placement; a later change of the grid leaves it.
struct TSonde
{
    double PosHor = 0; // m from the left edge of the roof
    double PosVer = 0; // m from the top edge
    RasterWert Wert = 0;
    // Top-left corner of the 11 x 11 marker square as last drawn.
    std::int32_t MarkeX = 0;
    std::int32_t MarkeY = 0;
};

// Boxes to light for a probe difference of 0 to 99 whole percent; the steps widen with the
// difference, so small differences stay readable and large ones still fit the bar.
inline constexpr std::array<std::uint8_t, 100> VergleichsStufen = [] {
    std::array<std::uint8_t, 100> stufen {};
    constexpr std::array<int, 8> ab { 3, 6, 10, 14, 18, 25, 37, 49 };
    for (int d = 0; d < 100; ++d) {
        std::uint8_t n = 0;
        for (int grenze : ab)
            n = static_cast<std::uint8_t>(n + (d >= grenze ? 1 : 0));
        stufen[static_cast<std::size_t>(d)] = n;
    }
    return stufen;
}();

// The cell kinds as the status read-out names them (the leading blanks are part of the text).
inline constexpr std::array<std::string_view, 5> PunktArtNamen { " ", " KonstantWert",
    " AbflussPunkt", "Innen-Rand", "Fliessend" };
// The name of a kind byte, in the language of the texts; a byte outside the five kinds has
// none and reads empty.
std::string PunktArtName(std::uint8_t art);

inline constexpr Farbe SondenGrau = Rgb(128, 128, 128);
inline constexpr Farbe SondenGelb = Rgb(255, 255, 0);
inline constexpr Farbe SondenRot = Rgb(255, 0, 0);
inline constexpr Farbe SondenGruen = Rgb(0, 128, 0);

inline constexpr int KaestchenAnzahl = 17;
inline constexpr int KaestchenMitte = 8;
inline constexpr int MarkeGroesse = 11;

// A real number made an int the way the program rounds everywhere: to the nearest, halves to
// even; NaN becomes 0 and values beyond int32 stop at its limits.
std::int32_t RundenGerade(double wert);

struct RasterPunkt
{
    int Spalte = 0;
    int Zeile = 0;
};

// The grid point under pixel (x, y) of a paint area breite x hoehe: truncating division,
// limited to the last column and row. Positions left of or above the area (the pointer while
// a button is held) give the first column or row. Nothing when the grid has no points in a
// row or column or the area no pixels, as then there is no point to read.
std::optional<RasterPunkt> PixelRasterPunkt(
    int x, int y, int breite, int hoehe, std::int32_t anzHor, std::int32_t anzVer);

// Pixel to metres, as the probes and the read-out show them; 0 for an area without pixels.
double PixelMeter(int pixel, double groesse, int pixelAnzahl);

// "%4.2f" / "%5.2f": fixed point, two decimals, right-aligned to the width, with the given
// decimal separator in place of the point.
std::string FestKomma(double wert, int breite, std::string_view dezimal);

enum class SondenArt { R, G };

// Places a probe at pixel (x, y) of the paint area: position in metres and the value of the
// grid point beneath (0 when the grid has no point there). The marker is left as it was.
void SondeSetzen(TSonde& sonde, const TRaster& raster, double sizeHor, double sizeVer, int x, int y,
    int breite, int hoehe);

// The probe at a roof corner, as activation of the main window sets it: the R-Sonde at the
// top-left grid point, the G-Sonde at the bottom-right one with the roof's full size.
void SondeAnEcke(
    TSonde& sonde, SondenArt art, const TRaster& raster, double sizeHor, double sizeVer);

// "R-Sonde (%4.2f/%4.2f) = %4.2f" or the G-Sonde's, position in m and value in percent.
std::string SondenText(SondenArt art, const TSonde& sonde, std::string_view dezimal);

// "%5.2f / %5.2f m   Wert = %5.2f %s" for the pointer at pixel (x, y): metres, value in
// percent and kind name of the grid point beneath. Nothing when there is no grid point.
std::optional<std::string> CursorWertText(const TRaster& raster, double sizeHor, double sizeVer,
    int x, int y, int breite, int hoehe, std::string_view dezimal);

// Which marker gets the yellow dot: the probe whose value lies nearer the drain point's
// resistance apunkt (percent); none when both are equally near.
enum class GelberPunkt { Keiner, RSonde, GSonde };
GelberPunkt GelberPunktBei(RasterWert rWert, RasterWert gWert, double apunkt);

// Erases both old markers by copying their squares from puffer (when there is one), then
// draws the R-Sonde's upright cross (pen 3) and the G-Sonde's diagonal cross (pen 2) at their
// places scaled to the canvas, with the yellow dot; stores the new marker corners. A marker
// that a roof size typed after placing puts far off the area stops where its square still fits
// the int range. The canvas keeps pen width 2 and the last brush colour.
void SondenZeichnen(Canvas& flaeche, const Canvas* puffer, TSonde& rSonde, TSonde& gSonde,
    double sizeHor, double sizeVer, double apunkt);

// Boxes to light for the two probe values: negative (red, left of the centre) when the
// R-Sonde reads lower, positive (green, right of it) when the G-Sonde does; -8 to 8.
int VergleichsWert(RasterWert rWert, RasterWert gWert);

// Box k of a bar breite x hoehe: one-pixel gaps between the boxes and above and below them.
Rect KaestchenRect(int k, int breite, int hoehe);
void KaestchenFuellen(Canvas& bar, int k, Farbe farbe);
// All 17 boxes grey.
void KaestchenLeeren(Canvas& bar);
// The bar for the two probe values: grey, then the yellow centre or the lit boxes.
void VergleichZeichnen(Canvas& bar, RasterWert rWert, RasterWert gWert);

} // namespace dachvis
