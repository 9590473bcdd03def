// The settings file Dachvis.ini: what it holds, how it is read at start and written at exit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace dachvis {

class IniDatei;

inline constexpr const char* EinstellungsDatei = "Dachvis.ini";

// The values of the settings file, after the treatment on reading (integer floor of 20 for
// the resolution, sizes at least 0.1, positions at most the size). The number fields apply
// their own limits when start-up shows these values.
struct TEinstellungen {
    std::int32_t AnzHor = 150;
    std::int32_t AnzVer = 150;
    std::int32_t MaxIteration = 5000;
    std::int32_t RefreshAnz = 50;
    double AbbruchKriterium = 5.0;
    std::int32_t FarbSchema = 1;
    double SizeHor = 15.0;
    double SizeVer = 10.0;
    double APosHor = 6.0;
    double APosVer = 6.0;
    double Links = 200.0;
    double Oben = 200.0;
    double Rechts = 100.0;
    double Unten = 100.0;
    double APunkt = 0.0;
};

// Protected form of the integer keys, revealing values edited by hand.
std::string EncodeIniInt(std::int32_t n);
std::int32_t DecodeIniInt(const std::string& text);

// Reads every key in the documented order; a missing file or key gives its default.
TEinstellungen EinstellungenLesen(const std::filesystem::path& datei);
TEinstellungen EinstellungenLesen(const IniDatei& ini);

// Writes every key in the documented order with "." as the decimal point. Failures are
// silent by design; the old file is then left as it was.
void EinstellungenSchreiben(const std::filesystem::path& datei, const TEinstellungen& werte);
// The same keys into a profile held in memory.
void EinstellungenSchreiben(IniDatei& ini, const TEinstellungen& werte);

} // namespace dachvis
