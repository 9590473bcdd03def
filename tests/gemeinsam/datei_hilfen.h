// Files as the fault tests look at them: whole contents and the names in a folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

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

} // namespace dachvis::test
