#include "model/zufall.h"

namespace dachvis {

std::uint32_t Zufallsgenerator::Naechste()
{
    // splitmix64: a Weyl sequence through a strong mixer; every state gives a full period.
    zustand_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = zustand_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z >> 32);
}

std::int32_t Zufallsgenerator::Random(std::int32_t n)
{
    if (n <= 0)
        return 0;
    const auto bereich = static_cast<std::uint32_t>(n);
    // Multiply-and-shift maps 32 random bits onto 0 ... n - 1; the few low products that would
    // make some results one draw more likely are drawn again.
    std::uint64_t produkt = std::uint64_t { Naechste() } * bereich;
    auto rest = static_cast<std::uint32_t>(produkt);
    if (rest < bereich) {
        const std::uint32_t schwelle = (0u - bereich) % bereich;
        while (rest < schwelle) {
            produkt = std::uint64_t { Naechste() } * bereich;
            rest = static_cast<std::uint32_t>(produkt);
        }
    }
    return static_cast<std::int32_t>(produkt >> 32);
}

} // namespace dachvis
