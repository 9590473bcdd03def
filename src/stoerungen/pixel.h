// Pixel arithmetic on disturbance boxes. Boxes from files can sit anywhere in the 32-bit
// range, so sums are formed in 64 bits and brought back with saturation, never wrapped.
#pragma once

#include "stoerungen/stoerung.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dachvis {

constexpr std::int32_t Saettigen(std::int64_t wert)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        wert, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The middle of the box, the sum divided with truncation toward zero.
constexpr std::int32_t BoxMitteX(const TStoerung& s)
{
    return static_cast<std::int32_t>((std::int64_t { s.X1 } + s.X2) / 2);
}
constexpr std::int32_t BoxMitteY(const TStoerung& s)
{
    return static_cast<std::int32_t>((std::int64_t { s.Y1 } + s.Y2) / 2);
}

} // namespace dachvis
