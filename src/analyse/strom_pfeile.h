// Arrows of the current over the field picture: on an even lattice, each pointing down the
// gradient of the value (towards lower resistance, towards the leak), as long as the gradient
// is steep compared with the steepest one shown.
#pragma once

#include "model/raster.h"
#include "platform/canvas.h"

#include <vector>

namespace dachvis {

// The lattice spacing the arrows aim at, in pixels.
inline constexpr int PfeilGitterPixel = 40;

struct StromPfeil
{
    // The middle of the arrow: a lattice point of the paint area.
    PunktF Mitte;
    // Unit direction on the paint area, down the gradient.
    double RichtungX = 0;
    double RichtungY = 0;
    // Tail to tip in pixels.
    double Laenge = 0;
    // The grid point whose gradient it shows, and the gradient's size in percent per metre.
    int Spalte = 0;
    int Zeile = 0;
    double Gradient = 0;
};

struct StromPfeilFeld
{
    std::vector<StromPfeil> Pfeile;
    // Lattice spacing across and down, in pixels.
    double AbstandHor = 0;
    double AbstandVer = 0;
    double GroessterGradient = 0;
};

// The arrows for a paint area breite x hoehe over a roof of sizeHor x sizeVer metres. The
// lattice has about one point per PfeilGitterPixel pixels each way, never more points than the
// grid has in that direction, each at the middle of its lattice cell; the arrow there shows the
// grid point under it. The gradient comes from central differences in metres (one-sided at the
// grid's border). No arrow on a cell the solver keeps fixed (every kind but paFrei and
// paInnenRand) or where the gradient is zero. Length: the lattice spacing (the smaller of the
// two) times the gradient over the largest gradient of the arrows shown.
StromPfeilFeld StromPfeileBerechnen(
    const TRaster& raster, double sizeHor, double sizeVer, int breite, int hoehe);

// The arrow as lines on the paint area: the shaft, and the head (wing, tip, wing).
struct PfeilLinien
{
    PunktF Schaft[2];
    PunktF Kopf[3];
};
PfeilLinien PfeilZuLinien(const StromPfeil& pfeil);

} // namespace dachvis
