/*
 * Checks the grid's value table by reading its text back as a script would and comparing the
 * numbers with the grid they came from. Each row is split at the commas and converted with strtod,
 * so lost digits or a shifted column show up as a wrong number. The percentages are also compared
 * as text, down to the last decimal. Writing is tried on targets that cannot be written, to see
 * that nothing is left behind and that existing content survives.
 */
#include "../gemeinsam/datei_hilfen.h"
#include "analyse/werte_tabelle.h"
#include "model/dach_parameter.h"
#include "model/raster.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace dachvis {
namespace {

namespace fs = std::filesystem;

// Splits at commas without regard to quotes, which is enough for a table of plain numbers. An
// empty last field would be dropped by getline and then show in the caller's check for seven
// fields.
std::vector<std::string> Felder(const std::string& zeile)
{
    std::vector<std::string> felder;
    std::stringstream strom(zeile);
    for (std::string feld; std::getline(strom, feld, ',');)
        felder.push_back(feld);
    return felder;
}

// A number as a script reads it: the whole field must be the number.
double Zahl(const std::string& text)
{
    char* ende = nullptr;
    // ende points to the first character that was not read, so it stands at the end of the text
    // only if the whole field was a number.
    const double wert = std::strtod(text.c_str(), &ende);
    EXPECT_EQ(*ende, '\0') << text;
    return wert;
}

TEST(WerteTabelle, EveryPointOnceTopRowFirstWithExactNumbers)
{
    auto raster = std::make_unique<TRaster>();
    raster->AnzHor = 7;
    raster->AnzVer = 3;
    TDachParameter dach;
    dach.SizeHor = 15;
    dach.SizeVer = 10;
    const std::vector<RasterWert> werte = { 0, 1, -1, 819200, 4096 + 8192 * 37, -123457,
        std::numeric_limits<RasterWert>::max(), std::numeric_limits<RasterWert>::min(), 8191 };
    // Fills the full array, not just the 7 x 3 points in use, so that a read from a wrong index
    // finds some other value.
    for (int i = 0; i < RasterZellen; ++i) {
        // Added in 64 bits, because the largest value plus 4 would overflow the signed type; the
        // cast then brings it back into range.
        raster->Werte[i] = static_cast<RasterWert>(
            std::int64_t { werte[static_cast<std::size_t>(i) % werte.size()] } + i % 5);
        raster->Arten[i] = static_cast<TPunktArt>(i % 7);
    }
    // Values beyond the ends of the range, where the offset above wrapped round.
    raster->Werte[RasterIndex(6, 0)] = std::numeric_limits<RasterWert>::max();
    raster->Werte[RasterIndex(0, 2)] = std::numeric_limits<RasterWert>::min();

    std::stringstream tabelle(WerteTabelle(*raster, dach));
    std::string zeile;
    ASSERT_TRUE(std::getline(tabelle, zeile));
    EXPECT_EQ(zeile, "x,y,x_m,y_m,art,rasterwert,prozent");
    int zeilen = 0;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 7; ++x) {
            ASSERT_TRUE(std::getline(tabelle, zeile)) << x << ", " << y;
            ++zeilen;
            const std::vector<std::string> f = Felder(zeile);
            ASSERT_EQ(f.size(), 7u) << zeile;
            const int i = RasterIndex(x, y);
            EXPECT_EQ(Zahl(f[0]), x);
            EXPECT_EQ(Zahl(f[1]), y);
            // Compared for equality, not for nearness: the text must carry enough digits for
            // strtod to give the same double again.
            EXPECT_EQ(Zahl(f[2]), x * 15.0 / 7) << zeile;
            EXPECT_EQ(Zahl(f[3]), y * 10.0 / 3) << zeile;
            EXPECT_EQ(Zahl(f[4]), raster->Arten[i]);
            EXPECT_EQ(Zahl(f[5]), raster->Werte[i]);
            // Exact: read back, it is the value divided by 8192 to the last bit.
            EXPECT_EQ(Zahl(f[6]), raster->Werte[i] / 8192.0) << zeile;
            // No exponent and no padding zeros: the shortest plain decimal is wanted.
            EXPECT_EQ(f[6].find('e'), std::string::npos) << zeile;
            if (f[6].find('.') != std::string::npos) {
                EXPECT_NE(f[6].back(), '0') << zeile;
            }
        }
    }
    EXPECT_EQ(zeilen, 21);
    EXPECT_FALSE(std::getline(tabelle, zeile)) << zeile;
}

TEST(WerteTabelle, PercentIsTheExactDecimalOfTheValue)
{
    // A step is 1/8192, which ends after 13 decimals, so each value has an exact text: 8191 is 1 -
    // 0.0001220703125 = 0.9998779296875.
    const struct
    {
        RasterWert wert;
        const char* text;
    } faelle[] = {
        { 0, "0" },
        { 819200, "100" },
        { 1, "0.0001220703125" },
        { -1, "-0.0001220703125" },
        { 4096, "0.5" },
        { -4096, "-0.5" },
        { 8193, "1.0001220703125" },
        { 8191, "0.9998779296875" },
        { std::numeric_limits<RasterWert>::max(), "262143.9998779296875" },
        { std::numeric_limits<RasterWert>::min(), "-262144" },
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(ProzentExakt(fall.wert), fall.text) << fall.wert;
}

TEST(WerteTabelle, GridWithoutPointsGivesTheHeaderAlone)
{
    auto raster = std::make_unique<TRaster>();
    raster->AnzHor = 0;
    // Rows without columns are still no points, so the 150 must not produce lines.
    raster->AnzVer = 150;
    EXPECT_EQ(WerteTabelle(*raster, TDachParameter {}), "x,y,x_m,y_m,art,rasterwert,prozent\n");
}

TEST(WerteTabelle, FailedWriteLeavesNoFileAndTheOldOneAsItWas)
{
    // The process number keeps test runs at the same time out of each other's folder.
    const fs::path ordner
        = fs::temp_directory_path() / ("dachvis_werte_" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    // A folder takes the target's name, and the file put into it keeps it from being replaced.
    fs::create_directories(ordner / "ziel.csv");
    test::Anlegen(ordner / "ziel.csv" / "drin.txt", "alt");
    auto raster = std::make_unique<TRaster>();
    raster->AnzHor = 3;
    raster->AnzVer = 3;

    EXPECT_TRUE(WerteTabelleSchreiben(ordner / "ziel.csv", *raster, TDachParameter {}));
    EXPECT_TRUE(WerteTabelleSchreiben(ordner / "fehlt" / "a.csv", *raster, TDachParameter {}));
    // Also shows that no half-written helper file remains beside the target.
    EXPECT_EQ(test::Eintraege(ordner), std::set<std::string> { "ziel.csv" });
    EXPECT_EQ(test::Eintraege(ordner / "ziel.csv"), std::set<std::string> { "drin.txt" });

    EXPECT_EQ(WerteTabelleSchreiben(ordner / "gut.csv", *raster, TDachParameter {}), std::nullopt);
    EXPECT_EQ(test::Lesen(ordner / "gut.csv"), WerteTabelle(*raster, TDachParameter {}));
    fs::remove_all(ordner);
}

} // namespace
} // namespace dachvis
