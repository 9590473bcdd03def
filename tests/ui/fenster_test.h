// The main window in an empty folder of its own, where it reads and writes Dachvis.ini; the
// folder and the screen-wide cursor are put back after each test.
#pragma once

#include "app/anwendung.h"
#include "app/main_form.h"
#include "fenster_teile.h"
#include "model/einstellungen.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace dachvis::test {

// 40 x 30 points, the drain point inside, two iterations per calculation and no criterion that
// ends it sooner.
inline TEinstellungen ZweiIterationen()
{
    TEinstellungen werte;
    werte.AnzHor = 40;
    werte.AnzVer = 30;
    werte.MaxIteration = 2;
    werte.RefreshAnz = 1;
    werte.AbbruchKriterium = 0;
    return werte;
}

class FensterTest : public ::testing::Test
{
public:
    // A key pressed into the window, as its shortcuts see it. Shortcuts reach the window only
    // while it is the active one; a desktop makes it active again when a dialog closes, the
    // offscreen platform leaves the hidden dialog active.
    void Tasten(Qt::Key taste, Qt::KeyboardModifiers mit)
    {
        form->activateWindow();
        if (QApplication::activeWindow() != form.get())
            QApplication::setActiveWindow(form.get());
        ASSERT_EQ(QApplication::activeWindow(), form.get());
        QTest::keyClick(form.get(), taste, mit);
    }

protected:
    QTemporaryDir ordner;
    std::filesystem::path vorher = std::filesystem::current_path();
    std::unique_ptr<TMainForm> form;

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        std::filesystem::current_path(ordner.path().toStdString());
    }

    void TearDown() override
    {
        form.reset();
        BildschirmCursorSetzen(Qt::ArrowCursor);
        SpracheAnwenden(Sprache::Deutsch);
        std::filesystem::current_path(vorher);
    }

    // Creates the window, which reads the settings file: the given one, or whatever the
    // folder holds.
    void Starten(const std::optional<TEinstellungen>& werte = std::nullopt)
    {
        if (werte)
            EinstellungenSchreiben(EinstellungsDatei, *werte);
        form = std::make_unique<TMainForm>();
    }

    void Zeigen()
    {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QApplication::processEvents();
    }

    // Started with these settings and on screen.
    void Oeffnen(const TEinstellungen& werte)
    {
        Starten(werte);
        Zeigen();
    }

    // On screen with a grid of nx x ny points, once the first activation has put the probes
    // to their corners.
    void OeffnenMitRaster(int nx, int ny)
    {
        TEinstellungen werte;
        werte.AnzHor = nx;
        werte.AnzVer = ny;
        Oeffnen(werte);
        ASSERT_FALSE(HasFatalFailure());
        // The first activation runs from the event loop once the window shows.
        QTRY_VERIFY(Teile(*form).LPunktLabel->text() != QStringLiteral("L-Punkt"));
        QCoreApplication::processEvents();
    }
};

} // namespace dachvis::test
