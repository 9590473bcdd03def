#include "display/farb_tabelle.h"

#include "platform/text_vorlage.h"

#include <cmath>

namespace dachvis {

namespace {

using Basis = std::array<Farbe, 120>;

// x / 2 rounded to the nearest integer, halves to even.
constexpr int HalbGerade(int x)
{
    const int q = x >= 0 ? x / 2 : -((-x) / 2);
    if (x % 2 == 0)
        return q;
    // x is odd: the exact half lies between q and q +- 1; take the even one.
    const int anderer = x > 0 ? q + 1 : q - 1;
    return q % 2 == 0 ? q : anderer;
}

// The colour between two neighbouring base colours: half the step from a towards b, rounded
// half to even, per channel. The difference is rounded, not the sum, so an odd step rounds
// towards a or towards b depending on its size, not always up.
constexpr Farbe Zwischenfarbe(Farbe a, Farbe b)
{
    const auto kanal
        = [](int x, int y) { return static_cast<std::uint8_t>(x + HalbGerade(y - x)); };
    return Rgb(kanal(RotAnteil(a), RotAnteil(b)), kanal(GruenAnteil(a), GruenAnteil(b)),
        kanal(BlauAnteil(a), BlauAnteil(b)));
}

// Spreads a base list of 120 colours over 256 entries: every base colour but the first and the
// last fills two neighbouring entries, and every fifteenth entry holds an in-between colour.
constexpr TFarbTabelle Ausbreiten(const Basis& p)
{
    TFarbTabelle t {};
    t[0] = p[0];
    for (std::size_t b = 0; b <= 16; ++b) {
        for (std::size_t j = 1; j <= 7; ++j) {
            t[15 * b + 2 * j - 1] = p[7 * b + j];
            t[15 * b + 2 * j] = p[7 * b + j];
        }
    }
    for (std::size_t b = 0; b <= 15; ++b)
        t[15 * b + 15] = Zwischenfarbe(p[7 * b + 7], p[7 * b + 8]);
    t[255] = p[119];
    return t;
}

constexpr TFarbTabelle GreyTabelle()
{
    TFarbTabelle t {};
    for (int i = 0; i < 256; ++i) {
        const auto g = static_cast<std::uint8_t>(255 - i);
        t[static_cast<std::size_t>(i)] = Rgb(g, g, g);
    }
    return t;
}

constexpr TFarbTabelle RotTabelle()
{
    TFarbTabelle t {};
    for (int i = 0; i < 256; ++i)
        t[static_cast<std::size_t>(i)] = Rgb(static_cast<std::uint8_t>(i), 0, 0);
    return t;
}

// Grey levels k * 256 / 119 rounded; 119 is odd, so no level falls on a half.
constexpr Basis GrauBasis()
{
    Basis p {};
    for (int k = 0; k < 120; ++k) {
        const int stufe = (k * 512 + 119) / 238;
        const auto g = static_cast<std::uint8_t>(stufe > 255 ? 255 : stufe);
        p[static_cast<std::size_t>(k)] = Rgb(g, g, g);
    }
    return p;
}

constexpr int FloorDiv(int zaehler, int nenner)
{
    const int q = zaehler / nenner;
    return (zaehler % nenner != 0 && (zaehler < 0) != (nenner < 0)) ? q - 1 : q;
}

struct Anker
{
    int position;
    std::uint8_t r, g, b;
};

// Straight lines between these base positions, rounded down. The last anchor lies beyond the
// list, so the list ends just short of white.
inline constexpr std::array<Anker, 8> RainAAnker = { {
    { 0, 0, 0, 0 },
    { 16, 255, 0, 255 },
    { 32, 180, 0, 0 },
    { 48, 255, 255, 0 },
    { 64, 0, 110, 0 },
    { 81, 0, 255, 255 },
    { 98, 0, 0, 200 },
    { 120, 255, 255, 255 },
} };

constexpr Basis RainABasis()
{
    Basis p {};
    std::size_t a = 0;
    for (int k = 0; k < 120; ++k) {
        while (k >= RainAAnker[a + 1].position)
            ++a;
        const Anker& u = RainAAnker[a];
        const Anker& o = RainAAnker[a + 1];
        const int weg = k - u.position;
        const int laenge = o.position - u.position;
        const auto kanal = [&](int c0, int c1) {
            return static_cast<std::uint8_t>(c0 + FloorDiv((c1 - c0) * weg, laenge));
        };
        p[static_cast<std::size_t>(k)] = Rgb(kanal(u.r, o.r), kanal(u.g, o.g), kanal(u.b, o.b));
    }
    return p;
}

// "Iron" has no closed rule. This base list is a monotone cubic through the palette's known
// colours (rounded half to even), so each channel rises or falls steadily between them and
// turns only where the palette turns; entry 240 lies between base colours 112 and 113, whose
// in-between colour must come out as (172, 246, 255), which puts base colour 113 at 179 red.
// clang-format off
inline constexpr Basis IronBasis = {
    Rgb(0, 0, 0), Rgb(36, 0, 0), Rgb(54, 0, 0), Rgb(69, 0, 1),
    Rgb(82, 0, 2), Rgb(93, 0, 4), Rgb(101, 0, 6), Rgb(109, 0, 9),
    Rgb(115, 0, 11), Rgb(121, 0, 15), Rgb(126, 0, 20), Rgb(130, 0, 26),
    Rgb(134, 0, 33), Rgb(138, 0, 41), Rgb(141, 0, 48), Rgb(143, 0, 55),
    Rgb(145, 0, 61), Rgb(147, 0, 67), Rgb(149, 0, 74), Rgb(151, 0, 80),
    Rgb(152, 0, 86), Rgb(154, 0, 92), Rgb(155, 0, 98), Rgb(155, 0, 104),
    Rgb(155, 0, 110), Rgb(155, 0, 116), Rgb(156, 0, 123), Rgb(156, 0, 129),
    Rgb(156, 0, 135), Rgb(156, 0, 141), Rgb(156, 0, 146), Rgb(156, 0, 151),
    Rgb(155, 0, 156), Rgb(155, 0, 161), Rgb(154, 1, 166), Rgb(153, 1, 170),
    Rgb(151, 1, 175), Rgb(150, 2, 178), Rgb(149, 2, 182), Rgb(148, 3, 185),
    Rgb(146, 4, 188), Rgb(144, 6, 191), Rgb(142, 9, 194), Rgb(140, 11, 196),
    Rgb(138, 14, 199), Rgb(135, 17, 201), Rgb(132, 20, 203), Rgb(127, 23, 206),
    Rgb(122, 27, 208), Rgb(116, 31, 211), Rgb(110, 34, 213), Rgb(103, 38, 215),
    Rgb(96, 42, 217), Rgb(89, 46, 219), Rgb(80, 50, 221), Rgb(69, 53, 223),
    Rgb(57, 57, 225), Rgb(45, 61, 226), Rgb(34, 65, 228), Rgb(26, 68, 230),
    Rgb(20, 72, 231), Rgb(17, 76, 232), Rgb(14, 79, 234), Rgb(11, 83, 235),
    Rgb(9, 86, 236), Rgb(7, 90, 237), Rgb(5, 93, 238), Rgb(4, 96, 239),
    Rgb(3, 100, 240), Rgb(2, 104, 241), Rgb(2, 107, 242), Rgb(1, 111, 242),
    Rgb(1, 114, 243), Rgb(0, 118, 244), Rgb(0, 121, 244), Rgb(0, 125, 245),
    Rgb(0, 129, 246), Rgb(0, 132, 247), Rgb(0, 136, 247), Rgb(0, 139, 248),
    Rgb(0, 143, 249), Rgb(0, 146, 250), Rgb(0, 150, 250), Rgb(0, 154, 251),
    Rgb(0, 158, 252), Rgb(0, 162, 252), Rgb(0, 167, 253), Rgb(0, 171, 253),
    Rgb(0, 176, 254), Rgb(0, 180, 254), Rgb(0, 184, 254), Rgb(0, 188, 254),
    Rgb(0, 192, 254), Rgb(0, 195, 254), Rgb(0, 199, 254), Rgb(1, 202, 254),
    Rgb(3, 206, 254), Rgb(6, 209, 254), Rgb(9, 212, 254), Rgb(13, 215, 254),
    Rgb(19, 218, 254), Rgb(26, 221, 254), Rgb(34, 224, 255), Rgb(43, 227, 255),
    Rgb(53, 230, 255), Rgb(63, 232, 255), Rgb(74, 234, 255), Rgb(88, 236, 255),
    Rgb(103, 238, 255), Rgb(119, 240, 255), Rgb(135, 242, 255), Rgb(151, 244, 255),
    Rgb(165, 245, 255), Rgb(179, 247, 255), Rgb(191, 248, 255), Rgb(203, 250, 255),
    Rgb(215, 251, 255), Rgb(227, 253, 255), Rgb(238, 254, 255), Rgb(249, 255, 255),
};
// clang-format on

// "Rain B" is stored entry for entry: a monotone cubic through its known colours, rounded half
// to even.
// clang-format off
inline constexpr TFarbTabelle RainBTabelle = {
    Rgb(74, 3, 1), Rgb(74, 3, 0), Rgb(74, 3, 0), Rgb(75, 4, 0),
    Rgb(76, 4, 0), Rgb(77, 5, 0), Rgb(79, 7, 0), Rgb(81, 8, 0),
    Rgb(83, 10, 0), Rgb(85, 12, 0), Rgb(88, 13, 0), Rgb(90, 15, 0),
    Rgb(93, 17, 0), Rgb(95, 19, 0), Rgb(98, 21, 0), Rgb(101, 23, 0),
    Rgb(103, 25, 0), Rgb(106, 27, 0), Rgb(108, 29, 0), Rgb(111, 31, 0),
    Rgb(114, 33, 0), Rgb(117, 36, 0), Rgb(121, 38, 0), Rgb(124, 40, 0),
    Rgb(127, 43, 0), Rgb(131, 45, 0), Rgb(134, 48, 0), Rgb(138, 50, 0),
    Rgb(141, 52, 0), Rgb(145, 55, 0), Rgb(148, 57, 0), Rgb(151, 59, 0),
    Rgb(154, 61, 0), Rgb(157, 63, 0), Rgb(160, 65, 0), Rgb(163, 66, 0),
    Rgb(166, 68, 0), Rgb(169, 70, 0), Rgb(172, 71, 0), Rgb(175, 73, 0),
    Rgb(178, 75, 0), Rgb(181, 76, 0), Rgb(184, 78, 0), Rgb(186, 79, 0),
    Rgb(189, 81, 0), Rgb(191, 82, 0), Rgb(194, 84, 0), Rgb(196, 85, 0),
    Rgb(198, 87, 0), Rgb(200, 89, 0), Rgb(202, 90, 0), Rgb(204, 92, 0),
    Rgb(206, 93, 0), Rgb(209, 95, 0), Rgb(211, 97, 0), Rgb(213, 98, 0),
    Rgb(214, 100, 0), Rgb(216, 101, 0), Rgb(218, 103, 0), Rgb(219, 105, 0),
    Rgb(221, 106, 0), Rgb(222, 108, 0), Rgb(222, 110, 0), Rgb(223, 111, 0),
    Rgb(223, 113, 0), Rgb(223, 115, 0), Rgb(222, 116, 0), Rgb(221, 118, 0),
    Rgb(219, 120, 1), Rgb(217, 122, 1), Rgb(214, 123, 1), Rgb(212, 125, 1),
    Rgb(209, 127, 2), Rgb(205, 129, 2), Rgb(202, 130, 3), Rgb(198, 132, 4),
    Rgb(194, 134, 4), Rgb(190, 136, 5), Rgb(186, 137, 5), Rgb(182, 139, 6),
    Rgb(178, 141, 7), Rgb(173, 143, 8), Rgb(168, 145, 10), Rgb(161, 147, 12),
    Rgb(154, 148, 15), Rgb(146, 150, 18), Rgb(137, 152, 22), Rgb(129, 154, 26),
    Rgb(120, 156, 30), Rgb(111, 158, 35), Rgb(102, 160, 39), Rgb(94, 162, 44),
    Rgb(86, 164, 49), Rgb(78, 166, 54), Rgb(71, 167, 58), Rgb(65, 169, 63),
    Rgb(60, 171, 67), Rgb(55, 173, 71), Rgb(51, 174, 76), Rgb(47, 176, 80),
    Rgb(42, 178, 85), Rgb(38, 180, 89), Rgb(34, 181, 94), Rgb(30, 183, 99),
    Rgb(26, 185, 104), Rgb(23, 186, 109), Rgb(19, 188, 114), Rgb(17, 190, 118),
    Rgb(14, 191, 123), Rgb(12, 193, 128), Rgb(10, 194, 133), Rgb(9, 196, 137),
    Rgb(8, 197, 142), Rgb(7, 198, 147), Rgb(7, 200, 151), Rgb(6, 201, 156),
    Rgb(6, 203, 161), Rgb(5, 204, 166), Rgb(5, 206, 171), Rgb(5, 207, 176),
    Rgb(4, 209, 181), Rgb(4, 210, 186), Rgb(4, 211, 190), Rgb(4, 212, 195),
    Rgb(3, 213, 199), Rgb(3, 214, 203), Rgb(3, 215, 206), Rgb(3, 215, 209),
    Rgb(3, 215, 212), Rgb(3, 215, 215), Rgb(3, 215, 217), Rgb(3, 214, 219),
    Rgb(4, 214, 221), Rgb(4, 214, 224), Rgb(4, 213, 226), Rgb(5, 212, 228),
    Rgb(5, 212, 229), Rgb(5, 211, 231), Rgb(6, 210, 233), Rgb(6, 209, 234),
    Rgb(7, 208, 236), Rgb(7, 207, 237), Rgb(8, 206, 239), Rgb(9, 205, 240),
    Rgb(9, 204, 241), Rgb(10, 203, 242), Rgb(10, 201, 243), Rgb(11, 200, 244),
    Rgb(11, 198, 245), Rgb(12, 196, 247), Rgb(12, 194, 248), Rgb(13, 192, 249),
    Rgb(14, 189, 250), Rgb(15, 187, 250), Rgb(15, 184, 251), Rgb(16, 182, 252),
    Rgb(17, 179, 253), Rgb(18, 176, 253), Rgb(18, 174, 254), Rgb(19, 171, 254),
    Rgb(20, 168, 254), Rgb(21, 165, 254), Rgb(22, 162, 254), Rgb(23, 159, 254),
    Rgb(23, 156, 254), Rgb(24, 152, 255), Rgb(25, 149, 255), Rgb(26, 145, 255),
    Rgb(27, 142, 255), Rgb(28, 138, 255), Rgb(29, 134, 255), Rgb(30, 130, 255),
    Rgb(31, 126, 255), Rgb(33, 122, 255), Rgb(34, 118, 255), Rgb(35, 114, 255),
    Rgb(36, 110, 255), Rgb(37, 105, 255), Rgb(39, 100, 255), Rgb(40, 95, 255),
    Rgb(42, 89, 255), Rgb(43, 83, 254), Rgb(45, 77, 254), Rgb(46, 70, 254),
    Rgb(48, 64, 254), Rgb(50, 58, 253), Rgb(51, 53, 253), Rgb(53, 47, 253),
    Rgb(55, 43, 252), Rgb(56, 38, 252), Rgb(57, 35, 252), Rgb(59, 33, 251),
    Rgb(60, 31, 251), Rgb(61, 30, 251), Rgb(62, 29, 250), Rgb(63, 28, 250),
    Rgb(64, 27, 250), Rgb(65, 27, 250), Rgb(66, 26, 250), Rgb(67, 26, 249),
    Rgb(68, 26, 249), Rgb(70, 26, 249), Rgb(72, 27, 248), Rgb(74, 28, 248),
    Rgb(76, 30, 248), Rgb(79, 32, 247), Rgb(82, 34, 247), Rgb(84, 36, 247),
    Rgb(86, 38, 247), Rgb(88, 40, 247), Rgb(90, 43, 247), Rgb(91, 46, 247),
    Rgb(93, 49, 247), Rgb(95, 53, 248), Rgb(96, 57, 248), Rgb(97, 61, 248),
    Rgb(99, 65, 248), Rgb(100, 69, 249), Rgb(102, 74, 249), Rgb(104, 78, 249),
    Rgb(105, 83, 250), Rgb(107, 88, 250), Rgb(109, 93, 250), Rgb(111, 97, 251),
    Rgb(113, 102, 251), Rgb(115, 107, 251), Rgb(118, 112, 252), Rgb(121, 118, 252),
    Rgb(124, 124, 252), Rgb(127, 130, 253), Rgb(131, 136, 253), Rgb(134, 142, 253),
    Rgb(138, 149, 254), Rgb(141, 155, 254), Rgb(145, 161, 254), Rgb(148, 167, 254),
    Rgb(152, 173, 255), Rgb(155, 178, 255), Rgb(159, 183, 255), Rgb(162, 187, 255),
    Rgb(165, 191, 255), Rgb(168, 194, 255), Rgb(171, 198, 255), Rgb(174, 201, 255),
    Rgb(176, 205, 255), Rgb(179, 208, 255), Rgb(182, 211, 255), Rgb(185, 214, 255),
    Rgb(187, 216, 255), Rgb(190, 219, 255), Rgb(193, 221, 255), Rgb(195, 223, 255),
    Rgb(198, 225, 255), Rgb(200, 227, 255), Rgb(203, 229, 255), Rgb(205, 230, 255),
};
// clang-format on

inline constexpr TFarbTabelle Grey = GreyTabelle();
inline constexpr TFarbTabelle Grau = Ausbreiten(GrauBasis());
inline constexpr TFarbTabelle Rot = RotTabelle();
inline constexpr TFarbTabelle Iron = Ausbreiten(IronBasis);
inline constexpr TFarbTabelle RainA = Ausbreiten(RainABasis());

} // namespace

void SetFarbSchema(TFarbTabelle& tabelle, std::int32_t schema)
{
    switch (schema) {
    case 2:
        tabelle = Grau;
        return;
    case 3:
        tabelle = Rot;
        return;
    case 4:
        tabelle = Iron;
        return;
    case 5:
        tabelle = RainA;
        return;
    case 6:
        tabelle = RainBTabelle;
        return;
    default:
        tabelle = Grey;
        return;
    }
}

int WiderstandIndex(double prozent)
{
    if (std::isnan(prozent))
        return 0;
    // Compare before rounding so that huge values never reach a conversion to int.
    const double index = prozent * 255.0 / 100.0;
    if (index <= 0.0)
        return 0;
    if (index >= 255.0)
        return 255;
    // nearbyint rounds in the current mode, which is to-nearest-even unless someone changed it.
    return static_cast<int>(std::nearbyint(index));
}

std::string FarbSchemaName(std::int32_t schema)
{
    switch (schema) {
    case 1:
        return TextVorlage("FarbSchema", "Grey");
    case 2:
        return TextVorlage("FarbSchema", "Grau");
    case 3:
        return TextVorlage("FarbSchema", "Rot");
    case 4:
        return TextVorlage("FarbSchema", "Iron");
    case 5:
        return TextVorlage("FarbSchema", "Rain A");
    case 6:
        return TextVorlage("FarbSchema", "Rain B");
    default:
        return {};
    }
}

} // namespace dachvis
