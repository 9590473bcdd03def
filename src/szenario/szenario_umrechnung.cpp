/*
 * Carries a roof between the program's model and its scenario form, in both directions. For
 * saving, the settings are copied and each disturbance's pixels become metres; for loading, the
 * metres become pixels again and refill the list. The remaining values leave either as texts for
 * the number fields or merged into a settings record. The scale passed in decides the pixels, so
 * one scenario gives different records in paint areas of different size.
 */
#include "szenario/szenario_umrechnung.h"

#include "stoerungen/stoerung.h"

#include <algorithm>

namespace dachvis {

TSzenario SzenarioAusModell(
    const TEinstellungen& werte, const TStoerungsListe& liste, const Massstab& massstab)
{
    TSzenario s;
    // Each optional is filled here, so loading a scenario made from the model replaces all of
    // these values and keeps none that the program held.
    s.SizeHor = werte.SizeHor;
    s.SizeVer = werte.SizeVer;
    s.APosHor = werte.APosHor;
    s.APosVer = werte.APosVer;
    s.Links = werte.Links;
    s.Oben = werte.Oben;
    s.Rechts = werte.Rechts;
    s.Unten = werte.Unten;
    s.APunkt = werte.APunkt;
    s.AnzHor = werte.AnzHor;
    s.AnzVer = werte.AnzVer;
    s.MaxIteration = werte.MaxIteration;
    s.RefreshAnz = werte.RefreshAnz;
    s.AbbruchKriterium = werte.AbbruchKriterium;
    s.FarbSchema = werte.FarbSchema;

    // The list counts its records from 1, while the scenario's vector counts from 0.
    for (int k = 1; k <= liste.InGebrauch(); ++k) {
        const TStoerung& st = liste.Stoerung(k);
        const ParamWerte m = ParamAusStoerung(st, massstab);
        SzenarioStoerung z;
        z.Art = st.Art;
        // A PAR record may hold any number; burning takes all but 0 as round, and that is
        // what the roof's computation sees.
        z.Rund = st.Rund != 0 ? 1 : 0;
        z.X1 = m.X1;
        z.Y1 = m.Y1;
        z.X2 = m.X2;
        z.Y2 = m.Y2;
        z.Widerstand = st.Widerstand;
        s.Stoerungen.push_back(z);
    }
    return s;
}

ParLadeErgebnis StoerungenAusSzenario(
    const TSzenario& szenario, TStoerungsListe& liste, const Massstab& m)
{
    const int anzahl = static_cast<int>(
        std::min<std::size_t>(szenario.Stoerungen.size(), static_cast<std::size_t>(MaxStoerungen)));
    // The count starts at 0 and follows each stored record, so when the loop ends it equals the
    // number taken over, also for a scenario without disturbances.
    liste.Anzahl = 0;
    for (int k = 1; k <= anzahl; ++k) {
        const SzenarioStoerung& z = szenario.Stoerungen[static_cast<std::size_t>(k - 1)];
        TStoerung st;
        st.Art = z.Art;
        st.Rund = z.Rund;
        // With W = 400 and SizeHor = 10, an X1 of 2.5 m becomes pixel 100. Columns scale by W and
        // SizeHor, rows by H and SizeVer.
        st.X1 = PixelAusMeter(z.X1, m.W, m.SizeHor);
        st.Y1 = PixelAusMeter(z.Y1, m.H, m.SizeVer);
        st.X2 = PixelAusMeter(z.X2, m.W, m.SizeHor);
        st.Y2 = PixelAusMeter(z.Y2, m.H, m.SizeVer);
        st.Widerstand = z.Widerstand;
        liste.Stoerung(k) = st;
        liste.Anzahl = static_cast<std::uint8_t>(k);
    }
    // Records count from 1, so 0 stands for no selection; an old index could point past the new,
    // shorter list.
    liste.Selektiert = 0;

    ParLadeErgebnis ergebnis;
    ergebnis.Geladen = anzahl;
    // The cap keeps the cast to int in range. With 103 records and a limit of 100, Geladen is 100
    // and Ausgelassen 3.
    ergebnis.Ausgelassen = static_cast<int>(std::min<std::size_t>(
        szenario.Stoerungen.size() - static_cast<std::size_t>(anzahl), 0x7FFFFFFF));
    return ergebnis;
}

std::vector<FeldEingabe> SzenarioEingaben(const TSzenario& s)
{
    std::vector<FeldEingabe> eingaben;
    // An empty optional adds no entry, so the field of a value the scenario does not name is left
    // out of the result.
    const auto real = [&](Feld feld, const std::optional<double>& wert) {
        if (wert)
            eingaben.push_back({ feld, ZahlText(*wert) });
    };
    const auto ganz = [&](Feld feld, const std::optional<std::int32_t>& wert) {
        if (wert)
            eingaben.push_back({ feld, std::to_string(*wert) });
    };
    real(Feld::SizeHor, s.SizeHor);
    real(Feld::SizeVer, s.SizeVer);
    real(Feld::AKoordHor, s.APosHor);
    real(Feld::AKoordVer, s.APosVer);
    ganz(Feld::AnzHor, s.AnzHor);
    ganz(Feld::AnzVer, s.AnzVer);
    ganz(Feld::MaxIter, s.MaxIteration);
    ganz(Feld::Refresh, s.RefreshAnz);
    real(Feld::AbbruchKriterium, s.AbbruchKriterium);
    real(Feld::W_Links, s.Links);
    real(Feld::W_Oben, s.Oben);
    real(Feld::W_Rechts, s.Rechts);
    real(Feld::W_Unten, s.Unten);
    real(Feld::W_Apunkt, s.APunkt);
    return eingaben;
}

// The settings come in by value, so the caller's own record stays as it was. Unlike
// SzenarioEingaben, this also takes over the colour scheme.
TEinstellungen MitSzenario(TEinstellungen werte, const TSzenario& s)
{
    werte.SizeHor = s.SizeHor.value_or(werte.SizeHor);
    werte.SizeVer = s.SizeVer.value_or(werte.SizeVer);
    werte.APosHor = s.APosHor.value_or(werte.APosHor);
    werte.APosVer = s.APosVer.value_or(werte.APosVer);
    werte.Links = s.Links.value_or(werte.Links);
    werte.Oben = s.Oben.value_or(werte.Oben);
    werte.Rechts = s.Rechts.value_or(werte.Rechts);
    werte.Unten = s.Unten.value_or(werte.Unten);
    werte.APunkt = s.APunkt.value_or(werte.APunkt);
    werte.AnzHor = s.AnzHor.value_or(werte.AnzHor);
    werte.AnzVer = s.AnzVer.value_or(werte.AnzVer);
    werte.MaxIteration = s.MaxIteration.value_or(werte.MaxIteration);
    werte.RefreshAnz = s.RefreshAnz.value_or(werte.RefreshAnz);
    werte.AbbruchKriterium = s.AbbruchKriterium.value_or(werte.AbbruchKriterium);
    werte.FarbSchema = s.FarbSchema.value_or(werte.FarbSchema);
    return werte;
}

} // namespace dachvis
