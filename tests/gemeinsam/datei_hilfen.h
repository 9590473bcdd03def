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

// What may stand in the way of a writer. A write-protected folder stops a new file, but not
// the overwriting of a writable file the user could write before: that one is written in
// place, as it always could be.
enum class Fehler {
    Keiner,
    DateiSchreibgeschuetzt,
    OrdnerSchreibgeschuetzt, // the old file is writable: it is written in place
    NeueDateiImSchreibgeschuetztenOrdner,
    OrdnerUndDateiSchreibgeschuetzt,
    ZielIstOrdner,
    PlatteVoll,
};

inline constexpr std::array AlleFehler = { Fehler::Keiner, Fehler::DateiSchreibgeschuetzt,
    Fehler::OrdnerSchreibgeschuetzt, Fehler::NeueDateiImSchreibgeschuetztenOrdner,
    Fehler::OrdnerUndDateiSchreibgeschuetzt, Fehler::ZielIstOrdner, Fehler::PlatteVoll };

inline const char* FehlerName(Fehler f)
{
    static const char* const namen[] = { "Keiner", "DateiSchreibgeschuetzt",
        "OrdnerSchreibgeschuetzt", "NeueDateiImSchreibgeschuetztenOrdner",
        "OrdnerUndDateiSchreibgeschuetzt", "ZielIstOrdner", "PlatteVoll" };
    return namen[static_cast<int>(f)];
}

// The cases in which the write goes through.
inline bool WirdGeschrieben(Fehler f)
{
    return f == Fehler::Keiner || f == Fehler::OrdnerSchreibgeschuetzt;
}

// There is no old file: the write would create it.
inline bool OhneAlteDatei(Fehler f)
{
    return f == Fehler::NeueDateiImSchreibgeschuetztenOrdner;
}

// Puts the old file (or, for ZielIstOrdner, a folder holding a file with that content) at ziel
// in ordner, unless the fault is about a new file, and takes away the write permissions the
// fault names. A full disk is the caller's business. False when a permission could not be
// changed.
inline bool FehlerVorbereiten(Fehler fehler, const std::filesystem::path& ordner,
    const std::filesystem::path& ziel, const std::string& alt)
{
    if (fehler == Fehler::ZielIstOrdner) {
        std::filesystem::create_directory(ziel);
        Anlegen(ziel / "drin.txt", alt);
    } else if (!OhneAlteDatei(fehler)) {
        Anlegen(ziel, alt);
    }
    // Tests run as root, for whom the permission bits alone would not stop a write.
    const bool datei = fehler == Fehler::DateiSchreibgeschuetzt
        || fehler == Fehler::OrdnerUndDateiSchreibgeschuetzt;
    const bool imOrdner = fehler == Fehler::OrdnerSchreibgeschuetzt
        || fehler == Fehler::NeueDateiImSchreibgeschuetztenOrdner
        || fehler == Fehler::OrdnerUndDateiSchreibgeschuetzt;
    if (datei && ::chmod(ziel.c_str(), 0444) != 0)
        return false;
    if (imOrdner && ::chmod(ordner.c_str(), 0555) != 0)
        return false;
    return true;
}

} // namespace dachvis::test
