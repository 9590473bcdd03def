// The overlays of the field picture: lines of equal value, current arrows and the colour
// scale, drawn over the picture and the raster lines in the paint cycle, at every progress
// point of a calculation and into headless pictures alike.
#pragma once

#include "analyse/farb_legende.h"
#include "analyse/isolinien.h"
#include "analyse/strom_pfeile.h"
#include "display/farb_tabelle.h"
#include "model/raster.h"
#include "platform/canvas.h"
#include "platform/linien_deckung.h"
#include "platform/neben_arbeit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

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
//
// The drawing has two halves. Vorbereiten needs the grid and the size of the paint area only:
// it traces the lines, places the arrows, finds the scale's range and, if asked, works out which
// pixels each stroke covers. Auftragen puts all that on the canvas, with the labels and the
// scale, whose sizes depend on the canvas's font. A progress point does the first half on a
// second thread while the field picture is drawn (MitFeldZeichnen).
class Ueberlagerung
{
public:
    void Zeichnen(Canvas& canvas, const TRaster& raster, const TFarbTabelle& farben, double sizeHor,
        double sizeVer, const UeberlagerungsWahl& wahl);

    // Draws the field with feldZeichnen, then the overlays over it, as Zeichnen after it
    // would, pixel for pixel, while the overlays' first half runs on a thread of its own
    // beside the field's drawing. raster and farben must not change until this returns, and
    // feldZeichnen must not touch this object.
    void MitFeldZeichnen(Canvas& canvas, const std::function<void()>& feldZeichnen,
        const TRaster& raster, const TFarbTabelle& farben, double sizeHor, double sizeVer,
        const UeberlagerungsWahl& wahl);

    // The first half for a paint area of breite x hoehe pixels; with mitSpuren, the strokes'
    // covers too, for a canvas that lays them (Canvas::SpurMischen).
    void Vorbereiten(const TRaster& raster, const TFarbTabelle& farben, double sizeHor,
        double sizeVer, const UeberlagerungsWahl& wahl, int breite, int hoehe, bool mitSpuren);
    // The second half: what the last Vorbereiten worked out, onto the canvas. A canvas of
    // another size than the one prepared for gets nothing.
    void Auftragen(Canvas& canvas, const TFarbTabelle& farben);

private:
    // The covers of strokes of one colour, kept in spurPixel_ and spurAnteile_ from Von on.
    struct SpurTeil
    {
        std::size_t Von = 0;
        std::size_t Anzahl = 0;
        Rect Umfang;
    };

    // Lays kept covers onto the canvas; false, with nothing drawn, when none were kept or the
    // canvas does not take them.
    bool SpurenMischen(Canvas& canvas, const SpurTeil& teil, Farbe farbe);
    void NachZeilen(const SpurTeil& teil);
    void IsolinienZeichnen(Canvas& canvas, const Rect& frei);
    // The scale's place on the canvas, and the scale drawn there.
    const LegendenLage& LegendeAnordnenFuer(const Canvas& canvas);
    void LegendeAuftragen(Canvas& canvas, const TFarbTabelle& farben, const LegendenLage& lage);
    // The two colours for the last colour table seen: a table changes only with the scheme.
    void FarbenFuer(const TFarbTabelle& farben);

    IsolinienRechner isolinien_;
    TFarbTabelle farbenVon_ {};
    bool farbenGueltig_ = false;
    Farbe linienFarbe_ = Schwarz;
    Farbe pfeilFarbe_ = Schwarz;

    // What Vorbereiten worked out.
    UeberlagerungsWahl wahl_;
    int breite_ = 0;
    int hoehe_ = 0;
    bool mitLinien_ = false;
    std::vector<Isolinie> linien_;
    std::vector<PfeilLinien> pfeile_;
    LegendenSkala skala_;
    // The lines' and the arrows' covers, when Vorbereiten was asked for them.
    bool spurenDa_ = false;
    SpurTeil linienSpur_;
    SpurTeil pfeilSpur_;
    std::vector<std::uint32_t> spurPixel_;
    std::vector<std::uint8_t> spurAnteile_;
    // Room for sorting them.
    std::vector<std::uint32_t> zeilen_;
    std::vector<std::uint32_t> ab_;
    std::vector<std::uint32_t> sortPixel_;
    std::vector<std::uint8_t> sortAnteile_;
    LinienDeckung deckung_;
    // The scale as last laid out and drawn: from one progress point to the next it mostly
    // stays the same, and its panel is then put back as it was, pixel for pixel. The canvas
    // is only compared, never used.
    struct LegendenMerker
    {
        const Canvas* canvas = nullptr;
        int breite = 0;
        int hoehe = 0;
        std::uint64_t textStand = 0;
        LegendenSkala skala;
        bool operator==(const LegendenMerker&) const = default;
    };
    std::optional<LegendenMerker> lageFuer_;
    LegendenLage lage_;
    std::optional<LegendenMerker> tafelFuer_;
    LegendenLage tafelLage_;
    TFarbTabelle tafelFarben_ {};
    std::vector<std::uint32_t> tafel_;
    // Last, so that it is gone before what its work touches.
    NebenArbeit neben_;
};

} // namespace dachvis
