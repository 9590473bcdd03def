// The search exercise without a window: drawing the hidden leaks, building and solving the
// exercise's grid, the readings and their arrows, the reveal and the results table.
#include "../gemeinsam/datei_hilfen.h"
#include "../gemeinsam/stoerungs_kasten.h"
#include "analyse/bericht.h"
#include "analyse/leck_karte.h"
#include "display/speicher_canvas.h"
#include "model/dach_modell.h"
#include "model/init_raster.h"
#include "model/kern_felder.h"
#include "model/programmstart.h"
#include "stoerungen/einbrennen.h"
#include "szenario/szenario.h"
#include "uebung/ergebnisse.h"
#include "uebung/uebung.h"
#include "uebung/uebung_bild.h"
#include "uebung/uebung_raster.h"
#include "uebung/uebung_szenario.h"
#include "uebung/uebung_zufall.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace dachvis;
using test::Kasten;

namespace {

// A model started as the program starts, with a small grid so that solving is quick.
struct Dach
{
    // Must stand before felder, which is initialised from it; members are built in the order of
    // their declaration.
    DachModell modell;
    KernFelder felder { modell };

    // The margins, the iteration limit and the stop criterion are set here. The roof's size is
    // not, so it comes from the program's start values, and the tests below reckon with 15 m x 10
    // m.
    explicit Dach(int anzHor = 40, int anzVer = 30)
    {
        TEinstellungen werte;
        werte.AnzHor = anzHor;
        werte.AnzVer = anzVer;
        werte.Links = werte.Oben = werte.Rechts = werte.Unten = 100;
        werte.MaxIteration = 3000;
        werte.AbbruchKriterium = 0.5;
        Starten(modell, felder, werte, {});
    }
};

// Takes the reading in percent and stores it as the grid's raw value, so that the tests can name
// percentages while the code under test gets the unit it works in. The position is in metres.
TSonde Sonde(double hor, double ver, double prozent)
{
    TSonde s;
    s.PosHor = hor;
    s.PosVer = ver;
    s.Wert = ProzentToWert(prozent);
    return s;
}

} // namespace

// Drawing the leaks -------------------------------------------------------------------------

TEST(LeckeZiehenTest, SameNumberSameLeakAndAlwaysAwayFromTheEdges)
{
    // On 15 m x 10 m this grid has a point every 0.5 m both ways, which keeps the conversions
    // below easy to check by hand.
    const Dach dach(30, 20);
    std::set<std::pair<int, int>> orte;
    for (std::uint32_t nummer = 1; nummer <= 300; ++nummer) {
        const auto lecks = LeckeZiehen(nummer, 1, dach.modell.Raster(), 15, 10);
        ASSERT_TRUE(lecks.has_value());
        ASSERT_EQ(lecks->size(), 1u);
        const Leck& l = lecks->front();
        // Two points stay free along each edge, so the columns run from 2 to 30 - 3 = 27 and the
        // rows from 2 to 20 - 3 = 17.
        EXPECT_GE(l.Spalte, 2);
        EXPECT_LE(l.Spalte, 27);
        EXPECT_GE(l.Zeile, 2);
        EXPECT_LE(l.Zeile, 17);
        // The place in metres follows from the grid point and is not drawn separately: column 7 of
        // 30 on 15 m has to give 3.5 m.
        EXPECT_DOUBLE_EQ(l.Ort.Hor, l.Spalte * 15.0 / 30);
        EXPECT_DOUBLE_EQ(l.Ort.Ver, l.Zeile * 10.0 / 20);
        // A second draw with the same arguments must match in full. The number alone therefore
        // decides the leak, with no random state carried over from one call to the next.
        EXPECT_EQ(LeckeZiehen(nummer, 1, dach.modell.Raster(), 15, 10), lecks);
        // The inner band has 26 x 16 = 416 places. If 300 numbers hit them evenly, about 214
        // different ones come out, so the limit of 200 below leaves only a little room for
        // clustering.
        orte.insert({ l.Spalte, l.Zeile });
    }
    // Spread over the roof, not a handful of places.
    EXPECT_GT(orte.size(), 200u);
}

TEST(LeckeZiehenTest, NeverUnderADisturbanceAndTwoLeaksApart)
{
    // Not const as in the test above, because the disturbance is burnt into this very grid before
    // the draw.
    Dach dach(40, 40);
    TStoerungsListe liste;
    // The left half of the roof's interior covered, on a paint area of 400 x 400 pixels.
    liste.Stoerung(1) = Kasten(0, 0, 200, 400);
    // Entries count from 1, so the single box at index 1 goes with a count of 1.
    liste.Anzahl = 1;
    // Has to come before the draw: LeckeZiehen gets the grid and not the list, so it can know of
    // the box only through the cells burnt here. With 10 pixels to a point, the box's right side
    // at pixel 200 falls on column 20.
    StoerungenEinbrennen(dach.modell.Raster(), liste, 400, 400, 0, 0);
    for (std::uint32_t nummer = 1; nummer <= 200; ++nummer) {
        const auto lecks = LeckeZiehen(nummer, 2, dach.modell.Raster(), 10, 10);
        ASSERT_TRUE(lecks.has_value());
        ASSERT_EQ(lecks->size(), 2u);
        for (const Leck& l : *lecks)
            EXPECT_GE(l.Spalte, 20) << "under the disturbance, number " << nummer;
        // The distance is compared squared, which spares the root: 3 columns and 3 rows apart give
        // 18 and pass the limit of 16, while 3 and 2 give 13 and do not.
        const int dx = (*lecks)[0].Spalte - (*lecks)[1].Spalte;
        const int dy = (*lecks)[0].Zeile - (*lecks)[1].Zeile;
        EXPECT_GE(dx * dx + dy * dy, 4 * 4) << nummer;
    }
}

TEST(LeckeZiehenTest, NoRoomNoLeak)
{
    struct Fall
    {
        int anzHor, anzVer;
        bool platz;
    };
    // With two points free on each side, 4 points leave nothing (2 to 1) and 5 leave exactly one
    // (2 to 2). One direction that is too short is enough to refuse, and an empty grid must be
    // refused as well instead of being divided by.
    for (const Fall f :
        { Fall { 4, 30, false }, { 30, 4, false }, { 5, 5, true }, { 0, 0, false } }) {
        // On the heap, since the grid's arrays have a fixed size for the largest grid, however few
        // points AnzHor and AnzVer name.
        auto raster = std::make_unique<TRaster>();
        raster->AnzHor = f.anzHor;
        raster->AnzVer = f.anzVer;
        const auto lecks = LeckeZiehen(7, 1, *raster, 10, 10);
        EXPECT_EQ(lecks.has_value(), f.platz) << f.anzHor << " x " << f.anzVer;
        // In a grid 5 wide, column 2 is the only one left, so the draw has no choice whatever the
        // number.
        if (lecks && f.anzHor == 5) {
            EXPECT_EQ(lecks->front().Spalte, 2);
        }
    }
    // Every cell of the band under a disturbance.
    auto zu = std::make_unique<TRaster>();
    zu->AnzHor = zu->AnzVer = 10;
    // Fills the cells with the kind that a burnt disturbance leaves. The band from 2 to 7 exists
    // here but holds no free cell, and the draw must then end without a result instead of
    // searching on.
    zu->Arten.fill(paKonstantWert);
    EXPECT_FALSE(LeckeZiehen(7, 1, *zu, 10, 10).has_value());
}

TEST(UebungsNummerTest, ClockReadingsGiveNumbersInRange)
{
    std::set<std::uint32_t> nummern;
    // A thousand neighbouring clock values, the hardest case for spreading: they differ only in
    // their last digits, yet should lead to different exercises.
    for (std::uint64_t t = 0; t < 1000; ++t) {
        const std::uint32_t n = UebungsNummerAusUhr(1'800'000'000'000'000ULL + t);
        EXPECT_GE(n, 1u);
        EXPECT_LE(n, MaxUebungsNummer);
        nummern.insert(n);
    }
    // Leaves room for at most nine numbers that come up twice among the thousand.
    EXPECT_GT(nummern.size(), 990u);
    // A number from elsewhere is pulled to the nearer end of the range: 0 becomes 1, and one that
    // is too large becomes the maximum.
    EXPECT_EQ(UebungsNummerBegrenzt(0), 1u);
    EXPECT_EQ(UebungsNummerBegrenzt(5'000'000), MaxUebungsNummer);
}

// The exercise's grid --------------------------------------------------------------------------

TEST(UebungAufbauenTest, DrainPointMovesToTheHiddenLeakAndTheRoofStays)
{
    Dach dach;
    // A copy, not a reference, because building the exercise changes the model's roof in place.
    const TDachParameter vorher = dach.modell.Dach;
    const std::string apunktText = dach.felder.Text(Feld::AKoordHor);
    TStoerungsListe liste;
    const auto aufgabe = UebungAufbauen(dach.modell, liste, UebungsArt::Einfach, 4711, 400, 300);
    // ASSERT rather than EXPECT, since the lines below read through the optional and must not run
    // when it is empty.
    ASSERT_TRUE(aufgabe.has_value());
    ASSERT_EQ(aufgabe->Lecks.size(), 1u);
    const Leck& leck = aufgabe->Lecks.front();
    const TRaster& raster = dach.modell.Raster();
    // The first leak is solved as the roof's drain point, so the model and the grid must both
    // carry it at the drawn cell.
    EXPECT_EQ(dach.modell.Dach.APunktHor, leck.Spalte);
    EXPECT_EQ(dach.modell.Dach.APunktVer, leck.Zeile);
    EXPECT_EQ(raster.Arten[static_cast<std::size_t>(RasterIndex(leck.Spalte, leck.Zeile))],
        paAbflussPunkt);
    // Roof, edges and the fields are those of before.
    EXPECT_EQ(dach.modell.Dach.SizeHor, vorher.SizeHor);
    EXPECT_EQ(dach.modell.Dach.Links, vorher.Links);
    // The field must go on showing the old drain point, otherwise the form would give away the
    // place that is to be searched for.
    EXPECT_EQ(dach.felder.Text(Feld::AKoordHor), apunktText);
    // The same number on the same roof again.
    const auto nochmal = UebungAufbauen(dach.modell, liste, UebungsArt::Einfach, 4711, 400, 300);
    ASSERT_TRUE(nochmal.has_value());
    EXPECT_EQ(nochmal->Lecks, aufgabe->Lecks);
}

TEST(UebungAufbauenTest, KindsDecideDisturbancesAndSecondLeak)
{
    TStoerungsListe liste;
    // At 10 pixels to a point both ways, pixels 40 to 120 span 8 x 8 = 64 cells.
    liste.Stoerung(1) = Kasten(40, 40, 120, 120);
    liste.Anzahl = 1;
    // The box covers cells 4 ... 11 each way on a 400 x 300 area over 40 x 30 points; a second
    // leak may take one of them.
    const auto kasten = [](const TRaster& r) {
        int konstant = 0;
        for (int y = 4; y < 12; ++y)
            for (int x = 4; x < 12; ++x)
                konstant += r.Arten[static_cast<std::size_t>(RasterIndex(x, y))] == paKonstantWert;
        return konstant;
    };
    {
        Dach dach;
        ASSERT_TRUE(UebungAufbauen(dach.modell, liste, UebungsArt::Einfach, 3, 400, 300));
        // The plain kind leaves the list out even though it holds a box, so no cell in the box's
        // place is constant.
        EXPECT_EQ(kasten(dach.modell.Raster()), 0);
    }
    {
        Dach dach;
        const auto aufgabe
            = UebungAufbauen(dach.modell, liste, UebungsArt::MitStoerungen, 3, 400, 300);
        ASSERT_TRUE(aufgabe);
        // All 64 cells must be constant. That also shows that the leak is not in the box, because
        // its cell would be of kind paAbflussPunkt and the count would drop to 63.
        EXPECT_EQ(kasten(dach.modell.Raster()), 64);
        EXPECT_EQ(aufgabe->Lecks.size(), 1u);
    }
    {
        Dach dach;
        const auto aufgabe = UebungAufbauen(dach.modell, liste, UebungsArt::ZweiLecks, 3, 400, 300);
        ASSERT_TRUE(aufgabe);
        ASSERT_EQ(aufgabe->Lecks.size(), 2u);
        EXPECT_LE(kasten(dach.modell.Raster()), 1);
        // There is one drain point, and the first leak takes it. The second leak is therefore
        // entered as a cell with the constant value 0, which makes it look like a disturbance cell
        // to the count above.
        const Leck& zweites = aufgabe->Lecks[1];
        const auto i = static_cast<std::size_t>(RasterIndex(zweites.Spalte, zweites.Zeile));
        EXPECT_EQ(dach.modell.Raster().Arten[i], paKonstantWert);
        EXPECT_EQ(dach.modell.Raster().Werte[i], 0);
    }
}

TEST(UebungAufbauenTest, LeaksInMetresComeFromOutside)
{
    Dach dach;
    TStoerungsListe liste;
    // The roof is 15 m wide, so 100 m is outside while the other two lie well within.
    const std::vector<MeterPunkt> lecks { { 3.0, 4.0 }, { 100.0, 4.0 }, { 11.0, 2.0 } };
    const SzenarioAufgabe gebaut = UebungAufbauen(dach.modell, liste, lecks, 400, 300);
    const std::optional<UebungsAufgabe>& aufgabe = gebaut.Aufgabe;
    ASSERT_TRUE(aufgabe);
    // The one beyond the roof is left out.
    ASSERT_EQ(aufgabe->Lecks.size(), 2u);
    EXPECT_EQ(aufgabe->Art, UebungsArt::Szenario);
    // The first leak becomes the drain point: 3 m of 15 m is a fifth of the 40 points, so column
    // 8.
    EXPECT_EQ(dach.modell.Dach.APunktHor, MeterZuZelle(40, 3.0, 15.0));
    // Ort keeps the metres as they were given. 11 m falls between two grid points (11 x 40 / 15 =
    // 29.33), so a place taken back from the cell would differ.
    EXPECT_EQ(aufgabe->Lecks[1].Ort, (MeterPunkt { 11.0, 2.0 }));
    const SzenarioAufgabe draussen
        = UebungAufbauen(dach.modell, liste, { { -5.0, 1.0 } }, 400, 300);
    // When no leak is left, the result holds no exercise and Problem names the reason.
    EXPECT_FALSE(draussen.Aufgabe);
    EXPECT_EQ(draussen.Problem, LeckProblem::AmRand);
}

// A leak under a disturbance would have the disturbance burnt over it: a flat roof, every
// reading equal. Such a scenario makes no exercise; a leak beside the box still does.
TEST(UebungAufbauenTest, ScenarioLeakUnderADisturbanceIsRefused)
{
    TStoerungsListe liste;
    // Cells 4 ... 11 each way on a 400 x 300 area over 40 x 30 points (15 m x 10 m roof).
    liste.Stoerung(1) = Kasten(40, 40, 120, 120);
    liste.Anzahl = 1;
    struct Fall
    {
        MeterPunkt leck;
        LeckProblem problem;
    };
    const Fall faelle[] = {
        { { 2.5, 2.0 }, LeckProblem::UnterStoerung }, // cell (6, 6), inside the box
        { { 1.5, 1.3 }, LeckProblem::UnterStoerung }, // cell (4, 4), its corner
        { { 10.0, 5.0 }, LeckProblem::Keins }, // well beside it
        { { 0.0, 5.0 }, LeckProblem::AmRand }, // the left edge
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.leck.Hor << " m, " << fall.leck.Ver << " m");
        // A new roof for each case, since a build burns the box into the grid and moves the drain
        // point, and the next case would start from that.
        Dach dach;
        const SzenarioAufgabe gebaut = UebungAufbauen(dach.modell, liste, { fall.leck }, 400, 300);
        // Exercise and problem exclude each other: the optional is filled exactly when the problem
        // is Keins.
        EXPECT_EQ(gebaut.Aufgabe.has_value(), fall.problem == LeckProblem::Keins);
        EXPECT_EQ(gebaut.Problem, fall.problem);
        if (!gebaut.Aufgabe)
            continue;
        const Leck& leck = gebaut.Aufgabe->Lecks.front();
        // Checked after the build, so it also shows that the burnt box did not overwrite the
        // leak's cell.
        EXPECT_EQ(dach.modell.Raster()
                      .Arten[static_cast<std::size_t>(RasterIndex(leck.Spalte, leck.Zeile))],
            paAbflussPunkt);
    }
}

// Readings ------------------------------------------------------------------------------------

TEST(MessungTest, ArrowPointsToTheLowerReading)
{
    struct Fall
    {
        double r, g;
        PfeilRichtung richtung;
        int stufe;
    };
    // The sign of the step follows R minus G: 40 against 60 gives -5 and 60 against 40 gives 5.
    // Direction and step are checked apart because a difference of 1 percent still has a direction
    // but rounds to step 0.
    for (const Fall f : { Fall { 40.0, 60.0, PfeilRichtung::ZurRSonde, -5 },
             { 60.0, 40.0, PfeilRichtung::ZurGSonde, 5 }, { 50.0, 50.0, PfeilRichtung::Keiner, 0 },
             // Too close for the bar, but not equal: the arrow still knows the lower one.
             { 50.0, 51.0, PfeilRichtung::ZurRSonde, 0 } }) {
        const Messung m = MessungAus(Sonde(1, 1, f.r), Sonde(5, 5, f.g));
        EXPECT_EQ(m.Richtung, f.richtung) << f.r << " / " << f.g;
        EXPECT_EQ(m.Stufe, f.stufe) << f.r << " / " << f.g;
    }
}

TEST(MessungTest, AReadingNeedsBothProbesPlacedSinceTheLastOne)
{
    // An empty exercise will do, because taking readings needs no leak; the clock starts at 0.
    Uebung uebung(UebungsAufgabe {}, 0);
    const TSonde r = Sonde(1, 2, 30);
    const TSonde g = Sonde(4, 5, 70);
    EXPECT_FALSE(uebung.SondenSichtbar());
    // Placing the first probe gives no reading yet, but it does make the probes visible.
    EXPECT_FALSE(uebung.SondeGesetzt(SondenArt::R, r, g));
    EXPECT_TRUE(uebung.SondenSichtbar());
    EXPECT_FALSE(uebung.SondeGesetzt(SondenArt::R, r, g));
    // R is already placed, so G completes the pair and a reading is returned. Both marks are used
    // up by it, which is why G alone gives nothing in the next placement and R then completes the
    // second reading.
    const auto erste = uebung.SondeGesetzt(SondenArt::G, r, g);
    ASSERT_TRUE(erste);
    EXPECT_EQ(erste->R, (MeterPunkt { 1, 2 }));
    EXPECT_EQ(erste->GWert, ProzentToWert(70));
    EXPECT_FALSE(uebung.SondeGesetzt(SondenArt::G, r, g));
    EXPECT_TRUE(uebung.SondeGesetzt(SondenArt::R, r, g));
    // Put back to the corners by the window: both must be placed again.
    EXPECT_FALSE(uebung.SondeGesetzt(SondenArt::R, r, g));
    // Drops the mark that R has just earned. Without this call the next placement of G would
    // complete the pair and the third reading would come one step too early.
    uebung.SondenZurueckgesetzt();
    EXPECT_FALSE(uebung.SondeGesetzt(SondenArt::G, r, g));
    EXPECT_TRUE(uebung.SondeGesetzt(SondenArt::R, r, g));
    // Three pairs were completed, so the list holds three; single placements leave no entry.
    EXPECT_EQ(uebung.Messungen().size(), 3u);
}

TEST(PfeilZeichnenTest, HeadSitsAtTheLowerProbeAndEqualReadingsDrawNothing)
{
    // 10 x 10 m on 200 x 200 pixels: R at (40, 100), G at (160, 100).
    const auto pfeilPixel = [](const SpeicherCanvas& c, int mx, int my) {
        // Counts the arrow's pixels in a square of 29 x 29 around the point. The head is wider
        // than the shaft, so the end with the larger count is the one with the head, and the test
        // needs no exact outline.
        int n = 0;
        for (int y = my - 14; y <= my + 14; ++y)
            for (int x = mx - 14; x <= mx + 14; ++x)
                n += c.Pixel(x, y) == PfeilFarbe ? 1 : 0;
        return n;
    };
    struct Fall
    {
        double r, g;
        bool zurR;
    };
    for (const Fall f : { Fall { 20.0, 80.0, true }, { 80.0, 20.0, false } }) {
        SpeicherCanvas c(200, 200);
        const Messung m = MessungAus(Sonde(2, 5, f.r), Sonde(8, 5, f.g));
        EXPECT_TRUE(PfeilZeichnen(c, m, 10, 10));
        const int beiR = pfeilPixel(c, 40, 100);
        const int beiG = pfeilPixel(c, 160, 100);
        if (f.zurR)
            EXPECT_GT(beiR, beiG);
        else
            EXPECT_GT(beiG, beiR);
        // Half-way, the shaft.
        EXPECT_EQ(c.Pixel(100, 100), PfeilFarbe);
    }
    SpeicherCanvas leer(200, 200);
    // A colour that nothing else here uses, so that the last check can tell whether the pen was
    // left alone although nothing was drawn.
    leer.SetPenColor(Rgb(1, 2, 3));
    EXPECT_FALSE(PfeilZeichnen(leer, MessungAus(Sonde(2, 5, 50), Sonde(8, 5, 50)), 10, 10));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(leer.Pixel(x, y), Weiss) << x << ", " << y;
    EXPECT_EQ(leer.PenColor(), Rgb(1, 2, 3));
}

TEST(VerdecktesDachTest, NeutralWithRasterAndOutlinesOnly)
{
    SpeicherCanvas c(200, 100);
    // An unusual colour and width, set so that the checks at the end notice if the drawing leaves
    // its own pen behind.
    c.SetPenColor(Rgb(9, 9, 9));
    c.SetPenWidth(3);
    TStoerungsListe liste;
    liste.Stoerung(1) = Kasten(30, 30, 60, 70);
    liste.Anzahl = 1;
    VerdecktesDachZeichnen(c, &liste, 4, 2);
    EXPECT_EQ(c.Pixel(10, 10), DachNeutral);
    EXPECT_EQ(c.Pixel(45, 40), DachNeutral); // inside the box: only its outline shows
    EXPECT_EQ(c.Pixel(30, 50), Schwarz);
    EXPECT_EQ(c.Pixel(50, 20), Schwarz); // the raster line of the first metre
    // At 50 pixels to a metre this is where the line of the second metre across meets that of the
    // first metre down.
    EXPECT_EQ(c.Pixel(100, 50), Schwarz);
    EXPECT_EQ(c.PenColor(), Rgb(9, 9, 9));
    EXPECT_EQ(c.PenWidth(), 3);

    SpeicherCanvas ohne(200, 100);
    VerdecktesDachZeichnen(ohne, nullptr, 4, 2);
    // Without a list there is no outline. The row is 40, off the raster line at 50, so only an
    // outline could have blackened this pixel.
    EXPECT_EQ(ohne.Pixel(30, 40), DachNeutral);
}

// Reveal and results ---------------------------------------------------------------------------

TEST(AufloesenTest, DistanceToTheNearestLeakCountAndTime)
{
    UebungsAufgabe aufgabe;
    aufgabe.Art = UebungsArt::ZweiLecks;
    aufgabe.Nummer = 12;
    // Grid point first, then the same place in metres; the distance is measured in metres.
    aufgabe.Lecks = { { 10, 10, { 5.0, 5.0 } }, { 20, 4, { 10.0, 2.0 } } };
    Uebung uebung(aufgabe, 100.0);
    uebung.SondeGesetzt(SondenArt::R, Sonde(1, 1, 60), Sonde(2, 2, 50));
    // Completes the pair begun with R, so the two placements count as one reading.
    uebung.SondeGesetzt(SondenArt::G, Sonde(1, 1, 60), Sonde(2, 2, 50));
    uebung.TippSetzen({ 9.0, 5.0 });
    // Replaces the first guess. From (7, 2) the leak at (10, 2) is 3.0 m away and the one at (5,
    // 5) about 3.6 m, so the nearer second leak counts. The first guess would have given about
    // 3.16 m.
    uebung.TippSetzen({ 7.0, 2.0 });
    // The time is the difference to the start given to the constructor, 183.4 - 100, and the row's
    // number comes from the caller.
    const ErgebnisZeile& z = uebung.Aufloesen(183.4, 3);
    EXPECT_TRUE(uebung.Aufgeloest());
    EXPECT_EQ(z.Nr, 3);
    EXPECT_EQ(z.Messungen, 1);
    EXPECT_DOUBLE_EQ(z.Sekunden, 83.4);
    ASSERT_TRUE(z.Abstand);
    EXPECT_DOUBLE_EQ(*z.Abstand, 3.0);
    // The text rounds to whole seconds, takes the decimal sign from the caller and uses the
    // singular for one reading.
    EXPECT_EQ(ErgebnisText(z, ","), "Abstand 3,00 m · 1 Messung · 83 s");
    // A reading after the reveal counts no more.
    EXPECT_FALSE(uebung.SondeGesetzt(SondenArt::R, Sonde(1, 1, 60), Sonde(2, 2, 50)));
    EXPECT_FALSE(uebung.SondeGesetzt(SondenArt::G, Sonde(1, 1, 60), Sonde(2, 2, 50)));

    Uebung ohneTipp(aufgabe, 0);
    const ErgebnisZeile& leer = ohneTipp.Aufloesen(2, 1);
    // Without a guess the distance stays empty rather than 0, which would read as a perfect hit.
    EXPECT_FALSE(leer.Abstand);
    EXPECT_EQ(ErgebnisText(leer, "."), "kein Tipp · 0 Messungen · 2 s");
}

TEST(ErgebnisseTest, CsvWithHeaderPointDecimalsAndQuotedNames)
{
    ErgebnisZeile a;
    a.Nr = 1;
    a.Art = UebungsArt::MitStoerungen;
    a.Nummer = 4711;
    a.Messungen = 7;
    a.Sekunden = 82.6;
    a.Tipp = MeterPunkt { 5.5, 3.25 };
    // Has no end as a decimal, so the table must round it to 0.33; likewise the 82.6 seconds
    // become 83.
    a.Abstand = 1.0 / 3;
    a.Lecks = { { 6.0, 3.0 } };
    a.Flaeche90 = 12.5;
    a.LeckImBereich = true;
    ErgebnisZeile b;
    b.Nr = 2;
    b.Art = UebungsArt::Szenario;
    // Holds both a comma and quotation marks. For the CSV the whole cell is put in quotes and each
    // inner one doubled, or the comma would split it in two.
    b.Szenario = "Dach \"Nord\", Teil 2.dach";
    b.Sekunden = 4;
    // Two leaks fill the columns that stay empty in the other rows. Guess, distance and area are
    // left unset here and must come out as empty cells, so that the later columns keep their
    // place.
    b.Lecks = { { 1.0, 2.0 }, { 3.0, 4.0 } };
    // Differs from the first row only in its number and in the last cell, which tells a "nein"
    // from the empty cell of a row without a map.
    ErgebnisZeile c = a;
    c.Nr = 3;
    c.LeckImBereich = false;
    const std::vector<ErgebnisZeile> zeilen { a, b, c };
    // The header names its columns as the other tables do, the same in every language; the leak
    // map's two columns come last.
    const std::string erwartet
        = "nr,uebung,art,messungen,zeit_s,abstand_m,tipp_x_m,tipp_y_m,leck1_x_m,leck1_y_m,"
          "leck2_x_m,leck2_y_m,flaeche90_m2,leck_drin\n"
          "1,4711,mit Störungen,7,83,0.33,5.50,3.25,6.00,3.00,,,12.50,ja\n"
          "2,\"Dach \"\"Nord\"\", Teil 2.dach\",aus Szenario,0,4,,,,1.00,2.00,3.00,4.00,,\n"
          "3,4711,mit Störungen,7,83,0.33,5.50,3.25,6.00,3.00,,,12.50,nein\n";
    EXPECT_EQ(ErgebnisseCsv(zeilen), erwartet);

    // The report's table has the same columns and cells, the name unquoted.
    const BerichtTabelle tabelle = ErgebnisTabelle(zeilen);
    EXPECT_EQ(tabelle.Spalten.size(), 14u);
    EXPECT_EQ(tabelle.Spalten[1], "Übung");
    ASSERT_EQ(tabelle.Zeilen.size(), 3u);
    EXPECT_EQ(tabelle.Zeilen[0][5], "0.33");
    EXPECT_EQ(tabelle.Zeilen[1][1], "Dach \"Nord\", Teil 2.dach");
    EXPECT_EQ(tabelle.Zeilen[1][11], "4.00");
    EXPECT_EQ(tabelle.Zeilen[2][13], "nein");
    // Without a map in any attempt, the report leaves its two columns out.
    const std::vector<ErgebnisZeile> ohneKarte { b };
    // One attempt with a map would keep both columns for the whole table; here there is none, so
    // 12 of the 14 remain.
    const BerichtTabelle schmal = ErgebnisTabelle(ohneKarte);
    EXPECT_EQ(schmal.Spalten, ErgebnisSpalten(false));
    ASSERT_EQ(schmal.Spalten.size(), 12u);
    ASSERT_EQ(schmal.Zeilen.size(), 1u);
    EXPECT_EQ(schmal.Zeilen[0].size(), 12u);
    EXPECT_EQ(schmal.Zeilen[0][11], "4.00");

    const auto ordner = std::filesystem::temp_directory_path() / "dachvis_uebung_csv";
    std::filesystem::create_directories(ordner);
    const auto datei = ordner / "ergebnisse.csv";
    // The optional carries an error, so an empty one means that the file was written.
    EXPECT_FALSE(ErgebnisseSpeichern(datei, zeilen).has_value());
    EXPECT_EQ(test::Lesen(datei), erwartet);
    // The folder does not exist, and saving must report that instead of creating it.
    EXPECT_TRUE(ErgebnisseSpeichern(ordner / "fehlt" / "x.csv", zeilen).has_value());
    std::filesystem::remove_all(ordner);
}

TEST(ErgebnisseTest, TheLeakMapGivesTheAreaAndWhetherTheLeakLayInItsRegion)
{
    UebungsAufgabe aufgabe;
    aufgabe.Lecks = { { 4, 3, { 2.0, 1.5 } } };
    LeckKarte karte;
    karte.Status = LeckStatus::Fertig;
    karte.Flaeche90 = 6.25;
    // The leak's point, column 4 and row 3, stands in the middle, so a check of the first entry
    // alone would miss it.
    karte.Bereich90 = { { 5, 3 }, { 4, 3 }, { 4, 4 } };

    ErgebnisZeile drin;
    LeckkarteEintragen(drin, karte, aufgabe);
    ASSERT_TRUE(drin.Flaeche90);
    EXPECT_DOUBLE_EQ(*drin.Flaeche90, 6.25);
    // Compared with a filled optional on purpose: tested by itself it would also be true when it
    // holds false.
    EXPECT_EQ(drin.LeckImBereich, std::optional<bool>(true));

    // Row and column swapped is another point.
    karte.Bereich90 = { { 3, 4 }, { 5, 3 } };
    ErgebnisZeile draussen;
    LeckkarteEintragen(draussen, karte, aufgabe);
    EXPECT_EQ(draussen.LeckImBereich, std::optional<bool>(false));

    // A map that did not finish leaves the row as it was.
    karte.Status = LeckStatus::NichtErklaert;
    // Starts from a row that is already filled, while the one below starts empty. Together they
    // show that an unfinished map neither clears nor sets the two values.
    ErgebnisZeile unberuehrt = drin;
    LeckkarteEintragen(unberuehrt, karte, aufgabe);
    EXPECT_DOUBLE_EQ(*unberuehrt.Flaeche90, 6.25);
    EXPECT_EQ(unberuehrt.LeckImBereich, std::optional<bool>(true));
    ErgebnisZeile leer;
    LeckkarteEintragen(leer, karte, aufgabe);
    EXPECT_FALSE(leer.Flaeche90);
    EXPECT_FALSE(leer.LeckImBereich);
}

TEST(CursorOrtTest, PositionsWithoutValue)
{
    // Pixel 300 of 600 is half of 15 m and pixel 261 of 522 half of 10 m. The numbers are padded
    // to a fixed width, hence the leading blanks.
    EXPECT_EQ(CursorOrtText(15, 10, 300, 261, 600, 522, ","), " 7,50 /  5,00 m");
    // A picture of width 0 gives no text, as the conversion would have to divide by that width.
    EXPECT_FALSE(CursorOrtText(15, 10, 1, 1, 0, 522, ","));
}

TEST(SzenarioDachTest, TakesTheRoofWithTheFieldsLimitsAndHidesItsDrainPoint)
{
    Dach dach;
    const TDachParameter vorher = dach.modell.Dach;
    // Names a roof size but no drain point, so there is no leak to hide. The call must refuse
    // before it changes anything, or half of the scenario would stay in the model.
    TSzenario ohneLeck;
    ohneLeck.SizeHor = 30.0;
    EXPECT_FALSE(SzenarioDachUebernehmen(ohneLeck, dach.modell).has_value());
    EXPECT_EQ(dach.modell.Dach.SizeHor, vorher.SizeHor);

    TSzenario szenario;
    szenario.SizeHor = 20.0;
    szenario.APosHor = 7.5;
    szenario.APosVer = 2.25;
    // This value and the next three lie outside what the fields accept, and each is to be pulled
    // to its nearest limit: 150 to 100, 90 to 70, 800 to the largest grid and 0 to 1.
    szenario.Links = 150.0;
    szenario.APunkt = 90.0;
    szenario.AnzHor = 800;
    szenario.RefreshAnz = 0;
    const auto lecks = SzenarioDachUebernehmen(szenario, dach.modell);
    ASSERT_TRUE(lecks.has_value());
    // The scenario's drain point comes back as the list of hidden leaks and goes from there into
    // UebungAufbauen; it is not written to the model here.
    EXPECT_EQ(*lecks, (std::vector<MeterPunkt> { { 7.5, 2.25 } }));
    EXPECT_EQ(dach.modell.Dach.SizeHor, 20.0);
    EXPECT_EQ(dach.modell.Dach.SizeVer, vorher.SizeVer); // not named: kept
    EXPECT_EQ(dach.modell.Dach.Links, 100.0);
    EXPECT_EQ(dach.modell.Dach.APunkt, 70.0);
    EXPECT_EQ(dach.modell.Raster().AnzHor, MaxRasterPunkte);
    EXPECT_EQ(dach.modell.Iteration.RefreshAnz, 1);
    // The drain point itself stays where it was until the exercise's grid is built.
    EXPECT_EQ(dach.modell.Dach.APosHor, vorher.APosHor);
}
