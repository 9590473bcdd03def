// dachvis-bild: the field picture of a settings file, without a window.
#include "cli/bild_kommando.h"
#include "cli/englisch_modul.h"
#include "platform/sprache.h"
#include "platform/text_vorlage.h"

#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <malloc.h>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The English texts from the module beside the program (the build tree) or in its library
// folder (installed), found from where the program itself lies and nowhere else. Without the
// module the command speaks German, its own language.
void EnglischLaden()
{
    std::error_code fehler;
    const std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (fehler)
        return;
    const std::filesystem::path ordner = programm.parent_path();
    for (const std::filesystem::path& modul :
        { ordner / DACHVIS_MODUL_RELATIV / dachvis::EnglischModul,
            ordner / dachvis::EnglischModul }) {
        // Stays open: the translation's code runs until the process ends.
        void* geladen = dlopen(modul.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!geladen)
            continue;
        const auto einstieg = reinterpret_cast<dachvis::EnglischEinstiegFunktion>(
            dlsym(geladen, dachvis::EnglischEinstieg));
        dachvis::TextUebersetzer uebersetzer;
        if (einstieg && einstieg(&uebersetzer)) {
            dachvis::TexteUebersetzen(std::move(uebersetzer));
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Memory freed stays with the process for its next allocations instead of going back to
    // the system at once, in one pool for all threads: the picture and its file are made in
    // what the solve had, and each buffer of the picture in the one before, whose pages are
    // already there. Touching fresh pages was a good part of a direct solve's run (some 2 ms
    // per megabyte once the system has lent them elsewhere).
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_ARENA_MAX, 1);

    // Its messages in the language of the desktop's locale, as a command's are.
    if (dachvis::SpracheDerUmgebung() == dachvis::Sprache::Englisch)
        EnglischLaden();

    const std::vector<std::string> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int ergebnis = dachvis::BildKommando(argumente, std::cout, std::cerr);
    dachvis::TexteUebersetzen({});
    return ergebnis;
}
