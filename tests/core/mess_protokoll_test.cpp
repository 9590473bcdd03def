// The probe log's rows and its CSV file, and the overlay section of the settings file.
#include "../gemeinsam/datei_hilfen.h"
#include "analyse/anzeige_einstellungen.h"
#include "analyse/mess_protokoll.h"
#include "model/einstellungen.h"
#include "platform/ini_datei.h"

#include <charconv>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>
#include <vector>

using namespace dachvis;

namespace {

// Takes the value in percent and stores it in grid units, 8192 to one percent, so 87.25 becomes
// 714752. Quarters and halves of a percent are therefore held exactly, and the tests can compare
// them without a tolerance.
TSonde Sonde(double hor, double ver, double prozent)
{
    TSonde s;
    s.PosHor = hor;
    s.PosVer = ver;
    s.Wert = ProzentToWert(prozent);
    return s;
}

// Splits at every comma and knows no quoting, which is enough for rows of times, words and
// numbers. An empty line gives no fields at all.
std::vector<std::string> Felder(const std::string& zeile)
{
    std::vector<std::string> felder;
    std::stringstream strom(zeile);
    std::string feld;
    while (std::getline(strom, feld, ','))
        felder.push_back(feld);
    // getline reports no field after a final comma. "a,," would give only "a" and one empty field,
    // so the third is added here; otherwise a row with an empty last column would seem one column
    // short.
    if (!zeile.empty() && zeile.back() == ',')
        felder.emplace_back();
    return felder;
}

// Reads a number independently of the locale and to the nearest double, so callers may compare
// with ==. A text that cannot be read is reported as a failure and yields 0.
double Zahl(const std::string& text)
{
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    EXPECT_EQ(fehler, std::errc()) << text;
    // Without this check "12x" would pass as 12.
    EXPECT_EQ(ende, text.data() + text.size()) << text;
    return wert;
}

} // namespace

// Follows one log through a reset and two clicks. A click passes both probes though only one has
// moved, because its row also holds the difference to the one that stayed.
TEST(MessProtokollTest, EachPlacementIsARowWithThePairItForms)
{
    MessProtokoll log;
    TSonde r = Sonde(0, 0, 100);
    TSonde g = Sonde(15, 10, 100);
    log.Ecken("10:00:00", r, g);
    r = Sonde(3.5, 2.25, 57.5);
    log.Klick("10:00:05", SondenArt::R, r, g);
    g = Sonde(7.125, 4, 40.0);
    log.Klick("10:00:09", SondenArt::G, r, g);

    const auto& e = log.Eintraege();
    // Stops the test here if a row is missing, since the lines below index up to e[3]. One reset
    // gives two rows and each click one.
    ASSERT_EQ(e.size(), 4u);
    // The reset to the corners is one pair: the difference comes with its second row.
    EXPECT_EQ(e[0].Anlass, MessAnlass::Ecke);
    EXPECT_EQ(e[0].Sonde, SondenArt::R);
    EXPECT_FALSE(e[0].Differenz.has_value());
    EXPECT_EQ(e[1].Sonde, SondenArt::G);
    EXPECT_DOUBLE_EQ(*e[1].Differenz, 0);
    EXPECT_EQ(*e[1].Stufe, 0);

    EXPECT_EQ(e[2].Zeit, "10:00:05");
    EXPECT_EQ(e[2].Anlass, MessAnlass::Klick);
    EXPECT_EQ(e[2].Sonde, SondenArt::R);
    EXPECT_DOUBLE_EQ(e[2].PosHor, 3.5);
    EXPECT_DOUBLE_EQ(e[2].PosVer, 2.25);
    EXPECT_DOUBLE_EQ(e[2].Prozent, 57.5);
    // R 57.5 against the G-Sonde still at 100 %: R lower by 42.5, seven red boxes.
    EXPECT_DOUBLE_EQ(*e[2].Differenz, -42.5);
    EXPECT_EQ(*e[2].Stufe, -7);

    EXPECT_EQ(e[3].Sonde, SondenArt::G);
    EXPECT_DOUBLE_EQ(e[3].Prozent, 40);
    // The difference is R minus G whichever probe was clicked: 57.5 - 40 = 17.5. Here G was set,
    // and the sign does not turn round.
    EXPECT_DOUBLE_EQ(*e[3].Differenz, 17.5);
    // 17.5 rounds to the even 18: five green boxes.
    EXPECT_EQ(*e[3].Stufe, VergleichsWert(r.Wert, g.Wert));
    EXPECT_EQ(*e[3].Stufe, 5);

    log.Leeren();
    EXPECT_TRUE(log.Eintraege().empty());
}

// The corner rows are compared as text. The click row is compared partly as numbers, because what
// counts for a long decimal is that it reads back to the same double.
TEST(MessProtokollTest, CsvHasAHeaderAndReadsBackExactly)
{
    MessProtokoll log;
    TSonde r = Sonde(0, 0, 100);
    TSonde g = Sonde(15, 10, 87.25);
    log.Ecken("09:59:59", r, g);
    // A value with all thirteen decimals a grid value can have, and a position in metres that
    // has no short decimal form.
    r.PosHor = 611.0 / 7.0;
    r.PosVer = 0.1;
    // Set directly in grid units, as the smallest step above zero: 1 / 8192 = 0.0001220703125
    // percent.
    r.Wert = 1;
    log.Klick("10:00:01", SondenArt::R, r, g);

    const std::string csv = MessProtokollCsv(log.Eintraege());
    std::vector<std::string> zeilen;
    std::stringstream strom(csv);
    for (std::string zeile; std::getline(strom, zeile);)
        zeilen.push_back(zeile);
    // Header, two corner rows and one click. The line feed that closes the file starts no fifth
    // line for getline.
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0], "zeit,sonde,anlass,x_m,y_m,prozent,differenz,stufe");
    // The first corner row has no partner yet, so difference and step stay empty, but their commas
    // remain and the row keeps eight columns.
    EXPECT_EQ(zeilen[1], "09:59:59,R,ecke,0,0,100,,");
    EXPECT_EQ(zeilen[2], "09:59:59,G,ecke,15,10,87.25,12.75,3");
    const auto f = Felder(zeilen[3]);
    ASSERT_EQ(f.size(), 8u);
    EXPECT_EQ(f[0], "10:00:01");
    EXPECT_EQ(f[1], "R");
    EXPECT_EQ(f[2], "klick");
    EXPECT_EQ(Zahl(f[3]), 611.0 / 7.0);
    EXPECT_EQ(Zahl(f[4]), 0.1);
    EXPECT_EQ(f[5], "0.0001220703125");
    // (1 - 714752) / 8192 = -87.2498779296875. Dividing by a power of two is exact here, so
    // equality is a fair demand.
    EXPECT_EQ(Zahl(f[6]), (1.0 - 87.25 * 8192) / 8192);
    EXPECT_EQ(f[7], "-8");
    EXPECT_EQ(csv.back(), '\n');
}

// A result that holds a value means the write failed; an empty one means success.
TEST(MessProtokollTest, CsvOfAnEmptyLogIsTheHeaderAndAFailedWriteLeavesNothing)
{
    EXPECT_EQ(MessProtokollCsv({}), "zeit,sonde,anlass,x_m,y_m,prozent,differenz,stufe\n");
    // The process id keeps test programs running at the same time out of each other's folder.
    const auto ordner = std::filesystem::temp_directory_path()
        / ("dachvis_messlog_" + std::to_string(::getpid()));
    std::filesystem::remove_all(ordner);
    // A folder already sits under the target's name, so no file can be put there and the write has
    // to fail.
    std::filesystem::create_directories(ordner / "ziel.csv");
    MessProtokoll log;
    log.Ecken("1", Sonde(0, 0, 1), Sonde(1, 1, 2));
    EXPECT_TRUE(MessProtokollSpeichern(ordner / "ziel.csv", log.Eintraege()).has_value());
    // Only the blocking folder may be left, so a temporary file from the failed attempt would show
    // up here.
    EXPECT_EQ(test::Eintraege(ordner), std::set<std::string> { "ziel.csv" });
    EXPECT_FALSE(MessProtokollSpeichern(ordner / "gut.csv", log.Eintraege()).has_value());
    EXPECT_EQ(test::Lesen(ordner / "gut.csv"), MessProtokollCsv(log.Eintraege()));
    std::filesystem::remove_all(ordner);
}

// Gives each test an empty folder of its own and the path of a settings file in it. The file does
// not exist until a test writes it.
class AnzeigeEinstellungenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together keep apart tests that run in parallel, whether in one
        // program or several.
        ordner_ = std::filesystem::temp_directory_path()
            / ("dachvis_anzeige_" + std::to_string(::getpid()) + "_"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left behind.
        std::filesystem::remove_all(ordner_);
        std::filesystem::create_directories(ordner_);
        datei_ = ordner_ / EinstellungsDatei;
    }
    // Runs after a failed ASSERT as well, so the folder goes in that case too.
    void TearDown() override { std::filesystem::remove_all(ordner_); }

    std::filesystem::path ordner_;
    std::filesystem::path datei_;
};

TEST_F(AnzeigeEinstellungenTest, DefaultsLeaveTheFileAsTheProgramAlwaysWroteIt)
{
    EinstellungenSchreiben(datei_, TEinstellungen {});
    // The exact bytes before the call; comparing them shows that default choices add not even an
    // empty section. Reading a file without the section then gives the defaults.
    const std::string vorher = test::Lesen(datei_);
    EXPECT_FALSE(AnzeigeEinstellungenSchreiben(datei_, UeberlagerungsWahl {}).has_value());
    EXPECT_EQ(test::Lesen(datei_), vorher);
    EXPECT_EQ(AnzeigeEinstellungenLesen(datei_), UeberlagerungsWahl {});
}

TEST_F(AnzeigeEinstellungenTest, ChoicesComeBackInTheirOwnSectionAndTheOldKeysStay)
{
    TEinstellungen alt;
    alt.FarbSchema = 4;
    alt.AnzHor = 77;
    EinstellungenSchreiben(datei_, alt);
    const std::string vorher = test::Lesen(datei_);
    UeberlagerungsWahl wahl;
    wahl.Isolinien = true;
    wahl.IsolinienAbstand = 5;
    wahl.Legende = true;
    EXPECT_FALSE(AnzeigeEinstellungenSchreiben(datei_, wahl).has_value());
    const std::string nachher = test::Lesen(datei_);
    // The old file is left as it was, the section follows it.
    ASSERT_EQ(nachher.substr(0, vorher.size()), vorher);
    EXPECT_NE(nachher.find("[ANZEIGE]"), std::string::npos);
    EXPECT_EQ(AnzeigeEinstellungenLesen(datei_), wahl);
    // The reader of the old settings has to cope with the added section and still find its own
    // keys.
    EXPECT_EQ(EinstellungenLesen(datei_).FarbSchema, 4);
    EXPECT_EQ(EinstellungenLesen(datei_).AnzHor, 77);

    // Switched off again, the section keeps saying so.
    EXPECT_FALSE(AnzeigeEinstellungenSchreiben(datei_, UeberlagerungsWahl {}).has_value());
    EXPECT_EQ(AnzeigeEinstellungenLesen(datei_), UeberlagerungsWahl {});
    // Defaults add nothing to a file without the section, as the test above shows, but once it
    // exists they are written out. If they were skipped here, the old Isolinien=1 would stay and
    // the lines would come back.
    EXPECT_NE(test::Lesen(datei_).find("Isolinien=0"), std::string::npos);
}

TEST_F(AnzeigeEinstellungenTest, SpacingsTheMenuDoesNotOfferReadAsTheDefault)
{
    // Numbers not on offer, zero, a negative, a word and no text at all. Only the spacing falls
    // back; the switch beside it in the same section is still read.
    for (const char* text : { "3", "0", "-10", "abc", "100", "" }) {
        const IniDatei ini(std::string("[ANZEIGE]\nIsolinien=1\nIsolinienAbstand=") + text + "\n");
        const UeberlagerungsWahl wahl = AnzeigeEinstellungenLesen(ini);
        EXPECT_TRUE(wahl.Isolinien);
        EXPECT_EQ(wahl.IsolinienAbstand, IsolinienAbstandVorgabe) << text;
    }
    // Section and key names match in any case, and blanks around the equals sign do not count. A
    // key that is absent, such as the one for Stromrichtung, reads as off.
    const IniDatei ini(std::string("[anzeige]\nisolinienabstand = 20\nFarbskala=1\n"));
    EXPECT_EQ(AnzeigeEinstellungenLesen(ini).IsolinienAbstand, 20);
    EXPECT_TRUE(AnzeigeEinstellungenLesen(ini).Legende);
    EXPECT_FALSE(AnzeigeEinstellungenLesen(ini).Stromrichtung);
}
