// The leak map in the window: its readings are the pairs the user took, it is computed beside
// the window and follows each new reading, and Escape stops it.
#include "../gemeinsam/pdf_hilfen.h"
#include "analyse/leck_karte_bild.h"
#include "analyse/mess_protokoll.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/leck_suche.h"
#include "app/main_form_teile.h"
#include "app/uebung_steuerung.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "ui_hilfen.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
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

    QString Datei(const char* name, const std::string& inhalt) const
    {
        const QString pfad = ordner.filePath(QString::fromUtf8(name));
        std::ofstream(pfad.toStdString(), std::ios::binary) << inhalt;
        return pfad;
    }

    // A number as the status bar shows it, one decimal.
    static QString Eins(double wert)
    {
        return QString::number(wert, 'f', 1)
            .replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    }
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

// Escape means "Übung beenden" as well: while the map of a revealed exercise is computed, the
// first press stops the computation and the exercise stays; the next one ends it.
TEST_F(LeckSucheFenster, EscapeStopsTheComputationBeforeItEndsTheExercise)
{
    OeffnenMitRaster(250, 250);
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy fertig(&Suche(), &LeckSuche::Berechnet);
    UebungsSteuerung& uebung = *form->Uebung();
    uebung.OhneTippFragen = [] { return true; };
    ASSERT_TRUE(uebung.Starten(UebungsWahl { UebungsArt::Einfach, 17, {} }));
    Klick(Qt::LeftButton, QPoint(60, 60));
    Klick(Qt::RightButton, QPoint(500, 400));
    uebung.Aufloesen();
    ASSERT_EQ(form->SitzungsZustand().Uebung(), UebungsStand::Aufgeloest);
    Suche().KarteSchalten(true);
    ASSERT_TRUE(Suche().Rechnet());

    Tasten(Qt::Key_Escape, Qt::NoModifier);
    ASSERT_FALSE(HasFatalFailure());
    Abwarten(fertig, 1);
    EXPECT_EQ(Status(), QString::fromUtf8("Leckkarte abgebrochen"));
    EXPECT_EQ(form->SitzungsZustand().Uebung(), UebungsStand::Aufgeloest);

    Tasten(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(form->SitzungsZustand().Uebung(), UebungsStand::Keine);
}

// The same in the exercise's own window, which ends the exercise on the key itself.
TEST_F(LeckSucheFenster, EscapeInTheExercisesWindowStopsTheComputationFirstToo)
{
    OeffnenMitRaster(250, 250);
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy fertig(&Suche(), &LeckSuche::Berechnet);
    UebungsSteuerung& uebung = *form->Uebung();
    uebung.OhneTippFragen = [] { return true; };
    ASSERT_TRUE(uebung.Starten(UebungsWahl { UebungsArt::Einfach, 17, {} }));
    Klick(Qt::LeftButton, QPoint(60, 60));
    Klick(Qt::RightButton, QPoint(500, 400));
    uebung.Aufloesen();
    Suche().KarteSchalten(true);
    ASSERT_TRUE(Suche().Rechnet());

    QTest::keyClick(uebung.Fenster(), Qt::Key_Escape);
    Abwarten(fertig, 1);
    EXPECT_EQ(Status(), QString::fromUtf8("Leckkarte abgebrochen"));
    EXPECT_EQ(form->SitzungsZustand().Uebung(), UebungsStand::Aufgeloest);

    QTest::keyClick(uebung.Fenster(), Qt::Key_Escape);
    EXPECT_EQ(form->SitzungsZustand().Uebung(), UebungsStand::Keine);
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

TEST_F(LeckSucheFenster, TheSuggestedPairIsMarkedNamedAndGoesWithTheReadings)
{
    OeffnenMitRaster(30, 24);
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy vorgeschlagen(&Suche(), &LeckSuche::Vorgeschlagen);
    QSignalSpy fertig(&Suche(), &LeckSuche::Berechnet);
    Klick(Qt::LeftButton, QPoint(100, 80));
    Klick(Qt::RightButton, QPoint(160, 80));
    QTest::qWait(50);
    const QImage ohne = form->BildPuffer()->Bild().copy();

    Suche().VorschlagAktion->trigger();
    EXPECT_TRUE(Suche().SchlaegtVor());
    QTRY_COMPARE_WITH_TIMEOUT(vorgeschlagen.count(), 1, 60000);
    const SondenMessung* paar = form->SitzungsZustand().Vorschlag();
    ASSERT_NE(paar, nullptr);
    // The status bar names both places in metres, one decimal, the window's separator.
    EXPECT_EQ(Status(),
        QString::fromUtf8("Nächste Messung: R-Sonde %1 m / %2 m, G-Sonde %3 m / %4 m")
            .arg(Eins(paar->RHor), Eins(paar->RVer), Eins(paar->GHor), Eins(paar->GVer)));
    const QRegularExpression satz(
        QString::fromUtf8("^Nächste Messung: R-Sonde \\d+\\D\\d m / \\d+\\D\\d m, G-Sonde "
                          "\\d+\\D\\d m / \\d+\\D\\d m$"));
    EXPECT_TRUE(satz.match(Status()).hasMatch()) << Status().toStdString();
    // A pair of two places, apart, on the roof (15 m x 10 m).
    EXPECT_TRUE(paar->RHor != paar->GHor || paar->RVer != paar->GVer);
    for (const double m : { paar->RHor, paar->GHor })
        EXPECT_TRUE(m >= 0 && m <= 15) << m;
    for (const double m : { paar->RVer, paar->GVer })
        EXPECT_TRUE(m >= 0 && m <= 10) << m;

    // Marked on the picture: the R mark where the R-Sonde would stand, the G mark likewise.
    QTRY_VERIFY(form->BildPuffer()->Bild() != ohne);
    const QImage bild = form->BildPuffer()->Bild();
    const VorschlagsStil stil;
    const auto farbe = [&](double hor, double ver) {
        const PixelOrt p = MeterZuPixel(hor, ver, 15, 10, bild.width(), bild.height());
        return bild.pixel(p.X, p.Y) & 0xFFFFFFu;
    };
    const auto rgb
        = [](Farbe f) { return qRgb(RotAnteil(f), GruenAnteil(f), BlauAnteil(f)) & 0xFFFFFFu; };
    EXPECT_EQ(farbe(paar->RHor, paar->RVer), rgb(stil.RMarke));
    EXPECT_EQ(farbe(paar->GHor, paar->GVer), rgb(stil.GMarke));

    // A new reading: the mark goes, and the picture is as before.
    Klick(Qt::LeftButton, QPoint(130, 200));
    QTRY_VERIFY(form->SitzungsZustand().Vorschlag() == nullptr);
    QTRY_VERIFY(form->BildPuffer()->Bild() == ohne);

    // With the map on, switching the map off takes the mark along.
    Suche().KarteSchalten(true);
    Abwarten(fertig, 1);
    Suche().VorschlagBerechnen();
    QTRY_COMPARE_WITH_TIMEOUT(vorgeschlagen.count(), 2, 60000);
    ASSERT_NE(form->SitzungsZustand().Vorschlag(), nullptr);
    Suche().KarteSchalten(false);
    EXPECT_EQ(form->SitzungsZustand().Vorschlag(), nullptr);
}

TEST_F(LeckSucheFenster, EscapeStopsTheSuggestionAndMarksNothing)
{
    OeffnenMitRaster(250, 250);
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy vorgeschlagen(&Suche(), &LeckSuche::Vorgeschlagen);
    Klick(Qt::LeftButton, QPoint(100, 80));
    Suche().VorschlagBerechnen();
    ASSERT_TRUE(Suche().SchlaegtVor());
    EXPECT_TRUE(Status().startsWith(QString::fromUtf8("Nächste Messung … ")))
        << Status().toStdString();
    Tasten(Qt::Key_Escape, Qt::NoModifier);
    ASSERT_FALSE(HasFatalFailure());
    QTRY_COMPARE_WITH_TIMEOUT(vorgeschlagen.count(), 1, 60000);
    EXPECT_EQ(Status(), QString::fromUtf8("Nächste Messung: abgebrochen"));
    EXPECT_EQ(form->SitzungsZustand().Vorschlag(), nullptr);
}

TEST_F(LeckSucheFenster, ReadingsOfAFileFeedTheMapUntilItIsSwitchedOff)
{
    OeffnenMitRaster(30, 24);
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy fertig(&Suche(), &LeckSuche::Berechnet);
    const QString datei = Datei(
        "messungen.csv", std::string(MessKopf) + "\n2,3,4,3,-1\n7.5,5,7.5,6,2\r\n\n12,8,13,8,0\n");
    int dialoge = 0;
    Suche().MessungenDialogZeigen = [&]() -> std::optional<QString> {
        ++dialoge;
        return datei;
    };
    ASSERT_FALSE(Suche().KarteAktion()->isChecked());
    Suche().OeffnenAktion->trigger();
    EXPECT_EQ(dialoge, 1);
    // The map switches itself on for them.
    EXPECT_TRUE(Suche().KarteAktion()->isChecked());
    Abwarten(fertig, 1);
    EXPECT_EQ(Suche().Quelle(), MessQuelle::Datei);
    EXPECT_TRUE(Status().endsWith(QString::fromUtf8("(3 Messungen aus Datei)")))
        << Status().toStdString();
    const std::vector<SondenMessung> ausDatei { { 2, 3, 4, 3, -1 }, { 7.5, 5, 7.5, 6, 2 },
        { 12, 8, 13, 8, 0 } };
    ASSERT_NE(Suche().GezeigteMessungen(), nullptr);
    EXPECT_EQ(*Suche().GezeigteMessungen(), ausDatei);
    ASSERT_NE(form->SitzungsZustand().Leckkarte(), nullptr);

    // A probe placed meanwhile goes into the log, not into the map.
    Klick(Qt::LeftButton, QPoint(100, 80));
    QTest::qWait(150);
    EXPECT_FALSE(Suche().Rechnet());
    EXPECT_EQ(fertig.count(), 1);
    EXPECT_EQ(*Suche().GezeigteMessungen(), ausDatei);

    // Off and on again: the log's readings.
    Suche().KarteSchalten(false);
    EXPECT_EQ(Suche().Quelle(), MessQuelle::Protokoll);
    Suche().KarteSchalten(true);
    Abwarten(fertig, 2);
    EXPECT_TRUE(Status().endsWith(QString::fromUtf8("(1 Messung)"))) << Status().toStdString();
}

TEST_F(LeckSucheFenster, ABadReadingsFileIsRefusedNamingFileAndLineAndNothingOfItIsUsed)
{
    OeffnenMitRaster(30, 24);
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy fertig(&Suche(), &LeckSuche::Berechnet);
    const QString schlecht
        = Datei("schlecht.csv", std::string(MessKopf) + "\n1,1,2,2,0\n1,1,zwei,2,0\n");
    QString meldung;
    const auto meldungLesen = [&] {
        BeimNaechstenModalen([&](QWidget* fenster) {
            auto* box = qobject_cast<QMessageBox*>(fenster);
            ASSERT_NE(box, nullptr);
            meldung = box->text();
            box->done(QMessageBox::Ok);
        });
    };
    meldungLesen();
    EXPECT_FALSE(Suche().MessungenLaden(schlecht));
    EXPECT_TRUE(meldung.contains(QStringLiteral("schlecht.csv"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("Zeile 3"))) << meldung.toStdString();
    // Not switched on, nothing taken from the file.
    EXPECT_FALSE(Suche().KarteAktion()->isChecked());
    EXPECT_EQ(Suche().Quelle(), MessQuelle::Protokoll);
    EXPECT_FALSE(Suche().Rechnet());

    // A good file first, then a bad one: the good one's readings stay the map's.
    const QString gut = Datei("gut.csv", std::string(MessKopf) + "\n2,3,4,3,-1\n");
    ASSERT_TRUE(Suche().MessungenLaden(gut));
    Abwarten(fertig, 1);
    meldung.clear();
    meldungLesen();
    EXPECT_FALSE(Suche().MessungenLaden(schlecht));
    EXPECT_FALSE(meldung.isEmpty());
    QTest::qWait(100);
    EXPECT_FALSE(Suche().Rechnet());
    EXPECT_EQ(fertig.count(), 1);
    ASSERT_NE(Suche().GezeigteMessungen(), nullptr);
    EXPECT_EQ(*Suche().GezeigteMessungen(), (std::vector<SondenMessung> { { 2, 3, 4, 3, -1 } }));
}

TEST_F(LeckSucheFenster, AMapFollowsTheRoofAndGoesWhenItsReadingsLeaveIt)
{
    OeffnenMitRaster(30, 24);
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy fertig(&Suche(), &LeckSuche::Berechnet);
    Klick(Qt::LeftButton, QPoint(100, 80));
    Klick(Qt::RightButton, QPoint(160, 80));
    Suche().KarteSchalten(true);
    Abwarten(fertig, 1);
    ASSERT_NE(form->SitzungsZustand().Leckkarte(), nullptr);
    EXPECT_EQ(form->SitzungsZustand().Leckkarte()->AnzHor, 30);
    QTest::qWait(50);
    const QImage mit30 = form->BildPuffer()->Bild().copy();

    // A coarser grid: the map of 20 points follows.
    form->FeldEingeben(Feld::AnzHor, QStringLiteral("20"));
    Abwarten(fertig, 2);
    const LeckKarte* karte = form->SitzungsZustand().Leckkarte();
    ASSERT_NE(karte, nullptr);
    EXPECT_EQ(karte->AnzHor, 20);
    EXPECT_EQ(karte->Wahrscheinlichkeit.size(), 20u * 24u);
    EXPECT_TRUE(Status().endsWith(QString::fromUtf8("(2 Messungen)"))) << Status().toStdString();
    QTRY_VERIFY(form->BildPuffer()->Bild() != mit30);

    // Edges of other values (which the window does not even repaint for): computed anew.
    const std::vector<double> vorher = karte->Wahrscheinlichkeit;
    form->FeldEingeben(Feld::W_Links, QStringLiteral("20"));
    Abwarten(fertig, 3);
    ASSERT_NE(form->SitzungsZustand().Leckkarte(), nullptr);
    EXPECT_NE(form->SitzungsZustand().Leckkarte()->Wahrscheinlichkeit, vorher);

    // A roof too narrow for the readings: no map, and the status says which reading is off.
    form->FeldEingeben(Feld::SizeHor, QStringLiteral("2"));
    Abwarten(fertig, 4);
    EXPECT_EQ(form->SitzungsZustand().Leckkarte(), nullptr);
    EXPECT_TRUE(Status().contains(QString::fromUtf8("liegt nicht auf dem Dach")))
        << Status().toStdString();
    // Nothing more is tried until something changes.
    QTest::qWait(150);
    EXPECT_EQ(fertig.count(), 4);
}

TEST_F(LeckSucheFenster, TheReportGetsAPageWithTheMapAndItsReadings)
{
    OeffnenMitRaster(30, 24);
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy fertig(&Suche(), &LeckSuche::Berechnet);
    Klick(Qt::LeftButton, QPoint(100, 80));
    Klick(Qt::RightButton, QPoint(160, 80));
    const std::filesystem::path ohne = ordner.filePath(QStringLiteral("ohne.pdf")).toStdString();
    const std::filesystem::path mit = ordner.filePath(QStringLiteral("mit.pdf")).toStdString();
    ASSERT_EQ(form->BerichtSpeichern(QString::fromStdString(ohne.string())), std::nullopt);
    EXPECT_EQ(PdfText(ohne).find("Leckkarte"), std::string::npos);

    Suche().KarteSchalten(true);
    Abwarten(fertig, 1);
    ASSERT_EQ(form->BerichtSpeichern(QString::fromStdString(mit.string())), std::nullopt);
    const int seiten = PdfSeiten(mit);
    EXPECT_EQ(seiten, PdfSeiten(ohne) + 1);
    // The field picture and, on the map's page, the picture with the map.
    const auto bilder = PdfBilder(mit);
    ASSERT_EQ(bilder.size(), 2u);
    EXPECT_EQ(bilder[1].seite, seiten);
    const std::string seite = PdfText(mit, seiten);
    EXPECT_TRUE(HatZeile(seite, "Leckkarte")) << seite;
    EXPECT_TRUE(HatZeile(seite, "Messungen (2)")) << seite;
    EXPECT_NE(seite.find("Messungen aus dem Messprotokoll."), std::string::npos) << seite;
    const std::string dez = QLocale::system().decimalPoint().toStdString();
    const std::vector<SondenMessung>& messungen = *Suche().GezeigteMessungen();
    ASSERT_EQ(messungen.size(), 2u);
    for (std::size_t i = 0; i < messungen.size(); ++i) {
        const SondenMessung& m = messungen[i];
        const std::string zeile = std::to_string(i + 1) + " " + FestKomma(m.RHor, 0, dez) + " "
            + FestKomma(m.RVer, 0, dez) + " " + FestKomma(m.GHor, 0, dez) + " "
            + FestKomma(m.GVer, 0, dez) + " " + std::to_string(m.Stufe);
        EXPECT_TRUE(HatZeile(seite, zeile)) << zeile << "\n" << seite;
    }
}

TEST_F(LeckSucheFenster, AfterTheRevealTheMapOfTheExercisesReadingsGoesIntoItsResults)
{
    OeffnenMitRaster(30, 24);
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy fertig(&Suche(), &LeckSuche::Berechnet);
    UebungsSteuerung& uebung = *form->Uebung();
    uebung.OhneTippFragen = [] { return true; };
    ASSERT_TRUE(uebung.Starten(UebungsWahl { UebungsArt::Einfach, 17, {} }));
    // Hidden: refused, and no map over the neutral roof.
    Suche().KarteSchalten(true);
    EXPECT_FALSE(Suche().KarteAktion()->isChecked());
    EXPECT_FALSE(Suche().Rechnet());

    // Readings over the roof, each pair R then G placed anew.
    const QPoint paare[][2] = { { { 60, 60 }, { 500, 60 } }, { { 60, 400 }, { 500, 400 } },
        { { 280, 100 }, { 280, 380 } }, { { 60, 60 }, { 500, 400 } },
        { { 500, 60 }, { 60, 400 } } };
    for (const auto& paar : paare) {
        Klick(Qt::LeftButton, paar[0]);
        Klick(Qt::RightButton, paar[1]);
    }
    ASSERT_EQ(uebung.Laufend()->Messungen().size(), 5u);
    uebung.Aufloesen();
    ASSERT_EQ(form->SitzungsZustand().Uebung(), UebungsStand::Aufgeloest);
    ASSERT_EQ(uebung.Ergebnisse().size(), 1u);
    EXPECT_FALSE(uebung.Ergebnisse().back().Flaeche90);
    QTest::qWait(50);
    const QImage aufgeloest = form->BildPuffer()->Bild().copy();

    EXPECT_TRUE(Suche().KarteAktion()->isEnabled());
    Suche().KarteSchalten(true);
    Abwarten(fertig, 1);
    const LeckKarte* karte = form->SitzungsZustand().Leckkarte();
    ASSERT_NE(karte, nullptr);
    EXPECT_EQ(Suche().Quelle(), MessQuelle::Uebung);
    EXPECT_EQ(*Suche().GezeigteMessungen(), MessungenAusUebung(uebung.Laufend()->Messungen()));
    EXPECT_TRUE(Status().endsWith(QString::fromUtf8("Messungen der Übung)")))
        << Status().toStdString();
    QTRY_VERIFY(form->BildPuffer()->Bild() != aufgeloest);

    // The results: the area and whether the hidden leak lay in the 90 % region.
    const ErgebnisZeile& zeile = uebung.Ergebnisse().back();
    ASSERT_TRUE(zeile.Flaeche90);
    EXPECT_DOUBLE_EQ(*zeile.Flaeche90, karte->Flaeche90);
    const Leck& leck = uebung.Laufend()->Aufgabe().Lecks.front();
    const bool drin = std::any_of(karte->Bereich90.begin(), karte->Bereich90.end(),
        [&](const RasterPunkt& p) { return p.Spalte == leck.Spalte && p.Zeile == leck.Zeile; });
    ASSERT_TRUE(zeile.LeckImBereich);
    EXPECT_EQ(*zeile.LeckImBereich, drin);
    // Noise-free readings of the exact field: the leak is where the map says it can be.
    EXPECT_TRUE(drin);
    QTableWidget* tabelle = uebung.Fenster()->ErgebnisTabelle;
    ASSERT_EQ(tabelle->columnCount(), 8);
    EXPECT_TRUE(tabelle->item(0, 6)->text().endsWith(QString::fromUtf8(" m²")));
    EXPECT_EQ(tabelle->item(0, 7)->text(), QString::fromUtf8("ja"));

    // The results file: the columns in their order, the two new ones at the end.
    uebung.ErgebnisDialogZeigen = [this] { return ordner.filePath(QStringLiteral("e.csv")); };
    uebung.ErgebnisseSpeichern();
    QFile csv(ordner.filePath(QStringLiteral("e.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral(
        "nr,uebung,art,messungen,zeit_s,abstand_m,tipp_x_m,tipp_y_m,leck1_x_m,leck1_y_m,")));
    EXPECT_TRUE(zeilen[0].endsWith(QStringLiteral(",flaeche90_m2,leck_drin")));
    EXPECT_TRUE(zeilen[1].endsWith(
        QString::fromStdString("," + FestKomma(karte->Flaeche90, 0, ".") + ",ja")))
        << zeilen[1].toStdString();

    // Leaving: the map of the window's own roof and readings comes back.
    uebung.Beenden();
    Abwarten(fertig, 2);
    EXPECT_EQ(Suche().Quelle(), MessQuelle::Protokoll);
    ASSERT_NE(form->SitzungsZustand().Leckkarte(), nullptr);
    EXPECT_TRUE(Status().endsWith(QString::fromUtf8("(0 Messungen)"))) << Status().toStdString();
}

} // namespace
} // namespace dachvis::test
