// GoogleTest main for the window tests: one QApplication on the offscreen platform for all.
//
// A window test that waits for ever usually waits in a modal window nobody closes. A watchdog
// in the event loop notices a test that has run far longer than any should, names the windows
// that are open, and closes the modal ones, so the test fails with that report instead of
// hanging the whole run.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <sstream>

namespace {

constexpr qint64 LaengsteTestzeitMs = 120000;

class Wachhund : public ::testing::EmptyTestEventListener
{
public:
    Wachhund()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Pruefen(); });
        timer_.start(1000);
    }

    void OnTestStart(const ::testing::TestInfo&) override
    {
        laeuft_ = true;
        seit_.start();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { laeuft_ = false; }

private:
    void Pruefen()
    {
        if (!laeuft_ || !seit_.hasExpired(LaengsteTestzeitMs))
            return;
        std::ostringstream offen;
        for (QWidget* fenster : QApplication::topLevelWidgets()) {
            if (!fenster->isVisible())
                continue;
            offen << "\n  " << fenster->metaObject()->className() << " \""
                  << fenster->windowTitle().toStdString() << '"';
            if (auto* box = qobject_cast<QMessageBox*>(fenster))
                offen << ": " << box->text().toStdString();
        }
        ADD_FAILURE() << "the test has run for more than " << LaengsteTestzeitMs / 1000
                      << " s; open windows:" << offen.str();
        seit_.start();
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            if (QApplication::activeModalWidget() == modal)
                break; // it refuses to close; the run's own timeout ends it
        }
    }

    QTimer timer_;
    QElapsedTimer seit_;
    bool laeuft_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program speaks the desktop's language; the tests read its German texts, whatever
    // the machine's locale (the tests of English set it themselves). The programs the tests
    // start inherit it.
    qputenv("LANGUAGE", "de");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication anwendung(argc, argv);
    auto& zuhoerer = ::testing::UnitTest::GetInstance()->listeners();
    auto* wachhund = new Wachhund;
    zuhoerer.Append(wachhund);
    const int ergebnis = RUN_ALL_TESTS();
    delete zuhoerer.Release(wachhund); // while the application that runs its timer is there
    return ergebnis;
}
