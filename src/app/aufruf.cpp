/*
 * Turns the command-line arguments into one of three outcomes and builds the texts for the two
 * that end without a window, printing nothing itself.
 */
#include "app/aufruf.h"

#include "platform/text_vorlage.h"

#include <algorithm>

namespace dachvis {

ProgrammAufruf AufrufLesen(std::span<const std::string_view> argumente)
{
    // Compares whole arguments, so "--version=1" or "--Help" counts as not given.
    const auto gegeben = [&](std::string_view option) {
        return std::find(argumente.begin(), argumente.end(), option) != argumente.end();
    };
    if (gegeben("--help") || gegeben("--hilfe"))
        return ProgrammAufruf::Hilfe;
    if (gegeben("--version"))
        return ProgrammAufruf::Version;
    // An empty list ends here, and so does a file name or a Qt option: nothing is rejected as
    // unknown, and "Dach.par --version" still yields Version because the position does not matter.
    return ProgrammAufruf::Starten;
}

std::string ProgrammVersionsText()
{
    return std::string("dachvis ") + DACHVIS_VERSION + "\n";
}

std::string ProgrammHilfeText()
{
    return TextVorlage("Aufruf",
        "Aufruf: dachvis [Qt-Optionen] [DATEI.dach | DATEI.par]\n"
        "Zeigt den Widerstandsverlauf eines Flachdachs zur Leckstelle als Falschfarbenbild.\n"
        "Ohne Argumente öffnet sich das Programmfenster; es liest seine Einstellungen aus\n"
        "Dachvis.ini im aktuellen Ordner und schreibt sie beim Beenden dorthin.\n"
        "Eine genannte Datei öffnet es danach: ein Szenario (.dach) oder Störungen (.par).\n"
        "  --version           Version des Programms\n"
        "  --help, --hilfe     diese Hilfe\n"
        "Dazu die Optionen von Qt, z. B. -platform NAME oder -style NAME.\n"
        "Bilder und Berichte ohne Fenster: dachvis-bild --help\n");
}

} // namespace dachvis
