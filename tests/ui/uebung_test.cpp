// The search exercise in the real main window: a round played with the mouse and the keys,
// the field hidden and revealed, and leaving (or closing) giving back the window of before.
#include "../gemeinsam/datei_hilfen.h"
#include "app/extras_menu.h"
#include "app/main_form_teile.h"
#include "app/num_edit.h"
#include "app/uebung_steuerung.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "model/programmstart.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/toggle_gruppe.h"
#include "stoerungen/stoerung.h"
#include "szenario/szenario.h"
#include "uebung/uebung_bild.h"
#include "ui_hilfen.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <vector>

using namespace dachvis;
using namespace dachvis::test;

namespace {

// Runs exercises on a roof of 40 by 30 cells, either started directly by number or through the
// start dialog, and drives them with simulated clicks and keys. Snapshots of raster, parameters,
// list, probes and shown texts, taken before and after, tell whether an exercise left a trace.
// Oeffnen has to come before any access to the exercise, because it builds the form and installs
// the canned answer to the question about a missing guess. Tests that compare colours read the
// picture box's own image, with alpha masked off on both sides.
TEinstellungen KleinesDach()
{
    TEinstellungen werte;
    werte.AnzHor = 40;
    werte.AnzVer = 30;
    werte.MaxIteration = 3000;
    werte.RefreshAnz = 100;
    werte.AbbruchKriterium = 0.5;
    werte.Links = werte.Oben = werte.Rechts = werte.Unten = 90;
    return werte;
}

// The generator comes in by value, so the 100 draws advance a copy and the model's own sequence
// stays where it was. Two equal lists mean the generators stood at the same point.
std::vector<std::int32_t> Ziehungen(Zufallsgenerator kopie)
{
    std::vector<std::int32_t> zahlen;
    for (int i = 0; i < 100; ++i)
        zahlen.push_back(kopie.Random(1000000));
    return zahlen;
}

// qRgb sets alpha to 255, and the mask removes it again: pure red becomes 0xFFFF0000 and then
// 0xFF0000. Bildpunkt masks the same way, so the two can be compared directly.
QRgb AlsQRgb(Farbe f)
{
    return qRgb(RotAnteil(f), GruenAnteil(f), BlauAnteil(f)) & 0xFFFFFF;
}

// What leaving an exercise must give back, taken from the window.
struct Zustand
{
    // A copy of its own, so a snapshot stays valid after the form is destroyed. The pointer makes
    // Zustand movable but not copyable.
    std::unique_ptr<TRaster> Raster;
    TDachParameter Dach;
    TIterationsParameter Iteration;
    std::vector<StoerungSatz> Liste;
    TSonde R, G;
    std::vector<QString> Texte;

    static Zustand Von(TMainForm& f)
    {
        Zustand z;
        z.Raster = std::make_unique<TRaster>(f.Modell().Raster());
        z.Dach = f.Modell().Dach;
        z.Iteration = f.Modell().Iteration;
        // The list counts from 1, so the last entry in use is included.
        for (int k = 1; k <= f.SitzungsZustand().Stoerungen().InGebrauch(); ++k)
            z.Liste.push_back(SatzAusStoerung(f.SitzungsZustand().Stoerungen().Stoerung(k)));
        z.R = f.SitzungsZustand().RSonde();
        z.G = f.SitzungsZustand().GSonde();
        // The displayed text, not the stored value: a field the exercise blanked and did not fill
        // again shows up as a difference. Texts are compared by position, so both snapshots must
        // collect them in this order, with the two labels last.
        for (const QLineEdit* feld : Teile(f).EinstellPanel->findChildren<QLineEdit*>())
            z.Texte.push_back(feld->displayText());
        z.Texte.push_back(Teile(f).LPunktLabel->text());
        z.Texte.push_back(Teile(f).RPunktLabel->text());
        return z;
    }

    // Called on the earlier snapshot with the later one as argument. Both must come from Von, as a
    // default-built Zustand has no raster to read. The checks are all EXPECT, so one run reports
    // every part that differs.
    void Vergleichen(const Zustand& nachher) const
    {
        // Differences are counted and checked once after the loops; a check per cell could print
        // up to 250000 failures.
        int abweichend = 0;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x) {
                const auto i = static_cast<std::size_t>(RasterIndex(x, y));
                // The whole condition is one bool, so a cell whose value and kind both differ
                // still counts once.
                abweichend += Raster->Werte[i] != nachher.Raster->Werte[i]
                    || Raster->Arten[i] != nachher.Raster->Arten[i];
            }
        EXPECT_EQ(abweichend, 0) << "cells differ";
        EXPECT_EQ(Raster->AnzHor, nachher.Raster->AnzHor);
        // Exact comparison of the members, without tolerance: the parameters have to be given back
        // as they were, and a value that is merely close fails.
        const auto dachGleich = [](const TDachParameter& a, const TDachParameter& b) {
            return a.SizeHor == b.SizeHor && a.SizeVer == b.SizeVer && a.APosHor == b.APosHor
                && a.APosVer == b.APosVer && a.APunktHor == b.APunktHor
                && a.APunktVer == b.APunktVer && a.APunktAltWert == b.APunktAltWert
                && a.Links == b.Links && a.Rechts == b.Rechts && a.Oben == b.Oben
                && a.Unten == b.Unten && a.APunkt == b.APunkt;
        };
        EXPECT_TRUE(dachGleich(Dach, nachher.Dach)) << "roof parameters";
        EXPECT_EQ(Iteration.MaxIteration, nachher.Iteration.MaxIteration);
        EXPECT_EQ(Iteration.AbbruchKriterium, nachher.Iteration.AbbruchKriterium);
        EXPECT_EQ(Liste, nachher.Liste);
        EXPECT_EQ(R.PosHor, nachher.R.PosHor);
        EXPECT_EQ(R.Wert, nachher.R.Wert);
        EXPECT_EQ(G.PosVer, nachher.G.PosVer);
        EXPECT_EQ(G.Wert, nachher.G.Wert);
        EXPECT_EQ(Texte, nachher.Texte);
    }
};

class UebungTest : public FensterTest
{
protected:
    // GoogleTest builds a new fixture for each test, so the count starts at 0 every time.
    int ohneTippGefragt = 0;
    // The answer handed back to the exercise. True lets the reveal go on, so tests that reveal
    // without a guess need no setup for it.
    bool ohneTippAufloesen = true;

    // Valid only while the form exists; a reference kept across form.reset() would dangle.
    UebungsSteuerung& Uebung() { return *form->Uebung(); }

    void Oeffnen(const TEinstellungen& werte = KleinesDach())
    {
        FensterTest::Oeffnen(werte);
        // A failed ASSERT leaves only the function it stands in, so the caller has to ask for it
        // and stop here itself.
        ASSERT_FALSE(HasFatalFailure());
        // Waits until the label has lost its starting text. A snapshot taken earlier could hold
        // that text and then differ from a later one for no reason of the exercise.
        QTRY_VERIFY(Teile(*form).LPunktLabel->text() != QStringLiteral("L-Punkt"));
        // The hook belongs to the form's exercise control, so each newly opened form needs it set
        // again. It reads the answer when called, which lets a test change it between two reveals.
        Uebung().OhneTippFragen = [this] {
            ++ohneTippGefragt;
            return ohneTippAufloesen;
        };
    }

    // Skips the start dialog. The same kind and number are meant to give the same leaks, so the
    // tests can use fixed numbers.
    bool Starten(UebungsArt art, std::uint32_t nummer)
    {
        return Uebung().Starten(UebungsWahl { art, nummer, {} });
    }

    // The point is in pixels of the picture box. During an exercise the left and right buttons
    // place the two probes, while the middle button, or left with Ctrl, places the guess.
    void Klick(Qt::MouseButton knopf, QPoint punkt, Qt::KeyboardModifiers tasten = Qt::NoModifier)
    {
        QTest::mouseClick(Teile(*form).PaintBox, knopf, tasten, punkt);
    }

    QRgb Bildpunkt(QPoint p) { return Teile(*form).PaintBox->Bild().pixel(p) & 0xFFFFFF; }

    // A disturbance in the list, burnt in as switching the edit mode off does, then a
    // calculation and both probes placed: a window with something to lose.
    void Vorbereiten()
    {
        TStoerung s;
        s.Art = paKonstantWert;
        s.X1 = 20;
        s.Y1 = 20;
        s.X2 = 90;
        s.Y2 = 70;
        s.Widerstand = 100;
        s.Reserviert[3] = 7;
        form->SitzungsZustand().Stoerungen().Stoerung(1) = s;
        form->SitzungsZustand().Stoerungen().Anzahl = 1;
        // Two clicks, on and off again: the first only enters the edit mode, and the assertion
        // below makes sure the second has left it before the calculation starts.
        QTest::mouseClick(Teile(*form).InstallModeBtn, Qt::LeftButton);
        QTest::mouseClick(Teile(*form).InstallModeBtn, Qt::LeftButton);
        ASSERT_FALSE(Teile(*form).InstallModeBtn->Down());
        QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
        // The button stays down while the calculation runs. The probes are placed after it comes
        // up, so that they read finished values.
        QTRY_VERIFY(!Teile(*form).CalculateBtn->Down());
        Klick(Qt::LeftButton, QPoint(150, 100));
        Klick(Qt::RightButton, QPoint(300, 200));
    }
};

// Runs the same random-order calculation in two fresh windows, once after an exercise and once
// without one. If the exercise drew from the model's generator, the later draws and the calculated
// cells would no longer agree.
TEST_F(UebungTest, TheSolversGeneratorDrawsTheSameAfterAnExercise)
{
    const auto rechnen = [this] {
        Teile(*form).IterArtCheckBox->setChecked(true);
        QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
        QTRY_VERIFY(!Teile(*form).CalculateBtn->Down());
    };
    TEinstellungen werte = KleinesDach();
    werte.MaxIteration = 300;

    Oeffnen(werte);
    ASSERT_FALSE(HasFatalFailure());
    // The random-order box is ticked during the exercise too: its solve must not use it.
    Teile(*form).IterArtCheckBox->setChecked(true);
    ASSERT_TRUE(Starten(UebungsArt::ZweiLecks, 77));
    Klick(Qt::LeftButton, QPoint(100, 100));
    Klick(Qt::RightButton, QPoint(200, 100));
    Uebung().Aufloesen();
    Uebung().Beenden();
    rechnen();
    // Snapshot and draws are taken before the reset below, since the second run gets a new window
    // and nothing of the first remains.
    const Zustand mit = Zustand::Von(*form);
    const auto mitZiehungen = Ziehungen(form->Modell().Zufall);
    form.reset();

    Oeffnen(werte);
    ASSERT_FALSE(HasFatalFailure());
    rechnen();
    const Zustand ohne = Zustand::Von(*form);
    EXPECT_EQ(Ziehungen(form->Modell().Zufall), mitZiehungen);
    // Both calculations start from the same settings and the same generator state, so even a tiny
    // difference in a cell counts.
    int abweichend = 0;
    for (std::size_t i = 0; i < RasterZellen; ++i)
        abweichend += mit.Raster->Werte[i] != ohne.Raster->Werte[i];
    EXPECT_EQ(abweichend, 0);
}

TEST_F(UebungTest, LeavingGivesBackTheWindowOfBefore)
{
    struct Weg
    {
        const char* name;
        bool aufloesen;
        std::function<void()> verlassen;
    };
    // The table is built before any window is open. Each lambda looks up form and exercise only
    // when it runs, so it acts on the window of its own round. Some ways reveal first and others
    // leave while the leak is still hidden, which covers both states.
    const std::vector<Weg> wege {
        { "Übung beenden", false,
            [this] { QTest::mouseClick(Uebung().Fenster()->BeendenKnopf, Qt::LeftButton); } },
        { "Escape in the main window", true,
            [this] {
                form->activateWindow();
                QTest::keyClick(form.get(), Qt::Key_Escape);
            } },
        { "Escape in the exercise window", false,
            [this] { QTest::keyClick(Uebung().Fenster(), Qt::Key_Escape); } },
        { "closing the exercise window", true, [this] { Uebung().Fenster()->close(); } },
        { "Extras entry", true, [this] { Uebung().BeendenAktion->trigger(); } },
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        // Every way starts from a new window, so traces of one cannot hide or cause a failure in
        // the next.
        form.reset();
        Oeffnen();
        ASSERT_FALSE(HasFatalFailure());
        Vorbereiten();
        ASSERT_FALSE(HasFatalFailure());
        const Zustand vorher = Zustand::Von(*form);
        const QString status = Teile(*form).StatusBar->PanelText(1);

        ASSERT_TRUE(Starten(UebungsArt::MitStoerungen, 1234));
        EXPECT_FALSE(Teile(*form).EinstellPanel->isEnabled());
        // These two fields would otherwise show where the leak is.
        EXPECT_TRUE(Teile(*form).AKoordHorNumRealEdit->displayText().isEmpty());
        EXPECT_TRUE(Teile(*form).AKoordVerNumRealEdit->displayText().isEmpty());
        // Both probes are moved and a guess is placed, so that leaving has something to undo:
        // Vorbereiten had put the probes at (150, 100) and (300, 200).
        Klick(Qt::LeftButton, QPoint(100, 150));
        Klick(Qt::RightButton, QPoint(250, 150));
        Klick(Qt::MiddleButton, QPoint(200, 200));
        if (weg.aufloesen)
            Uebung().Aufloesen();
        weg.verlassen();
        // Lets events still queued by the click, key or close be handled before the window is
        // compared.
        QApplication::processEvents();

        EXPECT_FALSE(Uebung().Aktiv());
        vorher.Vergleichen(Zustand::Von(*form));
        EXPECT_EQ(Teile(*form).StatusBar->PanelText(1), status);
        EXPECT_TRUE(Teile(*form).EinstellPanel->isEnabled());
        EXPECT_TRUE(Teile(*form).InstallModeBtn->isEnabled());
        EXPECT_TRUE(Teile(*form).SavePicBtn->isEnabled());
        EXPECT_FALSE(Uebung().Fenster()->isVisible());
    }
}

TEST_F(UebungTest, ClosingTheProgramDuringAnExerciseWritesTheSettingsOfBefore)
{
    Oeffnen();
    ASSERT_FALSE(HasFatalFailure());
    const TEinstellungen vorher = EinstellungenAusModell(form->Modell());
    // The expected file goes through the same writer as the real one, so the two can be compared
    // as whole texts.
    EinstellungenSchreiben("erwartet.ini", vorher);

    ASSERT_TRUE(Starten(UebungsArt::Einfach, 555));
    // A copy, because the leak is still needed after the form and its exercise are gone.
    const Leck leck = Uebung().Laufend()->Aufgabe().Lecks.front();
    // The exercise must really have moved the point in the model; otherwise the file would match
    // even if nothing had been given back.
    ASSERT_NE(form->Modell().Dach.APosHor, vorher.APosHor);
    form->close();
    form.reset();
    EXPECT_EQ(Lesen("Dachvis.ini"), Lesen("erwartet.ini"));
    const TEinstellungen gelesen = EinstellungenLesen(EinstellungsDatei);
    EXPECT_EQ(gelesen.APosHor, vorher.APosHor);
    EXPECT_NE(gelesen.APosHor, leck.Ort.Hor);

    // Destroyed without a close event, too.
    Oeffnen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Starten(UebungsArt::ZweiLecks, 556));
    form.reset();
    // The second window was opened with the same settings, so the file written for the first still
    // holds what is expected.
    EXPECT_EQ(Lesen("Dachvis.ini"), Lesen("erwartet.ini"));
}

TEST_F(UebungTest, NothingWrittenDuringAnExerciseHoldsTheHiddenLeak)
{
    Oeffnen();
    ASSERT_FALSE(HasFatalFailure());
    // A capability of another section, e.g. saving a scenario or an overlay.
    int andere = 0;
    QAction* fremd = form->Extras()->Aktion(
        ExtrasMenu::Abschnitt::Szenario, QStringLiteral("Szenario speichern"), [&] { ++andere; },
        QKeySequence(Qt::CTRL | Qt::Key_F11));

    // The first exercise is revealed and leaves a result, the second stays hidden. Saving
    // therefore has a row to write while there is a leak to keep back.
    ASSERT_TRUE(Starten(UebungsArt::Einfach, 1));
    Uebung().Aufloesen();
    ASSERT_TRUE(Starten(UebungsArt::Einfach, 2));
    const MeterPunkt verborgen = Uebung().Laufend()->Aufgabe().Lecks.front().Ort;
    // The leak's place in the form the results file uses: horizontal, comma, vertical, with a dot
    // as decimal mark whatever the locale.
    const std::string paar
        = FestKomma(verborgen.Hor, 0, ".") + "," + FestKomma(verborgen.Ver, 0, ".");

    EXPECT_FALSE(Teile(*form).SavePicBtn->isEnabled());
    EXPECT_FALSE(Teile(*form).InstallModeBtn->isEnabled());
    EXPECT_FALSE(fremd->isEnabled());
    form->activateWindow();
    // A disabled entry must not answer to its shortcut either, so the counter has to stay at 0.
    QTest::keyClick(form.get(), Qt::Key_F11, Qt::ControlModifier);
    EXPECT_EQ(andere, 0);

    Uebung().ErgebnisDialogZeigen = [] { return QStringLiteral("ergebnisse.csv"); };
    Uebung().ErgebnisseSpeichern();
    const std::string csv = Lesen("ergebnisse.csv");
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the file begins with its header.
    EXPECT_EQ(csv.rfind("nr,", 0), 0u) << csv;
    EXPECT_EQ(csv.find(paar), std::string::npos) << csv;

    Uebung().Aufloesen();
    EXPECT_TRUE(Teile(*form).SavePicBtn->isEnabled());
    Uebung().ErgebnisseSpeichern();
    // The counter-check: once revealed, the same search finds the pair. Without it, a wrongly
    // formatted pair would let the check above pass for nothing.
    EXPECT_NE(Lesen("ergebnisse.csv").find(paar), std::string::npos);
    Uebung().Beenden();
    EXPECT_TRUE(fremd->isEnabled());
}

TEST_F(UebungTest, SameNumberSameLeakThroughTheStartDialog)
{
    Oeffnen();
    ASSERT_FALSE(HasFatalFailure());
    // The handler has to be set up before the trigger, which does not return until the dialog is
    // closed. The leaks are copied out before the exercise ends.
    const auto spielen = [this](int nummer) {
        BeimNaechstenModalen([nummer](QWidget* w) {
            auto* dialog = qobject_cast<UebungsStartDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            // A number from the clock is shown; typing one repeats an exercise.
            EXPECT_GE(dialog->NummerFeld->value(), 1);
            dialog->NummerFeld->setValue(nummer);
            QTest::mouseClick(dialog->StartenKnopf, Qt::LeftButton);
        });
        Uebung().StartAktion->trigger();
        EXPECT_TRUE(Uebung().Aktiv());
        const std::vector<Leck> lecks = Uebung().Laufend()->Aufgabe().Lecks;
        Uebung().Beenden();
        return lecks;
    };
    const auto erste = spielen(31337);
    EXPECT_EQ(spielen(31337), erste);
    // The neighbouring number must give another leak; a generator that ignored the number would
    // pass the line above.
    EXPECT_NE(spielen(31338), erste);
}

TEST_F(UebungTest, APlayedRound)
{
    Oeffnen();
    ASSERT_FALSE(HasFatalFailure());
    double uhr = 1000;
    // Time stands still unless the test adds to uhr, which makes the duration shown at the end
    // exact.
    Uebung().Uhr = [&uhr] { return uhr; };
    BeimNaechstenModalen([](QWidget* w) {
        auto* dialog = qobject_cast<UebungsStartDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->NummerFeld->setValue(4711);
        QTest::mouseClick(dialog->EinfachKnopf, Qt::LeftButton);
        QTest::mouseClick(dialog->StartenKnopf, Qt::LeftButton);
    });
    Uebung().StartAktion->trigger();
    ASSERT_TRUE(Uebung().Verdeckt());
    QApplication::processEvents();
    UebungsFenster& fenster = *Uebung().Fenster();
    EXPECT_TRUE(fenster.isVisible());

    // Hidden: one neutral roof, and the read-out gives the place only.
    const QPoint mitte(
        Teile(*form).PaintBox->width() / 2 + 3, Teile(*form).PaintBox->height() / 2 + 3);
    EXPECT_EQ(Bildpunkt(mitte), AlsQRgb(DachNeutral));
    // Built by hand and sent straight to the box, with no button held, so it arrives as plain
    // hovering whatever the real pointer does.
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(mitte),
        QPointF(Teile(*form).PaintBox->mapToGlobal(mitte)), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(Teile(*form).PaintBox, &bewegung);
    EXPECT_FALSE(Teile(*form).StatusBar->PanelText(0).isEmpty());
    EXPECT_FALSE(Teile(*form).StatusBar->PanelText(0).contains(QStringLiteral("Wert")));

    const QPoint a(60, 60), b(400, 300), c(100, 400), d(450, 80);
    Klick(Qt::LeftButton, a);
    // One probe alone gives no reading.
    EXPECT_EQ(fenster.MessungenTabelle->rowCount(), 0);
    Klick(Qt::RightButton, b);
    EXPECT_EQ(fenster.MessungenTabelle->rowCount(), 1);
    // The arrow of the reading runs between the probes.
    const Messung erste = Uebung().Laufend()->Messungen().front();
    ASSERT_NE(erste.Richtung, PfeilRichtung::Keiner);
    // Halfway between (60, 60) and (400, 300) lies (230, 180). The direction is asserted first,
    // since a reading without one would have no arrow to find there.
    EXPECT_EQ(Bildpunkt((a + b) / 2), AlsQRgb(PfeilFarbe));
    Klick(Qt::LeftButton, c);
    // The left probe is placed twice and no row appears, although the right one still stands at b:
    // a reading needs both probes placed anew. The right click at d then completes the second.
    Klick(Qt::LeftButton, c);
    EXPECT_EQ(fenster.MessungenTabelle->rowCount(), 1);
    Klick(Qt::RightButton, d);
    EXPECT_EQ(fenster.MessungenTabelle->rowCount(), 2);
    EXPECT_TRUE(fenster.StandLabel->text().contains(QStringLiteral("2 Messungen")));

    // The guess, placed twice: the second place counts.
    Klick(Qt::LeftButton, QPoint(300, 300), Qt::ControlModifier);
    // With Ctrl held the left click places the guess and not a probe, so the readings stay at 2.
    EXPECT_EQ(fenster.MessungenTabelle->rowCount(), 2);
    const QPoint tipp(250, 180);
    Klick(Qt::MiddleButton, tipp);
    ASSERT_TRUE(Uebung().Laufend()->Tipp());
    EXPECT_EQ(Bildpunkt(tipp), AlsQRgb(TippFarbe));

    // The clock has to move before Return, because revealing ends the round and fixes its
    // duration.
    uhr += 42;
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_Return);
    ASSERT_FALSE(Uebung().Verdeckt());
    ASSERT_TRUE(Uebung().Aktiv());
    // A reference into the running exercise, so everything that reads it stands before the Escape
    // that ends the round.
    const UebungsAufgabe& aufgabe = Uebung().Laufend()->Aufgabe();
    // Turns the clicked pixel into metres axis by axis, from the roof's size and the box's size,
    // to work out independently the distance the window should report.
    const MeterPunkt getippt { PixelMeter(tipp.x(), form->Modell().Dach.SizeHor,
                                   Teile(*form).PaintBox->width()),
        PixelMeter(tipp.y(), form->Modell().Dach.SizeVer, Teile(*form).PaintBox->height()) };
    const double abstand = Abstand(getippt, aufgabe.Lecks.front().Ort);
    const QString text = fenster.StandLabel->text();
    // The label uses the decimal mark of the system's locale, unlike the results file with its
    // dot.
    EXPECT_TRUE(text.contains(QString::fromStdString(
        FestKomma(abstand, 0, QLocale::system().decimalPoint().toStdString()))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2 Messungen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("42 s"))) << text.toStdString();
    ASSERT_EQ(fenster.ErgebnisTabelle->rowCount(), 1);
    EXPECT_EQ(fenster.ErgebnisTabelle->item(0, 3)->text(), QStringLiteral("2"));
    // The field shows, and the leak on it.
    QTRY_VERIFY(!Teile(*form).PaintBox->PaintFaellig());
    QApplication::processEvents();
    const Leck& leck = aufgabe.Lecks.front();
    const QPoint leckPunkt(
        RundenGerade(Teile(*form).PaintBox->width() * leck.Ort.Hor / form->Modell().Dach.SizeHor),
        RundenGerade(Teile(*form).PaintBox->height() * leck.Ort.Ver / form->Modell().Dach.SizeVer));
    EXPECT_EQ(Bildpunkt(leckPunkt), AlsQRgb(LeckFarbe));
    // The point that was neutral while hidden must now show a colour of the field.
    EXPECT_NE(Bildpunkt(mitte), AlsQRgb(DachNeutral));

    EXPECT_EQ(ohneTippGefragt, 0);

    QTest::keyClick(&fenster, Qt::Key_Escape);
    EXPECT_FALSE(Uebung().Aktiv());
    // The result outlives the exercise it came from.
    EXPECT_EQ(Uebung().Ergebnisse().size(), 1u);
}

TEST_F(UebungTest, RevealingWithoutAGuessAsksFirst)
{
    Oeffnen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Starten(UebungsArt::Einfach, 8));
    // The first answer is no: the question is asked, but the leak must stay hidden and the
    // exercise go on.
    ohneTippAufloesen = false;
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_Return);
    EXPECT_EQ(ohneTippGefragt, 1);
    EXPECT_TRUE(Uebung().Verdeckt());
    ohneTippAufloesen = true;
    // The button in the exercise window takes the same path as Return and asks again, this time
    // with yes as the answer.
    QTest::mouseClick(Uebung().Fenster()->AufloesenKnopf, Qt::LeftButton);
    EXPECT_EQ(ohneTippGefragt, 2);
    EXPECT_FALSE(Uebung().Verdeckt());
    ASSERT_EQ(Uebung().Ergebnisse().size(), 1u);
    // Without a guess there is no distance, and the result leaves it empty instead of giving 0,
    // which would read as a perfect hit.
    EXPECT_FALSE(Uebung().Ergebnisse().front().Abstand.has_value());
}

} // namespace

namespace {

TEST_F(UebungTest, FromAScenarioItsLeakIsHidden)
{
    Oeffnen();
    ASSERT_FALSE(HasFatalFailure());
    const Zustand vorher = Zustand::Von(*form);
    TSzenario szenario;
    szenario.SizeHor = 12.0;
    szenario.SizeVer = 8.0;
    szenario.APosHor = 4.5;
    szenario.APosVer = 3.0;
    szenario.AnzHor = 48;
    szenario.AnzVer = 32;
    szenario.Links = szenario.Oben = szenario.Rechts = szenario.Unten = 80.0;
    szenario.Stoerungen.push_back({ 1, 0, 8.0, 5.0, 10.0, 7.0, 100.0 });
    // The call returns a value only on failure, so an empty result means the file was written.
    ASSERT_FALSE(SzenarioDateiSpeichern("klasse.dach", szenario).has_value());

    // Through the start dialog's "aus Szenario …".
    Uebung().SzenarioDialogZeigen = [] { return QStringLiteral("klasse.dach"); };
    BeimNaechstenModalen([](QWidget* w) {
        auto* dialog = qobject_cast<UebungsStartDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->SzenarioKnopf, nullptr);
        // No click on the start button follows: choosing a scenario starts the exercise by itself.
        QTest::mouseClick(dialog->SzenarioKnopf, Qt::LeftButton);
    });
    Uebung().StartAktion->trigger();
    ASSERT_TRUE(Uebung().Verdeckt());
    const UebungsAufgabe& aufgabe = Uebung().Laufend()->Aufgabe();
    EXPECT_EQ(aufgabe.Art, UebungsArt::Szenario);
    EXPECT_EQ(aufgabe.Szenario, "klasse.dach");
    ASSERT_EQ(aufgabe.Lecks.size(), 1u);
    // The leak is the scenario's own point and not one drawn from a number.
    EXPECT_EQ(aufgabe.Lecks.front().Ort, (MeterPunkt { 4.5, 3.0 }));
    // 48 cells from the scenario replace the 40 the window was opened with, so leaving has to
    // bring back the raster's size too.
    EXPECT_EQ(form->Modell().Raster().AnzHor, 48);
    EXPECT_EQ(form->SitzungsZustand().Stoerungen().InGebrauch(), 1);

    // The roof shows, the leak does not: neither in the fields nor on the picture.
    EXPECT_EQ(Teile(*form).SizeHorNumRealEdit->text().toDouble(), 12.0);
    EXPECT_TRUE(Teile(*form).AKoordHorNumRealEdit->displayText().isEmpty());
    EXPECT_TRUE(Teile(*form).AKoordVerNumRealEdit->displayText().isEmpty());
    QTRY_VERIFY(!Teile(*form).PaintBox->PaintFaellig());
    // Beside the leak's place, off the raster line that runs through it.
    const QPoint leck(RundenGerade(Teile(*form).PaintBox->width() * 4.5 / 12.0) + 3,
        RundenGerade(Teile(*form).PaintBox->height() * 3.0 / 8.0) + 3);
    // Both 4.5 / 12 and 3 / 8 are 0.375, so in a box of 800 by 400 pixels this would read (303,
    // 153), where a leak drawn on the roof would show through.
    EXPECT_EQ(Bildpunkt(leck), AlsQRgb(DachNeutral));

    Uebung().Beenden();
    // The snapshot dates from before the scenario was loaded, so its roof, raster and disturbance
    // must all be gone again.
    vorher.Vergleichen(Zustand::Von(*form));
}

} // namespace
