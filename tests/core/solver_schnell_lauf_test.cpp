// A run on the fast form of the grid must come out exactly as the plain row-by-row run, also
// when the window changes the grid at every progress point.
#include "model/berechnung.h"
#include "model/dach_modell.h"
#include "model/kern_felder.h"
#include "model/programmstart.h"
#include "texte/status_texte.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace dachvis {
namespace {

enum class Sweepart { Einfach, Schnell };

// The window as a run sees it: every round of event processing plays the next step of a
// script of edits a user could make while watching the calculation.
class SkriptUmgebung final : public RechenUmgebung
{
public:
    SkriptUmgebung(DachModell& modell, KernFelder& felder, Sweepart art)
        : modell_(modell)
        , felder_(felder)
        , art_(art)
    { }

    bool RechnenGedrueckt() override { return gedrueckt_; }
    void RechnenLoesen() override { gedrueckt_ = false; }
    void RechnenBeschriften(RechenKnopf) override { }
    bool ZufallsReihenfolge() override { return zufall_; }
    void StatusText(const RechenStand& stand) override { status.push_back(RechenStandText(stand)); }
    void SetzeMauszeiger(Mauszeiger) override { }
    void FeldZeichnen() override { }

    void EreignisseVerarbeiten() override
    {
        TRaster& raster = modell_.Raster();
        switch (++runde_) {
        case 1:
            felder_.Eingeben(Feld::W_Links, "30");
            felder_.Eingeben(Feld::W_Apunkt, "12.5");
            break;
        case 2:
            felder_.Eingeben(Feld::AKoordHor, "9");
            felder_.Eingeben(Feld::AKoordVer, "2.5");
            break;
        case 3:
            // Disturbance cells as burning leaves them: fixed, flowing and inner edge.
            for (int x = 10; x < 20; ++x) {
                raster.Arten[RasterIndex(x, 12)] = paKonstantWert;
                raster.Werte[RasterIndex(x, 12)] = ProzentToWert(80);
                raster.Arten[RasterIndex(x, 20)] = paFliessend;
                raster.Werte[RasterIndex(x, 20)] = ProzentToWert(x);
                raster.Arten[RasterIndex(x, 25)] = paInnenRand;
            }
            break;
        case 4:
            zufall_ = true;
            break;
        case 5:
            zufall_ = false;
            felder_.Eingeben(Feld::AnzHor, "47");
            break;
        case 6: {
            // Released and pressed again: a run nested in this one, on the same fast form.
            const std::int32_t maxIteration = modell_.Iteration.MaxIteration;
            modell_.Iteration.MaxIteration = 9;
            Calculate(modell_, *this, Optionen(modell_, art_));
            modell_.Iteration.MaxIteration = maxIteration;
            gedrueckt_ = true;
            break;
        }
        case 7:
            felder_.Eingeben(Feld::W_Oben, "-20");
            break;
        default:
            break;
        }
    }

    static RechenOptionen Optionen(DachModell& modell, Sweepart art)
    {
        RechenOptionen optionen;
        optionen.Zeit = [] { return 0.0; };
        if (art == Sweepart::Schnell)
            optionen.Schnell = &modell.Schnell();
        return optionen;
    }

    std::vector<std::string> status;

private:
    DachModell& modell_;
    KernFelder& felder_;
    Sweepart art_;
    bool gedrueckt_ = true;
    bool zufall_ = false;
    int runde_ = 0;
};

struct Lauf {
    std::unique_ptr<DachModell> modell = std::make_unique<DachModell>();
    KernFelder felder { *modell };
    RechenErgebnis ergebnis;
    std::vector<std::string> status;
};

std::unique_ptr<Lauf> Rechnen(Sweepart art)
{
    auto lauf = std::make_unique<Lauf>();
    TEinstellungen werte;
    werte.AnzHor = 60;
    werte.AnzVer = 40;
    werte.MaxIteration = 90;
    werte.RefreshAnz = 7;
    werte.AbbruchKriterium = -1; // never undercut: the run ends by its limit
    Starten(*lauf->modell, lauf->felder, werte, [] { });

    SkriptUmgebung umgebung(*lauf->modell, lauf->felder, art);
    lauf->ergebnis = Calculate(*lauf->modell, umgebung, SkriptUmgebung::Optionen(*lauf->modell, art));
    lauf->status = umgebung.status;
    return lauf;
}

TEST(SchnellerLauf, EqualsThePlainRunWhateverTheWindowChangesBetweenProgressPoints)
{
    const auto einfach = Rechnen(Sweepart::Einfach);
    const auto schnell = Rechnen(Sweepart::Schnell);

    EXPECT_EQ(schnell->ergebnis.Iterationen, einfach->ergebnis.Iterationen);
    EXPECT_EQ(schnell->ergebnis.AbweichungsSumme, einfach->ergebnis.AbweichungsSumme);
    EXPECT_EQ(schnell->status, einfach->status);
    const TRaster& a = einfach->modell->Raster();
    const TRaster& b = schnell->modell->Raster();
    EXPECT_EQ(a.AnzHor, 47);
    EXPECT_TRUE(a.Werte == b.Werte) << "grid values differ";
    EXPECT_TRUE(a.Arten == b.Arten) << "cell kinds differ";
    // The script ran to its end: the nested run and the edits after it happened.
    EXPECT_GE(einfach->status.size(), 8u);
    EXPECT_EQ(a.Werte[RasterIndex(5, 0)], ProzentToWert(-20));
}

TEST(SchnellerLauf, LeavesTheGridUpToDateAfterTheRun)
{
    // The last iterations after the last progress point must reach the grid too.
    DachModell modell;
    KernFelder felder(modell);
    TEinstellungen werte;
    werte.AnzHor = 30;
    werte.AnzVer = 30;
    werte.MaxIteration = 10;
    werte.RefreshAnz = 1000;
    werte.AbbruchKriterium = -1;
    Starten(modell, felder, werte, [] { });
    const auto erwartet = std::make_unique<TRaster>(modell.Raster());
    for (int i = 0; i < 10; ++i)
        SweepZeilenweise(*erwartet, 28, 28);

    SkriptUmgebung umgebung(modell, felder, Sweepart::Schnell);
    Calculate(modell, umgebung, SkriptUmgebung::Optionen(modell, Sweepart::Schnell));
    EXPECT_TRUE(modell.Raster().Werte == erwartet->Werte);
}

} // namespace
} // namespace dachvis
