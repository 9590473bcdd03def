// Helpers shared by the UI tests.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace dachvis::test {

// Runs handle on the next modal window, from inside its event loop, so tests can drive and
// close windows that are shown with exec(). Fails the test when none opens within 30 s. The
// window is looked for until it is there: a check made once, at a fixed moment, can run in
// an event loop before the window's own and miss it, and the window then waits for ever.
inline void BeimNaechstenModalen(std::function<void(QWidget*)> handle)
{
    auto* timer = new QTimer;
    auto seit = std::make_shared<QElapsedTimer>();
    seit->start();
    QObject::connect(timer, &QTimer::timeout, [timer, handle, seit] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !seit->hasExpired(30000))
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            handle(modal);
        else
            ADD_FAILURE() << "no modal window opened";
    });
    timer->start(10);
}

} // namespace dachvis::test
