// The one picture of the roof: every picture the program makes — the paint cycle, a progress
// point, the edit mode, the exercise, the export and report (which read what the paint cycle
// drew) and the picture command — is put together here, in one order:
//
//   field (or the exercise's neutral roof)  ->  raster lines  ->  overlays  ->  leak map
//     ->  suggested probe pair
//     ->  [what the caller adds: the exercise's marks]  ->  [snapshot for erasing]
//     ->  disturbances (edit mode)
//
// The probe markers go on last; they erase themselves from the snapshot, so they are drawn by
// their own function once the picture is there.
#pragma once

#include "analyse/leck_karte.h"
#include "analyse/ueberlagerung.h"
#include "display/feld_bild.h"

#include <functional>

namespace dachvis {

class Canvas;
struct TRaster;
class TStoerungsListe;

// What one picture shows.
struct BildEbenen
{
    const TRaster* Raster = nullptr;
    const TFarbTabelle* Farben = nullptr;
    double SizeHor = 0;
    double SizeVer = 0;
    // The exercise's hidden roof: the neutral roof with the outlines of Hindernisse (if any)
    // and the raster lines in place of the field, and no overlays, whatever is chosen below.
    bool NeutralesDach = false;
    const TStoerungsListe* Hindernisse = nullptr;
    bool MeterRaster = false;
    UeberlagerungsWahl Ueberlagerungen;
    // The leak map over the field and the overlays (see leck_karte_bild.h); none when null. Left
    // out on the neutral roof, as the overlays are.
    const LeckKarte* Lecksuche = nullptr;
    // The probe pair suggested for the next reading, marked over the leak map; none when null.
    // Left out on the neutral roof too.
    const SondenMessung* Vorschlag = nullptr;
    // Drawn over everything else and left out of the snapshot (the edit mode).
    const TStoerungsListe* Stoerungen = nullptr;
};

class BildAufbau
{
public:
    // Layers called for by the caller between the overlays and the snapshot.
    using Zusatz = std::function<void(Canvas&)>;

    // Called with the canvas once the picture under the disturbances is complete: what the
    // window keeps for erasing the markers and the boxes to.
    using Schnappschuss = std::function<void(const Canvas&)>;

    // Draws the picture onto canvas.
    void Zeichnen(Canvas& canvas, const BildEbenen& ebenen, const Schnappschuss& schnappschuss = {},
        const Zusatz& zusatz = {});

    // The field with its overlays and the leak map (no raster lines, no disturbances), as a
    // progress point and
    // the edit mode's redraw show it; the overlays are traced on a second thread while the
    // field is drawn. Same pixels as Zeichnen with these layers.
    void FeldMitUeberlagerungen(Canvas& canvas, const BildEbenen& ebenen);

private:
    void Grund(Canvas& canvas, const BildEbenen& ebenen);

    FeldBild feld_;
    Ueberlagerung ueberlagerung_;
};

} // namespace dachvis
