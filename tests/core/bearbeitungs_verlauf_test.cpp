// The edit history of the disturbance list: steps recorded only for real changes, undone and
// redone with their names, the redo steps dropped by a new edit, and the depth limit.
#include "szenario/bearbeitungs_verlauf.h"

#include <gtest/gtest.h>

namespace dachvis {
namespace {

// Makes a record at a fixed height, Y 10 to 40, so tests tell boxes apart by X1 alone: Box(10)
// runs from X 10 to 60 and has a resistance of 100.0.
TStoerung Box(int x1, int breite = 50)
{
    TStoerung s;
    s.Art = 1;
    s.X1 = x1;
    s.Y1 = 10;
    s.X2 = x1 + breite;
    s.Y2 = 40;
    s.Widerstand = 100.0;
    return s;
}

// Records count from 1, so Anzahl is raised first and its new value is the index written: in an
// empty list the record goes to place 1. There is no check against MaxStoerungen here; the caller
// must keep within it.
void Hinzufuegen(TStoerungsListe& liste, const TStoerung& s)
{
    liste.Stoerung(++liste.Anzahl) = s;
}

// Reads the X1 of the records in use, in list order from place 1, so one comparison checks the
// number of boxes, their order and their places.
std::vector<int> Anfaenge(const TStoerungsListe& liste)
{
    std::vector<int> x;
    for (int k = 1; k <= liste.InGebrauch(); ++k)
        x.push_back(liste.Stoerung(k).X1);
    return x;
}

TEST(BearbeitungsVerlauf, UndoAndRedoWalkThroughTheStepsWithTheirNames)
{
    TStoerungsListe liste;
    BearbeitungsVerlauf verlauf;
    EXPECT_FALSE(verlauf.RueckgaengigName());
    EXPECT_FALSE(verlauf.Rueckgaengig(liste));

    // The pattern of every recorded edit here: take the stand first, change the list, then hand
    // both to Aufzeichnen. A stand taken after the change would equal the list, and no step would
    // be recorded.
    ListenStand vorher = ListenStand::Von(liste);
    Hinzufuegen(liste, Box(10));
    ASSERT_TRUE(verlauf.Aufzeichnen(SchrittEinfuegen, vorher, liste));

    vorher = ListenStand::Von(liste);
    // The selection changes together with the move, so it belongs to the same step: undoing the
    // move must bring back 0, and redoing must bring back 1.
    liste.Selektiert = 1;
    liste.Stoerung(1).X1 += 5;
    liste.Stoerung(1).X2 += 5;
    ASSERT_TRUE(verlauf.Aufzeichnen(SchrittVerschieben, vorher, liste));

    vorher = ListenStand::Von(liste);
    Hinzufuegen(liste, Box(200));
    liste.Stoerung(2).Reserviert[29] = 7; // a record loaded from a file
    ASSERT_TRUE(verlauf.Aufzeichnen(SchrittParLaden, vorher, liste));

    EXPECT_EQ(verlauf.RueckgaengigName(), std::string(SchrittParLaden));
    EXPECT_EQ(verlauf.RueckgaengigAnzahl(), 3u);

    // Acts as if a drag were under way, so the undo has something to end.
    liste.ZiehModus = 3;
    ASSERT_TRUE(verlauf.Rueckgaengig(liste));
    // Undoing the load removes only the box at 200. The move is still in place, so the first box
    // stands at 10 + 5 = 15.
    EXPECT_EQ(Anfaenge(liste), std::vector<int> { 15 });
    EXPECT_EQ(liste.ZiehModus, -1) << "no drag goes on over a box that moved";
    EXPECT_EQ(verlauf.WiederherstellenName(), std::string(SchrittParLaden));
    ASSERT_TRUE(verlauf.Rueckgaengig(liste));
    EXPECT_EQ(Anfaenge(liste), std::vector<int> { 10 });
    EXPECT_EQ(liste.Selektiert, 0) << "the selection as before the move";
    ASSERT_TRUE(verlauf.Rueckgaengig(liste));
    EXPECT_EQ(liste.Anzahl, 0);
    EXPECT_FALSE(verlauf.Rueckgaengig(liste));
    EXPECT_EQ(verlauf.WiederherstellenName(), std::string(SchrittEinfuegen));

    // Redo runs in the order of the edits: insert at 10, move to 15, load the box at 200. The
    // fourth call finds nothing left and returns false.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(verlauf.Wiederherstellen(liste));
    EXPECT_FALSE(verlauf.Wiederherstellen(liste));
    EXPECT_EQ(Anfaenge(liste), (std::vector<int> { 15, 200 }));
    EXPECT_EQ(liste.Stoerung(2).Reserviert[29], 7);
    EXPECT_EQ(liste.Selektiert, 1);
}

// Aufzeichnen compares the records, not the state of the view: a new selection or drag mode alone
// leaves the history empty.
TEST(BearbeitungsVerlauf, NoStepWhenTheRecordsStayTheSame)
{
    TStoerungsListe liste;
    Hinzufuegen(liste, Box(10));
    BearbeitungsVerlauf verlauf;
    const ListenStand vorher = ListenStand::Von(liste);
    liste.Selektiert = 1; // selecting is no edit
    liste.ZiehModus = 0;
    EXPECT_FALSE(verlauf.Aufzeichnen(SchrittVerschieben, vorher, liste));
    EXPECT_EQ(verlauf.RueckgaengigAnzahl(), 0u);

    // A change of the resistance alone, or of the bytes nobody reads, is one.
    liste.Stoerung(1).Widerstand = 99.5;
    // The same stand serves again, since nothing was recorded in between. The list now differs
    // from it in one record, 100.0 against 99.5, and that is enough for a step.
    EXPECT_TRUE(verlauf.Aufzeichnen(SchrittParameter, vorher, liste));
}

// Undoing moves steps to the redo side, and recording a real change must clear that side, because
// those steps start from a list that no longer exists.
TEST(BearbeitungsVerlauf, ANewEditDropsTheStepsThatCouldBeRedone)
{
    TStoerungsListe liste;
    BearbeitungsVerlauf verlauf;
    for (int x : { 10, 20, 30 }) {
        const ListenStand vorher = ListenStand::Von(liste);
        Hinzufuegen(liste, Box(x));
        verlauf.Aufzeichnen(SchrittEinfuegen, vorher, liste);
    }
    // Two undos take away the boxes at 30 and 20, leaving the one at 10 and two steps to redo.
    verlauf.Rueckgaengig(liste);
    verlauf.Rueckgaengig(liste);
    ASSERT_EQ(verlauf.WiederherstellenAnzahl(), 2u);

    const ListenStand vorher = ListenStand::Von(liste);
    // Lowering Anzahl takes the record out of use without touching its bytes; the smaller number
    // alone counts as a change.
    liste.Anzahl = 0;
    ASSERT_TRUE(verlauf.Aufzeichnen(SchrittLoeschen, vorher, liste));
    EXPECT_EQ(verlauf.WiederherstellenAnzahl(), 0u);
    EXPECT_FALSE(verlauf.Wiederherstellen(liste));
    // The undo leads to the list just before the deletion, with the box at 10, and not back to one
    // of the dropped steps.
    ASSERT_TRUE(verlauf.Rueckgaengig(liste));
    EXPECT_EQ(Anfaenge(liste), std::vector<int> { 10 });
}

TEST(BearbeitungsVerlauf, KeepsTheLastHundredSteps)
{
    TStoerungsListe liste;
    Hinzufuegen(liste, Box(0));
    BearbeitungsVerlauf verlauf;
    // 100 + 7 = 107 steps, so the seven oldest must fall out.
    constexpr int schritte = static_cast<int>(BearbeitungsVerlauf::MaxSchritte) + 7;
    for (int i = 1; i <= schritte; ++i) {
        const ListenStand vorher = ListenStand::Von(liste);
        // The box starts at X1 = 0 and i at 1, so even the first pass is a real change and gets
        // its step.
        liste.Stoerung(1).X1 = i;
        ASSERT_TRUE(verlauf.Aufzeichnen(SchrittGroesse, vorher, liste));
    }
    EXPECT_EQ(verlauf.RueckgaengigAnzahl(), BearbeitungsVerlauf::MaxSchritte);
    int zurueck = 0;
    while (verlauf.Rueckgaengig(liste))
        ++zurueck;
    EXPECT_EQ(zurueck, 100);
    // Step i takes X1 from i - 1 to i. With steps 1 to 7 gone, the oldest one left is step 8, and
    // undoing it gives 7; the first value, 0, can't be reached any more.
    EXPECT_EQ(liste.Stoerung(1).X1, 7) << "the state before the oldest step kept";
    while (verlauf.Wiederherstellen(liste)) { }
    EXPECT_EQ(liste.Stoerung(1).X1, schritte);
}

TEST(BearbeitungsVerlauf, AStandComesBackAtThePlacesOfThePaintAreaItIsPutInto)
{
    // Each axis is scaled by itself with nach / von. From 100 x 80 to 200 x 40 the X values
    // double, 5 to 10 and 55 to 110, while Y2 halves from 40 to 20. With a zero size on either
    // side there is no factor, and the pixels stay.
    const struct
    {
        FlaechenGroesse von;
        FlaechenGroesse nach;
        int x1; // of a box from 5 to 55 (y 10 to 40)
        int x2;
        int y2;
    } faelle[] = {
        { { 100, 80 }, { 100, 80 }, 5, 55, 40 }, // the size it was taken at
        { { 100, 80 }, { 200, 40 }, 10, 110, 20 },
        { { 100, 80 }, { 150, 80 }, 8, 82, 40 }, // 7.5 and 82.5: halves to even
        { { 100, 80 }, { 0, 0 }, 5, 55, 40 }, // an area without pixels: as they are
        { { 0, 0 }, { 200, 160 }, 5, 55, 40 }, // taken without a size: as they are
    };
    for (const auto& f : faelle) {
        TStoerungsListe liste;
        Hinzufuegen(liste, Box(5));
        const ListenStand stand = ListenStand::Von(liste, f.von);
        // A fresh list, so what is found in it afterwards can only come from the stand.
        TStoerungsListe zurueck;
        stand.Zurueckschreiben(zurueck, f.nach);
        ASSERT_EQ(zurueck.Anzahl, 1);
        EXPECT_EQ(zurueck.Stoerung(1).X1, f.x1) << f.nach.Breite;
        EXPECT_EQ(zurueck.Stoerung(1).X2, f.x2) << f.nach.Breite;
        EXPECT_EQ(zurueck.Stoerung(1).Y2, f.y2) << f.nach.Hoehe;
        // Only places follow the size of the area; the resistance must not be scaled.
        EXPECT_EQ(zurueck.Stoerung(1).Widerstand, 100.0);
    }

    // The history puts each step back for the area it is undone in.
    TStoerungsListe liste;
    BearbeitungsVerlauf verlauf;
    ListenStand vorher = ListenStand::Von(liste, { 100, 80 });
    Hinzufuegen(liste, Box(5));
    ASSERT_TRUE(verlauf.Aufzeichnen("Einfügen", vorher, liste, { 100, 80 }));
    ASSERT_TRUE(verlauf.Rueckgaengig(liste, { 300, 240 }));
    EXPECT_EQ(liste.Anzahl, 0);
    // Recorded at 100 x 80 and redone at 300 x 240, the box is scaled by 3, so its X1 of 5 comes
    // back as 15.
    ASSERT_TRUE(verlauf.Wiederherstellen(liste, { 300, 240 }));
    EXPECT_EQ(Anfaenge(liste), std::vector<int> { 15 });
}

// The upper end of the list: the values expected below rest on MaxStoerungen being 100. Box(k)
// goes to place k + 1, so record 100 has X1 = 99.
TEST(BearbeitungsVerlauf, AFullListComesBackWhole)
{
    TStoerungsListe liste;
    for (int k = 0; k < MaxStoerungen; ++k)
        Hinzufuegen(liste, Box(k));
    liste.Selektiert = 100;
    BearbeitungsVerlauf verlauf;
    const ListenStand vorher = ListenStand::Von(liste);
    // Shrinks the list to one record and moves the selection into it, so the undo has to bring
    // back both the number and a selection at the last place.
    liste.Anzahl = 1;
    liste.Selektiert = 1;
    ASSERT_TRUE(verlauf.Aufzeichnen(SchrittSzenarioLaden, vorher, liste));
    ASSERT_TRUE(verlauf.Rueckgaengig(liste));
    EXPECT_EQ(liste.Anzahl, 100);
    EXPECT_EQ(liste.Selektiert, 100);
    EXPECT_EQ(liste.Stoerung(100).X1, 99);
}

} // namespace
} // namespace dachvis
