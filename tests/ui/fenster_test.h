// The main window in an empty folder of its own, where it reads and writes Dachvis.ini; the
// folder and the screen-wide cursor are put back after each test.
#pragma once

#include "app/anwendung.h"
#include "app/main_form.h"
#include "model/einstellungen.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace dachvis::test {

class FensterTest : public ::testing::Test
{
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
};

} // namespace dachvis::test
