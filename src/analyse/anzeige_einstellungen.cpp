/*
 * Maps the overlay choices to four keys of the ANZEIGE section and back. The versions that take a
 * path load the profile and hand it to the versions that work on an IniDatei, so the rules about
 * defaults exist once. Saving changes the profile loaded from the file instead of starting with an
 * empty one.
 */
#include "analyse/anzeige_einstellungen.h"

#include "platform/ini_datei.h"
#include "platform/zahl_text.h"

namespace dachvis {

namespace {

constexpr const char* KeyIsolinien = "Isolinien";
constexpr const char* KeyAbstand = "IsolinienAbstand";
constexpr const char* KeyStrom = "Stromrichtung";
constexpr const char* KeyLegende = "Farbskala";

// A key that is not in the file reads as this, which no written value is.
constexpr const char* Fehlt = "?";

} // namespace

UeberlagerungsWahl AnzeigeEinstellungenLesen(const IniDatei& ini)
{
    // Any number other than 0 counts as on, so "2" is on. A missing key reads as "0", and text
    // that yields no number becomes 0, so both are off.
    const auto schalter = [&](const char* schluessel) {
        return ParseIntPrefix(ini.Lesen(AnzeigeSektion, schluessel, "0")).value_or(0) != 0;
    };
    UeberlagerungsWahl wahl;
    wahl.Isolinien = schalter(KeyIsolinien);
    wahl.Stromrichtung = schalter(KeyStrom);
    wahl.Legende = schalter(KeyLegende);
    const int abstand = ParseIntPrefix(ini.Lesen(AnzeigeSektion, KeyAbstand, ""))
                            .value_or(IsolinienAbstandVorgabe);
    wahl.IsolinienAbstand = IsolinienAbstandErlaubt(abstand) ? abstand : IsolinienAbstandVorgabe;
    return wahl;
}

UeberlagerungsWahl AnzeigeEinstellungenLesen(const std::filesystem::path& datei)
{
    // A file that cannot be loaded is treated like an empty profile and gives the defaults.
    return AnzeigeEinstellungenLesen(IniDatei::Laden(datei).value_or(IniDatei {}));
}

bool AnzeigeEinstellungenSchreiben(IniDatei& ini, const UeberlagerungsWahl& wahl)
{
    bool vorhanden = false;
    // One existing key is enough to force the write; otherwise going back to the defaults would
    // leave an old "1" standing.
    for (const char* schluessel : { KeyIsolinien, KeyAbstand, KeyStrom, KeyLegende })
        vorhanden = vorhanden || ini.Lesen(AnzeigeSektion, schluessel, Fehlt) != Fehlt;
    if (!vorhanden && wahl == UeberlagerungsWahl {})
        return false;
    const auto bit = [](bool an) { return an ? "1" : "0"; };
    ini.Schreiben(AnzeigeSektion, KeyIsolinien, bit(wahl.Isolinien));
    ini.Schreiben(AnzeigeSektion, KeyAbstand, std::to_string(wahl.IsolinienAbstand));
    ini.Schreiben(AnzeigeSektion, KeyStrom, bit(wahl.Stromrichtung));
    ini.Schreiben(AnzeigeSektion, KeyLegende, bit(wahl.Legende));
    return true;
}

std::optional<Meldung> AnzeigeEinstellungenSchreiben(
    const std::filesystem::path& datei, const UeberlagerungsWahl& wahl)
{
    std::optional<Meldung> fehler;
    std::optional<IniDatei> ini = IniDatei::Laden(datei, &fehler);
    // Stopping here keeps a file that could not be read from being replaced by an almost empty
    // profile.
    if (!ini)
        return fehler;
    if (!AnzeigeEinstellungenSchreiben(*ini, wahl))
        return std::nullopt;
    return ini->Speichern(datei);
}

} // namespace dachvis
