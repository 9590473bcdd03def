// Files read the same in every language: with the texts translated, what the program writes is
// byte for byte what it writes in German, while what it shows is not.
#include "analyse/bericht.h"
#include "analyse/mess_protokoll.h"
#include "analyse/werte_tabelle.h"
#include "model/dach_parameter.h"
#include "model/raster.h"
#include "platform/text_vorlage.h"
#include "szenario/szenario.h"
#include "uebung/ergebnisse.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace dachvis;

namespace {

// Builds fixed sample data and turns it into text through four writers, once before and once after
// a translator is installed, and compares the two results. A last test feeds the same exercise
// results to the report table and to the CSV to show that only the table follows the translation.
// The translator set by TexteUebersetzen outlasts the call, so each test has to reset it before
// the next one runs.
std::vector<ErgebnisZeile> Versuche()
{
    ErgebnisZeile a;
    a.Nr = 1;
    a.Art = UebungsArt::MitStoerungen;
    a.Nummer = 4711;
    a.Messungen = 3;
    a.Sekunden = 61.5;
    a.Tipp = MeterPunkt { 2.5, 1.25 };
    a.Abstand = 0.75;
    a.Lecks = { { 3.0, 1.0 } };
    a.Flaeche90 = 4.5;
    a.LeckImBereich = true;
    ErgebnisZeile b;
    b.Nr = 2;
    b.Art = UebungsArt::ZweiLecks;
    b.Nummer = 12;
    b.Lecks = { { 1.0, 2.0 }, { 3.0, 4.0 } };
    b.LeckImBereich = false;
    return { a, b };
}

std::vector<MessEintrag> Protokoll()
{
    MessProtokoll log;
    TSonde r;
    r.PosHor = 0;
    r.Wert = ProzentToWert(100);
    TSonde g;
    g.PosHor = 15;
    g.PosVer = 10;
    g.Wert = ProzentToWert(80);
    log.Ecken("10:00:00", r, g);
    // The same probe is moved and lowered from 100 to 57.5 percent, so the click is logged with
    // another reading than the corners.
    r.PosHor = 3.5;
    r.Wert = ProzentToWert(57.5);
    log.Klick("10:00:05", SondenArt::R, r, g);
    return log.Eintraege();
}

std::string Werte()
{
    auto raster = std::make_unique<TRaster>();
    raster->AnzHor = 3;
    raster->AnzVer = 2;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Each cell gets its own value: x = 2, y = 1 gives 8192 * 21 + 4096 = 176128.
            raster->Werte[RasterIndex(x, y)] = 8192 * (10 * x + y) + 4096;
            raster->Arten[RasterIndex(x, y)] = static_cast<TPunktArt>((x + y) % 5);
        }
    TDachParameter dach;
    dach.SizeHor = 15;
    dach.SizeVer = 10;
    return WerteTabelle(*raster, dach);
}

std::string Szenario()
{
    TSzenario s;
    s.SizeHor = 12.5;
    s.Links = 100;
    s.AnzHor = 150;
    s.FarbSchema = 3;
    s.Stoerungen = { { 1, 1, 2.5, 1, 4, 3, 100 }, { 4, 0, 5, 5, 6, 7, 0.5 } };
    return SzenarioText(s);
}

struct Datei
{
    const char* name;
    // Called twice per test, so it must return the same text for the same language; the samples
    // use fixed times, not the clock.
    std::function<std::string()> schreiben;
};

class DateienSprachneutral : public testing::TestWithParam<Datei>
{
protected:
    // A language that changes every text it is asked for, so that any text that reached a file
    // would show there.
    void Uebersetzt() const
    {
        TexteUebersetzen(
            [](const char*, const char* vorlage) { return "«" + std::string(vorlage) + "»"; });
    }
    // Runs even when an ASSERT ends the test early, so the translation does not reach later tests.
    void TearDown() override { TexteUebersetzen({}); }
};

TEST_P(DateienSprachneutral, SchreibtInJederSpracheDasselbe)
{
    // The German text has to be taken before Uebersetzt installs the translator.
    const std::string deutsch = GetParam().schreiben();
    // Two empty results would compare equal and prove nothing.
    ASSERT_FALSE(deutsch.empty());
    Uebersetzt();
    EXPECT_EQ(GetParam().schreiben(), deutsch);
}

// The name given to each entry becomes part of the test name, where GoogleTest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dateien, DateienSprachneutral,
    testing::Values(Datei { "Uebungsergebnisse", [] { return ErgebnisseCsv(Versuche()); } },
        Datei { "Messprotokoll", [] { return MessProtokollCsv(Protokoll()); } },
        Datei { "Werte", Werte }, Datei { "Szenario", Szenario }),
    [](const testing::TestParamInfo<Datei>& info) { return std::string(info.param.name); });

TEST(DateienSprachneutral, WasGezeigtWirdIstUebersetzt)
{
    // The same results as the report's table: headings and words in the language of the texts,
    // the file's header and words as they are.
    TexteUebersetzen(
        [](const char*, const char* vorlage) { return "«" + std::string(vorlage) + "»"; });
    const BerichtTabelle tabelle = ErgebnisTabelle(Versuche());
    const std::string csv = ErgebnisseCsv(Versuche());
    // A plain TEST does not run the fixture's TearDown, so the reset is done here, ahead of the
    // ASSERTs that could leave early.
    TexteUebersetzen({});
    EXPECT_EQ(tabelle.Titel, "«Übungen»");
    // Guards the indexing below; the table has as many columns as the CSV header, so index 4
    // matches zeit_s and 13 matches leck_drin.
    ASSERT_EQ(tabelle.Spalten.size(), 14u);
    EXPECT_EQ(tabelle.Spalten[4], "«Zeit s»");
    ASSERT_EQ(tabelle.Zeilen.size(), 2u);
    EXPECT_EQ(tabelle.Zeilen[0][2], "«mit Störungen»");
    EXPECT_EQ(tabelle.Zeilen[0][13], "«ja»");
    EXPECT_EQ(tabelle.Zeilen[1][13], "«nein»");
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
        "nr,uebung,art,messungen,zeit_s,abstand_m,tipp_x_m,tipp_y_m,leck1_x_m,leck1_y_m,"
        "leck2_x_m,leck2_y_m,flaeche90_m2,leck_drin");
    // The commas belong to the search: a translated word would have « and » between it and them.
    EXPECT_NE(csv.find(",mit Störungen,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",zwei Lecks,"), std::string::npos) << csv;
}

} // namespace
