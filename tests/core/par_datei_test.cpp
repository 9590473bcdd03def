// PAR files: saving and loading the list, the record count from the file size, files of more
// than 100 records and files that cannot be read or written.
#include "stoerungen/par_datei.h"
#include "texte/meldungs_texte.h"
#include "stoerungen/stoerung.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace dachvis {
namespace {

namespace fs = std::filesystem;

// Derives each field from k, so a shifted or swapped record shows up. For k = 37: Art 1, Rund 1,
// Y1 74, Widerstand 37.25. The quarter is exact in binary, which keeps byte comparisons free of
// rounding.
TStoerung Nummeriert(int k)
{
    TStoerung s;
    s.Art = k % 2 == 0 ? 4 : 1;
    s.Rund = static_cast<std::uint8_t>(k % 2);
    s.X1 = k;
    s.Y1 = 2 * k;
    s.X2 = k + 50;
    s.Y2 = 2 * k + 40;
    s.Widerstand = k + 0.25;
    return s;
}

// Lays the records end to end with no header, which is the whole file format. Tests use it both as
// input and as the expected content.
std::vector<std::uint8_t> Saetze(int n)
{
    std::vector<std::uint8_t> bytes;
    for (int k = 1; k <= n; ++k) {
        const StoerungSatz satz = SatzAusStoerung(Nummeriert(k));
        bytes.insert(bytes.end(), satz.begin(), satz.end());
    }
    return bytes;
}

// Entries are numbered from 1, and the count is stored in one byte, so n has to fit both that byte
// and the list.
TStoerungsListe ListeMit(int n)
{
    TStoerungsListe liste;
    for (int k = 1; k <= n; ++k)
        liste.Stoerung(k) = Nummeriert(k);
    liste.Anzahl = static_cast<std::uint8_t>(n);
    return liste;
}

// Gives each test its own folder below the temporary directory. Process id and test name keep
// parallel runs apart.
class ParDatei : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        ordner_ = fs::temp_directory_path()
            / ("dachvis_par_" + std::to_string(::getpid()) + "_" + info->name());
        // Removes what an aborted run with the same process id may have left behind.
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
    }
    void TearDown() override
    {
        std::error_code ec;
        // Restores the owner's rights on the folder first, since entries cannot be deleted from a
        // folder without write permission. Both calls report through ec, so a failed clean-up does
        // not throw.
        fs::permissions(ordner_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(ordner_, ec);
    }

    fs::path Pfad(const std::string& name) const { return ordner_ / name; }

    // Writes raw bytes without the code under test, so loading is checked independently of saving.
    // The stream closes on return, and the file is complete by then.
    static void Schreiben(const fs::path& pfad, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream aus(pfad, std::ios::binary);
        aus.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    }

    // A file that cannot be opened gives an empty vector, not an error.
    static std::vector<std::uint8_t> Lesen(const fs::path& pfad)
    {
        std::ifstream ein(pfad, std::ios::binary);
        return { std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>() };
    }

private:
    fs::path ordner_;
};

TEST_F(ParDatei, LeereListeGibtLeereDateiUndLeertBeimLaden)
{
    const fs::path pfad = Pfad("leer.par");
    ASSERT_EQ(ParDateiSpeichern(pfad, TStoerungsListe {}), std::nullopt);
    EXPECT_EQ(fs::file_size(pfad), 0u);

    // Starts with three entries and a selection, so that the zeros below can only come from
    // loading.
    TStoerungsListe liste = ListeMit(3);
    liste.Selektiert = 2;
    const ParLadeErgebnis e = ParDateiLaden(pfad, liste);
    EXPECT_FALSE(e.Fehler);
    EXPECT_EQ(e.Geladen, 0);
    EXPECT_EQ(liste.Anzahl, 0);
    EXPECT_EQ(liste.Selektiert, 0);
}

TEST_F(ParDatei, ZweiSaetzeKommenByteFuerByteZurueckMitReserviertenBytes)
{
    TStoerungsListe liste = ListeMit(2);
    // The two records get different patterns, 1 to 30 and 255 down to 226, so lost, cleared or
    // exchanged reserved bytes are noticed.
    for (std::size_t i = 0; i < 30; ++i) {
        liste.Stoerung(1).Reserviert[i] = static_cast<std::uint8_t>(i + 1);
        liste.Stoerung(2).Reserviert[i] = static_cast<std::uint8_t>(0xFF - i);
    }
    const fs::path pfad = Pfad("zwei.par");
    ASSERT_EQ(ParDateiSpeichern(pfad, liste), std::nullopt);
    const std::vector<std::uint8_t> datei = Lesen(pfad);
    // Two records of 56 bytes each.
    ASSERT_EQ(datei.size(), 112u);
    EXPECT_EQ(datei, ParBytes(liste));

    TStoerungsListe geladen;
    EXPECT_EQ(ParDateiLaden(pfad, geladen).Geladen, 2);
    EXPECT_EQ(geladen.Anzahl, 2);
    EXPECT_EQ(SatzAusStoerung(geladen.Stoerung(1)), SatzAusStoerung(liste.Stoerung(1)));
    EXPECT_EQ(SatzAusStoerung(geladen.Stoerung(2)), SatzAusStoerung(liste.Stoerung(2)));

    // Saving the loaded list again must give the same file, so a load and save cycle changes
    // nothing.
    const fs::path wieder = Pfad("wieder.par");
    ASSERT_EQ(ParDateiSpeichern(wieder, geladen), std::nullopt);
    EXPECT_EQ(Lesen(wieder), datei);
}

// The count is the size divided by 56; bytes after the last whole record do not count.
TEST(ParLesen, SatzzahlAusDerGroesse)
{
    const struct
    {
        std::size_t bytes;
        int saetze;
    } faelle[] = { { 0, 0 }, { 55, 0 }, { 56, 1 }, { 57, 1 }, { 111, 1 }, { 112, 2 }, { 167, 2 } };
    // Three records are 168 bytes; the longest case takes 167 and so falls one byte short of the
    // third.
    std::vector<std::uint8_t> daten = Saetze(3);
    for (const auto& f : faelle) {
        // A fresh list of five entries for each case shows that loading replaces the old count and
        // does not add to it.
        TStoerungsListe liste = ListeMit(5);
        const ParLadeErgebnis e = ParLesen(std::span(daten).first(f.bytes), liste);
        EXPECT_EQ(e.Geladen, f.saetze) << f.bytes << " Bytes";
        EXPECT_EQ(e.Ausgelassen, 0);
        EXPECT_EQ(liste.Anzahl, f.saetze) << f.bytes << " Bytes";
        for (int k = 1; k <= f.saetze; ++k)
            EXPECT_EQ(SatzAusStoerung(liste.Stoerung(k)), SatzAusStoerung(Nummeriert(k)));
    }
}

// One record more than the list takes: the first hundred are loaded, the rest is counted and
// reported, and this is not treated as an error.
TEST_F(ParDatei, EinhundertEinSatzLaedtDieErstenHundert)
{
    const fs::path pfad = Pfad("gross.par");
    Schreiben(pfad, Saetze(101));

    TStoerungsListe liste;
    const ParLadeErgebnis e = ParDateiLaden(pfad, liste);
    EXPECT_FALSE(e.Fehler);
    EXPECT_EQ(e.Geladen, 100);
    EXPECT_EQ(e.Ausgelassen, 1);
    EXPECT_EQ(MeldungsText(AusgelassenMeldung(e)),
        "Die Datei enthält 101 Störungen. Geladen wurden die ersten 100, die übrigen 1 wurden "
        "ausgelassen.");
    EXPECT_EQ(liste.Anzahl, 100);
    EXPECT_EQ(liste.Stoerung(100).X1, 100);
    EXPECT_EQ(ParBytes(liste).size(), 5600u);
}

// Larger than one read chunk, with a broken record at the end: the left-out count must
// come from the whole file.
TEST_F(ParDatei, SehrGrosseDateiZaehltAlleAusgelassenenSaetze)
{
    std::vector<std::uint8_t> bytes = Saetze(2000);
    // 112020 bytes are 2000 whole records and 20 bytes over. The remainder must not count, so 2000
    // - 100 = 1900 are left out.
    bytes.resize(bytes.size() + 20, 0xEE);
    const fs::path pfad = Pfad("sehr_gross.par");
    Schreiben(pfad, bytes);

    TStoerungsListe liste;
    const ParLadeErgebnis e = ParDateiLaden(pfad, liste);
    EXPECT_EQ(e.Geladen, 100);
    EXPECT_EQ(e.Ausgelassen, 1900);
    EXPECT_EQ(liste.Stoerung(37).Y1, 74);
}

// The selection is cleared because its index of 5 would point past the two loaded entries.
// ZiehModus is not part of the file and keeps its value.
TEST_F(ParDatei, LadenNimmtDieAuswahlUndLaesstDenZiehModus)
{
    const fs::path pfad = Pfad("zwei.par");
    Schreiben(pfad, Saetze(2));
    TStoerungsListe liste = ListeMit(5);
    liste.Selektiert = 5;
    liste.ZiehModus = 3;

    ParDateiLaden(pfad, liste);
    EXPECT_EQ(liste.Anzahl, 2);
    EXPECT_EQ(liste.Selektiert, 0);
    EXPECT_EQ(liste.ZiehModus, 3);
}

// Covers a path that does not exist and one that exists but is a folder; both must give the same
// message.
TEST_F(ParDatei, UnlesbareDateiLaesstDieListeUnveraendert)
{
    const struct
    {
        const char* name;
        bool ordner;
    } faelle[] = { { "fehlt.par", false }, { "ordner.par", true } };
    for (const auto& f : faelle) {
        const fs::path pfad = Pfad(f.name);
        if (f.ordner)
            fs::create_directory(pfad);
        TStoerungsListe liste = ListeMit(3);
        liste.Selektiert = 2;

        const ParLadeErgebnis e = ParDateiLaden(pfad, liste);
        ASSERT_TRUE(e.Fehler) << f.name;
        EXPECT_EQ(*e.Fehler, (Meldung { MeldungsArt::DateiNichtGeoeffnet, pfad.string(), {}, {} }));
        EXPECT_EQ(MeldungsText(*e.Fehler), "Datei " + pfad.string() + " kann nicht geöffnet werden");
        EXPECT_EQ(liste.Anzahl, 3);
        EXPECT_EQ(liste.Selektiert, 2);
        // Compares the entries themselves, since an unchanged count would not reveal overwritten
        // records.
        EXPECT_EQ(ParBytes(liste), Saetze(3));
    }
}

TEST_F(ParDatei, NichtErstellbareDateiMeldetFehlerUndLaesstDieAlteStehen)
{
    const fs::path ohneOrdner = Pfad("gibt_es_nicht") / "a.par";
    const std::optional<Meldung> fehlt = ParDateiSpeichern(ohneOrdner, ListeMit(1));
    ASSERT_TRUE(fehlt);
    EXPECT_EQ(MeldungsText(*fehlt), "Datei " + ohneOrdner.string() + " kann nicht erstellt werden");
    EXPECT_FALSE(fs::exists(ohneOrdner));

    const fs::path geschuetzt = Pfad("geschuetzt.par");
    Schreiben(geschuetzt, Saetze(2));
    // Without write permission the existing file cannot be opened for saving, but it can still be
    // read back for the comparison below.
    fs::permissions(geschuetzt, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(ParDateiSpeichern(geschuetzt, ListeMit(1)),
        (Meldung { MeldungsArt::DateiNichtErstellt, geschuetzt.string(), {}, {} }));
    EXPECT_EQ(Lesen(geschuetzt), Saetze(2));
}

// The new content is shorter than the old, 56 bytes against 280. As the record count comes from
// the file size, any leftover tail would come back as extra entries.
TEST_F(ParDatei, SpeichernErsetztEineVorhandeneDatei)
{
    const fs::path pfad = Pfad("alt.par");
    Schreiben(pfad, Saetze(5));
    ASSERT_EQ(ParDateiSpeichern(pfad, ListeMit(1)), std::nullopt);
    EXPECT_EQ(Lesen(pfad), Saetze(1));
}

} // namespace
} // namespace dachvis
