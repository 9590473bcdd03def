#include "analyse/cairo_funktionen.h"

#include <dlfcn.h>

namespace dachvis {

namespace {

struct Geladen
{
    CairoFunktionen funktionen;
    bool da = false;
    std::string fehler;
};

Geladen Oeffnen()
{
    Geladen g;
    // By the name the library's package gives it, in the system's own library path. It stays
    // open: the process may make another report.
    void* bibliothek = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!bibliothek) {
        const char* grund = dlerror();
        g.fehler = grund ? grund : "libcairo.so.2";
        return g;
    }
#define DACHVIS_CAIRO_SUCHEN(name)                                                                 \
    g.funktionen.name = reinterpret_cast<decltype(&::name)>(dlsym(bibliothek, #name));             \
    if (!g.funktionen.name) {                                                                      \
        g.fehler = "libcairo.so.2: " #name;                                                        \
        return g;                                                                                  \
    }
    DACHVIS_CAIRO_FUNKTIONEN(DACHVIS_CAIRO_SUCHEN)
#undef DACHVIS_CAIRO_SUCHEN
    g.da = true;
    return g;
}

} // namespace

const CairoFunktionen* CairoLaden(std::string& fehler)
{
    static const Geladen geladen = Oeffnen();
    if (!geladen.da) {
        fehler = geladen.fehler;
        return nullptr;
    }
    return &geladen.funktionen;
}

} // namespace dachvis
