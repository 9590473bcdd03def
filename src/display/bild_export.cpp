/*
 * Settles the final name, format and filter of a picture export from the typed name, whose own
 * ending outranks the chosen filter.
 */
#include "display/bild_export.h"

#include <algorithm>
#include <cctype>

namespace dachvis {

namespace {

// The last path component's extension, point included, in upper case; empty if none.
std::string EndungGross(const std::string& name)
{
    const auto trenner = name.find_last_of('/');
    const auto start = trenner == std::string::npos ? 0 : trenner + 1;
    // A point before the last slash belongs to a folder, so "v1.2/dach" has no extension.
    const auto punkt = name.rfind('.');
    if (punkt == std::string::npos || punkt < start)
        return {};
    std::string endung = name.substr(punkt);
    std::transform(endung.begin(), endung.end(), endung.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return endung;
}

} // namespace

BildExportZiel BildExportDatei(const std::string& name, int filterIndex)
{
    BildExportZiel ziel { name, filterIndex, filterIndex == JpgFilter };
    // "dach.bmp" under JpgFilter becomes "dach.BMP" with BmpFilter, while "dach.jpeg" under
    // BmpFilter keeps its ending and becomes "dach.jpeg.BMP".
    const std::string endung = EndungGross(name);
    if (endung == ".BMP" || endung == ".JPG") {
        ziel.Datei.resize(name.size() - endung.size());
        ziel.Jpeg = endung == ".JPG";
        ziel.FilterIndex = ziel.Jpeg ? JpgFilter : BmpFilter;
    }
    ziel.Datei += ziel.Jpeg ? ".JPG" : ".BMP";
    return ziel;
}

} // namespace dachvis
