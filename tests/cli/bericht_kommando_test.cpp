// dachvis-bild --bericht, run as a shell runs it, and the report read back with the poppler
// tools: pages and paper size, the texts, and the picture pixel for pixel.
#include "../gemeinsam/datei_hilfen.h"
#include "../gemeinsam/pdf_hilfen.h"
#include "cli/bild_kommando.h"
#include "kommando_test.h"
#include "model/einstellungen.h"
#include "stoerungen/par_datei.h"
#include "stoerungen/stoerung.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace dachvis {
namespace {

namespace fs = std::filesystem;
using test::HatZeile;
using test::KleinesDach;
using test::PdfText;

// Gives each test its own folder with a settings file, runs the program inside it and removes the
// folder afterwards. Relative names in the arguments therefore land in that folder, and a test can
// list it to see exactly what the program left behind.
class BerichtKommandoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so it needs a writable string and not a literal.
        std::string muster = (fs::temp_directory_path() / "dachvis_bericht_XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
        // Four different edge resistances, so that two sides swapped in the report would show.
        EinstellungenSchreiben(ordner_ / "Dachvis.ini", KleinesDach(100, 90, 80, 70));
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // The real program in the folder, with no display to talk to; standard output and error
    // land in aus_ and fehler_.
    int Ausfuehren(const std::string& argumente)
    {
        // The redirections come after the cd, so both text files land in the test's folder. The
        // arguments are not quoted, which lets the shell split them into words.
        const std::string befehl = "cd '" + ordner_.string()
            + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" DACHVIS_BILD_PROGRAMM "' " + argumente
            + " >ausgabe.txt 2>fehler.txt";
        const int status = std::system(befehl.c_str());
        aus_ = test::Lesen(ordner_ / "ausgabe.txt");
        fehler_ = test::Lesen(ordner_ / "fehler.txt");
        // Removed again before returning, so that a listing of the folder shows the program's own
        // files and not these two.
        fs::remove(ordner_ / "ausgabe.txt");
        fs::remove(ordner_ / "fehler.txt");
        // Exit codes lie in 0 to 255, so -1 for a shell that did not exit normally cannot be
        // mistaken for one.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void ParSchreiben(const std::string& name, const TStoerungsListe& liste)
    {
        // The result converts to true on an error. A failed ASSERT leaves this helper and not the
        // calling test.
        ASSERT_FALSE(ParDateiSpeichern(ordner_ / name, liste));
    }

    fs::path ordner_;
    // Holds the latest run alone; a test that compares two runs must copy the text in between.
    std::string aus_;
    std::string fehler_;
};

// Rows of the bitmap file, top-down, as red, green and blue bytes.
std::vector<std::uint8_t> BmpPixel(const fs::path& datei, int breite, int hoehe)
{
    const std::string b = test::Lesen(datei);
    // Bitmap rows are padded to a multiple of four bytes: 200 pixels need 600 bytes and no
    // padding, 61 pixels need 183 and take 184.
    const std::size_t zeile = (static_cast<std::size_t>(breite) * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> rgb;
    // 54 bytes are the file header of 14 and the info header of 40. A file too short for the
    // expected picture gives an empty vector, which makes the comparison fail.
    if (b.size() < 54 + zeile * static_cast<std::size_t>(hoehe))
        return rgb;
    for (int y = 0; y < hoehe; ++y) {
        // The file stores the bottom row first, so of 100 rows the top one (y = 0) is read from
        // position 99.
        const std::size_t z = 54 + zeile * static_cast<std::size_t>(hoehe - 1 - y);
        for (int x = 0; x < breite; ++x) {
            const std::size_t p = z + 3 * static_cast<std::size_t>(x);
            // The file holds blue, green, red; the bytes are turned round to match the pixels
            // taken from the PDF.
            rgb.insert(rgb.end(),
                { static_cast<std::uint8_t>(b[p + 2]), static_cast<std::uint8_t>(b[p + 1]),
                    static_cast<std::uint8_t>(b[p]) });
        }
    }
    return rgb;
}

TEST_F(BerichtKommandoTest, ReportHoldsThePictureLosslessTheSettingsStatusAndDisturbances)
{
    // On a 200 x 100 paint area of a 10 m x 10 m roof a pixel is 0.05 m across and 0.1 m down.
    TStoerungsListe liste;
    liste.Anzahl = 3;
    // Traced into the report: 50 x 0.05 = 2.50 m, 20 x 0.1 = 2.00 m, 100 x 0.05 = 5.00 m and 40 x
    // 0.1 = 4.00 m, the first row of the table below.
    liste.Stoerung(1) = TStoerung { 1, 0, 50, 20, 100, 40, 50.0, {} };
    liste.Stoerung(2) = TStoerung { 4, 1, 100, 50, 150, 75, 100.0, {} };
    // A kind the report has no word for is expected as its number, "Art 7".
    liste.Stoerung(3) = TStoerung { 7, 0, 0, 0, 10, 10, 12.5, {} };
    ParSchreiben("kasten.par", liste);

    ASSERT_EQ(Ausfuehren("--par kasten.par --iterationen 3 --raster --groesse 200x100 "
                         "--aus bild.bmp --bericht bericht.pdf"),
        0)
        << fehler_;
    ASSERT_FALSE(aus_.empty());
    // Drops the line end, since the text is looked for inside a line of the report.
    const std::string status = aus_.substr(0, aus_.size() - 1);
    // Searching backwards from position 0 can match at the start alone, so this tests the prefix.
    // The seconds after it differ from run to run.
    ASSERT_EQ(status.rfind("3 Iterationen  (", 0), 0u) << status;

    const fs::path pdf = ordner_ / "bericht.pdf";
    EXPECT_NE(test::PdfInfo(pdf, "Page size").find("(A4)"), std::string::npos)
        << test::PdfInfo(pdf, "Page size");
    EXPECT_EQ(test::PdfInfo(pdf, "Page rot"), "0");
    EXPECT_EQ(test::PdfInfo(pdf, "Title"), "Dachvis-Bericht");

    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Dachvis – Bericht"), std::string::npos) << text;
    // pdftotext makes one blank of every gap between words, so the status text's double
    // blanks are read as single ones.
    EXPECT_TRUE(HatZeile(text, test::Gequetscht(status))) << status << "\n" << text;
    // The limit of 3 and the metre grid come from the command line, the edge values from SetUp.
    // The probes also show which edge owns a corner: top left reads the left edge's 100 and not
    // the top's 90, bottom right the right edge's 80 and not the bottom's 70.
    for (const char* zeile : {
             // The number fields show whole numbers without decimals.
             "Fläche (Breite × Tiefe) 10 × 10 m",
             "A-Punkt (von links / von oben) 5 / 5 m",
             "Widerstand Links 100 %",
             "Widerstand Oben 90 %",
             "Widerstand Rechts 80 %",
             "Widerstand Unten 70 %",
             "Widerstand A-Punkt 0 %",
             "Rasterpunkte Horizontal 20 Pkte",
             "Rasterpunkte Vertikal 20 Pkte",
             "Max. Iter. 3",
             "Bildaktualisierung alle 1 Iterationen",
             "Abbr. Wert 0",
             "Zufällige Reihenfolge nein",
             "Meterraster ein",
             "Farbschema Rot",
             "Nr. Art Rund X1 (m) Y1 (m) X2 (m) Y2 (m) Widerstand (%)",
             "1 konstant nein 2.50 2.00 5.00 4.00 50.00",
             "2 fließend ja 5.00 5.00 7.50 7.50 100.00",
             "3 Art 7 nein 0.00 0.00 0.50 1.00 12.50",
             // The probes where the window's first activation puts them: the corners.
             "R-Sonde 0.00 0.00 100.00",
             "G-Sonde 10.00 10.00 80.00",
         })
        EXPECT_TRUE(HatZeile(text, zeile)) << zeile << "\n" << text;
    EXPECT_NE(text.find("Störungen (3)"), std::string::npos);

    // One picture, all 200 x 100 pixels, and exactly the pixels of the bitmap file.
    const auto bilder = test::PdfBilder(pdf);
    // Must stop the test here, because the first element is read next.
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_EQ(bilder[0].breite, 200);
    EXPECT_EQ(bilder[0].hoehe, 100);
    const test::PdfPixel pixel = test::PdfBildPixel(pdf, ordner_);
    ASSERT_EQ(pixel.breite, 200);
    ASSERT_EQ(pixel.hoehe, 100);
    // An unreadable bitmap gives an empty vector, which cannot equal the 60000 bytes of a 200 x
    // 100 picture.
    EXPECT_TRUE(pixel.rgb == BmpPixel(ordner_ / "bild.bmp", 200, 100));
}

TEST_F(BerichtKommandoTest, HundredDisturbancesFillSeveralReadablePages)
{
    TStoerungsListe liste;
    liste.Anzahl = MaxStoerungen;
    // The list is counted from 1. Position, shape and resistance all follow from k, so no two rows
    // of the table are alike. From k = 91 on the boxes reach past the 200 pixels of the area and
    // are still expected in the table with their full coordinates.
    for (int k = 1; k <= MaxStoerungen; ++k)
        liste.Stoerung(k) = TStoerung { 1, static_cast<std::uint8_t>(k % 2), 2 * k, k, 2 * k + 20,
            k + 10, static_cast<double>(k), {} };
    ParSchreiben("viele.par", liste);
    ASSERT_EQ(Ausfuehren("--par viele.par --groesse 200x100 --bericht viele.pdf"), 0) << fehler_;

    const fs::path pdf = ordner_ / "viele.pdf";
    const int seiten = test::PdfSeiten(pdf);
    ASSERT_GE(seiten, 3);
    EXPECT_NE(PdfText(pdf).find("Störungen (100)"), std::string::npos);

    // Every row on some page, whole; every page after the table broke starts with its head.
    std::set<int> gefunden;
    const std::string kopf = "Nr. Art Rund X1 (m) Y1 (m) X2 (m) Y2 (m) Widerstand (%)";
    for (int s = 1; s <= seiten; ++s) {
        const std::string text = PdfText(pdf, s);
        EXPECT_NE(text.find("Dachvis-Bericht – Seite " + std::to_string(s) + " von "
                      + std::to_string(seiten)),
            std::string::npos)
            << text;
        // Notes whether this page carries table rows, since the table's head is required on those
        // pages alone.
        bool zeilen = false;
        for (int k = 1; k <= MaxStoerungen; ++k) {
            char zeile[128];
            // For k = 1 this gives "1 konstant ja 0.10 0.10 1.10 1.10 1.00", with the same 0.05 m
            // and 0.1 m per pixel as above.
            std::snprintf(zeile, sizeof zeile, "%d konstant %s %.2f %.2f %.2f %.2f %d.00", k,
                k % 2 ? "ja" : "nein", 2 * k * 0.05, k * 0.1, (2 * k + 20) * 0.05, (k + 10) * 0.1,
                k);
            if (HatZeile(text, zeile)) {
                gefunden.insert(k);
                zeilen = true;
            }
        }
        if (zeilen) {
            EXPECT_TRUE(HatZeile(text, kopf)) << "page " << s << "\n" << text;
        }
    }
    // A set counts a row once even if two pages show it, so the full size means that no row is
    // missing.
    EXPECT_EQ(gefunden.size(), static_cast<std::size_t>(MaxStoerungen));
}

TEST_F(BerichtKommandoTest, ReportAloneOrBesideThePictureAndItsUsageErrors)
{
    ASSERT_EQ(Ausfuehren("--bericht NUR.PDF"), 0) << fehler_;
    EXPECT_EQ(aus_, "") << "no run, no status text";
    EXPECT_GE(test::PdfSeiten(ordner_ / "NUR.PDF"), 1);
    EXPECT_NE(
        PdfText(ordner_ / "NUR.PDF").find("Seit dem Start keine Berechnung."), std::string::npos);
    // Nothing else may remain, neither a picture nor a temporary file.
    EXPECT_EQ(test::Eintraege(ordner_), (std::set<std::string> { "Dachvis.ini", "NUR.PDF" }));

    // In turn: a wrong ending, a missing value, a name without ending beside a valid picture, and
    // no output named at all.
    for (const char* falsch :
        { "--bericht bericht.txt", "--bericht", "--aus bild.bmp --bericht bericht", "--raster" }) {
        EXPECT_EQ(Ausfuehren(falsch), ExitAufruf) << falsch;
        EXPECT_NE(fehler_.find("Aufruf: dachvis-bild"), std::string::npos) << falsch;
    }
    // The valid bild.bmp was not written either, so the arguments are checked as a whole before
    // any output.
    EXPECT_EQ(test::Eintraege(ordner_), (std::set<std::string> { "Dachvis.ini", "NUR.PDF" }));
}

TEST_F(BerichtKommandoTest, VersionAndHelpInBothSpellings)
{
    ASSERT_EQ(Ausfuehren("--version"), 0);
    EXPECT_EQ(aus_, std::string("dachvis-bild ") + DACHVIS_VERSION + "\n");
    ASSERT_EQ(Ausfuehren("--hilfe"), 0);
    // Copied because the next run overwrites aus_.
    const std::string hilfe = aus_;
    ASSERT_EQ(Ausfuehren("--help"), 0);
    EXPECT_EQ(aus_, hilfe);
    for (const char* option : { "--bericht", "--version", "--help", "--aus" })
        EXPECT_NE(hilfe.find(option), std::string::npos) << option;
    EXPECT_EQ(fehler_, "");
}

TEST_F(BerichtKommandoTest, FailedReportLeavesNoFileButThePictureBeforeIt)
{
    // A folder bearing the report's name makes the saving fail without touching any permissions.
    fs::create_directory(ordner_ / "ordner.pdf");
    EXPECT_EQ(Ausfuehren("--aus bild.bmp --bericht ordner.pdf"), ExitDateiFehler);
    EXPECT_NE(fehler_.find("Bericht nicht gespeichert: ordner.pdf"), std::string::npos) << fehler_;
    EXPECT_TRUE(fs::is_empty(ordner_ / "ordner.pdf"));
    // The picture stays, which fixes the order: it is written before the report is tried.
    EXPECT_EQ(test::Eintraege(ordner_),
        (std::set<std::string> { "Dachvis.ini", "bild.bmp", "ordner.pdf" }));
}

} // namespace
} // namespace dachvis
