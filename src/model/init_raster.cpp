#include "model/init_raster.h"

#include "model/dach_modell.h"
#include "model/feld_anzeige.h"

#include <algorithm>
#include <cmath>

namespace dachvis {

std::int32_t MeterZuZelle(std::int32_t anzahl, double meter, double size)
{
    if (!(size > 0))
        return KeineZelle;
    const double quotient = anzahl * meter / size;
    if (std::isnan(quotient))
        return KeineZelle;
    const double begrenzt = std::clamp(quotient, double { -ZellenGrenze }, double { ZellenGrenze });
    return static_cast<std::int32_t>(std::nearbyint(begrenzt));
}

void InitRaster(DachModell& modell, FeldAnzeige& anzeige)
{
    TRaster& raster = modell.Raster();
    TDachParameter& dach = modell.Dach;

    // A resolution beyond the arrays comes only from a settings file, before its field has
    // limited it: the first rebuild of the start-up runs from the horizontal field while the
    // vertical resolution still holds the file's value. That field stores 499 right after.
    const int anzHor = std::min(raster.AnzHor, MaxRasterPunkte);
    const int anzVer = std::min(raster.AnzVer, MaxRasterPunkte);

    raster.Arten.fill(paFrei);

    // The starting point of the solver: a blend of the horizontal and the vertical edge ramp.
    // The divisor is the point count, not the count minus one, so the ramps stop one step short
    // of the far edge; the edges themselves are written below.
    for (int y = 0; y < anzVer; ++y) {
        for (int x = 0; x < anzHor; ++x) {
            const double v = ((dach.Links + (dach.Rechts - dach.Links) * x / anzHor)
                                 + (dach.Oben + (dach.Unten - dach.Oben) * y / anzVer))
                / 2;
            raster.Werte[RasterIndex(x, y)] = ProzentToWert(v);
        }
    }

    // The fields limit what they show (100 for the edges, 70 for the drain point), and their
    // handlers store the limited value back before the edges below use it.
    anzeige.WertZeigen(Feld::W_Links, dach.Links);
    anzeige.WertZeigen(Feld::W_Oben, dach.Oben);
    anzeige.WertZeigen(Feld::W_Rechts, dach.Rechts);
    anzeige.WertZeigen(Feld::W_Unten, dach.Unten);
    anzeige.WertZeigen(Feld::W_Apunkt, dach.APunkt);

    if (anzHor <= 0 || anzVer <= 0)
        return;

    const auto fest = [&raster](int x, int y, double prozent) {
        const int i = RasterIndex(x, y);
        raster.Arten[i] = paKonstantWert;
        raster.Werte[i] = ProzentToWert(prozent);
    };
    for (int x = 0; x < anzHor; ++x) {
        fest(x, 0, dach.Oben);
        fest(x, anzVer - 1, dach.Unten);
    }
    // Columns last: the corners belong to the left and right edges.
    for (int y = 0; y < anzVer; ++y) {
        fest(0, y, dach.Links);
        fest(anzHor - 1, y, dach.Rechts);
    }

    dach.APunktHor = MeterZuZelle(anzHor, dach.APosHor, dach.SizeHor);
    dach.APunktVer = MeterZuZelle(anzVer, dach.APosVer, dach.SizeVer);
    if (!ImFeld(dach.APunktHor, dach.APunktVer))
        return;
    const int i = RasterIndex(dach.APunktHor, dach.APunktVer);
    raster.Arten[i] = paAbflussPunkt;
    raster.Werte[i] = ProzentToWert(dach.APunkt);
}

} // namespace dachvis
