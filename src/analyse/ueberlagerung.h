// The overlays of the field picture: lines of equal value, current arrows and the colour
// scale, drawn over the picture and the raster lines in the paint cycle, at every progress
// point of a calculation and into headless pictures alike.
#pragma once

#include "analyse/isolinien.h"
#include "display/farb_tabelle.h"
#include "model/raster.h"
#include "platform/canvas.h"

namespace dachvis {

// Which overlays are shown. All off draws nothing at all.
struct UeberlagerungsWahl
{
    bool Isolinien = false;
    int IsolinienAbstand = IsolinienAbstandVorgabe; // percent points
    bool Stromrichtung = false;
    bool Legende = false;

    bool Irgendeine() const { return Isolinien || Stromrichtung || Legende; }
    friend bool operator==(const UeberlagerungsWahl&, const UeberlagerungsWahl&) = default;
};

// True for the spacings the user can choose.
bool IsolinienAbstandErlaubt(int abstand);

// The colour of rang 0 (the lines) or 1 (the arrows) for a colour table: of a few plain
// colours, the one that comes near the fewest colours the field can show (entries 0 to 200;
// the white of fixed cells carries no line), by a distance that weighs the channels as the eye
// does, and of those the one whose nearest field colour is farthest; rang 1 takes the next.
Farbe UeberlagerungsFarbe(const TFarbTabelle& farben, int rang);

inline constexpr double UeberlagerungsLinienBreite = 1.2;

// Draws the chosen overlays onto the canvas, which holds the field picture of raster at its
// full size. Pen and brush are as before afterwards, as the probe markers and the disturbance
// shapes rely on what the canvas held before.
class Ueberlagerung
{
public:
    void Zeichnen(Canvas& canvas, const TRaster& raster, const TFarbTabelle& farben, double sizeHor,
        double sizeVer, const UeberlagerungsWahl& wahl);

private:
    void IsolinienZeichnen(Canvas& canvas, const std::vector<Isolinie>& linien, const Rect& frei);
    // The two colours for the last colour table seen: a table changes only with the scheme.
    void FarbenFuer(const TFarbTabelle& farben);

    IsolinienRechner isolinien_;
    TFarbTabelle farbenVon_ {};
    bool farbenGueltig_ = false;
    Farbe linienFarbe_ = Schwarz;
    Farbe pfeilFarbe_ = Schwarz;
};

} // namespace dachvis
