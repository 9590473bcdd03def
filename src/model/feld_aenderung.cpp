#include "model/feld_aenderung.h"

#include "model/dach_modell.h"
#include "model/init_raster.h"

#include <algorithm>

namespace dachvis {

namespace {

// Stores a resistance; above the limit the field is made to show the limit too, which runs
// this handler once more, nested, with the limit.
void ProzentSpeichern(double& ziel, double wert, FeldAnzeige& anzeige, Feld feld)
{
    ziel = wert;
    if (wert <= MaxProzent)
        return;
    ziel = MaxProzent;
    anzeige.WertZeigen(feld, MaxProzent);
}

// Edge cells are written by position only. A cell outside the arrays (the right edge of a
// grid without columns would be column -1, that is the last cell of the row above) is skipped.
void WertSetzen(TRaster& raster, int x, int y, RasterWert wert)
{
    if (ImFeld(x, y))
        raster.Werte[RasterIndex(x, y)] = wert;
}

void SpalteSetzen(TRaster& raster, int x, double prozent)
{
    const RasterWert wert = ProzentToWert(prozent);
    for (int y = 1; y + 2 <= raster.AnzVer; ++y)
        WertSetzen(raster, x, y, wert);
}

void ZeileSetzen(TRaster& raster, int y, double prozent)
{
    const RasterWert wert = ProzentToWert(prozent);
    for (int x = 0; x < raster.AnzHor; ++x)
        WertSetzen(raster, x, y, wert);
}

bool IstAbflussPunkt(const TRaster& raster, int x, int y)
{
    return ImFeld(x, y) && raster.Arten[RasterIndex(x, y)] == paAbflussPunkt;
}

void AbflussPunktEntfernen(TRaster& raster, const TDachParameter& dach)
{
    const int i = RasterIndex(dach.APunktHor, dach.APunktVer);
    raster.Arten[i] = paFrei;
    raster.Werte[i] = dach.APunktAltWert;
}

// The drain point goes only onto a free cell; an edge or disturbance cell keeps its kind and
// the grid has no drain point until the next position edit or rebuild.
void AbflussPunktSetzen(TRaster& raster, TDachParameter& dach)
{
    if (!ImFeld(dach.APunktHor, dach.APunktVer))
        return;
    const int i = RasterIndex(dach.APunktHor, dach.APunktVer);
    if (raster.Arten[i] != paFrei)
        return;
    dach.APunktAltWert = raster.Werte[i];
    raster.Arten[i] = paAbflussPunkt;
    raster.Werte[i] = ProzentToWert(dach.APunkt);
}

} // namespace

void LinksGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert)
{
    ProzentSpeichern(modell.Dach.Links, wert, anzeige, Feld::W_Links);
    SpalteSetzen(modell.Raster(), 0, modell.Dach.Links);
}

void ObenGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert)
{
    ProzentSpeichern(modell.Dach.Oben, wert, anzeige, Feld::W_Oben);
    ZeileSetzen(modell.Raster(), 0, modell.Dach.Oben);
}

void RechtsGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert)
{
    ProzentSpeichern(modell.Dach.Rechts, wert, anzeige, Feld::W_Rechts);
    SpalteSetzen(modell.Raster(), modell.Raster().AnzHor - 1, modell.Dach.Rechts);
}

void UntenGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert)
{
    ProzentSpeichern(modell.Dach.Unten, wert, anzeige, Feld::W_Unten);
    TRaster& raster = modell.Raster();
    if (raster.AnzVer > 0)
        ZeileSetzen(raster, raster.AnzVer - 1, modell.Dach.Unten);
}

void APunktGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert)
{
    TDachParameter& dach = modell.Dach;
    ProzentSpeichern(dach.APunkt, wert, anzeige, Feld::W_Apunkt);
    // The kind is not looked at: a drain point in column or row 0 lies on an edge and is left
    // alone, anywhere else the cell is written even if the drain point has been moved away.
    if (dach.APunktHor < 1 || dach.APunktVer < 1 || !ImFeld(dach.APunktHor, dach.APunktVer))
        return;
    TRaster& raster = modell.Raster();
    const int i = RasterIndex(dach.APunktHor, dach.APunktVer);
    dach.APunktAltWert = raster.Werte[i];
    raster.Werte[i] = ProzentToWert(dach.APunkt);
}

void SizeHorGeaendert(DachModell& modell, double wert)
{
    modell.Dach.SizeHor = wert;
}

void SizeVerGeaendert(DachModell& modell, double wert)
{
    modell.Dach.SizeVer = wert;
}

void APosHorGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert)
{
    TDachParameter& dach = modell.Dach;
    TRaster& raster = modell.Raster();
    dach.APosHor = wert;
    if (dach.APunktHor >= 1 && IstAbflussPunkt(raster, dach.APunktHor, dach.APunktVer))
        AbflussPunktEntfernen(raster, dach);
    dach.APunktHor = MeterZuZelle(raster.AnzHor, dach.APosHor, dach.SizeHor);
    if (dach.APunktVer < 1 || dach.APunktHor < 1)
        return;
    AbflussPunktSetzen(raster, dach);
    anzeige.NeuZeichnen();
}

void APosVerGeaendert(DachModell& modell, FeldAnzeige& anzeige, double wert)
{
    TDachParameter& dach = modell.Dach;
    TRaster& raster = modell.Raster();
    dach.APosVer = wert;
    if (dach.APunktVer >= 1 && IstAbflussPunkt(raster, dach.APunktHor, dach.APunktVer))
        AbflussPunktEntfernen(raster, dach);
    dach.APunktVer = MeterZuZelle(raster.AnzVer, dach.APosVer, dach.SizeVer);
    AbflussPunktSetzen(raster, dach);
    anzeige.NeuZeichnen();
}

void AnzHorGeaendert(DachModell& modell, FeldAnzeige& anzeige, std::int32_t wert)
{
    modell.Raster().AnzHor = std::min(wert, MaxRasterPunkte);
    InitRaster(modell, anzeige);
    anzeige.NeuZeichnen();
}

void AnzVerGeaendert(DachModell& modell, FeldAnzeige& anzeige, std::int32_t wert)
{
    modell.Raster().AnzVer = std::min(wert, MaxRasterPunkte);
    InitRaster(modell, anzeige);
    anzeige.NeuZeichnen();
}

void MaxIterationGeaendert(DachModell& modell, std::int32_t wert)
{
    modell.Iteration.MaxIteration = wert;
}

void RefreshAnzGeaendert(DachModell& modell, std::int32_t wert)
{
    if (wert > 0)
        modell.Iteration.RefreshAnz = wert;
}

void AbbruchKriteriumGeaendert(DachModell& modell, double wert)
{
    modell.Iteration.AbbruchKriterium = wert;
}

void FeldGeaendert(DachModell& modell, FeldAnzeige& anzeige, Feld feld, double wert)
{
    switch (feld) {
    case Feld::SizeHor:
        return SizeHorGeaendert(modell, wert);
    case Feld::SizeVer:
        return SizeVerGeaendert(modell, wert);
    case Feld::AKoordHor:
        return APosHorGeaendert(modell, anzeige, wert);
    case Feld::AKoordVer:
        return APosVerGeaendert(modell, anzeige, wert);
    case Feld::W_Links:
        return LinksGeaendert(modell, anzeige, wert);
    case Feld::W_Oben:
        return ObenGeaendert(modell, anzeige, wert);
    case Feld::W_Rechts:
        return RechtsGeaendert(modell, anzeige, wert);
    case Feld::W_Unten:
        return UntenGeaendert(modell, anzeige, wert);
    case Feld::W_Apunkt:
        return APunktGeaendert(modell, anzeige, wert);
    case Feld::AnzHor:
        return AnzHorGeaendert(modell, anzeige, GanzzahlFuerFeld(wert));
    case Feld::AnzVer:
        return AnzVerGeaendert(modell, anzeige, GanzzahlFuerFeld(wert));
    case Feld::MaxIter:
        return MaxIterationGeaendert(modell, GanzzahlFuerFeld(wert));
    case Feld::Refresh:
        return RefreshAnzGeaendert(modell, GanzzahlFuerFeld(wert));
    case Feld::AbbruchKriterium:
        return AbbruchKriteriumGeaendert(modell, wert);
    }
}

} // namespace dachvis
