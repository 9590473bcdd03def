#include "analyse/leck_karte.h"
#include "analyse/messungen.h"
#include "display/sonden.h"
#include "model/direkt_loesung.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <random>
#include <variant>
#include <vector>

namespace dachvis {
namespace {

// A roof of nx x ny points on a 1 m grid spacing per point: edges 100/80/60/90 %, interior
// free, the drain point (5 %) at (ax, ay).
struct TestDach
{
    std::unique_ptr<TRaster> Raster = std::make_unique<TRaster>();
    TDachParameter Dach;

    TestDach(int nx, int ny, int ax, int ay)
    {
        TRaster& r = *Raster;
        r.AnzHor = nx;
        r.AnzVer = ny;
        Dach.SizeHor = nx;
        Dach.SizeVer = ny;
        Dach.Links = 100;
        Dach.Rechts = 80;
        Dach.Oben = 60;
        Dach.Unten = 90;
        Dach.APunkt = 5;
        Dach.APunktHor = ax;
        Dach.APunktVer = ay;
        for (int y = 0; y < ny; ++y) {
            for (int x = 0; x < nx; ++x) {
                const double v = x == 0 ? Dach.Links
                    : x == nx - 1       ? Dach.Rechts
                    : y == 0            ? Dach.Oben
                    : y == ny - 1       ? Dach.Unten
                                        : 70.0;
                const bool rand = x == 0 || y == 0 || x == nx - 1 || y == ny - 1;
                Setzen(x, y, rand ? paKonstantWert : paFrei, v);
            }
        }
        Setzen(ax, ay, paAbflussPunkt, Dach.APunkt);
    }

    void Setzen(int x, int y, TPunktArt art, double prozent)
    {
        Raster->Arten[RasterIndex(x, y)] = art;
        Raster->Werte[RasterIndex(x, y)] = ProzentToWert(prozent);
    }

    // Disturbances of every kind on a roof of at least 12 x 9: a constant block, an
    // inner-edge wall (neighbouring wall cells share free neighbours), flowing cells, and an
    // inner-edge cell inside the flowing ones whose only counted neighbour is one free cell.
    void MitStoerungen()
    {
        Setzen(2, 2, paKonstantWert, 40);
        Setzen(3, 2, paKonstantWert, 40);
        Setzen(2, 3, paKonstantWert, 40);
        for (int x = 6; x <= 9; ++x)
            Setzen(x, 6, paInnenRand, 30);
        Setzen(9, 5, paInnenRand, 30);
        for (const auto& [x, y] :
            { std::pair { 4, 4 }, { 5, 4 }, { 6, 4 }, { 4, 5 }, { 4, 6 }, { 5, 6 }, { 6, 6 } })
            Setzen(x, y, paFliessend, 10.0 + 3 * x + y);
        Setzen(5, 5, paInnenRand, 55);
    }
};

// The roof with the leak at q, solved independently: the sweep's rule as stated (a free cell
// the mean of its eight neighbours, an inner-edge cell the mean of its free and constant ones,
// the leak a drain-point cell), every equation in its own form, dense Gaussian elimination in
// long double. Returns the value of every cell in percent.
std::vector<double> LeckFeld(const TestDach& t, int qx, int qy)
{
    TRaster r = *t.Raster;
    const int nx = r.AnzHor;
    const int ny = r.AnzVer;
    r.Arten[RasterIndex(t.Dach.APunktHor, t.Dach.APunktVer)] = paFrei;
    r.Arten[RasterIndex(qx, qy)] = paAbflussPunkt;
    r.Werte[RasterIndex(qx, qy)] = ProzentToWert(t.Dach.APunkt);
    const auto zaehlt = [&](int i, int j) {
        return r.Arten[i] == paFrei || (r.Arten[j] == paFrei || r.Arten[j] == paKonstantWert);
    };
    std::vector<int> nummer(RasterZellen, -1);
    std::vector<int> zellen;
    for (int y = 1; y < ny - 1; ++y) {
        for (int x = 1; x < nx - 1; ++x) {
            const int i = RasterIndex(x, y);
            int anzahl = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    anzahl += (dx || dy) && zaehlt(i, RasterIndex(x + dx, y + dy));
            if (r.Arten[i] == paFrei || (r.Arten[i] == paInnenRand && anzahl > 0)) {
                nummer[i] = static_cast<int>(zellen.size());
                zellen.push_back(i);
            }
        }
    }
    const std::size_t n = zellen.size();
    std::vector<std::vector<long double>> m(n, std::vector<long double>(n + 1, 0.0L));
    for (std::size_t k = 0; k < n; ++k) {
        const int i = zellen[k];
        std::vector<int> gezaehlt;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && zaehlt(i, i + dx + RasterStride * dy))
                    gezaehlt.push_back(i + dx + RasterStride * dy);
        m[k][k] = 1;
        for (const int j : gezaehlt) {
            const long double gewicht = 1.0L / gezaehlt.size();
            if (nummer[j] >= 0)
                m[k][nummer[j]] -= gewicht;
            else
                m[k][n] += gewicht * r.Werte[j];
        }
    }
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t p = c;
        for (std::size_t a = c + 1; a < n; ++a)
            if (std::fabs(m[a][c]) > std::fabs(m[p][c]))
                p = a;
        std::swap(m[c], m[p]);
        for (std::size_t a = 0; a < n; ++a) {
            if (a == c || m[a][c] == 0)
                continue;
            const long double f = m[a][c] / m[c][c];
            for (std::size_t t2 = c; t2 <= n; ++t2)
                m[a][t2] -= f * m[c][t2];
        }
    }
    std::vector<double> feld(static_cast<std::size_t>(nx * ny));
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            const int i = RasterIndex(x, y);
            const long double v = nummer[i] >= 0 ? m[nummer[i]][n] / m[nummer[i]][nummer[i]]
                                                 : static_cast<long double>(r.Werte[i]);
            feld[static_cast<std::size_t>(x + nx * y)] = static_cast<double>(v / WertEinsProzent);
        }
    }
    return feld;
}

struct VergleichsFall
{
    int Nx;
    int Ny;
    bool Stoerungen;
    double Sigma;
};

class GegenVollLoesung : public ::testing::TestWithParam<VergleichsFall>
{
};

// Every candidate solved on its own: the shortcut predicts the same probe values, the same
// steps and the same probabilities.
TEST_P(GegenVollLoesung, GleicheStufenUndWahrscheinlichkeiten)
{
    const VergleichsFall fall = GetParam();
    TestDach t(fall.Nx, fall.Ny, 3, fall.Ny - 3);
    if (fall.Stoerungen)
        t.MitStoerungen();
    // Probe pairs about the roof, one of them on the flowing and one on the inner-edge cells,
    // with the steps a leak at (8, 3) gives, the first one off by a box.
    std::vector<SondenMessung> messungen {
        { 2.5, 1.5, 3.5, 1.5, 0 },
        { 8.2, 4.1, 8.2, 5.3, 0 },
        { 5.5, 5.5, 6.5, 5.5, 0 },
        { 1.2, 7.7, 10.9, 3.4, 0 },
        { 7.5, 6.5, 7.5, 7.5, 0 },
    };
    {
        const auto feld = LeckFeld(t, 8, 3);
        const auto wert = [&](double x, double y) {
            return feld[static_cast<std::size_t>(SondenPunkt(x, t.Dach.SizeHor, fall.Nx)
                + fall.Nx * SondenPunkt(y, t.Dach.SizeVer, fall.Ny))];
        };
        for (SondenMessung& m : messungen)
            m.Stufe = StufeFuerDifferenz(wert(m.RHor, m.RVer) - wert(m.GHor, m.GVer));
        messungen[0].Stufe += messungen[0].Stufe < 8 ? 1 : -1;
    }
    const LeckKarte karte = LeckKarteBerechnen(*t.Raster, t.Dach, messungen, fall.Sigma);
    ASSERT_EQ(karte.Status, LeckStatus::Fertig);
    EXPECT_EQ(karte.Abgeschnitten, 0);

    std::vector<RasterPunkt> punkte;
    for (const SondenMessung& m : messungen) {
        punkte.push_back({ SondenPunkt(m.RHor, t.Dach.SizeHor, fall.Nx),
            SondenPunkt(m.RVer, t.Dach.SizeVer, fall.Ny) });
        punkte.push_back({ SondenPunkt(m.GHor, t.Dach.SizeHor, fall.Nx),
            SondenPunkt(m.GVer, t.Dach.SizeVer, fall.Ny) });
    }
    const LeckVorhersage vorhersage = LeckVorhersagen(*t.Raster, t.Dach, punkte);
    ASSERT_EQ(vorhersage.Status, LeckStatus::Fertig);

    std::vector<double> erwartet(static_cast<std::size_t>(fall.Nx * fall.Ny), 0.0);
    int kandidaten = 0;
    for (int y = 1; y < fall.Ny - 1; ++y) {
        for (int x = 1; x < fall.Nx - 1; ++x) {
            const auto art = t.Raster->Arten[RasterIndex(x, y)];
            if (art != paFrei && art != paAbflussPunkt)
                continue;
            const std::size_t c = static_cast<std::size_t>(kandidaten++);
            ASSERT_LT(c, vorhersage.Kandidaten.size());
            ASSERT_EQ(vorhersage.Kandidaten[c].Spalte, x);
            ASSERT_EQ(vorhersage.Kandidaten[c].Zeile, y);
            const auto feld = LeckFeld(t, x, y);
            double p = 1;
            for (std::size_t m = 0; m < messungen.size(); ++m) {
                const auto wert = [&](std::size_t k) {
                    return feld[static_cast<std::size_t>(
                        punkte[k].Spalte + fall.Nx * punkte[k].Zeile)];
                };
                const double r = wert(2 * m);
                const double g = wert(2 * m + 1);
                ASSERT_NEAR(vorhersage.Werte[2 * m][c], r, 1e-9) << x << "," << y;
                ASSERT_NEAR(vorhersage.Werte[2 * m + 1][c], g, 1e-9) << x << "," << y;
                EXPECT_EQ(
                    StufeFuerDifferenz(vorhersage.Werte[2 * m][c] - vorhersage.Werte[2 * m + 1][c]),
                    StufeFuerDifferenz(r - g));
                p *= StufenWahrscheinlichkeit(messungen[m].Stufe, r - g, fall.Sigma);
            }
            erwartet[static_cast<std::size_t>(x + fall.Nx * y)] = p;
        }
    }
    EXPECT_EQ(karte.Kandidaten, kandidaten);
    double summe = 0;
    for (const double p : erwartet)
        summe += p;
    ASSERT_GT(summe, 0);
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_NEAR(karte.Wahrscheinlichkeit[i], erwartet[i] / summe, 1e-12) << i;
}

INSTANTIATE_TEST_SUITE_P(KleineDaecher, GegenVollLoesung,
    ::testing::Values(VergleichsFall { 12, 9, false, 1.0 }, VergleichsFall { 12, 9, true, 1.0 },
        VergleichsFall { 15, 15, true, 1.0 }, VergleichsFall { 15, 15, true, 3.0 },
        VergleichsFall { 13, 11, true, 0.4 }));

// The bar's rule for real differences agrees with VergleichsWert on grid values, and the
// step probabilities of a difference make a distribution.
TEST(LeckStufen, WieDerBalkenUndVerteilt)
{
    std::mt19937 zufall(7);
    std::uniform_int_distribution<RasterWert> wert(-2 * 819200, 2 * 819200);
    for (int k = 0; k < 20000; ++k) {
        const RasterWert r = wert(zufall);
        const RasterWert g = k % 3 == 0 ? r + (wert(zufall) % 40000) : wert(zufall);
        ASSERT_EQ(StufeFuerDifferenz(static_cast<double>(std::int64_t { r } - g) / WertEinsProzent),
            VergleichsWert(r, g))
            << r << " " << g;
    }
    for (const double d : { -150.0, -49.0, -3.2, -0.4, 0.0, 2.49, 2.51, 13.0, 48.6, 120.0 }) {
        for (const double sigma : { 0.0, 0.3, 1.0, 5.0 }) {
            double summe = 0;
            for (int s = -8; s <= 8; ++s)
                summe += StufenWahrscheinlichkeit(s, d, sigma);
            EXPECT_NEAR(summe, 1.0, 1e-12) << d << " " << sigma;
        }
    }
    // Differences below 2.5 % light no box; 3 % lights one.
    EXPECT_EQ(StufeFuerDifferenz(2.4), 0);
    EXPECT_EQ(StufeFuerDifferenz(-3.0), -1);
    EXPECT_NEAR(StufenWahrscheinlichkeit(0, 0.0, 1.0), std::erf(2.5 / std::sqrt(2.0)), 1e-15);
}

// The probes read the grid point SondeSetzen gives for the same position through the pixels.
TEST(LeckStufen, SondenPunktWieSondeSetzen)
{
    auto raster = std::make_unique<TRaster>();
    raster->AnzHor = 37;
    raster->AnzVer = 23;
    for (int i = 0; i < RasterZellen; ++i)
        raster->Werte[static_cast<std::size_t>(i)] = i;
    const double sizeHor = 18.5;
    const double sizeVer = 11.5;
    // A paint area of sizeHor * 20 pixels: every pixel stands for an exact position.
    const int breite = 370;
    const int hoehe = 230;
    for (int x = 0; x < breite; x += 3) {
        for (int y = 0; y < hoehe; y += 7) {
            TSonde sonde;
            SondeSetzen(sonde, *raster, sizeHor, sizeVer, x, y, breite, hoehe);
            const int spalte = SondenPunkt(sonde.PosHor, sizeHor, raster->AnzHor);
            const int zeile = SondenPunkt(sonde.PosVer, sizeVer, raster->AnzVer);
            ASSERT_EQ(RasterIndex(spalte, zeile), sonde.Wert) << x << " " << y;
        }
    }
    EXPECT_EQ(SondenPunkt(sizeHor, sizeHor, raster->AnzHor), raster->AnzHor - 1);
}

// Readings simulated along walks toward the lower probe, with the noise the map assumes: the
// true leak lies in the 90 % region about as often as it says. Measured: 92.0 % of 200 walks
// on the plain roof and 93.5 % with disturbances (seeds as below); the band is about three
// standard deviations of a share of 200 around 90 %.
TEST(LeckKalibrierung, NeunzigProzentBereichTrifft)
{
    for (const bool stoerungen : { false, true }) {
        TestDach t(24, 18, 3, 3);
        if (stoerungen)
            t.MitStoerungen();
        std::vector<RasterPunkt> kandidaten;
        for (int y = 1; y < 17; ++y)
            for (int x = 1; x < 23; ++x)
                if (t.Raster->Arten[RasterIndex(x, y)] == paFrei
                    || t.Raster->Arten[RasterIndex(x, y)] == paAbflussPunkt)
                    kandidaten.push_back({ x, y });
        std::mt19937 zufall(stoerungen ? 11 : 5);
        std::normal_distribution<double> rauschen(0.0, 1.0);
        constexpr int Wege = 200;
        int treffer = 0;
        for (int weg = 0; weg < Wege; ++weg) {
            const RasterPunkt leck = kandidaten[std::uniform_int_distribution<std::size_t>(
                0, kandidaten.size() - 1)(zufall)];
            // The roof with the leak, as the program's own direct solve sets it.
            TRaster mitLeck = *t.Raster;
            mitLeck.Arten[RasterIndex(3, 3)] = paFrei;
            mitLeck.Arten[RasterIndex(leck.Spalte, leck.Zeile)] = paAbflussPunkt;
            mitLeck.Werte[RasterIndex(leck.Spalte, leck.Zeile)] = ProzentToWert(t.Dach.APunkt);
            ASSERT_EQ(DirektLoesen(mitLeck).Status, DirektStatus::Exakt);
            const auto wert = [&](double x, double y) {
                return WertToProzent(
                    mitLeck.Werte[RasterIndex(SondenPunkt(x, 24, 24), SondenPunkt(y, 18, 18))]);
            };
            double x = std::uniform_real_distribution<double>(2, 21)(zufall);
            double y = std::uniform_real_distribution<double>(2, 15)(zufall);
            std::vector<SondenMessung> messungen;
            for (int k = 0; k < 6; ++k) {
                const bool waagrecht = k % 2 == 0;
                SondenMessung m { x, y, waagrecht ? x + 1 : x, waagrecht ? y : y + 1, 0 };
                const double d = wert(m.RHor, m.RVer) - wert(m.GHor, m.GVer);
                m.Stufe = StufeFuerDifferenz(d + rauschen(zufall));
                messungen.push_back(m);
                // On toward the lower probe, two metres, kept on the roof.
                const double richtung = m.Stufe < 0 ? -1.0 : m.Stufe > 0 ? 1.0 : 0.0;
                if (waagrecht)
                    x = std::clamp(x + 2 * richtung, 0.5, 22.5);
                else
                    y = std::clamp(y + 2 * richtung, 0.5, 16.5);
            }
            const LeckKarte karte = LeckKarteBerechnen(*t.Raster, t.Dach, messungen, 1.0);
            ASSERT_EQ(karte.Status, LeckStatus::Fertig);
            treffer += std::any_of(karte.Bereich90.begin(), karte.Bereich90.end(),
                [&](RasterPunkt p) { return p.Spalte == leck.Spalte && p.Zeile == leck.Zeile; });
        }
        const double anteil = static_cast<double>(treffer) / Wege;
        EXPECT_GE(anteil, 0.80) << "mit Störungen: " << stoerungen;
        EXPECT_LE(anteil, 0.97) << "mit Störungen: " << stoerungen;
        std::printf(
            "Anteil im 90-%%-Bereich (%s): %.3f\n", stoerungen ? "Störungen" : "frei", anteil);
    }
}

TEST(LeckKarte, DerBereichHaeltNeunzigProzentUndIstKlein)
{
    TestDach t(20, 14, 4, 4);
    const std::vector<SondenMessung> messungen { { 3.5, 6.5, 4.5, 6.5, -2 },
        { 5.5, 3.5, 5.5, 4.5, 3 } };
    const LeckKarte karte = LeckKarteBerechnen(*t.Raster, t.Dach, messungen);
    ASSERT_EQ(karte.Status, LeckStatus::Fertig);
    double summe = 0;
    double imBereich = 0;
    for (const double p : karte.Wahrscheinlichkeit)
        summe += p;
    for (const RasterPunkt p : karte.Bereich90)
        imBereich += karte.Wahrscheinlichkeit[static_cast<std::size_t>(p.Spalte + 20 * p.Zeile)];
    EXPECT_NEAR(summe, 1.0, 1e-12);
    EXPECT_GE(imBereich, 0.9);
    // Without its last point the region holds less than 90 %.
    const RasterPunkt letzter = karte.Bereich90.back();
    EXPECT_LT(imBereich
            - karte.Wahrscheinlichkeit[static_cast<std::size_t>(
                letzter.Spalte + 20 * letzter.Zeile)],
        0.9);
    EXPECT_DOUBLE_EQ(karte.Flaeche90, static_cast<double>(karte.Bereich90.size()) * 1.0);
    const double groesste
        = *std::max_element(karte.Wahrscheinlichkeit.begin(), karte.Wahrscheinlichkeit.end());
    EXPECT_EQ(karte.Wahrscheinlichkeit[static_cast<std::size_t>(
                  karte.Wahrscheinlichster.Spalte + 20 * karte.Wahrscheinlichster.Zeile)],
        groesste);
    // No leak on the edge.
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(karte.Wahrscheinlichkeit[static_cast<std::size_t>(x)], 0.0);
}

TEST(LeckKarte, OhneMessungGleichverteiltUndFlaecheInQuadratmetern)
{
    TestDach t(12, 9, 4, 4);
    // 6 m x 4.5 m: each point stands for 0.5 m x 0.5 m.
    t.Dach.SizeHor = 6;
    t.Dach.SizeVer = 4.5;
    const LeckKarte karte = LeckKarteBerechnen(*t.Raster, t.Dach, {});
    ASSERT_EQ(karte.Status, LeckStatus::Fertig);
    EXPECT_EQ(karte.Kandidaten, 10 * 7);
    EXPECT_NEAR(karte.Wahrscheinlichkeit[RasterIndex(0, 0) + 4 + 12 * 4], 1.0 / 70, 1e-15);
    EXPECT_EQ(karte.Bereich90.size(), 63u);
    EXPECT_DOUBLE_EQ(karte.Flaeche90, 63 * 0.25);
}

TEST(LeckKarte, WidersprechendeMessungenErklaertKeinPunkt)
{
    TestDach t(12, 9, 4, 4);
    const std::vector<SondenMessung> messungen { { 2.5, 2.5, 3.5, 2.5, 4 },
        { 2.5, 2.5, 3.5, 2.5, -4 } };
    const LeckKarte ohneRauschen = LeckKarteBerechnen(*t.Raster, t.Dach, messungen, 0.0);
    EXPECT_EQ(ohneRauschen.Status, LeckStatus::NichtErklaert);
    EXPECT_TRUE(ohneRauschen.Wahrscheinlichkeit.empty());
    EXPECT_TRUE(ohneRauschen.Bereich90.empty());
    // With noise the same readings are merely unlikely.
    EXPECT_EQ(LeckKarteBerechnen(*t.Raster, t.Dach, messungen, 1.0).Status, LeckStatus::Fertig);
}

TEST(LeckKarte, UngueltigeEingabeNenntDieMessung)
{
    TestDach t(12, 9, 4, 4);
    std::vector<SondenMessung> messungen { { 2.5, 2.5, 3.5, 2.5, 1 }, { 2.5, 2.5, 12.5, 2.5, 1 } };
    LeckKarte karte = LeckKarteBerechnen(*t.Raster, t.Dach, messungen);
    EXPECT_EQ(karte.Status, LeckStatus::UngueltigeEingabe);
    EXPECT_EQ(karte.UngueltigeMessung, std::optional<std::size_t> { 1 });
    messungen[1] = { 2.5, 2.5, 3.5, 2.5, 9 };
    EXPECT_EQ(LeckKarteBerechnen(*t.Raster, t.Dach, messungen).UngueltigeMessung,
        std::optional<std::size_t> { 1 });
    messungen.pop_back();
    EXPECT_EQ(LeckKarteBerechnen(*t.Raster, t.Dach, messungen, -1.0).Status,
        LeckStatus::UngueltigeEingabe);
    // A roof with every interior cell fixed has nowhere for a leak.
    for (int y = 1; y < 8; ++y)
        for (int x = 1; x < 11; ++x)
            t.Setzen(x, y, paKonstantWert, 50);
    EXPECT_EQ(
        LeckKarteBerechnen(*t.Raster, t.Dach, messungen).Status, LeckStatus::UngueltigeEingabe);
}

TEST(LeckKarte, AbbrechenVorherGibtAbgebrochen)
{
    TestDach t(30, 30, 4, 4);
    std::atomic<bool> halt { true };
    LeckSteuerung steuerung;
    steuerung.Abbrechen = &halt;
    const LeckKarte karte = LeckKarteBerechnen(*t.Raster, t.Dach, {}, 1.0, steuerung);
    EXPECT_EQ(karte.Status, LeckStatus::Abgebrochen);
    EXPECT_TRUE(karte.Wahrscheinlichkeit.empty());
}

// Stopped once the probe points' solves have begun (they share two threads): the map says so
// and holds nothing; let run, the same call finishes.
TEST(LeckKarte, AbbrechenWaehrendDerSondenpunkteGibtAbgebrochen)
{
    TestDach t(30, 30, 4, 4);
    std::vector<SondenMessung> messungen;
    for (int k = 0; k < 6; ++k)
        messungen.push_back({ 3.5 + 3 * k, 6.5, 4.5 + 3 * k, 6.5, 0 });
    for (const bool abbrechen : { false, true }) {
        SCOPED_TRACE(abbrechen);
        std::atomic<bool> halt { false };
        double hoechsterAnteil = 0;
        LeckSteuerung steuerung;
        steuerung.Abbrechen = &halt;
        // The probe points come after the model, at 70 % of the way.
        steuerung.Fortschritt = [&](double anteil) {
            hoechsterAnteil = std::max(hoechsterAnteil, anteil);
            if (abbrechen && anteil >= 0.7)
                halt = true;
        };
        const LeckKarte karte = LeckKarteBerechnen(*t.Raster, t.Dach, messungen, 1.0, steuerung);
        EXPECT_EQ(karte.Status, abbrechen ? LeckStatus::Abgebrochen : LeckStatus::Fertig);
        EXPECT_EQ(karte.Wahrscheinlichkeit.empty(), abbrechen);
        EXPECT_EQ(hoechsterAnteil, abbrechen ? 0.7 : 1.0);
    }
}

// A free cell P walled in by inner-edge cells whose other neighbours are all flowing (which an
// inner edge does not count), joined to the roof only through the inner-edge cells' one free
// neighbour q. A leak at q is a drain-point cell, which the inner edges do not count either:
// P and its wall would be held by no fixed value, so q is no candidate. P itself is one.
TEST(LeckKarte, EinLeckDasEineTascheAbschneidetZaehltNicht)
{
    TestDach t(12, 9, 2, 6);
    for (int y = 2; y <= 6; ++y)
        for (int x = 4; x <= 8; ++x)
            t.Setzen(x, y, paFliessend, 10 + x);
    for (int y = 3; y <= 5; ++y)
        for (int x = 5; x <= 7; ++x)
            t.Setzen(x, y, paInnenRand, 50);
    t.Setzen(6, 4, paFrei, 70);
    t.Setzen(4, 4, paFrei, 70);
    const LeckKarte karte = LeckKarteBerechnen(*t.Raster, t.Dach, {});
    ASSERT_EQ(karte.Status, LeckStatus::Fertig);
    EXPECT_EQ(karte.Abgeschnitten, 1);
    // 10 x 7 interior cells, 25 in the block of which 2 free; q left out.
    EXPECT_EQ(karte.Kandidaten, 70 - 25 + 2 - 1);
    EXPECT_EQ(karte.Wahrscheinlichkeit[4 + 12 * 4], 0.0);
    EXPECT_GT(karte.Wahrscheinlichkeit[6 + 12 * 4], 0.0);
}

TEST(LeckVorschlag, EinPaarAufDemDachDasDenBereichVerkleinert)
{
    TestDach t(16, 12, 4, 4);
    const std::vector<SondenMessung> messungen { { 8.5, 6.5, 9.5, 6.5, -1 } };
    const MessVorschlag v = NaechsteMessung(*t.Raster, t.Dach, messungen);
    ASSERT_EQ(v.Status, LeckStatus::Fertig);
    EXPECT_GT(v.GeprueftePaare, 10);
    EXPECT_TRUE(MessungAufDach(v.Paar, 16, 12));
    EXPECT_NEAR(std::hypot(v.Paar.GHor - v.Paar.RHor, v.Paar.GVer - v.Paar.RVer), 1.0, 1e-12);
    EXPECT_GT(v.ErwarteteFlaeche90, 0);
    EXPECT_LT(v.ErwarteteFlaeche90, v.Flaeche90Jetzt);
}

// Bad files: the error names the line and what is wrong; nothing is read.
struct DateiFall
{
    const char* Text;
    MessFehlerArt Art;
    int Zeile;
    int Spalte;
};

class MessDateiFehler : public ::testing::TestWithParam<DateiFall>
{
};

TEST_P(MessDateiFehler, NenntZeileUndArt)
{
    const DateiFall fall = GetParam();
    const MessLesung lesung = MessungenAusText(fall.Text, "messung.csv", 10, 8);
    ASSERT_TRUE(std::holds_alternative<MessFehler>(lesung));
    const MessFehler& f = std::get<MessFehler>(lesung);
    EXPECT_EQ(f.Datei, "messung.csv");
    EXPECT_EQ(f.Art, fall.Art);
    EXPECT_EQ(f.Zeile, fall.Zeile);
    EXPECT_EQ(f.Spalte, fall.Spalte);
    EXPECT_NE(
        MessFehlerText(f).find(f.Art == MessFehlerArt::KeineMessung ? "messung.csv" : "Zeile "),
        std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Dateien, MessDateiFehler,
    ::testing::Values(
        DateiFall { "r_x,r_y,g_x,g_y,stufe\n1,1,2,1,0\n", MessFehlerArt::KopfFalsch, 1, 0 },
        DateiFall { "", MessFehlerArt::KopfFalsch, 1, 0 },
        DateiFall { "r_x_m,r_y_m,g_x_m,g_y_m,stufe\n1,1,2,1,0\n1,1,2,1\n",
            MessFehlerArt::SpaltenAnzahl, 3, 0 },
        DateiFall {
            "r_x_m,r_y_m,g_x_m,g_y_m,stufe\n1,1,2,1,0,4\n", MessFehlerArt::SpaltenAnzahl, 2, 0 },
        DateiFall { "r_x_m,r_y_m,g_x_m,g_y_m,stufe\r\n1,1,2,1,0\r\n1,1,2,1,0\r\n1,1,2,1,0\r\n1,1x,"
                    "2,1,0\r\n",
            MessFehlerArt::KeineZahl, 5, 2 },
        DateiFall { "r_x_m,r_y_m,g_x_m,g_y_m,stufe\n1,1,2,1,0\n1,1,2,1,1.5\n",
            MessFehlerArt::KeineZahl, 3, 5 },
        DateiFall { "r_x_m,r_y_m,g_x_m,g_y_m,stufe\n1,1,2,1,0\n1,1,nan,1,0\n",
            MessFehlerArt::KeineZahl, 3, 3 },
        DateiFall { "r_x_m,r_y_m,g_x_m,g_y_m,stufe\n1,1,2,1,0\n1,1,2,1,0\n1,,2,1,0\n",
            MessFehlerArt::KeineZahl, 4, 2 },
        DateiFall {
            "r_x_m,r_y_m,g_x_m,g_y_m,stufe\n1,1,2,1,9\n", MessFehlerArt::StufeAusserhalb, 2, 5 },
        DateiFall {
            "r_x_m,r_y_m,g_x_m,g_y_m,stufe\n1,1,2,1,-9\n", MessFehlerArt::StufeAusserhalb, 2, 5 },
        DateiFall { "r_x_m,r_y_m,g_x_m,g_y_m,stufe\n1,1,2,1,0\n\n1,1,2,8.01,0\n",
            MessFehlerArt::SondeAusserhalb, 4, 4 },
        DateiFall {
            "r_x_m,r_y_m,g_x_m,g_y_m,stufe\n-0.1,1,2,1,0\n", MessFehlerArt::SondeAusserhalb, 2, 1 },
        DateiFall { "r_x_m,r_y_m,g_x_m,g_y_m,stufe\n", MessFehlerArt::KeineMessung, 0, 0 }));

TEST(MessDatei, LiestAlleZeilen)
{
    const MessLesung lesung = MessungenAusText(
        "r_x_m,r_y_m,g_x_m,g_y_m,stufe\r\n0,0,10,8,-8\r\n\r\n 2.25 , 1e0,3.5,7.75,+3\r\n", "a.csv",
        10, 8);
    ASSERT_TRUE(std::holds_alternative<std::vector<SondenMessung>>(lesung));
    const auto& m = std::get<std::vector<SondenMessung>>(lesung);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].GHor, 10);
    EXPECT_EQ(m[0].GVer, 8);
    EXPECT_EQ(m[0].Stufe, -8);
    EXPECT_EQ(m[1].RHor, 2.25);
    EXPECT_EQ(m[1].RVer, 1.0);
    EXPECT_EQ(m[1].GVer, 7.75);
    EXPECT_EQ(m[1].Stufe, 3);
}

TEST(MessDatei, FehlendeDatei)
{
    const MessLesung lesung = MessungenLesen("/nicht/da/messung.csv", 10, 8);
    ASSERT_TRUE(std::holds_alternative<MessFehler>(lesung));
    EXPECT_EQ(std::get<MessFehler>(lesung).Art, MessFehlerArt::DateiNichtLesbar);
}

TEST(MessFehlerTexte, EachKindSaysWhereAndWhatInOneSentence)
{
    using A = MessFehlerArt;
    const struct
    {
        MessFehler fehler;
        const char* text;
    } faelle[] = {
        { { "m.csv", 0, A::DateiNichtLesbar, 0, {}, 0 },
            "Die Datei m.csv lässt sich nicht lesen." },
        { { "m.csv", 1, A::KopfFalsch, 0, {}, 0 },
            "m.csv, Zeile 1: Die erste Zeile muss \"r_x_m,r_y_m,g_x_m,g_y_m,stufe\" lauten." },
        { { "m.csv", 4, A::SpaltenAnzahl, 0, {}, 3 },
            "m.csv, Zeile 4: Fünf Werte erwartet, 3 gefunden." },
        { { "m.csv", 2, A::KeineZahl, 3, "x1", 0 },
            "m.csv, Zeile 2, Spalte 3: \"x1\" ist keine gültige Zahl." },
        { { "m.csv", 5, A::StufeAusserhalb, 5, "9", 0 },
            "m.csv, Zeile 5, Spalte 5: Die Stufe 9 liegt nicht zwischen -8 und 8." },
        { { "m.csv", 3, A::SondeAusserhalb, 1, "16.5", 0 },
            "m.csv, Zeile 3, Spalte 1: Die Sonde bei 16.5 m liegt außerhalb des Dachs." },
        { { "m.csv", 0, A::KeineMessung, 0, {}, 0 }, "Die Datei m.csv enthält keine Messung." },
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(MessFehlerText(fall.fehler), fall.text);
}

} // namespace
} // namespace dachvis
