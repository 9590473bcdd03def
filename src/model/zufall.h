// The program's pseudo-random generator for the random visiting order of the solver.
#pragma once

#include <cstdint>

namespace dachvis {

// Starts from the same state at every program start, never from the clock, so that two runs
// of the program with the same input draw the same cells.
class Zufallsgenerator
{
public:
    static constexpr std::uint64_t StartZustand = 0x5DEECE66D2C6A0F1ULL;

    explicit Zufallsgenerator(std::uint64_t zustand = StartZustand)
        : zustand_(zustand)
    { }

    // Uniform over 0 ... n - 1, without the bias of a plain modulo. n of 0 or below gives 0.
    std::int32_t Random(std::int32_t n);

private:
    std::uint32_t Naechste();

    std::uint64_t zustand_;
};

} // namespace dachvis
