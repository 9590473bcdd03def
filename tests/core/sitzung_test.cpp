// The session's mode: which one holds when several are on, and what each allows.
#include "../gemeinsam/stoerungs_kasten.h"
#include "sitzung/sitzung.h"

#include <gtest/gtest.h>

using namespace dachvis;
using test::Kasten;

namespace {

constexpr int AktionAnzahl = static_cast<int>(Aktion::Anzahl_);

// The actions a user of the old program had; none of them may be refused in the modes the old
// program knew (its handlers run in the edit mode and nested inside a run).
constexpr Aktion AlteAktionen[] = { Aktion::Rechnen, Aktion::BearbeitenUmschalten,
    Aktion::ListeAendern, Aktion::EinstellungAendern, Aktion::BildSpeichern };

} // namespace

TEST(SitzungTest, TheStrongestModeHolds)
{
    Sitzung s;
    EXPECT_EQ(s.AktuellerModus(), Modus::Normal);
    s.BearbeitenSetzen(true);
    EXPECT_EQ(s.AktuellerModus(), Modus::Bearbeiten);
    s.RechnenBeginnt();
    s.RechnenBeginnt(); // a run started from the events of another
    EXPECT_EQ(s.AktuellerModus(), Modus::Rechnen);
    s.RechnenEndet();
    EXPECT_TRUE(s.Rechnet());
    s.RechnenEndet();
    EXPECT_FALSE(s.Rechnet());
    EXPECT_EQ(s.AktuellerModus(), Modus::Bearbeiten);
    s.BearbeitenSetzen(false);
    s.UebungSetzen(UebungsStand::Verdeckt);
    EXPECT_EQ(s.AktuellerModus(), Modus::UebungVerdeckt);
    s.LoesenSetzen(true);
    EXPECT_EQ(s.AktuellerModus(), Modus::Loesen);
}

TEST(SitzungTest, TheOldProgramsModesRefuseNothingItDid)
{
    for (const auto setzen : { +[](Sitzung&) {}, +[](Sitzung& s) { s.BearbeitenSetzen(true); },
             +[](Sitzung& s) { s.RechnenBeginnt(); } }) {
        Sitzung s;
        setzen(s);
        for (const Aktion a : AlteAktionen)
            EXPECT_TRUE(s.Erlaubt(a)) << AktionsName(a);
    }
}

TEST(SitzungTest, AHiddenExerciseRefusesEverythingButItsOwnActions)
{
    Sitzung s;
    s.UebungSetzen(UebungsStand::Verdeckt);
    EXPECT_FALSE(s.FeldSichtbar());
    EXPECT_FALSE(s.MessungenProtokollieren());
    for (int i = 0; i < AktionAnzahl; ++i) {
        const auto a = static_cast<Aktion>(i);
        const bool eigene = a == Aktion::UebungStarten || a == Aktion::UebungAufloesen
            || a == Aktion::UebungBeenden;
        EXPECT_EQ(s.Erlaubt(a), eigene) << AktionsName(a);
        if (!eigene) {
            EXPECT_EQ(s.Grund(a), Verweigerung::Uebung) << AktionsName(a);
        }
    }
    // Revealed: the picture with the leak in it may be saved; it cannot be revealed twice.
    s.UebungSetzen(UebungsStand::Aufgeloest);
    EXPECT_TRUE(s.FeldSichtbar());
    EXPECT_FALSE(s.MessungenProtokollieren());
    EXPECT_TRUE(s.Erlaubt(Aktion::BildSpeichern));
    EXPECT_EQ(s.Grund(Aktion::UebungAufloesen), Verweigerung::KeineUebung);
    EXPECT_FALSE(s.Erlaubt(Aktion::DateiOeffnen));
    EXPECT_FALSE(s.Erlaubt(Aktion::Rueckgaengig));
}

TEST(SitzungTest, ASolveLetsOnlyReadersRun)
{
    Sitzung s;
    s.LoesenSetzen(true);
    for (const Aktion a :
        { Aktion::Rechnen, Aktion::SofortLoesen, Aktion::BearbeitenUmschalten, Aktion::ListeAendern,
            Aktion::EinstellungAendern, Aktion::SzenarioOeffnen, Aktion::DateiOeffnen,
            Aktion::Rueckgaengig, Aktion::Wiederherstellen, Aktion::UebungStarten })
        EXPECT_EQ(s.Grund(a), Verweigerung::Loest) << AktionsName(a);
    for (const Aktion a : { Aktion::BildSpeichern, Aktion::WerteExportieren,
             Aktion::BerichtSpeichern, Aktion::SzenarioSpeichern, Aktion::UeberlagerungWaehlen })
        EXPECT_TRUE(s.Erlaubt(a)) << AktionsName(a);
}

TEST(SitzungTest, SolvingAndExercisesWaitForRunsAndTheEditMode)
{
    Sitzung s;
    EXPECT_EQ(s.Grund(Aktion::UebungAufloesen), Verweigerung::KeineUebung);
    EXPECT_TRUE(s.Erlaubt(Aktion::SofortLoesen));
    s.BearbeitenSetzen(true);
    EXPECT_EQ(s.Grund(Aktion::SofortLoesen), Verweigerung::Bearbeitet);
    EXPECT_EQ(s.Grund(Aktion::UebungStarten), Verweigerung::Bearbeitet);
    s.RechnenBeginnt();
    EXPECT_EQ(s.Grund(Aktion::SofortLoesen), Verweigerung::Rechnet);
}

TEST(SitzungTest, TheLeakMapsActionsPerMode)
{
    using V = Verweigerung;
    struct Fall
    {
        const char* modus;
        void (*setzen)(Sitzung&);
        V karte;
        V vorschlag;
        V oeffnen;
    };
    const Fall faelle[] = {
        { "Normal", [](Sitzung&) {}, V::Keine, V::Keine, V::Keine },
        { "Bearbeiten", [](Sitzung& s) { s.BearbeitenSetzen(true); }, V::Bearbeitet, V::Bearbeitet,
            V::Bearbeitet },
        // The map reads the grid's kinds and fixed values, which a sweep leaves alone.
        { "Rechnen", [](Sitzung& s) { s.RechnenBeginnt(); }, V::Keine, V::Rechnet, V::Keine },
        { "Loesen", [](Sitzung& s) { s.LoesenSetzen(true); }, V::Keine, V::Loest, V::Keine },
        { "UebungVerdeckt", [](Sitzung& s) { s.UebungSetzen(UebungsStand::Verdeckt); }, V::Uebung,
            V::Uebung, V::Uebung },
        // Revealed: the map of the exercise's readings over its roof, nothing else of it.
        { "UebungAufgeloest", [](Sitzung& s) { s.UebungSetzen(UebungsStand::Aufgeloest); },
            V::Keine, V::Uebung, V::Uebung },
    };
    for (const Fall& fall : faelle) {
        Sitzung s;
        fall.setzen(s);
        EXPECT_EQ(s.Grund(Aktion::LeckkarteZeigen), fall.karte) << fall.modus;
        EXPECT_EQ(s.Grund(Aktion::NaechsteMessung), fall.vorschlag) << fall.modus;
        EXPECT_EQ(s.Grund(Aktion::MessungenOeffnen), fall.oeffnen) << fall.modus;
    }
    EXPECT_EQ(AktionsName(Aktion::NaechsteMessung), "NaechsteMessung");
    EXPECT_EQ(AktionsName(Aktion::MessungenOeffnen), "MessungenOeffnen");
}

namespace {

std::array<int, 4> Ecken(const TStoerung& s)
{
    return { s.X1, s.Y1, s.X2, s.Y2 };
}

} // namespace

TEST(SitzungTest, BoxesKeepTheirPlaceOnTheRoofThroughManyResizes)
{
    Sitzung s;
    const FlaechenGroesse gemacht { 601, 537 };
    s.Stoerungen().Stoerung(++s.Stoerungen().Anzahl) = Kasten(101, 77, 233, 150);
    // Sizes whose ratios round: carried from one to the next, each rounding would add up.
    const FlaechenGroesse groessen[] = { { 613, 541 }, { 97, 89 }, { 1203, 1001 }, { 300, 333 } };
    FlaechenGroesse jetzt = gemacht;
    for (FlaechenGroesse neu : groessen) {
        s.StoerungenMitnehmen(jetzt, neu);
        EXPECT_EQ(Ecken(s.Stoerungen().Stoerung(1)),
            Ecken(AufFlaeche(Kasten(101, 77, 233, 150), gemacht, neu)));
        jetzt = neu;
    }
    s.StoerungenMitnehmen(jetzt, gemacht);
    EXPECT_EQ(Ecken(s.Stoerungen().Stoerung(1)), (std::array { 101, 77, 233, 150 }));
}

TEST(SitzungTest, ABoxChangedSinceIsTakenAnewAtItsSize)
{
    Sitzung s;
    const FlaechenGroesse klein { 400, 300 };
    const FlaechenGroesse gross { 800, 600 };
    s.Stoerungen().Stoerung(++s.Stoerungen().Anzahl) = Kasten(10, 10, 50, 50);
    s.StoerungenMitnehmen(klein, gross);
    EXPECT_EQ(Ecken(s.Stoerungen().Stoerung(1)), (std::array { 20, 20, 100, 100 }));
    // Moved at the large size: the move is what the box is now, back at the small size too.
    s.Stoerungen().Stoerung(1) = Kasten(200, 100, 280, 180);
    s.StoerungenMitnehmen(gross, klein);
    EXPECT_EQ(Ecken(s.Stoerungen().Stoerung(1)), (std::array { 100, 50, 140, 90 }));
    // A size not known yet (the picture has no pixels) leaves the boxes where they are.
    s.StoerungenMitnehmen(klein, {});
    EXPECT_EQ(Ecken(s.Stoerungen().Stoerung(1)), (std::array { 100, 50, 140, 90 }));
}
