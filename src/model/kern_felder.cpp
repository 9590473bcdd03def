/*
 * Sorts each field into one of two arrays by its kind and links fields and model in both
 * directions. A changed field's OnChange passes its value to FeldGeaendert with this object as the
 * display, so a handler that corrects the value re-enters through WertZeigen before the first
 * change has finished. The model is held by reference and must outlive this object.
 */
#include "model/kern_felder.h"

#include "model/dach_modell.h"
#include "model/feld_aenderung.h"
#include "model/feld_grenzen.h"

#include <cassert>

namespace dachvis {

KernFelder::KernFelder(DachModell& modell)
    : modell_(modell)
{
    for (int n = 0; n < FeldAnzahl; ++n) {
        const auto feld = static_cast<Feld>(n);
        if (IstGanzzahlFeld(feld)) {
            Int(feld).MinValue = GanzzahlMin(feld);
            Int(feld).MaxValue = GanzzahlMax(feld);
        } else {
            // No lower limit is passed on; W_Links gets 100, SizeHor 0 for unlimited.
            Real(feld).MaxValue = FeldGrenzen(feld).Max;
        }
    }

    for (int n = 0; n < FeldAnzahl; ++n) {
        const auto feld = static_cast<Feld>(n);
        if (IstGanzzahlFeld(feld)) {
            // The integer widens to double exactly, so FeldGeaendert converts it back unchanged.
            Int(feld).OnChange
                = [this, feld] { FeldGeaendert(modell_, *this, feld, Int(feld).Value()); };
        } else {
            Real(feld).OnChange
                = [this, feld] { FeldGeaendert(modell_, *this, feld, Real(feld).Value()); };
        }
    }
}

void KernFelder::WertZeigen(Feld feld, double wert)
{
    // An integer field drops decimals first: 2.9 arrives as 2.
    if (IstGanzzahlFeld(feld))
        Int(feld).SetValue(GanzzahlFuerFeld(wert));
    else
        Real(feld).SetValue(wert);
}

void KernFelder::Eingeben(Feld feld, const std::string& text)
{
    if (IstGanzzahlFeld(feld))
        Int(feld).SetText(text);
    else
        Real(feld).SetText(text);
}

std::string KernFelder::Text(Feld feld) const
{
    return IstGanzzahlFeld(feld) ? int_[Nummer(feld)].Text() : real_[Nummer(feld)].Text();
}

double KernFelder::Value(Feld feld) const
{
    return IstGanzzahlFeld(feld) ? int_[Nummer(feld)].Value() : real_[Nummer(feld)].Value();
}

RealFeld& KernFelder::Real(Feld feld)
{
    // A wrong kind would still index validly, but reach an entry without limits or handler.
    assert(!IstGanzzahlFeld(feld) && "an integer field has no real field");
    return real_[Nummer(feld)];
}

IntFeld& KernFelder::Int(Feld feld)
{
    assert(IstGanzzahlFeld(feld) && "a real field has no integer field");
    return int_[Nummer(feld)];
}

} // namespace dachvis
