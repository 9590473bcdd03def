/*
 * Keeps the list of recent scenario files in numbered keys of one settings section. Each path
 * overload loads the profile and hands it to the overload working in memory; writing then saves
 * the changed profile. ZuletztVorne works on the list alone, so its result must still be written.
 */
#include "szenario/zuletzt_geoeffnet.h"

#include "platform/ini_datei.h"
#include "szenario/ini_zeilen.h"

#include <algorithm>

namespace dachvis {

namespace {

std::string Schluessel(std::size_t nummer)
{
    return "Datei" + std::to_string(nummer);
}

bool Schreibbar(std::string_view datei)
{
    return !datei.empty() && datei.find_first_of("\r\n") == std::string_view::npos;
}

} // namespace

std::vector<std::string> ZuletztLesen(const std::filesystem::path& ini)
{
    const std::optional<IniDatei> datei = IniDatei::Laden(ini);
    if (!datei)
        return {};
    return ZuletztLesen(*datei);
}

std::vector<std::string> ZuletztLesen(const IniDatei& datei)
{
    const IniGliederung g = IniGliedern(datei.Inhalt());
    std::vector<std::string> liste;
    for (std::size_t n = 1; n <= MaxZuletzt; ++n) {
        const IniEintrag* e = IniSuchen(g, ZuletztAbschnitt, Schluessel(n));
        // Of equal entries the first stays, which is the newest: with the same path under Datei1
        // and Datei3, it appears once, at the place of Datei1.
        if (e && !e->Wert.empty() && std::find(liste.begin(), liste.end(), e->Wert) == liste.end())
            liste.push_back(e->Wert);
    }
    return liste;
}

std::optional<Meldung> ZuletztSchreiben(
    const std::filesystem::path& ini, const std::vector<std::string>& liste)
{
    std::optional<Meldung> fehler;
    std::optional<IniDatei> datei = IniDatei::Laden(ini, &fehler);
    if (!datei)
        return fehler;
    if (!ZuletztSchreiben(*datei, liste))
        return Meldung { MeldungsArt::UngueltigerAbschnitt, ini.string(), {},
            { std::string(ZuletztAbschnitt) } };
    return datei->Speichern(ini);
}

bool ZuletztSchreiben(IniDatei& ini, const std::vector<std::string>& liste)
{
    // Checked whole before the first key goes in, so a refused list changes nothing.
    IniDatei neu = ini;
    for (std::size_t n = 1; n <= MaxZuletzt; ++n) {
        // Slots past the end of the list get an empty value, which clears paths left from a longer
        // list. A name with a line break also blanks its slot.
        const std::string wert = n <= liste.size() && Schreibbar(liste[n - 1]) ? liste[n - 1] : "";
        if (!neu.Schreiben(ZuletztAbschnitt, Schluessel(n), wert))
            return false;
    }
    ini = std::move(neu);
    return true;
}

std::vector<std::string> ZuletztVorne(std::vector<std::string> liste, const std::string& datei)
{
    if (!Schreibbar(datei))
        return liste;
    // Removing the name first makes a reopened file move to the front instead of appearing twice.
    // A new name before five others makes six, and the last one drops off.
    std::erase(liste, datei);
    liste.insert(liste.begin(), datei);
    if (liste.size() > MaxZuletzt)
        liste.resize(MaxZuletzt);
    return liste;
}

} // namespace dachvis
