#include "uebung/uebung_szenario.h"

#include "model/dach_modell.h"
#include "szenario/szenario.h"

#include <algorithm>

namespace dachvis {

namespace {

// The fields' own upper limits: edges at 100 %, the drain point at 70 %, iterations at
// 100000, the refresh interval between 1 and 1000.
constexpr double MaxRand = 100.0;
constexpr double MaxAPunkt = 70.0;
constexpr std::int32_t MaxIterationen = 100000;
constexpr std::int32_t MaxRefresh = 1000;

template <class T> void Uebernehmen(T& ziel, const std::optional<T>& wert)
{
    if (wert)
        ziel = *wert;
}

} // namespace

std::optional<std::vector<MeterPunkt>> SzenarioDachUebernehmen(
    const TSzenario& szenario, DachModell& modell)
{
    if (!szenario.APosHor || !szenario.APosVer)
        return std::nullopt;
    TDachParameter& dach = modell.Dach;
    Uebernehmen(dach.SizeHor, szenario.SizeHor);
    Uebernehmen(dach.SizeVer, szenario.SizeVer);
    Uebernehmen(dach.Links, szenario.Links);
    Uebernehmen(dach.Oben, szenario.Oben);
    Uebernehmen(dach.Rechts, szenario.Rechts);
    Uebernehmen(dach.Unten, szenario.Unten);
    Uebernehmen(dach.APunkt, szenario.APunkt);
    for (double* rand : { &dach.Links, &dach.Oben, &dach.Rechts, &dach.Unten })
        *rand = std::min(*rand, MaxRand);
    dach.APunkt = std::min(dach.APunkt, MaxAPunkt);

    TRaster& raster = modell.Raster();
    if (szenario.AnzHor)
        raster.AnzHor = std::clamp(*szenario.AnzHor, 0, MaxRasterPunkte);
    if (szenario.AnzVer)
        raster.AnzVer = std::clamp(*szenario.AnzVer, 0, MaxRasterPunkte);
    TIterationsParameter& iteration = modell.Iteration;
    if (szenario.MaxIteration)
        iteration.MaxIteration = std::clamp(*szenario.MaxIteration, 0, MaxIterationen);
    if (szenario.RefreshAnz)
        iteration.RefreshAnz = std::clamp(*szenario.RefreshAnz, 1, MaxRefresh);
    Uebernehmen(iteration.AbbruchKriterium, szenario.AbbruchKriterium);
    return std::vector<MeterPunkt> { { *szenario.APosHor, *szenario.APosVer } };
}

} // namespace dachvis
