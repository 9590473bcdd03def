/*
 * Copies what a finished run of the picture command holds into one source record and lets
 * BerichtAufbauen make the report from it. Model, colours and disturbances go in by address, so
 * they must stay alive until the call returns. Both probes are placed from the model's grid and
 * roof size, so the model has to be set up beforehand.
 */
#include "cli/bild_bericht.h"

#include "cli/bild_kommando.h"
#include "display/sonden.h"
#include "model/dach_modell.h"
#include "sitzung/bericht_aufbau.h"
#include "stoerungen/param_umrechnung.h"
#include "stoerungen/stoerung.h"

#include <ctime>

namespace dachvis {

TBericht KommandoBericht(const BildAuftrag& auftrag, const DachModell& modell,
    const TFarbTabelle& farben, const std::array<std::string, FeldAnzahl>& feldTexte,
    const TStoerungsListe* stoerungen, const std::optional<std::string>& status,
    const RgbBild& bild, const LeckKarte* karte, std::span<const SondenMessung> messungen)
{
    BerichtQuelle quelle;
    quelle.Erstellt = std::time(nullptr);
    quelle.Modell = &modell;
    quelle.Farben = &farben;
    quelle.Bild = bild;
    quelle.FlaecheBreite = auftrag.Breite;
    quelle.FlaecheHoehe = auftrag.Hoehe;
    quelle.FeldTexte = feldTexte;
    quelle.Zufall = auftrag.Zufall;
    quelle.Raster = auftrag.Raster;
    // Without a solver run there is no status, and the record gets an empty text.
    quelle.StatusText = status.value_or(std::string());
    quelle.Stoerungen = stoerungen;
    // As the window shows them after its first activation.
    SondeAnEcke(
        quelle.RSonde, SondenArt::R, modell.Raster(), modell.Dach.SizeHor, modell.Dach.SizeVer);
    SondeAnEcke(
        quelle.GSonde, SondenArt::G, modell.Raster(), modell.Dach.SizeHor, modell.Dach.SizeVer);
    quelle.Leckkarte = karte;
    quelle.Messungen = messungen;
    return BerichtAufbauen(quelle);
}

} // namespace dachvis
