// The command's direct solve (--direkt) and value table (--werte).
#include "cli/bild_kommando.h"
#include "kommando_test.h"
#include "model/einstellungen.h"
#include "texte/status_texte.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dachvis {
namespace {

namespace fs = std::filesystem;

// 20 x 20 points on 10 m x 10 m, the drain point in the middle; edges of different values.
TEinstellungen KleinesDach()
{
    TEinstellungen werte;
    werte.AnzHor = 20;
    werte.AnzVer = 20;
    werte.MaxIteration = 5000;
    werte.RefreshAnz = 1000;
    werte.AbbruchKriterium = 0.0;
    werte.SizeHor = 10.0;
    werte.SizeVer = 10.0;
    werte.APosHor = 5.0;
    werte.APosVer = 5.0;
    // The four edges differ so that a mix-up of two sides shows: the tests expect 100 in the left
    // column and 40 in the bottom row.
    werte.Links = 100;
    werte.Oben = 80;
    werte.Rechts = 60;
    werte.Unten = 40;
    werte.APunkt = 0;
    return werte;
}

// Reads in binary mode, so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string, which then fails the caller's comparison instead of throwing.
std::string Lesen(const fs::path& datei)
{
    std::ifstream strom(datei, std::ios::binary);
    return { std::istreambuf_iterator<char>(strom), std::istreambuf_iterator<char>() };
}

bool NurZiffern(std::string_view text)
{
    // The empty text has to be refused separately, because all_of is true for an empty range.
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "Sofort gelöst (<ms> ms, exakt)" and a line end.
bool IstDirektText(std::string_view text)
{
    const std::string_view anfang = "Sofort gelöst (";
    const std::string_view ende = " ms, exakt)\n";
    // With <= at least one character is left for the number, and start and end cannot overlap in a
    // short text. In UTF-8 they take 16 and 12 bytes, so "Sofort gelöst (73 ms, exakt)" with its
    // line end, 30 bytes, leaves "73" for the digit check.
    if (text.size() <= anfang.size() + ende.size() || text.substr(0, anfang.size()) != anfang
        || text.substr(text.size() - ende.size()) != ende)
        return false;
    return NurZiffern(text.substr(anfang.size(), text.size() - anfang.size() - ende.size()));
}

struct Zelle
{
    // The tests take 0 as a free cell and expect 2 at the drain point; a cell that is not 0 is
    // left out of the mean-value check.
    int Art = 0;
    // In raster units, 8192 to one percent: an edge of 100 is stored as 819200.
    long long Wert = 0;
};

// The table read back: (x, y) to kind and value. Fails the test on a malformed line.
std::map<std::pair<int, int>, Zelle> TabelleLesen(const fs::path& datei, int& zeilen)
{
    std::map<std::pair<int, int>, Zelle> zellen;
    std::istringstream strom(Lesen(datei));
    std::string zeile;
    std::getline(strom, zeile);
    EXPECT_EQ(zeile, "x,y,x_m,y_m,art,rasterwert,prozent");
    // Set back on each call and counted before a line is checked, so malformed lines count too. A
    // point listed twice raises this count but not the size of the map, which is why a caller can
    // compare both with 400.
    zeilen = 0;
    while (std::getline(strom, zeile)) {
        ++zeilen;
        std::vector<std::string> f;
        std::istringstream felder(zeile);
        for (std::string feld; std::getline(felder, feld, ',');)
            f.push_back(feld);
        // Splitting with getline yields no field after a trailing comma, so a row whose last
        // column is empty has six fields and is reported here. The row is then skipped, as the
        // accesses below need all seven.
        if (f.size() != 7) {
            ADD_FAILURE() << zeile;
            continue;
        }
        const Zelle zelle { std::stoi(f[4]), std::stoll(f[5]) };
        // An exact comparison is possible because 8192 is a power of two: the division only shifts
        // the exponent, and the printed percentage has to read back to that same double.
        EXPECT_EQ(std::stod(f[6]), static_cast<double>(zelle.Wert) / 8192) << zeile;
        zellen[{ std::stoi(f[0]), std::stoi(f[1]) }] = zelle;
    }
    return zellen;
}

class DirektKommandoTest : public test::KommandoTest
{
protected:
    DirektKommandoTest()
        : KommandoTest("dachvis_direkt_")
    { }

    void SetUp() override
    {
        // The base class has to run first: it sets ordner_ and creates the folder empty, and both
        // the path and the file below depend on that.
        KommandoTest::SetUp();
        // The real program is started in this folder without --ini and reads the settings under
        // this name.
        ini_ = ordner_ / "Dachvis.ini";
        EinstellungenSchreiben(ini_, KleinesDach());
    }

    int Ausfuehren(std::vector<std::string> argumente)
    {
        // Put in front, so that an option a test leaves without its value, such as a final
        // "--werte", is still the last argument.
        argumente.insert(argumente.begin(), { "--ini", ini_.string() });
        return Kommando(argumente);
    }

    std::vector<std::string> Eintraege() const
    {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner_))
            namen.push_back(e.path().filename().string());
        // directory_iterator gives no particular order; sorting lets the tests compare the whole
        // folder with a fixed list and so notice a stray file.
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    fs::path ini_;
};

TEST_F(DirektKommandoTest, DirectSolveWritesTheSteadyStateAsATableWithoutAPicture)
{
    ASSERT_EQ(Ausfuehren({ "--direkt", "--werte", Pfad("werte.csv").string() }), ExitOk)
        << fehlerText_;
    EXPECT_TRUE(IstDirektText(ausgabe_)) << ausgabe_;
    EXPECT_EQ(fehlerText_, "");
    EXPECT_EQ(Eintraege(), (std::vector<std::string> { "Dachvis.ini", "werte.csv" }));

    int zeilen = 0;
    const auto zellen = TabelleLesen(Pfad("werte.csv"), zeilen);
    EXPECT_EQ(zeilen, 400);
    // Stops the test here if points are missing, since at() below would throw for them.
    ASSERT_EQ(zellen.size(), 400u);
    // 20 columns on 10 m are 0.5 m each, so the drain point at 5.0 m lies in column 5.0 / 0.5 =
    // 10, and likewise in row 10. Its value is the 0 set in APunkt.
    EXPECT_EQ(zellen.at({ 10, 10 }).Art, 2);
    EXPECT_EQ(zellen.at({ 10, 10 }).Wert, 0);
    EXPECT_EQ(zellen.at({ 0, 5 }).Wert, 100 * 8192);
    EXPECT_EQ(zellen.at({ 5, 19 }).Wert, 40 * 8192);
    // Every free cell is the mean of its neighbours, to within rounding.
    for (int y = 1; y < 19; ++y) {
        for (int x = 1; x < 19; ++x) {
            if (zellen.at({ x, y }).Art != 0)
                continue;
            double summe = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx != 0 || dy != 0)
                        summe += static_cast<double>(zellen.at({ x + dx, y + dy }).Wert);
            // The tolerance is one raster unit, that is 1/8192 of a percent.
            ASSERT_NEAR(summe / 8, static_cast<double>(zellen.at({ x, y }).Wert), 1.0)
                << x << ", " << y;
        }
    }
}

TEST_F(DirektKommandoTest, SweepsAfterTheDirectSolveContinueFromIt)
{
    ASSERT_EQ(Ausfuehren({ "--direkt", "--werte", Pfad("direkt.csv").string() }), ExitOk);
    ASSERT_EQ(Ausfuehren({ "--direkt", "--iterationen", "3", "--werte", Pfad("danach.csv").string(),
                  "--aus", Pfad("bild.bmp").string() }),
        ExitOk);
    // The final status text is the run's.
    EXPECT_EQ(ausgabe_.substr(0, 16), "3 Iterationen  (") << ausgabe_;
    EXPECT_TRUE(fs::exists(Pfad("bild.bmp")));
    ASSERT_EQ(Ausfuehren({ "--iterationen", "3", "--werte", Pfad("ohne.csv").string() }), ExitOk);

    int zeilen = 0;
    const auto direkt = TabelleLesen(Pfad("direkt.csv"), zeilen);
    const auto danach = TabelleLesen(Pfad("danach.csv"), zeilen);
    const auto ohne = TabelleLesen(Pfad("ohne.csv"), zeilen);
    long long mitDirekt = 0;
    long long ohneDirekt = 0;
    for (const auto& [punkt, zelle] : direkt) {
        // Both differences are the largest over the whole table, measured against the directly
        // solved field. The three tables must hold the same points, otherwise at() throws.
        mitDirekt = std::max(mitDirekt, std::llabs(danach.at(punkt).Wert - zelle.Wert));
        ohneDirekt = std::max(ohneDirekt, std::llabs(ohne.at(punkt).Wert - zelle.Wert));
    }
    // Three truncating sweeps move the solved field by a few units at most.
    EXPECT_LE(mitDirekt, 8);
    // The counter-check: three sweeps from the normal start stay more than one percent away
    // somewhere, so the small difference above can only come from starting at the solved field.
    EXPECT_GT(ohneDirekt, 8192);
}

TEST_F(DirektKommandoTest, OutputsAndTheirErrors)
{
    // No output at all is still a usage error; --werte needs its file.
    for (const auto& argumente : std::vector<std::vector<std::string>> {
             { "--direkt" }, { "--direkt", "--werte" }, { "--werte" } }) {
        EXPECT_EQ(Ausfuehren(argumente), ExitAufruf);
        // One line end means the error is a single line. The text is that of the latest call
        // alone, because Kommando replaces it each time.
        EXPECT_EQ(std::count(fehlerText_.begin(), fehlerText_.end(), '\n'), 1);
        EXPECT_NE(fehlerText_.find("Aufruf: dachvis-bild"), std::string::npos);
    }
    EXPECT_EQ(Ausfuehren({ "--hilfe" }), ExitOk);
    EXPECT_NE(ausgabe_.find("--direkt"), std::string::npos);
    EXPECT_NE(ausgabe_.find("--werte"), std::string::npos);

    // A table that cannot be written: the error, and nothing left behind.
    fs::create_directory(Pfad("ordner.csv"));
    // The target name is taken by a directory, so no file can be put there.
    EXPECT_EQ(Ausfuehren({ "--werte", Pfad("ordner.csv").string() }), ExitDateiFehler);
    EXPECT_NE(fehlerText_.find("Werte nicht gespeichert"), std::string::npos) << fehlerText_;
    // Looks inside the directory and then beside it, so a partly written file would be noticed in
    // either place.
    EXPECT_TRUE(fs::is_empty(Pfad("ordner.csv")));
    EXPECT_EQ(Eintraege(), (std::vector<std::string> { "Dachvis.ini", "ordner.csv" }));
}

TEST_F(DirektKommandoTest, ASolveWithoutExactResultSaysSoWritesNothingAndFails)
{
    // A millisecond is far too little for 499 x 499 points: the command gives up, prints why
    // on the error output and writes no file, whatever else was asked for.
    EXPECT_EQ(Ausfuehren({ "--punkte", "499x499", "--direkt", "--zeitgrenze", "1", "--rechnen",
                  "--werte", Pfad("w.csv").string(), "--aus", Pfad("b.bmp").string() }),
        ExitNichtGeloest);
    EXPECT_EQ(fehlerText_, "Sofort lösen ohne exaktes Ergebnis, Feld unverändert\n");
    EXPECT_EQ(ausgabe_, "");
    EXPECT_EQ(Eintraege(), (std::vector<std::string> { "Dachvis.ini" }));
    // The codes have to differ for a caller to tell a failed solve from a file error or a wrong
    // call.
    EXPECT_NE(ExitNichtGeloest, ExitOk);
    EXPECT_NE(ExitNichtGeloest, ExitDateiFehler);
    EXPECT_NE(ExitNichtGeloest, ExitAufruf);

    // A limit the solve keeps changes nothing.
    ASSERT_EQ(Ausfuehren({ "--direkt", "--zeitgrenze", "100000", "--werte", Pfad("w.csv").string() }),
        ExitOk)
        << fehlerText_;
    EXPECT_TRUE(IstDirektText(ausgabe_)) << ausgabe_;

    // The help names the option and the exit code.
    EXPECT_EQ(Ausfuehren({ "--hilfe" }), ExitOk);
    EXPECT_NE(ausgabe_.find("--zeitgrenze MS"), std::string::npos);
    EXPECT_NE(ausgabe_.find("3 Sofort lösen ohne exaktes Ergebnis"), std::string::npos);

    // Zero, a negative number, a word, an empty value and a number of ten digits are all refused
    // as a wrong call. An output is named each time, so its absence cannot be the reason.
    for (const std::string falsch : { "0", "-5", "x", "", "1234567890" }) {
        EXPECT_EQ(Ausfuehren({ "--direkt", "--zeitgrenze", falsch, "--werte",
                      Pfad("w.csv").string() }),
            ExitAufruf)
            << falsch;
        EXPECT_NE(fehlerText_.find("Zeitgrenze"), std::string::npos) << fehlerText_;
    }
}

TEST(DirektStatusText, TimeRoundedHalfToEvenAndTheFailuresInPlainWords)
{
    // The status is left at its default for the successful texts; only the time changes in the
    // loop.
    DirektErgebnis ergebnis;
    // The two ties show the rule: 72.5 goes down to 72 and 73.5 up to 74, both to the even
    // neighbour. 0.2 ms is shown as 0.
    for (const auto& [ms, text] : std::vector<std::pair<double, std::string>> {
             { 73.4, "Sofort gelöst (73 ms, exakt)" }, { 72.5, "Sofort gelöst (72 ms, exakt)" },
             { 73.5, "Sofort gelöst (74 ms, exakt)" }, { 0.2, "Sofort gelöst (0 ms, exakt)" },
             { 8156.0, "Sofort gelöst (8156 ms, exakt)" } }) {
        ergebnis.Millisekunden = ms;
        EXPECT_EQ(DirektStatusText(ergebnis), text);
    }
    // The time of the last loop pass, 8156 ms, is still set here and must not appear in the
    // failure texts.
    ergebnis.Status = DirektStatus::Abgebrochen;
    EXPECT_EQ(DirektStatusText(ergebnis), "Sofort lösen abgebrochen, Feld unverändert");
    ergebnis.Status = DirektStatus::NichtNachgewiesen;
    EXPECT_EQ(DirektStatusText(ergebnis), "Sofort lösen ohne exaktes Ergebnis, Feld unverändert");
}

TEST_F(DirektKommandoTest, ExecutableSolvesDirectly)
{
    ASSERT_EQ(ProgrammAusfuehren("--direkt --werte w.csv --aus b.jpg"), 0)
        << Lesen(Pfad("fehler.txt"));
    EXPECT_TRUE(IstDirektText(Lesen(Pfad("ausgabe.txt")))) << Lesen(Pfad("ausgabe.txt"));
    int zeilen = 0;
    // Called for the row count and for the checks it makes itself on the header and each row; the
    // map is not needed.
    TabelleLesen(Pfad("w.csv"), zeilen);
    EXPECT_EQ(zeilen, 400);
    EXPECT_TRUE(fs::exists(Pfad("b.jpg")));

    EXPECT_EQ(ProgrammAusfuehren("--punkte 499x499 --direkt --zeitgrenze 1 --werte n.csv"),
        ExitNichtGeloest);
    EXPECT_EQ(Lesen(Pfad("fehler.txt")), "Sofort lösen ohne exaktes Ergebnis, Feld unverändert\n");
    EXPECT_FALSE(fs::exists(Pfad("n.csv")));
}

} // namespace
} // namespace dachvis
