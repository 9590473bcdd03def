// What the paint area shows during an exercise: the roof in one neutral colour with the
// one-metre raster and the outlines of the disturbances, an arrow for every reading, the
// guess, and after the reveal the hidden leaks and the distance to them.
#pragma once

#include "platform/canvas.h"
#include "uebung/uebung.h"

#include <span>
#include <string_view>

namespace dachvis {

class TStoerungsListe;

inline constexpr Farbe DachNeutral = Rgb(214, 211, 200);
// Magenta stands out on the neutral roof and on every colour scheme, the blue ends of the
// rainbow schemes included.
inline constexpr Farbe PfeilFarbe = Rgb(200, 0, 200);
inline constexpr Farbe TippFarbe = Rgb(0, 170, 255);
inline constexpr Farbe LeckFarbe = Rgb(230, 0, 0);

// The roof without its field: neutral, the outlines of the disturbances when hindernisse is
// given (rectangles as four lines, round ones as ellipses), the raster lines over them.
void VerdecktesDachZeichnen(
    Canvas& flaeche, const TStoerungsListe* hindernisse, double sizeHor, double sizeVer);

// The arrow of a reading from the probe with the higher reading to the one with the lower,
// its head at the lower one; a reading the bar could not tell apart (no box lit) is drawn
// thin. Equal readings draw nothing; the result says whether an arrow was drawn.
bool PfeilZeichnen(Canvas& flaeche, const Messung& messung, double sizeHor, double sizeVer);
void PfeileZeichnen(
    Canvas& flaeche, std::span<const Messung> messungen, double sizeHor, double sizeVer);

// The guess: a light blue disc with a black rim.
void TippZeichnen(Canvas& flaeche, const MeterPunkt& tipp, double sizeHor, double sizeVer);

// The reveal over the field: every leak as a red disc, the guess, a line from the guess to
// the nearest leak and the distance beside it on white (abstandText), kept on the canvas.
void AufloesungZeichnen(Canvas& flaeche, const UebungsAufgabe& aufgabe,
    const std::optional<MeterPunkt>& tipp, std::string_view abstandText, double sizeHor,
    double sizeVer);

// The pixel of a place in metres on the canvas, rounded as the probe markers are.
struct PixelPunkt
{
    int X = 0;
    int Y = 0;
};
PixelPunkt ZuPixel(const Canvas& flaeche, const MeterPunkt& ort, double sizeHor, double sizeVer);

} // namespace dachvis
