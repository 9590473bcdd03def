// Reports read back with the poppler tools (pdfinfo, pdftotext, pdfimages), which know nothing
// of how the program writes them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace dachvis::test {

// Standard output of a shell command.
inline std::string Ausgabe(const std::string& befehl)
{
    std::string text;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    if (!rohr)
        return text;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
        text.append(puffer, n);
    ::pclose(rohr);
    return text;
}

inline std::string Zitiert(const std::filesystem::path& pfad)
{
    return "'" + pfad.string() + "'";
}

// The value of one "Name: value" line of pdfinfo, blanks trimmed; empty when missing.
inline std::string PdfInfo(const std::filesystem::path& pdf, const std::string& name)
{
    std::istringstream zeilen(Ausgabe("pdfinfo " + Zitiert(pdf) + " 2>/dev/null"));
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (zeile.rfind(name + ":", 0) != 0)
            continue;
        const auto anfang = zeile.find_first_not_of(' ', name.size() + 1);
        return anfang == std::string::npos ? std::string() : zeile.substr(anfang);
    }
    return {};
}

inline int PdfSeiten(const std::filesystem::path& pdf)
{
    const std::string seiten = PdfInfo(pdf, "Pages");
    return seiten.empty() ? 0 : std::stoi(seiten);
}

// Every run of blanks squeezed to one, as the texts below are.
inline std::string Gequetscht(const std::string& roh)
{
    std::string text;
    for (const char c : roh) {
        if (c == ' ' && (text.empty() || text.back() == ' ' || text.back() == '\n'))
            continue;
        if (c == '\n' && !text.empty() && text.back() == ' ')
            text.pop_back();
        text += c;
    }
    return text;
}

// The text of one page (or, with seite 0, of all) in the order it was written, each run of
// blanks squeezed to one, so that a table row reads as one line of words.
inline std::string PdfText(const std::filesystem::path& pdf, int seite = 0)
{
    std::string befehl = "pdftotext -raw -enc UTF-8 ";
    if (seite > 0)
        befehl += "-f " + std::to_string(seite) + " -l " + std::to_string(seite) + " ";
    return Gequetscht(Ausgabe(befehl + Zitiert(pdf) + " - 2>/dev/null"));
}

// True when one line of the text is exactly zeile.
inline bool HatZeile(const std::string& text, const std::string& zeile)
{
    return ("\n" + text + "\n").find("\n" + zeile + "\n") != std::string::npos;
}

struct PdfBildEintrag
{
    int seite = 0;
    int breite = 0;
    int hoehe = 0;
    std::string farbe;
};

// The images pdfimages -list finds, in order.
inline std::vector<PdfBildEintrag> PdfBilder(const std::filesystem::path& pdf)
{
    std::vector<PdfBildEintrag> bilder;
    std::istringstream zeilen(Ausgabe("pdfimages -list " + Zitiert(pdf) + " 2>/dev/null"));
    std::string zeile;
    // Two lines of heading.
    std::getline(zeilen, zeile);
    std::getline(zeilen, zeile);
    while (std::getline(zeilen, zeile)) {
        std::istringstream spalten(zeile);
        PdfBildEintrag bild;
        int nummer = 0;
        std::string art;
        if (spalten >> bild.seite >> nummer >> art >> bild.breite >> bild.hoehe >> bild.farbe)
            bilder.push_back(bild);
    }
    return bilder;
}

// The first image of the file as pdfimages writes it out (PPM or PGM): its size and its
// pixels as top-down rows of red, green and blue bytes. Empty when there is none.
struct PdfPixel
{
    int breite = 0;
    int hoehe = 0;
    std::vector<std::uint8_t> rgb;
};

inline PdfPixel PdfBildPixel(const std::filesystem::path& pdf, const std::filesystem::path& ordner)
{
    const std::filesystem::path praefix = ordner / "pdfbild";
    Ausgabe("pdfimages -f 1 -l 1 " + Zitiert(pdf) + " " + Zitiert(praefix) + " 2>/dev/null");
    PdfPixel bild;
    for (const char* endung : { "-000.ppm", "-000.pgm" }) {
        std::ifstream ein(praefix.string() + endung, std::ios::binary);
        if (!ein)
            continue;
        std::string magie;
        int hoechst = 0;
        ein >> magie >> bild.breite >> bild.hoehe >> hoechst;
        ein.get();
        const std::vector<std::uint8_t> roh { std::istreambuf_iterator<char>(ein),
            std::istreambuf_iterator<char>() };
        if (magie == "P6") {
            bild.rgb = roh;
        } else {
            for (const std::uint8_t grau : roh)
                bild.rgb.insert(bild.rgb.end(), { grau, grau, grau });
        }
        break;
    }
    return bild;
}

} // namespace dachvis::test
