/*
 * Runs the program start against a real model and its core fields, without a window, and checks
 * what reaches both. The fixture's start method passes a settings record to Starten together with
 * a callback that stands in for the colour set-up and notes what the model and fields hold when it
 * is called. The first tests cover the default settings and that callback; a table of cases then
 * changes a few settings at a time and checks limits, rounding and the drain point. The last test
 * goes the other way and reads settings back out of the model.
 */
#include "model/dach_modell.h"
#include "model/kern_felder.h"
#include "model/programmstart.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace dachvis {
namespace {

class ProgrammstartTest : public testing::Test
{
protected:
    // The callback copies state at the moment it is called, because later steps of the start could
    // change it and a check after the return would not show the order. It captures this, which is
    // fine here since the fixture outlives the call.
    void Starte(const TEinstellungen& werte)
    {
        Starten(modell, felder, werte, [this] {
            ++farbAufrufe;
            farbSchemaBeimAufruf = modell.FarbSchema;
            kriteriumTextBeimAufruf = felder.Text(Feld::AbbruchKriterium);
            anzVerBeimAufruf = raster.AnzVer;
        });
    }

    RasterWert Wert(int x, int y) const { return raster.Werte[RasterIndex(x, y)]; }
    TPunktArt Art(int x, int y) const { return raster.Arten[RasterIndex(x, y)]; }

    // Must stay the first member: raster is bound to it and felder is constructed from it, and
    // members are initialised in order of declaration.
    DachModell modell;
    TRaster& raster = modell.Raster();
    KernFelder felder { modell };
    int farbAufrufe = 0;
    // These copies begin at values that differ from the expected 4, "5" and 150, so a callback
    // that never ran cannot pass as one that saw finished values.
    std::int32_t farbSchemaBeimAufruf = 0;
    std::string kriteriumTextBeimAufruf;
    std::int32_t anzVerBeimAufruf = 0;
};

// With all four edges at 100 the ramps between them are also 100, so every grid cell except the
// drain cell must hold the same value.
TEST_F(ProgrammstartTest, FirstStartWithoutSettingsFile)
{
    Starte(TEinstellungen {});

    // Asserted rather than expected, because the loops and cell positions below hold only for a
    // grid of 150 x 150.
    ASSERT_EQ(raster.AnzHor, 150);
    ASSERT_EQ(raster.AnzVer, 150);
    const RasterWert hundert = ProzentToWert(100);
    // Deviations are counted so that a wrong rebuild gives one failure, not up to 22499 messages.
    int abweichend = 0;
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 150; ++x) {
            // The drain cell holds its own value of 0. Its position follows from 150 * 6 / 15 = 60
            // and 150 * 6 / 10 = 90.
            if (x == 60 && y == 90)
                continue;
            abweichend += Wert(x, y) != hundert;
        }
    }
    // The edge defaults of 200 were limited before any later rebuild used them.
    EXPECT_EQ(abweichend, 0);
    EXPECT_EQ(Art(60, 90), paAbflussPunkt);
    EXPECT_EQ(Wert(60, 90), 0);
    EXPECT_EQ(Art(0, 0), paKonstantWert);
    // Column 149 is the last of 150, so this cell lies on the right edge.
    EXPECT_EQ(Art(149, 75), paKonstantWert);
    EXPECT_EQ(Art(1, 1), paFrei);
    // Saved from the first rebuild's ramp of 200/200/100/100 when it showed APunkt.
    EXPECT_EQ(modell.Dach.APunktAltWert, ProzentToWert(150));

    EXPECT_EQ(modell.Dach.Links, 100);
    EXPECT_EQ(modell.Dach.Oben, 100);
    EXPECT_EQ(modell.Iteration.MaxIteration, 5000);
    EXPECT_EQ(modell.Iteration.RefreshAnz, 50);
    EXPECT_EQ(modell.Iteration.AbbruchKriterium, 5.0);
    EXPECT_EQ(modell.FarbSchema, 1);

    struct Anzeige
    {
        Feld feld;
        const char* text;
    };
    for (const Anzeige a : { Anzeige { Feld::SizeHor, "15" }, { Feld::SizeVer, "10" },
             { Feld::AKoordHor, "6" }, { Feld::AKoordVer, "6" }, { Feld::W_Links, "100" },
             { Feld::W_Oben, "100" }, { Feld::W_Rechts, "100" }, { Feld::W_Unten, "100" },
             { Feld::W_Apunkt, "0" }, { Feld::AnzHor, "150" }, { Feld::AnzVer, "150" },
             { Feld::MaxIter, "5000" }, { Feld::Refresh, "50" }, { Feld::AbbruchKriterium, "5" } })
        EXPECT_EQ(felder.Text(a.feld), a.text) << static_cast<int>(a.feld);
}

// A scheme other than the default 1 shows that the setting is already in the model when the
// colours are set up. The criterion text and the row count show the same for the fields and the
// grid.
TEST_F(ProgrammstartTest, ColoursAreSetUpOnceAfterTheFieldsAndBeforeTheLastRebuild)
{
    TEinstellungen werte;
    werte.FarbSchema = 4;
    Starte(werte);

    EXPECT_EQ(farbAufrufe, 1);
    EXPECT_EQ(farbSchemaBeimAufruf, 4);
    EXPECT_EQ(kriteriumTextBeimAufruf, "5");
    EXPECT_EQ(anzVerBeimAufruf, 150);
}

TEST_F(ProgrammstartTest, RunsWithoutColourSetUp)
{
    // The empty last argument means there is nothing to call. The drain cell shows that the start
    // still ran through to a built grid.
    Starten(modell, felder, TEinstellungen {}, {});
    EXPECT_EQ(Art(60, 90), paAbflussPunkt);
}

// One case of the table: setzen alters a record of default settings before the start, pruefen
// checks model and fields after it. The name becomes part of the test name, so it must be unique
// and hold only letters, digits and underscores.
struct StartFall
{
    const char* name;
    std::function<void(TEinstellungen&)> setzen;
    std::function<void(const DachModell&, const KernFelder&)> pruefen;
};

// Takes only the parameter interface as second base. TestWithParam would bring in testing::Test a
// second time, beside the one from the fixture.
class StartWerteTest : public ProgrammstartTest, public testing::WithParamInterface<StartFall>
{
};

TEST_P(StartWerteTest, ValuesPassThroughTheFields)
{
    TEinstellungen werte;
    GetParam().setzen(werte);
    Starte(werte);
    GetParam().pruefen(modell, felder);
}

// A free function, since the check lambdas capture nothing and cannot use the fixture's helpers.
RasterWert WertBei(const DachModell& m, int x, int y)
{
    return m.Raster().Werte[RasterIndex(x, y)];
}

// Goes over the whole array, not just the visible grid, so a result of 0 also rules out a drain
// point placed beyond the edges.
int AbflussPunkte(const DachModell& m)
{
    int n = 0;
    for (const auto a : m.Raster().Arten)
        n += a == paAbflussPunkt;
    return n;
}

INSTANTIATE_TEST_SUITE_P(Faelle, StartWerteTest,
    testing::Values(StartFall { "APunkt80", [](TEinstellungen& w) { w.APunkt = 80; },
                        [](const DachModell& m, const KernFelder& f) {
                            // The limit of 70 must show up in the model, in the text and in the
                            // built cell alike; a limit applied after the last rebuild would leave
                            // the cell at 80.
                            EXPECT_EQ(m.Dach.APunkt, 70);
                            EXPECT_EQ(f.Text(Feld::W_Apunkt), "70");
                            EXPECT_EQ(WertBei(m, 60, 90), ProzentToWert(70));
                        } },
        StartFall { "SizeRounded", [](TEinstellungen& w) { w.SizeHor = 12.346; },
            [](const DachModell& m, const KernFelder& f) {
                EXPECT_EQ(m.Dach.SizeHor, 12.35);
                EXPECT_EQ(f.Text(Feld::SizeHor), "12.35");
                EXPECT_EQ(m.Dach.APunktHor, 73); // Round(150 * 6 / 12.35) = Round(72.87)
            } },
        StartFall { "Refresh0", [](TEinstellungen& w) { w.RefreshAnz = 0; },
            [](const DachModell& m, const KernFelder&) { EXPECT_EQ(m.Iteration.RefreshAnz, 1); } },
        StartFall { "Refresh5000", [](TEinstellungen& w) { w.RefreshAnz = 5000; },
            [](const DachModell& m, const KernFelder&) {
                EXPECT_EQ(m.Iteration.RefreshAnz, 1000);
            } },
        StartFall { "MaxIteration0", [](TEinstellungen& w) { w.MaxIteration = 0; },
            [](const DachModell& m, const KernFelder& f) {
                EXPECT_EQ(m.Iteration.MaxIteration, 0);
                EXPECT_EQ(f.Text(Feld::MaxIter), "0");
            } },
        StartFall { "MaxIterationAboveLimit", [](TEinstellungen& w) { w.MaxIteration = 200000; },
            [](const DachModell& m, const KernFelder&) {
                EXPECT_EQ(m.Iteration.MaxIteration, 100000);
            } },
        StartFall { "ResolutionBeyondTheArrays",
            [](TEinstellungen& w) {
                w.AnzHor = 1000;
                w.AnzVer = 100000;
            },
            [](const DachModell& m, const KernFelder& f) {
                // The texts read 500 while the model holds 499, so the two must be checked
                // separately. The last row and column are then 498, and the drain point lands
                // inside at Round(199.6) = 200 and Round(299.4) = 299.
                EXPECT_EQ(m.Raster().AnzHor, 499);
                EXPECT_EQ(m.Raster().AnzVer, 499);
                EXPECT_EQ(f.Text(Feld::AnzHor), "500");
                EXPECT_EQ(f.Text(Feld::AnzVer), "500");
                EXPECT_EQ(m.Raster().Arten[RasterIndex(498, 498)], paKonstantWert);
                EXPECT_EQ(AbflussPunkte(m), 1);
            } },
        StartFall { "DrainPointOnTheRightBorder",
            [](TEinstellungen& w) {
                w.APosHor = 15;
                w.SizeHor = 15;
            },
            [](const DachModell& m, const KernFelder&) {
                // 150 * 15 / 15 = 150 is one column past the last grid column, yet still inside
                // the array, so the point is placed.
                EXPECT_EQ(m.Dach.APunktHor, 150);
                EXPECT_EQ(m.Raster().Arten[RasterIndex(150, 90)], paAbflussPunkt);
            } },
        StartFall { "NegativePosition", [](TEinstellungen& w) { w.APosHor = -2; },
            [](const DachModell& m, const KernFelder& f) {
                EXPECT_EQ(m.Dach.APosHor, -2);
                EXPECT_EQ(f.Text(Feld::AKoordHor), "-2");
                // 150 * -2 / 15 = -20: the computed column is kept in the model although no cell
                // can be marked for it.
                EXPECT_EQ(m.Dach.APunktHor, -20);
                EXPECT_EQ(AbflussPunkte(m), 0);
            } },
        StartFall { "NegativeEdge", [](TEinstellungen& w) { w.Unten = -5; },
            [](const DachModell& m, const KernFelder&) {
                EXPECT_EQ(m.Dach.Unten, -5);
                EXPECT_EQ(WertBei(m, 75, 149), ProzentToWert(-5));
            } },
        StartFall { "SchemeOutsideTheList", [](TEinstellungen& w) { w.FarbSchema = 7; },
            [](const DachModell& m, const KernFelder&) { EXPECT_EQ(m.FarbSchema, 7); } }),
    [](const testing::TestParamInfo<StartFall>& info) { return info.param.name; });

// After the start, two fields are edited so that text and model differ: "500" is stored as 499,
// and an empty text leaves the earlier 50 in place.
TEST_F(ProgrammstartTest, ExitWritesTheModelsValuesNotTheFieldTexts)
{
    TEinstellungen werte;
    werte.SizeHor = 12.346;
    werte.AbbruchKriterium = 2.37;
    werte.FarbSchema = 3;
    Starte(werte);
    felder.Eingeben(Feld::AnzHor, "500");
    felder.Eingeben(Feld::Refresh, "");

    const TEinstellungen aus = EinstellungenAusModell(modell);

    EXPECT_EQ(aus.AnzHor, 499);
    EXPECT_EQ(aus.AnzVer, 150);
    EXPECT_EQ(aus.RefreshAnz, 50);
    EXPECT_EQ(aus.MaxIteration, 5000);
    EXPECT_EQ(aus.AbbruchKriterium, 2.37);
    EXPECT_EQ(aus.FarbSchema, 3);
    EXPECT_EQ(aus.SizeHor, 12.35);
    EXPECT_EQ(aus.SizeVer, 10);
    EXPECT_EQ(aus.APosHor, 6);
    EXPECT_EQ(aus.APosVer, 6);
    EXPECT_EQ(aus.Links, 100);
    EXPECT_EQ(aus.Oben, 100);
    EXPECT_EQ(aus.Rechts, 100);
    EXPECT_EQ(aus.Unten, 100);
    EXPECT_EQ(aus.APunkt, 0);
}

} // namespace
} // namespace dachvis
