/*
 * Carries a scenario's roof into the model and hands its drain point back as the one leak to hide.
 * Entries the scenario leaves empty keep the model's value. Both drain-point coordinates are
 * checked before the first write, so a refusal changes nothing.
 */
#include "uebung/uebung_szenario.h"

#include "model/dach_modell.h"
#include "model/feld_grenzen.h"
#include "szenario/szenario.h"

#include <algorithm>

namespace dachvis {

namespace {

// An empty optional leaves the target as it was; a stored 0 counts as a value and is taken.
template <class T> void Uebernehmen(T& ziel, const std::optional<T>& wert)
{
    if (wert)
        ziel = *wert;
}

} // namespace

std::optional<std::vector<MeterPunkt>> SzenarioDachUebernehmen(
    const TSzenario& szenario, DachModell& modell)
{
    // Half a position, such as a horizontal value without a vertical one, counts as none.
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
    // Held to the fields' own limits, as typing them would.
    dach.Links = std::min(dach.Links, FeldGrenzen(Feld::W_Links).Max);
    // The caps run whether or not the scenario named the value, so a resistance already in the
    // model is capped too.
    dach.Oben = std::min(dach.Oben, FeldGrenzen(Feld::W_Oben).Max);
    dach.Rechts = std::min(dach.Rechts, FeldGrenzen(Feld::W_Rechts).Max);
    dach.Unten = std::min(dach.Unten, FeldGrenzen(Feld::W_Unten).Max);
    dach.APunkt = std::min(dach.APunkt, FeldGrenzen(Feld::W_Apunkt).Max);

    // The grid itself holds at most MaxRasterPunkte each way, below the field's own limit.
    TRaster& raster = modell.Raster();
    // Sets the count alone and leaves the cells as they are; a count of -5 becomes 0.
    if (szenario.AnzHor)
        raster.AnzHor = std::clamp(*szenario.AnzHor, 0, MaxRasterPunkte);
    if (szenario.AnzVer)
        raster.AnzVer = std::clamp(*szenario.AnzVer, 0, MaxRasterPunkte);
    TIterationsParameter& iteration = modell.Iteration;
    if (szenario.MaxIteration)
        iteration.MaxIteration = std::clamp(
            *szenario.MaxIteration, GanzzahlMin(Feld::MaxIter), GanzzahlMax(Feld::MaxIter));
    if (szenario.RefreshAnz)
        iteration.RefreshAnz = std::clamp(
            *szenario.RefreshAnz, GanzzahlMin(Feld::Refresh), GanzzahlMax(Feld::Refresh));
    Uebernehmen(iteration.AbbruchKriterium, szenario.AbbruchKriterium);
    // The position goes to the caller and not into dach, in the form UebungAufbauen takes for
    // leaks in metres.
    return std::vector<MeterPunkt> { { *szenario.APosHor, *szenario.APosVer } };
}

} // namespace dachvis
