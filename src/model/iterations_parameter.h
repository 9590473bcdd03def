// The solver settings that the settings column edits and the settings file keeps.
#pragma once

#include <cstdint>

namespace dachvis {

// The visiting order (row by row or random) is not kept here: the solver asks the window's
// check box at every iteration, so that a change during a run takes effect at once.
struct TIterationsParameter
{
    std::int32_t MaxIteration = 0;
    // Progress is shown after every RefreshAnz-th iteration; never below 1.
    std::int32_t RefreshAnz = 1;
    // Percent points: a run ends when the summed change of one iteration falls below it.
    double AbbruchKriterium = 0;
};

} // namespace dachvis
