#include "display/jpeg_datei.h"

#include "platform/sichere_datei.h"

#include <csetjmp>
#include <cstdio>
#include <exception>
#include <new>

// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace dachvis {

namespace {

// libjpeg's own error handler ends the process. Ours keeps the message and jumps back to the
// compressing function; the frames in between are libjpeg's C code and our callbacks, which
// hold nothing that needs destroying when the jump passes over them.
struct Fehlerstelle
{
    jpeg_error_mgr pub {};
    std::jmp_buf sprung {};
    char text[JMSG_LENGTH_MAX] {};
};

[[noreturn]] void FehlerAusgang(j_common_ptr info)
{
    auto* stelle = reinterpret_cast<Fehlerstelle*>(info->err);
    (*info->err->format_message)(info, stelle->text);
    std::longjmp(stelle->sprung, 1);
}

// Warnings would go to stderr; the program keeps no log.
void MeldungVerwerfen(j_common_ptr) { }

// Collects the compressed bytes in a vector that grows as libjpeg fills it.
struct SpeicherZiel
{
    jpeg_destination_mgr pub {};
    std::vector<std::uint8_t>* daten = nullptr;
};

constexpr std::size_t AnfangsPuffer = std::size_t { 64 } * 1024;

// Grows the buffer to at least `groesse` bytes; false when memory runs out. Nothing may throw
// through libjpeg's C frames, so the exception ends here.
bool Vergroessern(SpeicherZiel& ziel, std::size_t groesse) noexcept
{
    try {
        ziel.daten->resize(groesse);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void ZielAnfangen(j_compress_ptr info)
{
    auto* ziel = reinterpret_cast<SpeicherZiel*>(info->dest);
    if (!Vergroessern(*ziel, AnfangsPuffer))
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    ziel->pub.next_output_byte = ziel->daten->data();
    ziel->pub.free_in_buffer = ziel->daten->size();
}

boolean ZielVoll(j_compress_ptr info)
{
    auto* ziel = reinterpret_cast<SpeicherZiel*>(info->dest);
    // libjpeg calls this with the whole buffer full; free_in_buffer is not to be trusted.
    const std::size_t voll = ziel->daten->size();
    if (!Vergroessern(*ziel, 2 * voll))
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 1);
    ziel->pub.next_output_byte = ziel->daten->data() + voll;
    ziel->pub.free_in_buffer = ziel->daten->size() - voll;
    return TRUE;
}

void ZielBeenden(j_compress_ptr info)
{
    auto* ziel = reinterpret_cast<SpeicherZiel*>(info->dest);
    ziel->daten->resize(ziel->daten->size() - ziel->pub.free_in_buffer);
}

// Runs the whole compression; false after a libjpeg error, whose message is then in fehler.
// The compression object belongs to the caller, so its contents stay well defined across the
// jump back from the error handler, and this function holds nothing a jump could skip.
bool Komprimieren(
    const RgbBild& bild, jpeg_compress_struct& info, SpeicherZiel& ziel, Fehlerstelle& fehler)
{
    info.err = jpeg_std_error(&fehler.pub);
    fehler.pub.error_exit = FehlerAusgang;
    fehler.pub.output_message = MeldungVerwerfen;

    if (setjmp(fehler.sprung) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }

    jpeg_create_compress(&info);
    ziel.pub.init_destination = ZielAnfangen;
    ziel.pub.empty_output_buffer = ZielVoll;
    ziel.pub.term_destination = ZielBeenden;
    info.dest = &ziel.pub;

    info.image_width = static_cast<JDIMENSION>(bild.breite);
    info.image_height = static_cast<JDIMENSION>(bild.hoehe);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW zeile = const_cast<JSAMPLE*>(
            bild.pixel.data() + static_cast<std::size_t>(info.next_scanline) * bild.zeilenAbstand);
        jpeg_write_scanlines(&info, &zeile, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

std::optional<Meldung> JpegKodieren(const RgbBild& bild, std::vector<std::uint8_t>& datei)
{
    datei.clear();
    if (auto fehler = BildPruefen(bild))
        return fehler;
    SpeicherZiel ziel;
    ziel.daten = &datei;
    Fehlerstelle fehler;
    jpeg_compress_struct info {};
    if (!Komprimieren(bild, info, ziel, fehler)) {
        datei.clear();
        return Meldung { MeldungsArt::JpegFehler, {}, {}, { fehler.text } };
    }
    return std::nullopt;
}

std::optional<Meldung> JpegSchreiben(const std::filesystem::path& ziel, const RgbBild& bild)
{
    try {
        std::vector<std::uint8_t> datei;
        if (auto fehler = JpegKodieren(bild, datei))
            return fehler;
        return DateiSicherSchreiben(ziel, datei);
    } catch (const std::exception& e) {
        return Meldung { MeldungsArt::Ausnahme, ziel.string(), {}, { e.what() } };
    }
}

} // namespace dachvis
