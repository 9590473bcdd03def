#include "sitzung/bericht_aufbau.h"

#include "display/farb_tabelle.h"
#include "model/dach_modell.h"
#include "stoerungen/param_umrechnung.h"
#include "stoerungen/stoerung.h"

namespace dachvis {

TBericht BerichtAufbauen(const BerichtQuelle& quelle)
{
    const DachModell& modell = *quelle.Modell;
    TBericht bericht;
    bericht.Erstellt = quelle.Erstellt;
    if (quelle.Bild.breite > 0 && quelle.Bild.hoehe > 0)
        bericht.Bild = BerichtBildAus(quelle.Bild);
    bericht.Farben = *quelle.Farben;

    BerichtEinstellungen& einstellungen = bericht.Einstellungen;
    einstellungen.Felder = quelle.FeldTexte;
    einstellungen.Zufall = quelle.Zufall;
    einstellungen.Raster = quelle.Raster;
    // The scheme box shows no text for a number outside the schemes.
    if (quelle.FarbSchemaText)
        einstellungen.FarbSchema = *quelle.FarbSchemaText;
    else if (modell.FarbSchema >= 1
        && modell.FarbSchema <= static_cast<int>(FarbSchemaTexte.size()))
        einstellungen.FarbSchema = FarbSchemaTexte[static_cast<std::size_t>(modell.FarbSchema - 1)];

    bericht.StatusText = quelle.StatusText;
    if (quelle.Stoerungen)
        bericht.Stoerungen = BerichtStoerungen(*quelle.Stoerungen,
            Massstab { modell.Dach.SizeHor, modell.Dach.SizeVer, quelle.FlaecheBreite,
                quelle.FlaecheHoehe });
    bericht.RSonde = quelle.RSonde;
    bericht.GSonde = quelle.GSonde;
    bericht.APunkt = modell.Dach.APunkt;
    bericht.Dezimalzeichen = quelle.Dezimalzeichen;
    if (quelle.Protokoll)
        bericht.SondenProtokoll = BerichtZeilen(*quelle.Protokoll);
    if (!quelle.Uebung.empty())
        bericht.Uebung = ErgebnisTabelle(quelle.Uebung);
    return bericht;
}

} // namespace dachvis
