// The leak map in the window: its readings are the pairs the user took, it is computed beside
// the window and follows each new reading, and Escape stops it.
#include "analyse/mess_protokoll.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/leck_suche.h"
#include "app/main_form_teile.h"
#include "app/uebung_steuerung.h"
#include "fenster_teile.h"
#include "fenster_test.h"

#include <QAction>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>

namespace dachvis::test {
namespace {

MessEintrag Eintrag(SondenArt sonde, MessAnlass anlass, double hor, double ver,
    std::optional<int> stufe = std::nullopt)
{
    MessEintrag e;
    e.Sonde = sonde;
    e.Anlass = anlass;
    e.PosHor = hor;
    e.PosVer = ver;
    if (stufe) {
        e.Stufe = stufe;
        e.Differenz = 0;
    }
    return e;
}

TEST(LeckSucheMessungen, EachClickedPairIsAReadingWithBothProbesWhereTheyStood)
{
    using S = SondenArt;
    using A = MessAnlass;
    const std::vector<MessEintrag> log {
        // The corner reset of the first activation: a pair, but no reading.
        Eintrag(S::R, A::Ecke, 0, 0),
        Eintrag(S::G, A::Ecke, 15, 10, 0),
        Eintrag(S::R, A::Klick, 2, 3, -2),
        Eintrag(S::G, A::Klick, 4, 5, 1),
        Eintrag(S::R, A::Klick, 6, 7, 3),
    };
    const std::vector<SondenMessung> erwartet {
        { 2, 3, 15, 10, -2 },
        { 2, 3, 4, 5, 1 },
        { 6, 7, 4, 5, 3 },
    };
    EXPECT_EQ(MessungenAusProtokoll(log), erwartet);
}

class LeckSucheFenster : public FensterTest
{
protected:
    LeckSuche& Suche() { return *form->Lecksuche(); }

    void Klick(Qt::MouseButton knopf, QPoint punkt)
    {
        QTest::mouseClick(Teile(*form).PaintBox, knopf, Qt::NoModifier, punkt);
    }

    // Waits for the computation that runs to end.
    void Abwarten(QSignalSpy& fertig, int anzahl)
    {
        QTRY_COMPARE_WITH_TIMEOUT(fertig.count(), anzahl, 60000);
    }

    QString Status() const { return Teile(*form).StatusBar->PanelText(1); }

    // A roof large enough for the map to take a while, one reading and the map switched on:
    // it is being computed when this returns; grossFertig_ counts its end.
    void GrosseKarteBeginnen()
    {
        OeffnenMitRaster(250, 250);
        ASSERT_FALSE(HasFatalFailure());
        grossFertig_ = std::make_unique<QSignalSpy>(&Suche(), &LeckSuche::Berechnet);
        Klick(Qt::LeftButton, QPoint(100, 80));
        Suche().KarteSchalten(true);
        ASSERT_TRUE(Suche().Rechnet());
    }

    std::unique_ptr<QSignalSpy> grossFertig_;
};

TEST_F(LeckSucheFenster, TheMapFollowsTheReadingsAndGoesWhenSwitchedOff)
{
    OeffnenMitRaster(30, 24);
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy fertig(&Suche(), &LeckSuche::Berechnet);
    Klick(Qt::LeftButton, QPoint(100, 80));
    Klick(Qt::RightButton, QPoint(160, 80));
    QTest::qWait(50);
    const QImage ohneKarte = form->BildPuffer()->Bild().copy();

    Suche().KarteSchalten(true);
    EXPECT_TRUE(Suche().KarteAktion()->isChecked());
    Abwarten(fertig, 1);
    // The picture shows it over the field.
    QTRY_VERIFY(form->BildPuffer()->Bild() != ohneKarte);
    const LeckKarte* karte = form->SitzungsZustand().Leckkarte();
    ASSERT_NE(karte, nullptr);
    EXPECT_EQ(karte->Status, LeckStatus::Fertig);
    EXPECT_EQ(karte->AnzHor, 30);
    EXPECT_NEAR(
        std::accumulate(karte->Wahrscheinlichkeit.begin(), karte->Wahrscheinlichkeit.end(), 0.0),
        1.0, 1e-9);
    // Two clicks make two pairs: the R-Sonde with the corner G-Sonde, then both set.
    EXPECT_TRUE(
        Status().startsWith(QString::fromUtf8("Leckkarte: 90 % der Wahrscheinlichkeit auf")))
        << Status().toStdString();
    EXPECT_TRUE(Status().endsWith(QString::fromUtf8("(2 Messungen)"))) << Status().toStdString();
    const std::vector<double> vorher = karte->Wahrscheinlichkeit;

    // A third reading: computed anew with it.
    Klick(Qt::LeftButton, QPoint(130, 200));
    Abwarten(fertig, 2);
    ASSERT_NE(form->SitzungsZustand().Leckkarte(), nullptr);
    EXPECT_TRUE(Status().endsWith(QString::fromUtf8("(3 Messungen)"))) << Status().toStdString();
    EXPECT_NE(form->SitzungsZustand().Leckkarte()->Wahrscheinlichkeit, vorher);

    Suche().KarteSchalten(false);
    EXPECT_FALSE(Suche().KarteAktion()->isChecked());
    EXPECT_EQ(form->SitzungsZustand().Leckkarte(), nullptr);
    QTRY_VERIFY(form->BildPuffer()->Bild() == ohneKarte);
    // Off, a new reading computes nothing.
    Klick(Qt::RightButton, QPoint(50, 50));
    QTest::qWait(100);
    EXPECT_FALSE(Suche().Rechnet());
    EXPECT_EQ(fertig.count(), 2);
}

TEST_F(LeckSucheFenster, EscapeStopsTheComputationAndKeepsNoMap)
{
    GrosseKarteBeginnen();
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy& fertig = *grossFertig_;
    Tasten(Qt::Key_Escape, Qt::NoModifier);
    ASSERT_FALSE(HasFatalFailure());
    Abwarten(fertig, 1);
    EXPECT_EQ(Status(), QString::fromUtf8("Leckkarte abgebrochen"));
    EXPECT_EQ(form->SitzungsZustand().Leckkarte(), nullptr);
    // The entry stays on: the next reading computes again.
    EXPECT_TRUE(Suche().KarteAktion()->isChecked());
}

TEST_F(LeckSucheFenster, AnExerciseBegunMeanwhileKeepsItsStatusAndGetsNoMap)
{
    GrosseKarteBeginnen();
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy& fertig = *grossFertig_;
    form->Uebung()->FeldLoesen = [](DachModell&) { return true; };
    ASSERT_TRUE(form->Uebung()->Starten(UebungsWahl { UebungsArt::Einfach, 17, {} }));
    Abwarten(fertig, 1);
    EXPECT_EQ(Status(), QString::fromUtf8("Übung: das Feld ist verborgen"));
    EXPECT_EQ(form->SitzungsZustand().Leckkarte(), nullptr);
    form->Uebung()->Beenden();
}

} // namespace
} // namespace dachvis::test
