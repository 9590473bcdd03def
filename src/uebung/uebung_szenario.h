// An exercise on the roof of a scenario file, so that a class works on the same roof: its
// values go into the model without passing the number fields, which would show the leak.
#pragma once

#include "uebung/uebung.h"

#include <optional>
#include <vector>

namespace dachvis {

class DachModell;
struct TSzenario;

// Takes the roof the scenario names into the model (sizes, resistances, resolution, solver
// settings), limited as the number fields limit them; what it does not name stays. Returns
// the hidden leak: the scenario's drain point. Nothing, and the model untouched, when the
// scenario names no drain point.
std::optional<std::vector<MeterPunkt>> SzenarioDachUebernehmen(
    const TSzenario& szenario, DachModell& modell);

} // namespace dachvis
