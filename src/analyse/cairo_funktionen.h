// cairo, opened when the first report is made rather than at every start: with the libraries
// it draws in (fontconfig, freetype, X11, pixman) it took some 6 ms to load, at every run of the
// picture command, which for most runs writes no report.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>
#include <string>

namespace dachvis {

// Every cairo function the report uses, by its own name and type.
#define DACHVIS_CAIRO_FUNKTIONEN(X)                                                                \
    X(cairo_create)                                                                                \
    X(cairo_destroy)                                                                               \
    X(cairo_fill)                                                                                  \
    X(cairo_get_source)                                                                            \
    X(cairo_image_surface_create)                                                                  \
    X(cairo_image_surface_get_data)                                                                \
    X(cairo_image_surface_get_stride)                                                              \
    X(cairo_line_to)                                                                               \
    X(cairo_move_to)                                                                               \
    X(cairo_paint)                                                                                 \
    X(cairo_pattern_set_filter)                                                                    \
    X(cairo_pdf_surface_create_for_stream)                                                         \
    X(cairo_pdf_surface_set_metadata)                                                              \
    X(cairo_rectangle)                                                                             \
    X(cairo_restore)                                                                               \
    X(cairo_save)                                                                                  \
    X(cairo_scale)                                                                                 \
    X(cairo_select_font_face)                                                                      \
    X(cairo_set_font_size)                                                                         \
    X(cairo_set_line_width)                                                                        \
    X(cairo_set_source_rgb)                                                                        \
    X(cairo_set_source_surface)                                                                    \
    X(cairo_show_page)                                                                             \
    X(cairo_show_text)                                                                             \
    X(cairo_status)                                                                                \
    X(cairo_status_to_string)                                                                      \
    X(cairo_stroke)                                                                                \
    X(cairo_surface_destroy)                                                                       \
    X(cairo_surface_finish)                                                                        \
    X(cairo_surface_flush)                                                                         \
    X(cairo_surface_mark_dirty)                                                                    \
    X(cairo_surface_status)                                                                        \
    X(cairo_text_extents)                                                                          \
    X(cairo_translate)

struct CairoFunktionen
{
#define DACHVIS_CAIRO_ZEIGER(name) decltype(&::name) name = nullptr;
    DACHVIS_CAIRO_FUNKTIONEN(DACHVIS_CAIRO_ZEIGER)
#undef DACHVIS_CAIRO_ZEIGER
};

// The library's functions, opened at the first call and kept for the rest of the process;
// nullptr when it cannot be opened or lacks one of them, and then fehler says why.
const CairoFunktionen* CairoLaden(std::string& fehler);

} // namespace dachvis
