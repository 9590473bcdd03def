#include "uebung/ergebnisse.h"

#include "display/sonden.h"
#include "platform/sichere_datei.h"

namespace dachvis {

namespace {

// Two leaks are the most an exercise hides; a scenario with more still lists two.
constexpr std::size_t LeckSpalten = 2;

std::string Zahl(double wert)
{
    return FestKomma(wert, 0, ".");
}

// A cell as CSV needs it: quoted, with doubled quotes, when it holds a separator, a quote or
// a line break (a scenario's file name may).
std::string Zelle(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string gequotet = "\"";
    for (const char c : text) {
        if (c == '"')
            gequotet += '"';
        gequotet += c;
    }
    return gequotet + '"';
}

std::string Ort(const std::optional<MeterPunkt>& ort)
{
    if (!ort)
        return ",";
    return Zahl(ort->Hor) + "," + Zahl(ort->Ver);
}

} // namespace

std::string ErgebnisseCsv(std::span<const ErgebnisZeile> zeilen)
{
    std::string text = "Nr,Übung,Art,Messungen,Zeit s,Abstand m,Tipp x m,Tipp y m,"
                       "Leck 1 x m,Leck 1 y m,Leck 2 x m,Leck 2 y m\n";
    for (const ErgebnisZeile& z : zeilen) {
        text += std::to_string(z.Nr) + ",";
        text
            += (z.Art == UebungsArt::Szenario ? Zelle(z.Szenario) : std::to_string(z.Nummer)) + ",";
        text += std::string(UebungsArtText(z.Art)) + ",";
        text += std::to_string(z.Messungen) + ",";
        text += std::to_string(RundenGerade(z.Sekunden)) + ",";
        text += (z.Abstand ? Zahl(*z.Abstand) : std::string()) + ",";
        text += Ort(z.Tipp);
        for (std::size_t k = 0; k < LeckSpalten; ++k)
            text += "," + Ort(k < z.Lecks.size() ? std::optional(z.Lecks[k]) : std::nullopt);
        text += "\n";
    }
    return text;
}

std::optional<std::string> ErgebnisseSpeichern(
    const std::filesystem::path& datei, std::span<const ErgebnisZeile> zeilen)
{
    return DateiSicherSchreiben(datei, ErgebnisseCsv(zeilen));
}

} // namespace dachvis
