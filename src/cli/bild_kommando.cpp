/*
 * Turns a command line into a picture of the roof and, on request, a value table, a leak map and a
 * report. BildKommando has ArgumenteLesen parse the arguments, answers help, version and usage
 * errors itself, and hands the finished BildAuftrag to BildErstellen. That loads the input files,
 * has ModellAufbauen set up and perhaps solve the roof, computes the leak map, draws, and then
 * writes the outputs one after another. The first failure ends the run with an exit code, and
 * outputs written before it stay on disk.
 */
#include "cli/bild_kommando.h"

#include "analyse/bericht.h"
#include "analyse/bericht_pdf.h"
#include "analyse/leck_karte.h"
#include "analyse/messungen.h"
#include "analyse/werte_tabelle.h"
#include "cli/bild_bericht.h"
#include "display/bmp_datei.h"
#include "display/farb_tabelle.h"
#include "display/jpeg_datei.h"
#include "display/sonden.h"
#include "display/speicher_canvas.h"
#include "model/berechnung.h"
#include "model/dach_modell.h"
#include "model/direkt_loesung.h"
#include "model/einstellungen.h"
#include "model/init_raster.h"
#include "model/kern_felder.h"
#include "model/programmstart.h"
#include "model/schnell_sweep.h"
#include "platform/sichere_datei.h"
#include "platform/text_vorlage.h"
#include "platform/zahl_text.h"
#include "sitzung/bild_aufbau.h"
#include "stoerungen/einbrennen.h"
#include "stoerungen/par_datei.h"
#include "stoerungen/stoerung.h"
#include "szenario/szenario.h"
#include "szenario/szenario_umrechnung.h"
#include "texte/meldungs_texte.h"
#include "texte/status_texte.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <system_error>

namespace dachvis {

namespace {

// The usage line, in the language of the texts.
std::string Aufruf()
{
    // Used by both the help text and the usage errors, so a new option has to be entered here, in
    // HilfeText and in ArgumenteLesen.
    return TextVorlage("Kommando",
        "Aufruf: dachvis-bild [--ini DATEI] [--punkte HORxVER] [--par DATEI] [--szenario DATEI] "
        "[--rechnen] [--direkt] [--zeitgrenze MS] [--iterationen N] [--zufall] [--einfach] "
        "[--groesse BREITExHOEHE] [--raster] [--isolinien S] [--stromrichtung] [--legende] "
        "[--aus DATEI.bmp|.jpg] [--werte DATEI.csv] [--bericht DATEI.pdf] "
        "[--lecksuche MESSUNGEN.csv] [--karte KARTE.csv] [--rauschen PROZENTPUNKTE]");
}

// False for empty text, which is how a missing half of a pair like "150x" gets refused. The
// characters go to isdigit as unsigned char, because the bytes of an umlaut could be negative as
// plain char, and that is undefined there.
bool IstZiffernfolge(std::string_view text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A whole number as someone might type it into a number field: digits with an optional sign.
// Its size is the field's business.
bool IstGanzzahlText(std::string_view text)
{
    // Just one sign is taken off, and digits must follow: "-5" and "+5" pass, while "-" and "--5"
    // fail.
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    return IstZiffernfolge(text);
}

// Splits at the first x or X and does not look at the halves, so callers must check both.
// "150x100" gives "150" and "100"; "1x2x3" gives "1" and "2x3", which the digit checks of the
// callers then refuse.
std::optional<std::pair<std::string, std::string>> PaarTeilen(const std::string& text)
{
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    return std::pair { text.substr(0, x), text.substr(x + 1) };
}

// What the command needs of the calculate button's surroundings: the button stays down until
// the run ends by itself, and nothing is drawn in between.
class KommandoUmgebung final : public RechenUmgebung
{
public:
    explicit KommandoUmgebung(bool zufall)
        : zufall_(zufall)
    { }

    bool RechnenGedrueckt() override { return true; }
    void RechnenLoesen() override { }
    void RechnenBeschriften(RechenKnopf) override { }
    bool ZufallsReihenfolge() override { return zufall_; }
    // Each call replaces the text before it, so once Calculate has returned, Status holds the last
    // one reported and ModellAufbauen can pass it on.
    void StatusText(const RechenStand& stand) override { Status = RechenStandText(stand); }
    void SetzeMauszeiger(Mauszeiger) override { }
    void EreignisseVerarbeiten() override { }
    void FeldZeichnen() override { }

    std::string Status;

private:
    bool zufall_ = false;
};

// "Hinweis: " before a note that does not stop the command.
std::string Hinweis(const std::string& text)
{
    return Einsetzen(TextVorlage("Kommando", "Hinweis: %1"), { text });
}

// Compares the last extension without regard to case: "dach.PDF" passes, "dach.pdf.txt" does not.
// A file called just ".pdf" has no extension for std::filesystem and is refused too.
bool IstPdfName(const std::filesystem::path& datei)
{
    std::string endung = datei.extension().string();
    std::transform(endung.begin(), endung.end(), endung.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return endung == ".pdf";
}

// Tells by opening the file whether it can be read; no content is looked at. Directories are ruled
// out first, since on some platforms a stream opens on one without an error. The error code keeps
// is_directory from throwing, and a missing file simply fails to open.
bool DateiLesbar(const std::filesystem::path& datei)
{
    std::error_code fehler;
    if (std::filesystem::is_directory(datei, fehler))
        return false;
    std::ifstream strom(datei, std::ios::binary);
    return strom.good();
}

} // namespace

// The exit values listed at the end describe the Exit constants that BildErstellen and
// BildKommando return, and the defaults named in the text are set elsewhere, so a change to either
// has to be carried over here by hand.
std::string HilfeText()
{
    return Aufruf() + "\n"
        + TextVorlage("Kommando",
            "Erzeugt das Falschfarbenbild des Dachs aus einer Einstellungsdatei.\n"
            "  --ini DATEI          Einstellungsdatei (sonst Dachvis.ini im aktuellen Ordner)\n"
            "  --punkte HORxVER     Rasterpunkte, wie in die Felder eingegeben (z. B. 150x150)\n"
            "  --par DATEI          Störungen laden und ins Raster einbrennen\n"
            "  --szenario DATEI     Szenario (*.dach): seine Werte statt der Einstellungsdatei,\n"
            "                       seine Störungen ins Raster eingebrannt\n"
            "  --rechnen            Neuberechnung mit den Einstellungen der Datei\n"
            "  --direkt             Sofort lösen: der eingeschwungene Zustand auf einmal;\n"
            "                       --rechnen oder --iterationen rechnen danach von dort weiter\n"
            "  --zeitgrenze MS      Sofort lösen gibt nach MS Millisekunden auf (Vorgabe: keine)\n"
            "  --iterationen N      Neuberechnung mit höchstens N Iterationen\n"
            "  --zufall             Berechnung in zufälliger Reihenfolge statt zeilenweise\n"
            "  --einfach            zeilenweise ohne Beschleunigung (gleiches Ergebnis, zum "
            "Vergleich)\n"
            "  --groesse BREITExHOEHE  Bildgröße in Pixeln (Vorgabe 611x522)\n"
            "  --raster             Meterraster einzeichnen\n"
            "  --isolinien S        Isolinien alle S Prozentpunkte (1, 2, 5, 10 oder 20)\n"
            "  --stromrichtung      Pfeile der Stromrichtung (zum Leck hin)\n"
            "  --legende            Farbskala mit Werten in Prozent\n"
            "  --aus DATEI          Ausgabedatei, .bmp oder .jpg/.jpeg\n"
            "  --werte DATEI        Werte aller Rasterpunkte als CSV-Tabelle\n"
            "  --bericht DATEI.pdf  Bericht als PDF: Bild mit Legende, Einstellungen, Störungen\n"
            "  --lecksuche DATEI    Messungen (CSV: r_x_m,r_y_m,g_x_m,g_y_m,stufe): Leckkarte\n"
            "                       über dem Bild, wahrscheinlichster Punkt und 90-%-Fläche\n"
            "                       auf der Ausgabe; der Abflusspunkt zählt dabei nicht\n"
            "  --karte DATEI        Leckkarte als CSV: x,y,x_m,y_m,wahrscheinlichkeit je\n"
            "                       Rasterpunkt (nur mit --lecksuche)\n"
            "  --rauschen P         Messrauschen in Prozentpunkten (Vorgabe 1, nur mit "
            "--lecksuche)\n"
            "                       (mindestens eine Ausgabe: --aus, --werte, --bericht oder\n"
            "                       --karte)\n"
            "  --version            Version des Programms\n"
            "  --hilfe, --help      diese Hilfe\n"
            "Rückgabewert: 0 Erfolg, 1 Datei nicht lesbar oder nicht geschrieben, 2 falscher "
            "Aufruf,\n"
            "  3 Sofort lösen ohne exaktes Ergebnis (nichts geschrieben),\n"
            "  4 Lecksuche ohne Karte: kein Leckort erklärt die Messungen (nichts geschrieben)\n");
}

std::string VersionsText()
{
    return std::string("dachvis-bild ") + DACHVIS_VERSION + "\n";
}

// Goes by the last extension in lower case: "dach.JPEG" gives Jpeg, while "dach.png" or a name
// without extension gives nothing. ArgumenteLesen makes a usage error of that, so a wrong ending
// shows up before any computing.
std::optional<BildFormat> FormatAusEndung(const std::filesystem::path& datei)
{
    std::string endung = datei.extension().string();
    std::transform(endung.begin(), endung.end(), endung.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (endung == ".bmp")
        return BildFormat::Bmp;
    if (endung == ".jpg" || endung == ".jpeg")
        return BildFormat::Jpeg;
    return std::nullopt;
}

// Reads a size such as "611x522" into width 611 and height 522. Unlike the point counts of
// --punkte, the sides take no sign, and a side out of range is refused instead of being limited.
std::optional<std::pair<int, int>> GroesseLesen(const std::string& text)
{
    const auto paar = PaarTeilen(text);
    if (!paar || !IstZiffernfolge(paar->first) || !IstZiffernfolge(paar->second))
        return std::nullopt;
    // Leading zeros are allowed; anything longer than the limit's digits is too big anyway.
    const auto seite = [](const std::string& ziffern) -> std::optional<int> {
        // For "00611" the first other digit is at index 2, which leaves three digits and the value
        // 611. "000" has none, so a side of zero ends here.
        const auto erste = ziffern.find_first_not_of('0');
        // At most five digits are left for stoi, so its argument is 99999 at the highest and it
        // cannot throw for being out of range.
        if (erste == std::string::npos || ziffern.size() - erste > 5)
            return std::nullopt;
        const int wert = std::stoi(ziffern.substr(erste));
        if (wert < 1 || wert > MaxBildSeite)
            return std::nullopt;
        return wert;
    };
    const auto breite = seite(paar->first);
    const auto hoehe = seite(paar->second);
    if (!breite || !hoehe)
        return std::nullopt;
    return std::pair { *breite, *hoehe };
}

// Walks the arguments from left to right and stops at the first error, so "--hilfe" after an
// unknown option is not reached. An option given twice keeps its last value. Only the texts are
// checked here; no file is opened, and whether one exists comes out later in BildErstellen.
std::variant<BildAuftrag, HilfeGewuenscht, VersionGewuenscht, AufrufFehler> ArgumenteLesen(
    std::span<const std::string> argumente)
{
    BildAuftrag auftrag;
    bool ausGegeben = false;
    bool rauschenGegeben = false;
    // The reason with the option or value for %1.
    const auto fehler = [](const std::string& grund, std::string_view wert = {}) {
        return AufrufFehler { Einsetzen(grund, { wert }) };
    };

    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& option = argumente[i];
        // Returns at once, before the checks on combinations below: "--karte k.csv --hilfe" shows
        // the help although --lecksuche is absent.
        if (option == "--hilfe" || option == "--help")
            return HilfeGewuenscht {};
        if (option == "--version")
            return VersionGewuenscht {};
        if (option == "--rechnen") {
            auftrag.Rechnen = true;
            continue;
        }
        if (option == "--direkt") {
            auftrag.Direkt = true;
            continue;
        }
        if (option == "--zufall") {
            auftrag.Zufall = true;
            continue;
        }
        if (option == "--einfach") {
            auftrag.Einfach = true;
            continue;
        }
        if (option == "--raster") {
            auftrag.Raster = true;
            continue;
        }
        if (option == "--stromrichtung") {
            auftrag.Ueberlagerungen.Stromrichtung = true;
            continue;
        }
        if (option == "--legende") {
            auftrag.Ueberlagerungen.Legende = true;
            continue;
        }
        // Each name listed here needs its own branch below, except --aus, which is what the last
        // else stands for. A name added only here would have its value taken as the picture file.
        const bool mitWert = option == "--ini" || option == "--punkte" || option == "--par"
            || option == "--szenario" || option == "--iterationen" || option == "--groesse"
            || option == "--aus" || option == "--werte" || option == "--bericht"
            || option == "--isolinien" || option == "--zeitgrenze" || option == "--lecksuche"
            || option == "--karte" || option == "--rauschen";
        if (!mitWert)
            return fehler(TextVorlage("Kommando", "unbekannte Option %1"), option);
        if (i + 1 >= argumente.size())
            return fehler(TextVorlage("Kommando", "bei %1 fehlt der Wert"), option);
        // Steps over the value, so the loop does not read it as an option. It is taken as it
        // stands: in "--ini --rechnen" the file name is "--rechnen" and no calculation is asked
        // for.
        const std::string& wert = argumente[++i];

        if (option == "--ini") {
            auftrag.Ini = wert;
            // Lets BildErstellen tell a named file, which must exist, from the default one, which
            // may be missing.
            auftrag.IniAngegeben = true;
        } else if (option == "--par") {
            auftrag.Par = wert;
        } else if (option == "--werte") {
            auftrag.Werte = wert;
        } else if (option == "--lecksuche") {
            auftrag.Lecksuche = wert;
        } else if (option == "--karte") {
            auftrag.Karte = wert;
        } else if (option == "--rauschen") {
            const std::optional<double> rauschen = ParseReal(wert);
            // Zero is allowed. Infinity and NaN need the isfinite test, because neither is less
            // than zero and both would otherwise pass.
            if (!rauschen || !std::isfinite(*rauschen) || *rauschen < 0)
                return fehler(
                    TextVorlage("Kommando", "ungültiges Messrauschen %1 (Prozentpunkte, ab 0)"),
                    wert);
            auftrag.Rauschen = *rauschen;
            rauschenGegeben = true;
        } else if (option == "--szenario") {
            auftrag.Szenario = wert;
        } else if (option == "--punkte") {
            // The counts stay text, since ModellAufbauen enters them into the fields, which then
            // apply their own limits. Here it only matters that both halves look like whole
            // numbers.
            const auto paar = PaarTeilen(wert);
            if (!paar || !IstGanzzahlText(paar->first) || !IstGanzzahlText(paar->second))
                return fehler(TextVorlage("Kommando", "ungültige Punktzahl %1"), wert);
            auftrag.PunkteHor = paar->first;
            auftrag.PunkteVer = paar->second;
        } else if (option == "--iterationen") {
            if (!IstGanzzahlText(wert))
                return fehler(TextVorlage("Kommando", "ungültige Iterationszahl %1"), wert);
            auftrag.Iterationen = wert;
        } else if (option == "--zeitgrenze") {
            // The digits are checked before parsing, so "500ms" and "-1" are refused as a whole
            // and no leading part of them is used.
            const std::optional<std::int32_t> ms
                = IstZiffernfolge(wert) ? ParseIntPrefix(wert) : std::nullopt;
            // Nine digits are the most, that is 999999999 ms, which still fits 32 bits. Leading
            // zeros count towards the nine, and 0 is refused.
            if (wert.size() > 9 || !ms || *ms < 1)
                return fehler(
                    TextVorlage("Kommando", "ungültige Zeitgrenze %1 (Millisekunden, ab 1)"), wert);
            auftrag.ZeitGrenzeMs = *ms;
        } else if (option == "--isolinien") {
            const std::optional<std::int32_t> abstand
                = IstZiffernfolge(wert) ? ParseIntPrefix(wert) : std::nullopt;
            // The digit check has already turned "-5" and "2.5" into nothing; of the whole numbers
            // only the permitted spacings go on. The lines are switched on together with their
            // spacing, so one is not set without the other.
            if (!abstand || !IsolinienAbstandErlaubt(*abstand))
                return fehler(TextVorlage("Kommando",
                                  "ungültiger Isolinien-Abstand %1 (1, 2, 5, 10 oder 20)"),
                    wert);
            auftrag.Ueberlagerungen.Isolinien = true;
            auftrag.Ueberlagerungen.IsolinienAbstand = *abstand;
        } else if (option == "--groesse") {
            const auto groesse = GroesseLesen(wert);
            if (!groesse)
                return fehler(TextVorlage("Kommando", "ungültige Bildgröße %1"), wert);
            auftrag.Breite = groesse->first;
            auftrag.Hoehe = groesse->second;
        } else if (option == "--bericht") {
            if (!IstPdfName(wert))
                return fehler(TextVorlage("Kommando", "der Bericht muss auf .pdf enden: %1"), wert);
            auftrag.Bericht = wert;
        } else {
            // Only --aus is left at this point. The format is settled here once, and BildErstellen
            // picks the writer by it without looking at the name again.
            const auto format = FormatAusEndung(wert);
            if (!format)
                return fehler(TextVorlage("Kommando",
                                  "die Ausgabedatei muss auf .bmp, .jpg oder .jpeg enden: %1"),
                    wert);
            auftrag.Aus = wert;
            auftrag.Format = *format;
            ausGegeben = true;
        }
    }
    // The combinations are checked after the loop, so the order of the options does not matter:
    // --karte may stand before --lecksuche. BildErstellen relies on this check when it writes the
    // map.
    if (auftrag.Karte && !auftrag.Lecksuche)
        return fehler(TextVorlage("Kommando", "--karte braucht --lecksuche mit den Messungen"));
    // Needs a flag of its own, because the noise value alone does not show whether it was typed or
    // is the default.
    if (rauschenGegeben && !auftrag.Lecksuche)
        return fehler(TextVorlage("Kommando", "--rauschen gilt nur mit --lecksuche"));
    // --lecksuche by itself does not count as an output: it prints its result line but writes no
    // file.
    if (!ausGegeben && !auftrag.Werte && !auftrag.Bericht && !auftrag.Karte)
        return fehler(TextVorlage("Kommando", "--aus, --werte, --bericht oder --karte fehlt"));
    if (auftrag.Par && auftrag.Szenario)
        return fehler(TextVorlage("Kommando",
            "--par und --szenario schließen einander aus: das Szenario hat seine "
            "eigenen Störungen"));
    return auftrag;
}

// Builds the roof in a fixed order: settings, scenario, typed values, disturbances, direct solve,
// iteration. Each step works on what the one before left in the model. Returns the text of the
// last solver that ran, or nothing if none was asked for. feldTexte and direkt may be null; a
// scenario's disturbances take the place of those passed in.
std::optional<std::string> ModellAufbauen(const BildAuftrag& auftrag, const TEinstellungen& werte,
    const TStoerungsListe* stoerungen, DachModell& modell, TFarbTabelle& farben,
    const TSzenario* szenario, std::array<std::string, FeldAnzahl>* feldTexte, DirektStatus* direkt)
{
    KernFelder felder(modell);
    // Nothing the scenario names comes from the settings file, not even for a moment; then
    // its values are typed as the window types them, unrounded.
    Starten(modell, felder, szenario ? MitSzenario(werte, *szenario) : werte,
        [&] { SetFarbSchema(farben, modell.FarbSchema); });
    if (szenario) {
        for (const FeldEingabe& eingabe : SzenarioEingaben(*szenario))
            felder.Eingeben(eingabe.feld, eingabe.Text);
    }

    // As a user would type them: the fields limit them, their handlers rebuild the grid.
    if (auftrag.PunkteHor)
        felder.Eingeben(Feld::AnzHor, *auftrag.PunkteHor);
    // The counts are entered after the scenario's values, so what the command line says wins over
    // the file.
    if (auftrag.PunkteVer)
        felder.Eingeben(Feld::AnzVer, *auftrag.PunkteVer);
    if (auftrag.Iterationen)
        felder.Eingeben(Feld::MaxIter, *auftrag.Iterationen);

    // The scenario's boxes in metres of the roof as it now stands, in pixels of the picture.
    TStoerungsListe ausSzenario;
    if (szenario) {
        StoerungenAusSzenario(*szenario, ausSzenario,
            { modell.Dach.SizeHor, modell.Dach.SizeVer, auftrag.Breite, auftrag.Hoehe });
        // From here on the pointer refers to the local list, which is therefore declared outside
        // this block and lives until the burning in is done.
        stoerungen = &ausSzenario;
    }

    // What leaving the edit mode does: a fresh grid with every disturbance burnt in, for the
    // paint area the boxes are read against.
    if (stoerungen) {
        // Has to follow the entries above: a new point count rebuilds the grid, and anything burnt
        // in before that would be lost. It also has to precede both solvers, which work on the
        // grid with the disturbances in it.
        InitRaster(modell, felder);
        StoerungenEinbrennen(modell.Raster(), *stoerungen, auftrag.Breite, auftrag.Hoehe,
            modell.Dach.APunktHor, modell.Dach.APunktVer);
    }

    // Called before each return, while the fields still exist. The texts are read this late so
    // that they show what the fields made of the input, limits included, and not what was typed.
    const auto texteMerken = [&] {
        if (feldTexte)
            for (int f = 0; f < FeldAnzahl; ++f)
                (*feldTexte)[static_cast<std::size_t>(f)] = felder.Text(static_cast<Feld>(f));
    };
    std::optional<std::string> status;
    // Preset for runs without --direkt, so the caller can take any other value as a failed direct
    // solve.
    if (direkt)
        *direkt = DirektStatus::Exakt;
    if (auftrag.Direkt) {
        DirektSteuerung steuerung;
        // The command solves once: nothing to keep for a later solve, and what the solve
        // held is free again for the picture.
        steuerung.OhneVorrat = true;
        // The option is in milliseconds, the solver's limit in seconds: 1500 becomes 1.5. Without
        // the option the limit is left as DirektSteuerung sets it.
        if (auftrag.ZeitGrenzeMs)
            steuerung.ZeitGrenze = static_cast<double>(*auftrag.ZeitGrenzeMs) / 1000.0;
        const DirektErgebnis ergebnis = DirektLoesen(modell.Raster(), steuerung);
        status = DirektStatusText(ergebnis);
        if (direkt)
            *direkt = ergebnis.Status;
        // Ends here even if --rechnen was given, so no iteration starts from a field that is not
        // exact. The text returned tells the caller why.
        if (ergebnis.Status != DirektStatus::Exakt) {
            texteMerken();
            return status;
        }
    }
    // --iterationen starts a calculation on its own, without --rechnen. With neither, the status
    // is that of the direct solve, or nothing.
    if (!auftrag.Rechnen && !auftrag.Iterationen) {
        texteMerken();
        return status;
    }
    KommandoUmgebung umgebung(auftrag.Zufall);
    RechenOptionen optionen;
    // With --einfach the fast sweep is not handed over, and Calculate runs without it.
    if (!auftrag.Einfach)
        optionen.Schnell = &modell.Schnell();
    Calculate(modell, umgebung, optionen);
    texteMerken();
    // After --direkt with --rechnen this is the iteration's text; the one of the direct solve is
    // dropped.
    return umgebung.Status;
}

// The layers refer to the grid, the colours and the map by address, so the result may only be used
// while modell, farben and karte exist. karte is null when no leak search was asked for.
BildEbenen KommandoEbenen(const BildAuftrag& auftrag, const DachModell& modell,
    const TFarbTabelle& farben, const LeckKarte* karte)
{
    BildEbenen ebenen;
    ebenen.Raster = &modell.Raster();
    ebenen.Farben = &farben;
    ebenen.SizeHor = modell.Dach.SizeHor;
    ebenen.SizeVer = modell.Dach.SizeVer;
    ebenen.MeterRaster = auftrag.Raster;
    ebenen.Ueberlagerungen = auftrag.Ueberlagerungen;
    ebenen.Lecksuche = karte;
    return ebenen;
}

// Gives the middle of the point's cell, not its edge. With 100 points on 10 m, index 0 lies at
// 0.05 and index 99 at 9.95. A count of zero gives 0.0 instead of a division by zero.
double PunktMeter(int c, std::int32_t n, double groesse)
{
    return n > 0 ? (c + 0.5) * groesse / n : 0.0;
}

// Writes a header and then one line per point, with x running fastest. Indexes count from 0, and
// the metres are those of PunktMeter, so they agree with the line LeckKarteZeile prints.
std::string KarteText(const LeckKarte& karte, double sizeHor, double sizeVer)
{
    std::ostringstream strom;
    strom << "x,y,x_m,y_m,wahrscheinlichkeit\n";
    for (int y = 0; y < karte.AnzVer; ++y) {
        for (int x = 0; x < karte.AnzHor; ++x) {
            // The values lie row after row: x 3, y 2 on a grid 150 wide is index 303. The factors
            // are widened before multiplying, so a large grid cannot overflow int.
            const std::size_t i = static_cast<std::size_t>(x)
                + static_cast<std::size_t>(karte.AnzHor) * static_cast<std::size_t>(y);
            // If the map holds fewer values than its size says, the missing ones are written as 0
            // and nothing is read past the end.
            const double p
                = i < karte.Wahrscheinlichkeit.size() ? karte.Wahrscheinlichkeit[i] : 0.0;
            strom << x << ',' << y << ',' << KurzText(PunktMeter(x, karte.AnzHor, sizeHor)) << ','
                  << KurzText(PunktMeter(y, karte.AnzVer, sizeVer)) << ',' << KurzText(p) << '\n';
        }
    }
    return strom.str();
}

// Names the most likely point both in metres and by column and row. The latter count from 0 like x
// and y in the CSV map, so the point can be looked up there.
std::string LeckKarteZeile(const LeckKarte& karte, double sizeHor, double sizeVer)
{
    return Einsetzen(TextVorlage("Kommando",
                         "Leck am wahrscheinlichsten bei %1 / %2 m (Punkt %3 / %4); 90 % der "
                         "Wahrscheinlichkeit in %5 m²"),
        { FestKomma(PunktMeter(karte.Wahrscheinlichster.Spalte, karte.AnzHor, sizeHor), 0, "."),
            FestKomma(PunktMeter(karte.Wahrscheinlichster.Zeile, karte.AnzVer, sizeVer), 0, "."),
            std::to_string(karte.Wahrscheinlichster.Spalte),
            std::to_string(karte.Wahrscheinlichster.Zeile), FestKomma(karte.Flaeche90, 0, ".") });
}

// Does the whole job and returns the exit code. It expects an order that passed ArgumenteLesen,
// since it relies on the combinations checked there. Results go to aus, notes and errors to
// fehler. Nothing is written to disk until the roof, the solve and the leak search have all
// succeeded.
int BildErstellen(const BildAuftrag& auftrag, std::ostream& aus, std::ostream& fehler)
{
    // A missing default file starts with the defaults, as the program's first start does; a
    // named file, or one that exists but cannot be read, is not silently replaced by them.
    std::error_code fsFehler;
    const bool iniDa = std::filesystem::exists(auftrag.Ini, fsFehler);
    if ((auftrag.IniAngegeben || iniDa) && !DateiLesbar(auftrag.Ini)) {
        fehler << Einsetzen(
            TextVorlage("Kommando", "Einstellungsdatei %1 kann nicht gelesen werden"),
            { auftrag.Ini.string() })
               << "\n";
        return ExitDateiFehler;
    }

    // Loaded before anything is computed, so that a bad file costs no solver time.
    TStoerungsListe stoerungen;
    if (auftrag.Par) {
        const ParLadeErgebnis geladen = ParDateiLaden(*auftrag.Par, stoerungen);
        if (geladen.Fehler) {
            fehler << MeldungsText(*geladen.Fehler) << "\n";
            return ExitDateiFehler;
        }
        // Entries left out are only worth a note; the run goes on with those that were loaded.
        if (geladen.Ausgelassen > 0)
            fehler << Hinweis(MeldungsText(AusgelassenMeldung(geladen))) << "\n";
    }

    std::optional<TSzenario> szenario;
    if (auftrag.Szenario) {
        SzenarioLeseErgebnis gelesen = SzenarioDateiLesen(*auftrag.Szenario);
        if (gelesen.Fehler) {
            fehler << MeldungsText(*gelesen.Fehler) << "\n";
            return ExitDateiFehler;
        }
        szenario = std::move(gelesen.Szenario);
        // Too many disturbances do not stop the run either. With two more than MaxStoerungen, the
        // note reports MaxStoerungen as loaded and 2 as left out.
        if (szenario->Stoerungen.size() > static_cast<std::size_t>(MaxStoerungen)) {
            // The same words as the window's for a list cut at its size.
            ParLadeErgebnis geschnitten;
            geschnitten.Geladen = MaxStoerungen;
            geschnitten.Ausgelassen = static_cast<int>(
                szenario->Stoerungen.size() - static_cast<std::size_t>(MaxStoerungen));
            fehler << Hinweis(MeldungsText(AusgelassenMeldung(geschnitten))) << "\n";
        }
    }

    DachModell modell;
    TFarbTabelle farben {};
    std::array<std::string, FeldAnzahl> feldTexte;
    DirektStatus direkt = DirektStatus::Exakt;
    const std::optional<std::string> status = ModellAufbauen(auftrag,
        EinstellungenLesen(auftrag.Ini), auftrag.Par ? &stoerungen : nullptr, modell, farben,
        szenario ? &*szenario : nullptr, &feldTexte, &direkt);
    // A field that is not what was asked for is not written anywhere.
    if (direkt != DirektStatus::Exakt) {
        // The status is certain to hold a text here, because ModellAufbauen sets it from the
        // direct solve before it reports anything but Exakt.
        fehler << *status << "\n";
        return ExitNichtGeloest;
    }
    if (status)
        aus << *status << "\n";

    // The map from the roof as it was set up: a calculation changes only the values of the
    // free and inner-edge points, which the map works out for itself.
    std::optional<LeckKarte> karte;
    std::vector<SondenMessung> messungen;
    if (auftrag.Lecksuche) {
        // Comes after the model is built, because the readings are read against the size of the
        // roof as it finally stands, with the scenario's values applied.
        const MessLesung gelesen
            = MessungenLesen(*auftrag.Lecksuche, modell.Dach.SizeHor, modell.Dach.SizeVer);
        if (const auto* messFehler = std::get_if<MessFehler>(&gelesen)) {
            fehler << MessFehlerText(*messFehler) << "\n";
            return ExitDateiFehler;
        }
        // Kept outside this block because the report below takes the readings as well.
        messungen = std::get<std::vector<SondenMessung>>(gelesen);
        karte = LeckKarteBerechnen(modell.Raster(), modell.Dach, messungen, auftrag.Rauschen);
        switch (karte->Status) {
        case LeckStatus::Fertig:
            break;
        case LeckStatus::NichtErklaert:
            fehler << Einsetzen(TextVorlage("Kommando",
                                    "Keine Leckkarte: kein möglicher Leckort erklärt die "
                                    "Messungen in %1 (Messungen und Dach prüfen, oder ein "
                                    "größeres --rauschen)"),
                { auftrag.Lecksuche->string() })
                   << "\n";
            return ExitKeineKarte;
        default:
            // This branch takes every status other than the two above. If the map names a reading,
            // that one is the cause; its index counts from 0, so index 0 is shown as reading 1.
            // Otherwise the roof itself leaves no room for a search.
            if (karte->UngueltigeMessung)
                fehler << Einsetzen(TextVorlage("Kommando",
                                        "Keine Leckkarte: Messung %1 in %2 passt nicht zum Dach"),
                    { std::to_string(*karte->UngueltigeMessung + 1), auftrag.Lecksuche->string() })
                       << "\n";
            else
                fehler << TextVorlage("Kommando",
                    "Keine Leckkarte: auf diesem Dach ist keine Lecksuche möglich (zu wenige "
                    "Rasterpunkte oder kein Punkt, an dem ein Leck sein kann)")
                       << "\n";
            return ExitKeineKarte;
        }
        // Printed before anything is drawn or saved, so the result is on the output even if a file
        // cannot be written afterwards.
        aus << LeckKarteZeile(*karte, modell.Dach.SizeHor, modell.Dach.SizeVer) << "\n";
    }

    // Must have the size the disturbances were burnt in for, or boxes and picture would not match.
    // It is drawn even without --aus, because the report takes its picture from the same canvas.
    SpeicherCanvas canvas(auftrag.Breite, auftrag.Hoehe);
    BildAufbau().Zeichnen(
        canvas, KommandoEbenen(auftrag, modell, farben, karte ? &*karte : nullptr));

    // An empty name means --aus was not given: an empty value has no valid ending and was already
    // refused when the arguments were read.
    if (!auftrag.Aus.empty()) {
        const std::optional<Meldung> schreibFehler = auftrag.Format == BildFormat::Jpeg
            ? JpegSchreiben(auftrag.Aus, canvas.Bild())
            : BmpSchreiben(auftrag.Aus, canvas.Bild());
        if (schreibFehler) {
            fehler << Einsetzen(TextVorlage("Kommando", "Bilddaten nicht gespeichert: %1: %2"),
                { auftrag.Aus.string(), MeldungsText(*schreibFehler) })
                   << "\n";
            return ExitDateiFehler;
        }
    }
    if (auftrag.Werte) {
        // The writers return a message on failure and nothing on success, so a value here means
        // the table was not saved.
        if (const auto werteFehler
            = WerteTabelleSchreiben(*auftrag.Werte, modell.Raster(), modell.Dach)) {
            fehler << Einsetzen(TextVorlage("Kommando", "Werte nicht gespeichert: %1: %2"),
                { auftrag.Werte->string(), MeldungsText(*werteFehler) })
                   << "\n";
            return ExitDateiFehler;
        }
    }
    // The map is certain to exist here: --karte is refused without --lecksuche, and a search that
    // ends without a finished map has already returned.
    if (auftrag.Karte) {
        if (const auto karteFehler = DateiSicherSchreiben(
                *auftrag.Karte, KarteText(*karte, modell.Dach.SizeHor, modell.Dach.SizeVer))) {
            fehler << Einsetzen(TextVorlage("Kommando", "Leckkarte nicht gespeichert: %1: %2"),
                { auftrag.Karte->string(), MeldungsText(*karteFehler) })
                   << "\n";
            return ExitDateiFehler;
        }
    }
    if (auftrag.Bericht) {
        // The report lists the disturbances that were burnt in: a scenario's as converted for
        // the picture.
        TStoerungsListe ausSzenario;
        const TStoerungsListe* eingebrannt = auftrag.Par ? &stoerungen : nullptr;
        if (szenario) {
            // The list used for burning in was local to ModellAufbauen, so it is converted again.
            // Roof size and picture size are the same as there, which gives the same boxes.
            StoerungenAusSzenario(*szenario, ausSzenario,
                { modell.Dach.SizeHor, modell.Dach.SizeVer, auftrag.Breite, auftrag.Hoehe });
            eingebrannt = &ausSzenario;
        }
        // The disturbance list is declared outside the block above because the report is built
        // from its address here.
        const TBericht bericht = KommandoBericht(auftrag, modell, farben, feldTexte, eingebrannt,
            status, canvas.Bild(), karte ? &*karte : nullptr, messungen);
        if (const auto berichtFehler = BerichtSchreiben(*auftrag.Bericht, bericht)) {
            fehler << Einsetzen(TextVorlage("Kommando", "Bericht nicht gespeichert: %1: %2"),
                { auftrag.Bericht->string(), MeldungsText(*berichtFehler) })
                   << "\n";
            return ExitDateiFehler;
        }
    }
    // Reached only when every output asked for has been written.
    return ExitOk;
}

// Help and version count as success and go to aus. A usage error goes to fehler with its reason
// and the usage line, and no file has been touched by then. What remains is the order itself, so
// the last std::get cannot throw.
int BildKommando(std::span<const std::string> argumente, std::ostream& aus, std::ostream& fehler)
{
    const auto gelesen = ArgumenteLesen(argumente);
    if (std::holds_alternative<HilfeGewuenscht>(gelesen)) {
        aus << HilfeText();
        return ExitOk;
    }
    if (std::holds_alternative<VersionGewuenscht>(gelesen)) {
        aus << VersionsText();
        return ExitOk;
    }
    if (const auto* aufrufFehler = std::get_if<AufrufFehler>(&gelesen)) {
        fehler << "dachvis-bild: " << aufrufFehler->Text << ". " << Aufruf() << "\n";
        return ExitAufruf;
    }
    return BildErstellen(std::get<BildAuftrag>(gelesen), aus, fehler);
}

} // namespace dachvis
