/*
 * Writes pictures with the program's own BMP and JPEG writers and loads them back through Qt as an
 * independent reader. Both tests convert a picture to RGB888, pass it on through Ansicht and
 * compare the loaded result: exactly for BMP, within limits for the lossy JPEG.
 */
#include "display/bmp_datei.h"
#include "display/jpeg_datei.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dachvis {
namespace {

// A picture with a different colour in every pixel.
QImage Muster(int w, int h)
{
    QImage bild(w, h, QImage::Format_RGB32);
    // Pixel (2, 1), for example, gets red 14, green 13 and blue 5, so swapped channels or rows
    // show up.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bild.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 13) & 0xFF, (x + 3 * y) & 0xFF));
    return bild;
}

// The pixels as the writers take them, from a picture such as BildPuffer.
RgbBild Ansicht(const QImage& rgb888)
{
    // Refers to the picture's own memory, so rgb888 must outlive the write. The line length goes
    // along because lines may be padded.
    return { rgb888.width(), rgb888.height(), static_cast<std::size_t>(rgb888.bytesPerLine()),
        { rgb888.constBits(), static_cast<std::size_t>(rgb888.sizeInBytes()) } };
}

class BildDateiQt : public testing::TestWithParam<int>
{
};

TEST_P(BildDateiQt, BitmapLoadsBackPixelForPixel)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const int breite = GetParam();
    const QImage bild = Muster(breite, 522);
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    const std::string pfad = QDir(ordner.path()).filePath("Bild.BMP").toStdString();
    // The writers return something that tests true on failure, hence the FALSE.
    ASSERT_FALSE(BmpSchreiben(pfad, Ansicht(rgb)));

    QImage geladen;
    ASSERT_TRUE(geladen.load(QString::fromStdString(pfad), "BMP"));
    ASSERT_EQ(geladen.size(), bild.size());
    EXPECT_EQ(geladen.convertToFormat(QImage::Format_RGB32), bild);
}

// BMP rows are filled up to a multiple of four bytes. At three bytes a pixel these widths need 1,
// 2, 3, 3 and 0 filling bytes.
INSTANTIATE_TEST_SUITE_P(Breiten, BildDateiQt, testing::Values(1, 2, 3, 611, 612));

TEST(BildDateiQtJpeg, LoadsWithItsSizeAndColours)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QImage bild(611, 522, QImage::Format_RGB32);
    bild.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 261; ++y)
        for (int x = 0; x < 611; ++x)
            bild.setPixel(x, y, qRgb(255, 255, 0));
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    const std::string pfad = QDir(ordner.path()).filePath("Bild.JPG").toStdString();
    ASSERT_FALSE(JpegSchreiben(pfad, Ansicht(rgb)));

    QImage geladen;
    ASSERT_TRUE(geladen.load(QString::fromStdString(pfad), "JPG"));
    EXPECT_EQ(geladen.size(), QSize(611, 522));
    // Both samples lie far from the colour border at row 261, where JPEG blurs.
    const QColor oben = geladen.pixelColor(300, 100);
    const QColor unten = geladen.pixelColor(300, 400);
    EXPECT_GT(oben.red(), 240);
    EXPECT_GT(oben.green(), 240);
    EXPECT_LT(oben.blue(), 20);
    EXPECT_LT(unten.red(), 20);
    EXPECT_LT(unten.green(), 20);
    EXPECT_GT(unten.blue(), 230);
}

} // namespace
} // namespace dachvis
