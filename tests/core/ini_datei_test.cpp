/*
 * Reads and writes keys in INI text, first in memory through IniDatei, then in real files through
 * IniLesen and IniSchreiben. The two levels report success in opposite ways: IniDatei::Schreiben
 * returns true when it worked, while IniSchreiben returns an optional Meldung that is empty when
 * it worked, so ASSERT_FALSE there means a successful write. The file tests work in a folder that
 * the fixture makes and clears away, and compare whole file contents to catch any byte changed by
 * mistake. A closing random test ties writing and reading together.
 */
#include "platform/ini_datei.h"
#include "texte/meldungs_texte.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace dachvis {
namespace {

namespace fs = std::filesystem;

// A folder of its own per test, removed afterwards even when a test made it read-only.
class IniDateiOrdner : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep tests apart that run at the same time in several
        // processes.
        ordner_ = fs::temp_directory_path()
            / ("dachvis_ini_" + std::to_string(::getpid()) + "_" + info->name());
        // Clears what an aborted earlier run with the same process id may have left.
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
    }
    // Runs even after an ASSERT has ended the test early. The rights come first, since entries
    // cannot be deleted from a folder without write permission.
    void TearDown() override
    {
        ::chmod(ordner_.c_str(), 0755);
        // With an error code remove_all reports a failure there instead of throwing out of the
        // clean-up.
        std::error_code ec;
        fs::remove_all(ordner_, ec);
    }

    fs::path Pfad(const char* name) const { return ordner_ / name; }

    static void Anlegen(const fs::path& pfad, const std::string& inhalt)
    {
        // Binary mode keeps line ends as given. The unnamed stream closes at the end of the
        // statement, so the contents are in the file before the test goes on.
        std::ofstream(pfad, std::ios::binary) << inhalt;
    }
    // A file that cannot be opened gives an empty string, the same as an empty file.
    static std::string Inhalt(const fs::path& pfad)
    {
        std::ifstream ein(pfad, std::ios::binary);
        return { std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>() };
    }

    fs::path ordner_;
};

// The name becomes part of the test's name, for which GoogleTest allows letters and digits but no
// blanks. An expected value of "vorgabe" means the key must not be found.
struct LeseFall
{
    const char* name;
    const char* inhalt;
    const char* sektion;
    const char* schluessel;
    const char* erwartet;
};

class IniLesenTest : public testing::TestWithParam<LeseFall>
{
};

TEST_P(IniLesenTest, FindsTheKeyOrGivesTheDefault)
{
    const LeseFall& f = GetParam();
    EXPECT_EQ(IniDatei(f.inhalt).Lesen(f.sektion, f.schluessel, "vorgabe"), f.erwartet);
}

// The first matching key wins, but a section without the key does not end the search: a later
// section of the same name is looked at too. Case and surrounding blanks do not count, in the text
// or in the key asked for. A key with an empty value counts as found and does not give the
// default.
INSTANTIATE_TEST_SUITE_P(Faelle, IniLesenTest,
    testing::Values(LeseFall { "Einfach", "[GEO]\nSizeHor=12.5\n", "GEO", "SizeHor", "12.5" },
        LeseFall { "LeereDatei", "", "GEO", "SizeHor", "vorgabe" },
        LeseFall { "SektionFehlt", "[WERTE]\nSizeHor=1\n", "GEO", "SizeHor", "vorgabe" },
        LeseFall { "SchluesselFehlt", "[GEO]\nSizeVer=1\n", "GEO", "SizeHor", "vorgabe" },
        LeseFall { "LeererWertIstKeineVorgabe", "[GEO]\nSizeHor=\n", "GEO", "SizeHor", "" },
        LeseFall { "GrossKleinUndBlanks", "  [ geo ]  \r\n\t sizehor =  12.5  \r\n", "GEO",
            " SIZEHOR ", "12.5" },
        LeseFall { "Crlf", "[A]\r\nx=1\r\n[GEO]\r\nSizeHor=2\r\n", "GEO", "SizeHor", "2" },
        LeseFall { "NurNachDerSektion", "SizeHor=1\n[GEO]\n", "GEO", "SizeHor", "vorgabe" },
        LeseFall { "NichtAusDerNaechstenSektion", "[GEO]\n[WERTE]\nSizeHor=3\n", "GEO", "SizeHor",
            "vorgabe" },
        LeseFall { "ErsterSchluesselGilt", "[GEO]\nSizeHor=1\nSizeHor=2\n", "GEO", "SizeHor", "1" },
        LeseFall { "ZweiteGleicheSektion", "[GEO]\na=1\n[X]\nb=2\n[geo]\nSizeHor=4\n", "GEO",
            "SizeHor", "4" },
        LeseFall { "Kommentar", "[GEO]\n;SizeHor=1\n SizeHor = 5\n", "GEO", "SizeHor", "5" },
        LeseFall { "GleichheitszeichenImWert", "[GEO]\nSizeHor=a=b\n", "GEO", "SizeHor", "a=b" },
        LeseFall { "ByteOrderMark", "\xEF\xBB\xBF[GEO]\nSizeHor=7\n", "GEO", "SizeHor", "7" },
        LeseFall { "OhneZeilenende", "[GEO]\nSizeHor=8", "GEO", "SizeHor", "8" },
        LeseFall { "SektionOhneKlammerZu", "[GEO\nSizeHor=9\n", "GEO", "SizeHor", "9" }),
    [](const testing::TestParamInfo<LeseFall>& info) { return std::string(info.param.name); });

TEST(IniLesen, CountsAtMost49Characters)
{
    const std::string lang(60, '7');
    // One value of 60 characters that must be cut, and one of exactly 49 that must come back
    // whole.
    const IniDatei ini("[GEO]\nSizeHor=" + lang + "\nkurz=" + lang.substr(0, 49) + "\n");
    EXPECT_EQ(ini.Lesen("GEO", "SizeHor", ""), lang.substr(0, 49));
    EXPECT_EQ(ini.Lesen("GEO", "kurz", ""), lang.substr(0, 49));
    // The limit holds for the default as well, not just for values from the text.
    EXPECT_EQ(ini.Lesen("GEO", "fehlt", lang), lang.substr(0, 49));
}

TEST_F(IniDateiOrdner, MissingOrUnreadableFileGivesTheDefault)
{
    EXPECT_EQ(IniLesen(Pfad("fehlt.ini"), "GEO", "SizeHor", "15.0"), "15.0");
    // A folder under the file's name exists but has no contents to read, so testing for existence
    // would not be enough.
    fs::create_directory(Pfad("ordner.ini"));
    EXPECT_EQ(IniLesen(Pfad("ordner.ini"), "GEO", "SizeHor", "15.0"), "15.0");
    Anlegen(Pfad("da.ini"), "[GEO]\nSizeHor=3\n");
    EXPECT_EQ(IniLesen(Pfad("da.ini"), "geo", "sizehor", "15.0"), "3");
}

struct SchreibFall
{
    const char* name;
    const char* vorher;
    const char* sektion;
    const char* schluessel;
    const char* wert;
    const char* nachher;
};

class IniSchreibenTest : public testing::TestWithParam<SchreibFall>
{
};

TEST_P(IniSchreibenTest, ChangesOnlyWhatItMust)
{
    const SchreibFall& f = GetParam();
    IniDatei ini(f.vorher);
    // Works on the text in memory; no file is touched here.
    ASSERT_TRUE(ini.Schreiben(f.sektion, f.schluessel, f.wert));
    EXPECT_EQ(ini.Inhalt(), f.nachher);
}

// A replaced line is written anew with the caller's spelling, so "  sizehor = 1 " becomes
// "SizeHor=12.50". A new key goes after the last entry of its section, before blank lines, and
// into the first of several sections with the same name. New lines take the line ends already in
// use, and a last line without one gets it first, or the new entry would run into it.
INSTANTIATE_TEST_SUITE_P(Faelle, IniSchreibenTest,
    testing::Values(
        SchreibFall { "ErsetztNurDieZeile", "; Kopf\n[GEO]\n  sizehor = 1 \nSizeVer=2\n[X]\ny=3\n",
            "GEO", "SizeHor", "12.50", "; Kopf\n[GEO]\nSizeHor=12.50\nSizeVer=2\n[X]\ny=3\n" },
        SchreibFall { "ErsetztInCrlf", "[GEO]\r\nSizeHor=1\r\nSizeVer=2\r\n", "GEO", "SizeHor",
            " 2.4", "[GEO]\r\nSizeHor= 2.4\r\nSizeVer=2\r\n" },
        SchreibFall { "NeuerSchluesselAmEndeDerSektion", "[GEO]\nSizeVer=2\n\n[X]\ny=3\n", "GEO",
            "SizeHor", "1", "[GEO]\nSizeVer=2\nSizeHor=1\n\n[X]\ny=3\n" },
        SchreibFall { "NeuerSchluesselInLeererSektion", "[GEO]\n[X]\n", "GEO", "SizeHor", "1",
            "[GEO]\nSizeHor=1\n[X]\n" },
        SchreibFall { "NeuerSchluesselCrlf", "[GEO]\r\nSizeVer=2\r\n", "GEO", "SizeHor", "1",
            "[GEO]\r\nSizeVer=2\r\nSizeHor=1\r\n" },
        SchreibFall { "NeuerSchluesselOhneZeilenende", "[GEO]\nSizeVer=2", "GEO", "SizeHor", "1",
            "[GEO]\nSizeVer=2\nSizeHor=1\n" },
        SchreibFall {
            "NeueSektion", "[X]\ny=3\n", "GEO", "SizeHor", "1", "[X]\ny=3\n[GEO]\nSizeHor=1\n" },
        SchreibFall { "NeueSektionOhneZeilenende", "[X]\r\ny=3", "GEO", "SizeHor", "1",
            "[X]\r\ny=3\r\n[GEO]\r\nSizeHor=1\r\n" },
        SchreibFall { "NeueDatei", "", "GEO", "SizeHor", "1", "[GEO]\nSizeHor=1\n" },
        SchreibFall { "ErsteGleicheSektion", "[GEO]\na=1\n[X]\n[GEO]\nb=2\n", "GEO", "c", "3",
            "[GEO]\na=1\nc=3\n[X]\n[GEO]\nb=2\n" }),
    [](const testing::TestParamInfo<SchreibFall>& info) { return std::string(info.param.name); });

TEST(IniSchreiben, RefusesWhatCouldNotBeReadBack)
{
    const std::string vorher = "[GEO]\nSizeHor=1\n";
    for (const auto& [sektion, schluessel, wert] : {
             // Each entry would read back as something else: a line break in the value starts a
             // new line, here even a section, "]" ends the section name early, "Size=Hor" would be
             // read as the key Size, and a key starting with "[" or ";" as a section or a comment.
             std::tuple { "GEO", "SizeHor", "1\n[X]" },
             std::tuple { "GEO", "SizeHor", "1\r" },
             std::tuple { "GE]O", "SizeHor", "1" },
             std::tuple { "GE\nO", "SizeHor", "1" },
             std::tuple { "", "SizeHor", "1" },
             std::tuple { "GEO", "", "1" },
             std::tuple { "GEO", "Size=Hor", "1" },
             std::tuple { "GEO", "[X]", "1" },
             std::tuple { "GEO", ";x", "1" },
         }) {
        IniDatei ini(vorher);
        EXPECT_FALSE(ini.Schreiben(sektion, schluessel, wert)) << sektion << " " << schluessel;
        // A refusal must leave the text as it was, with no half-made change.
        EXPECT_EQ(ini.Inhalt(), vorher);
    }
}

TEST_F(IniDateiOrdner, WriteCreatesOrUpdatesTheFile)
{
    const fs::path datei = Pfad("Dachvis.ini");
    // The three calls create the file, add a second section, and replace a value in the first
    // without disturbing the second. Each has to build on what the one before left on disk.
    ASSERT_FALSE(IniSchreiben(datei, "GEO", "SizeHor", "12.50"));
    ASSERT_FALSE(IniSchreiben(datei, "WERTE", "Links", "100.00"));
    ASSERT_FALSE(IniSchreiben(datei, "GEO", "SizeHor", "7.00"));
    EXPECT_EQ(Inhalt(datei), "[GEO]\nSizeHor=7.00\n[WERTE]\nLinks=100.00\n");
}

TEST_F(IniDateiOrdner, WriteProtectedFileOrNewFileInAProtectedFolderIsRefused)
{
    const std::string alt = "[GEO]\r\nSizeHor=1\r\n";
    const fs::path datei = Pfad("geschuetzt.ini");
    Anlegen(datei, alt);
    ::chmod(datei.c_str(), 0444);
    // A Meldung comes back, so the write was refused.
    EXPECT_TRUE(IniSchreiben(datei, "GEO", "SizeHor", "2"));
    EXPECT_EQ(Inhalt(datei), alt);

    // In a protected folder the protected file stays, a new one is refused, and a writable
    // one is written in place, as the user could always write it.
    const fs::path imOrdner = Pfad("frei.ini");
    Anlegen(imOrdner, alt);
    ::chmod(ordner_.c_str(), 0555);
    EXPECT_TRUE(IniSchreiben(datei, "GEO", "SizeHor", "2"));
    EXPECT_TRUE(IniSchreiben(Pfad("neu.ini"), "GEO", "SizeHor", "2"));
    // Changing an existing file needs write permission on the file, while creating one needs it on
    // the folder. That is why this call works where the one for neu.ini fails.
    EXPECT_FALSE(IniSchreiben(imOrdner, "GEO", "SizeHor", "2"));
    ::chmod(ordner_.c_str(), 0755);
    EXPECT_EQ(Inhalt(datei), alt);
    // The two entries counted below are geschuetzt.ini and frei.ini; neu.ini must not be among
    // them.
    EXPECT_EQ(Inhalt(imOrdner), "[GEO]\r\nSizeHor=2\r\n");
    // No temporary file left behind either.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 2);
}

TEST_F(IniDateiOrdner, FolderInPlaceOfTheFileIsNotReplaced)
{
    const fs::path datei = Pfad("Dachvis.ini");
    fs::create_directory(datei);
    const std::optional<Meldung> fehler = IniSchreiben(datei, "GEO", "SizeHor", "2");
    ASSERT_TRUE(fehler);
    // After the kind and the path, a Meldung holds the system's error numbers and then the names
    // concerned. Both are empty here, as no system call failed.
    EXPECT_EQ(*fehler, (Meldung { MeldungsArt::KeineDatei, datei.string(), {}, {} }));
    EXPECT_EQ(MeldungsText(*fehler), "Keine Datei: " + datei.string());
    EXPECT_TRUE(fs::is_directory(datei));
}

// A file whose state cannot even be asked (links that point at each other) is left alone,
// and the reason names the system's error.
TEST_F(IniDateiOrdner, FileThatCannotBeExaminedIsNotWritten)
{
    const fs::path a = Pfad("a.ini");
    const fs::path b = Pfad("b.ini");
    // A link may point at a name that does not exist yet, so the circle can be closed by the
    // second call. Following either link then fails with ELOOP.
    fs::create_symlink(b, a);
    fs::create_symlink(a, b);
    std::optional<Meldung> beimLaden;
    EXPECT_FALSE(IniDatei::Laden(a, &beimLaden));
    const std::optional<Meldung> fehler = IniSchreiben(a, "GEO", "SizeHor", "2");
    ASSERT_TRUE(fehler);
    // Loading and writing must give the same reason, since a write has to look at the existing
    // file first.
    EXPECT_EQ(beimLaden, fehler);
    EXPECT_EQ(*fehler, (Meldung { MeldungsArt::NichtLesbar, a.string(), { ELOOP }, {} }));
    EXPECT_EQ(MeldungsText(*fehler), "Nicht lesbar: " + a.string() + ": " + std::strerror(ELOOP));
    // is_symlink looks at the link itself and does not follow it, so it works on the circle and
    // shows that no file has taken the link's place.
    EXPECT_TRUE(fs::is_symlink(a));
}

// An entry the file could not give back as written is refused by name, and nothing is
// written.
TEST_F(IniDateiOrdner, RefusedEntryIsNamedAndTheFileStays)
{
    const fs::path datei = Pfad("Dachvis.ini");
    Anlegen(datei, "[GEO]\nSizeHor=1\n");
    const std::optional<Meldung> fehler = IniSchreiben(datei, "GE]O", "SizeHor", "2");
    ASSERT_TRUE(fehler);
    EXPECT_EQ(*fehler,
        (Meldung { MeldungsArt::UngueltigerEintrag, datei.string(), {}, { "GE]O", "SizeHor" } }));
    // The text names section and key but not the path, though the Meldung carries it.
    EXPECT_EQ(MeldungsText(*fehler), "Ungültiger Eintrag: [GE]O] SizeHor");
    EXPECT_EQ(Inhalt(datei), "[GEO]\nSizeHor=1\n");
}

std::string Getrimmt(std::string s)
{
    const char* blanks = " \t\r\f\v";
    // In a string of blanks alone nothing is found, and the whole length is erased.
    s.erase(0,
        s.find_first_not_of(blanks) == std::string::npos ? s.size() : s.find_first_not_of(blanks));
    // On an empty string the search gives npos, and npos + 1 wraps to 0, which erases nothing.
    s.erase(s.find_last_not_of(blanks) + 1);
    return s;
}

// Any bytes: writing a key and reading it back gives the value, and no other key moves.
TEST(IniBeliebigeBytes, WriteThenReadHoldsForAnyContents)
{
    // Mostly characters with a meaning in INI text, plus a zero byte and the three bytes of the
    // byte order mark, which can turn up singly. The newline stands three times so that lines stay
    // short and sections and keys come up often.
    const std::string alphabet
        = std::string("[]=; \t\r\n\n\naAbB", 15) + std::string(1, '\0') + "\xEF\xBB\xBF" + "x1";
    // No two names are equal when case is ignored. Otherwise writing one key would rightly change
    // another, and the comparison below would fail.
    const char* namen[] = { "a", "B", "ab" };
    // The fixed seed gives the same sequence in every run, so a failure can be repeated.
    std::mt19937 zufall(4711);
    const auto bytes = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s += alphabet[zufall() % alphabet.size()];
        return s;
    };
    for (int runde = 0; runde < 3000; ++runde) {
        IniDatei ini(bytes(zufall() % 80));
        const char* sektion = namen[zufall() % 3];
        const char* schluessel = namen[zufall() % 3];
        // Up to 69 bytes, so that some values pass the limit of 49.
        std::string wert = bytes(zufall() % 70);
        // Schreiben refuses line breaks in a value, so they are taken out; all other bytes stay
        // in.
        std::erase(wert, '\r');
        std::erase(wert, '\n');

        // What all nine pairs of section and key read as before the write. A missing key is noted
        // as "-", so one that appears through the write shows as well.
        std::vector<std::string> andere;
        for (const char* s : namen) {
            for (const char* k : namen)
                andere.push_back(ini.Lesen(s, k, "-"));
        }

        const std::string vorher = ini.Inhalt();
        ASSERT_TRUE(ini.Schreiben(sektion, schluessel, wert)) << vorher;
        // Trimming comes before cutting, so leading blanks do not use up any of the 49 characters.
        EXPECT_EQ(ini.Lesen(sektion, schluessel, "-"), Getrimmt(wert).substr(0, 49)) << vorher;
        std::size_t i = 0;
        for (const char* s : namen) {
            for (const char* k : namen) {
                // The views compare characters; comparing the pointers themselves would compare
                // addresses.
                const bool gleich = std::string_view(s) == std::string_view(sektion)
                    && std::string_view(k) == std::string_view(schluessel);
                if (!gleich) {
                    EXPECT_EQ(ini.Lesen(s, k, "-"), andere[i]) << vorher << "|" << s << k;
                }
                // Counts the written pair too, so that i stays in step with the order in which
                // andere was filled.
                ++i;
            }
        }
    }
}

} // namespace
} // namespace dachvis
