// The report as the window and the picture command make it from what they show.
#include "analyse/leck_karte.h"
#include "model/dach_modell.h"
#include "sitzung/bericht_aufbau.h"
#include "stoerungen/stoerung.h"

#include <gtest/gtest.h>
#include <vector>

using namespace dachvis;

namespace {

// Holds the model and the colour table that quelle points to, for a roof of 20 m x 10 m. The
// pointers are set in the constructor to this object's own members, so a copy would still point
// into the first one; the tests make a new one instead.
struct Quelle
{
    DachModell modell;
    TFarbTabelle farben {};
    BerichtQuelle quelle;

    Quelle()
    {
        modell.Dach.SizeHor = 20;
        modell.Dach.SizeVer = 10;
        modell.Dach.APunkt = 42;
        quelle.Modell = &modell;
        quelle.Farben = &farben;
    }
};

TEST(BerichtAufbau, SchemeNameOnlyForTheSixSchemes)
{
    const struct
    {
        int schema;
        const char* name;
    } faelle[] = { { 0, "" }, { 1, "Grey" }, { 6, "Rain B" }, { 7, "" }, { -3, "" } };
    // Tries both ends of the range 1 to 6 and the values just outside it. A number without a
    // scheme gives an empty name and no error.
    for (const auto& f : faelle) {
        Quelle q;
        q.modell.FarbSchema = f.schema;
        EXPECT_EQ(BerichtAufbauen(q.quelle).Einstellungen.FarbSchema, f.name) << f.schema;
    }
    // The window gives the text its box shows, typed text included.
    Quelle q;
    q.modell.FarbSchema = 2;
    q.quelle.FarbSchemaText = "grau";
    EXPECT_EQ(BerichtAufbauen(q.quelle).Einstellungen.FarbSchema, "grau");
}

TEST(BerichtAufbau, DisturbancesInMetresOfThePaintAreaTheyBelongTo)
{
    Quelle q;
    TStoerungsListe liste;
    liste.Anzahl = 1;
    liste.Stoerung(1) = TStoerung { 1, 0, 10, 20, 50, 40, 30.0, {} };
    q.quelle.Stoerungen = &liste;
    // 200 pixels for 20 m and 100 pixels for 10 m make 0.1 m a pixel on both axes: X1 10 becomes
    // 1.0 and Y1 20 becomes 2.0.
    q.quelle.FlaecheBreite = 200;
    q.quelle.FlaecheHoehe = 100;
    const TBericht bericht = BerichtAufbauen(q.quelle);
    ASSERT_EQ(bericht.Stoerungen.size(), 1u);
    EXPECT_DOUBLE_EQ(bericht.Stoerungen[0].X1, 1.0);
    EXPECT_DOUBLE_EQ(bericht.Stoerungen[0].Y1, 2.0);
    EXPECT_DOUBLE_EQ(bericht.Stoerungen[0].X2, 5.0);
    EXPECT_DOUBLE_EQ(bericht.Stoerungen[0].Y2, 4.0);
    EXPECT_EQ(bericht.APunkt, 42.0);
}

TEST(BerichtAufbau, NoPictureLogOrExerciseTableUnlessThereIsOne)
{
    Quelle q;
    const TBericht leer = BerichtAufbauen(q.quelle);
    EXPECT_EQ(leer.Bild.Breite, 0);
    EXPECT_TRUE(leer.SondenProtokoll.empty());
    EXPECT_FALSE(leer.Uebung.has_value());
    EXPECT_TRUE(leer.Stoerungen.empty());

    // Two rows of three pixels at three bytes each, without padding, which fits the row length of
    // 9 given below.
    const std::vector<std::uint8_t> pixel(2 * 3 * 3, 128);
    q.quelle.Bild = { 3, 2, 9, pixel };
    // A single row with default values is enough: the test asks whether the table is there, not
    // what it says.
    const std::vector<ErgebnisZeile> ergebnisse(1);
    q.quelle.Uebung = ergebnisse;
    const TBericht voll = BerichtAufbauen(q.quelle);
    EXPECT_EQ(voll.Bild.Breite, 3);
    EXPECT_EQ(voll.Bild.Hoehe, 2);
    ASSERT_TRUE(voll.Uebung.has_value());
}

} // namespace

TEST(BerichtAufbau, AFinishedLeakMapGetsItsPageWithThePictureAndTheReadings)
{
    Quelle q;
    const std::vector<std::uint8_t> pixel(4 * 2 * 3, 77);
    q.quelle.Bild = { 4, 2, 12, pixel };
    q.quelle.Dezimalzeichen = ",";
    // 20 m x 10 m on 8 x 5 points: cells of 2.5 m x 2 m.
    LeckKarte karte;
    karte.Status = LeckStatus::Fertig;
    karte.AnzHor = 8;
    karte.AnzVer = 5;
    // Column and row of a cell, counted from 0. Its middle is (3 + 0.5) * 2.5 = 8.75 m across and
    // (1 + 0.5) * 2 = 3.00 m down, as the sentence below gives it.
    karte.Wahrscheinlichster = { 3, 1 };
    karte.Flaeche90 = 7.5;
    const std::vector<SondenMessung> messungen { { 1, 2, 3, 4, -2 }, { 5, 6, 7, 8, 1 } };
    q.quelle.Messungen = messungen;

    // No map, or one that did not finish: no page.
    EXPECT_FALSE(BerichtAufbauen(q.quelle).Leckkarte);
    // The finished map above was not handed in yet, and this one is handed in but not finished;
    // the page needs both conditions.
    karte.Status = LeckStatus::Abgebrochen;
    q.quelle.Leckkarte = &karte;
    EXPECT_FALSE(BerichtAufbauen(q.quelle).Leckkarte);

    karte.Status = LeckStatus::Fertig;
    q.quelle.MessungenHerkunft = "Messungen aus der Datei a.csv.";
    const TBericht bericht = BerichtAufbauen(q.quelle);
    ASSERT_TRUE(bericht.Leckkarte);
    EXPECT_EQ(bericht.Leckkarte->Messungen, messungen);
    EXPECT_EQ(bericht.Leckkarte->Bild.Breite, 4);
    // The leak page shows the same picture as the report itself, since the source has just one.
    EXPECT_EQ(bericht.Leckkarte->Bild.Rgb, bericht.Bild.Rgb);
    // The most likely point is the middle of its cell.
    EXPECT_EQ(bericht.Leckkarte->Text,
        "90 % der Wahrscheinlichkeit auf 7,50 m²; am wahrscheinlichsten bei 8,75 m / 3,00 m "
        "(2 Messungen). Messungen aus der Datei a.csv.");
}
