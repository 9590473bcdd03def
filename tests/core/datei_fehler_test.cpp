// Every file the core writes, under the faults a user meets: a write-protected file, a
// read-only folder, a folder where the file should be, and a full disk. Where the write is
// refused the old file must come out byte for byte as it was, no temporary file may be left
// beside it, and the error is the one the program reports; a writable file in a read-only
// folder is written in place.
#include "../gemeinsam/datei_hilfen.h"
#include "analyse/bericht.h"
#include "analyse/bericht_pdf.h"
#include "display/bild_datei.h"
#include "display/bmp_datei.h"
#include "display/jpeg_datei.h"
#include "model/einstellungen.h"
#include "stoerungen/param_umrechnung.h"
#include "stoerungen/par_datei.h"
#include "texte/meldungs_texte.h"
#include "stoerungen/stoerung.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace dachvis {
namespace {

namespace fs = std::filesystem;

enum class Schreiber { Einstellungen, Par, Bmp, Jpeg, Bericht };

using test::AlleFehler;
using test::Fehler;
using test::FehlerName;

// On the "full disk" no file can grow beyond this many bytes; every writer here writes more.
constexpr rlim_t PlattenRest = 32;

const char* DateiName(Schreiber s)
{
    switch (s) {
    case Schreiber::Einstellungen:
        return EinstellungsDatei;
    case Schreiber::Par:
        return "Stoerungen.par";
    case Schreiber::Bmp:
        return "Bild.BMP";
    case Schreiber::Jpeg:
        return "Bild.JPG";
    case Schreiber::Bericht:
        return "Bericht.pdf";
    }
    return "";
}

// What the target held before: a settings file with a key of its own that a write must keep,
// or bytes that no writer produces.
std::string AlterInhalt(Schreiber s)
{
    if (s == Schreiber::Einstellungen)
        return "[GEO]\r\nSizeHor=7.00\r\n[Fremd]\r\nSchluessel=bleibt\r\n";
    return std::string("alter Inhalt\0\xFF\x01 bleibt", 22);
}

// 16 x 16 pixels, each of its own colour.
RgbBild Bild()
{
    static const std::vector<std::uint8_t> pixel = [] {
        std::vector<std::uint8_t> p(16 * 16 * 3);
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = static_cast<std::uint8_t>(i * 7);
        return p;
    }();
    return { 16, 16, 48, pixel };
}

TStoerungsListe Liste()
{
    TStoerungsListe liste;
    for (int k = 1; k <= 3; ++k)
        liste.Stoerung(k) = TStoerung { 1, 0, 10 * k, 20 * k, 10 * k + 50, 20 * k + 40, 100.0, {} };
    liste.Anzahl = 3;
    return liste;
}

TBericht Bericht()
{
    TBericht bericht;
    bericht.Erstellt = 1'700'000'000;
    bericht.Bild = BerichtBildAus(Bild());
    bericht.Stoerungen = BerichtStoerungen(Liste(), Massstab { 10.0, 10.0, 100, 100 });
    return bericht;
}

TEinstellungen Werte()
{
    TEinstellungen werte;
    werte.SizeHor = 12.5;
    return werte;
}

// The writer's own call, as the program makes it; the settings writer reports nothing.
std::optional<Meldung> Schreiben(Schreiber s, const fs::path& ziel)
{
    switch (s) {
    case Schreiber::Einstellungen:
        EinstellungenSchreiben(ziel, Werte());
        return std::nullopt;
    case Schreiber::Par:
        return ParDateiSpeichern(ziel, Liste());
    case Schreiber::Bmp:
        return BmpSchreiben(ziel, Bild());
    case Schreiber::Jpeg:
        return JpegSchreiben(ziel, Bild());
    case Schreiber::Bericht:
        return BerichtSchreiben(ziel, Bericht());
    }
    return std::nullopt;
}

// The bytes the writer puts into a file it may write.
std::string NeuerInhalt(Schreiber s)
{
    std::vector<std::uint8_t> bytes;
    switch (s) {
    case Schreiber::Einstellungen:
        return {};
    case Schreiber::Par:
        bytes = ParBytes(Liste());
        break;
    case Schreiber::Bmp:
        EXPECT_FALSE(BmpKodieren(Bild(), bytes));
        break;
    case Schreiber::Jpeg:
        EXPECT_FALSE(JpegKodieren(Bild(), bytes));
        break;
    case Schreiber::Bericht:
        EXPECT_FALSE(BerichtPdfErstellen(Bericht(), bytes));
        break;
    }
    return { bytes.begin(), bytes.end() };
}

// The error each writer hands to the window: the result and its sentence. PAR files have
// their own message; the picture writers hand on the reason of the safe replacement (the
// window then shows "Bilddaten nicht gespeichert" for any of them), and so does the report;
// the settings file reports nothing.
struct Erwartet
{
    Meldung meldung;
    std::string text;
};

std::optional<Erwartet> ErwarteterFehler(Schreiber s, Fehler f, const fs::path& ziel)
{
    if (test::WirdGeschrieben(f) || s == Schreiber::Einstellungen)
        return std::nullopt;
    if (s == Schreiber::Par)
        return Erwartet { { MeldungsArt::DateiNichtErstellt, ziel.string(), {}, {} },
            "Datei " + ziel.string() + " kann nicht erstellt werden" };
    const auto grund
        = [](MeldungsArt art, const std::string& was, const fs::path& pfad, int fehler) {
              return Erwartet { { art, pfad.string(), { fehler }, {} },
                  was + " " + pfad.string() + ": " + std::strerror(fehler) };
          };
    switch (f) {
    case Fehler::DateiSchreibgeschuetzt:
    case Fehler::OrdnerUndDateiSchreibgeschuetzt:
        return grund(MeldungsArt::Schreibgeschuetzt, "Schreibgeschützt:", ziel, EACCES);
    case Fehler::NeueDateiImSchreibgeschuetztenOrdner:
        return grund(MeldungsArt::OrdnerSchreibgeschuetzt,
            "Ordner schreibgeschützt:", ziel.parent_path(), EACCES);
    case Fehler::ZielIstOrdner:
        return grund(MeldungsArt::ZielIstOrdner, "Ziel ist ein Ordner:", ziel, EISDIR);
    case Fehler::PlatteVoll:
        return grund(
            MeldungsArt::SchreibenFehlgeschlagen, "Schreiben fehlgeschlagen:", ziel, EFBIG);
    case Fehler::Keiner:
    case Fehler::OrdnerSchreibgeschuetzt:
        break;
    }
    return std::nullopt;
}

// A result as one line of text, for the way back from the child process below: the kind,
// the file, then the numbers and the names, each field ended by a zero byte.
std::string Verpackt(const Meldung& m)
{
    std::string text = std::to_string(static_cast<int>(m.Art)) + '\0' + m.Datei + '\0'
        + std::to_string(m.Zahlen.size()) + '\0';
    for (const long long z : m.Zahlen)
        text += std::to_string(z) + '\0';
    for (const std::string& n : m.Namen)
        text += n + '\0';
    return text;
}

Meldung Entpackt(const std::string& text)
{
    std::vector<std::string> felder;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = text.find('\0', anfang)) != std::string::npos; anfang = ende + 1)
        felder.push_back(text.substr(anfang, ende - anfang));
    if (felder.size() < 3)
        throw std::runtime_error("Meldung unvollständig");
    Meldung m { static_cast<MeldungsArt>(std::stoi(felder[0])), felder[1], {}, {} };
    const std::size_t zahlen = std::stoul(felder[2]);
    for (std::size_t i = 3; i < felder.size(); ++i) {
        if (i < 3 + zahlen)
            m.Zahlen.push_back(std::stoll(felder[i]));
        else
            m.Namen.push_back(felder[i]);
    }
    return m;
}

// Runs schreiben in a child process whose files cannot grow beyond PlattenRest bytes, as on a
// full disk. The signal that would end the child is ignored, so the write fails with EFBIG.
// The limit stays in the child; this process writes on as before.
std::optional<Meldung> MitVollerPlatte(const std::function<std::optional<Meldung>()>& schreiben)
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        throw std::runtime_error("pipe");
    const pid_t kind = ::fork();
    if (kind < 0)
        throw std::runtime_error("fork");
    if (kind == 0) {
        ::close(rohr[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze {};
        ::getrlimit(RLIMIT_FSIZE, &grenze);
        grenze.rlim_cur = PlattenRest;
        if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0)
            ::_exit(2);
        const std::optional<Meldung> meldung = schreiben();
        const std::string antwort = meldung ? "1" + Verpackt(*meldung) : "0";
        std::size_t geschrieben = 0;
        while (geschrieben < antwort.size()) {
            const ssize_t n
                = ::write(rohr[1], antwort.data() + geschrieben, antwort.size() - geschrieben);
            if (n <= 0)
                ::_exit(3);
            geschrieben += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(rohr[1]);
    std::string antwort;
    char puffer[512];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        antwort.append(puffer, static_cast<std::size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    if (antwort.empty() || antwort[0] == '0')
        return std::nullopt;
    return Entpackt(antwort.substr(1));
}

using test::Anlegen;
using test::Eintraege;
using test::Lesen;

using Fall = std::tuple<Schreiber, Fehler>;

class DateiFehler : public testing::TestWithParam<Fall>
{
protected:
    void SetUp() override
    {
        std::string muster = (fs::temp_directory_path() / "dachvis_dateifehler_XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
    }
    void TearDown() override
    {
        ::chmod(ordner_.c_str(), 0755);
        std::error_code fehler;
        fs::remove_all(ordner_, fehler);
    }

    fs::path ordner_;
};

TEST_P(DateiFehler, OldFileStaysNoTemporaryFileIsLeftAndTheErrorIsTheProgramsOwn)
{
    const auto [schreiber, fehler] = GetParam();
    const fs::path ziel = ordner_ / DateiName(schreiber);
    const std::string alt = AlterInhalt(schreiber);
    ASSERT_TRUE(test::FehlerVorbereiten(fehler, ordner_, ziel, alt));

    const std::set<std::string> vorher = Eintraege(ordner_);
    const std::optional<Meldung> ergebnis = fehler == Fehler::PlatteVoll
        ? MitVollerPlatte([&] { return Schreiben(schreiber, ziel); })
        : Schreiben(schreiber, ziel);
    ::chmod(ordner_.c_str(), 0755);

    EXPECT_EQ(Eintraege(ordner_), vorher);
    const std::optional<Erwartet> erwartet = ErwarteterFehler(schreiber, fehler, ziel);
    EXPECT_EQ(ergebnis.has_value(), erwartet.has_value())
        << (ergebnis ? MeldungsText(*ergebnis) : std::string("kein Fehler"));
    if (ergebnis && erwartet) {
        EXPECT_EQ(*ergebnis, erwartet->meldung) << MeldungsText(*ergebnis);
        EXPECT_EQ(MeldungsText(*ergebnis), erwartet->text);
    }

    if (fehler == Fehler::ZielIstOrdner) {
        EXPECT_TRUE(fs::is_directory(ziel));
        EXPECT_EQ(Eintraege(ziel), std::set<std::string> { "drin.txt" });
        EXPECT_EQ(Lesen(ziel / "drin.txt"), alt);
        return;
    }
    if (test::OhneAlteDatei(fehler)) {
        EXPECT_FALSE(fs::exists(ziel));
        return;
    }
    const std::string jetzt = Lesen(ziel);
    if (!test::WirdGeschrieben(fehler)) {
        EXPECT_EQ(jetzt, alt);
        if (fehler != Fehler::PlatteVoll) {
            EXPECT_EQ(fs::status(ziel).permissions(), fs::perms(0444));
        }
        return;
    }
    // Without a fault the same call replaces the file: it is the fault that stops it above.
    // In a write-protected folder it is written in place, with the same bytes.
    if (schreiber == Schreiber::Einstellungen) {
        EXPECT_NE(jetzt.find("SizeHor=12.50"), std::string::npos) << jetzt;
        EXPECT_NE(jetzt.find("Schluessel=bleibt"), std::string::npos) << jetzt;
        EXPECT_EQ(EinstellungenLesen(ziel).SizeHor, 12.5);
    } else {
        EXPECT_EQ(jetzt, NeuerInhalt(schreiber));
    }
}

std::string FallName(const testing::TestParamInfo<Fall>& info)
{
    static const char* const schreiber[] = { "Einstellungen", "Par", "Bmp", "Jpeg", "Bericht" };
    return std::string(schreiber[static_cast<int>(std::get<0>(info.param))]) + "_"
        + FehlerName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(SchreiberMalFehler, DateiFehler,
    testing::Combine(
        testing::Values(Schreiber::Einstellungen, Schreiber::Par, Schreiber::Bmp, Schreiber::Jpeg,
            Schreiber::Bericht),
        testing::ValuesIn(AlleFehler)),
    FallName);

// A name as long as the file system allows is a name the user may choose; the temporary
// file beside it must not need a longer one.
TEST(DateiFehlerName, LongestNameIsWrittenLikeAnyOther)
{
    const fs::path ordner = [] {
        std::string muster = (fs::temp_directory_path() / "dachvis_dateiname_XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr)
            throw std::runtime_error("mkdtemp");
        return fs::path(muster);
    }();
    const auto laengster = static_cast<std::size_t>(::pathconf(ordner.c_str(), _PC_NAME_MAX));
    for (const Schreiber s : { Schreiber::Einstellungen, Schreiber::Par, Schreiber::Bmp,
             Schreiber::Jpeg, Schreiber::Bericht }) {
        SCOPED_TRACE(DateiName(s));
        const std::string endung = fs::path(DateiName(s)).extension().string();
        const fs::path ziel = ordner / (std::string(laengster - endung.size(), 'n') + endung);
        Anlegen(ziel, AlterInhalt(s));
        EXPECT_EQ(Schreiben(s, ziel), std::nullopt);
        EXPECT_EQ(Eintraege(ordner), std::set<std::string> { ziel.filename().string() });
        if (s == Schreiber::Einstellungen) {
            EXPECT_EQ(EinstellungenLesen(ziel).SizeHor, 12.5);
        } else {
            EXPECT_EQ(Lesen(ziel), NeuerInhalt(s));
        }
        fs::remove(ziel);
    }
    fs::remove_all(ordner);
}

} // namespace
} // namespace dachvis
