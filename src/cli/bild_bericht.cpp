#include "cli/bild_bericht.h"

#include "cli/bild_kommando.h"
#include "display/sonden.h"
#include "model/dach_modell.h"
#include "stoerungen/param_umrechnung.h"
#include "stoerungen/stoerung.h"

#include <ctime>

namespace dachvis {

TBericht KommandoBericht(const BildAuftrag& auftrag, const DachModell& modell,
    const TFarbTabelle& farben, const std::array<std::string, FeldAnzahl>& feldTexte,
    const TStoerungsListe* stoerungen, const std::optional<std::string>& status,
    const RgbBild& bild)
{
    TBericht bericht;
    bericht.Erstellt = std::time(nullptr);
    bericht.Bild = BerichtBildAus(bild);
    bericht.Farben = farben;
    bericht.Einstellungen.Felder = feldTexte;
    bericht.Einstellungen.Zufall = auftrag.Zufall;
    bericht.Einstellungen.Raster = auftrag.Raster;
    // The scheme box shows no text for a number outside the six schemes.
    if (modell.FarbSchema >= 1 && modell.FarbSchema <= static_cast<int>(FarbSchemaTexte.size()))
        bericht.Einstellungen.FarbSchema
            = FarbSchemaTexte[static_cast<std::size_t>(modell.FarbSchema - 1)];
    bericht.StatusText = status.value_or(std::string());
    if (stoerungen)
        bericht.Stoerungen = BerichtStoerungen(*stoerungen,
            Massstab { modell.Dach.SizeHor, modell.Dach.SizeVer, auftrag.Breite, auftrag.Hoehe });
    SondeAnEcke(
        bericht.RSonde, SondenArt::R, modell.Raster(), modell.Dach.SizeHor, modell.Dach.SizeVer);
    SondeAnEcke(
        bericht.GSonde, SondenArt::G, modell.Raster(), modell.Dach.SizeHor, modell.Dach.SizeVer);
    bericht.APunkt = modell.Dach.APunkt;
    return bericht;
}

} // namespace dachvis
