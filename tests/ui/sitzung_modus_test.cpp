// Every way into an action asks the mode first, through the real window: a button, a shortcut,
// a menu entry, a file dropped onto the window and the file named on the command line. A
// refused action changes nothing.
#include "../gemeinsam/datei_hilfen.h"
#include "analyse/ueberlagerung.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/berechnung_extras.h"
#include "app/leck_suche.h"
#include "app/main_form_teile.h"
#include "app/szenario_steuerung.h"
#include "app/uebung_steuerung.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/toggle_gruppe.h"
#include "stoerungen/par_datei.h"
#include "szenario/bearbeitungs_verlauf.h"
#include "szenario/szenario.h"
#include "ui_hilfen.h"

#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

using namespace dachvis;
using namespace dachvis::test;

namespace {

// The modes a user can bring the window into. The solve beside the window is entered through
// the session, as the solve's own start does.
enum class M { Normal, Bearbeiten, UebungVerdeckt, UebungAufgeloest, Loesen };

// Becomes part of the generated test names, so the strings keep to letters, which the test
// framework accepts.
const char* Name(M m)
{
    switch (m) {
    case M::Normal:
        return "Normal";
    case M::Bearbeiten:
        return "Bearbeiten";
    case M::UebungVerdeckt:
        return "UebungVerdeckt";
    case M::UebungAufgeloest:
        return "UebungAufgeloest";
    case M::Loesen:
        return "Loesen";
    }
    return "?";
}

class ModusFenster : public FensterTest
{
public:
    using FensterTest::form;
    // Dialogs the entries asked for; a refused entry asks for none.
    int dialoge = 0;
    // Message boxes that opened, with their text.
    QStringList meldungen;

    QString Pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }

    // A failed ASSERT ends just this function, so the caller has to check HasFatalFailure before
    // it goes on.
    void Vorbereiten()
    {
        TEinstellungen werte;
        werte.AnzHor = 40;
        werte.AnzVer = 30;
        werte.Links = werte.Oben = werte.Rechts = werte.Unten = 90;
        Oeffnen(werte);
        ASSERT_FALSE(HasFatalFailure());
        // Opening goes on in the event loop; this keeps it running until the label shows something
        // other than its first text.
        QTRY_VERIFY(Teile(*form).LPunktLabel->text() != QStringLiteral("L-Punkt"));

        // A PAR file and two scenarios, each with a mark of its own to see it arrive by.
        TStoerungsListe par;
        // The right edge 91 is the mark that HatBox looks for. The box placed further down ends at
        // 140, so the two can't be confused.
        par.Anzahl = 1;
        par.Stoerung(1) = TStoerung { 1, 0, 10, 10, 91, 40, 20.0, {} };
        ASSERT_FALSE(ParDateiSpeichern(Pfad("abgelegt.par").toStdString(), par));
        // 33 and 34 columns differ from each other and from the 40 the window opens with, so the
        // grid width tells which scenario was loaded.
        TSzenario s;
        s.AnzHor = 33;
        ASSERT_FALSE(SzenarioDateiSpeichern(Pfad("abgelegt.dach").toStdString(), s));
        s.AnzHor = 34;
        ASSERT_FALSE(SzenarioDateiSpeichern(Pfad("argument.dach").toStdString(), s));

        // One step in the history: a box placed.
        TStoerungsListe& liste = form->SitzungsZustand().Stoerungen();
        // The state has to be taken before the list changes, since it is what undo goes back to: a
        // list without this box.
        ListenStand vorher = ListenStand::Von(liste);
        liste.Anzahl = 1;
        liste.Stoerung(1) = TStoerung { 1, 0, 100, 100, 140, 140, 50.0, {} };
        form->Szenario()->Aufzeichnen(SchrittEinfuegen, std::move(vorher));

        form->BmpSaveDialogZeigen = [this](const BildDialogWahl&) -> std::optional<BildDialogWahl> {
            ++dialoge;
            return std::nullopt;
        };
        form->BerichtSaveDialogZeigen = [this]() -> std::optional<QString> {
            ++dialoge;
            return std::nullopt;
        };
        Extras().WerteDialogZeigen = [this]() -> std::optional<QString> {
            ++dialoge;
            return std::nullopt;
        };
        form->Szenario()->OpenDialogZeigen = [this]() -> std::optional<QString> {
            ++dialoge;
            return std::nullopt;
        };
        form->Szenario()->SaveDialogZeigen = [this]() -> std::optional<QString> {
            ++dialoge;
            return std::nullopt;
        };
        // The exercise starts without a real solve, and the question about a missing guess is
        // answered with yes.
        form->Uebung()->FeldLoesen = [](DachModell&) { return true; };
        form->Uebung()->OhneTippFragen = [] { return true; };
    }

    // Expects a window still in normal mode, as Vorbereiten leaves it. Like there, a failed ASSERT
    // has to be picked up by the caller.
    void ModusHerstellen(M modus)
    {
        switch (modus) {
        case M::Normal:
            return;
        case M::Bearbeiten:
            QTest::mouseClick(Teile(*form).InstallModeBtn, Qt::LeftButton);
            ASSERT_TRUE(Teile(*form).InstallModeBtn->Down());
            return;
        case M::UebungVerdeckt:
        case M::UebungAufgeloest:
            // Both exercise modes start the same way; the resolved one goes one step further. The
            // check after it makes sure the session really stands where the table row says.
            ASSERT_TRUE(form->Uebung()->Starten(UebungsWahl { UebungsArt::Einfach, 17, {} }));
            if (modus == M::UebungAufgeloest)
                form->Uebung()->Aufloesen();
            ASSERT_EQ(form->SitzungsZustand().Uebung(),
                modus == M::UebungVerdeckt ? UebungsStand::Verdeckt : UebungsStand::Aufgeloest);
            return;
        case M::Loesen:
            // Sets just the session's flag; no solve is running behind it.
            form->SitzungsZustand().LoesenSetzen(true);
            return;
        }
    }

    // Takes back the flag that ModusHerstellen set by hand. The other modes are left to the
    // teardown of the window.
    void ModusVerlassen(M modus)
    {
        if (modus == M::Loesen)
            form->SitzungsZustand().LoesenSetzen(false);
    }

    BerechnungExtras& Extras()
    {
        auto* extras = form->findChild<BerechnungExtras*>(QStringLiteral("BerechnungExtras"));
        EXPECT_NE(extras, nullptr);
        return *extras;
    }

    // The events go straight to the window and are handled before sendEvent returns, so the mime
    // data on the stack lives long enough. The drop is sent even if the window ignored the drag,
    // which means the drop itself must refuse the file as well.
    void Ablegen(const QString& datei)
    {
        QMimeData daten;
        daten.setUrls({ QUrl::fromLocalFile(datei) });
        const QPoint mitte = Teile(*form).PaintBox->geometry().center();
        QDragEnterEvent betreten(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &betreten);
        QDropEvent ablegen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &ablegen);
    }

    // Closes the next message box, if one opens while fn runs.
    void MitMeldung(const std::function<void()>& fn)
    {
        // A modal box blocks fn in its own event loop, but timers still fire there. So the timer
        // finds the box, notes its text and ends it, after which fn carries on. It goes on polling
        // while fn runs, so a second box would be noted and closed too, and it stops when it
        // leaves scope.
        QTimer wache;
        wache.setInterval(10);
        QObject::connect(&wache, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                meldungen << box->text() + QLatin1Char(' ') + box->informativeText();
                box->done(QMessageBox::Ok);
            }
        });
        wache.start();
        fn();
    }

    bool HatBox(int x2) const
    {
        const TStoerungsListe& liste = form->SitzungsZustand().Stoerungen();
        // Entries count from 1, and the last one in use is included.
        for (int k = 1; k <= liste.InGebrauch(); ++k)
            if (liste.Stoerung(k).X2 == x2)
                return true;
        return false;
    }

    // Returns a copy, so a state taken earlier can be compared after the model has changed.
    std::vector<std::int32_t> Werte() const
    {
        const TRaster& r = form->Modell().Raster();
        return { r.Werte.begin(), r.Werte.end() };
    }
};

// One way into an action: done through the window, then whether it took effect.
struct Eingang
{
    // Also decides about the message check: a name containing "Datei" or "abgelegt" marks an entry
    // that opens a file.
    const char* name;
    // Returns true if the action took effect, judged by a trace it leaves in the window, not by an
    // answer from the action.
    std::function<bool(ModusFenster&)> versuchen;
};

// The position in this list is the column in Tabelle and the number in the test name. A new entry
// therefore needs a digit at the same place in each row and a higher upper bound in the second
// Range of the instantiation.
const std::vector<Eingang>& Eingaenge()
{
    static const std::vector<Eingang> alle = {
        { "PAR-Datei abgelegt",
            [](ModusFenster& f) {
                f.MitMeldung([&] { f.Ablegen(f.Pfad("abgelegt.par")); });
                return f.HatBox(91);
            } },
        { "Szenario abgelegt",
            [](ModusFenster& f) {
                f.MitMeldung([&] { f.Ablegen(f.Pfad("abgelegt.dach")); });
                return f.form->Modell().Raster().AnzHor == 33;
            } },
        { "Datei der Befehlszeile",
            [](ModusFenster& f) {
                f.MitMeldung([&] { f.form->Szenario()->DateiOeffnen(f.Pfad("argument.dach")); });
                return f.form->Modell().Raster().AnzHor == 34;
            } },
        { "Strg+Z",
            [](ModusFenster& f) {
                f.Tasten(Qt::Key_Z, Qt::ControlModifier);
                // A step to redo exists once something has been undone; the setup merely records
                // one.
                return f.form->Szenario()->Verlauf().WiederherstellenName().has_value();
            } },
        { "F5",
            [](ModusFenster& f) {
                // Shows an effect because the setup changes the list behind the grid: the values
                // must not contain the placed box yet when F5 is pressed.
                const auto vorher = f.Werte();
                f.Tasten(Qt::Key_F5, Qt::NoModifier);
                return f.Werte() != vorher;
            } },
        { "Bild speichern",
            [](ModusFenster& f) {
                // Called directly, past the button, so the refusal has to come from the action
                // itself and not from a disabled control.
                f.form->SavePicBtnClick();
                return f.dialoge > 0;
            } },
        { "Werte exportieren",
            [](ModusFenster& f) {
                f.Extras().WerteExportieren();
                return f.dialoge > 0;
            } },
        { "Bericht speichern",
            [](ModusFenster& f) {
                f.form->BerichtSpeichernClick();
                return f.dialoge > 0;
            } },
        { "Szenario speichern",
            [](ModusFenster& f) {
                f.form->Szenario()->SpeichernClick();
                return f.dialoge > 0;
            } },
        { "Szenario öffnen",
            [](ModusFenster& f) {
                f.form->Szenario()->OeffnenClick();
                return f.dialoge > 0;
            } },
        { "Bearbeitungsmodus umschalten",
            [](ModusFenster& f) {
                const bool vorher = f.form->SitzungsZustand().Bearbeitet();
                // A click would flip the button before its handler runs, so that is done by hand
                // here. If the handler refuses, it has to put the button back: from normal mode
                // the button goes down, the session stays out of editing, and the check below
                // expects the button up again.
                Teile(*f.form).InstallModeBtn->SetDown(!vorher);
                f.form->InstallModeBtnClick();
                const bool umgeschaltet = f.form->SitzungsZustand().Bearbeitet() != vorher;
                EXPECT_EQ(
                    Teile(*f.form).InstallModeBtn->Down(), f.form->SitzungsZustand().Bearbeitet());
                return umgeschaltet;
            } },
        { "Isolinien",
            [](ModusFenster& f) {
                // Changes a copy, hands it in and reads the choice back. A refused change leaves
                // the old value, which differs from the copy.
                UeberlagerungsWahl wahl = f.form->Anzeige()->Wahl();
                wahl.Isolinien = !wahl.Isolinien;
                f.form->Anzeige()->WahlSetzen(wahl);
                return f.form->Anzeige()->Wahl().Isolinien == wahl.Isolinien;
            } },
        { "Leckkarte",
            [](ModusFenster& f) {
                f.form->Lecksuche()->KarteSchalten(true);
                return f.form->Lecksuche()->KarteAktion()->isChecked();
            } },
        { "Nächste Messung",
            [](ModusFenster& f) {
                // Triggering a disabled action does nothing, so a refusal by disabling counts here
                // as well.
                f.form->Lecksuche()->VorschlagAktion->trigger();
                return f.form->Lecksuche()->SchlaegtVor();
            } },
        { "Messungen öffnen",
            [](ModusFenster& f) {
                f.form->Lecksuche()->MessungenDialogZeigen = [&f]() -> std::optional<QString> {
                    ++f.dialoge;
                    return std::nullopt;
                };
                f.form->Lecksuche()->MessungenOeffnen();
                return f.dialoge > 0;
            } },
    };
    return alle;
}

// Allowed (1) or refused (0), per entry in the order above, per mode.
struct Zeile
{
    M modus;
    // One digit per entry, read by index. In the row for Loesen, index 4 is 0 and index 5 is 1: F5
    // is refused, saving the picture is allowed.
    std::string erlaubt;
};

// Columns: PAR drop, scenario drop, command line, Ctrl+Z, F5, picture, values, report,
// scenario save, scenario open, edit mode, isolines, leak map, next reading, open readings.
const Zeile Tabelle[] = {
    { M::Normal, "111111111111111" },
    { M::Bearbeiten, "111101111111000" },
    { M::UebungVerdeckt, "000000000000000" },
    { M::UebungAufgeloest, "000001000000100" },
    { M::Loesen, "000001111001101" },
};

// The first parameter picks the row of Tabelle, the second the entry and with it the digit in that
// row.
class ModusTabelle : public ModusFenster, public ::testing::WithParamInterface<std::tuple<int, int>>
{
};

TEST_P(ModusTabelle, EveryEntryAsksTheMode)
{
    const Zeile& zeile = Tabelle[std::get<0>(GetParam())];
    const auto e = static_cast<std::size_t>(std::get<1>(GetParam()));
    const Eingang& eingang = Eingaenge()[e];
    SCOPED_TRACE(std::string(Name(zeile.modus)) + " / " + eingang.name);
    Vorbereiten();
    ASSERT_FALSE(HasFatalFailure());
    ModusHerstellen(zeile.modus);
    ASSERT_FALSE(HasFatalFailure());
    const bool erlaubt = zeile.erlaubt[e] == '1';
    const bool uebung = zeile.modus == M::UebungVerdeckt || zeile.modus == M::UebungAufgeloest;
    // Taken after the mode is entered, so changes made by entering it, such as starting an
    // exercise, don't count as effects of the attempt.
    const auto listeVorher = ListenStand::Von(form->SitzungsZustand().Stoerungen());
    const auto werteVorher = Werte();
    const QString status = Teile(*form).StatusBar->PanelText(1);

    EXPECT_EQ(eingang.versuchen(*this), erlaubt);
    if (!erlaubt) {
        // Nothing changed: the grid, the list, the history, the exercise's status text.
        EXPECT_EQ(Werte(), werteVorher);
        EXPECT_TRUE(listeVorher.GleicheStoerungen(form->SitzungsZustand().Stoerungen()));
        // The step recorded in the setup must still be there to undo; a Ctrl+Z that slipped
        // through would have used it up.
        EXPECT_TRUE(form->Szenario()->Verlauf().RueckgaengigName().has_value());
        EXPECT_EQ(Teile(*form).StatusBar->PanelText(1), status);
        // The setup writes its files with the plain save functions, not through the window, so the
        // list of recent files starts empty and a refused file must not enter it.
        EXPECT_TRUE(form->Szenario()->Zuletzt().empty());
    }
    // A refused file says so once; nothing else opens a box here.
    const bool datei = std::string(eingang.name).find("Datei") != std::string::npos
        || std::string(eingang.name).find("abgelegt") != std::string::npos;
    // The message is required in the two exercise modes, where it has to name the exercise as the
    // reason. A file refused during a solve is checked for having no effect, but not for its
    // message.
    if (datei && !erlaubt && uebung) {
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen.front().contains(QString::fromUtf8("nicht geöffnet")));
        EXPECT_TRUE(meldungen.front().contains(QString::fromUtf8("Übung")));
    }
    ModusVerlassen(zeile.modus);
}

// Five modes times fifteen entries give 75 tests, each with a window of its own. The upper bounds
// are exclusive. Names use the entry's number because its text has spaces and umlauts:
// Bearbeiten_4 is F5 in edit mode.
INSTANTIATE_TEST_SUITE_P(ModusMalEingang, ModusTabelle,
    ::testing::Combine(
        ::testing::Range(0, static_cast<int>(std::size(Tabelle))), ::testing::Range(0, 15)),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
        return std::string(Name(Tabelle[std::get<0>(info.param)].modus)) + "_"
            + std::to_string(std::get<1>(info.param));
    });

// The parameterised test indexes the digits without a bounds check, so a row that is too short
// would be read past its end. This reports the mode whose row has the wrong length.
TEST(ModusTabelleForm, EveryEntryHasAColumn)
{
    for (const Zeile& zeile : Tabelle)
        EXPECT_EQ(zeile.erlaubt.size(), Eingaenge().size()) << Name(zeile.modus);
}

} // namespace
