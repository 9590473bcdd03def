// The report without any window: gathering its parts, and the PDF read back with the poppler
// tools, including the lists that the probe log and the exercise hand in.
#include "../gemeinsam/datei_hilfen.h"
#include "../gemeinsam/pdf_hilfen.h"
#include "analyse/bericht.h"
#include "analyse/bericht_pdf.h"
#include "stoerungen/param_umrechnung.h"
#include "stoerungen/stoerung.h"
#include "uebung/ergebnisse.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace dachvis {
namespace {

namespace fs = std::filesystem;

TEST(BerichtTeile, PictureIsCopiedWithoutRowPadding)
{
    // 2 x 2 pixels in rows of 8 bytes: two bytes of padding each.
    const std::vector<std::uint8_t> roh { 1, 2, 3, 4, 5, 6, 99, 99, 7, 8, 9, 10, 11, 12, 99, 99 };
    // The view gives width, height, bytes per row and the bytes. Of the 8 bytes in a row the first
    // 2 * 3 = 6 are pixels, so the 99s must not turn up in the copy.
    const BerichtBild bild = BerichtBildAus({ 2, 2, 8, roh });
    EXPECT_EQ(bild.Breite, 2);
    EXPECT_EQ(bild.Hoehe, 2);
    EXPECT_EQ(bild.Rgb, (std::vector<std::uint8_t> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }));

    // A view whose rows run past its bytes is no picture.
    const BerichtBild kaputt = BerichtBildAus({ 2, 3, 8, roh });
    // The third row would begin at byte 16, where the data ends. The result is an empty picture,
    // not the two rows that are there.
    EXPECT_EQ(kaputt.Breite, 0);
    EXPECT_TRUE(kaputt.Rgb.empty());
}

TEST(BerichtTeile, DisturbancesAreNumberedInMetresWithTheirKindInWords)
{
    TStoerungsListe liste;
    liste.Anzahl = 3;
    liste.Stoerung(1) = TStoerung { 1, 0, 0, 10, 100, 50, 40.0, {} };
    liste.Stoerung(2) = TStoerung { 4, 2, 50, 0, 200, 100, 75.5, {} };
    liste.Stoerung(3) = TStoerung { 9, 1, 200, 100, 0, 0, 0.0, {} };
    liste.Stoerung(4) = TStoerung { 1, 0, 1, 1, 2, 2, 1.0, {} }; // beyond Anzahl: not in use

    // 20 m on 200 pixels is 0.1 m a pixel across, and 5 m on 100 pixels is 0.05 m down: Y1 10
    // becomes 0.5 and X2 100 becomes 10.0.
    const auto stoerungen = BerichtStoerungen(liste, Massstab { 20.0, 5.0, 200, 100 });
    ASSERT_EQ(stoerungen.size(), 3u);
    EXPECT_EQ(stoerungen[0].Nummer, 1);
    EXPECT_EQ(stoerungen[0].Y1, 0.5);
    EXPECT_EQ(stoerungen[0].X2, 10.0);
    EXPECT_FALSE(stoerungen[0].Rund);
    EXPECT_TRUE(stoerungen[1].Rund) << "any non-zero flag is round";
    EXPECT_EQ(stoerungen[1].Widerstand, 75.5);
    EXPECT_EQ(stoerungen[2].Nummer, 3);
    EXPECT_EQ(stoerungen[2].X1, 20.0);
    EXPECT_EQ(stoerungen[2].Y1, 5.0) << "corners stay as drawn, not put in order";

    // Kinds without a word of their own keep their number in the text, so a strange value from a
    // record can still be read in the report.
    EXPECT_EQ(StoerungsArtText(1), "konstant");
    EXPECT_EQ(StoerungsArtText(4), "fließend");
    EXPECT_EQ(StoerungsArtText(0), "Art 0");
    EXPECT_EQ(StoerungsArtText(255), "Art 255");
}

// Gives each test a new folder of its own for its PDFs and removes it with its contents
// afterwards.
class BerichtPdfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose over the six X in place, so the pattern must be a
        // string that can be changed. ordner_ is set only once the folder exists; otherwise
        // TearDown would work on a folder this test never made.
        std::string muster = (fs::temp_directory_path() / "dachvis_berichtpdf_XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // Writes the report into the test's folder and gives back the path. A failure to write is
    // noted but doesn't stop the test, so the checks on the PDF that follow may fail as well.
    fs::path Schreiben(const TBericht& bericht, const char* name)
    {
        const fs::path pdf = ordner_ / name;
        EXPECT_EQ(BerichtSchreiben(pdf, bericht), std::nullopt);
        return pdf;
    }

    fs::path ordner_;
};

// Every pixel of its own colour, at a size no page format suggests.
BerichtBild BuntesBild(int breite, int hoehe)
{
    BerichtBild bild;
    bild.Breite = breite;
    bild.Hoehe = hoehe;
    // The casts keep the low eight bits: pixel 7 gets red 7 * 37 = 259, so 3, green 82 and blue 2.
    // Rows follow each other without padding.
    for (int i = 0; i < breite * hoehe; ++i)
        bild.Rgb.insert(bild.Rgb.end(),
            { static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 11 + 5),
                static_cast<std::uint8_t>(i / 3) });
    return bild;
}

// Builds the same report on each call, with a fixed creation time, so tests can compare two PDFs
// byte by byte or take the expected pixels from a second call.
TBericht VollerBericht()
{
    TBericht bericht;
    bericht.Erstellt = 1'800'000'000;
    bericht.Bild = BuntesBild(613, 7);
    SetFarbSchema(bericht.Farben, 4);
    bericht.Einstellungen.FarbSchema = "Iron";
    bericht.StatusText = "17 Iterationen  (2 sec  Diff = 0,99)";
    bericht.Dezimalzeichen = ",";
    // The two values are 40.0 % and 42.9 %, which gives the difference of -2,90 % that the
    // report's sentence must state.
    bericht.RSonde = { 1.25, 2.5, ProzentToWert(40.0), 0, 0 };
    bericht.GSonde = { 3.0, 0.5, ProzentToWert(42.9), 0, 0 };
    bericht.APunkt = 0;
    // One reading a second from 09:10:00, the two probes taking turns. The last, i = 149, is at
    // minute 10 + 149 / 60 = 12 and second 29, from the G probe, at X 14.9 with 41.49 %: the last
    // log row the test looks for.
    for (int i = 0; i < 150; ++i)
        bericht.SondenProtokoll.push_back({ "09:" + std::to_string(10 + i / 60) + ":"
                + (i % 60 < 10 ? "0" : "") + std::to_string(i % 60),
            i % 2 ? "G" : "R", i * 0.1, 2.5, 40.0 + i * 0.01, -2.9, -1 });
    bericht.Uebung = BerichtTabelle { "Übung: Leck gesucht", { "Runde", "Versuche", "Abstand (m)" },
        { { "1", "4", "0,50" }, { "2", "7", "1,25" } } };
    return bericht;
}

TEST_F(BerichtPdfTest, LogAndExerciseRowsFillTheirTablesOverSeveralPages)
{
    const fs::path pdf = Schreiben(VollerBericht(), "voll.pdf");
    const int seiten = test::PdfSeiten(pdf);
    // 150 log rows don't fit on one page, so the table has to go on over page breaks; its first
    // and last rows are looked for below.
    ASSERT_GE(seiten, 4);

    const std::string text = test::PdfText(pdf);
    for (const std::string& zeile : {
             "Widerstandsverlauf auf Flachdächern · erstellt am " + BerichtZeitpunkt(1'800'000'000),
             test::Gequetscht("17 Iterationen  (2 sec  Diff = 0,99)"),
             std::string("Farbschema Iron"),
             std::string("R-Sonde 1,25 2,50 40,00"),
             std::string("G-Sonde 3,00 0,50 42,90"),
             std::string("Zeit Sonde X (m) Y (m) Wert (%) Differenz (%) Stufe"),
             std::string("09:10:00 R 0,00 2,50 40,00 -2,90 -1"),
             std::string("09:12:29 G 14,90 2,50 41,49 -2,90 -1"),
             std::string("Übung: Leck gesucht"),
             std::string("Runde Versuche Abstand (m)"),
             std::string("2 7 1,25"),
         })
        EXPECT_TRUE(test::HatZeile(text, zeile)) << zeile << "\n" << text;
    // The bar's step for -2.9 % is one red box, and the R-Sonde is nearer the drain point. The
    // sentence may wrap anywhere.
    std::string fliesstext = text;
    // Line breaks become blanks, so the sentence is found wherever it wraps.
    std::replace(fliesstext.begin(), fliesstext.end(), '\n', ' ');
    EXPECT_NE(fliesstext.find("Differenz R-Sonde − G-Sonde: -2,90 %. Vergleichsbalken: 1 Kästchen "
                              "rot (R-Sonde niedriger). Näher am Wert des A-Punkts: R-Sonde."),
        std::string::npos)
        << text;

    // Each page names the total, so the number of pages must be known before the first footer is
    // final.
    for (int s = 1; s <= seiten; ++s)
        EXPECT_NE(test::PdfText(pdf, s).find(
                      "Seite " + std::to_string(s) + " von " + std::to_string(seiten)),
            std::string::npos)
            << s;

    const auto bilder = test::PdfBilder(pdf);
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_EQ(bilder[0].breite, 613);
    EXPECT_EQ(bilder[0].hoehe, 7);
    const test::PdfPixel pixel = test::PdfBildPixel(pdf, ordner_);
    EXPECT_EQ(pixel.breite, 613);
    // The pixels come back exactly, so the picture must be stored at its own size and without
    // loss. Comparing inside EXPECT_TRUE keeps a failure from printing the 613 * 7 * 3 = 12873
    // bytes.
    EXPECT_TRUE(pixel.rgb == VollerBericht().Bild.Rgb);
}

// A table wider than the page wraps its cells instead of cutting them: the exercise's twelve
// columns with a long scenario name, each word found whole in the text poppler reads.
TEST_F(BerichtPdfTest, AWideTableWrapsItsCellsAndCutsNoWord)
{
    TBericht bericht;
    bericht.Erstellt = 1'800'000'000;
    BerichtTabelle tabelle;
    tabelle.Titel = "Übungen";
    // As the report has it for attempts without a leak map.
    tabelle.Spalten = ErgebnisSpalten(false);
    // Each row has twelve cells, one for each column. The first ends in two empty ones, which must
    // not upset the layout.
    tabelle.Zeilen = {
        { "1", "Flachdach_Nord_Lichtkuppeln_und_Wege.dach", "einfach, mit Störungen", "12", "345",
            "12,5", "10,25", "7,75", "11,00", "8,00", "", "" },
        { "2", "4711", "zwei Lecks", "3", "60", "0,5", "1,00", "2,00", "1,25", "2,25", "14,75",
            "9,50" },
    };
    bericht.Uebung = tabelle;
    const fs::path pdf = Schreiben(bericht, "breit.pdf");
    const std::string text = test::PdfText(pdf);
    // Splits the text at white space. A word cut by a cell's edge or by a line break would be in
    // the set only as pieces, and the search for the whole word would fail.
    std::istringstream woerter(text);
    std::set<std::string> gelesen;
    for (std::string w; woerter >> w;)
        gelesen.insert(w);
    // Looks for a cell word by word, so it may wrap between words but not inside one.
    const auto pruefen = [&](const std::string& zelle) {
        std::istringstream teile(zelle);
        for (std::string w; teile >> w;)
            EXPECT_TRUE(gelesen.count(w)) << "'" << w << "' missing or cut in\n" << text;
    };
    for (const std::string& titel : tabelle.Spalten)
        pruefen(titel);
    // From the first row just the cell with several words is checked this way; its long name is
    // looked for separately below.
    pruefen(tabelle.Zeilen[1][2]);
    for (const std::string& zelle : tabelle.Zeilen[1])
        pruefen(zelle);
    // The one word too long for any column is cut between letters, and all of it is there.
    std::string ohneUmbruch;
    // Without blanks and line breaks, the pieces of the name join up again if poppler reads them
    // one after the other.
    for (const char c : text)
        if (c != '\n' && c != ' ')
            ohneUmbruch += c;
    EXPECT_NE(ohneUmbruch.find("Flachdach_Nord_Lichtkuppeln_und_Wege.dach"), std::string::npos)
        << text;
}

// Equal reports must give equal bytes, so nothing like the current time or a random mark may get
// into the PDF. The time comes from Erstellt, and changing that alone must change the bytes.
TEST_F(BerichtPdfTest, SameReportSameBytesAndAnEmptyOneStillReads)
{
    std::vector<std::uint8_t> erst;
    std::vector<std::uint8_t> zweit;
    ASSERT_EQ(BerichtPdfErstellen(VollerBericht(), erst), std::nullopt);
    ASSERT_EQ(BerichtPdfErstellen(VollerBericht(), zweit), std::nullopt);
    EXPECT_TRUE(erst == zweit);
    TBericht spaeter = VollerBericht();
    spaeter.Erstellt += 60;
    ASSERT_EQ(BerichtPdfErstellen(spaeter, zweit), std::nullopt);
    EXPECT_FALSE(erst == zweit);

    // A report with nothing set is still a valid page: the picture, the calculation and the
    // disturbances each have a sentence saying there is none, while the probe log is left out with
    // its heading.
    const fs::path pdf = Schreiben(TBericht {}, "leer.pdf");
    EXPECT_EQ(test::PdfSeiten(pdf), 1);
    EXPECT_TRUE(test::PdfBilder(pdf).empty());
    const std::string text = test::PdfText(pdf);
    for (const char* zeile : { "Kein Bild.", "Seit dem Start keine Berechnung.", "Keine Störungen.",
             "Dachvis-Bericht – Seite 1 von 1" })
        EXPECT_TRUE(test::HatZeile(text, zeile)) << zeile << "\n" << text;
    EXPECT_EQ(text.find("Sondenprotokoll"), std::string::npos);
}

TEST_F(BerichtPdfTest, TheLeakMapHasAPageOfItsOwnWithTheReadingsTable)
{
    TBericht bericht = VollerBericht();
    const fs::path ohne = Schreiben(bericht, "ohne.pdf");
    BerichtLeckkarte karte;
    karte.Bild = BuntesBild(40, 30);
    karte.Text = "90 % der Wahrscheinlichkeit auf 3,00 m² (2 Messungen).";
    // Places of the R and G probes as x and y, then the step of the bar. The page numbers the rows
    // from 1 and writes the metres with two decimals, 1.5 as 1,50.
    karte.Messungen = { { 1.5, 2, 4.25, 2, -3 }, { 7, 0.5, 7, 1.5, 8 } };
    bericht.Leckkarte = karte;
    const fs::path mit = Schreiben(bericht, "mit.pdf");

    // One page more, beginning with the map: its picture, its line, the readings.
    const int seiten = test::PdfSeiten(mit);
    // Both PDFs come from the same report but for the map, so the one page more is the map's, with
    // its readings on that same page.
    EXPECT_EQ(seiten, test::PdfSeiten(ohne) + 1);
    const auto bilder = test::PdfBilder(mit);
    ASSERT_EQ(bilder.size(), 2u);
    // The second picture is on the last page, after the report's own.
    EXPECT_EQ(bilder[1].seite, seiten);
    EXPECT_EQ(bilder[1].breite, 40);
    const std::string letzte = test::PdfText(mit, seiten);
    for (const char* zeile :
        { "Leckkarte", "90 % der Wahrscheinlichkeit auf 3,00 m² (2 Messungen).", "Messungen (2)",
            "# R-Sonde x (m) R-Sonde y (m) G-Sonde x (m) G-Sonde y (m) Stufe",
            "1 1,50 2,00 4,25 2,00 -3", "2 7,00 0,50 7,00 1,50 8" })
        EXPECT_TRUE(test::HatZeile(letzte, zeile)) << zeile << "\n" << letzte;
    EXPECT_EQ(test::PdfText(ohne).find("Leckkarte"), std::string::npos);
}

} // namespace
} // namespace dachvis
