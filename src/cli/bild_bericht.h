// The report of the picture command: the roof it built, gathered as the window would show it
// after its first activation (both probes at their corners).
#pragma once

#include "analyse/bericht.h"
#include "analyse/leck_karte.h"
#include "display/bild_datei.h"
#include "display/farb_tabelle.h"
#include "model/feld_anzeige.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace dachvis {

struct BildAuftrag;
class DachModell;
class TStoerungsListe;

// bild is the picture the command drew, at the size of the paint area the disturbances were
// burnt for; status the solver's final text, if it ran; karte the leak map drawn in bild and
// messungen its readings, when --lecksuche was given.
TBericht KommandoBericht(const BildAuftrag& auftrag, const DachModell& modell,
    const TFarbTabelle& farben, const std::array<std::string, FeldAnzahl>& feldTexte,
    const TStoerungsListe* stoerungen, const std::optional<std::string>& status,
    const RgbBild& bild, const LeckKarte* karte = nullptr,
    std::span<const SondenMessung> messungen = {});

} // namespace dachvis
