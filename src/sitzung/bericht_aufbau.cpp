/*
 * Puts a report together from what a BerichtQuelle holds and points to. BerichtAufbauen takes over
 * the plain values and fills the picture, disturbances, probe log, exercise table and leak map
 * page only when the source has them. The sentence on the map page comes from
 * LeckkartenBerichtText, which puts the map's numbers into a text template.
 */
#include "sitzung/bericht_aufbau.h"

#include "display/farb_tabelle.h"
#include "display/sonden.h"
#include "model/dach_modell.h"
#include "platform/text_vorlage.h"
#include "stoerungen/param_umrechnung.h"
#include "stoerungen/stoerung.h"

namespace dachvis {

TBericht BerichtAufbauen(const BerichtQuelle& quelle)
{
    // Modell and Farben must be set, as both are read without a check; Stoerungen, Protokoll and
    // Leckkarte may be null.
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
    else
        einstellungen.FarbSchema = FarbSchemaName(modell.FarbSchema);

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
    // A map with any other status gets no page. bericht.Bild has to be filled before this point,
    // because the page copies its picture from there.
    if (quelle.Leckkarte && quelle.Leckkarte->Status == LeckStatus::Fertig) {
        BerichtLeckkarte seite;
        // The picture drawn holds the map over the field.
        seite.Bild = bericht.Bild;
        seite.Text = LeckkartenBerichtText(*quelle.Leckkarte, quelle.Messungen.size(),
            modell.Dach.SizeHor, modell.Dach.SizeVer, quelle.Dezimalzeichen);
        if (!quelle.MessungenHerkunft.empty())
            seite.Text += " " + quelle.MessungenHerkunft;
        seite.Messungen.assign(quelle.Messungen.begin(), quelle.Messungen.end());
        bericht.Leckkarte = std::move(seite);
    }
    return bericht;
}

std::string LeckkartenBerichtText(const LeckKarte& karte, std::size_t messungen, double sizeHor,
    double sizeVer, const std::string& dezimal)
{
    const RasterPunkt& p = karte.Wahrscheinlichster;
    // The middle of the point's cell, where a probe reads it.
    const auto mitte = [](int c, std::int32_t n, double groesse) {
        // Half a cell leads to the middle: index 4 of 10 cells over 200 m gives 4.5 * 200 / 10 =
        // 90 m. Without cells the result is 0 instead of a division by zero.
        return n > 0 ? (c + 0.5) * groesse / n : 0.0;
    };
    // The singular has its own template, since the other would give "1 Messungen".
    const std::string anzahl = messungen == 1
        ? TextVorlage("Bericht", "1 Messung")
        : Einsetzen(TextVorlage("Bericht", "%1 Messungen"), { std::to_string(messungen) });
    return Einsetzen(TextVorlage("Bericht",
                         "90 % der Wahrscheinlichkeit auf %1 m²; am wahrscheinlichsten bei %2 m / "
                         "%3 m (%4)."),
        { FestKomma(karte.Flaeche90, 0, dezimal),
            FestKomma(mitte(p.Spalte, karte.AnzHor, sizeHor), 0, dezimal),
            FestKomma(mitte(p.Zeile, karte.AnzVer, sizeVer), 0, dezimal), anzahl });
}

} // namespace dachvis
