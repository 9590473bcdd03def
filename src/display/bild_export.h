// Which file the picture export writes: the typed extension or the chosen filter decides
// between bitmap and JPEG, and the written name always ends in ".BMP" or ".JPG".
#pragma once

#include <string>

namespace dachvis {

// The save dialog's filter entries, counted from 1 as the dialog shows them.
inline constexpr int BmpFilter = 1;
inline constexpr int JpgFilter = 2;

struct BildExportZiel
{
    std::string Datei; // the name to write, with ".BMP" or ".JPG"
    int FilterIndex = BmpFilter; // the dialog's filter after the save
    bool Jpeg = false;
};

// A typed ".bmp" or ".jpg" (any letter case) on the last path component chooses the format,
// switches the filter to match and is replaced by its upper-case form; any other extension,
// or none, stays and the chosen filter decides which one is appended. A filter index other
// than JpgFilter counts as the bitmap entry.
BildExportZiel BildExportDatei(const std::string& name, int filterIndex);

} // namespace dachvis
