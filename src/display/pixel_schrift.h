// A small pixel font for pictures made without a window: digits and the signs that numbers in
// percent need, so that scale values and line labels can be read in headless pictures too.
#pragma once

#include <cstdint>
#include <string_view>

namespace dachvis {

inline constexpr int PixelZeichenBreite = 5;
inline constexpr int PixelZeichenHoehe = 7;
// One column of space after each sign, one row above and below the signs.
inline constexpr int PixelSchritt = PixelZeichenBreite + 1;
inline constexpr int PixelZeilenHoehe = PixelZeichenHoehe + 2;

// The rows of a sign, top first, bit 4 the leftmost column. Signs without a picture (letters,
// anything beyond ASCII) are blank; each UTF-8 sequence counts as one sign.
const std::uint8_t* PixelZeichen(char32_t zeichen);

// The signs of a UTF-8 text in order, as the font steps through them.
template <typename Tun> void PixelZeichenDurchgehen(std::string_view utf8, Tun tun)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            tun(static_cast<char32_t>(byte));
            ++i;
            continue;
        }
        // The rest of a multi-byte sequence: continuation bytes 10xxxxxx.
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
            ++i;
        tun(U'\uFFFD');
    }
}

int PixelTextBreite(std::string_view utf8);

} // namespace dachvis
