// The colour scale of the field picture: a vertical bar of the current scheme with ticks and
// values in percent, on a small opaque panel in the top-right corner of the paint area. Each
// row of the bar has the colour the picture gives the value that row stands for.
#pragma once

#include "display/farb_tabelle.h"
#include "model/raster.h"
#include "platform/canvas.h"

#include <limits>
#include <string>
#include <vector>

namespace dachvis {

// The values the bar spans, in percent, and its tick spacing.
struct LegendenSkala
{
    double Unten = 0;
    double Oben = 100;
    double Schritt = 20;

    friend bool operator==(const LegendenSkala&, const LegendenSkala&) = default;
};

// The lowest and the highest value shown in colour (cells of kind paKonstantWert show white);
// Kleinster > Groesster when no cell is.
struct FarbWerte
{
    RasterWert Kleinster = std::numeric_limits<RasterWert>::max();
    RasterWert Groesster = std::numeric_limits<RasterWert>::min();

    friend bool operator==(const FarbWerte&, const FarbWerte&) = default;
};

FarbWerte FarbWerteAus(const TRaster& raster);

// The range of the values shown in colour, widened to whole ticks and limited to 0 % to
// 130 %: the picture shows every value below 0 % as 0 % and every value from about 128 % up
// alike, so a wider bar would only repeat end colours. A grid without coloured cells gives
// 0 % to 100 %.
LegendenSkala LegendenSkalaAus(const FarbWerte& werte);
LegendenSkala LegendenSkalaAus(const TRaster& raster);

struct LegendenStrich
{
    int Zeile = 0; // pixel row on the paint area
    double Prozent = 0;
    std::string Text;

    friend bool operator==(const LegendenStrich&, const LegendenStrich&) = default;
};

struct LegendenLage
{
    Rect Tafel; // the opaque panel with its frame
    Rect Balken; // the colour bar
    std::vector<LegendenStrich> Striche;
    int TitelX = 0;
    int TitelY = 0;

    friend bool operator==(const LegendenLage&, const LegendenLage&) = default;
};

// Lays the panel out for a paint area breite x hoehe and a text of the given line height and
// widest tick text: the bar's height is a whole number of pixels per tick, so every tick falls
// on one pixel row. Nothing (an empty panel) when the area is too small for a bar of two ticks.
LegendenLage LegendeAnordnen(
    const LegendenSkala& skala, int breite, int hoehe, int textHoehe, int textBreite);

// The same for the canvas's size and text.
LegendenLage LegendeAnordnen(const LegendenSkala& skala, const Canvas& canvas);

// The value a pixel row of the bar stands for: linear from Oben at the top row to Unten at the
// bottom one, exact at the ticks.
double LegendenWert(const LegendenSkala& skala, const LegendenLage& lage, int zeile);

// Draws the panel, the bar, the ticks and their values (the canvas's text colour on the panel).
void LegendeZeichnen(Canvas& canvas, const TFarbTabelle& farben, const LegendenSkala& skala);
// The same with the layout LegendeAnordnen gave for this canvas.
void LegendeZeichnen(Canvas& canvas, const TFarbTabelle& farben, const LegendenSkala& skala,
    const LegendenLage& lage);

inline constexpr Farbe LegendenTafelFarbe = Weiss;
inline constexpr Farbe LegendenRahmenFarbe = Rgb(96, 96, 96);

} // namespace dachvis
