// Drawing disturbances and selection frames, erasing a box, and deleting the selection.
#include "../gemeinsam/stoerungs_kasten.h"
#include "stoerung_test_canvas.h"
#include "stoerungen/stoerung.h"
#include "stoerungen/stoerung_zeichnen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace dachvis {
namespace {

using test::Aufruf;
using test::AufzeichnungsCanvas;
using test::Kasten;
using Art = Aufruf::Art;

// The expected entry is the resistance times 255 / 100, rounded to the nearest whole number with
// halves going to the even one, and held within 0..255. NaN compares false with everything, so it
// needs an answer of its own: entry 0.
TEST(StoerungZeichnen, FarbeAusDemWiderstand)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double widerstand;
        int eintrag;
    } faelle[] = {
        { 100.0, 255 },
        { 50.0, 128 }, // 127.5 goes to the even 128
        { 0.0, 0 },
        { 0.2, 1 }, // 0.51
        // From files, unchecked: never outside the table.
        { std::numeric_limits<double>::quiet_NaN(), 0 },
        { -5.0, 0 },
        { 250.0, 255 },
        { inf, 255 },
        { -inf, 0 },
    };
    const TFarbTabelle farben = test::IndexTabelle();
    for (const auto& f : faelle) {
        // A new canvas for each case, so that the count of one proves that a box is drawn by a
        // single call and without touching the pen.
        AufzeichnungsCanvas c;
        StoerungZeichnen(c, farben, Kasten(10, 20, 30, 40, f.widerstand));
        ASSERT_EQ(c.Aufrufe.size(), 1u);
        EXPECT_EQ(c.Aufrufe[0].pinsel, farben[static_cast<std::size_t>(f.eintrag)]) << f.widerstand;
    }
}

// Only Rund = 1 is drawn round; the ellipse keeps whatever pen the canvas has.
TEST(StoerungZeichnen, RechteckOhneRandEllipseMitAktuellemStift)
{
    const TFarbTabelle farben = test::IndexTabelle();
    const struct
    {
        std::uint8_t rund;
        Art art;
    } faelle[] = { { 0, Art::FillRect }, { 1, Art::Ellipse }, { 2, Art::FillRect } };
    for (const auto& f : faelle) {
        AufzeichnungsCanvas c;
        // This colour differs from the one the canvas starts with, so the pen seen at the ellipse
        // is surely the caller's. The record is cleared afterwards, or the setter itself would
        // count as a call.
        c.SetPenColor(Rgb(9, 9, 9));
        c.Aufrufe.clear();
        StoerungZeichnen(c, farben, Kasten(10, 20, 30, 40, 100.0, f.rund));
        // Without the cast to int, a std::uint8_t would be printed as a character.
        ASSERT_EQ(c.Aufrufe.size(), 1u) << int(f.rund);
        EXPECT_EQ(c.Aufrufe[0].art, f.art) << int(f.rund);
        EXPECT_EQ(c.Aufrufe[0].rect, (Rect { 10, 20, 30, 40 }));
        EXPECT_EQ(c.Aufrufe[0].stift, Rgb(9, 9, 9));
    }
}

TEST(StoerungenZeichnen, InSlotReihenfolgeBisAnzahl)
{
    TStoerungsListe liste;
    // The first three boxes overlap, so the order of the slots decides what is seen: a later box
    // covers an earlier one. The resistances 0, 50 and 100 lead to the entries 0, 128 and 255.
    liste.Stoerung(1) = Kasten(0, 0, 10, 10, 0.0);
    liste.Stoerung(2) = Kasten(5, 5, 15, 15, 50.0, 1);
    liste.Stoerung(3) = Kasten(8, 8, 20, 20, 100.0);
    liste.Stoerung(4) = Kasten(1, 1, 2, 2); // beyond Anzahl: not part of the list
    liste.Anzahl = 3;

    AufzeichnungsCanvas c;
    const TFarbTabelle farben = test::IndexTabelle();
    StoerungenZeichnen(c, farben, liste);
    ASSERT_EQ(c.Aufrufe.size(), 3u);
    EXPECT_EQ(c.Aufrufe[0].rect, (Rect { 0, 0, 10, 10 }));
    EXPECT_EQ(c.Aufrufe[1].art, Art::Ellipse);
    EXPECT_EQ(c.Aufrufe[1].pinsel, farben[128]);
    EXPECT_EQ(c.Aufrufe[2].rect, (Rect { 8, 8, 20, 20 }));
    EXPECT_EQ(c.Aufrufe[2].pinsel, farben[255]);
}

// Gives the filled rectangles of a frame, its handles, in the order they were drawn and checks
// that each is black. EXPECT is used because ASSERT returns without a value and so does not
// compile in a function with a result.
std::vector<Rect> Griffe(const AufzeichnungsCanvas& c)
{
    std::vector<Rect> r;
    for (const Aufruf& a : c.Nur(Art::FillRect)) {
        EXPECT_EQ(a.pinsel, Schwarz);
        r.push_back(a.rect);
    }
    return r;
}

TEST(MarkierungZeichnen, UmrissGriffeUndStiftbreite)
{
    AufzeichnungsCanvas c;
    // A width other than 1 beforehand shows that the frame ends by setting the width to 1; it does
    // not bring back the caller's 3.
    c.SetPenWidth(3);
    c.Aufrufe.clear();
    MarkierungZeichnen(c, Kasten(10, 20, 31, 41)); // cx 20, cy 30

    // The checks below index up to call 5: the colour, one MoveTo and four LineTo. ASSERT stops
    // the test before a shorter record is read past its end.
    ASSERT_GE(c.Aufrufe.size(), 7u);
    EXPECT_EQ(c.Aufrufe[0].art, Art::SetPenColor);
    const std::vector<std::pair<int, int>> umriss { { 10, 20 }, { 31, 20 }, { 31, 41 }, { 10, 41 },
        { 10, 20 } };
    EXPECT_EQ(c.Aufrufe[1].art, Art::MoveTo);
    for (std::size_t i = 0; i < umriss.size(); ++i) {
        // Five points for four corners: the last line returns to the start and closes the outline.
        const Aufruf& a = c.Aufrufe[1 + i];
        EXPECT_EQ(a.art, i == 0 ? Art::MoveTo : Art::LineTo);
        EXPECT_EQ(std::make_pair(a.x, a.y), umriss[i]) << i;
        EXPECT_EQ(a.stift, Schwarz);
    }

    // Each handle reaches 3 pixels to every side of its point, so (10, 20) gives 7, 17, 13, 23.
    // The order is the upper row from left to right, the lower row likewise, then the middles of
    // the left and right sides.
    const std::vector<Rect> erwartet { { 7, 17, 13, 23 }, { 17, 17, 23, 23 }, { 28, 17, 34, 23 },
        { 7, 38, 13, 44 }, { 17, 38, 23, 44 }, { 28, 38, 34, 44 }, { 7, 27, 13, 33 },
        { 28, 27, 34, 33 } };
    EXPECT_EQ(Griffe(c), erwartet);

    EXPECT_EQ(c.Aufrufe.back().art, Art::SetPenWidth);
    EXPECT_EQ(c.PenWidth(), 1);
}

// The middle divides with truncation toward zero: (-5 + 0) div 2 is -2, not -3.
TEST(MarkierungZeichnen, MitteSchneidetZurNullHin)
{
    AufzeichnungsCanvas c;
    MarkierungZeichnen(c, Kasten(-5, -9, 0, 0));
    const std::vector<Rect> g = Griffe(c);
    ASSERT_EQ(g.size(), 8u);
    // -2 - 3 = -5 and -2 + 3 = 1; rounding down would give cx = -3 and a handle from -6 to 0.
    EXPECT_EQ(g[1], (Rect { -5, -12, 1, -6 })); // (cx, Y1) with cx = -2
    EXPECT_EQ(g[6], (Rect { -8, -7, -2, -1 })); // (X1, cy) with cy = -4
}

// Boxes from files may span the whole 32-bit range; the middle and the handles must not
// overflow.
TEST(MarkierungZeichnen, ExtremeKoordinatenLaufenNichtUeber)
{
    constexpr int lo = std::numeric_limits<std::int32_t>::min();
    constexpr int hi = std::numeric_limits<std::int32_t>::max();
    AufzeichnungsCanvas c;
    MarkierungZeichnen(c, Kasten(lo, lo, hi, hi));
    const std::vector<Rect> g = Griffe(c);
    ASSERT_EQ(g.size(), 8u);
    // lo - 3 does not fit into 32 bits, so the outer edges stop at lo and only the inner ones lie
    // 3 away.
    EXPECT_EQ(g[0], (Rect { lo, lo, lo + 3, lo + 3 }));
    // lo + hi is -1, and half of it cut toward zero is 0, hence a handle from -3 to 3.
    EXPECT_EQ(g[1], (Rect { -3, lo, 3, lo + 3 }));
    EXPECT_EQ(g[5], (Rect { hi - 3, hi - 3, hi, hi }));
}

TEST(BoxLoeschen, KopiertDieBoxMitRandAusDemBildpuffer)
{
    AufzeichnungsCanvas paint;
    AufzeichnungsCanvas puffer;
    BoxLoeschen(paint, puffer, Kasten(10, 20, 30, 40));
    ASSERT_EQ(paint.Aufrufe.size(), 1u);
    const Aufruf& a = paint.Aufrufe[0];
    EXPECT_EQ(a.art, Art::CopyRect);
    EXPECT_EQ(a.quelle, &puffer);
    // The margin of 3 pixels equals the reach of the handles, so a frame's handles vanish together
    // with the box.
    EXPECT_EQ(a.rect, (Rect { 7, 17, 33, 43 }));
    // Source and target are the same rectangle: the buffer uses the coordinates of the paint area.
    EXPECT_EQ(a.quelleRect, a.rect);
    EXPECT_TRUE(puffer.Aufrufe.empty());
}

// Runs the deletion on a recording canvas. A test fills the list, sets Selektiert itself and then
// calls Ausfuehren.
class Loeschen : public ::testing::Test
{
protected:
    // Position and resistance follow from the slot number, box k starting at 10 * k, so a box can
    // still be recognised after it has moved to another slot.
    void Fuellen(int n)
    {
        for (int k = 1; k <= n; ++k)
            liste.Stoerung(k) = Kasten(10 * k, 10 * k, 10 * k + 5, 10 * k + 5, 10.0 * k);
        liste.Anzahl = static_cast<std::uint8_t>(n);
    }
    LoeschErgebnis Ausfuehren()
    {
        // The callback stands for drawing the field; its mark shows where that falls among the
        // drawing calls.
        return SelektierteLoeschen(liste, paint, farben, [this] {
            ++feldGezeichnet;
            paint.Vermerk("FeldZeichnen");
        });
    }

    TStoerungsListe liste;
    AufzeichnungsCanvas paint;
    TFarbTabelle farben = test::IndexTabelle();
    int feldGezeichnet = 0;
};

TEST_F(Loeschen, ZweiteVonDreiRueckenNachUndErsteWirdSelektiert)
{
    Fuellen(3);
    // Taken before the deletion, since moving up overwrites the slots. Comparing whole records
    // covers the reserved bytes as well.
    const StoerungSatz eins = SatzAusStoerung(liste.Stoerung(1));
    const StoerungSatz drei = SatzAusStoerung(liste.Stoerung(3));
    liste.Selektiert = 2;

    const LoeschErgebnis e = Ausfuehren();
    EXPECT_TRUE(e.Geloescht);
    EXPECT_TRUE(e.LoeschenAktiv);
    EXPECT_EQ(liste.Anzahl, 2);
    EXPECT_EQ(liste.Selektiert, 1);
    EXPECT_EQ(SatzAusStoerung(liste.Stoerung(1)), eins);
    EXPECT_EQ(SatzAusStoerung(liste.Stoerung(2)), drei);

    // Field first, then both disturbances, then the frame of number 1.
    EXPECT_EQ(feldGezeichnet, 1);
    ASSERT_FALSE(paint.Aufrufe.empty());
    EXPECT_EQ(paint.Aufrufe[0].art, Art::Vermerk);
    EXPECT_EQ(paint.Aufrufe[1].rect, (Rect { 10, 10, 15, 15 }));
    EXPECT_EQ(paint.Aufrufe[2].rect, (Rect { 30, 30, 35, 35 }));
    EXPECT_EQ(paint.Aufrufe[3].art, Art::SetPenColor);
    const std::vector<Aufruf> linien = paint.Nur(Art::MoveTo);
    // One MoveTo means one frame, and it starts at the upper left corner of box 1.
    ASSERT_EQ(linien.size(), 1u);
    EXPECT_EQ(std::make_pair(linien[0].x, linien[0].y), std::make_pair(10, 10));
}

TEST_F(Loeschen, LetzteVonDrei)
{
    Fuellen(3);
    // Nothing follows the last box, so no record moves; the selection still goes to number 1, not
    // to the neighbour.
    liste.Selektiert = 3;
    Ausfuehren();
    EXPECT_EQ(liste.Anzahl, 2);
    EXPECT_EQ(liste.Selektiert, 1);
    EXPECT_EQ(liste.Stoerung(2).X1, 20);
}

TEST_F(Loeschen, DieEinzigeLeertDieListeOhneRahmen)
{
    Fuellen(1);
    liste.Selektiert = 1;
    const LoeschErgebnis e = Ausfuehren();
    EXPECT_TRUE(e.Geloescht);
    // With no box left there is nothing to select, so deleting is no longer offered and no frame
    // is drawn.
    EXPECT_FALSE(e.LoeschenAktiv);
    EXPECT_EQ(liste.Anzahl, 0);
    EXPECT_EQ(liste.Selektiert, 0);
    EXPECT_EQ(feldGezeichnet, 1);
    ASSERT_EQ(paint.Aufrufe.size(), 1u); // only the field
}

TEST_F(Loeschen, OhneAuswahlGeschiehtNichts)
{
    Fuellen(2);
    // 0 means no selection and 3 lies beyond the two boxes. Both must leave list and canvas alone,
    // which is why the passes can share one list.
    for (int selektiert : { 0, 3 }) {
        liste.Selektiert = static_cast<std::uint8_t>(selektiert);
        const LoeschErgebnis e = Ausfuehren();
        EXPECT_FALSE(e.Geloescht) << selektiert;
        EXPECT_EQ(liste.Anzahl, 2);
        EXPECT_EQ(feldGezeichnet, 0);
        EXPECT_TRUE(paint.Aufrufe.empty());
    }
    EXPECT_EQ(liste.Stoerung(1).X1, 10);
    EXPECT_EQ(liste.Stoerung(2).X1, 20);
}

} // namespace
} // namespace dachvis
