// The model state the main window owns: the grid, the roof and solver parameters, the colour
// scheme number and the random generator of the solver.
#pragma once

#include "model/dach_parameter.h"
#include "model/iterations_parameter.h"
#include "model/raster.h"
#include "model/schnell_sweep.h"
#include "model/zufall.h"

#include <cstdint>
#include <memory>

namespace dachvis {

class DachModell
{
public:
    DachModell()
        : raster_(std::make_unique<TRaster>())
    { }
    DachModell(const DachModell&) = delete;
    DachModell& operator=(const DachModell&) = delete;

    // The same grid object for the model's whole life: a rebuild changes it in place, so a
    // reference taken before (by a running solver) stays valid.
    TRaster& Raster() { return *raster_; }
    const TRaster& Raster() const { return *raster_; }

    // The fast form of the grid for row-by-row runs, made at the first run: its buffers are
    // large and a model that never calculates does not need them.
    SchnellSweep& Schnell()
    {
        if (!schnell_)
            schnell_ = std::make_unique<SchnellSweep>();
        return *schnell_;
    }

    TDachParameter Dach;
    TIterationsParameter Iteration;
    std::int32_t FarbSchema = 1;
    Zufallsgenerator Zufall;

private:
    std::unique_ptr<TRaster> raster_;
    std::unique_ptr<SchnellSweep> schnell_;
};

} // namespace dachvis
