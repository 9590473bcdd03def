// --lecksuche, --karte and --rauschen: the leak map from a readings file over the command's
// roof, its table and its picture.
#include "../gemeinsam/pdf_hilfen.h"
#include "analyse/leck_karte.h"
#include "analyse/leck_karte_bild.h"
#include "cli/bild_kommando.h"
#include "display/bmp_datei.h"
#include "display/farb_tabelle.h"
#include "display/feld_bild.h"
#include "display/sonden.h"
#include "display/speicher_canvas.h"
#include "kommando_test.h"
#include "model/dach_modell.h"
#include "model/einstellungen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace dachvis {
namespace {

namespace fs = std::filesystem;

// Edges of four different values, so that the readings tell places apart, and a leak of 5 %.
TEinstellungen Dach()
{
    // The order is left, top, right, bottom, drain point, so the top edge is 60 and the right edge
    // 80.
    return test::KleinesDach(100, 60, 80, 90, 5);
}

std::string Lesen(const fs::path& datei)
{
    // Binary mode keeps the bytes as they are, which the comparisons of whole picture files rely
    // on. A missing file reads as an empty string.
    std::ifstream strom(datei, std::ios::binary);
    return { std::istreambuf_iterator<char>(strom), std::istreambuf_iterator<char>() };
}

// One row of the map table: the point's column and row, the middle of its cell in metres, and its
// probability.
struct KartenZeile
{
    int x = 0;
    int y = 0;
    double xm = 0;
    double ym = 0;
    double p = 0;
};

class LecksucheKommandoTest : public test::KommandoTest
{
protected:
    LecksucheKommandoTest()
        : KommandoTest("dachvis_leck_")
    { }

    void SetUp() override
    {
        // Has to come first, because Pfad builds on the folder that the base class sets and
        // creates.
        KommandoTest::SetUp();
        ini_ = Pfad("Dachvis.ini");
        EinstellungenSchreiben(ini_, Dach());
        // Builds the roof in the test from the same settings as the ini file. The expected maps
        // and pictures are computed from this model and compared with what the command produces
        // from the file.
        ModellAufbauen(BildAuftrag {}, Dach(), nullptr, modell_, farben_);
    }

    int Ausfuehren(std::vector<std::string> argumente)
    {
        // Placed before the test's own arguments, so each run in the process reads this folder's
        // settings.
        argumente.insert(argumente.begin(), { "--ini", ini_.string() });
        return Kommando(argumente);
    }

    // Readings as a leak at (lx, ly) makes the probes read them, noise-free.
    fs::path MessungenFuer(int lx, int ly)
    {
        // Each row is one reading: the red probe's horizontal and vertical position, then the
        // green one's, in metres. The pairs lie across, down, along both diagonals and on two
        // shorter horizontal lines, so a leak affects them differently.
        const std::vector<std::array<double, 4>> paare { { 1.2, 5.1, 8.8, 5.1 },
            { 5.1, 1.2, 5.1, 8.8 }, { 1.2, 1.2, 8.8, 8.8 }, { 1.2, 8.8, 8.8, 1.2 },
            { 3.1, 3.1, 6.9, 3.1 }, { 3.1, 6.9, 6.9, 6.9 } };
        const TRaster& raster = modell_.Raster();
        // Turns metres into a raster point with the probes' own rule; 10.0 is the roof's length in
        // both directions.
        const auto punkt = [&](double h, double v) {
            return RasterPunkt { SondenPunkt(h, 10.0, raster.AnzHor),
                SondenPunkt(v, 10.0, raster.AnzVer) };
        };
        std::vector<RasterPunkt> punkte;
        for (const auto& p : paare) {
            // The two probes of a pair are stored one after the other, so pair j has its red probe
            // at 2 * j and its green one at 2 * j + 1. The loop that writes the readings relies on
            // this order.
            punkte.push_back(punkt(p[0], p[1]));
            punkte.push_back(punkt(p[2], p[3]));
        }
        const LeckVorhersage vorhersage = LeckVorhersagen(raster, modell_.Dach, punkte);
        EXPECT_EQ(vorhersage.Status, LeckStatus::Fertig);
        // The leak has to be one of the predicted candidates. Its position in that list is the
        // second index into Werte, the first being the probe.
        const auto k = std::find_if(vorhersage.Kandidaten.begin(), vorhersage.Kandidaten.end(),
            [&](const RasterPunkt& r) { return r.Spalte == lx && r.Zeile == ly; });
        EXPECT_NE(k, vorhersage.Kandidaten.end());
        const auto i = static_cast<std::size_t>(k - vorhersage.Kandidaten.begin());
        std::ostringstream text;
        text << MessKopf << "\n";
        for (std::size_t j = 0; j < paare.size(); ++j) {
            const double r = vorhersage.Werte[2 * j][i];
            const double g = vorhersage.Werte[2 * j + 1][i];
            // The reading is red minus green, turned into a step; swapping the two would turn the
            // sign of the difference.
            text << paare[j][0] << ',' << paare[j][1] << ',' << paare[j][2] << ',' << paare[j][3]
                 << ',' << StufeFuerDifferenz(r - g) << "\n";
        }
        const fs::path datei = Pfad("messungen.csv");
        // The stream is a temporary and is closed at the end of this statement, so the file is
        // complete when its path is returned.
        std::ofstream(datei, std::ios::binary) << text.str();
        return datei;
    }

    // The map the core gives for the file, on the command's roof.
    LeckKarte KernKarte(const fs::path& messungen, double sigma = StandardMessRauschen)
    {
        // The roof's size is passed along with the file. If the file is not accepted, std::get
        // throws and the test fails instead of going on with an empty list.
        const MessLesung gelesen = MessungenLesen(messungen, 10.0, 10.0);
        return LeckKarteBerechnen(
            modell_.Raster(), modell_.Dach, std::get<std::vector<SondenMessung>>(gelesen), sigma);
    }

    static std::vector<KartenZeile> KarteLesen(const fs::path& datei, std::string& kopf)
    {
        std::istringstream strom(Lesen(datei));
        std::getline(strom, kopf);
        std::vector<KartenZeile> zeilen;
        std::string zeile;
        while (std::getline(strom, zeile)) {
            KartenZeile z;
            char k1 = 0, k2 = 0, k3 = 0, k4 = 0;
            std::istringstream felder(zeile);
            // Each number ends at the next comma, which the following char picks up. The check
            // below therefore covers both the numbers and the separators.
            felder >> z.x >> k1 >> z.y >> k2 >> z.xm >> k3 >> z.ym >> k4 >> z.p;
            EXPECT_TRUE(felder && k1 == ',' && k2 == ',' && k3 == ',' && k4 == ',') << zeile;
            zeilen.push_back(z);
        }
        return zeilen;
    }

    fs::path ini_;
    DachModell modell_;
    TFarbTabelle farben_ {};
};

TEST_F(LecksucheKommandoTest, MapTableHoldsTheCoresProbabilitiesForEveryPoint)
{
    const fs::path messungen = MessungenFuer(6, 12);
    const fs::path karte = Pfad("karte.csv");
    ASSERT_EQ(Ausfuehren({ "--lecksuche", messungen.string(), "--karte", karte.string() }), ExitOk)
        << fehlerText_;
    // The expected map comes from the same file and roof but without the command, so a difference
    // points to the command or to its table.
    const LeckKarte kern = KernKarte(messungen);
    ASSERT_EQ(kern.Status, LeckStatus::Fertig);

    std::string kopf;
    const std::vector<KartenZeile> zeilen = KarteLesen(karte, kopf);
    EXPECT_EQ(kopf, "x,y,x_m,y_m,wahrscheinlichkeit");
    ASSERT_EQ(zeilen.size(), 400u);
    double summe = 0;
    std::size_t groesste = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const KartenZeile& z = zeilen[i];
        // The columns run fastest: row 246 of the table is x = 246 % 20 = 6 and y = 246 / 20 = 12,
        // the point of the assumed leak. The core's array uses the same order.
        EXPECT_EQ(z.x, static_cast<int>(i % 20));
        EXPECT_EQ(z.y, static_cast<int>(i / 20));
        // The cell's middle, read back to the same point by the probes' rule.
        EXPECT_DOUBLE_EQ(z.xm, (z.x + 0.5) * 0.5);
        EXPECT_EQ(SondenPunkt(z.xm, 10.0, 20), z.x);
        EXPECT_EQ(SondenPunkt(z.ym, 10.0, 20), z.y);
        // Exactly the core's value: the text reads back to the same double.
        EXPECT_EQ(z.p, kern.Wahrscheinlichkeit[i]) << z.x << ", " << z.y;
        if (z.x == 0 || z.y == 0 || z.x == 19 || z.y == 19) {
            // The points on the border carry a fixed edge value and get no probability at all, not
            // just a small one.
            EXPECT_EQ(z.p, 0.0) << "edge " << z.x << ", " << z.y;
        }
        summe += z.p;
        // The strict comparison keeps the first of several equal values, so on a tie the first in
        // table order has to be the point the core names.
        if (z.p > zeilen[groesste].p)
            groesste = i;
    }
    // The probabilities are spread over the whole map and add up to one; the tolerance allows for
    // rounding while summing 400 values.
    EXPECT_NEAR(summe, 1.0, 1e-9);

    // The line names the largest row's point, in metres, and the core's 90 % area.
    const KartenZeile& g = zeilen[groesste];
    EXPECT_EQ(g.x, kern.Wahrscheinlichster.Spalte);
    EXPECT_EQ(g.y, kern.Wahrscheinlichster.Zeile);
    char erwartet[200];
    // Built from the values read out of the table, so the printed line and the table have to agree
    // as well. A doubled percent sign prints a single one.
    std::snprintf(erwartet, sizeof erwartet,
        "Leck am wahrscheinlichsten bei %.2f / %.2f m (Punkt %d / %d); 90 %% der "
        "Wahrscheinlichkeit in %.2f m²\n",
        g.xm, g.ym, g.x, g.y, kern.Flaeche90);
    EXPECT_EQ(ausgabe_, erwartet);
    // Noise-free readings from a leak at (6, 12) put it among the likeliest points.
    EXPECT_GT(zeilen[6 + 20 * 12].p, 0.0);
}

TEST_F(LecksucheKommandoTest, NoiseOptionReachesTheMap)
{
    const fs::path messungen = MessungenFuer(6, 12);
    const fs::path karte = Pfad("karte.csv");
    ASSERT_EQ(Ausfuehren({ "--lecksuche", messungen.string(), "--rauschen", "3.5", "--karte",
                  karte.string() }),
        ExitOk)
        << fehlerText_;
    const LeckKarte kern = KernKarte(messungen, 3.5);
    const LeckKarte vorgabe = KernKarte(messungen);
    // If both noise values gave the same map, the comparison below could not show that the option
    // arrived.
    ASSERT_NE(kern.Wahrscheinlichkeit, vorgabe.Wahrscheinlichkeit);
    std::string kopf;
    const std::vector<KartenZeile> zeilen = KarteLesen(karte, kopf);
    ASSERT_EQ(zeilen.size(), kern.Wahrscheinlichkeit.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        EXPECT_EQ(zeilen[i].p, kern.Wahrscheinlichkeit[i]);
}

TEST_F(LecksucheKommandoTest, PictureIsTheFieldWithTheMapDrawnOverIt)
{
    const fs::path messungen = MessungenFuer(6, 12);
    const fs::path ohne = Pfad("ohne.bmp");
    const fs::path mit = Pfad("mit.bmp");
    // The picture without the map is the base that the other one is compared with, so both runs
    // use the same size.
    ASSERT_EQ(Ausfuehren({ "--groesse", "200x150", "--aus", ohne.string() }), ExitOk);
    ASSERT_EQ(Ausfuehren({ "--lecksuche", messungen.string(), "--groesse", "200x150", "--aus",
                  mit.string() }),
        ExitOk)
        << fehlerText_;

    // Without the map: the field alone, as before.
    SpeicherCanvas feld(200, 150);
    FeldBild bild;
    bild.FeldZeichnen(modell_.Raster(), farben_, feld);
    const fs::path vergleich = Pfad("vergleich.bmp");
    // The function returns a value only on failure; an empty result means the file was written.
    ASSERT_FALSE(BmpSchreiben(vergleich, feld.Bild()).has_value());
    EXPECT_EQ(Lesen(ohne), Lesen(vergleich));

    // With it: the same field and the map's drawing over it, and nothing else changed.
    const LeckKarte kern = KernKarte(messungen);
    // Starts on a new canvas, because feld is still needed unmarked for the pixel comparison
    // further down. The order matters too: the map goes over a field that is already drawn.
    SpeicherCanvas erwartet(200, 150);
    bild.FeldZeichnen(modell_.Raster(), farben_, erwartet);
    LeckKarteZeichnen(erwartet, kern);
    // The comparison file is used a second time; its first content has already been checked.
    ASSERT_FALSE(BmpSchreiben(vergleich, erwartet.Bild()).has_value());
    EXPECT_EQ(Lesen(mit), Lesen(vergleich));
    EXPECT_NE(Lesen(mit), Lesen(ohne));

    const LeckKartenStil stil;
    // The rectangle of pixels that the likeliest point covers in the 200 x 150 picture; the cross
    // is drawn around it.
    const Rect kreuz = RasterBlock(
        kern.Wahrscheinlichster.Spalte, kern.Wahrscheinlichster.Zeile, 20, 20, 200, 150);
    int anders = 0;
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (feld.Pixel(x, y) == erwartet.Pixel(x, y))
                continue;
            ++anders;
            // Goes from the pixel back to its cell with whole-number division: pixel (65, 95)
            // gives column 65 * 20 / 200 = 6 and row 95 * 20 / 150 = 12, which is index 246.
            const double p = kern.Wahrscheinlichkeit[static_cast<std::size_t>(
                x * 20 / 200 + 20 * (y * 20 / 150))];
            // The cross may reach into cells of probability zero. Its arms are allowed their full
            // length plus one pixel on each side; right and bottom are exclusive bounds, hence the
            // < there.
            const bool amKreuz = x >= kreuz.left - stil.KreuzArm - 1
                && x < kreuz.right + stil.KreuzArm + 1 && y >= kreuz.top - stil.KreuzArm - 1
                && y < kreuz.bottom + stil.KreuzArm + 1;
            EXPECT_TRUE(p > 0 || amKreuz) << x << ", " << y;
        }
    }
    // Makes sure the loop has met changed pixels, as its check would otherwise pass without
    // testing anything.
    EXPECT_GT(anders, 0);
}

TEST_F(LecksucheKommandoTest, ReportGetsTheMapsPageWithThePictureAndTheReadings)
{
    const fs::path messungen = MessungenFuer(6, 12);
    const fs::path ohne = Pfad("ohne.pdf");
    const fs::path mit = Pfad("mit.pdf");
    const fs::path bild = Pfad("mit.bmp");
    // The report without a leak search gives the page count and the number of pictures that the
    // second report is measured against.
    ASSERT_EQ(Ausfuehren({ "--groesse", "200x150", "--bericht", ohne.string() }), ExitOk);
    ASSERT_EQ(Ausfuehren({ "--lecksuche", messungen.string(), "--groesse", "200x150", "--bericht",
                  mit.string(), "--aus", bild.string() }),
        ExitOk)
        << fehlerText_;

    // Without --lecksuche the report is as it was: no page of the map.
    EXPECT_EQ(test::PdfText(ohne).find("Leckkarte"), std::string::npos);
    EXPECT_EQ(test::PdfBilder(ohne).size(), 1u);

    // With it, a last page: the picture with the map, what it says, and every reading.
    const int seiten = test::PdfSeiten(mit);
    EXPECT_EQ(seiten, test::PdfSeiten(ohne) + 1);
    const auto bilder = test::PdfBilder(mit);
    // Has to stop the test if the second picture is missing, since bilder[1] is read next.
    ASSERT_EQ(bilder.size(), 2u);
    EXPECT_EQ(bilder[1].seite, seiten);
    // The picture on the map's page has the pixel size asked for with --groesse.
    EXPECT_EQ(bilder[1].breite, 200);
    EXPECT_EQ(bilder[1].hoehe, 150);
    const LeckKarte kern = KernKarte(messungen);
    const std::string seite = test::PdfText(mit, seiten);
    EXPECT_TRUE(test::HatZeile(seite, "Leckkarte")) << seite;
    EXPECT_NE(
        seite.find("90 % der Wahrscheinlichkeit auf " + FestKomma(kern.Flaeche90, 0, ".") + " m²"),
        std::string::npos)
        << seite;
    // Six is the number of probe pairs that MessungenFuer writes.
    EXPECT_TRUE(test::HatZeile(seite, "Messungen (6)")) << seite;
    const MessLesung gelesen = MessungenLesen(messungen, 10.0, 10.0);
    const auto& liste = std::get<std::vector<SondenMessung>>(gelesen);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const SondenMessung& m = liste[i];
        // The row as the page should show it: a number counted from 1, red across and down, green
        // across and down, then the step.
        const std::string zeile = std::to_string(i + 1) + " " + FestKomma(m.RHor, 0, ".") + " "
            + FestKomma(m.RVer, 0, ".") + " " + FestKomma(m.GHor, 0, ".") + " "
            + FestKomma(m.GVer, 0, ".") + " " + std::to_string(m.Stufe);
        EXPECT_TRUE(test::HatZeile(seite, zeile)) << zeile << "\n" << seite;
    }
}

TEST_F(LecksucheKommandoTest, BadReadingsFileNamesFileAndLineAndWritesNothing)
{
    const fs::path messungen = Pfad("falsch.csv");
    std::ofstream(messungen, std::ios::binary) << MessKopf << "\n1,1,2,2,0\n1,1,zwei,2,0\n";
    const fs::path karte = Pfad("karte.csv");
    const fs::path aus = Pfad("bild.bmp");
    EXPECT_EQ(Ausfuehren({ "--lecksuche", messungen.string(), "--karte", karte.string(), "--aus",
                  aus.string() }),
        ExitDateiFehler);
    EXPECT_NE(fehlerText_.find(messungen.string() + ", Zeile 3"), std::string::npos) << fehlerText_;
    EXPECT_NE(fehlerText_.find("zwei"), std::string::npos);
    EXPECT_FALSE(fs::exists(karte));
    EXPECT_FALSE(fs::exists(aus));

    // A missing file ends with the same code as an unreadable one, and the message has to name it.
    EXPECT_EQ(Ausfuehren({ "--lecksuche", Pfad("fehlt.csv").string(), "--karte", karte.string() }),
        ExitDateiFehler);
    EXPECT_NE(fehlerText_.find("fehlt.csv"), std::string::npos);
    EXPECT_FALSE(fs::exists(karte));
}

TEST_F(LecksucheKommandoTest, ReadingsNoLeakExplainsGiveNoMap)
{
    // The same pair read once far up and once far down, with no noise allowed.
    const fs::path messungen = Pfad("widerspruch.csv");
    // One pair cannot read +8 and -8 for the same leak, and with the noise set to 0 no deviation
    // is tolerated, so no point is left that fits both.
    std::ofstream(messungen, std::ios::binary)
        << MessKopf << "\n1.2,5.1,8.8,5.1,8\n1.2,5.1,8.8,5.1,-8\n";
    const fs::path karte = Pfad("karte.csv");
    const fs::path aus = Pfad("bild.bmp");
    EXPECT_EQ(Ausfuehren({ "--lecksuche", messungen.string(), "--rauschen", "0", "--karte",
                  karte.string(), "--aus", aus.string() }),
        ExitKeineKarte);
    EXPECT_NE(fehlerText_.find("erklärt die Messungen"), std::string::npos) << fehlerText_;
    // No likeliest point may be printed either; the reason stands on the error output only.
    EXPECT_EQ(ausgabe_.find("Leck am"), std::string::npos);
    EXPECT_FALSE(fs::exists(karte));
    EXPECT_FALSE(fs::exists(aus));
}

TEST_F(LecksucheKommandoTest, MapOptionsOutsideALeakSearchAreRefused)
{
    struct Fall
    {
        // The arguments of one call and a part of the message that it must produce.
        std::vector<std::string> argumente;
        const char* text;
    };
    const std::string karte = Pfad("karte.csv").string();
    const std::string aus = Pfad("bild.bmp").string();
    // This file is not created. The calls must still end as wrong calls and not as file errors, so
    // the options have to be judged before the readings are opened.
    const std::string messungen = Pfad("m.csv").string();
    // A picture output does not make --karte valid without a leak search. A negative noise and a
    // word are both refused, and so is a leak search that names no output.
    for (const Fall& fall : {
             Fall { { "--karte", karte }, "--karte braucht --lecksuche" },
             Fall { { "--karte", karte, "--aus", aus }, "--karte braucht --lecksuche" },
             Fall { { "--rauschen", "2", "--aus", aus }, "--rauschen gilt nur" },
             Fall { { "--lecksuche", messungen, "--rauschen", "-1", "--karte", karte },
                 "Messrauschen" },
             Fall { { "--lecksuche", messungen, "--rauschen", "eins", "--karte", karte },
                 "Messrauschen" },
             Fall { { "--lecksuche", messungen }, "--karte fehlt" },
         }) {
        EXPECT_EQ(Ausfuehren(fall.argumente), ExitAufruf) << fall.text;
        EXPECT_NE(fehlerText_.find(fall.text), std::string::npos) << fehlerText_;
    }
    // Checked once after the whole loop, since none of the refused calls may leave a file.
    EXPECT_FALSE(fs::exists(karte));
    EXPECT_FALSE(fs::exists(aus));

    EXPECT_EQ(Ausfuehren({ "--hilfe" }), ExitOk);
    for (const char* text : { "--lecksuche DATEI", "--karte DATEI", "--rauschen P", "4 Lecksuche" })
        EXPECT_NE(ausgabe_.find(text), std::string::npos) << text;
}

} // namespace
} // namespace dachvis
