// Extreme parameters through the whole core: grids without points and with the most points,
// roofs of a tenth of a metre, drain points far off the roof, absurd settings files, paint
// areas of one pixel and of many millions, disturbances everywhere and nowhere, and a
// resolution changed while the solver runs. The grid must not be touched outside the cells in
// use, and whatever comes out must stay in range.
#include "display/farb_tabelle.h"
#include "display/feld_bild.h"
#include "display/sonden.h"
#include "model/berechnung.h"
#include "model/dach_modell.h"
#include "model/einstellungen.h"
#include "model/init_raster.h"
#include "model/kern_felder.h"
#include "model/programmstart.h"
#include "platform/canvas.h"
#include "stoerungen/einbrennen.h"
#include "stoerungen/par_datei.h"
#include "stoerungen/stoerung.h"
#include "stoerungen/stoerung_zeichnen.h"
#include "texte/status_texte.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace dachvis {
namespace {

namespace fs = std::filesystem;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Unendlich = std::numeric_limits<double>::infinity();
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int Zeilen = RasterZellen / RasterStride;

// ---------------------------------------------------------------------------------------------
// A canvas that keeps the pixel block of the field picture and writes down every other call.

struct Linie
{
    int x1, y1, x2, y2;
};

struct Flaeche
{
    Rect rect;
    Farbe pinsel;
    bool ellipse;
};

class PruefCanvas final : public Canvas
{
public:
    PruefCanvas(int breite, int hoehe)
        : breite_(breite)
        , hoehe_(hoehe)
    { }

    int Width() const override { return breite_; }
    int Height() const override { return hoehe_; }

    void MoveTo(int x, int y) override
    {
        x_ = x;
        y_ = y;
    }
    void LineTo(int x, int y) override
    {
        Linien.push_back({ x_, y_, x, y });
        x_ = x;
        y_ = y;
    }
    void FillRect(const Rect& r) override { Flaechen.push_back({ r, pinsel_, false }); }
    void Ellipse(const Rect& r) override { Flaechen.push_back({ r, pinsel_, true }); }
    void CopyRect(const Rect& ziel, const Canvas&, const Rect& quelle) override
    {
        EXPECT_EQ(ziel, quelle) << "erasing copies to the same place";
        Kopien.push_back(ziel);
    }
    void DrawDib(int x, int y, const DibKopf& kopf, std::span<const std::uint8_t> bits) override
    {
        ++DibAufrufe;
        DibX = x;
        DibY = y;
        Kopf = kopf;
        Bits.assign(bits.begin(), bits.end());
    }
    void TextOut(int, int, std::string_view) override { }
    int TextWidth(std::string_view) const override { return 0; }

    // Pixel (x, y), y from the top, of the last block drawn (rows bottom-up, padded to 4).
    Farbe DibPixel(int x, int y) const
    {
        const std::size_t w = static_cast<std::size_t>(Kopf.biWidth);
        const std::size_t zeile = 3 * w + w % 4;
        const std::size_t o = zeile * static_cast<std::size_t>(Kopf.biHeight - 1 - y)
            + 3 * static_cast<std::size_t>(x);
        return Rgb(Bits.at(o + 2), Bits.at(o + 1), Bits.at(o));
    }

    void Vergessen()
    {
        Linien.clear();
        Flaechen.clear();
        Kopien.clear();
    }

    std::vector<Linie> Linien;
    std::vector<Flaeche> Flaechen;
    std::vector<Rect> Kopien;
    int DibAufrufe = 0;
    int DibX = -1;
    int DibY = -1;
    DibKopf Kopf;
    std::vector<std::uint8_t> Bits;

private:
    int breite_;
    int hoehe_;
    int x_ = 0;
    int y_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The model with its fourteen fields, started as the main window starts it.

TEinstellungen Vorgaben()
{
    TEinstellungen werte;
    werte.Links = 10;
    werte.Oben = -20;
    werte.Rechts = 90;
    werte.Unten = 100;
    werte.APunkt = 5;
    return werte;
}

struct Dach
{
    void Starten(const TEinstellungen& werte)
    {
        dachvis::Starten(
            modell, felder, werte, [this] { SetFarbSchema(farben, modell.FarbSchema); });
    }
    void Eingeben(Feld feld, const std::string& text) { felder.Eingeben(feld, text); }
    void Aufloesung(int anzHor, int anzVer)
    {
        Eingeben(Feld::AnzHor, std::to_string(anzHor));
        Eingeben(Feld::AnzVer, std::to_string(anzVer));
    }
    RasterWert Wert(int x, int y) const { return raster.Werte[RasterIndex(x, y)]; }

    DachModell modell;
    KernFelder felder { modell };
    TFarbTabelle farben {};
    TRaster& raster = modell.Raster();
};

// A value for every cell that nothing in the program computes the same way, so a cell that
// still holds it has not been written.
constexpr RasterWert Fuellwert(int i)
{
    return 7 + 13 * i;
}

void Fuellen(TRaster& raster)
{
    for (int i = 0; i < RasterZellen; ++i)
        raster.Werte[static_cast<std::size_t>(i)] = Fuellwert(i);
}

// The grid as the leaving of the edit mode rebuilds it, over cells that all hold Fuellwert.
void NeuAufbauen(Dach& d)
{
    Fuellen(d.raster);
    InitRaster(d.modell, d.felder);
}

bool InFlaeche(int x, int y, int spalten, int zeilen)
{
    return x < spalten && y < zeilen;
}

// Every cell outside the spalten x zeilen in use still holds Fuellwert and is free. The one
// exception is a drain point that the rebuild put on the roof's border column or row (or
// further out, inside the arrays), where it stands without influence on the solution.
testing::AssertionResult AussenUnberuehrt(
    const TRaster& raster, const TDachParameter& dach, int spalten, int zeilen)
{
    for (int y = 0; y < Zeilen; ++y) {
        for (int x = 0; x < RasterStride; ++x) {
            if (InFlaeche(x, y, spalten, zeilen))
                continue;
            const auto i = static_cast<std::size_t>(RasterIndex(x, y));
            if (x == dach.APunktHor && y == dach.APunktVer && raster.Arten[i] == paAbflussPunkt)
                continue;
            if (raster.Werte[i] != Fuellwert(static_cast<int>(i)) || raster.Arten[i] != paFrei)
                return testing::AssertionFailure()
                    << "Zelle (" << x << ", " << y << ") außerhalb von " << spalten << " x "
                    << zeilen << " hat Wert " << raster.Werte[i] << " und Art "
                    << int { raster.Arten[i] };
        }
    }
    return testing::AssertionSuccess();
}

struct Spanne
{
    RasterWert lo;
    RasterWert hi;
};

Spanne ProzentSpanne(std::initializer_list<double> prozente)
{
    const auto [lo, hi] = std::minmax(prozente);
    return { ProzentToWert(lo), ProzentToWert(hi) };
}

testing::AssertionResult InnenInSpanne(const TRaster& raster, int spalten, int zeilen, Spanne s)
{
    for (int y = 0; y < std::min(zeilen, Zeilen); ++y) {
        for (int x = 0; x < std::min(spalten, RasterStride); ++x) {
            const RasterWert v = raster.Werte[static_cast<std::size_t>(RasterIndex(x, y))];
            if (v < s.lo || v > s.hi)
                return testing::AssertionFailure() << "Zelle (" << x << ", " << y << ") hat " << v
                                                   << ", erlaubt " << s.lo << " ... " << s.hi;
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult AllesImWertebereich(const TRaster& raster)
{
    for (int i = 0; i < RasterZellen; ++i) {
        const RasterWert v = raster.Werte[static_cast<std::size_t>(i)];
        if (v < -WertGrenze || v > WertGrenze)
            return testing::AssertionFailure() << "Index " << i << " hat " << v;
    }
    return testing::AssertionSuccess();
}

// The kinds a rebuild leaves in the grid in use: the four edges fixed, the rest free, one
// drain point where the model says.
testing::AssertionResult ArtenWieAufgebaut(const TRaster& raster, const TDachParameter& dach)
{
    const int nx = raster.AnzHor;
    const int ny = raster.AnzVer;
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            TPunktArt soll = paFrei;
            if (x == dach.APunktHor && y == dach.APunktVer)
                soll = paAbflussPunkt;
            else if (x == 0 || y == 0 || x == nx - 1 || y == ny - 1)
                soll = paKonstantWert;
            const TPunktArt ist = raster.Arten[static_cast<std::size_t>(RasterIndex(x, y))];
            if (ist != soll)
                return testing::AssertionFailure() << "Zelle (" << x << ", " << y << ") hat Art "
                                                   << int { ist } << " statt " << int { soll };
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult GleichesRaster(const TRaster& ist, const TRaster& soll)
{
    for (std::size_t i = 0; i < ist.Werte.size(); ++i) {
        if (ist.Werte[i] != soll.Werte[i] || ist.Arten[i] != soll.Arten[i])
            return testing::AssertionFailure()
                << "index " << i << ": value " << ist.Werte[i] << " kind " << int { ist.Arten[i] }
                << ", expected " << soll.Werte[i] << " kind " << int { soll.Arten[i] };
    }
    return testing::AssertionSuccess();
}

int Abflusspunkte(const TRaster& raster)
{
    return static_cast<int>(std::count(raster.Arten.begin(), raster.Arten.end(), paAbflussPunkt));
}

// Cells the solver must never change: every kind but free and inner edge.
testing::AssertionResult FesteZellenWieVorher(const TRaster& jetzt, const TRaster& vorher)
{
    if (jetzt.Arten != vorher.Arten)
        return testing::AssertionFailure() << "the solver changed a cell kind";
    for (std::size_t i = 0; i < jetzt.Werte.size(); ++i) {
        const TPunktArt art = jetzt.Arten[i];
        if (art != paFrei && art != paInnenRand && jetzt.Werte[i] != vorher.Werte[i])
            return testing::AssertionFailure() << "fixed cell " << i << " went from "
                                               << vorher.Werte[i] << " to " << jetzt.Werte[i];
    }
    return testing::AssertionSuccess();
}

// The colour the picture must show for grid point (x, y).
Farbe ZellFarbe(const Dach& d, int x, int y)
{
    const auto i = static_cast<std::size_t>(RasterIndex(x, y));
    return d.raster.Arten[i] == paKonstantWert ? Weiss : WertFarbe(d.farben, d.raster.Werte[i]);
}

// One block of w x h pixels at (0, 0), and the sampled pixels show the grid points that the
// truncating pixel-to-point division gives them.
void BildPruefen(const PruefCanvas& flaeche, const Dach& d, int schritt)
{
    const int w = flaeche.Width();
    const int h = flaeche.Height();
    const int nx = d.raster.AnzHor;
    const int ny = d.raster.AnzVer;
    ASSERT_EQ(flaeche.DibX, 0);
    ASSERT_EQ(flaeche.DibY, 0);
    ASSERT_EQ(flaeche.Kopf.biWidth, w);
    ASSERT_EQ(flaeche.Kopf.biHeight, h);
    ASSERT_EQ(flaeche.Kopf.biBitCount, 24);
    const std::size_t zeile = 3 * static_cast<std::size_t>(w) + static_cast<std::size_t>(w % 4);
    ASSERT_EQ(flaeche.Kopf.biSizeImage, zeile * static_cast<std::size_t>(h));
    ASSERT_GE(flaeche.Bits.size(), flaeche.Kopf.biSizeImage);

    std::vector<int> xs { 0, w / 2, w - 1 };
    std::vector<int> ys { 0, h / 2, h - 1 };
    for (int x = schritt; x < w; x += schritt)
        xs.push_back(x);
    for (int y = schritt; y < h; y += schritt)
        ys.push_back(y);
    for (const int y : ys) {
        for (const int x : xs) {
            const int gx = static_cast<int>(std::int64_t { x } * nx / w);
            const int gy = static_cast<int>(std::int64_t { y } * ny / h);
            ASSERT_EQ(flaeche.DibPixel(x, y), ZellFarbe(d, gx, gy))
                << "pixel (" << x << ", " << y << ") of " << w << " x " << h;
        }
    }
}

// The window as a run sees it: a test decides what happens at each progress point.
class TestUmgebung final : public RechenUmgebung
{
public:
    bool RechnenGedrueckt() override { return gedrueckt; }
    void RechnenLoesen() override { gedrueckt = false; }
    void RechnenBeschriften(RechenKnopf) override { }
    bool ZufallsReihenfolge() override { return zufall ? zufall(++fragen) : false; }
    void StatusText(const RechenStand& stand) override { letzterStatus = RechenStandText(stand); }
    void SetzeMauszeiger(Mauszeiger) override { }
    void EreignisseVerarbeiten() override
    {
        ++runden;
        if (beiEreignissen)
            beiEreignissen(runden);
    }
    void FeldZeichnen() override
    {
        if (zeichnen)
            zeichnen();
    }

    bool gedrueckt = true;
    int fragen = 0;
    int runden = 0;
    std::string letzterStatus;
    std::function<bool(int)> zufall;
    std::function<void(int)> beiEreignissen;
    std::function<void()> zeichnen;
};

RechenOptionen OhneUhr()
{
    RechenOptionen optionen;
    optionen.Zeit = [] { return 0.0; };
    return optionen;
}

// ---------------------------------------------------------------------------------------------
// Grids of 0, 1, 2, 3 and 499 points per axis through rebuild, run, picture, probes and burning.

class ExtremRasterGroesse : public testing::TestWithParam<std::tuple<int, int>>
{
};

TEST_P(ExtremRasterGroesse, StaysInsideTheGridInUse)
{
    const auto [nx, ny] = GetParam();
    Dach d;
    d.Starten(Vorgaben());
    d.Aufloesung(nx, ny);
    ASSERT_EQ(d.raster.AnzHor, nx);
    ASSERT_EQ(d.raster.AnzVer, ny);
    NeuAufbauen(d);
    const TDachParameter& dach = d.modell.Dach;
    const Spanne kanten = ProzentSpanne({ 10, -20, 90, 100, 5 });
    const bool leer = nx == 0 || ny == 0;

    EXPECT_TRUE(AussenUnberuehrt(d.raster, dach, nx, ny));
    EXPECT_TRUE(ArtenWieAufgebaut(d.raster, dach));
    EXPECT_TRUE(InnenInSpanne(d.raster, nx, ny, kanten));
    EXPECT_EQ(Abflusspunkte(d.raster), leer ? 0 : 1);

    // A run that alternates the random and the row order (the fast form), with the picture
    // drawn at every progress point as the window does.
    d.modell.Iteration.MaxIteration = 4;
    d.modell.Iteration.RefreshAnz = 1;
    d.modell.Iteration.AbbruchKriterium = -1;
    PruefCanvas flaeche(611, 522);
    FeldBild bild;
    TestUmgebung umgebung;
    umgebung.zufall = [](int frage) { return frage % 2 == 0; };
    umgebung.zeichnen = [&] { bild.FeldZeichnen(d.raster, d.farben, flaeche); };
    RechenOptionen optionen = OhneUhr();
    optionen.Schnell = &d.modell.Schnell();
    const auto vorher = std::make_unique<TRaster>(d.raster);
    const RechenErgebnis ergebnis = Calculate(d.modell, umgebung, optionen);

    EXPECT_EQ(ergebnis.Iterationen, 4);
    EXPECT_EQ(umgebung.runden, 4);
    EXPECT_TRUE(AussenUnberuehrt(d.raster, dach, nx, ny));
    EXPECT_TRUE(InnenInSpanne(d.raster, nx, ny, kanten));
    EXPECT_TRUE(FesteZellenWieVorher(d.raster, *vorher));
    if (nx <= 2 || ny <= 2) {
        EXPECT_EQ(ergebnis.AbweichungsSumme, 0);
        EXPECT_TRUE(GleichesRaster(d.raster, *vorher));
    }
    EXPECT_EQ(flaeche.DibAufrufe, leer ? 0 : 4);
    if (!leer)
        BildPruefen(flaeche, d, 37);

    // Probes at the corners and at clicks anywhere read a point of the grid, or 0 without one.
    const double sizeHor = dach.SizeHor;
    const double sizeVer = dach.SizeVer;
    TSonde r;
    TSonde g;
    SondeAnEcke(r, SondenArt::R, d.raster, sizeHor, sizeVer);
    SondeAnEcke(g, SondenArt::G, d.raster, sizeHor, sizeVer);
    EXPECT_EQ(r.Wert, leer ? 0 : d.Wert(0, 0));
    EXPECT_EQ(g.Wert, leer ? 0 : d.Wert(nx - 1, ny - 1));
    const std::pair<int, int> klicks[]
        = { { -7, -7 }, { 0, 0 }, { 610, 521 }, { 611, 522 }, { IntMax, IntMax }, { IntMin, 5 } };
    for (const auto& [x, y] : klicks) {
        SCOPED_TRACE(testing::Message() << "click (" << x << ", " << y << ")");
        TSonde s;
        SondeSetzen(s, d.raster, sizeHor, sizeVer, x, y, 611, 522);
        const auto text = CursorWertText(d.raster, sizeHor, sizeVer, x, y, 611, 522, ".");
        EXPECT_EQ(text.has_value(), !leer);
        if (leer) {
            EXPECT_EQ(s.Wert, 0);
            continue;
        }
        const auto punkt = [](int pixel, int pixelAnzahl, int anzahl) {
            return static_cast<int>(std::clamp<std::int64_t>(
                std::int64_t { pixel } * anzahl / pixelAnzahl, 0, anzahl - 1));
        };
        const int gx = punkt(x, 611, nx);
        const int gy = punkt(y, 522, ny);
        EXPECT_EQ(s.Wert, d.Wert(gx, gy));
        EXPECT_TRUE(text->ends_with(PunktArtName(d.raster.Arten[RasterIndex(gx, gy)])));
    }

    // A flowing disturbance over the whole paint area takes every cell in use, no other.
    TStoerungsListe liste;
    liste.Stoerung(1) = TStoerung { 4, 0, -50, -50, 700, 600, 80.0, {} };
    liste.Anzahl = 1;
    StoerungenEinbrennen(d.raster, liste, 611, 522, dach.APunktHor, dach.APunktVer);
    EXPECT_TRUE(AussenUnberuehrt(d.raster, dach, nx, ny));
    EXPECT_TRUE(InnenInSpanne(d.raster, nx, ny, ProzentSpanne({ 0, 80 })));
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            ASSERT_EQ(d.raster.Arten[RasterIndex(x, y)], paFliessend) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Punkte, ExtremRasterGroesse,
    testing::Combine(testing::Values(0, 1, 2, 3, 499), testing::Values(0, 1, 2, 3, 499)),
    [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
        return "H" + std::to_string(std::get<0>(info.param)) + "_V"
            + std::to_string(std::get<1>(info.param));
    });

// ---------------------------------------------------------------------------------------------
// Roof sizes and drain-point positions typed into the fields.

struct LageFall
{
    const char* name;
    const char* sizeHor;
    const char* sizeVer;
    const char* aPosHor;
    const char* aPosVer;
    int anzahl; // points per axis
};

class ExtremDachLage : public testing::TestWithParam<LageFall>
{
};

TEST_P(ExtremDachLage, DrainPointIsPlacedOnlyInsideTheArrays)
{
    const LageFall& f = GetParam();
    Dach d;
    d.Starten(Vorgaben());
    d.Aufloesung(f.anzahl, f.anzahl);
    d.Eingeben(Feld::SizeHor, f.sizeHor);
    d.Eingeben(Feld::SizeVer, f.sizeVer);
    d.Eingeben(Feld::AKoordHor, f.aPosHor);
    d.Eingeben(Feld::AKoordVer, f.aPosVer);
    // The model holds what the fields read.
    const TDachParameter& dach = d.modell.Dach;
    EXPECT_EQ(dach.SizeHor, d.felder.Value(Feld::SizeHor));
    EXPECT_EQ(dach.APosHor, d.felder.Value(Feld::AKoordHor));

    // The position edits on the old grid, then a rebuild on cells that all hold Fuellwert.
    const int vorher = Abflusspunkte(d.raster);
    EXPECT_LE(vorher, 1);
    NeuAufbauen(d);
    EXPECT_TRUE(AussenUnberuehrt(d.raster, dach, f.anzahl, f.anzahl));
    EXPECT_TRUE(
        InnenInSpanne(d.raster, f.anzahl, f.anzahl, ProzentSpanne({ 10, -20, 90, 100, 5 })));
    EXPECT_LE(Abflusspunkte(d.raster), 1);
    if (ImFeld(dach.APunktHor, dach.APunktVer)) {
        EXPECT_EQ(d.raster.Arten[RasterIndex(dach.APunktHor, dach.APunktVer)], paAbflussPunkt);
    } else {
        EXPECT_EQ(Abflusspunkte(d.raster), 0);
    }
    EXPECT_LE(std::abs(dach.APunktHor), ZellenGrenze);
    EXPECT_LE(std::abs(dach.APunktVer), ZellenGrenze);

    // Moving it again between two positions in and out of the arrays.
    for (const char* pos : { "0.05", "-3", "1e300", "2" }) {
        SCOPED_TRACE(pos);
        d.Eingeben(Feld::AKoordHor, pos);
        d.Eingeben(Feld::AKoordVer, pos);
        EXPECT_LE(Abflusspunkte(d.raster), 1);
        EXPECT_TRUE(AllesImWertebereich(d.raster));
    }

    // The run, the picture and the probes on that roof.
    d.modell.Iteration.MaxIteration = 2;
    d.modell.Iteration.RefreshAnz = 1;
    PruefCanvas flaeche(97, 61);
    FeldBild bild;
    TestUmgebung umgebung;
    umgebung.zeichnen = [&] { bild.FeldZeichnen(d.raster, d.farben, flaeche); };
    const auto vorRechnung = std::make_unique<TRaster>(d.raster);
    EXPECT_EQ(Calculate(d.modell, umgebung, OhneUhr()).Iterationen, 2);
    EXPECT_TRUE(FesteZellenWieVorher(d.raster, *vorRechnung));
    BildPruefen(flaeche, d, 5);

    TSonde r;
    TSonde g;
    SondeSetzen(r, d.raster, dach.SizeHor, dach.SizeVer, 96, 60, 97, 61);
    SondeAnEcke(g, SondenArt::G, d.raster, dach.SizeHor, dach.SizeVer);
    SondenZeichnen(flaeche, &flaeche, r, g, dach.SizeHor, dach.SizeVer, dach.APunkt);
    EXPECT_TRUE(std::isfinite(r.PosHor));
    EXPECT_TRUE(std::isfinite(g.PosHor));
    // The markers sit centred on the clicked pixel and on the bottom-right corner; a roof
    // without extent has no metres to place them by.
    if (dach.SizeHor != 0 && dach.SizeVer != 0) {
        EXPECT_EQ(r.MarkeX, 96 - 5);
        EXPECT_EQ(r.MarkeY, 60 - 5);
        EXPECT_EQ(g.MarkeX, 97 - 5);
        EXPECT_EQ(g.MarkeY, 61 - 5);
    }
    flaeche.Vergessen();
    MeterRasterZeichnen(flaeche, dach.SizeHor, dach.SizeVer);
    for (const Linie& l : flaeche.Linien) {
        for (const auto& [x, y] : { std::pair { l.x1, l.y1 }, std::pair { l.x2, l.y2 } }) {
            EXPECT_TRUE(x >= 0 && x <= 97 && y >= 0 && y <= 61) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, ExtremDachLage,
    testing::Values(LageFall { "ZehntelMeter", "0.1", "0.1", "0.1", "0.1", 499 },
        LageFall { "ZehntelMeterMitte", "0.1", "0.1", "0.05", "0.05", 3 },
        LageFall { "Negativ", "15", "10", "-6", "-1e300", 150 },
        LageFall { "NegativeGroesse", "-15", "-10", "6", "6", 150 },
        LageFall { "NullGroesse", "0", "0", "0", "0", 150 },
        LageFall { "WeitDraussen", "15", "10", "1e300", "1e300", 499 },
        LageFall { "EtwasDraussen", "15", "10", "17", "11", 150 },
        LageFall { "RiesigesDach", "1e300", "1e300", "1e299", "5e299", 499 },
        LageFall { "WinzigesDach", "1e-300", "1e-300", "1e-300", "1e-301", 499 }),
    [](const testing::TestParamInfo<LageFall>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Settings files with absurd values, read and started from as at program start.

class TempOrdner
{
public:
    TempOrdner()
    {
        std::string muster = (fs::temp_directory_path() / "dachvis_extrem_XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr)
            throw std::runtime_error("mkdtemp");
        pfad_ = muster;
    }
    ~TempOrdner()
    {
        std::error_code fehler;
        fs::remove_all(pfad_, fehler);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    const fs::path& Pfad() const { return pfad_; }

private:
    fs::path pfad_;
};

struct IniFall
{
    const char* name;
    std::string real; // every real-valued key
    std::string ganz; // every protected integer key
    std::string auswahl;
};

std::string IniText(const IniFall& f)
{
    std::string t;
    t += "[RASTER]\nAnzHor=" + f.ganz + "\nAnzVer=" + f.ganz + "\n";
    t += "[CALCULATION]\nMaxIteration=" + f.ganz + "\nRefreshAnz=" + f.ganz
        + "\nAbbruchKriterium=" + f.real + "\n";
    t += "[FARBEN]\nAuswahl=" + f.auswahl + "\n";
    t += "[GEO]\n";
    for (const char* k : { "SizeHor", "SizeVer", "APosHor", "APosVer" })
        t += std::string(k) + "=" + f.real + "\n";
    t += "[WERTE]\n";
    for (const char* k : { "Links", "Oben", "Rechts", "Unten", "APunkt" })
        t += std::string(k) + "=" + f.real + "\n";
    return t;
}

bool AlleEndlich(const TEinstellungen& e)
{
    for (const double v : { e.AbbruchKriterium, e.SizeHor, e.SizeVer, e.APosHor, e.APosVer, e.Links,
             e.Oben, e.Rechts, e.Unten, e.APunkt })
        if (!std::isfinite(v))
            return false;
    return true;
}

// What start-up promises whatever the settings held: the limits of the fields.
void StartGrenzenPruefen(const Dach& d)
{
    const TDachParameter& dach = d.modell.Dach;
    const TIterationsParameter& it = d.modell.Iteration;
    EXPECT_GE(d.raster.AnzHor, 20);
    EXPECT_LE(d.raster.AnzHor, MaxRasterPunkte);
    EXPECT_GE(d.raster.AnzVer, 20);
    EXPECT_LE(d.raster.AnzVer, MaxRasterPunkte);
    EXPECT_GE(it.MaxIteration, 0);
    EXPECT_LE(it.MaxIteration, 100000);
    EXPECT_GE(it.RefreshAnz, 1);
    EXPECT_LE(it.RefreshAnz, 1000);
    EXPECT_TRUE(AlleEndlich(EinstellungenAusModell(d.modell)));
    EXPECT_GE(dach.SizeHor, 0.1);
    EXPECT_GE(dach.SizeVer, 0.1);
    for (const double kante : { dach.Links, dach.Oben, dach.Rechts, dach.Unten }) {
        EXPECT_LE(kante, 100.0);
    }
    EXPECT_LE(dach.APunkt, 70.0);
    EXPECT_TRUE(AllesImWertebereich(d.raster));
    EXPECT_TRUE(ArtenWieAufgebaut(d.raster, dach));
    EXPECT_LE(Abflusspunkte(d.raster), 1);
}

class ExtremEinstellungen : public testing::TestWithParam<IniFall>
{
};

TEST_P(ExtremEinstellungen, ReadFiniteStartWithinTheFieldLimitsAndWriteBack)
{
    TempOrdner ordner;
    const fs::path datei = ordner.Pfad() / EinstellungsDatei;
    std::ofstream(datei) << IniText(GetParam());

    const TEinstellungen gelesen = EinstellungenLesen(datei);
    EXPECT_TRUE(AlleEndlich(gelesen));
    EXPECT_GE(gelesen.SizeHor, 0.1);
    EXPECT_GE(gelesen.SizeVer, 0.1);
    EXPECT_LE(gelesen.APosHor, gelesen.SizeHor);
    EXPECT_LE(gelesen.APosVer, gelesen.SizeVer);
    EXPECT_GE(gelesen.AnzHor, 20);
    EXPECT_GE(gelesen.AnzVer, 20);

    Dach d;
    d.Starten(gelesen);
    StartGrenzenPruefen(d);

    // A run, the picture and the one-metre lines from those values.
    d.modell.Iteration.MaxIteration = std::min(d.modell.Iteration.MaxIteration, 3);
    d.modell.Iteration.RefreshAnz = 1;
    PruefCanvas flaeche(611, 522);
    FeldBild bild;
    TestUmgebung umgebung;
    umgebung.zeichnen = [&] { bild.FeldZeichnen(d.raster, d.farben, flaeche); };
    RechenOptionen optionen = OhneUhr();
    optionen.Schnell = &d.modell.Schnell();
    const auto vorher = std::make_unique<TRaster>(d.raster);
    const RechenErgebnis ergebnis = Calculate(d.modell, umgebung, optionen);
    EXPECT_LE(ergebnis.Iterationen, 3);
    EXPECT_TRUE(FesteZellenWieVorher(d.raster, *vorher));
    EXPECT_TRUE(AllesImWertebereich(d.raster));
    bild.FeldZeichnen(d.raster, d.farben, flaeche);
    BildPruefen(flaeche, d, 53);
    MeterRasterZeichnen(flaeche, d.modell.Dach.SizeHor, d.modell.Dach.SizeVer);
    EXPECT_LE(flaeche.Linien.size(), std::size_t { 611 + 1 + 522 + 1 });
    for (const Linie& l : flaeche.Linien) {
        for (const auto& [x, y] : { std::pair { l.x1, l.y1 }, std::pair { l.x2, l.y2 } }) {
            EXPECT_TRUE(x >= 0 && x <= 611 && y >= 0 && y <= 522) << x << ", " << y;
        }
    }

    // At exit the model's values go back into the file and read back as they were.
    const TEinstellungen modellWerte = EinstellungenAusModell(d.modell);
    EinstellungenSchreiben(datei, modellWerte);
    const TEinstellungen wieder = EinstellungenLesen(datei);
    EXPECT_EQ(wieder.AnzHor, modellWerte.AnzHor);
    EXPECT_EQ(wieder.AnzVer, modellWerte.AnzVer);
    EXPECT_EQ(wieder.MaxIteration, modellWerte.MaxIteration);
    EXPECT_EQ(wieder.RefreshAnz, modellWerte.RefreshAnz);
    EXPECT_EQ(wieder.FarbSchema, modellWerte.FarbSchema);
    EXPECT_EQ(wieder.SizeHor, modellWerte.SizeHor);
    EXPECT_EQ(wieder.SizeVer, modellWerte.SizeVer);
    EXPECT_EQ(wieder.APosHor, modellWerte.APosHor);
    EXPECT_EQ(wieder.APosVer, modellWerte.APosVer);
    EXPECT_EQ(wieder.Links, modellWerte.Links);
    EXPECT_EQ(wieder.Oben, modellWerte.Oben);
    EXPECT_EQ(wieder.Rechts, modellWerte.Rechts);
    EXPECT_EQ(wieder.Unten, modellWerte.Unten);
    EXPECT_EQ(wieder.APunkt, modellWerte.APunkt);
    EXPECT_TRUE(std::isfinite(wieder.AbbruchKriterium));
}

INSTANTIATE_TEST_SUITE_P(Dateien, ExtremEinstellungen,
    testing::Values(IniFall { "PlusRiesig", "1e300", EncodeIniInt(100000), "2147483647" },
        IniFall { "MinusRiesig", "-1e300", EncodeIniInt(-100000), "-2147483648" },
        IniFall { "GroessterInt", "1.7976931348623157e308", EncodeIniInt(IntMax), "7" },
        IniFall { "NaN", "nan", "nan", "nan" }, IniFall { "Unendlich", "inf", "-inf", "inf" },
        IniFall { "JenseitsDouble", "1e400", "99999999999999999999", "99999999999999999999" },
        IniFall { "MinusJenseitsDouble", "-1e400", "-99999999999999999999", "-1" },
        IniFall { "Winzig", "4.9e-324", EncodeIniInt(0), "0" }, IniFall { "Leer", "", "", "" }),
    [](const testing::TestParamInfo<IniFall>& info) { return std::string(info.param.name); });

// One file mixing the extremes key by key: a roof of a tenth of a metre with the drain point
// pushed onto its border, edges far below 0 and far above 100.
TEST(ExtremEinstellungenGemischt, TenthOfAMetreRoofWithTheDrainPointOnItsBorder)
{
    TempOrdner ordner;
    const fs::path datei = ordner.Pfad() / EinstellungsDatei;
    std::ofstream(datei) << "[GEO]\nSizeHor=0.1\nSizeVer=-1e300\nAPosHor=1e300\nAPosVer=nan\n"
                            "[WERTE]\nLinks=-1e300\nOben=1e300\nRechts=nan\nUnten=-0\n"
                            "APunkt=1e300\n[RASTER]\nAnzHor="
                         << EncodeIniInt(499) << "\nAnzVer=" << EncodeIniInt(1000) << "\n";

    const TEinstellungen e = EinstellungenLesen(datei);
    EXPECT_EQ(e.SizeHor, 0.1);
    EXPECT_EQ(e.SizeVer, 0.1);
    EXPECT_EQ(e.APosHor, 0.1);
    EXPECT_EQ(e.APosVer, 0.0);
    EXPECT_EQ(e.AnzVer, 1000);

    Dach d;
    d.Starten(e);
    StartGrenzenPruefen(d);
    EXPECT_EQ(d.raster.AnzVer, MaxRasterPunkte);
    // The drain point sits in column AnzHor, one beyond the right edge; its row 0 is an edge.
    EXPECT_EQ(d.modell.Dach.APunktHor, 499);
    EXPECT_EQ(d.modell.Dach.APunktVer, 0);
    EXPECT_EQ(d.raster.Arten[RasterIndex(499, 0)], paAbflussPunkt);
    // Far below 0 stops at the lowest value a cell can hold; above 100 the field limits.
    EXPECT_EQ(d.Wert(0, 5), -WertGrenze);
    EXPECT_EQ(d.Wert(5, 0), ProzentToWert(100));
    EXPECT_EQ(d.Wert(5, 498), 0);
}

// Values that no file can hold (the reader turns every non-number into 0) but a caller can
// pass: start-up must still end with finite values inside the field limits.
TEST(ExtremEinstellungenDirekt, NotANumberAndInfinityPassThroughTheFields)
{
    for (const double v : { NaN, Unendlich, -Unendlich }) {
        SCOPED_TRACE(v);
        TEinstellungen werte;
        werte.AbbruchKriterium = v;
        werte.SizeHor = v;
        werte.SizeVer = v;
        werte.APosHor = v;
        werte.APosVer = v;
        werte.Links = v;
        werte.Oben = v;
        werte.Rechts = v;
        werte.Unten = v;
        werte.APunkt = v;
        Dach d;
        d.Starten(werte);
        EXPECT_TRUE(AlleEndlich(EinstellungenAusModell(d.modell)));
        EXPECT_TRUE(AllesImWertebereich(d.raster));
        EXPECT_TRUE(ArtenWieAufgebaut(d.raster, d.modell.Dach));
        EXPECT_LE(Abflusspunkte(d.raster), 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Paint areas from nothing to 4000 x 3000 pixels: picture, raster lines, probes, bar.

class ExtremMalflaeche : public testing::TestWithParam<std::pair<int, int>>
{
};

bool RectInnerhalb(const Rect& r, int w, int h)
{
    if (r.right <= r.left || r.bottom <= r.top)
        return true; // fills nothing
    return r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h;
}

TEST_P(ExtremMalflaeche, PictureLinesProbesAndBarFitTheArea)
{
    const auto [w, h] = GetParam();
    const bool keinePixel = w <= 0 || h <= 0;
    Dach d;
    d.Starten(Vorgaben());
    d.Aufloesung(499, 499);
    d.modell.Iteration.MaxIteration = 2;
    d.modell.Iteration.RefreshAnz = 5;
    TestUmgebung umgebung;
    Calculate(d.modell, umgebung, OhneUhr());

    PruefCanvas flaeche(w, h);
    PruefCanvas puffer(w, h);
    FeldBild bild;
    bild.FeldZeichnen(d.raster, d.farben, flaeche);
    EXPECT_EQ(flaeche.DibAufrufe, keinePixel ? 0 : 1);
    if (!keinePixel)
        BildPruefen(flaeche, d, w > 1000 ? 97 : 7);

    // One line per whole metre, never outside the area but possibly on its far border.
    for (const double size : { 0.1, 15.0, 1e19 }) {
        SCOPED_TRACE(size);
        flaeche.Vergessen();
        MeterRasterZeichnen(flaeche, size, size);
        const double meter = std::floor(size);
        if (keinePixel || size < 1) {
            EXPECT_TRUE(flaeche.Linien.empty());
        }
        EXPECT_LE(static_cast<double>(flaeche.Linien.size()), 2 * meter);
        EXPECT_LE(flaeche.Linien.size(), static_cast<std::size_t>(w + 1 + h + 1));
        for (const Linie& l : flaeche.Linien) {
            for (const auto& [x, y] : { std::pair { l.x1, l.y1 }, std::pair { l.x2, l.y2 } }) {
                ASSERT_TRUE(x >= 0 && x <= w && y >= 0 && y <= h) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(flaeche.PenWidth(), 1);

    // Probes clicked at the corners of the area read the corner points of the grid, and their
    // markers are centred on the click.
    const TDachParameter& dach = d.modell.Dach;
    TSonde r;
    TSonde g;
    SondeSetzen(r, d.raster, dach.SizeHor, dach.SizeVer, 0, 0, w, h);
    SondeSetzen(g, d.raster, dach.SizeHor, dach.SizeVer, w, h, w, h);
    if (!keinePixel) {
        EXPECT_EQ(r.Wert, d.Wert(0, 0));
        EXPECT_EQ(g.Wert, d.Wert(498, 498));
    }
    flaeche.Vergessen();
    SondenZeichnen(flaeche, &puffer, r, g, dach.SizeHor, dach.SizeVer, dach.APunkt);
    EXPECT_EQ(r.MarkeX, -5);
    EXPECT_EQ(r.MarkeY, -5);
    EXPECT_EQ(g.MarkeX, w - 5);
    EXPECT_EQ(g.MarkeY, h - 5);
    for (const Linie& l : flaeche.Linien) {
        const bool beiR = l.x1 >= -5 && l.x1 <= 5 && l.x2 >= -5 && l.x2 <= 5;
        const bool beiG = l.x1 >= w - 5 && l.x1 <= w + 5 && l.x2 >= w - 5 && l.x2 <= w + 5;
        EXPECT_TRUE(beiR || beiG) << l.x1 << " .. " << l.x2;
    }
    const auto lesen = CursorWertText(d.raster, dach.SizeHor, dach.SizeVer, w + 5, -5, w, h, ".");
    EXPECT_EQ(lesen.has_value(), !keinePixel);

    // The comparison bar at the size of the area: every box that fills anything lies inside.
    PruefCanvas bar(w, h);
    VergleichZeichnen(bar, ProzentToWert(-30000), ProzentToWert(30000));
    EXPECT_EQ(bar.Flaechen.size(), std::size_t { KaestchenAnzahl + 8 });
    for (const Flaeche& f : bar.Flaechen) {
        EXPECT_TRUE(RectInnerhalb(f.rect, w, h))
            << f.rect.left << ", " << f.rect.top << ", " << f.rect.right << ", " << f.rect.bottom;
    }
}

INSTANTIATE_TEST_SUITE_P(Groessen, ExtremMalflaeche,
    testing::Values(std::pair { 0, 0 }, std::pair { 1, 1 }, std::pair { 0, 300 },
        std::pair { 1, 3000 }, std::pair { 4000, 1 }, std::pair { 4000, 3000 }),
    [](const testing::TestParamInfo<std::pair<int, int>>& info) {
        return "W" + std::to_string(info.param.first) + "_H" + std::to_string(info.param.second);
    });

// A roof size typed after the probes were placed: the markers are placed from the stored
// metres by the new size, however far off the area that puts them, and every coordinate drawn
// for them stays an ordinary int (no square that wraps around).
TEST(ExtremSonden, SizeTypedAfterPlacingKeepsTheMarkerSquaresWhole)
{
    for (const char* size : { "0", "-0", "1e-300", "-1e-300", "1e-9", "-1e-9", "1e300" }) {
        SCOPED_TRACE(size);
        Dach d;
        d.Starten(Vorgaben());
        const TDachParameter& dach = d.modell.Dach;
        TSonde r;
        TSonde g;
        SondeSetzen(r, d.raster, dach.SizeHor, dach.SizeVer, 300, 200, 611, 522);
        SondeAnEcke(g, SondenArt::G, d.raster, dach.SizeHor, dach.SizeVer);
        PruefCanvas flaeche(611, 522);
        PruefCanvas puffer(611, 522);
        SondenZeichnen(flaeche, &puffer, r, g, dach.SizeHor, dach.SizeVer, dach.APunkt);

        d.Eingeben(Feld::SizeHor, size);
        d.Eingeben(Feld::SizeVer, size);
        for (int mal = 0; mal < 2; ++mal) { // the second time erases the far squares
            flaeche.Vergessen();
            SondenZeichnen(flaeche, &puffer, r, g, dach.SizeHor, dach.SizeVer, dach.APunkt);
            const auto imQuadrat = [](const TSonde& s, int x, int y) {
                const std::int64_t dx = std::int64_t { x } - s.MarkeX;
                const std::int64_t dy = std::int64_t { y } - s.MarkeY;
                return dx >= 0 && dx < MarkeGroesse && dy >= 0 && dy < MarkeGroesse;
            };
            ASSERT_EQ(flaeche.Linien.size(), 4u);
            for (const Linie& l : flaeche.Linien) {
                const bool beiR = imQuadrat(r, l.x1, l.y1) && imQuadrat(r, l.x2, l.y2);
                const bool beiG = imQuadrat(g, l.x1, l.y1) && imQuadrat(g, l.x2, l.y2);
                EXPECT_TRUE(beiR || beiG) << l.x1 << ", " << l.y1 << " -> " << l.x2 << ", " << l.y2;
            }
            ASSERT_EQ(flaeche.Kopien.size(), 2u);
            for (const Rect& k : flaeche.Kopien) {
                EXPECT_EQ(k.Width(), MarkeGroesse);
                EXPECT_EQ(k.Height(), MarkeGroesse);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// 100 disturbances that all cover the whole grid, and 100 that all lie outside it.

struct StoerMuster
{
    std::uint8_t art;
    std::uint8_t rund;
    double widerstand;
    RasterWert konstant; // the value a constant cell takes
    int farbIndex; // the colour-table entry of the shape
};

// Records as files may bring them: unknown kinds, round flags other than 0 and 1, and
// resistances that no field would let through.
const StoerMuster Muster[] = {
    { 1, 0, 1e300, WertGrenze, 255 },
    { 4, 1, -1e300, -WertGrenze, 0 },
    { 1, 2, NaN, 0, 0 },
    { 3, 0, Unendlich, WertGrenze, 255 },
    { 4, 0, -Unendlich, -WertGrenze, 0 },
    { 9, 1, 50.0, ProzentToWert(50), 128 },
    { 1, 1, 100.0, ProzentToWert(100), 255 },
    { 4, 2, 0.0, 0, 0 },
    { 255, 0, 20.0, ProzentToWert(20), 51 },
    { 1, 0, 42.0, ProzentToWert(42), 107 },
};
constexpr int MusterAnzahl = static_cast<int>(std::size(Muster));

enum class StoerLage { Deckend, Draussen };

// Box k of 100 for a paint area w x h: covering the area by a margin of up to nearly the whole
// int range, or wholly beside, above or below it, or inverted.
TStoerung StoerBox(int k, int w, int h, StoerLage lage)
{
    const StoerMuster& m = Muster[(k - 1) % MusterAnzahl];
    TStoerung s;
    s.Art = m.art;
    s.Rund = m.rund;
    s.Widerstand = m.widerstand;
    s.Reserviert[k % 30] = static_cast<std::uint8_t>(k);
    if (lage == StoerLage::Deckend) {
        // Wide enough that even the circle of a round one takes every cell of a small grid.
        const int rand[] = { 4 * (w + h) + 1000, 1000000, IntMax - 5000 };
        const int r = rand[k % 3];
        s.X1 = -r;
        s.Y1 = -r;
        s.X2 = w + r;
        s.Y2 = h + r;
        return s;
    }
    switch (k % 6) {
    case 0: // left of the area
        s = TStoerung { s.Art, s.Rund, IntMin, -h, 0, 2 * h, s.Widerstand, s.Reserviert };
        break;
    case 1: // right of it
        s = TStoerung { s.Art, s.Rund, w, -h, IntMax, 2 * h, s.Widerstand, s.Reserviert };
        break;
    case 2: // above
        s = TStoerung { s.Art, s.Rund, -w, -1000 - k, 2 * w, 0, s.Widerstand, s.Reserviert };
        break;
    case 3: // below
        s = TStoerung { s.Art, s.Rund, -w, h + k, 2 * w, IntMax, s.Widerstand, s.Reserviert };
        break;
    case 4: // inverted over the whole area
        s = TStoerung { s.Art, s.Rund, w + 10, h + 10, -10, -10, s.Widerstand, s.Reserviert };
        break;
    default: // at the far ends of the int range
        s = TStoerung { s.Art, s.Rund, IntMax - 1, IntMin, IntMax, IntMin + 1, s.Widerstand,
            s.Reserviert };
        break;
    }
    return s;
}

TStoerungsListe StoerListe(int w, int h, StoerLage lage, int anzahl = MaxStoerungen)
{
    TStoerungsListe liste;
    for (int k = 1; k <= anzahl; ++k)
        liste.Stoerung(k) = StoerBox(k, w, h, lage);
    liste.Anzahl = static_cast<std::uint8_t>(anzahl);
    return liste;
}

// A colour table whose entries are all different, so a brush colour tells its index.
TFarbTabelle IndexFarben()
{
    TFarbTabelle t {};
    for (int i = 0; i < 256; ++i)
        t[static_cast<std::size_t>(i)] = Rgb(static_cast<std::uint8_t>(i), 7, 9);
    return t;
}

using StoerParameter = std::tuple<int, std::pair<int, int>, StoerLage>;

std::string StoerName(const testing::TestParamInfo<StoerParameter>& info)
{
    const auto& [punkte, groesse, lage] = info.param;
    return "P" + std::to_string(punkte) + "_W" + std::to_string(groesse.first) + "_H"
        + std::to_string(groesse.second) + (lage == StoerLage::Deckend ? "_Deckend" : "_Draussen");
}

class ExtremStoerungen : public testing::TestWithParam<StoerParameter>
{
};

TEST_P(ExtremStoerungen, BurnOnlyTheGridInUseAndDrawEveryShape)
{
    const auto [punkte, groesse, lage] = GetParam();
    const auto [w, h] = groesse;
    Dach d;
    d.Starten(Vorgaben());
    d.Aufloesung(punkte, punkte);
    NeuAufbauen(d);
    const TDachParameter& dach = d.modell.Dach;
    const auto aufgebaut = std::make_unique<TRaster>(d.raster);

    // Each pattern alone, then all 100 in slot order.
    for (int k = 1; k <= MusterAnzahl + 1; ++k) {
        const bool alle = k > MusterAnzahl;
        SCOPED_TRACE(alle ? std::string("alle 100") : "Muster " + std::to_string(k));
        d.raster.Werte = aufgebaut->Werte;
        d.raster.Arten = aufgebaut->Arten;
        TStoerungsListe liste;
        if (alle) {
            liste = StoerListe(w, h, lage);
        } else {
            liste.Stoerung(1) = StoerBox(k, w, h, lage);
            liste.Anzahl = 1;
        }
        StoerungenEinbrennen(d.raster, liste, w, h, dach.APunktHor, dach.APunktVer);

        EXPECT_TRUE(AussenUnberuehrt(d.raster, dach, punkte, punkte));
        EXPECT_TRUE(AllesImWertebereich(d.raster));
        // The one that decides is the last: slot 100 has a kind the grid knows.
        const StoerMuster& m = Muster[(alle ? MaxStoerungen - 1 : k - 1) % MusterAnzahl];
        if (lage == StoerLage::Draussen || m.art > paFliessend) {
            EXPECT_TRUE(GleichesRaster(d.raster, *aufgebaut));
            continue;
        }
        // A disturbance of a known kind covers every cell in use.
        const Spanne s = m.art == paFliessend
            ? Spanne { std::min(0, m.konstant), std::max(0, m.konstant) }
            : Spanne { m.konstant, m.konstant };
        EXPECT_TRUE(InnenInSpanne(d.raster, punkte, punkte, s));
        for (int y = 0; y < punkte; ++y) {
            for (int x = 0; x < punkte; ++x) {
                ASSERT_EQ(d.raster.Arten[RasterIndex(x, y)], m.art) << x << ", " << y;
            }
        }
    }

    // After burning all 100 the solver finds nothing to do where they cover everything.
    d.modell.Iteration.MaxIteration = 2;
    d.modell.Iteration.RefreshAnz = 1;
    d.modell.Iteration.AbbruchKriterium = -1;
    TestUmgebung umgebung;
    const auto gebrannt = std::make_unique<TRaster>(d.raster);
    const RechenErgebnis ergebnis = Calculate(d.modell, umgebung, OhneUhr());
    EXPECT_EQ(ergebnis.Iterationen, 2);
    if (lage == StoerLage::Deckend) {
        EXPECT_TRUE(GleichesRaster(d.raster, *gebrannt));
    }
    EXPECT_TRUE(FesteZellenWieVorher(d.raster, *gebrannt));

    // Drawing: one shape per disturbance, in slot order, each the box it holds, coloured by an
    // entry of the table.
    PruefCanvas flaeche(w, h);
    const TFarbTabelle farben = IndexFarben();
    const TStoerungsListe liste = StoerListe(w, h, lage);
    StoerungenZeichnen(flaeche, farben, liste);
    ASSERT_EQ(flaeche.Flaechen.size(), std::size_t { MaxStoerungen });
    for (int k = 1; k <= MaxStoerungen; ++k) {
        const TStoerung& s = liste.Stoerung(k);
        const Flaeche& f = flaeche.Flaechen[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(f.rect, (Rect { s.X1, s.Y1, s.X2, s.Y2 })) << k;
        EXPECT_EQ(f.ellipse, s.Rund == 1) << k;
        EXPECT_EQ(
            f.pinsel, farben[static_cast<std::size_t>(Muster[(k - 1) % MusterAnzahl].farbIndex)])
            << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Listen, ExtremStoerungen,
    testing::Combine(testing::Values(0, 1, 3, 499),
        testing::Values(std::pair { 1, 1 }, std::pair { 611, 522 }, std::pair { 4000, 3000 }),
        testing::Values(StoerLage::Deckend, StoerLage::Draussen)),
    StoerName);

// Such records go through a PAR file byte for byte, NaN bits and int limits included.
TEST(ExtremStoerungenDatei, ExtremeRecordsSurviveThePARFile)
{
    TempOrdner ordner;
    const fs::path datei = ordner.Pfad() / "extrem.par";
    for (const StoerLage lage : { StoerLage::Deckend, StoerLage::Draussen }) {
        const TStoerungsListe liste = StoerListe(4000, 3000, lage);
        ASSERT_EQ(ParDateiSpeichern(datei, liste), std::nullopt);
        TStoerungsListe geladen;
        const ParLadeErgebnis e = ParDateiLaden(datei, geladen);
        EXPECT_FALSE(e.Fehler);
        EXPECT_EQ(e.Geladen, MaxStoerungen);
        EXPECT_EQ(ParBytes(geladen), ParBytes(liste));
    }
}

// ---------------------------------------------------------------------------------------------
// The resolution changed from inside a running calculation, as a user typing during a run.

enum class Pfad { Einfach, Schnell, Zufall };

struct UmbauFall
{
    const char* name;
    int startHor;
    int startVer;
    // Round r of the event processing types the r-th list of field texts.
    std::vector<std::vector<std::pair<Feld, const char*>>> runden;
};

struct UmbauErgebnis
{
    std::unique_ptr<TRaster> raster;
    RechenErgebnis rechnung;
};

UmbauErgebnis UmbauRechnen(const UmbauFall& f, Pfad pfad)
{
    Dach d;
    d.Starten(Vorgaben());
    d.Aufloesung(f.startHor, f.startVer);
    NeuAufbauen(d);
    d.modell.Iteration.MaxIteration = 6;
    d.modell.Iteration.RefreshAnz = 1;
    d.modell.Iteration.AbbruchKriterium = -1;

    // Every area the grid had during the run, and every drain-point cell a rebuild placed.
    std::vector<std::pair<int, int>> flaechen { { f.startHor, f.startVer } };
    std::vector<std::pair<int, int>> abflussZellen { { d.modell.Dach.APunktHor,
        d.modell.Dach.APunktVer } };
    auto zuletztAufgebaut = std::make_unique<TRaster>(d.raster);

    PruefCanvas flaeche(211, 173);
    FeldBild bild;
    TestUmgebung umgebung;
    if (pfad == Pfad::Zufall)
        umgebung.zufall = [](int) { return true; };
    umgebung.beiEreignissen = [&](int runde) {
        if (runde > static_cast<int>(f.runden.size()))
            return;
        for (const auto& [feld, text] : f.runden[static_cast<std::size_t>(runde - 1)])
            d.Eingeben(feld, text);
        flaechen.emplace_back(d.raster.AnzHor, d.raster.AnzVer);
        abflussZellen.emplace_back(d.modell.Dach.APunktHor, d.modell.Dach.APunktVer);
        *zuletztAufgebaut = d.raster;
    };
    umgebung.zeichnen = [&] {
        const int vorher = flaeche.DibAufrufe;
        bild.FeldZeichnen(d.raster, d.farben, flaeche);
        EXPECT_EQ(flaeche.DibAufrufe - vorher, d.raster.AnzHor > 0 && d.raster.AnzVer > 0 ? 1 : 0);
    };
    RechenOptionen optionen = OhneUhr();
    if (pfad == Pfad::Schnell)
        optionen.Schnell = &d.modell.Schnell();

    UmbauErgebnis ergebnis;
    ergebnis.rechnung = Calculate(d.modell, umgebung, optionen);
    const TRaster& raster = d.raster;
    EXPECT_EQ(ergebnis.rechnung.Iterationen, 6);
    EXPECT_TRUE(AllesImWertebereich(raster));

    // No cell beyond every area the grid had was written.
    for (int y = 0; y < Zeilen; ++y) {
        for (int x = 0; x < RasterStride; ++x) {
            const bool innen = std::any_of(flaechen.begin(), flaechen.end(),
                [&](const auto& a) { return InFlaeche(x, y, a.first, a.second); });
            const bool abfluss
                = std::find(abflussZellen.begin(), abflussZellen.end(), std::pair { x, y })
                != abflussZellen.end();
            if (innen || abfluss)
                continue;
            const int i = RasterIndex(x, y);
            EXPECT_EQ(raster.Werte[static_cast<std::size_t>(i)], Fuellwert(i))
                << "(" << x << ", " << y << ")";
            if (raster.Werte[static_cast<std::size_t>(i)] != Fuellwert(i))
                return ergebnis;
        }
    }
    // The grid in use keeps the edges and the drain point of its last rebuild, and its free
    // cells stay between the lowest and the highest of them.
    EXPECT_TRUE(FesteZellenWieVorher(raster, *zuletztAufgebaut));
    EXPECT_TRUE(ArtenWieAufgebaut(raster, d.modell.Dach));
    EXPECT_TRUE(InnenInSpanne(
        raster, raster.AnzHor, raster.AnzVer, ProzentSpanne({ 10, -20, 90, 100, 5 })));
    ergebnis.raster = std::make_unique<TRaster>(raster);
    return ergebnis;
}

class ExtremUmbauImLauf : public testing::TestWithParam<UmbauFall>
{
};

TEST_P(ExtremUmbauImLauf, RunGoesOnWithItsOwnInteriorAndTheFastFormAgrees)
{
    const UmbauFall& f = GetParam();
    UmbauErgebnis einfach;
    UmbauErgebnis schnell;
    {
        SCOPED_TRACE("zeilenweise");
        einfach = UmbauRechnen(f, Pfad::Einfach);
    }
    {
        SCOPED_TRACE("schnelle Form");
        schnell = UmbauRechnen(f, Pfad::Schnell);
    }
    {
        SCOPED_TRACE("zufällig");
        UmbauRechnen(f, Pfad::Zufall);
    }
    ASSERT_TRUE(einfach.raster && schnell.raster);
    EXPECT_EQ(schnell.rechnung.AbweichungsSumme, einfach.rechnung.AbweichungsSumme);
    EXPECT_TRUE(GleichesRaster(*schnell.raster, *einfach.raster));
}

INSTANTIATE_TEST_SUITE_P(Faelle, ExtremUmbauImLauf,
    testing::Values(UmbauFall { "Von499Auf3", 499, 499, { { { Feld::AnzHor, "3" } } } },
        UmbauFall {
            "Von499AufNull", 499, 499, { { { Feld::AnzHor, "0" } }, { { Feld::AnzVer, "1" } } } },
        UmbauFall { "Von3Auf499", 3, 3, { { { Feld::AnzHor, "499" }, { Feld::AnzVer, "500" } } } },
        UmbauFall { "HinUndZurueck", 499, 499,
            { { { Feld::AnzVer, "0" } }, { { Feld::AnzVer, "499" } }, {},
                { { Feld::AnzHor, "2" } } } },
        UmbauFall { "Von2Auf499", 2, 2, { { { Feld::AnzHor, "499" }, { Feld::AnzVer, "499" } } } }),
    [](const testing::TestParamInfo<UmbauFall>& info) { return std::string(info.param.name); });

} // namespace
} // namespace dachvis
