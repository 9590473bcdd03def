// The language of the texts: the desktop's at start, or the one picked in Extras › "Sprache",
// which the settings file keeps for the next start.
#include "app/anwendung.h"
#include "app/uebung_fenster.h"
#include "app/uebung_steuerung.h"
#include "fenster_test.h"
#include "platform/ini_datei.h"
#include "ui_hilfen.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <fstream>
#include <sstream>

using namespace dachvis;
using namespace dachvis::test;

namespace {

std::string DateiInhalt(const char* name)
{
    std::ifstream datei(name, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

class SpracheTest : public FensterTest
{
protected:
    void TearDown() override
    {
        FensterTest::TearDown();
        qputenv("LANGUAGE", "de");
    }

    QAction* Eintrag(const char* name)
    {
        auto* menu = form->findChild<QMenu*>(QStringLiteral("SprachMenu"));
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return nullptr;
        EXPECT_EQ(menu->title(),
            AktiveSprache() == Sprache::Englisch ? QStringLiteral("Language")
                                                 : QStringLiteral("Sprache"));
        for (QAction* eintrag : menu->actions())
            if (eintrag->text() == QLatin1StringView(name))
                return eintrag;
        ADD_FAILURE() << "no entry " << name;
        return nullptr;
    }

    // Picks the language in the menu; the note that a change for the next start brings is
    // read and closed.
    QString Waehlen(const char* name, bool mitHinweis)
    {
        QString hinweis;
        QAction* eintrag = Eintrag(name);
        if (!eintrag)
            return hinweis;
        if (mitHinweis)
            BeimNaechstenModalen([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                hinweis = box->text();
                box->accept();
            });
        eintrag->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(eintrag->isChecked());
        return hinweis;
    }
};

TEST_F(SpracheTest, EinEnglischerDesktopGibtEnglischeTexteUndSchreibtNichts)
{
    // As a desktop sets it: LANG alone (LANGUAGE and LC_ALL empty would be the same).
    qunsetenv("LANGUAGE");
    const QByteArray lcAll = qgetenv("LC_ALL"), lcMessages = qgetenv("LC_MESSAGES"),
                     lang = qgetenv("LANG");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "en_US.UTF-8");
    Starten();
    for (const auto& [name, wert] : { std::pair { "LC_ALL", lcAll },
             std::pair { "LC_MESSAGES", lcMessages }, std::pair { "LANG", lang } })
        wert.isEmpty() ? qunsetenv(name) : qputenv(name, wert);
    EXPECT_EQ(AktiveSprache(), Sprache::Englisch);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Visualisation  resistance profile"));
    EXPECT_EQ(Teile(*form).LPunktLabel->text(), QStringLiteral("L point"));
    EXPECT_EQ(Teile(*form).SavePicBtn->toolTip(), QStringLiteral("Save the picture as a bitmap"));
    EXPECT_TRUE(Eintrag("English")->isChecked());
    // Qt's own dialogs speak English as well.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"),
        QMessageBox::Save | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));

    form.reset();
    // Nobody picked a language: the file has no word of it.
    EXPECT_EQ(DateiInhalt(EinstellungsDatei).find("SPRACHE"), std::string::npos);
    EXPECT_FALSE(DateiInhalt(EinstellungsDatei).empty());
}

TEST_F(SpracheTest, DieWahlInDerDateiGehtDemDesktopVor)
{
    ASSERT_FALSE(IniSchreiben(EinstellungsDatei, "SPRACHE", "Sprache", "en"));
    Starten();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Visualisation  resistance profile"));
    EXPECT_EQ(Teile(*form).LPunktLabel->text(), QStringLiteral("L point"));
    EXPECT_TRUE(Eintrag("English")->isChecked());
    EXPECT_FALSE(Eintrag("Deutsch")->isChecked());
}

TEST_F(SpracheTest, DieStatusTexteUndZahlenSprechenEnglisch)
{
    ASSERT_FALSE(IniSchreiben(EinstellungsDatei, "SPRACHE", "Sprache", "en"));
    Oeffnen(ZweiIterationen());
    EXPECT_EQ(Teile(*form).CalculateBtn->text(), QStringLiteral("Recalculate"));
    // The probes' read-outs, once the window has put them to their corners.
    QTRY_VERIFY(Teile(*form).LPunktLabel->text().startsWith(QStringLiteral("R probe (")));
    EXPECT_EQ(Teile(*form).LPunktLabel->text(), QStringLiteral("R probe (0.00/0.00) = 100.00"));
    QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
    // The sentence and the decimal point are English, whatever the desktop's separator.
    const QString status = Teile(*form).StatusBar->PanelText(1);
    static const QRegularExpression satz(
        QStringLiteral("^2 iterations  \\(\\d+ sec  Diff = \\d+\\.\\d\\d\\)$"));
    EXPECT_TRUE(satz.match(status).hasMatch()) << status.toStdString();
    EXPECT_EQ(Teile(*form).CalculateBtn->text(), QStringLiteral("Recalculate"));
}

TEST_F(SpracheTest, DieUebungSprichtEnglisch)
{
    ASSERT_FALSE(IniSchreiben(EinstellungsDatei, "SPRACHE", "Sprache", "en"));
    OeffnenMitRaster(30, 24);
    ASSERT_FALSE(HasFatalFailure());
    UebungsSteuerung& uebung = *form->Uebung();
    ASSERT_TRUE(uebung.Starten(UebungsWahl { UebungsArt::Einfach, 17, {} }));
    EXPECT_EQ(uebung.Fenster()->windowTitle(), QStringLiteral("Practise the leak search"));
    EXPECT_EQ(uebung.Fenster()->AufloesenKnopf->text(), QStringLiteral("Reveal"));
    EXPECT_EQ(uebung.BeendenAktion->text(), QStringLiteral("End exercise"));
    EXPECT_EQ(
        Teile(*form).StatusBar->PanelText(1), QStringLiteral("Exercise: the field is hidden"));
    uebung.Beenden();
}

TEST_F(SpracheTest, DieWahlImMenuGiltVomNaechstenStartAn)
{
    Starten();
    Zeigen();
    const QString deutsch = QStringLiteral("Visualisierung  Widerstandverlauf");
    const QString englisch = QStringLiteral("Visualisation  resistance profile");
    EXPECT_EQ(form->windowTitle(), deutsch);
    EXPECT_TRUE(Eintrag("Deutsch")->isChecked());

    EXPECT_EQ(Waehlen("English", true),
        QString::fromUtf8("Die Sprache wechselt beim nächsten Start von Dachvis."));
    EXPECT_TRUE(Eintrag("English")->isChecked());
    // Until then the window stays as it is.
    EXPECT_EQ(form->windowTitle(), deutsch);
    form.reset();
    EXPECT_EQ(IniLesen(EinstellungsDatei, "SPRACHE", "Sprache", ""), "en");

    Starten();
    Zeigen();
    EXPECT_EQ(form->windowTitle(), englisch);
    // Back to German: the file held a pick, so the new one replaces it, though German is also
    // the desktop's language here.
    EXPECT_EQ(Waehlen("Deutsch", true),
        QStringLiteral("The language changes the next time Dachvis starts."));
    form.reset();
    EXPECT_EQ(IniLesen(EinstellungsDatei, "SPRACHE", "Sprache", ""), "de");
    Starten();
    EXPECT_EQ(form->windowTitle(), deutsch);
}

TEST_F(SpracheTest, DieSpracheDesDesktopsZuWaehlenSchreibtNichts)
{
    Starten();
    Zeigen();
    EXPECT_EQ(Waehlen("English", true),
        QString::fromUtf8("Die Sprache wechselt beim nächsten Start von Dachvis."));
    // Changed the mind before the end: German again, the desktop's, needs no entry.
    EXPECT_TRUE(Waehlen("Deutsch", false).isEmpty());
    form.reset();
    EXPECT_EQ(DateiInhalt(EinstellungsDatei).find("SPRACHE"), std::string::npos);
}

} // namespace
