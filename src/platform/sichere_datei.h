// Replacing a file safely: everything the program writes goes to a temporary file beside the
// target, which is renamed over the target only once it is complete.
#pragma once

#include "platform/meldung.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dachvis {

// Writes daten to ziel. Returns what went wrong on failure (the path concerned and the
// system's error number), nothing on success.
// The old file stays untouched on any failure: a full disk, a write error, a target that is
// a directory. It succeeds or fails where an in-place write would: a write-protected target
// is refused up front, and so is a new file in a write-protected folder; an existing,
// writable file in a folder that takes no temporary file is written in place (there, as for
// any in-place write, a failure midway leaves the file cut short). A file or
// folder whose mode grants nobody write access counts as write-protected even for the
// super-user. A new file gets the mode of the file it replaces.
std::optional<Meldung> DateiSicherSchreiben(
    const std::filesystem::path& ziel, std::span<const std::uint8_t> daten);

std::optional<Meldung> DateiSicherSchreiben(
    const std::filesystem::path& ziel, std::string_view daten);

} // namespace dachvis
