/*
 * Checks how RGB pictures are validated and turned into BMP and JPEG files. Test pictures are
 * built in memory, often with spare bytes after each row, and handed over as views; BMP results
 * are compared byte by byte, JPEG results are decoded again with libjpeg. Errors come back as an
 * optional message, so an empty result means success and ASSERT_FALSE stands for "it worked". The
 * tests that write files run in a folder of their own and also check what a refused write leaves
 * behind: the old file as it was and nothing new beside it.
 */
#include "display/bild_datei.h"
#include "display/bmp_datei.h"
#include "display/jpeg_datei.h"
#include "texte/meldungs_texte.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <jpeglib.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace dachvis {
namespace {

namespace fs = std::filesystem;

// A picture with its own pixels: each pixel's red is its column, green its row, blue the sum.
struct TestBild
{
    int breite;
    int hoehe;
    // Bytes from the start of one row to the start of the next. It must stay declared before
    // pixel, whose size is worked out from it.
    std::size_t abstand;
    std::vector<std::uint8_t> pixel;

    // The buffer is first filled with 0xEE and then only the pixels are written, so the extra
    // bytes keep that value and show up in a result that wrongly copies them. Colours keep their
    // low eight bits: column 256 has red 0 again.
    TestBild(int b, int h, std::size_t extra = 0)
        : breite(b)
        , hoehe(h)
        , abstand(3 * static_cast<std::size_t>(b) + extra)
        , pixel(abstand * static_cast<std::size_t>(h), 0xEE)
    {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < b; ++x) {
                std::uint8_t* p = &pixel[static_cast<std::size_t>(y) * abstand
                    + 3 * static_cast<std::size_t>(x)];
                p[0] = static_cast<std::uint8_t>(x);
                p[1] = static_cast<std::uint8_t>(y);
                p[2] = static_cast<std::uint8_t>(x + y);
            }
        }
    }

    // The view refers to this object's pixels and must not be used after the object is gone.
    RgbBild Ansicht() const { return { breite, hoehe, abstand, pixel }; }
};

// Puts a number together from four bytes, lowest first, as BMP headers store it: 54, 0, 0, 0 gives
// 54. The top byte is widened before the shift, as it could reach the sign bit of an int. The
// caller makes sure that o + 3 lies within the data.
std::uint32_t Lese32(const std::vector<std::uint8_t>& d, std::size_t o)
{
    return d[o] | (d[o + 1] << 8) | (d[o + 2] << 16) | (static_cast<std::uint32_t>(d[o + 3]) << 24);
}
std::uint16_t Lese16(const std::vector<std::uint8_t>& d, std::size_t o)
{
    return static_cast<std::uint16_t>(d[o] | (d[o + 1] << 8));
}

// A file that can't be opened gives an empty vector, so comparing with expected bytes fails
// instead of stopping the test.
std::vector<std::uint8_t> DateiLesen(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return { std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>() };
}

// The stream is a temporary that closes at the end of the statement, so the content is in the file
// when the function returns. An existing file is overwritten.
void DateiAnlegen(const fs::path& p, const std::string& inhalt)
{
    std::ofstream(p, std::ios::binary) << inhalt;
}

// Gives each test an empty folder whose name holds the process number and the test's name, so runs
// side by side don't meet.
class Ordner : public testing::Test
{
protected:
    void SetUp() override
    {
        ordner_ = fs::temp_directory_path()
            / ("dachvis_bild_" + std::to_string(::getpid()) + "_"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process number may have left, because some
        // tests count the files in the folder.
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
    }
    void TearDown() override
    {
        // Tests take away permissions, and one that stops early doesn't give them back. The folder
        // comes first, as it must be readable to list its entries; then the entries, so a closed
        // subfolder can be emptied too.
        fs::permissions(ordner_, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& e : fs::directory_iterator(ordner_))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(ordner_);
    }
    fs::path ordner_;
};

TEST(BildPruefen, RefusesViewsThatDoNotHoldThePicture)
{
    const TestBild bild(4, 3, 2);
    const std::span<const std::uint8_t> alles = bild.pixel;
    // The last row needs no stride after it.
    const std::size_t genau = bild.abstand * 2 + 12;
    // Rows are 3 * 4 + 2 = 14 bytes apart, so three rows need 2 * 14 + 12 = 40 bytes, though the
    // buffer holds 42.
    EXPECT_FALSE(BildPruefen({ 4, 3, bild.abstand, alles.first(genau) }));
    // The edges of the check: 39 bytes are one too few, a row length of 11 is below the 12 bytes
    // of pixels in a row, and a width or height of zero or less is an empty picture.
    const struct
    {
        RgbBild ansicht;
        MeldungsArt art;
        const char* text;
    } faelle[] = {
        { { 4, 3, bild.abstand, alles.first(genau - 1) }, MeldungsArt::BildUnvollstaendig,
            "Die Bilddaten sind unvollständig." },
        { { 4, 3, bild.abstand, {} }, MeldungsArt::BildUnvollstaendig,
            "Die Bilddaten sind unvollständig." },
        { { 4, 3, 11, alles }, MeldungsArt::BildZeilenUeberlappen,
            "Die Bildzeilen überlappen sich." },
        { { 0, 3, bild.abstand, alles }, MeldungsArt::BildLeer, "Das Bild ist leer." },
        { { 4, 0, bild.abstand, alles }, MeldungsArt::BildLeer, "Das Bild ist leer." },
        { { -4, 3, bild.abstand, alles }, MeldungsArt::BildLeer, "Das Bild ist leer." },
    };
    for (const auto& f : faelle) {
        const std::optional<Meldung> fehler = BildPruefen(f.ansicht);
        ASSERT_TRUE(fehler) << f.text;
        // The message carries nothing but its kind; the sentence is made from that by
        // MeldungsText.
        EXPECT_EQ(*fehler, (Meldung { f.art, {}, {}, {} })) << f.text;
        EXPECT_EQ(MeldungsText(*fehler), f.text);
    }
}

TEST(Bmp, HeadersAndBottomUpPaddedRows)
{
    const TestBild bild(3, 2, 5); // rows of 9 bytes, 3 of padding in the file
    std::vector<std::uint8_t> d;
    ASSERT_FALSE(BmpKodieren(bild.Ansicht(), d));

    // File header, info header and two rows of 9 bytes filled up to 12: 78 bytes. The picture's
    // own 5 spare bytes a row don't count.
    ASSERT_EQ(d.size(), 14u + 40u + 2u * 12u);
    EXPECT_EQ(d[0], 'B');
    EXPECT_EQ(d[1], 'M');
    EXPECT_EQ(Lese32(d, 2), d.size());
    EXPECT_EQ(Lese32(d, 6), 0u);
    // The pixels begin right after both headers, 14 + 40 = 54; there is no colour table at 24 bits
    // a pixel.
    EXPECT_EQ(Lese32(d, 10), 54u);
    EXPECT_EQ(Lese32(d, 14), 40u);
    EXPECT_EQ(Lese32(d, 18), 3u);
    // A positive height tells readers that the bottom row comes first, which the rows checked
    // below must match.
    EXPECT_EQ(Lese32(d, 22), 2u);
    EXPECT_EQ(Lese16(d, 26), 1);
    EXPECT_EQ(Lese16(d, 28), 24);
    EXPECT_EQ(Lese32(d, 30), 0u);
    EXPECT_EQ(Lese32(d, 34), 24u);
    for (std::size_t o = 38; o < 54; o += 4)
        EXPECT_EQ(Lese32(d, o), 0u) << o;

    // First file row: the picture's bottom row (y = 1), blue first.
    const std::vector<std::uint8_t> zeilen(d.begin() + 54, d.end());
    // Pixel x of row 1 has red x, green 1 and blue x + 1, so the first one is stored as 1, 1, 0.
    // The zeros at the end of each row are the padding, which must not hold the 0xEE of the
    // source.
    const std::vector<std::uint8_t> erwartet = {
        1, 1, 0, /**/ 2, 1, 1, /**/ 3, 1, 2, /**/ 0, 0, 0, //
        0, 0, 0, /**/ 1, 0, 1, /**/ 2, 0, 2, /**/ 0, 0, 0, //
    };
    EXPECT_EQ(zeilen, erwartet);
}

TEST(Bmp, RowLengthsForEveryPadding)
{
    // Widths 1 to 4 need 1, 2, 3 and 0 bytes of padding.
    for (int breite : { 1, 2, 3, 4, 611, 612 }) {
        const TestBild bild(breite, 2);
        std::vector<std::uint8_t> d;
        ASSERT_FALSE(BmpKodieren(bild.Ansicht(), d));
        // Rounds up to a multiple of four: width 1 goes from 3 to 4 bytes, width 611 from 1833 to
        // 1836.
        const std::size_t zeile = (3 * static_cast<std::size_t>(breite) + 3) / 4 * 4;
        EXPECT_EQ(d.size(), 54 + 2 * zeile) << breite;
        EXPECT_EQ(Lese32(d, 34), 2 * zeile) << breite;
    }
}

TEST(Bmp, InvalidPictureIsRefused)
{
    // Starts with bytes in it to show that a refused picture also empties the output, so no old
    // data can be taken for a result.
    std::vector<std::uint8_t> d { 1, 2, 3 };
    EXPECT_EQ(BmpKodieren({ 0, 0, 0, {} }, d), (Meldung { MeldungsArt::BildLeer, {}, {}, {} }));
    EXPECT_TRUE(d.empty());
}

TEST(Bmp, PictureBeyondTheFormatsSizesIsRefusedBeforeAnyPixelIsRead)
{
    // 40000 x 40000 pixels make 4.8 GB of rows, more than the file's 32-bit sizes count. The
    // view claims those bytes without having them: the size check must come first.
    const std::vector<std::uint8_t> wenig(3);
    // Worked out as size_t, since 120000 bytes a row times 40000 rows doesn't fit into 32 bits.
    const std::size_t zeile = 3 * std::size_t { 40000 };
    const RgbBild riesig { 40000, 40000, zeile, { wenig.data(), zeile * 40000 } };
    std::vector<std::uint8_t> d { 1 };
    const std::optional<Meldung> fehler = BmpKodieren(riesig, d);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(*fehler, (Meldung { MeldungsArt::BitmapZuGross, {}, {}, {} }));
    EXPECT_EQ(MeldungsText(*fehler), "Das Bild ist für eine Bitmap-Datei zu groß.");
    EXPECT_TRUE(d.empty());
}

TEST_F(Ordner, BmpFileReplacesTheOldOne)
{
    const fs::path ziel = ordner_ / "Bild.BMP";
    DateiAnlegen(ziel, "alt");
    const TestBild bild(5, 4);
    ASSERT_FALSE(BmpSchreiben(ziel, bild.Ansicht()));
    // The file must hold exactly the encoder's bytes, with nothing left of the old content.
    std::vector<std::uint8_t> erwartet;
    ASSERT_FALSE(BmpKodieren(bild.Ansicht(), erwartet));
    EXPECT_EQ(DateiLesen(ziel), erwartet);
}

// Decodes a JPEG file with libjpeg; errors end in a jump instead of exit().
struct Dekodiert
{
    // Stays false until the whole picture is decoded; after an error the other fields may be
    // filled in part.
    bool ok = false;
    int breite = 0;
    int hoehe = 0;
    int komponenten = 0;
    bool jfif = false;
    bool progressiv = false;
    // Sampling factors of the first component, brightness. 2 and 2, with the usual 1 and 1 for the
    // colour components, mean colour stored at half the size in both directions.
    int hFaktor = 0;
    int vFaktor = 0;
    // First value of the first quantisation table, which shows the quality used, or -1 if the file
    // has no such table.
    int lumaDc = 0;
    std::vector<std::uint8_t> rgb;
};

// pub must stay the first member: libjpeg knows only the pointer to it, and the error handler
// turns that pointer back into one to the whole struct to find the jump target.
struct TestFehler
{
    jpeg_error_mgr pub;
    std::jmp_buf sprung;
};

// libjpeg doesn't expect error_exit to return, so this jumps back to the setjmp in Dekodieren,
// which then returns false.
[[noreturn]] void TestFehlerAusgang(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<TestFehler*>(info->err)->sprung, 1);
}

// Kept apart from JpegLesen because of the jump: the objects with destructors belong to the
// caller, so a longjmp skips none of them, and the caller frees info whether decoding worked or
// not.
bool Dekodieren(const std::vector<std::uint8_t>& daten, jpeg_decompress_struct& info, Dekodiert& d)
{
    // Must come before the first libjpeg call that can fail. It gives 0 when called and 1 when an
    // error jumps back here.
    if (setjmp(reinterpret_cast<TestFehler*>(info.err)->sprung) != 0)
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, daten.data(), static_cast<unsigned long>(daten.size()));
    jpeg_read_header(&info, TRUE);
    d.jfif = info.saw_JFIF_marker;
    d.progressiv = info.progressive_mode;
    d.komponenten = info.num_components;
    d.hFaktor = info.comp_info[0].h_samp_factor;
    d.vFaktor = info.comp_info[0].v_samp_factor;
    d.lumaDc = info.quant_tbl_ptrs[0] ? info.quant_tbl_ptrs[0]->quantval[0] : -1;
    // Belongs between these two calls: reading the header sets a default colour space, and
    // starting the decoder fixes the choice.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output size is valid only after jpeg_start_decompress, so the buffer can't be sized
    // earlier.
    d.breite = static_cast<int>(info.output_width);
    d.hoehe = static_cast<int>(info.output_height);
    d.rgb.resize(static_cast<std::size_t>(d.breite) * static_cast<std::size_t>(d.hoehe) * 3);
    // jpeg_read_scanlines moves output_scanline on, so the row pointer is worked out anew on each
    // pass.
    while (info.output_scanline < info.output_height) {
        JSAMPROW zeile = d.rgb.data()
            + static_cast<std::size_t>(info.output_scanline) * 3
                * static_cast<std::size_t>(d.breite);
        jpeg_read_scanlines(&info, &zeile, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

Dekodiert JpegLesen(const std::vector<std::uint8_t>& daten)
{
    Dekodiert d;
    TestFehler fehler {};
    // Zeroed, so jpeg_destroy_decompress can run even when an error jumps out before the decoder
    // is set up.
    jpeg_decompress_struct info {};
    // jpeg_std_error fills in the whole handler table, so the test's own error_exit has to be set
    // after it or it would be overwritten.
    info.err = jpeg_std_error(&fehler.pub);
    fehler.pub.error_exit = TestFehlerAusgang;
    d.ok = Dekodieren(daten, info, d);
    jpeg_destroy_decompress(&info);
    return d;
}

// Four flat quarters: red top left, green top right, blue bottom left, white bottom right.
TestBild Viertel(int b, int h)
{
    // One spare byte a row: an encoder that took the rows as packed would drift by a byte with
    // each row and mix up the colours.
    TestBild bild(b, h, 1);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < b; ++x) {
            std::uint8_t* p = &bild.pixel[static_cast<std::size_t>(y) * bild.abstand
                + 3 * static_cast<std::size_t>(x)];
            const bool rechts = x >= b / 2;
            const bool unten = y >= h / 2;
            // White needs all three channels, so the bottom right quarter appears in each of the
            // conditions. With an odd width the right half is the larger: of 611 columns, 305 are
            // left and 306 right.
            p[0] = (!rechts && !unten) || (rechts && unten) ? 255 : 0;
            p[1] = (rechts && !unten) || (rechts && unten) ? 255 : 0;
            p[2] = (!rechts && unten) || (rechts && unten) ? 255 : 0;
        }
    }
    return bild;
}

TEST(Jpeg, BaselineJfifOfTheRightSizeAndColours)
{
    const TestBild bild = Viertel(611, 522);
    std::vector<std::uint8_t> daten;
    ASSERT_FALSE(JpegKodieren(bild.Ansicht(), daten));
    ASSERT_GT(daten.size(), 2u);
    EXPECT_EQ(daten[0], 0xFF);
    EXPECT_EQ(daten[1], 0xD8);
    // A baseline frame header (SOF0) and no progressive one (SOF2).
    bool sof0 = false;
    bool sof2 = false;
    // Searching all the bytes works because JPEG puts a zero after an 0xFF within the compressed
    // data, so these pairs don't arise there by chance.
    for (std::size_t i = 0; i + 1 < daten.size(); ++i) {
        sof0 = sof0 || (daten[i] == 0xFF && daten[i + 1] == 0xC0);
        sof2 = sof2 || (daten[i] == 0xFF && daten[i + 1] == 0xC2);
    }
    EXPECT_TRUE(sof0);
    EXPECT_FALSE(sof2);

    const Dekodiert d = JpegLesen(daten);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.breite, 611);
    EXPECT_EQ(d.hoehe, 522);
    EXPECT_EQ(d.komponenten, 3);
    EXPECT_TRUE(d.jfif);
    EXPECT_FALSE(d.progressiv);
    // Brightness at 2 x 2 means colour at a quarter of the pixels.
    EXPECT_EQ(d.hFaktor, 2);
    EXPECT_EQ(d.vFaktor, 2);
    EXPECT_EQ(d.lumaDc, 3); // the standard table's 16 scaled to quality 90

    // The middle of each quarter keeps its colour: rows run top down and red comes first.
    const auto farbe = [&](int x, int y) {
        const std::size_t o = (static_cast<std::size_t>(y) * 611 + static_cast<std::size_t>(x)) * 3;
        return std::vector<int> { d.rgb[o], d.rgb[o + 1], d.rgb[o + 2] };
    };
    // JPEG changes values a little, so each channel may be off by up to 8. The points lie far from
    // the edges between the quarters, where colours blur.
    const auto nahe = [](const std::vector<int>& ist, std::vector<int> soll) {
        for (int k = 0; k < 3; ++k)
            if (std::abs(ist[static_cast<std::size_t>(k)] - soll[static_cast<std::size_t>(k)]) > 8)
                return false;
        return true;
    };
    EXPECT_TRUE(nahe(farbe(150, 130), { 255, 0, 0 }));
    EXPECT_TRUE(nahe(farbe(450, 130), { 0, 255, 0 }));
    EXPECT_TRUE(nahe(farbe(150, 390), { 0, 0, 255 }));
    EXPECT_TRUE(nahe(farbe(450, 390), { 255, 255, 255 }));
}

TEST(Jpeg, LargePictureGrowsTheBuffer)
{
    // Noise compresses badly, so the bytes outgrow the first buffer several times.
    TestBild bild(800, 600);
    // A fixed start value gives the same noise in each run, so the size of the file doesn't vary.
    // The top byte is taken, as the low bits of such a generator repeat quickly.
    std::uint32_t z = 12345;
    for (auto& b : bild.pixel) {
        z = z * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(z >> 24);
    }
    std::vector<std::uint8_t> daten;
    ASSERT_FALSE(JpegKodieren(bild.Ansicht(), daten));
    EXPECT_GT(daten.size(), 256u * 1024u);
    // The end marker FF D9 must be the last two bytes: the vector is cut to what was really
    // written, without the unused rest of the buffer.
    EXPECT_EQ(daten[daten.size() - 2], 0xFF);
    EXPECT_EQ(daten[daten.size() - 1], 0xD9);
    const Dekodiert d = JpegLesen(daten);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.breite, 800);
    EXPECT_EQ(d.hoehe, 600);
}

TEST(Jpeg, LibjpegErrorIsReportedNotFatal)
{
    // Wider than libjpeg's largest dimension, 65500: jpeg_start_compress fails.
    const TestBild bild(70000, 1);
    std::vector<std::uint8_t> daten { 1 };
    const auto fehler = JpegKodieren(bild.Ansicht(), daten);
    ASSERT_TRUE(fehler);
    // libjpeg's own words are carried as they are, and the sentence names them.
    EXPECT_EQ(fehler->Art, MeldungsArt::JpegFehler);
    ASSERT_EQ(fehler->Namen.size(), 1u);
    // Looks only for the limit, as the wording around it is libjpeg's.
    EXPECT_NE(fehler->Namen[0].find("65500"), std::string::npos) << fehler->Namen[0];
    EXPECT_EQ(MeldungsText(*fehler), "JPEG-Fehler: " + fehler->Namen[0]);
    EXPECT_TRUE(daten.empty());
    // The library is usable afterwards.
    const TestBild klein(8, 8);
    EXPECT_FALSE(JpegKodieren(klein.Ansicht(), daten));
}

TEST_F(Ordner, JpegErrorLeavesTheOldFile)
{
    const fs::path ziel = ordner_ / "Bild.JPG";
    DateiAnlegen(ziel, "alt");
    const TestBild bild(70000, 1);
    EXPECT_TRUE(JpegSchreiben(ziel, bild.Ansicht()));
    EXPECT_EQ(DateiLesen(ziel), std::vector<std::uint8_t>({ 'a', 'l', 't' }));
    // The old picture is the single entry, so a failed write leaves no half-made file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 1);
}

TEST_F(Ordner, JpegFileIsWrittenAndReplacesTheOldOne)
{
    const fs::path ziel = ordner_ / "Bild.JPG";
    DateiAnlegen(ziel, "alt");
    const TestBild bild = Viertel(64, 48);
    ASSERT_FALSE(JpegSchreiben(ziel, bild.Ansicht()));
    // Decoding what is on disk shows a complete JPEG, where bytes left from the old text would not
    // be one.
    const Dekodiert d = JpegLesen(DateiLesen(ziel));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.breite, 64);
    EXPECT_EQ(d.hoehe, 48);
}

enum class Format { Bmp, Jpeg };

// Lets the permission test run unchanged for both writers, which must treat the target in the same
// way.
std::optional<Meldung> Schreiben(Format f, const fs::path& ziel, const RgbBild& bild)
{
    return f == Format::Bmp ? BmpSchreiben(ziel, bild) : JpegSchreiben(ziel, bild);
}

TEST_F(Ordner, ProtectedTargetOrNewFileInAProtectedFolderIsRefused)
{
    const TestBild bild(16, 16);
    for (Format f : { Format::Bmp, Format::Jpeg }) {
        const fs::path datei = ordner_ / "geschuetzt";
        DateiAnlegen(datei, "alt");
        fs::permissions(
            datei, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // The folder is writable here, so the file could be replaced by renaming another over it
        // in spite of its own protection. The writer must refuse all the same.
        EXPECT_TRUE(Schreiben(f, datei, bild.Ansicht()));
        EXPECT_EQ(DateiLesen(datei), std::vector<std::uint8_t>({ 'a', 'l', 't' }));
        fs::permissions(datei, fs::perms::owner_write, fs::perm_options::add);

        const fs::path zu = ordner_ / "zu";
        fs::create_directories(zu);
        DateiAnlegen(zu / "Bild", "alt");
        DateiAnlegen(zu / "Fest", "alt");
        fs::permissions(
            zu / "Fest", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // Without the write bit the folder lets existing files be opened but none be created,
        // renamed or deleted, so a writer that needs a second file beside the target can't work
        // here.
        fs::permissions(zu, fs::perms::owner_read | fs::perms::owner_exec);
        // A writable file in the protected folder is written in place; a protected file
        // and a new file are refused.
        EXPECT_FALSE(Schreiben(f, zu / "Bild", bild.Ansicht()));
        EXPECT_TRUE(Schreiben(f, zu / "Fest", bild.Ansicht()));
        EXPECT_TRUE(Schreiben(f, zu / "Neu", bild.Ansicht()));
        // Opened again before the checks, so a failing one can't leave the folder closed, and so
        // it can be removed at the end.
        fs::permissions(zu, fs::perms::owner_all);
        const auto neu = DateiLesen(zu / "Bild");
        ASSERT_GE(neu.size(), 2u);
        // The first byte tells that the new picture really replaced the text: B begins a BMP, 0xFF
        // a JPEG.
        EXPECT_EQ(neu[0], f == Format::Bmp ? 'B' : 0xFF);
        EXPECT_EQ(DateiLesen(zu / "Fest"), std::vector<std::uint8_t>({ 'a', 'l', 't' }));
        EXPECT_FALSE(fs::exists(zu / "Neu"));
        // Just Bild and Fest are left, so neither the refused writes nor the one in place left
        // another file behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(zu), fs::directory_iterator()), 2);
        // Both targets go before the next format, because DateiAnlegen could not overwrite a
        // protected file left from this pass.
        fs::remove_all(zu);
        fs::remove(datei);
    }
}

} // namespace
} // namespace dachvis
