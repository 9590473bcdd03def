// Editing with the mouse (creating, selecting, grabbing, dragging) and the conversions of the
// parameter dialog.
#include "stoerung_test_canvas.h"
#include "stoerungen/bearbeiten.h"
#include "stoerungen/param_umrechnung.h"
#include "stoerungen/stoerung.h"
#include "stoerungen/stoerung_zeichnen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace dachvis {
namespace {

using test::Aufruf;
using test::AufzeichnungsCanvas;
using Art = Aufruf::Art;

constexpr int lo = std::numeric_limits<std::int32_t>::min();
constexpr int hi = std::numeric_limits<std::int32_t>::max();

TStoerung Box(int x1, int y1, int x2, int y2, std::uint8_t rund = 0)
{
    TStoerung s;
    s.Art = 1;
    s.Rund = rund;
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    s.Widerstand = 50.0;
    return s;
}

struct Ecken
{
    int x1, y1, x2, y2;
    friend bool operator==(const Ecken&, const Ecken&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Ecken& e)
    {
        return os << "(" << e.x1 << "," << e.y1 << ")-(" << e.x2 << "," << e.y2 << ")";
    }
};
Ecken EckenVon(const TStoerung& s)
{
    return { s.X1, s.Y1, s.X2, s.Y2 };
}

class Bearbeiten : public ::testing::Test
{
protected:
    int Hinzu(const TStoerung& s)
    {
        liste.Anzahl = static_cast<std::uint8_t>(liste.Anzahl + 1);
        liste.Stoerung(liste.Anzahl) = s;
        return liste.Anzahl;
    }
    LinksDruckErgebnis Druck(int x, int y) { return LinksDruck(liste, x, y, flaeche); }
    bool Ziehen(int x, int y) { return ZiehSchritt(liste, LinkeTaste::Gehalten, x, y, flaeche); }
    Ecken EckenNr(int k) const { return EckenVon(liste.Stoerung(k)); }

    TStoerungsListe liste;
    AufzeichnungsCanvas paint;
    AufzeichnungsCanvas puffer;
    TFarbTabelle farben = test::IndexTabelle();
    Zeichenflaeche flaeche { paint, puffer, farben };
};

// ---- creating ----

TEST_F(Bearbeiten, AnlegenAmKlickMitFuellfarbe128)
{
    const struct
    {
        EinfuegeArt art;
        std::uint8_t erwartet;
    } faelle[] = { { EinfuegeArt::Konstant, 1 }, { EinfuegeArt::Fliessend, 4 } };
    for (const auto& f : faelle) {
        liste = {};
        paint.Aufrufe.clear();
        Hinzu(Box(0, 0, 10, 10));
        liste.Selektiert = 1;
        liste.ZiehModus = 2;
        liste.Stoerung(2).Reserviert.fill(0xFF); // left over beyond Anzahl
        liste.Stoerung(2).Rund = 1;

        EXPECT_EQ(StoerungAnlegen(liste, f.art, 100, 100, paint, farben), Anlegen::Angelegt);
        ASSERT_EQ(liste.Anzahl, 2);
        const TStoerung& s = liste.Stoerung(2);
        EXPECT_EQ(s.Art, f.erwartet);
        EXPECT_EQ(s.Rund, 0);
        EXPECT_EQ(EckenVon(s), (Ecken { 75, 80, 125, 120 }));
        EXPECT_EQ(s.Widerstand, 100.0);
        EXPECT_EQ(s.Reserviert, (std::array<std::uint8_t, 30> {}));
        EXPECT_EQ(liste.Selektiert, 1);
        EXPECT_EQ(liste.ZiehModus, 2);

        ASSERT_EQ(paint.Aufrufe.size(), 1u);
        EXPECT_EQ(paint.Aufrufe[0].art, Art::FillRect);
        EXPECT_EQ(paint.Aufrufe[0].rect, (Rect { 75, 80, 125, 120 }));
        EXPECT_EQ(paint.Aufrufe[0].pinsel, farben[128]); // not the 255 of 100 %
    }
}

TEST_F(Bearbeiten, DieHundertersteWirdAbgelehnt)
{
    for (int k = 1; k <= MaxStoerungen; ++k)
        Hinzu(Box(k, k, k + 5, k + 5));
    EXPECT_EQ(StoerungAnlegen(liste, EinfuegeArt::Konstant, 300, 300, paint, farben),
        Anlegen::MaximalzahlErreicht);
    EXPECT_EQ(liste.Anzahl, MaxStoerungen);
    EXPECT_EQ(EckenNr(MaxStoerungen), (Ecken { 100, 100, 105, 105 }));
    EXPECT_TRUE(paint.Aufrufe.empty());
}

// ---- the left press ----

// On the selected box (100,100)-(200,180), with the middle at (150,140): which handle a
// press grabs. Each reacting area is 7 x 7 pixels; the exact middle moves.
TEST_F(Bearbeiten, GriffZonenDerSelektiertenBox)
{
    using C = ZiehCursor;
    const struct
    {
        int x, y;
        int modus;
        std::optional<C> cursor;
    } faelle[] = {
        { 100, 100, 1, C::SizeNWSE },
        { 97, 97, 1, C::SizeNWSE },
        { 103, 103, 1, C::SizeNWSE },
        { 100, 140, 2, C::SizeWE },
        { 100, 180, 3, C::SizeNESW },
        { 150, 180, 4, C::SizeNS },
        { 200, 180, 5, C::SizeNWSE },
        { 200, 140, 6, C::SizeWE },
        { 200, 100, 7, C::SizeNESW },
        { 203, 97, 7, C::SizeNESW },
        { 150, 100, 8, C::SizeNS },
        { 147, 103, 8, C::SizeNS },
        { 150, 140, 0, C::SizeAll }, // the centre belongs to the inside
        { 153, 137, 0, C::SizeAll },
        { 104, 100, 0, C::SizeAll }, // on the edge, off the handles
        { 120, 120, 0, C::SizeAll },
        { 96, 100, -1, std::nullopt }, // outside
        { 201, 120, -1, std::nullopt },
    };
    for (const auto& f : faelle) {
        liste = {};
        paint.Aufrufe.clear();
        Hinzu(Box(100, 100, 200, 180));
        liste.Selektiert = 1;

        const LinksDruckErgebnis e = Druck(f.x, f.y);
        EXPECT_EQ(liste.ZiehModus, f.modus) << f.x << "," << f.y;
        EXPECT_EQ(e.Cursor, f.cursor) << f.x << "," << f.y;
        EXPECT_EQ(e.NeuSelektiert, 0);
        EXPECT_EQ(liste.Selektiert, 1);
        EXPECT_TRUE(paint.Aufrufe.empty()) << f.x << "," << f.y;
        if (f.modus >= 0) {
            EXPECT_EQ(liste.LetzteX, f.x);
            EXPECT_EQ(liste.LetzteY, f.y);
        }
    }
}

// On boxes of 6 pixels or less the reacting areas overlap: X near X1 is asked first, then
// X2, then cx (and the same for Y), and where X is near cx and Y near cy the point is the
// inside whatever handle it is also near.
TEST_F(Bearbeiten, UeberlappendeGriffZonenKleinerBoxen)
{
    const struct
    {
        Ecken box;
        int x, y;
        int modus;
    } faelle[] = {
        // 4 x 4, middle (102, 102): every point of the box is near the middle on both axes,
        // so the whole box moves.
        { { 100, 100, 104, 104 }, 100, 100, 0 },
        { { 100, 100, 104, 104 }, 104, 104, 0 },
        { { 100, 100, 104, 104 }, 103, 101, 0 },
        // Around it, X1 is asked before cx and X2, Y1 before cy and Y2.
        { { 100, 100, 104, 104 }, 98, 98, 1 },
        { { 100, 100, 104, 104 }, 102, 97, 1 },
        { { 100, 100, 104, 104 }, 97, 102, 1 },
        { { 100, 100, 104, 104 }, 102, 107, 3 },
        { { 100, 100, 104, 104 }, 107, 102, 7 },
        { { 100, 100, 104, 104 }, 107, 107, 5 },
        // 6 wide and tall: X is near X1, X2 and cx at once.
        { { 100, 100, 106, 140 }, 103, 100, 1 },
        { { 100, 100, 106, 140 }, 104, 100, 7 },
        { { 100, 100, 106, 140 }, 104, 140, 5 },
        { { 100, 100, 106, 140 }, 102, 140, 3 },
        { { 100, 100, 106, 140 }, 103, 120, 0 }, // the centre
        { { 100, 100, 106, 140 }, 106, 121, 0 }, // near X2, but near the middle on both axes
        { { 100, 100, 106, 140 }, 109, 119, 6 }, // beyond the middle's reach, outside the box
        // 6 high and wide: the same across.
        { { 100, 100, 160, 106 }, 100, 103, 1 },
        { { 100, 100, 160, 106 }, 160, 104, 6 },
        { { 100, 100, 160, 106 }, 130, 98, 8 },
        { { 100, 100, 160, 106 }, 130, 103, 0 },
    };
    for (const auto& f : faelle) {
        liste = {};
        Hinzu(Box(f.box.x1, f.box.y1, f.box.x2, f.box.y2));
        liste.Selektiert = 1;
        Druck(f.x, f.y);
        EXPECT_EQ(liste.ZiehModus, f.modus) << f.box << " at " << f.x << "," << f.y;
    }
}

TEST_F(Bearbeiten, AuswaehlenUndZiehenBrauchenZweiDruecke)
{
    Hinzu(Box(100, 100, 200, 180));

    const LinksDruckErgebnis erst = Druck(120, 120);
    EXPECT_EQ(erst.NeuSelektiert, 1);
    EXPECT_EQ(erst.Cursor, std::nullopt);
    EXPECT_EQ(liste.Selektiert, 1);
    EXPECT_EQ(liste.ZiehModus, -1);
    // Nothing was selected before, so nothing is erased; the frame is drawn.
    EXPECT_TRUE(paint.Nur(Art::CopyRect).empty());
    EXPECT_EQ(paint.Nur(Art::MoveTo).size(), 1u);

    EXPECT_FALSE(Ziehen(140, 130));
    EXPECT_EQ(EckenNr(1), (Ecken { 100, 100, 200, 180 }));

    const LinksDruckErgebnis zweit = Druck(120, 120);
    EXPECT_EQ(zweit.Cursor, ZiehCursor::SizeAll);
    EXPECT_EQ(liste.ZiehModus, 0);

    paint.Aufrufe.clear();
    EXPECT_TRUE(Ziehen(130, 125));
    EXPECT_EQ(EckenNr(1), (Ecken { 110, 105, 210, 185 }));
    EXPECT_EQ(liste.LetzteX, 130);
    EXPECT_EQ(liste.LetzteY, 125);
    // Erase the old box from the picture, draw the new one, then its frame.
    ASSERT_GE(paint.Aufrufe.size(), 3u);
    EXPECT_EQ(paint.Aufrufe[0].art, Art::CopyRect);
    EXPECT_EQ(paint.Aufrufe[0].rect, (Rect { 97, 97, 203, 183 }));
    EXPECT_EQ(paint.Aufrufe[0].quelle, &puffer);
    EXPECT_EQ(paint.Aufrufe[1].art, Art::FillRect);
    EXPECT_EQ(paint.Aufrufe[1].rect, (Rect { 110, 105, 210, 185 }));
    EXPECT_EQ(paint.Aufrufe[2].art, Art::SetPenColor);
}

TEST_F(Bearbeiten, NeueAuswahlLoeschtUndZeichnetDieAlteOhneRahmen)
{
    Hinzu(Box(100, 100, 200, 180));
    Hinzu(Box(150, 120, 300, 250));

    // In both boxes: the lower number wins, though the higher one is drawn on top.
    EXPECT_EQ(Druck(170, 160).NeuSelektiert, 1);

    paint.Aufrufe.clear();
    EXPECT_EQ(Druck(250, 200).NeuSelektiert, 2);
    EXPECT_EQ(liste.Selektiert, 2);
    ASSERT_GE(paint.Aufrufe.size(), 4u);
    EXPECT_EQ(paint.Aufrufe[0].art, Art::CopyRect);
    EXPECT_EQ(paint.Aufrufe[0].rect, (Rect { 97, 97, 203, 183 }));
    EXPECT_EQ(paint.Aufrufe[1].art, Art::FillRect);
    EXPECT_EQ(paint.Aufrufe[1].rect, (Rect { 100, 100, 200, 180 }));
    EXPECT_EQ(paint.Aufrufe[1].pinsel, farben[128]);
    const std::vector<Aufruf> umriss = paint.Nur(Art::MoveTo);
    ASSERT_EQ(umriss.size(), 1u);
    EXPECT_EQ(std::make_pair(umriss[0].x, umriss[0].y), std::make_pair(150, 120));
}

TEST_F(Bearbeiten, GriffzoneEinerNichtSelektiertenBoxReagiertNicht)
{
    Hinzu(Box(100, 100, 200, 180));
    Hinzu(Box(300, 300, 400, 400));
    liste.Selektiert = 1;

    const LinksDruckErgebnis e = Druck(300, 300); // the corner of box 2
    EXPECT_EQ(e.NeuSelektiert, 0);
    EXPECT_EQ(e.Cursor, std::nullopt);
    EXPECT_EQ(liste.Selektiert, 1);
    EXPECT_EQ(liste.ZiehModus, -1);
    EXPECT_TRUE(paint.Aufrufe.empty());

    // The scan goes on past such a zone: a later box containing the point is selected.
    Hinzu(Box(250, 250, 450, 450));
    EXPECT_EQ(Druck(300, 300).NeuSelektiert, 3);
}

// A handle grabbed on the selected box stays grabbed while a later box that contains the
// point is selected in the same press; the drag then resizes that one.
TEST_F(Bearbeiten, GreifenUndAuswaehlenImSelbenDruck)
{
    Hinzu(Box(100, 100, 200, 180));
    Hinzu(Box(150, 50, 300, 300));
    liste.Selektiert = 1;

    const LinksDruckErgebnis e = Druck(200, 180); // bottom-right handle of box 1
    EXPECT_EQ(e.NeuSelektiert, 2);
    EXPECT_EQ(e.Cursor, ZiehCursor::SizeNWSE);
    EXPECT_EQ(liste.ZiehModus, 5);
    EXPECT_EQ(liste.Selektiert, 2);
    EXPECT_EQ(paint.Nur(Art::CopyRect).size(), 1u);

    EXPECT_TRUE(Ziehen(210, 190));
    EXPECT_EQ(EckenNr(2), (Ecken { 150, 50, 310, 310 }));
    EXPECT_EQ(EckenNr(1), (Ecken { 100, 100, 200, 180 }));
}

// Releasing the button does not end a drag; only a motion without the button does. A
// press before that grabs nothing new and sets no cursor.
TEST_F(Bearbeiten, ZiehModusBleibtBisZurBewegungOhneTaste)
{
    Hinzu(Box(100, 100, 200, 180));
    liste.Selektiert = 1;
    liste.ZiehModus = 3;

    EXPECT_EQ(Druck(200, 100).Cursor, std::nullopt); // a handle
    EXPECT_EQ(liste.ZiehModus, 3);
    EXPECT_EQ(Druck(150, 140).Cursor, std::nullopt); // the inside
    EXPECT_EQ(liste.ZiehModus, 3);

    EXPECT_FALSE(ZiehSchritt(liste, LinkeTaste::Frei, 160, 150, flaeche));
    EXPECT_EQ(liste.ZiehModus, -1);
    EXPECT_EQ(EckenNr(1), (Ecken { 100, 100, 200, 180 }));
    EXPECT_TRUE(paint.Aufrufe.empty());
}

// ---- the drag steps ----

// Every row of the drag table with a step of (+6, +2): d is 6 for a round box.
TEST_F(Bearbeiten, ZiehTabelle)
{
    const struct
    {
        int modus;
        Ecken rechteck;
        Ecken rund;
    } faelle[] = {
        { 0, { 6, 2, 6, 2 }, { 6, 2, 6, 2 } },
        { 1, { 6, 2, 0, 0 }, { 6, 6, 0, 0 } },
        { 2, { 6, 0, 0, 0 }, { 6, 6, 0, 0 } },
        { 3, { 6, 0, 0, 2 }, { 6, 0, 0, 6 } },
        { 4, { 0, 0, 0, 2 }, { 0, 0, 6, 6 } },
        { 5, { 0, 0, 6, 2 }, { 0, 0, 6, 6 } },
        { 6, { 0, 0, 6, 0 }, { 0, 0, 6, 6 } },
        { 7, { 0, 2, 6, 0 }, { 0, 6, 6, 0 } },
        { 8, { 0, 2, 0, 0 }, { 6, 6, 0, 0 } },
    };
    for (const auto& f : faelle) {
        for (std::uint8_t rund : { 0, 1, 2 }) {
            liste = {};
            Hinzu(Box(100, 100, 200, 180, rund));
            liste.Selektiert = 1;
            liste.ZiehModus = f.modus;
            liste.LetzteX = 150;
            liste.LetzteY = 140;

            EXPECT_TRUE(Ziehen(156, 142));
            // Only Rund = 1 drags as a circle.
            const Ecken d = rund == 1 ? f.rund : f.rechteck;
            EXPECT_EQ(EckenNr(1), (Ecken { 100 + d.x1, 100 + d.y1, 200 + d.x2, 180 + d.y2 }))
                << "Modus " << f.modus << " Rund " << int(rund);
        }
    }
}

TEST_F(Bearbeiten, ObererRechterGriffRechteckUndRund)
{
    const struct
    {
        std::uint8_t rund;
        Ecken erwartet;
    } faelle[] = { { 0, { 100, 104, 210, 180 } }, { 1, { 100, 110, 210, 180 } } };
    for (const auto& f : faelle) {
        liste = {};
        Hinzu(Box(100, 100, 200, 180, f.rund));
        liste.Selektiert = 1;
        EXPECT_EQ(Druck(200, 100).Cursor, ZiehCursor::SizeNESW);
        EXPECT_TRUE(Ziehen(210, 104));
        EXPECT_EQ(EckenNr(1), f.erwartet) << int(f.rund);
    }
}

TEST_F(Bearbeiten, RunderOberLinkerGriffNimmtDenGroesserenSchritt)
{
    Hinzu(Box(100, 100, 200, 200, 1));
    liste.Selektiert = 1;
    Druck(100, 100);
    ASSERT_EQ(liste.ZiehModus, 1);

    EXPECT_TRUE(Ziehen(95, 98)); // d = max(-5, -2) = -2
    EXPECT_EQ(EckenNr(1), (Ecken { 98, 98, 200, 200 }));

    EXPECT_TRUE(Ziehen(90, 98)); // (-5, 0): d = 0
    EXPECT_EQ(EckenNr(1), (Ecken { 98, 98, 200, 200 }));
    EXPECT_EQ(liste.LetzteX, 90);
    EXPECT_EQ(liste.LetzteY, 98);
}

TEST_F(Bearbeiten, LinkeKanteUeberDieRechteHinausWirdAbgelehnt)
{
    Hinzu(Box(100, 100, 120, 180)); // cx 110, cy 140
    liste.Selektiert = 1;
    Druck(100, 140);
    ASSERT_EQ(liste.ZiehModus, 2);

    paint.Aufrufe.clear();
    EXPECT_TRUE(Ziehen(130, 141));
    EXPECT_EQ(EckenNr(1), (Ecken { 100, 100, 120, 180 }));
    EXPECT_EQ(liste.LetzteX, 100); // the refused axis keeps its last position
    EXPECT_EQ(liste.LetzteY, 141);
    EXPECT_EQ(paint.Nur(Art::FillRect).front().rect, (Rect { 100, 100, 120, 180 }));

    EXPECT_TRUE(Ziehen(105, 141)); // measured from 100, not from 130
    EXPECT_EQ(EckenNr(1), (Ecken { 105, 100, 120, 180 }));

    EXPECT_TRUE(Ziehen(120, 141)); // X1 = X2 is empty: refused too
    EXPECT_EQ(EckenNr(1), (Ecken { 105, 100, 120, 180 }));
}

// The same on the vertical axis: the top-left handle dragged below the bottom edge moves the
// left edge, refuses the vertical part and keeps LetzteY, so that the next step is measured
// from the last accepted row.
TEST_F(Bearbeiten, ObereKanteUeberDieUntereHinausWirdAbgelehnt)
{
    Hinzu(Box(100, 100, 180, 120)); // cx 140, cy 110
    liste.Selektiert = 1;
    Druck(100, 100);
    ASSERT_EQ(liste.ZiehModus, 1);

    paint.Aufrufe.clear();
    EXPECT_TRUE(Ziehen(104, 130));
    EXPECT_EQ(EckenNr(1), (Ecken { 104, 100, 180, 120 }));
    EXPECT_EQ(liste.LetzteX, 104);
    EXPECT_EQ(liste.LetzteY, 100);
    EXPECT_EQ(paint.Nur(Art::FillRect).front().rect, (Rect { 104, 100, 180, 120 }));

    EXPECT_TRUE(Ziehen(104, 110)); // measured from 100, not from 130
    EXPECT_EQ(EckenNr(1), (Ecken { 104, 110, 180, 120 }));
    EXPECT_EQ(liste.LetzteY, 110);

    EXPECT_TRUE(Ziehen(104, 120)); // Y1 = Y2 is empty: refused too
    EXPECT_EQ(EckenNr(1), (Ecken { 104, 110, 180, 120 }));
    EXPECT_EQ(liste.LetzteY, 110);

    // The bottom handle of the same box, dragged above the top edge.
    liste.ZiehModus = 4;
    liste.LetzteX = 142;
    liste.LetzteY = 120;
    EXPECT_TRUE(Ziehen(142, 105));
    EXPECT_EQ(EckenNr(1), (Ecken { 104, 110, 180, 120 }));
    EXPECT_EQ(liste.LetzteY, 120);
}

// For a round box each axis is refused on its own: the vertical part can stand.
TEST_F(Bearbeiten, RundeBoxLehntJedeAchseEinzelnAb)
{
    Hinzu(Box(100, 100, 120, 200, 1));
    liste.Selektiert = 1;
    liste.ZiehModus = 1;
    liste.LetzteX = 100;
    liste.LetzteY = 100;

    EXPECT_TRUE(Ziehen(130, 110)); // d = 30
    EXPECT_EQ(EckenNr(1), (Ecken { 100, 130, 120, 200 }));
    EXPECT_EQ(liste.LetzteX, 100);
    EXPECT_EQ(liste.LetzteY, 110);
}

TEST_F(Bearbeiten, ZiehschrittOhneWirkung)
{
    Hinzu(Box(100, 100, 200, 180));
    liste.Selektiert = 1;
    liste.LetzteX = 150;
    liste.LetzteY = 140;

    liste.ZiehModus = -1;
    EXPECT_FALSE(Ziehen(160, 150)); // nothing grabbed
    liste.ZiehModus = 0;
    EXPECT_FALSE(Ziehen(150, 140)); // the pointer has not moved
    // A drag mode left over after loading cleared the selection: nothing to drag.
    liste.Selektiert = 0;
    EXPECT_FALSE(Ziehen(160, 150));
    EXPECT_EQ(EckenNr(1), (Ecken { 100, 100, 200, 180 }));
    EXPECT_TRUE(paint.Aufrufe.empty());
}

// Boxes from files can sit at the end of the 32-bit range; a drag must not wrap around.
TEST_F(Bearbeiten, ZiehenAmRandDesZahlbereichs)
{
    Hinzu(Box(hi - 20, lo, hi - 5, lo + 10));
    liste.Selektiert = 1;
    liste.ZiehModus = 0;
    liste.LetzteX = 0;
    liste.LetzteY = 0;

    EXPECT_TRUE(Ziehen(10, -10));
    EXPECT_EQ(EckenNr(1), (Ecken { hi - 10, lo, hi, lo + 10 }));
}

TEST(ZiehCursor, NurFuerZiehModi)
{
    EXPECT_EQ(CursorFuerZiehModus(-1), std::nullopt);
    EXPECT_EQ(CursorFuerZiehModus(9), std::nullopt);
    EXPECT_EQ(CursorFuerZiehModus(0), ZiehCursor::SizeAll);
}

// ---- the right press ----

TEST_F(Bearbeiten, RechtsDruckNurInDerSelektiertenBox)
{
    Hinzu(Box(100, 100, 200, 180));
    Hinzu(Box(300, 300, 400, 400));
    liste.Selektiert = 1;
    const struct
    {
        int x, y, dialog;
    } faelle[]
        = { { 150, 140, 1 }, { 100, 100, 1 }, { 200, 180, 1 }, { 201, 140, 0 }, { 350, 350, 0 } };
    for (const auto& f : faelle)
        EXPECT_EQ(RechtsDruck(liste, f.x, f.y), f.dialog) << f.x << "," << f.y;

    liste.Selektiert = 0;
    EXPECT_EQ(RechtsDruck(liste, 150, 140), 0);
    EXPECT_EQ(liste.Selektiert, 0);
}

// ---- the parameter dialog ----

TEST(ParamDialog, BoxInMetern)
{
    TStoerung s = Box(50, 40, 250, 120, 2);
    s.Widerstand = 37.5;
    const ParamWerte w = ParamAusStoerung(s, Massstab { 20.0, 10.0, 500, 200 });
    EXPECT_TRUE(w.Rund);
    EXPECT_DOUBLE_EQ(w.X1, 2.0);
    EXPECT_DOUBLE_EQ(w.Y1, 2.0);
    EXPECT_DOUBLE_EQ(w.X2, 10.0);
    EXPECT_DOUBLE_EQ(w.Y2, 6.0);
    EXPECT_EQ(w.Widerstand, 37.5);
}

TEST(ParamDialog, OkBringtDieKoordinatenAufsDach)
{
    TStoerung s = Box(1, 2, 3, 4, 1);
    s.Art = 4;
    s.Reserviert.fill(0x5A);
    ParamWerte w;
    w.Rund = false;
    w.X1 = -2.0;
    w.X2 = 25.0;
    w.Y1 = 3.5;
    w.Y2 = 11.0;
    w.Widerstand = 55.5;

    ParamUebernehmen(s, w, Massstab { 20.0, 10.0, 500, 200 });
    EXPECT_EQ(EckenVon(s), (Ecken { 0, 70, 500, 200 }));
    EXPECT_EQ(s.Rund, 0);
    EXPECT_EQ(s.Widerstand, 55.5);
    EXPECT_EQ(s.Art, 4);
    EXPECT_EQ(s.Reserviert[29], 0x5A);

    w.Rund = true;
    w.X1 = 9.0; // the corners are not put in order
    w.X2 = 1.0;
    ParamUebernehmen(s, w, Massstab { 20.0, 10.0, 500, 200 });
    EXPECT_EQ(s.Rund, 1);
    EXPECT_EQ(s.X1, 225);
    EXPECT_EQ(s.X2, 25);
}

TEST(ParamDialog, NegativerOderNaNWiderstandWirdNull)
{
    const struct
    {
        double ein, aus;
    } faelle[] = { { -5.0, 0.0 }, { std::numeric_limits<double>::quiet_NaN(), 0.0 },
        { -std::numeric_limits<double>::infinity(), 0.0 }, { 0.0, 0.0 }, { 100.0, 100.0 } };
    for (const auto& f : faelle) {
        TStoerung s = Box(0, 0, 10, 10);
        ParamWerte w;
        w.Widerstand = f.ein;
        ParamUebernehmen(s, w, Massstab { 20.0, 10.0, 500, 200 });
        EXPECT_EQ(s.Widerstand, f.aus) << f.ein;
    }
}

// Ten metres in five pixels: metres 1, 3, 5, 7 fall on the pixels 0.5, 1.5, 2.5, 3.5.
TEST(ParamDialog, PixelRundenHalbZurGeraden)
{
    const struct
    {
        double meter;
        int pixel;
    } faelle[] = { { 1.0, 0 }, { 3.0, 2 }, { 5.0, 2 }, { 7.0, 4 } };
    for (const auto& f : faelle) {
        TStoerung s;
        ParamWerte w;
        w.X1 = f.meter;
        w.Y2 = f.meter;
        ParamUebernehmen(s, w, Massstab { 10.0, 10.0, 5, 5 });
        EXPECT_EQ(s.X1, f.pixel) << f.meter;
        EXPECT_EQ(s.Y2, f.pixel) << f.meter;
    }
}

TEST(ParamDialog, PixelAusMeterBleibtIm32BitBereich)
{
    const struct
    {
        double meter;
        int pixelZahl;
        double size;
        std::int32_t pixel;
    } faelle[] = {
        { 1e300, 500, 1.0, hi },
        { -1e300, 500, 1.0, lo },
        { std::numeric_limits<double>::quiet_NaN(), 500, 10.0, 0 },
        { 0.0, 500, 0.0, 0 }, // a roof of size 0
        { 4.0, 500, 20.0, 100 },
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PixelAusMeter(f.meter, f.pixelZahl, f.size), f.pixel) << f.meter;

    // With a roof of size 0 every coordinate is brought to 0.
    TStoerung s = Box(10, 10, 20, 20);
    ParamWerte w;
    w.X1 = 5.0;
    w.Y1 = -1.0;
    ParamUebernehmen(s, w, Massstab { 0.0, 0.0, 500, 500 });
    EXPECT_EQ(EckenVon(s), (Ecken { 0, 0, 0, 0 }));
}

TEST_F(Bearbeiten, DialogOkLoeschtDieAlteBoxUndZeichnetDieNeueMitRahmen)
{
    Hinzu(Box(50, 40, 250, 120));
    liste.Selektiert = 1;
    ParamWerte w;
    w.Rund = true;
    w.X1 = 4.0;
    w.Y1 = 2.0;
    w.X2 = 8.0;
    w.Y2 = 6.0;
    w.Widerstand = 100.0;

    ParamDialogOk(liste, 1, w, Massstab { 20.0, 10.0, 500, 200 }, flaeche);
    EXPECT_EQ(EckenNr(1), (Ecken { 100, 40, 200, 120 }));
    ASSERT_GE(paint.Aufrufe.size(), 3u);
    EXPECT_EQ(paint.Aufrufe[0].art, Art::CopyRect);
    EXPECT_EQ(paint.Aufrufe[0].rect, (Rect { 47, 37, 253, 123 }));
    EXPECT_EQ(paint.Aufrufe[1].art, Art::Ellipse);
    EXPECT_EQ(paint.Aufrufe[1].rect, (Rect { 100, 40, 200, 120 }));
    EXPECT_EQ(paint.Aufrufe[1].pinsel, farben[255]);
    EXPECT_EQ(paint.Nur(Art::MoveTo).size(), 1u);
}

} // namespace
} // namespace dachvis
