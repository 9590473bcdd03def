// The name the picture export writes and the filter it leaves the dialog on.
#include "display/bild_export.h"

#include <gtest/gtest.h>
#include <string>

using namespace dachvis;

// Runs a table of typed names and chosen filters through BildExportDatei and checks the file name,
// filter and JPEG flag that come back.
TEST(BildExportDateiTest, TypedExtensionOrFilterDecides)
{
    struct Fall
    {
        std::string name;
        int filter;
        std::string datei;
        int filterDanach;
        bool jpeg;
    };
    for (const Fall& f : {
             // A typed .bmp or .jpg, whatever its case, beats the chosen filter: /tmp/Bild.bmp
             // with JpgFilter gives /tmp/Bild.BMP and moves the filter to BmpFilter. Without such
             // an ending, or with another one like .png, the filter's own ending is appended and
             // the filter stays.
             Fall { "/tmp/Bild.bmp", JpgFilter, "/tmp/Bild.BMP", BmpFilter, false },
             Fall { "/tmp/Bild.Jpg", BmpFilter, "/tmp/Bild.JPG", JpgFilter, true },
             Fall { "/tmp/Bild.JPG", JpgFilter, "/tmp/Bild.JPG", JpgFilter, true },
             Fall { "/tmp/Bild.bMp", BmpFilter, "/tmp/Bild.BMP", BmpFilter, false },
             Fall { "/tmp/Bild", JpgFilter, "/tmp/Bild.JPG", JpgFilter, true },
             Fall { "/tmp/Bild", BmpFilter, "/tmp/Bild.BMP", BmpFilter, false },
             Fall { "/tmp/Bild.png", BmpFilter, "/tmp/Bild.png.BMP", BmpFilter, false },
             Fall { "/tmp/Bild.jpeg", JpgFilter, "/tmp/Bild.jpeg.JPG", JpgFilter, true },
             // A point in a folder name is no extension of the file.
             Fall { "/tmp/a.jpg/Bild", BmpFilter, "/tmp/a.jpg/Bild.BMP", BmpFilter, false },
             Fall { "Bild.tar.jpg", BmpFilter, "Bild.tar.JPG", JpgFilter, true },
             Fall { ".bmp", JpgFilter, ".BMP", BmpFilter, false },
         }) {
        const BildExportZiel ziel = BildExportDatei(f.name, f.filter);
        // The rows share one test, so the typed name is printed to tell which one failed.
        EXPECT_EQ(ziel.Datei, f.datei) << f.name;
        EXPECT_EQ(ziel.FilterIndex, f.filterDanach) << f.name;
        EXPECT_EQ(ziel.Jpeg, f.jpeg) << f.name;
    }
}
