// The fourteen number fields of the settings column in memory, wired to the model's
// handlers: the program's field behaviour without a window, for start-up and tests.
#pragma once

#include "model/feld_anzeige.h"
#include "platform/zahl_feld.h"

#include <array>
#include <string>

namespace dachvis {

class DachModell;

class KernFelder final : public FeldAnzeige
{
public:
    // Sets the limits of the settings column and connects each field to its handler.
    explicit KernFelder(DachModell& modell);
    KernFelder(const KernFelder&) = delete;
    KernFelder& operator=(const KernFelder&) = delete;

    void WertZeigen(Feld feld, double wert) override;
    void NeuZeichnen() override { ++NeuZeichnenAnforderungen; }

    // Replaces a field's whole text, as typing or pasting does.
    void Eingeben(Feld feld, const std::string& text);
    std::string Text(Feld feld) const;
    double Value(Feld feld) const;

    RealFeld& Real(Feld feld);
    IntFeld& Int(Feld feld);

    int NeuZeichnenAnforderungen = 0;

private:
    static constexpr std::size_t Nummer(Feld feld) { return static_cast<std::size_t>(feld); }

    DachModell& modell_;
    // Indexed by Feld; only the entries of the field's own kind are used.
    std::array<RealFeld, FeldAnzahl> real_;
    std::array<IntFeld, FeldAnzahl> int_;
};

} // namespace dachvis
