// dachvis-bild with a scenario: the same picture and status text as the same roof given as a
// settings file and a PAR file, whatever settings file the working folder holds.
#include "../gemeinsam/pdf_hilfen.h"
#include "cli/bild_kommando.h"
#include "display/farb_tabelle.h"
#include "kommando_test.h"
#include "model/dach_modell.h"
#include "model/einstellungen.h"
#include "stoerungen/par_datei.h"
#include "stoerungen/stoerung.h"
#include "szenario/szenario.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace dachvis {
namespace {

namespace fs = std::filesystem;

std::string Inhalt(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return { std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>() };
}

// The status text without the seconds, which no two runs need to share.
std::string OhneSekunden(std::string status)
{
    const auto auf = status.find('(');
    const auto sec = status.find(" sec", auf);
    if (auf != std::string::npos && sec != std::string::npos)
        status.replace(auf + 1, sec - auf - 1, "#");
    return status;
}

// A roof whose values all differ from the defaults, with two decimals at most, as the
// settings file keeps them.
TEinstellungen DachWerte()
{
    TEinstellungen w;
    w.SizeHor = 15;
    w.SizeVer = 10;
    w.APosHor = 6.5;
    w.APosVer = 4.25;
    w.Links = 90;
    w.Oben = 80;
    w.Rechts = 70.5;
    w.Unten = 60;
    w.APunkt = 3;
    w.AnzHor = 60;
    w.AnzVer = 40;
    w.MaxIteration = 25;
    w.RefreshAnz = 5;
    w.AbbruchKriterium = 0.5;
    w.FarbSchema = 5;
    return w;
}

// The same roof in a scenario, with three disturbances. At 300 x 200 pixels a metre is
// 20 pixels; 0.025 m is half a pixel and 9.975 m 199.5 pixels, both going to the even pixel.
TSzenario DachSzenario()
{
    const TEinstellungen w = DachWerte();
    TSzenario s;
    s.SizeHor = w.SizeHor;
    s.SizeVer = w.SizeVer;
    s.APosHor = w.APosHor;
    s.APosVer = w.APosVer;
    s.Links = w.Links;
    s.Oben = w.Oben;
    s.Rechts = w.Rechts;
    s.Unten = w.Unten;
    s.APunkt = w.APunkt;
    s.AnzHor = w.AnzHor;
    s.AnzVer = w.AnzVer;
    s.MaxIteration = w.MaxIteration;
    s.RefreshAnz = w.RefreshAnz;
    s.AbbruchKriterium = w.AbbruchKriterium;
    s.FarbSchema = w.FarbSchema;
    s.Stoerungen = { { 1, 0, 2.5, 1, 4, 3, 100 }, { 1, 1, 7, 2, 9.5, 4.5, 40 },
        { 4, 0, 0.025, 6, 14, 9.975, 100 } };
    return s;
}

TStoerungsListe DachPixel()
{
    TStoerungsListe liste;
    liste.Anzahl = 3;
    liste.Stoerung(1) = TStoerung { 1, 0, 50, 20, 80, 60, 100.0, {} };
    liste.Stoerung(2) = TStoerung { 1, 1, 140, 40, 190, 90, 40.0, {} };
    liste.Stoerung(3) = TStoerung { 4, 0, 0, 120, 280, 200, 100.0, {} };
    return liste;
}

// Settings that share no value with the roof above.
TEinstellungen AndereWerte()
{
    TEinstellungen w;
    w.SizeHor = 33;
    w.SizeVer = 21;
    w.APosHor = 1;
    w.APosVer = 20;
    w.Links = 10;
    w.Oben = 20;
    w.Rechts = 30;
    w.Unten = 40;
    w.APunkt = 50;
    w.AnzHor = 123;
    w.AnzVer = 77;
    w.MaxIteration = 3;
    w.RefreshAnz = 1;
    w.AbbruchKriterium = 9.0;
    w.FarbSchema = 2;
    return w;
}

class SzenarioKommando : public test::KommandoTest
{
protected:
    SzenarioKommando()
        : KommandoTest("dachvis_szenario_bild_")
    { }

    int Ausfuehren(const std::vector<std::string>& argumente) { return Kommando(argumente); }
};

TEST_F(SzenarioKommando, PictureAndStatusEqualSettingsPlusParFile)
{
    EinstellungenSchreiben(Pfad("dach.ini"), DachWerte());
    ASSERT_FALSE(ParDateiSpeichern(Pfad("dach.par"), DachPixel()));
    ASSERT_EQ(Ausfuehren({ "--ini", Pfad("dach.ini").string(), "--par", Pfad("dach.par").string(),
                  "--rechnen", "--groesse", "300x200", "--aus", Pfad("erwartet.bmp").string() }),
        ExitOk)
        << fehlerText_;
    const std::string erwartet = ausgabe_;
    ASSERT_EQ(erwartet.rfind("25 Iterationen", 0), 0u) << erwartet;

    // The scenario beside settings that differ in every value: none of them may show.
    ASSERT_FALSE(SzenarioDateiSpeichern(Pfad("dach.dach"), DachSzenario()));
    EinstellungenSchreiben(Pfad("anders.ini"), AndereWerte());
    ASSERT_EQ(
        Ausfuehren({ "--ini", Pfad("anders.ini").string(), "--szenario", Pfad("dach.dach").string(),
            "--rechnen", "--groesse", "300x200", "--aus", Pfad("szenario.bmp").string() }),
        ExitOk)
        << fehlerText_;
    EXPECT_EQ(OhneSekunden(ausgabe_), OhneSekunden(erwartet));
    EXPECT_EQ(Inhalt(Pfad("szenario.bmp")), Inhalt(Pfad("erwartet.bmp")));

    // The program itself, with the other settings as the folder's own file.
    EinstellungenSchreiben(Pfad("Dachvis.ini"), AndereWerte());
    ASSERT_EQ(ProgrammAusfuehren("--szenario dach.dach --rechnen --groesse 300x200 --aus p.bmp"), 0)
        << Inhalt(Pfad("fehler.txt"));
    EXPECT_EQ(OhneSekunden(Inhalt(Pfad("ausgabe.txt"))), OhneSekunden(erwartet));
    EXPECT_EQ(Inhalt(Pfad("p.bmp")), Inhalt(Pfad("erwartet.bmp")));

    // Without the disturbances the picture is another one: they were really burnt in.
    TSzenario ohne = DachSzenario();
    ohne.Stoerungen.clear();
    ASSERT_FALSE(SzenarioDateiSpeichern(Pfad("ohne.dach"), ohne));
    ASSERT_EQ(Ausfuehren({ "--szenario", Pfad("ohne.dach").string(), "--rechnen", "--groesse",
                  "300x200", "--aus", Pfad("ohne.bmp").string() }),
        ExitOk);
    EXPECT_NE(Inhalt(Pfad("ohne.bmp")), Inhalt(Pfad("erwartet.bmp")));
}

// The report of a scenario lists the disturbances it burnt in, as the same roof's report
// from a settings file and a PAR file does.
TEST_F(SzenarioKommando, ReportListsTheScenariosDisturbances)
{
    EinstellungenSchreiben(Pfad("dach.ini"), DachWerte());
    ASSERT_FALSE(ParDateiSpeichern(Pfad("dach.par"), DachPixel()));
    ASSERT_FALSE(SzenarioDateiSpeichern(Pfad("dach.dach"), DachSzenario()));
    ASSERT_EQ(Ausfuehren({ "--ini", Pfad("dach.ini").string(), "--par", Pfad("dach.par").string(),
                  "--groesse", "300x200", "--bericht", Pfad("par.pdf").string() }),
        ExitOk)
        << fehlerText_;
    ASSERT_EQ(Ausfuehren({ "--szenario", Pfad("dach.dach").string(), "--groesse", "300x200",
                  "--bericht", Pfad("szenario.pdf").string() }),
        ExitOk)
        << fehlerText_;
    // The disturbance table to the end of the report. (The settings table shows the fields'
    // texts, which a scenario types unrounded.)
    const auto tabelle = [](const std::string& text) {
        const auto anfang = text.find("Störungen (");
        return anfang == std::string::npos ? std::string() : text.substr(anfang);
    };
    const std::string erwartet = tabelle(test::PdfText(Pfad("par.pdf")));
    ASSERT_NE(erwartet.find("Störungen (3)"), std::string::npos) << erwartet;
    EXPECT_EQ(tabelle(test::PdfText(Pfad("szenario.pdf"))), erwartet);
}

TEST_F(SzenarioKommando, ValuesTheScenarioDoesNotNameComeFromTheSettings)
{
    TSzenario s;
    s.SizeHor = 20;
    s.AnzHor = 44;
    const auto gelesen = ArgumenteLesen(std::vector<std::string> { "--aus", "x.bmp" });
    DachModell modell;
    TFarbTabelle farben {};
    EXPECT_FALSE(
        ModellAufbauen(std::get<BildAuftrag>(gelesen), AndereWerte(), nullptr, modell, farben, &s));
    EXPECT_EQ(modell.Dach.SizeHor, 20.0);
    EXPECT_EQ(modell.Raster().AnzHor, 44);
    EXPECT_EQ(modell.Dach.SizeVer, 21.0);
    EXPECT_EQ(modell.Raster().AnzVer, 77);
    EXPECT_EQ(modell.FarbSchema, 2);
}

TEST_F(SzenarioKommando, PointsIterationsAndSizeOfTheOrderStillApply)
{
    const TSzenario s = DachSzenario();
    const auto gelesen = ArgumenteLesen(std::vector<std::string> {
        "--punkte", "25x30", "--iterationen", "4", "--groesse", "600x400", "--aus", "x.bmp" });
    ASSERT_TRUE(std::holds_alternative<BildAuftrag>(gelesen));
    DachModell modell;
    TFarbTabelle farben {};
    const auto status = ModellAufbauen(
        std::get<BildAuftrag>(gelesen), AndereWerte(), nullptr, modell, farben, &s);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->rfind("4 Iterationen", 0), 0u) << *status;
    EXPECT_EQ(modell.Raster().AnzHor, 25);
    EXPECT_EQ(modell.Raster().AnzVer, 30);
    EXPECT_EQ(modell.Iteration.MaxIteration, 4);
    // Box 1, 2.5 m to 4 m across, 1 m to 3 m down: columns 4 to 6 and rows 3 to 8 of 25 x 30,
    // burnt for the picture's 600 x 400 pixels as for any other size.
    const TRaster& r = modell.Raster();
    EXPECT_EQ(r.Arten[RasterIndex(5, 5)], paKonstantWert);
    EXPECT_EQ(r.Werte[RasterIndex(5, 5)], ProzentToWert(100.0));
}

TEST_F(SzenarioKommando, FaultyScenarioStopsBeforeAnyPicture)
{
    std::ofstream(Pfad("kaputt.dach")) << "[GEO]\nSizeHor=15\n[WERTE]\nLinks=viel\n";
    EXPECT_EQ(
        Ausfuehren({ "--szenario", Pfad("kaputt.dach").string(), "--aus", Pfad("k.bmp").string() }),
        ExitDateiFehler);
    EXPECT_EQ(fehlerText_,
        "Datei " + Pfad("kaputt.dach").string()
            + ", Zeile 4: Links=viel ist keine Zahl mit Dezimalpunkt (z. B. 12.5)\n");
    EXPECT_FALSE(fs::exists(Pfad("k.bmp")));

    EXPECT_EQ(
        Ausfuehren({ "--szenario", Pfad("fehlt.dach").string(), "--aus", Pfad("k.bmp").string() }),
        ExitDateiFehler);
    EXPECT_NE(fehlerText_.find("kann nicht geöffnet werden"), std::string::npos);

    EXPECT_EQ(
        Ausfuehren({ "--szenario", "a.dach", "--par", "b.par", "--aus", "k.bmp" }), ExitAufruf);
    EXPECT_FALSE(fs::exists(Pfad("k.bmp")));
}

TEST_F(SzenarioKommando, MoreThanAHundredDisturbancesAreCutWithANote)
{
    TSzenario s;
    for (int i = 0; i < 103; ++i)
        s.Stoerungen.push_back({ 1, 0, 0.1 * i, 0, 0.1 * i + 0.05, 1, 100 });
    ASSERT_FALSE(SzenarioDateiSpeichern(Pfad("viele.dach"), s));
    ASSERT_EQ(
        Ausfuehren({ "--szenario", Pfad("viele.dach").string(), "--aus", Pfad("v.bmp").string() }),
        ExitOk);
    // In the words the window uses.
    EXPECT_EQ(fehlerText_,
        "Hinweis: Die Datei enthält 103 Störungen. Geladen wurden die ersten 100, die übrigen 3 "
        "wurden ausgelassen.\n");
    EXPECT_TRUE(fs::exists(Pfad("v.bmp")));
}

} // namespace
} // namespace dachvis
