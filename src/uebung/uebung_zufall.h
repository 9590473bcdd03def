// The exercise's own random generator. The exercise number is its seed, so a trainer can hand
// out a number and every trainee gets the same hidden leak on the same roof. It is kept apart
// from the solver's generator, whose sequence must not move when an exercise is played.
#pragma once

#include <cstdint>

namespace dachvis {

// Exercise numbers run from 1 to this: six digits, easy to read out and to type.
inline constexpr std::uint32_t MaxUebungsNummer = 999999;

class UebungsZufall
{
public:
    // The algorithm is fixed for good: a number handed out today must give the same leak in
    // every later version of the program.
    explicit UebungsZufall(std::uint32_t nummer);

    // Uniform over 0 ... n - 1; 0 for n of 0 or below.
    std::int32_t Zahl(std::int32_t n);

private:
    std::uint32_t Naechste();

    std::uint64_t zustand_;
};

// An exercise number from a clock reading (any unit): neighbouring readings give numbers far
// apart, and the result always lies in 1 ... MaxUebungsNummer.
std::uint32_t UebungsNummerAusUhr(std::uint64_t uhrzeit);

// The number as typed or seeded, brought into 1 ... MaxUebungsNummer.
std::uint32_t UebungsNummerBegrenzt(std::int64_t nummer);

} // namespace dachvis
