// The main window's fields and texts as a whole: the limits of every field as the window
// sets them, input methods kept out of the key filter, the outer frame centred on the
// desktop, and the status texts under a locale that writes a decimal comma.
#include "app/main_form.h"
#include "app/main_form_teile.h"
#include "app/num_edit.h"
#include "app/show_param.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "model/einstellungen.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/toggle_gruppe.h"

#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

using namespace dachvis;
using test::Teile;

namespace {

class MainFormFelder : public test::FensterTest
{
protected:
    static void Tippen(QLineEdit* feld, const char* text)
    {
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, QString::fromUtf8(text));
    }
};

// Every number field of the window with the limits it must carry. A typed value beyond the
// upper limit shows the limit, one below the lower limit shows that; a field without an
// upper limit keeps a large value. The typed texts stay inside what the fields' handlers
// accept, so that what shows is the field's doing.
TEST_F(MainFormFelder, EveryFieldHasItsLimits)
{
    Oeffnen(TEinstellungen {});
    ASSERT_FALSE(HasFatalFailure());

    struct RealFall
    {
        TNumRealEdit* feld;
        double max; // 0: no upper limit
        int laenge; // most characters
        const char* ueber; // typed beyond the limit
        const char* danach;
    };
    const RealFall realFaelle[] = {
        { Teile(*form).SizeHorNumRealEdit, 0, 100, "123456.5", "123456.5" },
        { Teile(*form).SizeVerNumRealEdit, 0, 32767, "123456.5", "123456.5" },
        { Teile(*form).AKoordHorNumRealEdit, 0, 32767, "7654.25", "7654.25" },
        { Teile(*form).AKoordVerNumRealEdit, 0, 32767, "7654.25", "7654.25" },
        { Teile(*form).W_LinksNumRealEdit, 100, 32767, "100.01", "100" },
        { Teile(*form).W_ObenNumRealEdit, 100, 32767, "100.01", "100" },
        { Teile(*form).W_RechtsNumRealEdit, 100, 32767, "100.01", "100" },
        { Teile(*form).W_UntenNumRealEdit, 100, 32767, "100.01", "100" },
        { Teile(*form).W_ApunktNumRealEdit, 70, 32767, "70.01", "70" },
        { Teile(*form).AbbruchKriteriumRealEdit, 0, 32767, "99999.5", "99999.5" },
    };
    for (const RealFall& f : realFaelle) {
        SCOPED_TRACE(f.ueber);
        EXPECT_EQ(f.feld->MaxValue, f.max);
        EXPECT_EQ(f.feld->NachKomma, 2);
        EXPECT_EQ(f.feld->maxLength(), f.laenge);
        Tippen(f.feld, f.ueber);
        EXPECT_EQ(f.feld->text(), QString::fromLatin1(f.danach));
        // Values the program shows are rounded to the two decimals.
        f.feld->SetValue(12.345678);
        EXPECT_EQ(f.feld->text(), QStringLiteral("12.35"));
    }

    struct IntFall
    {
        TNumIntEdit* feld;
        std::int32_t min;
        std::int32_t max;
        const char* unter;
        const char* unterDanach;
        const char* ueber;
        const char* ueberDanach;
    };
    const IntFall intFaelle[] = {
        { Teile(*form).AnzHorIntEdit, 0, 500, "0", "0", "501", "500" },
        { Teile(*form).AnzVerIntEdit, 0, 500, "0", "0", "501", "500" },
        { Teile(*form).maxIterIntEdit, 0, 100000, "0", "0", "100001", "100000" },
        { Teile(*form).RefreshIntEdit, 1, 1000, "0", "1", "1001", "1000" },
    };
    for (const IntFall& f : intFaelle) {
        SCOPED_TRACE(f.ueber);
        EXPECT_EQ(f.feld->MinValue, f.min);
        EXPECT_EQ(f.feld->MaxValue, f.max);
        EXPECT_EQ(f.feld->maxLength(), 32767);
        Tippen(f.feld, f.ueber);
        EXPECT_EQ(f.feld->text(), QString::fromLatin1(f.ueberDanach));
        Tippen(f.feld, f.unter);
        EXPECT_EQ(f.feld->text(), QString::fromLatin1(f.unterDanach));
    }
    // Nothing is left out of the table.
    int felder = 0;
    for (QLineEdit* feld : Teile(*form).EinstellPanel->findChildren<QLineEdit*>())
        felder += dynamic_cast<TNumRealEdit*>(feld) || dynamic_cast<TNumIntEdit*>(feld);
    EXPECT_EQ(felder, static_cast<int>(std::size(realFaelle) + std::size(intFaelle)));
}

// An input method would hand a composed character to the field past its key filter; the
// platform asks the focused field first and leaves it alone when it declines.
TEST_F(MainFormFelder, NumberFieldsDeclineInputMethods)
{
    Oeffnen(TEinstellungen {});
    ASSERT_FALSE(HasFatalFailure());
    int felder = 0;
    for (QLineEdit* feld : Teile(*form).EinstellPanel->findChildren<QLineEdit*>()) {
        if (!dynamic_cast<TNumRealEdit*>(feld) && !dynamic_cast<TNumIntEdit*>(feld))
            continue;
        ++felder;
        EXPECT_FALSE(feld->testAttribute(Qt::WA_InputMethodEnabled));
        feld->setFocus();
        QInputMethodQueryEvent frage(Qt::ImEnabled);
        QApplication::sendEvent(feld, &frage);
        EXPECT_FALSE(frage.value(Qt::ImEnabled).toBool());
    }
    EXPECT_EQ(felder, 14);
    // The parameter dialog's fields alike.
    for (QLineEdit* feld : Teile(*form).ShowParam->findChildren<QLineEdit*>())
        EXPECT_FALSE(feld->testAttribute(Qt::WA_InputMethodEnabled));
}

// The whole window, frame included, sits in the middle of the desktop once it knows its
// frame (here the offscreen platform's, which has none: the design's outer size would be
// off by the frame it assumed).
TEST_F(MainFormFelder, OuterFrameIsCentredOnTheDesktop)
{
    Oeffnen(TEinstellungen {});
    ASSERT_FALSE(HasFatalFailure());
    QTRY_VERIFY(Teile(*form).LPunktLabel->text() != QStringLiteral("L-Punkt"));
    const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect rahmen = form->frameGeometry();
    EXPECT_EQ(rahmen.x(), flaeche.x() + (flaeche.width() - rahmen.width()) / 2);
    EXPECT_EQ(rahmen.y(), flaeche.y() + (flaeche.height() - rahmen.height()) / 2);
    EXPECT_EQ(form->size(), QSize(TMainForm::ClientBreite, TMainForm::ClientHoehe));
}

// The status texts take the decimal separator of the user's locale. The test runs itself
// once more in a process whose locale writes a comma, since Qt reads the locale at start.
TEST_F(MainFormFelder, StatusTextsUnderACommaLocale)
{
    if (QLocale::system().decimalPoint() != QLatin1Char(',')) {
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        umgebung.insert(QStringLiteral("LC_NUMERIC"), QStringLiteral("de_DE.UTF-8"));
        umgebung.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        // The child runs this one test, not a shard of a split run that its parent may be.
        umgebung.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        umgebung.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        umgebung.remove(QStringLiteral("GTEST_SHARD_STATUS_FILE"));
        kind.setProcessEnvironment(umgebung);
        kind.setProcessChannelMode(QProcess::MergedChannels);
        kind.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--gtest_filter=MainFormFelder.StatusTextsUnderACommaLocale") });
        ASSERT_TRUE(kind.waitForFinished(120000));
        const QString ausgabe = QString::fromLocal8Bit(kind.readAll());
        EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString();
        EXPECT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test")))
            << ausgabe.toStdString();
        return;
    }

    TEinstellungen werte;
    werte.AnzHor = 40;
    werte.AnzVer = 20;
    werte.MaxIteration = 0;
    werte.AbbruchKriterium = 40000;
    Oeffnen(werte);
    ASSERT_FALSE(HasFatalFailure());
    QTRY_VERIFY(Teile(*form).LPunktLabel->text() != QStringLiteral("L-Punkt"));

    // The run without iterations shows the criterion itself, beyond the cell limit.
    QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
    EXPECT_EQ(Teile(*form).StatusBar->PanelText(1),
        QStringLiteral("0 Iterationen  (0 sec  Diff = 40000,00)"));

    Teile(*form).AbbruchKriteriumRealEdit->SetValue(-0.5);
    Teile(*form).maxIterIntEdit->SetValue(2);
    Teile(*form).RefreshIntEdit->SetValue(1);
    QTest::mouseClick(Teile(*form).CalculateBtn, Qt::LeftButton);
    const QString ende = Teile(*form).StatusBar->PanelText(1);
    EXPECT_TRUE(ende.startsWith(QStringLiteral("2 Iterationen  (0 sec  Diff = ")))
        << ende.toStdString();
    EXPECT_TRUE(ende.contains(QLatin1Char(','))) << ende.toStdString();
    EXPECT_FALSE(ende.contains(QLatin1Char('.'))) << ende.toStdString();

    // The cursor read-out and the probe labels.
    form->Modell().Dach.SizeHor = Teile(*form).PaintBox->width() / 100.0;
    form->Modell().Dach.SizeVer = Teile(*form).PaintBox->height() / 100.0;
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(0, 0),
        QPointF(Teile(*form).PaintBox->mapToGlobal(QPoint(0, 0))), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(Teile(*form).PaintBox, &bewegung);
    EXPECT_TRUE(Teile(*form).StatusBar->PanelText(0).startsWith(
        QStringLiteral(" 0,00 /  0,00 m   Wert = ")))
        << Teile(*form).StatusBar->PanelText(0).toStdString();
    EXPECT_TRUE(Teile(*form).LPunktLabel->text().startsWith(QStringLiteral("R-Sonde (0,00/0,00)")))
        << Teile(*form).LPunktLabel->text().toStdString();
    EXPECT_TRUE(Teile(*form).RPunktLabel->text().contains(QLatin1Char(',')))
        << Teile(*form).RPunktLabel->text().toStdString();
}

} // namespace
