/*
 * Drives the picture command in two ways: Ausfuehren passes an argument list to it inside this
 * process, ProgrammAusfuehren starts the real program in the test's folder. The files it writes
 * are read back by the small readers below, which do not use the program's own bitmap code. Their
 * pixels are then compared with entries of the colour table, with a second run, or with a picture
 * drawn directly from a model built the same way. Exit code and texts are checked beside the
 * files, and failing runs must leave no picture.
 */
#include "cli/bild_kommando.h"
#include "kommando_test.h"

#include "display/speicher_canvas.h"
#include "display/bmp_datei.h"
#include "display/farb_tabelle.h"
#include "display/feld_bild.h"
#include "model/dach_modell.h"
#include "model/einstellungen.h"
#include "stoerungen/par_datei.h"
#include "stoerungen/stoerung.h"

#include <gtest/gtest.h>

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace dachvis {
namespace {

namespace fs = std::filesystem;
using test::KleinesDach;

// A picture read back from a file, top-down, one colour per pixel.
struct Gelesen
{
    int breite = 0;
    int hoehe = 0;
    std::vector<Farbe> pixel;
    // Rows lie one after the other: in a picture 200 wide, (10, 2) is element 410. There is no
    // range check, so the size has to be checked before a pixel is asked for.
    Farbe At(int x, int y) const { return pixel[static_cast<std::size_t>(y * breite + x)]; }
};

// A file that cannot be opened gives an empty vector and no error. The stream buffer iterators
// take the bytes as they are, blanks and line ends included.
std::vector<std::uint8_t> DateiBytes(const fs::path& datei)
{
    std::ifstream strom(datei, std::ios::binary);
    return { std::istreambuf_iterator<char>(strom), std::istreambuf_iterator<char>() };
}

// Lowest byte first: C8 00 00 00 is 200. The caller makes sure that four bytes are there.
std::int32_t Le32(const std::vector<std::uint8_t>& b, std::size_t i)
{
    // The top byte is widened to unsigned before the shift, because 128 or more moved up by 24
    // does not fit a signed int.
    return static_cast<std::int32_t>(
        b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<std::uint32_t>(b[i + 3]) << 24));
}

// Gives a picture of size 0 x 0 for a file that is no bitmap or is cut short, so a check of the
// width is enough to notice it.
Gelesen BmpLesen(const fs::path& datei)
{
    const std::vector<std::uint8_t> b = DateiBytes(datei);
    Gelesen bild;
    // The header fields read below all lie within these first 54 bytes.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return bild;
    // The header itself says at byte 10 where the pixels begin; width and height follow at 18 and
    // 22.
    const std::size_t start = static_cast<std::size_t>(Le32(b, 10));
    bild.breite = Le32(b, 18);
    bild.hoehe = Le32(b, 22);
    // Each row is filled up to a multiple of four bytes, so 61 pixels take 184 bytes and not 183.
    const std::size_t zeile = (static_cast<std::size_t>(bild.breite) * 3 + 3) / 4 * 4;
    // Returns a new empty picture, because bild already carries the size from the header and would
    // look valid without pixels.
    if (b.size() < start + zeile * static_cast<std::size_t>(bild.hoehe))
        return Gelesen {};
    for (int y = 0; y < bild.hoehe; ++y) {
        // The bottom row comes first in the file; counting from the end makes the result top-down.
        const std::size_t z = start + zeile * static_cast<std::size_t>(bild.hoehe - 1 - y);
        for (int x = 0; x < bild.breite; ++x) {
            const std::size_t p = z + 3 * static_cast<std::size_t>(x);
            // Stored as blue, green, red.
            bild.pixel.push_back(Rgb(b[p + 2], b[p + 1], b[p]));
        }
    }
    return bild;
}

// Decodes the whole picture and not just its header, so the size returned belongs to a file whose
// rows could be read.
std::pair<int, int> JpegGroesse(const fs::path& datei)
{
    std::vector<std::uint8_t> b = DateiBytes(datei);
    // A missing or empty file reports 0 x 0, a size no test expects.
    if (b.empty())
        return { 0, 0 };
    jpeg_decompress_struct info {};
    jpeg_error_mgr fehler {};
    // The error handler must be in place before jpeg_create_decompress, which may already need it.
    info.err = jpeg_std_error(&fehler);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, b.data(), static_cast<unsigned long>(b.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    // The output sizes are set by jpeg_start_decompress and must not be read before it.
    const std::pair<int, int> groesse { static_cast<int>(info.output_width),
        static_cast<int>(info.output_height) };
    const int komponenten = info.output_components;
    std::vector<JSAMPLE> zeile(info.output_width * static_cast<unsigned>(komponenten));
    JSAMPROW zeiger = zeile.data();
    // The library wants every row taken before jpeg_finish_decompress. One row buffer is enough,
    // as the pixels themselves are not looked at.
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, &zeiger, 1);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Three components a pixel: the picture is written in colour, not as grey.
    EXPECT_EQ(komponenten, 3);
    return groesse;
}

// Adds a settings file of the small roof to the folder of the base class and names it in the
// calls, so a test depends neither on the current folder nor on a real user's settings.
class BildKommandoTest : public test::KommandoTest
{
protected:
    BildKommandoTest()
        : KommandoTest("dachvis_bild_")
    { }

    void SetUp() override
    {
        // Must come first: the path below is built from the base class's folder.
        KommandoTest::SetUp();
        ini_ = ordner_ / "Dachvis.ini";
        EinstellungenSchreiben(ini_, KleinesDach());
    }

    // Runs the command with its arguments; the settings file is named unless ohneIni.
    int Ausfuehren(std::vector<std::string> argumente, bool ohneIni = false)
    {
        // Put in front, so that a flag without its value stays last in the list. An empty list
        // becomes "--ini" and the path, which makes the case {} a call without an output file.
        if (!ohneIni)
            argumente.insert(argumente.begin(), { "--ini", ini_.string() });
        return Kommando(argumente);
    }

    fs::path ini_;
};

bool IstWeiss(Farbe f) { return f == Weiss; }

// Empty text does not count as digits, and a sign or a blank fails too, so a negative number is
// refused.
bool NurZiffern(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
}

// "<n> Iterationen  (<s> sec  Diff = <d>.<dd>)" and a line end.
bool IstEndText(std::string_view text, std::string_view iterationen)
{
    // The seconds and the difference vary from run to run, so only their form is checked, while
    // the iteration count must match exactly.
    const std::string anfang = std::string(iterationen) + " Iterationen  (";
    const std::string_view mitte = " sec  Diff = ";
    if (text.substr(0, anfang.size()) != anfang || text.size() < anfang.size() + 3
        || text.substr(text.size() - 2) != ")\n")
        return false;
    // What is left is "<s> sec  Diff = <d>.<dd>", without the bracket and the line end. The length
    // check above keeps this subtraction from going below zero.
    text = text.substr(anfang.size(), text.size() - anfang.size() - 2);
    const auto m = text.find(mitte);
    if (m == std::string_view::npos || !NurZiffern(text.substr(0, m)))
        return false;
    const std::string_view diff = text.substr(m + mitte.size());
    const auto punkt = diff.find('.');
    // Exactly two decimals: in "0.25" the point is at 1 and the length is 4 = 1 + 3.
    return punkt != std::string_view::npos && NurZiffern(diff.substr(0, punkt))
        && diff.size() == punkt + 3 && NurZiffern(diff.substr(punkt + 1));
}

TEST_F(BildKommandoTest, DrawsTheStartGridAtTheGivenSize)
{
    const fs::path aus = Pfad("bild.bmp");
    ASSERT_EQ(Ausfuehren({ "--groesse", "200x100", "--aus", aus.string() }), ExitOk)
        << fehlerText_;
    EXPECT_EQ(ausgabe_, "") << "no solver run, no status text";

    const Gelesen bild = BmpLesen(aus);
    ASSERT_EQ(bild.breite, 200);
    ASSERT_EQ(bild.hoehe, 100);
    // 20 grid columns on 200 pixels: ten pixels a column, five rows of pixels a grid row.
    for (int x = 0; x < 200; x += 7) {
        // First and last pixel row, sampled every 7 pixels; both belong to edge cells, which are
        // white here.
        EXPECT_TRUE(IstWeiss(bild.At(x, 0))) << x;
        EXPECT_TRUE(IstWeiss(bild.At(x, 99))) << x;
    }
    for (int y = 0; y < 100; y += 3) {
        // Columns 0 and 19 cover the pixels 0 to 9 and 190 to 199. Pixels 9 and 190 are their
        // inner borders, so a grid drawn one pixel off would show.
        EXPECT_TRUE(IstWeiss(bild.At(9, y))) << y;
        EXPECT_TRUE(IstWeiss(bild.At(190, y))) << y;
        // The top and bottom grid rows are edges too.
        const bool randZeile = y < 5 || y >= 95;
        // Pixel 10 is the first one of the interior, so it is white in the top and bottom grid
        // rows alone.
        EXPECT_EQ(IstWeiss(bild.At(10, y)), randZeile) << y;
    }
    // The drain point (0 %) sits in cell (10, 10): pixels 100..109 and rows 50..54.
    TFarbTabelle rot {};
    // Entry 0 of the table is the colour of 0 %, which marks the drain point.
    SetFarbSchema(rot, 3);
    // Two opposite corners of the cell must have the colour, and the pixels just left and right of
    // it must not.
    EXPECT_EQ(bild.At(100, 50), rot[0]);
    EXPECT_EQ(bild.At(109, 54), rot[0]);
    EXPECT_NE(bild.At(99, 50), rot[0]);
    EXPECT_NE(bild.At(110, 50), rot[0]);
}

TEST_F(BildKommandoTest, SolverRunsWithTheFieldsLimitAndChangesThePicture)
{
    const fs::path vorher = Pfad("vorher.bmp");
    const fs::path nachher = Pfad("nachher.bmp");
    ASSERT_EQ(Ausfuehren({ "--groesse", "40x40", "--aus", vorher.string() }), ExitOk);
    ASSERT_EQ(Ausfuehren({ "--rechnen", "--groesse", "40x40", "--aus", nachher.string() }), ExitOk)
        << fehlerText_;
    // The criterion of 0 never stops the run, so the file's limit of 3 does.
    EXPECT_TRUE(IstEndText(ausgabe_, "3")) << ausgabe_;
    EXPECT_NE(BmpLesen(vorher).pixel, BmpLesen(nachher).pixel);

    struct Fall
    {
        std::string eingabe;
        std::string iterationen;
    };
    // A number on the command line replaces the file's limit of 3, and -4 is raised to 0. The end
    // text appears without --rechnen, so --iterationen alone starts a run, even one of 0
    // iterations.
    for (const Fall& fall : { Fall { "7", "7" }, Fall { "-4", "0" }, Fall { "0", "0" } }) {
        ASSERT_EQ(Ausfuehren({ "--iterationen", fall.eingabe, "--zufall", "--aus",
                      Pfad("z.bmp").string() }),
            ExitOk);
        EXPECT_TRUE(IstEndText(ausgabe_, fall.iterationen)) << fall.eingabe << ": " << ausgabe_;
    }
}

TEST_F(BildKommandoTest, PlainAndFastSweepGiveTheSamePicture)
{
    const fs::path einfach = Pfad("einfach.bmp");
    const fs::path schnell = Pfad("schnell.bmp");
    ASSERT_EQ(Ausfuehren({ "--iterationen", "40", "--einfach", "--aus", einfach.string() }), ExitOk)
        << fehlerText_;
    // Kept because the second run overwrites ausgabe_.
    const std::string einfachText = ausgabe_;
    ASSERT_EQ(Ausfuehren({ "--iterationen", "40", "--aus", schnell.string() }), ExitOk);
    EXPECT_TRUE(IstEndText(einfachText, "40")) << einfachText;
    // Compared byte for byte: the fast sweep may save time but must not change a single pixel.
    EXPECT_EQ(DateiBytes(einfach), DateiBytes(schnell));
}

TEST_F(BildKommandoTest, PointsAreTypedIntoTheResolutionFields)
{
    struct Fall
    {
        std::string punkte;
        std::int32_t hor;
        std::int32_t ver;
    };
    const Fall faelle[] = {
        { "30x40", 30, 40 },
        { "500x499", 499, 499 }, // the field takes 500, its handler builds 499
        { "9999x3", 499, 3 }, // the field stops at 500; below the file's floor of 20 is fine
        { "-5x0", 0, 0 },
    };
    for (const Fall& fall : faelle) {
        // Reads the arguments without carrying them out, so x.bmp is just a valid name and no file
        // is made.
        const auto gelesen = ArgumenteLesen(std::vector<std::string> { "--punkte", fall.punkte,
            "--aus", "x.bmp" });
        ASSERT_TRUE(std::holds_alternative<BildAuftrag>(gelesen)) << fall.punkte;
        // A new model for each case, so that no count is carried over from the one before.
        DachModell modell;
        TFarbTabelle farben {};
        // A false result means that the model was built without an error.
        EXPECT_FALSE(ModellAufbauen(std::get<BildAuftrag>(gelesen), KleinesDach(), nullptr,
            modell, farben));
        EXPECT_EQ(modell.Raster().AnzHor, fall.hor) << fall.punkte;
        EXPECT_EQ(modell.Raster().AnzVer, fall.ver) << fall.punkte;
    }
}

TEST_F(BildKommandoTest, GridWithoutPointsGivesAnEmptyWhitePicture)
{
    const fs::path aus = Pfad("leer.bmp");
    // Zero columns must pass through both the solver and the drawing, where a division by the
    // count would be fatal.
    ASSERT_EQ(Ausfuehren({ "--punkte", "0x20", "--rechnen", "--groesse", "30x20", "--aus",
                  aus.string() }),
        ExitOk)
        << fehlerText_;
    const Gelesen bild = BmpLesen(aus);
    ASSERT_EQ(bild.breite, 30);
    ASSERT_EQ(bild.hoehe, 20);
    // ASSERT ends at the first pixel that is not white, instead of reporting up to 600 of them.
    for (const Farbe f : bild.pixel)
        ASSERT_TRUE(IstWeiss(f));
}

TEST_F(BildKommandoTest, DisturbanceFileIsBurntForThePaintAreaSize)
{
    // A constant box over pixels 50..99 x 20..39 of a 200 x 100 area: grid columns 5..9 and
    // rows 4..7. A flowing box with its corner on the drain point keeps its colour.
    TStoerungsListe liste;
    liste.Anzahl = 2;
    // The second corner is exclusive. With 10 x 5 pixels a cell, 50 / 10 = 5 and 99 / 10 = 9 give
    // the columns, 20 / 5 = 4 and 39 / 5 = 7 the rows.
    liste.Stoerung(1) = TStoerung { 1, 0, 50, 20, 100, 40, 50.0, {} };
    liste.Stoerung(2) = TStoerung { 4, 0, 100, 50, 150, 75, 100.0, {} };
    const fs::path par = Pfad("kasten.par");
    ASSERT_FALSE(ParDateiSpeichern(par, liste));

    const fs::path aus = Pfad("kasten.bmp");
    ASSERT_EQ(Ausfuehren({ "--par", par.string(), "--iterationen", "2", "--groesse", "200x100",
                  "--aus", aus.string() }),
        ExitOk)
        << fehlerText_;
    const Gelesen bild = BmpLesen(aus);
    ASSERT_EQ(bild.breite, 200);
    // First and last pixel of the box; the three after them lie one pixel outside it on the left,
    // on the right and below.
    EXPECT_TRUE(IstWeiss(bild.At(50, 20)));
    EXPECT_TRUE(IstWeiss(bild.At(99, 39)));
    EXPECT_FALSE(IstWeiss(bild.At(49, 30)));
    EXPECT_FALSE(IstWeiss(bild.At(100, 30)));
    EXPECT_FALSE(IstWeiss(bild.At(70, 40)));

    // The flowing box: 0 % at the drain point's cell (10, 10), growing away from it, and the
    // solver leaves it alone.
    TFarbTabelle rot {};
    SetFarbSchema(rot, 3);
    EXPECT_EQ(bild.At(100, 50), rot[0]);
    // Pixel (145, 70) is cell (14, 14), four columns and four rows from the drain point. The box
    // is 5 x 5 cells with a diagonal of sqrt(50), so the value is 5.657 x 100 / 7.071 = 80 %.
    EXPECT_EQ(bild.At(145, 70), rot[static_cast<std::size_t>(WertIndex(ProzentToWert(
                                    std::sqrt(4.0 * 4 + 4.0 * 4) * 100.0 / std::sqrt(50.0))))]);
}

TEST_F(BildKommandoTest, RasterLinesAreOnePerMetre)
{
    const fs::path aus = Pfad("raster.bmp");
    ASSERT_EQ(Ausfuehren({ "--raster", "--groesse", "200x100", "--aus", aus.string() }), ExitOk);
    const Gelesen bild = BmpLesen(aus);
    ASSERT_EQ(bild.breite, 200);
    // Counted along y = 55, midway between the horizontal lines at 50 and 60, which would
    // otherwise turn the whole row black. A metre is 20 pixels wide, so the lines stand at 20, 40
    // and so on up to 180.
    int senkrecht = 0;
    for (int x = 0; x < 200; ++x)
        senkrecht += bild.At(x, 55) == Schwarz ? 1 : 0;
    EXPECT_EQ(senkrecht, 9) << "x = 200 of the tenth metre lies outside";
    // Ten metres on 100 pixels put a horizontal line at y = 50. Lines keep one pixel clear at both
    // ends: they run from 1 to 198 across and from 1 to 98 down.
    EXPECT_EQ(bild.At(1, 50), Schwarz);
    EXPECT_EQ(bild.At(198, 50), Schwarz);
    EXPECT_TRUE(IstWeiss(bild.At(0, 50))) << "horizontal lines start at x = 1";
    EXPECT_EQ(bild.At(20, 1), Schwarz);
    EXPECT_EQ(bild.At(20, 98), Schwarz);
    EXPECT_TRUE(IstWeiss(bild.At(20, 0)));
    EXPECT_TRUE(IstWeiss(bild.At(20, 99)));
    EXPECT_EQ(bild.At(100, 10), Schwarz);
    EXPECT_EQ(bild.At(198, 10), Schwarz);
    EXPECT_TRUE(IstWeiss(bild.At(199, 10)));
}

TEST_F(BildKommandoTest, JpegOfAnyCaseDecodesToTheSize)
{
    for (const std::string name : { "bild.jpg", "bild2.JPEG", "bild3.Jpg" }) {
        const fs::path aus = Pfad(name);
        // Neither 61 nor 52 is a multiple of JPEG's blocks of 8 pixels, so the padding inside the
        // file must not show in the size.
        ASSERT_EQ(Ausfuehren({ "--groesse", "61x52", "--aus", aus.string() }), ExitOk) << name;
        EXPECT_EQ(JpegGroesse(aus), std::make_pair(61, 52)) << name;
    }
    const fs::path bmp = Pfad("gross.BMP");
    // No size is given, so the picture takes the default of 611 x 522.
    ASSERT_EQ(Ausfuehren({ "--aus", bmp.string() }), ExitOk);
    const Gelesen bild = BmpLesen(bmp);
    EXPECT_EQ(bild.breite, 611);
    EXPECT_EQ(bild.hoehe, 522);
}

TEST_F(BildKommandoTest, UsageErrorsExitTwoWithOneLine)
{
    // In turn: an unknown flag, flags without a value, sizes and counts that are malformed or out
    // of range, endings that name no picture format, no output file, a bare name, and nothing at
    // all.
    const std::vector<std::vector<std::string>> faelle = {
        { "--aus", Pfad("a.bmp").string(), "--unbekannt" },
        { "--aus" },
        { "--aus", Pfad("a.bmp").string(), "--groesse" },
        { "--groesse", "0x5", "--aus", Pfad("a.bmp").string() },
        { "--groesse", "abc", "--aus", Pfad("a.bmp").string() },
        { "--groesse", "20x", "--aus", Pfad("a.bmp").string() },
        { "--groesse", "16385x10", "--aus", Pfad("a.bmp").string() },
        { "--groesse", "-20x10", "--aus", Pfad("a.bmp").string() },
        { "--punkte", "abc", "--aus", Pfad("a.bmp").string() },
        { "--punkte", "20", "--aus", Pfad("a.bmp").string() },
        { "--iterationen", "viele", "--aus", Pfad("a.bmp").string() },
        { "--aus", Pfad("a.png").string() },
        { "--aus", Pfad("a").string() },
        { "--groesse", "20x20" },
        { Pfad("a.bmp").string() },
        {},
    };
    for (const auto& argumente : faelle) {
        std::string text;
        for (const auto& a : argumente)
            text += a + " ";
        EXPECT_EQ(Ausfuehren(argumente), ExitAufruf) << text;
        EXPECT_EQ(ausgabe_, "") << text;
        // A single line end means one line of message, however many things are wrong.
        EXPECT_EQ(std::count(fehlerText_.begin(), fehlerText_.end(), '\n'), 1) << text;
        EXPECT_NE(fehlerText_.find("Aufruf: dachvis-bild"), std::string::npos) << text;
    }
    // Most of the calls named this file, so a refusal has to come before the output is opened.
    EXPECT_FALSE(fs::exists(Pfad("a.bmp")));

    // Help that was asked for is no error: it goes to the normal output and ends with ExitOk.
    EXPECT_EQ(Ausfuehren({ "--hilfe" }), ExitOk);
    EXPECT_NE(ausgabe_.find("--groesse"), std::string::npos);
    EXPECT_EQ(fehlerText_, "");
}

TEST_F(BildKommandoTest, FileErrorsExitOneAndWriteNothing)
{
    const fs::path ziel = Pfad("ordner.bmp");
    // A folder in the place of the target makes the writing fail at the very end, after the
    // picture has been drawn.
    fs::create_directory(ziel);
    EXPECT_EQ(Ausfuehren({ "--groesse", "20x20", "--aus", ziel.string() }), ExitDateiFehler);
    EXPECT_NE(fehlerText_.find("Bilddaten nicht gespeichert"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(ziel));
    EXPECT_TRUE(fs::is_empty(ziel));
    std::vector<fs::path> uebrig;
    for (const auto& eintrag : fs::directory_iterator(ordner_))
        uebrig.push_back(eintrag.path().filename());
    // The order of a directory_iterator is not specified, so the names are sorted before the
    // comparison. The list also proves that no temporary file stayed behind.
    std::sort(uebrig.begin(), uebrig.end());
    EXPECT_EQ(uebrig, (std::vector<fs::path> { "Dachvis.ini", "ordner.bmp" }));

    const fs::path aus = Pfad("nie.bmp");
    // The true leaves out the fixture's --ini, so the missing file is the one settings file named.
    // Unlike a missing default file, one named explicitly is an error.
    EXPECT_EQ(Ausfuehren({ "--ini", Pfad("fehlt.ini").string(), "--aus", aus.string() }, true),
        ExitDateiFehler);
    EXPECT_NE(fehlerText_.find("fehlt.ini"), std::string::npos);
    // A folder exists but cannot be read as settings, and counts as a file error as well.
    EXPECT_EQ(Ausfuehren({ "--ini", ordner_.string(), "--aus", aus.string() }, true),
        ExitDateiFehler);
    EXPECT_EQ(Ausfuehren({ "--par", Pfad("fehlt.par").string(), "--aus", aus.string() }),
        ExitDateiFehler);
    EXPECT_NE(fehlerText_.find("fehlt.par"), std::string::npos);
    EXPECT_FALSE(fs::exists(aus));
}

// The real program, as a shell runs it: the settings file of the current folder by default.
std::string TextDatei(const fs::path& datei)
{
    const std::vector<std::uint8_t> b = DateiBytes(datei);
    return { b.begin(), b.end() };
}

TEST_F(BildKommandoTest, ExecutableReadsTheSettingsOfTheCurrentFolder)
{
    ASSERT_EQ(ProgrammAusfuehren("--iterationen 2 --groesse 40x30 --aus bild.bmp"), 0)
        << TextDatei(Pfad("fehler.txt"));
    // The 14 characters are the count, the word and one blank; what follows contains the running
    // time.
    EXPECT_EQ(TextDatei(Pfad("ausgabe.txt")).substr(0, 14), "2 Iterationen ");
    const Gelesen bild = BmpLesen(Pfad("bild.bmp"));
    EXPECT_EQ(bild.breite, 40);
    EXPECT_EQ(bild.hoehe, 30);
    TFarbTabelle rot {};
    SetFarbSchema(rot, 3);
    // On 40 x 30 pixels a cell is 2 x 1.5 pixels, so (20, 15) is the first pixel of cell (10, 10).
    EXPECT_EQ(bild.At(20, 15), rot[0]) << "the drain point of the folder's settings";

    // Plain numbers stand here for what a shell sees: 2 for a wrong call, 1 for a file that could
    // not be used.
    EXPECT_EQ(ProgrammAusfuehren("--groesse 0x5 --aus bild.bmp"), 2);
    EXPECT_NE(TextDatei(Pfad("fehler.txt")).find("Aufruf"), std::string::npos);
    EXPECT_EQ(ProgrammAusfuehren("--hilfe"), 0);
    EXPECT_EQ(ProgrammAusfuehren("--aus ."), 2);
    EXPECT_EQ(ProgrammAusfuehren("--par fehlt.par --aus neu.bmp"), 1);
    EXPECT_FALSE(fs::exists(Pfad("neu.bmp")));
}

TEST_F(BildKommandoTest, MissingDefaultSettingsStartLikeAFirstStart)
{
    // Takes away the file SetUp wrote, so the program finds no settings in its folder.
    fs::remove(ini_);
    ASSERT_EQ(ProgrammAusfuehren("--groesse 150x100 --aus bild.bmp"), 0)
        << TextDatei(Pfad("fehler.txt"));
    // 150 x 150 points, scheme "Grey", drain point at 6 m / 6 m of 15 m x 10 m: cell (60, 90).
    const Gelesen bild = BmpLesen(Pfad("bild.bmp"));
    ASSERT_EQ(bild.breite, 150);
    TFarbTabelle grau {};
    SetFarbSchema(grau, 1);
    // One pixel a column gives x = 60. The 150 rows share 100 pixels, so row 90 lies at 90 x 100 /
    // 150 = 60.
    EXPECT_EQ(bild.At(60, 60), grau[0]);
    EXPECT_FALSE(fs::exists(ini_)) << "the command never writes the settings file";
}

TEST_F(BildKommandoTest, OverlaysAreDrawnOnlyWhenAskedFor)
{
    // Without an overlay flag the picture is the field as the command always drew it.
    const fs::path ohne = Pfad("ohne.bmp");
    ASSERT_EQ(Ausfuehren({ "--iterationen", "30", "--groesse", "300x200", "--aus", ohne.string() }),
        ExitOk);
    DachModell modell;
    TFarbTabelle farben {};
    BildAuftrag auftrag;
    // The same limit as the run above. Field, colours and iterations must agree exactly, as whole
    // files are compared.
    auftrag.Iterationen = "30";
    ModellAufbauen(auftrag, KleinesDach(), nullptr, modell, farben);
    SpeicherCanvas feld(300, 200);
    FeldBild bild;
    bild.FeldZeichnen(modell.Raster(), farben, feld);
    const fs::path vergleich = Pfad("vergleich.bmp");
    ASSERT_FALSE(BmpSchreiben(vergleich, feld.Bild()).has_value());
    EXPECT_EQ(DateiBytes(ohne), DateiBytes(vergleich));

    // Each flag adds its overlay over the same field, as the overlay painter draws it.
    struct Fall
    {
        std::vector<std::string> flags;
        UeberlagerungsWahl wahl;
    };
    UeberlagerungsWahl iso;
    iso.Isolinien = true;
    iso.IsolinienAbstand = 2;
    UeberlagerungsWahl strom;
    strom.Stromrichtung = true;
    UeberlagerungsWahl skala;
    skala.Legende = true;
    for (const Fall& fall : { Fall { { "--isolinien", "2" }, iso },
             Fall { { "--stromrichtung" }, strom }, Fall { { "--legende" }, skala } }) {
        std::vector<std::string> argumente { "--iterationen", "30", "--groesse", "300x200" };
        argumente.insert(argumente.end(), fall.flags.begin(), fall.flags.end());
        argumente.insert(argumente.end(), { "--aus", Pfad("mit.bmp").string() });
        ASSERT_EQ(Ausfuehren(argumente), ExitOk) << fall.flags[0] << ": " << fehlerText_;
        // A new canvas for each case with the field drawn first, so the overlays do not pile up
        // and each lies on top of the field.
        SpeicherCanvas erwartet(300, 200);
        bild.FeldZeichnen(modell.Raster(), farben, erwartet);
        Ueberlagerung ueberlagerung;
        ueberlagerung.Zeichnen(erwartet, modell.Raster(), farben, modell.Dach.SizeHor,
            modell.Dach.SizeVer, fall.wahl);
        ASSERT_FALSE(BmpSchreiben(vergleich, erwartet.Bild()).has_value());
        EXPECT_EQ(DateiBytes(Pfad("mit.bmp")), DateiBytes(vergleich)) << fall.flags[0];
        // Without this an overlay that draws nothing would pass, since both pictures of the
        // comparison above would then be the plain field.
        EXPECT_NE(DateiBytes(Pfad("mit.bmp")), DateiBytes(ohne)) << fall.flags[0];
    }

    // A spacing of 2 was accepted above. These are refused, among them a plain 3 and the empty
    // text, which arrives as an argument of its own.
    for (const std::string abstand : { "3", "0", "-10", "x", "" }) {
        EXPECT_EQ(Ausfuehren({ "--isolinien", abstand, "--aus", Pfad("a.bmp").string() }),
            ExitAufruf)
            << abstand;
        EXPECT_NE(fehlerText_.find("Isolinien"), std::string::npos);
    }
    // Placed last, the flag has no value to take; before another flag it could have taken that
    // one.
    EXPECT_EQ(Ausfuehren({ "--aus", Pfad("a.bmp").string(), "--isolinien" }), ExitAufruf);
    EXPECT_FALSE(fs::exists(Pfad("a.bmp")));
    EXPECT_EQ(Ausfuehren({ "--hilfe" }), ExitOk);
    for (const char* flag : { "--isolinien S", "--stromrichtung", "--legende" })
        EXPECT_NE(ausgabe_.find(flag), std::string::npos) << flag;
}

} // namespace
} // namespace dachvis
