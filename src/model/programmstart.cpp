#include "model/programmstart.h"

#include "model/dach_modell.h"
#include "model/feld_anzeige.h"
#include "model/init_raster.h"

namespace dachvis {

void Starten(DachModell& modell, FeldAnzeige& anzeige, const TEinstellungen& werte,
    const std::function<void()>& farbenEinrichten)
{
    TDachParameter& dach = modell.Dach;
    TRaster& raster = modell.Raster();
    TIterationsParameter& iteration = modell.Iteration;

    dach.APunktHor = 0;
    dach.APunktVer = 0;

    raster.AnzHor = werte.AnzHor;
    raster.AnzVer = werte.AnzVer;
    iteration.MaxIteration = werte.MaxIteration;
    iteration.RefreshAnz = werte.RefreshAnz;
    iteration.AbbruchKriterium = werte.AbbruchKriterium;
    modell.FarbSchema = werte.FarbSchema;
    dach.SizeHor = werte.SizeHor;
    dach.SizeVer = werte.SizeVer;
    dach.APosHor = werte.APosHor;
    dach.APosVer = werte.APosVer;
    dach.Links = werte.Links;
    dach.Oben = werte.Oben;
    dach.Rechts = werte.Rechts;
    dach.Unten = werte.Unten;
    dach.APunkt = werte.APunkt;

    // Each field limits and rounds what it shows and its handler stores that back, so a value
    // shown later already sees the earlier ones in their final form. Every value is read from
    // the model just before it is shown, after the handlers before it have run.
    anzeige.WertZeigen(Feld::SizeHor, dach.SizeHor);
    anzeige.WertZeigen(Feld::SizeVer, dach.SizeVer);
    anzeige.WertZeigen(Feld::AKoordHor, dach.APosHor);
    anzeige.WertZeigen(Feld::AKoordVer, dach.APosVer);
    anzeige.WertZeigen(Feld::AnzHor, raster.AnzHor);
    anzeige.WertZeigen(Feld::AnzVer, raster.AnzVer);
    anzeige.WertZeigen(Feld::MaxIter, iteration.MaxIteration);
    anzeige.WertZeigen(Feld::Refresh, iteration.RefreshAnz);
    anzeige.WertZeigen(Feld::AbbruchKriterium, iteration.AbbruchKriterium);

    if (farbenEinrichten)
        farbenEinrichten();

    InitRaster(modell, anzeige);
}

TEinstellungen EinstellungenAusModell(const DachModell& modell)
{
    const TDachParameter& dach = modell.Dach;
    TEinstellungen werte;
    werte.AnzHor = modell.Raster().AnzHor;
    werte.AnzVer = modell.Raster().AnzVer;
    werte.MaxIteration = modell.Iteration.MaxIteration;
    werte.RefreshAnz = modell.Iteration.RefreshAnz;
    werte.AbbruchKriterium = modell.Iteration.AbbruchKriterium;
    werte.FarbSchema = modell.FarbSchema;
    werte.SizeHor = dach.SizeHor;
    werte.SizeVer = dach.SizeVer;
    werte.APosHor = dach.APosHor;
    werte.APosVer = dach.APosVer;
    werte.Links = dach.Links;
    werte.Oben = dach.Oben;
    werte.Rechts = dach.Rechts;
    werte.Unten = dach.Unten;
    werte.APunkt = dach.APunkt;
    return werte;
}

} // namespace dachvis
