// The settings file, read once when the program starts and written once when it ends. Each
// capability reads its own section from it at its start and puts its section back at the end;
// only the last step touches the disk.
#pragma once

#include "platform/ini_datei.h"

#include <filesystem>
#include <optional>
#include <string>

namespace dachvis {

class EinstellungsSpeicher
{
public:
    // Reads the file. A missing file is an empty one; a file that exists but cannot be read
    // is never written over, since it may hold more than the program knows.
    explicit EinstellungsSpeicher(std::filesystem::path datei);

    const IniDatei& Ini() const { return ini_; }
    IniDatei& Ini() { return ini_; }
    bool Lesbar() const { return lesbar_; }

    // Writes every section safely (temporary file and rename). Nothing for a file that could
    // not be read; what went wrong on failure, the file on disk then as it was.
    std::optional<Meldung> Speichern() const;

private:
    std::filesystem::path datei_;
    IniDatei ini_;
    bool lesbar_ = false;
};

} // namespace dachvis
