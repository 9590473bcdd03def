// The sentences the program makes of the core's results: one row per kind of the file
// writers, the settings file and the picture files, each with the exact German words.
#include "texte/meldungs_texte.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dachvis {
namespace {

// One expected sentence: the message handed in and the full German text that must come out. The
// text is a std::string, not a literal, because rows with an error number append the system's
// wording when the table is built.
struct TextFall
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores only.
    const char* name;
    Meldung meldung;
    std::string text;
};

// The system's own words for an error number, as the sentences end.
std::string Grund(int fehler)
{
    // Asking strerror here instead of writing the words out keeps the rows valid on systems that
    // phrase an error differently. The result is a copy, so a later strerror call cannot change
    // it.
    return std::string(": ") + std::strerror(fehler);
}

class MeldungsTexte : public testing::TestWithParam<TextFall>
{
};

// Looks at the sentence alone. The paths in the table are plain text, and no file is created for
// them.
TEST_P(MeldungsTexte, SentenceIsTheProgramsOwn)
{
    // Compares the whole string, so a changed space, umlaut or full stop fails as well as a
    // changed word.
    EXPECT_EQ(MeldungsText(GetParam().meldung), GetParam().text);
}

// The braces after the kind hold the path, the error number and the extra texts, and an empty pair
// means there is none. NichtLesbar appears twice for that reason: with ELOOP the sentence ends in
// a colon and the reason, without a number it ends at the path. Some kinds are given a path that
// their sentence leaves out: UngueltigerEintrag names only section and key, and Ausnahme passes on
// its extra text alone. The section "GE]O" shows that a bracket inside a name is printed
// unchanged.
INSTANTIATE_TEST_SUITE_P(Arten, MeldungsTexte,
    testing::Values(
        TextFall { "ZielIstOrdner", { MeldungsArt::ZielIstOrdner, "/a/Bild.BMP", { EISDIR }, {} },
            "Ziel ist ein Ordner: /a/Bild.BMP" + Grund(EISDIR) },
        TextFall { "Schreibgeschuetzt",
            { MeldungsArt::Schreibgeschuetzt, "/a/Werte.csv", { EACCES }, {} },
            "Schreibgeschützt: /a/Werte.csv" + Grund(EACCES) },
        TextFall { "OrdnerFehlt", { MeldungsArt::OrdnerFehlt, "/a/b", { ENOENT }, {} },
            "Ordner fehlt: /a/b" + Grund(ENOENT) },
        TextFall { "OrdnerSchreibgeschuetzt",
            { MeldungsArt::OrdnerSchreibgeschuetzt, "/a", { EACCES }, {} },
            "Ordner schreibgeschützt: /a" + Grund(EACCES) },
        TextFall { "KannNichtAnlegen",
            { MeldungsArt::KannNichtAnlegen, "/a/.x.XXXXXX", { ENOSPC }, {} },
            "Kann nicht anlegen: /a/.x.XXXXXX" + Grund(ENOSPC) },
        TextFall { "SchreibenFehlgeschlagen",
            { MeldungsArt::SchreibenFehlgeschlagen, "/a/x.pdf", { EFBIG }, {} },
            "Schreiben fehlgeschlagen: /a/x.pdf" + Grund(EFBIG) },
        TextFall { "NichtLesbarMitGrund",
            { MeldungsArt::NichtLesbar, "/a/Dachvis.ini", { ELOOP }, {} },
            "Nicht lesbar: /a/Dachvis.ini" + Grund(ELOOP) },
        TextFall { "NichtLesbarOhneGrund", { MeldungsArt::NichtLesbar, "/a/Dachvis.ini", {}, {} },
            "Nicht lesbar: /a/Dachvis.ini" },
        TextFall { "KeineDatei", { MeldungsArt::KeineDatei, "/a/Dachvis.ini", {}, {} },
            "Keine Datei: /a/Dachvis.ini" },
        TextFall { "Lesefehler", { MeldungsArt::Lesefehler, "/a/Dachvis.ini", {}, {} },
            "Lesefehler: /a/Dachvis.ini" },
        TextFall { "UngueltigerEintrag",
            { MeldungsArt::UngueltigerEintrag, "/a/Dachvis.ini", {}, { "GE]O", "SizeHor" } },
            "Ungültiger Eintrag: [GE]O] SizeHor" },
        TextFall { "UngueltigerAbschnitt",
            { MeldungsArt::UngueltigerAbschnitt, "/a/Dachvis.ini", {}, { "SZENARIEN" } },
            "Ungültiger Eintrag in [SZENARIEN]" },
        TextFall { "BildLeer", { MeldungsArt::BildLeer, {}, {}, {} }, "Das Bild ist leer." },
        TextFall { "BildZeilenUeberlappen", { MeldungsArt::BildZeilenUeberlappen, {}, {}, {} },
            "Die Bildzeilen überlappen sich." },
        TextFall { "BildUnvollstaendig", { MeldungsArt::BildUnvollstaendig, {}, {}, {} },
            "Die Bilddaten sind unvollständig." },
        TextFall { "BitmapZuGross", { MeldungsArt::BitmapZuGross, {}, {}, {} },
            "Das Bild ist für eine Bitmap-Datei zu groß." },
        TextFall { "BitmapOhneSpeicher", { MeldungsArt::BitmapOhneSpeicher, {}, {}, {} },
            "Zu wenig Speicher für die Bitmap-Datei." },
        TextFall { "JpegFehler",
            { MeldungsArt::JpegFehler, {}, {},
                { "Maximum supported image dimension is 65500 pixels" } },
            "JPEG-Fehler: Maximum supported image dimension is 65500 pixels" },
        TextFall { "PdfNichtErstellt",
            { MeldungsArt::PdfNichtErstellt, {}, {}, { "out of memory" } },
            "PDF nicht erstellt: out of memory" },
        TextFall { "Ausnahme", { MeldungsArt::Ausnahme, "/a/Bild.BMP", {}, { "std::bad_alloc" } },
            "std::bad_alloc" }),
    [](const testing::TestParamInfo<TextFall>& info) { return std::string(info.param.name); });

} // namespace
} // namespace dachvis
