// GoogleTest main for the tests on the real X11 platform: mit_xvfb.sh gives them an X server
// of their own. They refuse to run anywhere else, where they would pass without testing.
#include <QApplication>
#include <QClipboard>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qgetenv("QT_QPA_PLATFORM") != "xcb" || qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "Nur mit QT_QPA_PLATFORM=xcb und DISPLAY (tests/x11/mit_xvfb.sh)\n");
        return 1;
    }
    QApplication anwendung(argc, argv);
    if (!QGuiApplication::clipboard()->supportsSelection()) {
        std::fprintf(stderr, "Die Plattform hat keine X11-Auswahl\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
