// The report of what is on screen, put together in one place for the window and the picture
// command: each gathers what it shows into a BerichtQuelle, this makes the report of it.
#pragma once

#include "analyse/bericht.h"
#include "analyse/leck_karte.h"
#include "analyse/mess_protokoll.h"
#include "display/bild_datei.h"
#include "display/sonden.h"
#include "uebung/ergebnisse.h"

#include <array>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dachvis {

class DachModell;
class TStoerungsListe;

struct BerichtQuelle
{
    std::time_t Erstellt = 0;
    const DachModell* Modell = nullptr;
    const TFarbTabelle* Farben = nullptr;
    // The picture as drawn; none when there is nothing drawn yet.
    RgbBild Bild {};
    // The paint area the disturbances' pixels belong to.
    int FlaecheBreite = 0;
    int FlaecheHoehe = 0;
    std::array<std::string, FeldAnzahl> FeldTexte;
    bool Zufall = false;
    bool Raster = false;
    // The scheme as the settings column shows it (a typed text stays as typed); without it,
    // the name of the model's scheme number.
    std::optional<std::string> FarbSchemaText;
    std::string StatusText;
    const TStoerungsListe* Stoerungen = nullptr;
    TSonde RSonde;
    TSonde GSonde;
    std::string Dezimalzeichen = ".";
    const std::vector<MessEintrag>* Protokoll = nullptr;
    std::span<const ErgebnisZeile> Uebung;
    // The leak map the picture shows, when one does, and the readings it was computed from;
    // the report then gets the map's page with the picture and the readings.
    const LeckKarte* Leckkarte = nullptr;
    std::span<const SondenMessung> Messungen;
    // Where the readings came from, for the page's text ("aus Datei …"); empty for none said.
    std::string MessungenHerkunft;
};

// The line the report's map page says under the picture: the 90 % area, the most likely point
// and the count of readings, numbers with the decimal separator given.
std::string LeckkartenBerichtText(const LeckKarte& karte, std::size_t messungen, double sizeHor,
    double sizeVer, const std::string& dezimal);

TBericht BerichtAufbauen(const BerichtQuelle& quelle);

} // namespace dachvis
