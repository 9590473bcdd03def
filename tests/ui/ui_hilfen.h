// Helpers shared by the UI tests.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace dachvis::test {

// Runs handle on the next modal window, from inside its event loop, so tests can drive and
// close windows that are shown with exec(). Fails the test when none opens within 5 s.
inline void BeimNaechstenModalen(std::function<void(QWidget*)> handle)
{
    auto* timer = new QTimer;
    auto versuche = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, handle, versuche] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*versuche < 500)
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
