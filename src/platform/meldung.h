// What the core has to tell: a kind, with the file and the numbers it concerns. The sentence
// is made from it at the edge (MeldungsText), in one wording, where it can be translated.
#pragma once

#include <string>
#include <vector>

namespace dachvis {

enum class MeldungsArt {
    // Datei could not be read.
    DateiNichtGeoeffnet,
    // Datei could not be written; an existing one is untouched.
    DateiNichtErstellt,
    // A file held more disturbances than the list takes. Zahlen: in the file, loaded, left out.
    StoerungenAusgelassen,
    // A scenario file larger than any scenario.
    SzenarioZuGross,
    // Scenario files, each at line Zahlen[0] of Datei:
    // a line that is neither a section nor key=value;
    ZeileUnlesbar,
    // Namen: key, value (cut short) — the value is no number, or no whole number;
    KeineZahl,
    KeineGanzeZahl,
    // Namen: section, key — the section lacks the key;
    EintragFehlt,
    // Namen: the value (cut short) — the kind of a disturbance is not 0 to 4.
    ArtAusserhalb,
    // Datei could not be written because a value is no finite number.
    NichtEndlich,
    // The safe replacement of a file refused or failed, each with the path concerned as Datei
    // and the system's error number as Zahlen[0]: the target is a folder, it or its folder is
    // write-protected, the folder is missing, the temporary file could not be made, a write
    // failed.
    ZielIstOrdner,
    Schreibgeschuetzt,
    OrdnerFehlt,
    OrdnerSchreibgeschuetzt,
    KannNichtAnlegen,
    SchreibenFehlgeschlagen,
    // A settings file that exists but cannot be read; Zahlen[0], when present, the system's
    // error number. Datei is no regular file. Reading it broke off.
    NichtLesbar,
    KeineDatei,
    Lesefehler,
    // Namen: section, key — a settings entry that could not be read back as written.
    UngueltigerEintrag,
    // Namen: section — one of the section's entries could not be written.
    UngueltigerAbschnitt,
    // Pictures that cannot be written: no pixel, rows that overlap, fewer bytes than rows.
    BildLeer,
    BildZeilenUeberlappen,
    BildUnvollstaendig,
    // Too large for a bitmap file's 32-bit sizes; memory ran out for one.
    BitmapZuGross,
    BitmapOhneSpeicher,
    // Namen: libjpeg's own message.
    JpegFehler,
    // Namen: cairo's own message.
    PdfNichtErstellt,
    // Namen: the text of an exception the writer did not expect, told as it is.
    Ausnahme,
};

struct Meldung
{
    MeldungsArt Art {};
    std::string Datei;
    std::vector<long long> Zahlen;
    std::vector<std::string> Namen;

    friend bool operator==(const Meldung&, const Meldung&) = default;
};

} // namespace dachvis
