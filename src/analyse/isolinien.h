// Lines of equal value over the grid, traced by marching squares with straight interpolation
// between neighbouring grid points, and placed on the paint area where the field picture
// shows those points.
#pragma once

#include "analyse/farb_legende.h"
#include "model/raster.h"
#include "platform/canvas.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace dachvis {

// The spacings the user can choose, in percent points; the first start uses 10.
inline constexpr int IsolinienAbstaende[] = { 1, 2, 5, 10, 20 };
inline constexpr int IsolinienAbstandVorgabe = 10;

// More levels than this in one picture are not drawn: a hand-edited grid can span thousands of
// percent, and a picture of that many lines shows nothing.
inline constexpr int MaxIsolinienStufen = 1000;

struct Isolinie
{
    double Prozent = 0;
    // In paint-area pixels; the first and last point are the same on a closed line.
    std::vector<PunktF> Punkte;
    bool Geschlossen = false;
};

// Traces the grid's lines of equal value. Kept between pictures so that the buffers of a
// 500 x 500 grid are allocated once.
class IsolinienRechner
{
public:
    // Lines at every whole multiple of abstand (percent points) between the lowest and the
    // highest value shown in colour, on a paint area breite x hoehe. Cells of kind
    // paKonstantWert show white and carry no field, so no line crosses a square that touches
    // one. A grid point on a line's value counts as above it. Nothing for an abstand that is
    // not positive, a grid with fewer than two points in a row or column, or an empty area.
    std::vector<Isolinie> Berechnen(const TRaster& raster, int abstand, int breite, int hoehe);
    // The range of the values in colour that the last Berechnen went through on its way, for
    // the colour scale; nothing when it stopped before looking at the values.
    const std::optional<FarbWerte>& Werte() const { return werte_; }

private:
    std::optional<FarbWerte> werte_;
    struct Stueck
    {
        int Stufe;
        std::int32_t KanteA;
        std::int32_t KanteB;
    };
    std::vector<Stueck> stuecke_;
    std::vector<Stueck> sortiert_;
    std::vector<std::int32_t> erstes_;
    std::vector<std::int32_t> zweites_;
    std::vector<std::uint8_t> benutzt_;
    // The highest level each grid point reaches.
    std::vector<std::int32_t> stufeVon_;
    // Per square of one row: 1 where its corners do not all lie on one level.
    std::vector<std::uint8_t> uneben_;
    // The pixel middle of each grid column and row.
    std::vector<double> mitteHor_;
    std::vector<double> mitteVer_;
};

} // namespace dachvis
