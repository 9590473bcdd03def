// Scenario files: reading, writing, the faults that refuse a file, and the conversion of the
// list between pixels of a paint area and metres of the roof.
#include "../gemeinsam/datei_hilfen.h"
#include "model/einstellungen.h"
#include "stoerungen/stoerung.h"
#include "szenario/szenario.h"
#include "szenario/szenario_umrechnung.h"
#include "szenario/zuletzt_geoeffnet.h"
#include "texte/meldungs_texte.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>

namespace dachvis {
namespace {

namespace fs = std::filesystem;

// Besides plain numbers it holds the forms a person may type: a comment line ahead of the first
// section, a negative count, an exponent and a leading plus sign. The second box reaches beyond
// the roof on the left and the right, which is allowed.
constexpr const char* Beispiel = R"(; a roof by hand
[GEO]
SizeHor=12.5
SizeVer=8
APosHor=6.25
APosVer=4

[WERTE]
Links=90
Oben=80.5
Rechts=70
Unten=60
APunkt=5

[RASTER]
AnzHor=120
AnzVer=-3

[CALCULATION]
MaxIteration=700
RefreshAnz=25
AbbruchKriterium=1e-2

[FARBEN]
Auswahl=4

[STOERUNG1]
Art=1
Rund=0
X1=2.5
Y1=1
X2=4
Y2=3
Widerstand=100

[STOERUNG2]
Art=4
Rund=1
X1=-0.5
Y1=+2
X2=14
Y2=7.75
Widerstand=35.5
)";

TEST(SzenarioLesen, TakesEveryValueAndRecordOfTheFile)
{
    const SzenarioLeseErgebnis gelesen = SzenarioLesen(Beispiel, "dach.dach");
    // The text behind << is evaluated only when the assertion fails, that is when Fehler holds a
    // value, so the dereference is valid.
    ASSERT_FALSE(gelesen.Fehler) << MeldungsText(*gelesen.Fehler);
    const TSzenario& s = gelesen.Szenario;
    EXPECT_EQ(s.SizeHor, 12.5);
    EXPECT_EQ(s.SizeVer, 8.0);
    EXPECT_EQ(s.APosHor, 6.25);
    EXPECT_EQ(s.APosVer, 4.0);
    EXPECT_EQ(s.Links, 90.0);
    EXPECT_EQ(s.Oben, 80.5);
    EXPECT_EQ(s.Rechts, 70.0);
    EXPECT_EQ(s.Unten, 60.0);
    EXPECT_EQ(s.APunkt, 5.0);
    EXPECT_EQ(s.AnzHor, 120);
    EXPECT_EQ(s.AnzVer, -3) << "plain numbers: no treatment of the settings file";
    EXPECT_EQ(s.MaxIteration, 700);
    EXPECT_EQ(s.RefreshAnz, 25);
    EXPECT_EQ(s.AbbruchKriterium, 0.01);
    EXPECT_EQ(s.FarbSchema, 4);
    // Must be an ASSERT, as the next lines index the vector.
    ASSERT_EQ(s.Stoerungen.size(), 2u);
    EXPECT_EQ(s.Stoerungen[0], (SzenarioStoerung { 1, 0, 2.5, 1, 4, 3, 100 }));
    EXPECT_EQ(s.Stoerungen[1], (SzenarioStoerung { 4, 1, -0.5, 2, 14, 7.75, 35.5 }));
}

TEST(SzenarioLesen, ValuesTheFileDoesNotNameStayEmpty)
{
    // Lower case names, blanks around the equals sign and a mix of CRLF and LF are all accepted.
    const SzenarioLeseErgebnis gelesen
        = SzenarioLesen("[geo]\nsizehor = 20\r\n[Raster]\nAnzVer=33\n", "x.dach");
    ASSERT_FALSE(gelesen.Fehler);
    TSzenario erwartet;
    erwartet.SizeHor = 20.0;
    erwartet.AnzVer = 33;
    // Comparing the whole scenario shows that no other field was filled with a default. An empty
    // text is no fault either and gives an empty scenario.
    EXPECT_EQ(gelesen.Szenario, erwartet);
    EXPECT_EQ(SzenarioLesen("", "leer.dach").Szenario, TSzenario {});
}

TEST(SzenarioLesen, RecordsComeInTheOrderOfTheirNumbers)
{
    // The record ends at "Widerstand=", and each section adds its own number there. The resistance
    // thus tells which section a loaded record came from.
    const std::string satz = "Art=1\nRund=0\nX1=0\nY1=0\nX2=1\nY2=1\nWiderstand=";
    const std::string text = "[Stoerung10]\n" + satz + "10\n[STOERUNG2]\n" + satz
        + "2\n[Hinweis]\nText=egal\n[STOERUNG0]\n" + satz + "0\n[STOERUNGx]\n" + satz
        + "99\n[stoerung7]\n" + satz + "7\nRund=5\n";
    const SzenarioLeseErgebnis gelesen = SzenarioLesen(text, "x.dach");
    ASSERT_FALSE(gelesen.Fehler) << MeldungsText(*gelesen.Fehler);
    // STOERUNG0 and STOERUNGx are no disturbances; a repeated key counts with its first value.
    ASSERT_EQ(gelesen.Szenario.Stoerungen.size(), 3u);
    // Sorted as numbers, 2, 7, 10; sorted as text, STOERUNG10 would come first. Gaps between the
    // numbers are allowed, and the loaded records close up.
    EXPECT_EQ(gelesen.Szenario.Stoerungen[0].Widerstand, 2.0);
    EXPECT_EQ(gelesen.Szenario.Stoerungen[1].Widerstand, 7.0);
    EXPECT_EQ(gelesen.Szenario.Stoerungen[2].Widerstand, 10.0);
    EXPECT_EQ(gelesen.Szenario.Stoerungen[1].Rund, 0);
}

TEST(SzenarioLesen, AnyNumberButZeroIsRound)
{
    const SzenarioLeseErgebnis gelesen = SzenarioLesen(
        "[STOERUNG1]\nArt=0\nRund=7\nX1=0\nY1=0\nX2=1\nY2=1\nWiderstand=0\n", "x.dach");
    ASSERT_FALSE(gelesen.Fehler);
    // 7 is stored as 1, so a loaded record holds only 0 or 1 here. Art = 0 is the lowest value
    // accepted.
    EXPECT_EQ(gelesen.Szenario.Stoerungen.at(0).Rund, 1);
    EXPECT_EQ(gelesen.Szenario.Stoerungen.at(0).Art, 0);
}

// One faulty file text with the line, counted from 1, and a part of the reason the message must
// give.
struct FehlerFall
{
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores, and must be unique in the suite.
    const char* name;
    std::string text;
    int zeile;
    const char* grund;
};

class SzenarioFehler : public testing::TestWithParam<FehlerFall>
{
};

TEST_P(SzenarioFehler, NamesFileAndLineAndGivesNothing)
{
    const FehlerFall& fall = GetParam();
    const SzenarioLeseErgebnis gelesen = SzenarioLesen(fall.text, "/tmp/mein dach.dach");
    ASSERT_TRUE(gelesen.Fehler);
    // The message carries the line as its only number.
    EXPECT_EQ(gelesen.Fehler->Zahlen, std::vector<long long> { fall.zeile });
    const std::string text = MeldungsText(*gelesen.Fehler);
    // rfind with position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(
        text.rfind("Datei /tmp/mein dach.dach, Zeile " + std::to_string(fall.zeile) + ": ", 0), 0u)
        << text;
    EXPECT_NE(text.find(fall.grund), std::string::npos) << text;
    // A fault discards everything, including good values read before it, such as SizeHor=15 in the
    // case "Buchstaben".
    EXPECT_EQ(gelesen.Szenario, TSzenario {});
}

const std::string GuterSatz = "[STOERUNG1]\nArt=1\nRund=0\nX1=0\nY1=0\nX2=1\nY2=1\nWiderstand=5\n";

INSTANTIATE_TEST_SUITE_P(Faelle, SzenarioFehler,
    testing::Values(FehlerFall { "Komma", "[GEO]\nSizeHor=12,5\n", 2,
                        "SizeHor=12,5 ist keine Zahl mit Dezimalpunkt (z. B. 12.5)" },
        FehlerFall { "Buchstaben", "[GEO]\nSizeHor=15\n[WERTE]\nLinks=hundert\n", 4, "keine Zahl" },
        FehlerFall { "NurPunkt", "[CALCULATION]\nAbbruchKriterium=.\n", 2, "keine Zahl" },
        FehlerFall { "Leer", "[WERTE]\nAPunkt=\n", 2, "keine Zahl" },
        FehlerFall { "Unendlich", "[GEO]\nSizeVer=1e400\n", 2, "keine Zahl" },
        FehlerFall { "GanzMitPunkt", "[RASTER]\nAnzHor=150.0\n", 2, "keine ganze Zahl" },
        FehlerFall { "GanzHex", "[RASTER]\nAnzHor=0x20\n", 2, "keine ganze Zahl" },
        FehlerFall {
            "GanzZuGross", "[CALCULATION]\nMaxIteration=2147483648\n", 2, "keine ganze Zahl" },
        FehlerFall {
            "ArtZuGross", GuterSatz + "[STOERUNG2]\nArt=5\n", 10, "nicht zwischen 0 und 4" },
        FehlerFall { "ArtNegativ",
            "[STOERUNG1]\nRund=0\nArt=-1\nX1=0\nY1=0\nX2=1\nY2=1\nWiderstand=5\n", 3,
            "nicht zwischen 0 und 4" },
        FehlerFall { "KoordinateFehlt", "\n" + GuterSatz + "[STOERUNG2]\nArt=1\nRund=0\nX1=0\n", 10,
            "in [STOERUNG2] fehlt Y1" },
        FehlerFall { "WiderstandKeineZahl",
            "[STOERUNG3]\nArt=1\nRund=0\nX1=0\nY1=0\nX2=1\nY2=1\nWiderstand=100%\n", 8,
            "Widerstand=100% ist keine Zahl" },
        FehlerFall {
            "KeineZeile", "[GEO]\nSizeHor=15\nDas ist kein Eintrag\n", 3, "weder ein Abschnitt" },
        FehlerFall {
            "Binaer", std::string("[GEO]\nSizeHor=1\nA\0B=4\n", 22), 3, "weder ein Abschnitt" },
        FehlerFall { "KeinUtf8", "[GEO]\n\nSizeHor=1\xC3\n", 3, "weder ein Abschnitt" }),
    [](const testing::TestParamInfo<FehlerFall>& info) { return std::string(info.param.name); });

TEST(SzenarioLesen, ALongFaultyValueIsQuotedShort)
{
    // The value alone has 500 characters, so a message below 120 proves that the quotation is cut.
    const SzenarioLeseErgebnis gelesen
        = SzenarioLesen("[GEO]\nSizeHor=" + std::string(500, 'x') + "\n", "x.dach");
    ASSERT_TRUE(gelesen.Fehler);
    const std::string text = MeldungsText(*gelesen.Fehler);
    EXPECT_LT(text.size(), 120u) << text;
}

// Sets every field, mostly to numbers that are hard to write as text: fractions without a finite
// binary form, very large and very small ones, the lowest 32-bit integer and a negative zero.
// Tests of writing and of counting fields both build on this.
TSzenario VollesSzenario()
{
    TSzenario s;
    s.SizeHor = 1.0 / 3.0;
    s.SizeVer = 1e-7;
    s.APosHor = -2.0;
    s.APosVer = 1e300;
    s.Links = 100;
    s.Oben = 99.99;
    // Gives 0.30000000000000004, not the double nearest to 0.3, so a writer with too few digits is
    // caught.
    s.Rechts = 0.1 + 0.2;
    s.Unten = -0.0;
    s.APunkt = 70;
    s.AnzHor = std::numeric_limits<std::int32_t>::min();
    s.AnzVer = 499;
    s.MaxIteration = 100000;
    s.RefreshAnz = 1;
    s.AbbruchKriterium = 5.0;
    s.FarbSchema = 7;
    s.Stoerungen = { { 1, 0, 2.5, 1, 4, 3, 100 },
        { 4, 1, 1.0 / 7.0, -3.25, 1e-300, 123456.789, 0.5 }, { 0, 0, 0, 0, 0, 0, 0 } };
    return s;
}

TEST(SzenarioText, ReadsBackAsTheSameNumbers)
{
    const TSzenario s = VollesSzenario();
    const std::string text = SzenarioText(s);
    const SzenarioLeseErgebnis gelesen = SzenarioLesen(text, "x.dach");
    ASSERT_FALSE(gelesen.Fehler) << MeldungsText(*gelesen.Fehler) << "\n" << text;
    // Exact equality is meant: the text must carry enough digits to give back the very same
    // double.
    EXPECT_EQ(gelesen.Szenario, s) << text;
    // -0.0 == 0.0 is true, so the comparison above would miss a lost sign.
    EXPECT_TRUE(std::signbit(*gelesen.Szenario.Unten));
}

TEST(SzenarioText, WritesPlainNumbersInTheSettingsFilesSections)
{
    TSzenario s;
    s.SizeHor = 15;
    s.AnzHor = 150;
    s.FarbSchema = 2;
    s.Stoerungen = { { 1, 0, 2.5, 1, 4, 3, 100 } };
    const std::string text = SzenarioText(s);
    // The text is searched with its line ends, so this also fixes LF, the order of section and
    // key, and 15 without decimals.
    EXPECT_NE(text.find("[GEO]\nSizeHor=15\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[RASTER]\nAnzHor=150\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[FARBEN]\nAuswahl=2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[STOERUNG1]\nArt=1\nRund=0\nX1=2.5\nY1=1\nX2=4\nY2=3\nWiderstand=100\n"),
        std::string::npos)
        << text;
    EXPECT_EQ(text.find("SizeVer"), std::string::npos) << "only what the scenario holds";
}

// Gives each test an empty folder of its own and removes it afterwards.
class SzenarioDatei : public testing::Test
{
protected:
    // Process number and test name keep runs that go on at the same time apart. The member is
    // initialised when the fixture is built, and by then GoogleTest already knows the current
    // test.
    fs::path ordner = fs::temp_directory_path()
        / ("dachvis_szenario_" + std::to_string(::getpid()) + "_"
            + testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override
    {
        // An aborted run may have left a folder of the same name, and its files would spoil the
        // checks of the contents.
        fs::remove_all(ordner);
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
};

TEST_F(SzenarioDatei, SavedFileLoadsAsTheSameScenario)
{
    const fs::path datei = ordner / "dach.dach";
    // Saving returns the fault, so an empty result means success.
    ASSERT_FALSE(SzenarioDateiSpeichern(datei, VollesSzenario()));
    const SzenarioLeseErgebnis gelesen = SzenarioDateiLesen(datei);
    ASSERT_FALSE(gelesen.Fehler) << MeldungsText(*gelesen.Fehler);
    EXPECT_EQ(gelesen.Szenario, VollesSzenario());
    // The scenario must be the only entry: no temporary or backup file may stay behind.
    EXPECT_EQ(test::Eintraege(ordner), std::set<std::string> { "dach.dach" });
}

TEST_F(SzenarioDatei, FilesThatCannotBeReadAreNamed)
{
    // The second path is the folder itself. It exists but is no file to read, and it must give the
    // same message as a missing one.
    for (const fs::path& datei : { ordner / "fehlt.dach", ordner }) {
        const SzenarioLeseErgebnis gelesen = SzenarioDateiLesen(datei);
        ASSERT_TRUE(gelesen.Fehler);
        EXPECT_EQ(MeldungsText(*gelesen.Fehler),
            "Datei " + datei.string() + " kann nicht geöffnet werden");
    }
}

TEST_F(SzenarioDatei, ValueWithoutFiniteNumberIsNotWritten)
{
    const fs::path datei = ordner / "alt.dach";
    // An older file is in place, so that the test can see whether a refused save harms it.
    test::Anlegen(datei, "[GEO]\nSizeHor=3\n");
    TSzenario s;
    s.Stoerungen = { { 1, 0, std::numeric_limits<double>::infinity(), 0, 1, 1, 100 } };
    const auto fehler = SzenarioDateiSpeichern(datei, s);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(MeldungsText(*fehler),
        "Datei " + datei.string()
            + " kann nicht erstellt werden: ein Wert ist keine endliche Zahl");
    // The old contents must survive, so the numbers have to be checked before the target is
    // replaced.
    EXPECT_EQ(test::Lesen(datei), "[GEO]\nSizeHor=3\n");
}

TEST_F(SzenarioDatei, SavingIntoAFolderThatIsNoneFails)
{
    // The parent folder does not exist, and saving reports that instead of creating it.
    const fs::path datei = ordner / "fehlt" / "dach.dach";
    const auto fehler = SzenarioDateiSpeichern(datei, VollesSzenario());
    ASSERT_TRUE(fehler);
    EXPECT_EQ(MeldungsText(*fehler), "Datei " + datei.string() + " kann nicht erstellt werden");
}

// Pixels to metres and back -------------------------------------------------------------------

TStoerungsListe ListeMit(std::initializer_list<TStoerung> saetze)
{
    // Anzahl is raised before the access because slots count from 1: the first record goes to slot
    // 1. At the end Anzahl equals the number of records.
    TStoerungsListe liste;
    for (const TStoerung& s : saetze)
        liste.Stoerung(++liste.Anzahl) = s;
    return liste;
}

TEST(SzenarioUmrechnung, SameSizeGivesTheSamePixelsAfterWritingAndReading)
{
    // Odd sizes, boxes off the paint area, inverted corners, every handle position.
    const Massstab massstaebe[] = { { 15.0, 10.0, 611, 522 }, { 12.35, 7.77, 613, 419 },
        { 0.1, 1000.0, 1, 4096 }, { 3.3, 3.3, 997, 89 } };
    // The reserved bytes are left at zero, since a scenario text has no place for them and the
    // records are compared as a whole below.
    TStoerungsListe liste = ListeMit({
        { 1, 0, 75, 80, 125, 120, 100.0, {} },
        { 4, 1, -40, -3, 10, 7, 35.5, {} },
        { 1, 0, 600, 500, 900, 1200, 0.25, {} },
        { 4, 0, 333, 221, 17, 5, 12.0, {} },
        { 1, 1, 1, 1, 2, 2, 100.0, {} },
    });
    liste.Selektiert = 2;
    for (const Massstab& m : massstaebe) {
        TEinstellungen werte;
        // The sizes in the settings and in the scale must agree, as both describe the same roof.
        werte.SizeHor = m.SizeHor;
        werte.SizeVer = m.SizeVer;
        // The full way there and back: pixels to metres, metres to text, text to metres, metres to
        // pixels. At 0.1 m on 1 pixel, for example, X1 = -40 becomes -4 m and must return as -40.
        const TSzenario s = SzenarioAusModell(werte, liste, m);
        const SzenarioLeseErgebnis gelesen = SzenarioLesen(SzenarioText(s), "x.dach");
        ASSERT_FALSE(gelesen.Fehler);

        TStoerungsListe geladen;
        // Selection and drag mode are set beforehand to show what loading does with them: the
        // selection is dropped, since it pointed into the old list, and the drag mode is kept.
        geladen.Selektiert = 3;
        geladen.ZiehModus = 4;
        const ParLadeErgebnis ergebnis = StoerungenAusSzenario(gelesen.Szenario, geladen, m);
        EXPECT_EQ(ergebnis.Geladen, 5);
        EXPECT_EQ(ergebnis.Ausgelassen, 0);
        ASSERT_EQ(geladen.Anzahl, liste.Anzahl);
        EXPECT_EQ(geladen.Selektiert, 0);
        EXPECT_EQ(geladen.ZiehModus, 4) << "as after loading a PAR file";
        for (int k = 1; k <= liste.Anzahl; ++k)
            EXPECT_EQ(SatzAusStoerung(geladen.Stoerung(k)), SatzAusStoerung(liste.Stoerung(k)))
                << "box " << k << " at " << m.W << "x" << m.H;
    }
}

TEST(SzenarioUmrechnung, MetresAreKeptInAnotherPaintArea)
{
    TSzenario s;
    // 15 m on 600 pixels: 40 pixels a metre; 10 m on 400 pixels likewise.
    s.Stoerungen = { { 1, 0, 2.5, 1.0, 4.0, 3.0, 100 }, { 4, 1, 0.0125, 0.0375, 15, 10, 50 } };
    TStoerungsListe liste;
    StoerungenAusSzenario(s, liste, { 15.0, 10.0, 600, 400 });
    // 2.5 m times 40 gives 100; the other edges follow in the same way.
    EXPECT_EQ(liste.Stoerung(1).X1, 100);
    EXPECT_EQ(liste.Stoerung(1).Y1, 40);
    EXPECT_EQ(liste.Stoerung(1).X2, 160);
    EXPECT_EQ(liste.Stoerung(1).Y2, 120);
    // 0.0125 m is half a pixel and 0.0375 m one and a half: halves go to the even pixel.
    EXPECT_EQ(liste.Stoerung(2).X1, 0);
    EXPECT_EQ(liste.Stoerung(2).Y1, 2);
    EXPECT_EQ(liste.Stoerung(2).X2, 600);
    EXPECT_EQ(liste.Stoerung(2).Y2, 400);
    EXPECT_EQ(liste.Stoerung(2).Art, 4);
    EXPECT_EQ(liste.Stoerung(2).Rund, 1);
    EXPECT_EQ(liste.Stoerung(2).Widerstand, 50.0);

    // The same roof in half the area: the same metres, half the pixels.
    StoerungenAusSzenario(s, liste, { 15.0, 10.0, 300, 200 });
    // Now 20 pixels a metre: 2.5 m gives 50 and 3 m gives 60. The list was already filled, so
    // loading replaces its boxes and does not append.
    EXPECT_EQ(liste.Stoerung(1).X1, 50);
    EXPECT_EQ(liste.Stoerung(1).Y2, 60);
}

TEST(SzenarioUmrechnung, MoreThanAHundredRecordsLoadTheFirstHundred)
{
    TSzenario s;
    for (int i = 0; i < 130; ++i)
        s.Stoerungen.push_back(
            { 1, 0, static_cast<double>(i), 0, static_cast<double>(i + 1), 1, 100 });
    TStoerungsListe liste;
    // One pixel a metre, so record i starts at pixel i.
    const ParLadeErgebnis ergebnis = StoerungenAusSzenario(s, liste, { 130.0, 1.0, 130, 1 });
    EXPECT_EQ(ergebnis.Geladen, 100);
    // Records beyond the hundredth are counted and left out; they do not make the load fail.
    EXPECT_EQ(ergebnis.Ausgelassen, 30);
    EXPECT_EQ(liste.Anzahl, 100);
    // Slot 100 holds the record with i = 99, so the first hundred were kept in their order.
    EXPECT_EQ(liste.Stoerung(100).X1, 99);
}

TEST(SzenarioUmrechnung, ValuesAreTypedInTheOrderOfStartUp)
{
    TSzenario s;
    // Assigned in a mixed order on purpose: the result must follow the fixed order of the fields,
    // not that of the assignments.
    s.APunkt = 5;
    s.AnzHor = 120;
    s.SizeHor = 12.5;
    s.AbbruchKriterium = 0.1;
    s.FarbSchema = 3;
    const std::vector<FeldEingabe> erwartet = { { Feld::SizeHor, "12.5" }, { Feld::AnzHor, "120" },
        { Feld::AbbruchKriterium, "0.1" }, { Feld::W_Apunkt, "5" } };
    // Fields without a value give no entry, and neither does the colour scheme, although it is set
    // here. The numbers are passed as text, as if typed into the fields.
    EXPECT_EQ(SzenarioEingaben(s), erwartet);
    // The full scenario has fifteen single values; without the colour scheme fourteen remain. Its
    // disturbances are not among them.
    EXPECT_EQ(SzenarioEingaben(VollesSzenario()).size(), 14u);
}

TEST(SzenarioUmrechnung, ScenarioValuesReplaceTheSettingsItNames)
{
    TEinstellungen werte;
    werte.SizeHor = 30;
    werte.AnzVer = 77;
    TSzenario s;
    s.SizeHor = 12;
    s.FarbSchema = 5;
    // Values the scenario names win over the settings; the others, such as AnzVer = 77, pass
    // through.
    const TEinstellungen neu = MitSzenario(werte, s);
    EXPECT_EQ(neu.SizeHor, 12.0);
    EXPECT_EQ(neu.FarbSchema, 5);
    EXPECT_EQ(neu.AnzVer, 77);
    EXPECT_EQ(neu.SizeVer, werte.SizeVer);
}

// The last scenarios in the settings file -----------------------------------------------------

TEST_F(SzenarioDatei, LastScenariosKeepLongNamesAndLeaveTheOtherKeys)
{
    const fs::path ini = ordner / "Dachvis.ini";
    // CRLF line ends and 15.00 with its zeros make any rewriting of the old lines visible.
    const std::string alt = "[GEO]\r\nSizeHor=15.00\r\n[RASTER]\r\nAnzHor=123\r\n";
    test::Anlegen(ini, alt);
    const std::string lang
        = "/home/jemand/Projekte/Dächer/Halle 7 mit Oberlichtern und Pflaster.dach";
    // Guards the test itself: were the sample path ever shortened, it would no longer prove that
    // long names are kept.
    ASSERT_GT(lang.size(), 49u);
    const std::vector<std::string> liste = { lang, "/b.dach", "/c.dach" };
    ASSERT_FALSE(ZuletztSchreiben(ini, liste));
    EXPECT_EQ(ZuletztLesen(ini), liste);
    const std::string inhalt = test::Lesen(ini);
    // The old text must still stand unchanged at the start, so the list is added behind it.
    EXPECT_EQ(inhalt.rfind(alt, 0), 0u) << inhalt;
    EXPECT_EQ(EinstellungenLesen(ini).SizeHor, 15.0);

    // A shorter list empties the keys beyond it.
    ASSERT_FALSE(ZuletztSchreiben(ini, { "/c.dach" }));
    // Only one name comes back after three were written, so the emptied keys are not read as
    // names. A missing file gives an empty list, not a fault.
    EXPECT_EQ(ZuletztLesen(ini), std::vector<std::string> { "/c.dach" });
    EXPECT_EQ(ZuletztLesen(ordner / "fehlt.ini"), std::vector<std::string> {});
}

TEST(Zuletzt, NewestFirstOnceAndAtMostFive)
{
    std::vector<std::string> liste;
    // After "f" the list is f, e, d, c, b, as "a" has dropped out as the sixth. The second "c"
    // then moves from fourth place to the front instead of appearing twice.
    for (const char* name : { "a", "b", "c", "d", "e", "f", "c" })
        liste = ZuletztVorne(liste, name);
    EXPECT_EQ(liste, (std::vector<std::string> { "c", "f", "e", "d", "b" }));
    // An entry of the settings file is a single line, so a name with a line break is not taken in
    // and the list stays as it was.
    EXPECT_EQ(ZuletztVorne(liste, "zwei\nZeilen"), liste);
}

} // namespace
} // namespace dachvis
