/*
 * Checks reading and writing of the settings file together with the text form of its protected
 * integers. The fixture tests put contents into a file, through Anlegen or EinstellungenSchreiben,
 * and then judge either the raw bytes from Inhalt or the values from EinstellungenLesen. Limits,
 * fallbacks and number formats are thus pinned from both sides of the file. The IniInt tests call
 * EncodeIniInt and DecodeIniInt directly and need no file.
 */
#include "model/einstellungen.h"

#include <clocale>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace dachvis {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own in which the settings file does not exist yet; a test that
// needs one creates it.
class Einstellungen : public testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together keep test processes running side by side out of each
        // other's folder.
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        ordner_ = fs::temp_directory_path()
            / ("dachvis_einst_" + std::to_string(::getpid()) + "_" + info->name());
        // An earlier run with the same process id may have left a file behind, which would spoil
        // the tests that count on a missing one. Removing a folder that does not exist is no
        // error.
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        datei_ = ordner_ / EinstellungsDatei;
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a failed cleanup does not fail a test
        // that has passed.
        std::error_code ec;
        fs::remove_all(ordner_, ec);
    }

    void Anlegen(const std::string& inhalt) const
    {
        // The temporary stream is closed at the end of the statement, so the contents are in the
        // file before the next read. Earlier contents are replaced as a whole.
        std::ofstream(datei_, std::ios::binary) << inhalt;
    }
    std::string Inhalt() const
    {
        // A file that cannot be opened gives an empty string, not an error.
        std::ifstream ein(datei_, std::ios::binary);
        return { std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>() };
    }
    // A file holding just one key.
    TEinstellungen MitSchluessel(const std::string& sektion, const std::string& zeile) const
    {
        // The other keys are missing from this file and take their defaults. Calls can be repeated
        // within one test, since each starts the file afresh.
        Anlegen("[" + sektion + "]\n" + zeile + "\n");
        return EinstellungenLesen(datei_);
    }

    fs::path ordner_;
    fs::path datei_;
};

TEST_F(Einstellungen, FirstStartGivesTheDefaults)
{
    const TEinstellungen e = EinstellungenLesen(datei_);
    EXPECT_EQ(e.AnzHor, 150);
    EXPECT_EQ(e.AnzVer, 150);
    EXPECT_EQ(e.MaxIteration, 5000);
    EXPECT_EQ(e.RefreshAnz, 50);
    EXPECT_EQ(e.AbbruchKriterium, 5.0);
    EXPECT_EQ(e.FarbSchema, 1);
    EXPECT_EQ(e.SizeHor, 15.0);
    EXPECT_EQ(e.SizeVer, 10.0);
    EXPECT_EQ(e.APosHor, 6.0);
    EXPECT_EQ(e.APosVer, 6.0);
    // 200 for the left and top edge: the edits limit them to 100 at start-up.
    EXPECT_EQ(e.Links, 200.0);
    EXPECT_EQ(e.Oben, 200.0);
    EXPECT_EQ(e.Rechts, 100.0);
    EXPECT_EQ(e.Unten, 100.0);
    EXPECT_EQ(e.APunkt, 0.0);
    // Reading alone must not create the file.
    EXPECT_FALSE(fs::exists(datei_));
}

TEST_F(Einstellungen, WritesEveryKeyInOrderAndFormat)
{
    TEinstellungen e;
    e.SizeHor = 12.5;
    e.SizeVer = 8;
    e.APosHor = -2;
    e.APosVer = 0.004;
    e.Links = 100;
    // The double nearest to 55.555 lies slightly below it, so two decimals give 55.55 and not
    // 55.56.
    e.Oben = 55.555;
    e.Rechts = 0.5;
    e.Unten = -3.75;
    e.APunkt = 70;
    e.AnzHor = 499;
    e.AnzVer = 20;
    e.MaxIteration = 100000;
    e.RefreshAnz = 1;
    e.AbbruchKriterium = 2.37;
    e.FarbSchema = 6;
    EinstellungenSchreiben(datei_, e);
    // Compares the whole text, so order, section heads and line ends count too. Lengths and values
    // have two decimals, the stop criterion has one and is padded to four characters, hence the
    // blank before 2.4. The colour scheme is a plain number; the protected integers are compared
    // through the encoder, so their exact text is not fixed here.
    EXPECT_EQ(Inhalt(),
        "[GEO]\nSizeHor=12.50\nSizeVer=8.00\nAPosHor=-2.00\nAPosVer=0.00\n"
        "[WERTE]\nLinks=100.00\nOben=55.55\nRechts=0.50\nUnten=-3.75\nAPunkt=70.00\n"
        "[RASTER]\nAnzHor="
            + EncodeIniInt(499) + "\nAnzVer=" + EncodeIniInt(20)
            + "\n[CALCULATION]\nMaxIteration=" + EncodeIniInt(100000)
            + "\nRefreshAnz=" + EncodeIniInt(1) + "\nAbbruchKriterium= 2.4\n[FARBEN]\nAuswahl=6\n");
}

TEST_F(Einstellungen, WhatTheProgramWritesReadsBack)
{
    TEinstellungen e;
    e.SizeHor = 12.35;
    e.SizeVer = 0.1;
    e.APosHor = 3.25;
    e.APosVer = -2;
    e.Links = 55.55;
    e.Oben = 100;
    e.Rechts = 0;
    e.Unten = -3.75;
    e.APunkt = 70;
    e.AnzHor = 499;
    e.AnzVer = 20;
    // Zero must come back as zero: unlike the grid sizes, the iteration count has no floor of 20.
    e.MaxIteration = 0;
    e.RefreshAnz = 1000;
    e.AbbruchKriterium = 2.37;
    e.FarbSchema = 4;
    EinstellungenSchreiben(datei_, e);
    const TEinstellungen g = EinstellungenLesen(datei_);
    EXPECT_DOUBLE_EQ(g.SizeHor, 12.35);
    EXPECT_DOUBLE_EQ(g.SizeVer, 0.1);
    EXPECT_DOUBLE_EQ(g.APosHor, 3.25);
    EXPECT_DOUBLE_EQ(g.APosVer, -2);
    EXPECT_DOUBLE_EQ(g.Links, 55.55);
    EXPECT_DOUBLE_EQ(g.Oben, 100);
    EXPECT_DOUBLE_EQ(g.Rechts, 0);
    EXPECT_DOUBLE_EQ(g.Unten, -3.75);
    EXPECT_DOUBLE_EQ(g.APunkt, 70);
    EXPECT_EQ(g.AnzHor, 499);
    EXPECT_EQ(g.AnzVer, 20);
    EXPECT_EQ(g.MaxIteration, 0);
    EXPECT_EQ(g.RefreshAnz, 1000);
    // The only field that comes back changed, because 2.37 was written with one decimal.
    EXPECT_DOUBLE_EQ(g.AbbruchKriterium, 2.4);
    EXPECT_EQ(g.FarbSchema, 4);
}

// A number whose fixed-point text would not fit the 49 characters read back is written in
// exponent form rather than cut into a different number.
TEST_F(Einstellungen, HugeValuesSurviveTheRoundTrip)
{
    TEinstellungen e;
    e.SizeHor = 1e60;
    // Thirty digits, the point and two decimals make 33 characters, so this one fits the limit in
    // fixed-point form, while 1e60 would need 64.
    e.SizeVer = 123456789012345678901234567890.0;
    e.APosHor = -1e300;
    e.AbbruchKriterium = 1e100;
    EinstellungenSchreiben(datei_, e);
    const TEinstellungen g = EinstellungenLesen(datei_);
    EXPECT_EQ(g.SizeHor, 1e60);
    EXPECT_EQ(g.SizeVer, 123456789012345678901234567890.0);
    EXPECT_EQ(g.APosHor, -1e300);
    EXPECT_EQ(g.AbbruchKriterium, 1e100);
}

TEST_F(Einstellungen, WritingKeepsForeignContents)
{
    Anlegen("; von Hand\r\n[GEO]\r\nSizeHor=3\r\nNotiz=bleibt\r\n[EIGENES]\r\nx=1\r\n");
    EinstellungenSchreiben(datei_, TEinstellungen {});
    const std::string inhalt = Inhalt();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The existing key gets its new value in place, with the file's CR LF line ends kept and the
    // unknown key still behind it.
    EXPECT_EQ(inhalt.rfind("; von Hand\r\n[GEO]\r\nSizeHor=15.00\r\nNotiz=bleibt\r\n", 0), 0u)
        << inhalt;
    EXPECT_NE(inhalt.find("[EIGENES]\r\nx=1\r\n"), std::string::npos);
    EXPECT_EQ(inhalt.find("\n\n"), std::string::npos);
}

TEST_F(Einstellungen, WriteProtectedFileStaysAsItWas)
{
    const std::string alt = "[GEO]\nSizeHor=3\n";
    Anlegen(alt);
    ::chmod(datei_.c_str(), 0444);
    // An exception from here would fail the test, so the writer has to bear the refused write
    // quietly.
    EinstellungenSchreiben(datei_, TEinstellungen {});
    // The folder itself stays writable, so replacing the file by a renamed copy would show here as
    // well as a truncated one.
    EXPECT_EQ(Inhalt(), alt);
}

// Installed locales differ between systems, so several names are tried. The first that exists
// takes effect for the whole process; an empty result means the locale is unchanged.
std::string MitKommaLocale()
{
    for (const char* name : { "de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro", "fr_FR.UTF-8" }) {
        if (std::setlocale(LC_ALL, name))
            return name;
    }
    return {};
}

TEST_F(Einstellungen, CommaLocaleStillWritesAPoint)
{
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    if (MitKommaLocale().empty())
        GTEST_SKIP() << "keine Locale mit Dezimalkomma installiert";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    TEinstellungen e;
    e.SizeHor = 12.5;
    e.AbbruchKriterium = 2.37;
    EinstellungenSchreiben(datei_, e);
    // Still read under the comma locale: a parser following the locale would stop at the point and
    // return 12 for 12.50.
    const TEinstellungen g = EinstellungenLesen(datei_);
    std::setlocale(LC_ALL, vorher.c_str());
    EXPECT_NE(Inhalt().find("SizeHor=12.50\n"), std::string::npos) << Inhalt();
    EXPECT_NE(Inhalt().find("AbbruchKriterium= 2.4\n"), std::string::npos) << Inhalt();
    EXPECT_EQ(g.SizeHor, 12.5);
}

TEST(IniInt, ProgramValuesDecodeToThemselves)
{
    // ASSERT ends the test at the first mismatch, which avoids up to 101001 messages.
    for (std::int32_t n = -1000; n <= 100000; ++n)
        ASSERT_EQ(DecodeIniInt(EncodeIniInt(n)), n) << EncodeIniInt(n);
}

TEST(IniInt, HandEditedOrForeignTextReads20)
{
    // The plain texts include defaults such as 150 and 5000, and also 0: a readable number without
    // the protection counts as foreign just like letters, lone signs or numbers beyond 32 bits.
    for (const char* text : { "150", "5000", "50", "0", "", " ", "abc", "12x", "1.5", "$1F", "0x10",
             "99999999999", "-99999999999", "+", "-" })
        EXPECT_EQ(DecodeIniInt(text), 20) << '"' << text << '"';
    // The protected form is not the plain number.
    EXPECT_NE(EncodeIniInt(150), "150");
}

// Any 32-bit text decodes without signed overflow, and any 32-bit value encodes to a text
// of the form the decoder reads (the sanitizer traps on overflow).
TEST(IniInt, WholeRangeIsSafe)
{
    // The limits are held in 64 bits so that the loop counter can step past the largest 32-bit
    // value without overflowing.
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // 65537 is 2^16 + 1, so each step moves the upper and lower half of the number together. The
    // 65536 steps begin at the minimum and land exactly on the maximum.
    for (std::int64_t t = lo; t <= hi; t += 65537) {
        const auto n = static_cast<std::int32_t>(t);
        (void)DecodeIniInt(std::to_string(n));
        (void)DecodeIniInt(EncodeIniInt(n));
    }
    // The loop above jumps from -32769 to 32768, so the values around zero are tried here, along
    // with the neighbours of both ends.
    for (const std::int64_t t :
        std::initializer_list<std::int64_t> { lo, lo + 1, -1, 0, 1, hi - 1, hi }) {
        const auto n = static_cast<std::int32_t>(t);
        (void)DecodeIniInt(std::to_string(n));
        EXPECT_NE(EncodeIniInt(n), "");
    }
}

// One value as written and as expected after reading; the member pointer lets a single loop check
// different fields.
struct GeschuetzterFall
{
    const char* sektion;
    const char* schluessel;
    std::int32_t geschrieben;
    std::int32_t gelesen;
    std::int32_t TEinstellungen::*feld;
};

TEST_F(Einstellungen, ProtectedIntegersWithTheirReadFloor)
{
    // Only the grid sizes are raised to 20: 10, 19 and -5 become 20, while 21 and 600 pass
    // unchanged. In the calculation section 0 stays 0.
    for (const GeschuetzterFall& f :
        {
            GeschuetzterFall { "RASTER", "AnzHor", 10, 20, &TEinstellungen::AnzHor },
            GeschuetzterFall { "RASTER", "AnzHor", 19, 20, &TEinstellungen::AnzHor },
            GeschuetzterFall { "RASTER", "AnzHor", 21, 21, &TEinstellungen::AnzHor },
            GeschuetzterFall { "RASTER", "AnzVer", -5, 20, &TEinstellungen::AnzVer },
            GeschuetzterFall { "RASTER", "AnzVer", 600, 600, &TEinstellungen::AnzVer },
            GeschuetzterFall { "CALCULATION", "MaxIteration", 0, 0, &TEinstellungen::MaxIteration },
            GeschuetzterFall { "CALCULATION", "RefreshAnz", 0, 0, &TEinstellungen::RefreshAnz },
            GeschuetzterFall {
                "CALCULATION", "RefreshAnz", 5000, 5000, &TEinstellungen::RefreshAnz },
        }) {
        // The number has to be encoded, since a plain one would read as 20 anyway and hide whether
        // the floor works.
        const TEinstellungen e = MitSchluessel(
            f.sektion, std::string(f.schluessel) + "=" + EncodeIniInt(f.geschrieben));
        EXPECT_EQ(e.*f.feld, f.gelesen) << f.schluessel << " " << f.geschrieben;
    }
}

TEST_F(Einstellungen, HandEditedProtectedKeyReads20)
{
    for (const char* wert : { "150", "abc", "" }) {
        EXPECT_EQ(MitSchluessel("RASTER", std::string("AnzHor=") + wert).AnzHor, 20) << wert;
        // The key is found despite its lower-case spelling, otherwise the default 5000 would
        // appear. The 20 comes from decoding, as this field has no floor.
        EXPECT_EQ(
            MitSchluessel("CALCULATION", std::string("maxiteration=") + wert).MaxIteration, 20)
            << wert;
    }
}

// Here the line holds key and value as raw text, so blanks, units and malformed numbers reach the
// reader untouched.
struct RealFall
{
    const char* sektion;
    const char* zeile;
    double TEinstellungen::*feld;
    double erwartet;
};

TEST_F(Einstellungen, RealTextsAndTheirLimits)
{
    // Text without a leading number counts as 0, which stays 0 for an edge value but is raised to
    // 0.1 for a size. Reading stops at the first character that does not fit, so 12.5m gives 12.5
    // and 12,5 gives 12. Nothing is rounded on reading: 12.346 keeps its third decimal.
    for (const RealFall& f : {
             RealFall { "GEO", "SizeHor=0", &TEinstellungen::SizeHor, 0.1 },
             RealFall { "GEO", "SizeHor=abc", &TEinstellungen::SizeHor, 0.1 },
             RealFall { "GEO", "SizeHor=0.05", &TEinstellungen::SizeHor, 0.1 },
             RealFall { "GEO", "SizeVer=-3", &TEinstellungen::SizeVer, 0.1 },
             RealFall { "GEO", "SizeHor=12.5m", &TEinstellungen::SizeHor, 12.5 },
             RealFall { "GEO", "SizeHor= 12.346", &TEinstellungen::SizeHor, 12.346 },
             RealFall { "GEO", "SizeHor=1e1", &TEinstellungen::SizeHor, 10 },
             RealFall { "GEO", "SizeHor=12,5", &TEinstellungen::SizeHor, 12 },
             RealFall { "WERTE", "APunkt=80", &TEinstellungen::APunkt, 80 },
             RealFall { "WERTE", "Links=x5", &TEinstellungen::Links, 0 },
             RealFall {
                 "CALCULATION", "AbbruchKriterium=.5", &TEinstellungen::AbbruchKriterium, 0.5 },
             // Only 49 characters count: 1 followed by 48 zeros.
             RealFall { "GEO", "SizeHor=1000000000000000000000000000000000000000000000000000",
                 &TEinstellungen::SizeHor, 1e48 },
         }) {
        EXPECT_EQ(MitSchluessel(f.sektion, f.zeile).*f.feld, f.erwartet) << f.zeile;
    }
}

TEST_F(Einstellungen, PositionsAreLimitedByTheLimitedSizes)
{
    Anlegen("[GEO]\nSizeHor=15\nSizeVer=10\nAPosHor=20\nAPosVer=10\n");
    TEinstellungen e = EinstellungenLesen(datei_);
    EXPECT_EQ(e.APosHor, 15);
    EXPECT_EQ(e.APosVer, 10);

    // Both sizes are raised to 0.1 before the positions are limited, so 0.5 becomes 0.1. Limiting
    // against the raw size 0 would give 0.
    Anlegen("[GEO]\nSizeHor=0\nSizeVer=abc\nAPosHor=0.5\nAPosVer=0.1\n");
    e = EinstellungenLesen(datei_);
    EXPECT_EQ(e.APosHor, 0.1);
    EXPECT_EQ(e.APosVer, 0.1);

    // No lower limit for positions, and the default size applies to a missing one.
    Anlegen("[GEO]\nAPosHor=-2\nAPosVer=12\n");
    e = EinstellungenLesen(datei_);
    EXPECT_EQ(e.APosHor, -2);
    EXPECT_EQ(e.APosVer, 10);
}

TEST_F(Einstellungen, ColourSchemeAsLeadingInteger)
{
    // This number is neither protected nor limited: 7 and -1 pass through. Text without leading
    // digits gives 0, not the default 1 of a missing key.
    for (const auto& [text, erwartet] :
        { std::pair { "3", 3 }, std::pair { "3x", 3 }, std::pair { " 2", 2 }, std::pair { "x", 0 },
            std::pair { "", 0 }, std::pair { "7", 7 }, std::pair { "-1", -1 } })
        EXPECT_EQ(MitSchluessel("FARBEN", std::string("Auswahl=") + text).FarbSchema, erwartet)
            << text;
}

} // namespace
} // namespace dachvis
