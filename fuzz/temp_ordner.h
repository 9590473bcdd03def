// A folder of the fuzzing process for the readers that only take a path: made at the first
// use, removed when the process ends normally.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace dachvis::fuzz {

const std::filesystem::path& TempOrdner();

// Puts the bytes into a file of that folder, replacing what it held. Aborts when the file
// cannot be written: a run that tested nothing must not look like a pass.
void DateiFuellen(const std::filesystem::path& datei, std::string_view bytes);
void DateiFuellen(const std::filesystem::path& datei, std::span<const std::uint8_t> bytes);

} // namespace dachvis::fuzz
