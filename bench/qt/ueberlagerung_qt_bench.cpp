// The overlays against a progress point's drawing in the window itself: the field picture and
// the overlays drawn into the paint area at its size on the first start, at 150 x 150 points,
// and the paint area shown; the overlays traced beside the field, as the window does it. (The
// offscreen platform shows it without sending it to a display, so a real screen only adds to the
// drawing.)
#include "../ueberlagerung_messung.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/qt_canvas.h"

#include <QApplication>

namespace dachvis {
namespace {

void FensterProgressPunktBench(benchmark::State& state)
{
    TPaintBox flaeche;
    flaeche.resize(611, 522);
    flaeche.show();
    flaeche.PaintJetzt();
    ProgressPunktMessen(state, flaeche.canvas(), Ablauf::Nebenher,
        [&](const std::function<void()>& zeichnen) { flaeche.ZeichnenUndZeigen(zeichnen); });
}
BENCHMARK(FensterProgressPunktBench)->Apply(UeberlagerungsArgumente);

} // namespace
} // namespace dachvis

int main(int argc, char** argv)
{
    // A widget needs an application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
