// The report as the window and the picture command make it from what they show.
#include "model/dach_modell.h"
#include "sitzung/bericht_aufbau.h"
#include "stoerungen/stoerung.h"

#include <gtest/gtest.h>
#include <vector>

using namespace dachvis;

namespace {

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

    const std::vector<std::uint8_t> pixel(2 * 3 * 3, 128);
    q.quelle.Bild = { 3, 2, 9, pixel };
    const std::vector<ErgebnisZeile> ergebnisse(1);
    q.quelle.Uebung = ergebnisse;
    const TBericht voll = BerichtAufbauen(q.quelle);
    EXPECT_EQ(voll.Bild.Breite, 3);
    EXPECT_EQ(voll.Bild.Hoehe, 2);
    ASSERT_TRUE(voll.Uebung.has_value());
}

} // namespace
