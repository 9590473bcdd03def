// Taking a fuzzer's bytes apart into the numbers and texts a target needs. Every read is
// defined however few bytes are left: missing bytes read as zero, a missing text as empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace dachvis::fuzz {

class Eingabe
{
public:
    Eingabe(const std::uint8_t* daten, std::size_t groesse)
        : daten_(daten, groesse)
    { }

    bool Leer() const { return pos_ >= daten_.size(); }
    std::size_t Uebrig() const { return daten_.size() - pos_; }

    std::uint8_t Byte()
    {
        if (Leer())
            return 0;
        return daten_[pos_++];
    }

    std::uint16_t U16()
    {
        const std::uint16_t lo = Byte();
        return static_cast<std::uint16_t>(lo | (Byte() << 8));
    }

    std::uint32_t U32()
    {
        std::uint32_t wert = 0;
        for (int i = 0; i < 4; ++i)
            wert |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return wert;
    }

    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

    // A coordinate or size: usually a small one near the paint area, where the interesting
    // geometry is, but any 32-bit value when the first byte says so.
    std::int32_t Koordinate()
    {
        const std::uint8_t art = Byte();
        if (art >= 0xF0)
            return I32();
        return static_cast<std::int32_t>(U16() % 1200) - 100;
    }

    // The next n bytes, or as many as are left.
    std::span<const std::uint8_t> Bytes(std::size_t n)
    {
        const std::size_t nimm = n < Uebrig() ? n : Uebrig();
        const auto teil = daten_.subspan(pos_, nimm);
        pos_ += nimm;
        return teil;
    }

    // Bytes up to the next trenner (not included, skipped), or the rest.
    std::string TextBis(char trenner)
    {
        std::string text;
        while (!Leer()) {
            const char c = static_cast<char>(daten_[pos_++]);
            if (c == trenner)
                break;
            text += c;
        }
        return text;
    }

    std::string_view Rest()
    {
        const auto teil = Bytes(Uebrig());
        return { reinterpret_cast<const char*>(teil.data()), teil.size() };
    }

private:
    std::span<const std::uint8_t> daten_;
    std::size_t pos_ = 0;
};

// A broken promise of the code under test: reported and turned into a crash, which is what
// the fuzzer looks for and what makes a replay fail.
[[noreturn]] inline void Verletzt(const char* was, const char* datei, int zeile)
{
    std::fprintf(stderr, "%s:%d: Bedingung verletzt: %s\n", datei, zeile, was);
    std::abort();
}

} // namespace dachvis::fuzz

#define FUZZ_PRUEFEN(bedingung)                                                                    \
    do {                                                                                           \
        if (!(bedingung))                                                                          \
            ::dachvis::fuzz::Verletzt(#bedingung, __FILE__, __LINE__);                             \
    } while (false)
