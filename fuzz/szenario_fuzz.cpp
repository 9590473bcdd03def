// Scenario files and the list of the last scenarios. The input is a paint-area size (two
// bytes each side) and the file's bytes.
#include "fuzz_eingabe.h"
#include "stoerungen/stoerung.h"
#include "szenario/szenario.h"
#include "szenario/szenario_umrechnung.h"
#include "szenario/zuletzt_geoeffnet.h"
#include "temp_ordner.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace dachvis;
    using namespace dachvis::fuzz;

    Eingabe eingabe(daten, groesse);
    const int w = eingabe.U16();
    const int h = eingabe.U16();
    const std::string text(eingabe.Rest());

    const SzenarioLeseErgebnis gelesen = SzenarioLesen(text, "f.dach");
    if (gelesen.Fehler) {
        // A refused file gives nothing, and the message says where.
        FUZZ_PRUEFEN(gelesen.Szenario == TSzenario {});
        FUZZ_PRUEFEN(gelesen.Fehler->Datei == "f.dach");
        FUZZ_PRUEFEN(gelesen.Fehler->Zahlen.size() == 1 && gelesen.Fehler->Zahlen[0] >= 1);
    } else {
        for (const SzenarioStoerung& s : gelesen.Szenario.Stoerungen) {
            FUZZ_PRUEFEN(s.Art <= 4);
            FUZZ_PRUEFEN(s.Rund <= 1);
        }
        // What was read is written so that it reads back as the same numbers.
        const SzenarioLeseErgebnis wieder = SzenarioLesen(SzenarioText(gelesen.Szenario), "g");
        FUZZ_PRUEFEN(!wieder.Fehler);
        FUZZ_PRUEFEN(wieder.Szenario == gelesen.Szenario);

        TStoerungsListe liste;
        const Massstab massstab { gelesen.Szenario.SizeHor.value_or(15.0),
            gelesen.Szenario.SizeVer.value_or(10.0), w, h };
        const ParLadeErgebnis geladen = StoerungenAusSzenario(gelesen.Szenario, liste, massstab);
        FUZZ_PRUEFEN(liste.Anzahl <= MaxStoerungen);
        FUZZ_PRUEFEN(static_cast<std::size_t>(geladen.Geladen + geladen.Ausgelassen)
            == gelesen.Szenario.Stoerungen.size());
    }

    // The same bytes as a settings file: the last scenarios are never more than five, each
    // without a line break.
    const std::filesystem::path ini = TempOrdner() / "Dachvis.ini";
    DateiFuellen(ini, text);
    const std::vector<std::string> zuletzt = ZuletztLesen(ini);
    FUZZ_PRUEFEN(zuletzt.size() <= MaxZuletzt);
    for (const std::string& name : zuletzt)
        FUZZ_PRUEFEN(!name.empty() && name.find('\n') == std::string::npos);
    return 0;
}
