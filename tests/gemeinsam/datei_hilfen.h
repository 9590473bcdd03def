// The file faults the tests put every writer through, and files as the tests look at them:
// whole contents and the names in a folder.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/stat.h>

namespace dachvis::test {

inline std::string Lesen(const std::filesystem::path& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    return { std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>() };
}

inline void Anlegen(const std::filesystem::path& pfad, const std::string& inhalt)
{
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

// Hidden names included: a temporary file begins with a point.
inline std::set<std::string> Eintraege(const std::filesystem::path& ordner)
{
    std::set<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        namen.insert(e.path().filename().string());
    return namen;
}

// What stands in the way of a writer.
enum class Fehler {
    Keiner,
    DateiSchreibgeschuetzt,
    OrdnerSchreibgeschuetzt,
    ZielIstOrdner,
    PlatteVoll,
};

inline constexpr std::array AlleFehler = { Fehler::Keiner, Fehler::DateiSchreibgeschuetzt,
    Fehler::OrdnerSchreibgeschuetzt, Fehler::ZielIstOrdner, Fehler::PlatteVoll };

inline const char* FehlerName(Fehler f)
{
    static const char* const namen[] = { "Keiner", "DateiSchreibgeschuetzt",
        "OrdnerSchreibgeschuetzt", "ZielIstOrdner", "PlatteVoll" };
    return namen[static_cast<int>(f)];
}

// Puts the old file (or, for ZielIstOrdner, a folder holding a file with that content) at ziel
// in ordner and takes away the write permission the fault names. A full disk is the caller's
// business. False when a permission could not be changed.
inline bool FehlerVorbereiten(Fehler fehler, const std::filesystem::path& ordner,
    const std::filesystem::path& ziel, const std::string& alt)
{
    if (fehler == Fehler::ZielIstOrdner) {
        std::filesystem::create_directory(ziel);
        Anlegen(ziel / "drin.txt", alt);
    } else {
        Anlegen(ziel, alt);
    }
    // Tests run as root, for whom the permission bits alone would not stop a write.
    if (fehler == Fehler::DateiSchreibgeschuetzt)
        return ::chmod(ziel.c_str(), 0444) == 0;
    if (fehler == Fehler::OrdnerSchreibgeschuetzt)
        return ::chmod(ordner.c_str(), 0555) == 0;
    return true;
}

} // namespace dachvis::test
