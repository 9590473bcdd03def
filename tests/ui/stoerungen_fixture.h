// The main window with a small grid, for the tests of the edit mode.
#pragma once

#include "../gemeinsam/stoerungs_kasten.h"
#include "app/anwendung.h"
#include "app/main_form.h"
#include "display/farb_tabelle.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "model/einstellungen.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/toggle_gruppe.h"
#include "stoerungen/stoerung.h"
#include "ui_hilfen.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace dachvis::test {

// Opens the main window on a small grid for each test and drives its paint area with Qt mouse
// events, so the window's own handlers do the work. Hinzufuegen goes round them and writes
// straight into the list the window uses. Tests then compare the list's coordinates, or a pixel
// from Bildpunkt with a colour from Tabelle; both are cut to the same 24 bits of RGB. The helpers
// reach through form, so they work only once SetUp has opened the window.
class StoerungenFenster : public FensterTest
{
protected:
    static constexpr int NX = 50;
    static constexpr int NY = 40;

    void SetUp() override
    {
        FensterTest::SetUp();
        OeffnenMitRaster(NX, NY);
    }

    TStoerungsListe& Liste() { return form->SitzungsZustand().Stoerungen(); }
    TRaster& Raster() { return form->Modell().Raster(); }
    int W() const { return Teile(*form).PaintBox->width(); }
    int H() const { return Teile(*form).PaintBox->height(); }

    void ModusUmschalten() { QTest::mouseClick(Teile(*form).InstallModeBtn, Qt::LeftButton); }

    // A disturbance put straight into the list, as a loaded file would.
    TStoerung& Hinzufuegen(int x1, int y1, int x2, int y2, std::uint8_t rund = 0,
        std::uint8_t art = 1, double widerstand = 100.0)
    {
        // Places count from 1, so raising Anzahl first gives the new place: in an empty list 0
        // becomes 1. The reference returned is the list's own record, not a copy.
        return Liste().Stoerung(++Liste().Anzahl)
            = test::Kasten(x1, y1, x2, y2, widerstand, rund, art);
    }

    void Druecken(Qt::MouseButton knopf, QPoint punkt)
    {
        QTest::mousePress(Teile(*form).PaintBox, knopf, Qt::NoModifier, punkt);
    }
    void Loslassen(Qt::MouseButton knopf, QPoint punkt)
    {
        QTest::mouseRelease(Teile(*form).PaintBox, knopf, Qt::NoModifier, punkt);
    }
    void Klick(Qt::MouseButton knopf, QPoint punkt)
    {
        Druecken(knopf, punkt);
        Loslassen(knopf, punkt);
    }
    void Bewegen(QPoint punkt, Qt::MouseButtons knoepfe)
    {
        // Built by hand because QTest::mouseMove takes no held buttons, and these decide between a
        // drag and a free motion. sendEvent returns only after the event is handled, so results
        // can be checked at once.
        QMouseEvent ereignis(QEvent::MouseMove, QPointF(punkt),
            QPointF(Teile(*form).PaintBox->mapToGlobal(punkt)), Qt::NoButton, knoepfe,
            Qt::NoModifier);
        QApplication::sendEvent(Teile(*form).PaintBox, &ereignis);
    }
    // Press, one drag step with the button held, release.
    void Ziehen(QPoint von, QPoint nach)
    {
        Druecken(Qt::LeftButton, von);
        Bewegen(nach, Qt::LeftButton);
        Loslassen(Qt::LeftButton, nach);
    }

    QRgb Bildpunkt(int x, int y) { return Teile(*form).PaintBox->Bild().pixel(x, y) & 0xFFFFFF; }
    QRgb Tabelle(int eintrag) const
    {
        const Farbe f = form->SitzungsZustand().Farben()[static_cast<std::size_t>(eintrag)];
        // A table colour has red in its lowest byte, QRgb has blue there: 0x0000FF in the table
        // becomes 0xFF0000 here.
        return qRgb(static_cast<int>(f & 0xFF), static_cast<int>((f >> 8) & 0xFF),
                   static_cast<int>((f >> 16) & 0xFF))
            & 0xFFFFFF;
    }
};

// Reads and closes the next message box; its text and caption land in the two strings.
inline void MeldungLesen(QString& text, QString& titel)
{
    // Call this before the action that opens the box. Both strings are captured by reference and
    // must live until the box is closed.
    BeimNaechstenModalen([&text, &titel](QWidget* fenster) {
        auto* box = qobject_cast<QMessageBox*>(fenster);
        ASSERT_NE(box, nullptr);
        text = box->text();
        titel = box->windowTitle();
        box->accept();
    });
}

} // namespace dachvis::test
