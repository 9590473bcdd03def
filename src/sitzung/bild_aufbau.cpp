/*
 * Draws the layers of the roof picture over one another. Zeichnen takes the lower layers from
 * Grund, lets the caller add its own, hands out the snapshot and draws the disturbances last.
 * FeldMitUeberlagerungen draws some of the same layers by another route and has to keep the order
 * Grund uses.
 */
#include "sitzung/bild_aufbau.h"

#include "analyse/leck_karte_bild.h"
#include "platform/canvas.h"
#include "stoerungen/stoerung_zeichnen.h"
#include "uebung/uebung_bild.h"

namespace dachvis {

void BildAufbau::Grund(Canvas& canvas, const BildEbenen& ebenen)
{
    if (ebenen.NeutralesDach) {
        // The neutral roof brings its raster lines with it.
        VerdecktesDachZeichnen(canvas, ebenen.Hindernisse, ebenen.SizeHor, ebenen.SizeVer);
        // Raster is not read on this path and may be null; Farben is still needed if Stoerungen is
        // set.
        return;
    }
    feld_.FeldZeichnen(*ebenen.Raster, *ebenen.Farben, canvas);
    if (ebenen.MeterRaster)
        MeterRasterZeichnen(canvas, ebenen.SizeHor, ebenen.SizeVer);
    ueberlagerung_.Zeichnen(canvas, *ebenen.Raster, *ebenen.Farben, ebenen.SizeHor, ebenen.SizeVer,
        ebenen.Ueberlagerungen);
    if (ebenen.Lecksuche)
        LeckKarteZeichnen(canvas, *ebenen.Lecksuche);
    if (ebenen.Vorschlag)
        VorschlagZeichnen(canvas, *ebenen.Vorschlag, ebenen.SizeHor, ebenen.SizeVer);
}

void BildAufbau::Zeichnen(Canvas& canvas, const BildEbenen& ebenen,
    const Schnappschuss& schnappschuss, const Zusatz& zusatz)
{
    Grund(canvas, ebenen);
    if (zusatz)
        zusatz(canvas);
    // Taken after the caller's additions, which it therefore contains, and before the
    // disturbances, which it must not.
    if (schnappschuss)
        schnappschuss(canvas);
    if (ebenen.Stoerungen)
        StoerungenZeichnen(canvas, *ebenen.Farben, *ebenen.Stoerungen);
}

void BildAufbau::FeldMitUeberlagerungen(Canvas& canvas, const BildEbenen& ebenen)
{
    // NeutralesDach is not looked at here, so Raster and Farben must be set.
    const auto feld = [&] { feld_.FeldZeichnen(*ebenen.Raster, *ebenen.Farben, canvas); };
    if (!ebenen.Ueberlagerungen.Irgendeine())
        feld();
    else
        ueberlagerung_.MitFeldZeichnen(canvas, feld, *ebenen.Raster, *ebenen.Farben, ebenen.SizeHor,
            ebenen.SizeVer, ebenen.Ueberlagerungen);
    if (ebenen.Lecksuche)
        LeckKarteZeichnen(canvas, *ebenen.Lecksuche);
    if (ebenen.Vorschlag)
        VorschlagZeichnen(canvas, *ebenen.Vorschlag, ebenen.SizeHor, ebenen.SizeVer);
}

} // namespace dachvis
