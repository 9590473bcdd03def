#include "uebung/uebung_zufall.h"

#include <algorithm>

namespace dachvis {

namespace {

std::uint64_t Mischen(std::uint64_t z)
{
    z = (z ^ (z >> 33)) * 0xFF51AFD7ED558CCDULL;
    z = (z ^ (z >> 33)) * 0xC4CEB9FE1A85EC53ULL;
    return z ^ (z >> 33);
}

} // namespace

UebungsZufall::UebungsZufall(std::uint32_t nummer)
    : zustand_(Mischen(std::uint64_t { nummer } + 0x2545F4914F6CDD1DULL))
{ }

std::uint32_t UebungsZufall::Naechste()
{
    // A Weyl sequence through the mixer of MurmurHash3: small, fast and good enough for
    // placing a leak, with a different mixer than the solver's generator.
    zustand_ += 0xD1B54A32D192ED03ULL;
    return static_cast<std::uint32_t>(Mischen(zustand_) >> 32);
}

std::int32_t UebungsZufall::Zahl(std::int32_t n)
{
    if (n <= 0)
        return 0;
    const auto bereich = static_cast<std::uint32_t>(n);
    // Multiply and shift, drawing again for the few products that would favour some results.
    const std::uint32_t schwelle = (0u - bereich) % bereich;
    for (;;) {
        const std::uint64_t produkt = std::uint64_t { Naechste() } * bereich;
        if (static_cast<std::uint32_t>(produkt) >= schwelle)
            return static_cast<std::int32_t>(produkt >> 32);
    }
}

std::uint32_t UebungsNummerAusUhr(std::uint64_t uhrzeit)
{
    return static_cast<std::uint32_t>(Mischen(uhrzeit) % MaxUebungsNummer) + 1;
}

std::uint32_t UebungsNummerBegrenzt(std::int64_t nummer)
{
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(nummer, 1, MaxUebungsNummer));
}

} // namespace dachvis
