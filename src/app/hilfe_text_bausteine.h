// The building blocks of the built-in help texts: the formats of title, headings, body text,
// emphasis and warnings, and a builder that strings paragraphs together. Every language's
// text is made of the same blocks, so that the help looks the same whichever one is shown.
#pragma once

#include "platform/rtf_text.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace dachvis::hilfe {

inline constexpr Farbe Dunkelblau = Rgb(0, 0, 128);
inline constexpr Farbe Dunkelrot = Rgb(160, 0, 0);

inline TZeichenformat Titel()
{
    TZeichenformat f;
    f.Fett = true;
    f.Halbpunkte = 28;
    f.Textfarbe = Dunkelblau;
    return f;
}

inline TZeichenformat Ueberschrift()
{
    TZeichenformat f;
    f.Fett = true;
    f.Halbpunkte = 22;
    f.Textfarbe = Dunkelblau;
    return f;
}

inline TZeichenformat Normal()
{
    TZeichenformat f;
    f.Halbpunkte = 20;
    return f;
}

// Names the user finds on the screen: buttons, menu entries, probes.
inline TZeichenformat Betont()
{
    TZeichenformat f = Normal();
    f.Fett = true;
    return f;
}

inline TZeichenformat Hinweis()
{
    TZeichenformat f = Normal();
    f.Fett = true;
    f.Textfarbe = Dunkelrot;
    return f;
}

struct Stueck
{
    std::string_view text;
    TZeichenformat format;
};

class Hilfetext
{
public:
    Hilfetext& Absatz(
        std::initializer_list<Stueck> stuecke, TAusrichtung ausrichtung = TAusrichtung::Blocksatz)
    {
        TAbsatz absatz;
        absatz.Ausrichtung = ausrichtung;
        for (const auto& s : stuecke)
            TextAnhaengen(absatz, s.text, s.format);
        text_.Absaetze.push_back(std::move(absatz));
        return *this;
    }
    Hilfetext& Leerzeile() { return Absatz({}, TAusrichtung::Links); }
    Hilfetext& Abschnitt(std::string_view ueberschrift)
    {
        Leerzeile();
        return Absatz({ { ueberschrift, Ueberschrift() } }, TAusrichtung::Links);
    }
    TFormatText Fertig() { return std::move(text_); }

private:
    TFormatText text_;
};

// The text of each language; EingebauterHilfetext picks one.
TFormatText DeutscherHilfetext();
TFormatText EnglischerHilfetext();

} // namespace dachvis::hilfe
