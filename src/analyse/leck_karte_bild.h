// The leak map over the field picture: each point's probability as a shading whose strength
// grows with it, the outline of the 90 % region and a cross on the most likely point. Drawn
// with the grid's pixel blocks (see raster_pixel.h), so the map meets the field it lies on.
#pragma once

#include "analyse/leck_karte.h"
#include "platform/canvas.h"

#include <cstdint>

namespace dachvis {

// A pixel of the paint area.
struct PixelOrt
{
    int X = 0;
    int Y = 0;
    friend bool operator==(const PixelOrt&, const PixelOrt&) = default;
};

struct LeckKartenStil
{
    // The shading's colour and its share (of 255) at the map's largest probability; a point
    // takes the share in proportion to its probability, one of 0 draws nothing.
    Farbe Schattierung = Rgb(255, 0, 255);
    std::uint8_t GroessterAnteil = 160;
    Farbe Umriss = Rgb(255, 0, 255);
    // The cross: Kreuz in the middle, Rand around it so that it shows on any colour.
    Farbe Kreuz = Schwarz;
    Farbe KreuzRand = Weiss;
    int KreuzArm = 6; // pixels from the middle to the end of an arm; 0: no cross
};

// The pixel block of grid point (spalte, zeile) of anzHor x anzVer points on a paint area
// breite x hoehe: the pixels the field picture gives that point; empty where the grid is finer
// than the pixels.
Rect RasterBlock(
    int spalte, int zeile, std::int32_t anzHor, std::int32_t anzVer, int breite, int hoehe);

// Draws the map onto the canvas, which holds the field picture at its full size. A map that
// is not Fertig, or whose size does not match its probabilities, draws nothing. Pen and brush
// are as before afterwards. The shading needs a canvas that blends (Canvas::SpurMischen);
// another gets the outline and the cross only.
void LeckKarteZeichnen(Canvas& canvas, const LeckKarte& karte, const LeckKartenStil& stil = {});

struct VorschlagsStil
{
    // The line between the two places, drawn Rand wide first and Linie over it, so that it
    // shows on any colour.
    Farbe Linie = Rgb(255, 255, 0);
    Farbe Rand = Schwarz;
    // The marks: a filled square of Seite pixels in the probe's colour with a Rand frame.
    Farbe RMarke = Rgb(255, 0, 0);
    Farbe GMarke = Rgb(0, 160, 0);
    int Seite = 9;
};

// The pixel of a place on the roof (metres from its left and top edge) on a paint area of
// breite x hoehe pixels for a roof of sizeHor x sizeVer metres, clamped to the area.
PixelOrt MeterZuPixel(
    double hor, double ver, double sizeHor, double sizeVer, int breite, int hoehe);

// The probe pair suggested for the next reading: a line between the places of its R-Sonde and
// G-Sonde and a mark at each. Pen and brush are as before afterwards.
void VorschlagZeichnen(Canvas& canvas, const SondenMessung& paar, double sizeHor, double sizeVer,
    const VorschlagsStil& stil = {});

} // namespace dachvis
