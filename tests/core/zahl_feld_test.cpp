/*
 * Drives the two number fields the way a user and the program do: by single keys, by pasted text
 * and by setting the value. These ways meet in SetText, whose change handling reads the text,
 * pulls the number to its limits or brings back the old text, and then tells the owner through
 * OnChange. The tests count those calls and look at the field's state in each. One call means that
 * the text was taken as it is; two mean that the field corrected itself, since the correction is a
 * text change of its own. The key filter comes before all this, so a refused key causes no call.
 */
#include "platform/zahl_feld.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace dachvis {
namespace {

// Records every change event with the field's state at that moment.
struct Ereignis
{
    std::string text;
    double value;
    std::string oldText;
};

// Install it after the starting text is set, or that change is recorded too. The handler keeps
// references to both arguments, so field and list must live as long as changes can come.
template <class Feld>
std::vector<Ereignis>& Mitschreiben(Feld& feld, std::vector<Ereignis>& ereignisse)
{
    feld.OnChange = [&feld, &ereignisse] {
        ereignisse.push_back({ feld.Text(), static_cast<double>(feld.Value()), feld.OldText });
    };
    return ereignisse;
}

// Types keys as an edit field does: each goes through the key filter and, if it passes,
// lands at the cursor ('\b' deletes before it). '^' moves the cursor to the start.
// Returns whether any key beeped.
template <class Feld> bool Tippen(Feld& feld, std::string_view tasten, std::size_t& cursor)
{
    bool piep = false;
    for (const char taste : tasten) {
        if (taste == '^') {
            cursor = 0;
            continue;
        }
        // The filter may exchange the key, as a comma for a point, so the code below uses
        // r.zeichen and not the key that was typed.
        const TastenErgebnis r = feld.KeyPress(taste);
        piep = piep || r.piep;
        if (!r.weiter)
            continue;
        std::string text = feld.Text();
        if (r.zeichen == '\b') {
            if (cursor == 0)
                continue;
            text.erase(--cursor, 1);
        } else {
            text.insert(cursor++, 1, r.zeichen);
        }
        // Runs the full change handling, so the field may hold another text afterwards than the
        // one handed in.
        feld.SetText(text);
        // An undone or clamped change can leave the text shorter than the cursor's place, and the
        // next insert would then be out of range.
        cursor = std::min(cursor, feld.Text().size());
    }
    return piep;
}

template <class Feld> bool Tippen(Feld& feld, std::string_view tasten)
{
    // Starts behind the last character, as after typing; the other overload keeps the cursor
    // across several calls.
    std::size_t cursor = feld.Text().size();
    return Tippen(feld, tasten, cursor);
}

struct RealTippFall
{
    const char* name;
    double maxValue;
    const char* anfang; // text set before typing (its change events are not counted)
    const char* tasten;
    const char* text;
    double value;
    int ereignisse; // change events of the last key
    bool piep;
};

class RealFeldTippen : public testing::TestWithParam<RealTippFall>
{
};

TEST_P(RealFeldTippen, FiltersParsesClampsAndUndoes)
{
    const RealTippFall& f = GetParam();
    RealFeld feld;
    feld.MaxValue = f.maxValue;
    feld.SetText(f.anfang);
    std::vector<Ereignis> ereignisse;
    Mitschreiben(feld, ereignisse);

    const std::string_view tasten(f.tasten);
    std::size_t cursor = feld.Text().size();
    // All keys but the last go first, so that only the last one's events are counted. The cursor
    // is carried over, which "5^-" needs: the '^' moves it to the start and the '-' must land
    // there. A case needs at least one key, as the length minus one would wrap round otherwise.
    bool piep = Tippen(feld, tasten.substr(0, tasten.size() - 1), cursor);
    ereignisse.clear();
    // The call stands left of the ||, since an earlier beep would otherwise skip the last key
    // altogether.
    piep = Tippen(feld, tasten.substr(tasten.size() - 1), cursor) || piep;
    EXPECT_EQ(piep, f.piep);
    EXPECT_EQ(feld.Text(), f.text);
    EXPECT_EQ(feld.Value(), f.value);
    EXPECT_EQ(feld.OldText, f.text);
    ASSERT_EQ(static_cast<int>(ereignisse.size()), f.ereignisse);
    // A clamped or undone change reaches the owner twice, both times with the final state.
    for (const Ereignis& e : ereignisse) {
        EXPECT_EQ(e.value, f.value);
        EXPECT_EQ(e.text, f.text);
        EXPECT_EQ(e.oldText, f.text);
    }
}

// A MaxValue of 0 means no limit. With 100, "15" and a typed 0 make "150", which is replaced by
// "100": the replacement and the typed change give one event each. A text that cannot be read,
// such as "-" alone, goes back to the old one and also gives two.
INSTANTIATE_TEST_SUITE_P(Faelle, RealFeldTippen,
    testing::Values(RealTippFall { "KommaWirdPunkt", 0, "12", ",", "12.", 12, 1, false },
        RealTippFall { "BuchstabePiept", 0, "12", "a", "12", 12, 0, true },
        RealTippFall { "BlankUndPlusPiepen", 0, "12", " +e", "12", 12, 0, true },
        RealTippFall { "SteuerzeichenPiept", 0, "12", "\x16", "12", 12, 0, true },
        RealTippFall { "EnterStill", 0, "12", "\r", "12", 12, 0, false },
        RealTippFall { "GrenzeGreift", 100, "15", "0", "100", 100, 2, false },
        RealTippFall { "UnterDerGrenze", 100, "1", "0", "10", 10, 1, false },
        RealTippFall { "GrenzeGenau", 100, "10", "0", "100", 100, 1, false },
        RealTippFall { "PunktDannZiffer", 0, "12", ".5", "12.5", 12.5, 1, false },
        RealTippFall { "ZweiterPunkt", 0, "12.", ".", "12..", 12, 1, false },
        RealTippFall { "ZifferNachZweiPunkten", 0, "12..", "5", "12..", 12, 2, false },
        RealTippFall { "MinusInsLeere", 0, "", "-", "", 0, 2, false },
        RealTippFall { "MinusVorDieZahl", 0, "", "5^-", "-5", -5, 1, false },
        RealTippFall { "PunktAllein", 0, "", ".", "", 0, 2, false },
        RealTippFall { "LoeschenBisLeer", 0, "5", "\b", "", 0, 1, false },
        RealTippFall { "MinusHintenMachtRueckgaengig", 0, "7", "-", "7", 7, 2, false },
        // Only the first 20 characters count; the rest stays in the field.
        RealTippFall { "EinundzwanzigZeichen", 0, "12345678901234567890", "9",
            "123456789012345678909", 12345678901234567890.0, 1, false }),
    [](const testing::TestParamInfo<RealTippFall>& info) { return std::string(info.param.name); });

TEST(RealFeld, NestedRunFinishesBeforeTheOuterOne)
{
    RealFeld feld;
    feld.MaxValue = 100;
    feld.SetText("15");
    std::vector<std::string> ablauf;
    // Called for the inner change to "100" and once more when the outer change from the key ends.
    // The outer call already sees the corrected text, so "150" does not appear in the list.
    feld.OnChange = [&] { ablauf.push_back(feld.Text() + "@" + std::to_string(feld.Value())); };
    Tippen(feld, "0");
    EXPECT_EQ(ablauf, (std::vector<std::string> { "100@100.000000", "100@100.000000" }));
}

struct SetzFall
{
    const char* name;
    int nachKomma;
    double maxValue;
    const char* anfang;
    double wert;
    const char* text;
    double value;
    int ereignisse;
};

class RealFeldSetzen : public testing::TestWithParam<SetzFall>
{
};

TEST_P(RealFeldSetzen, FormatsAndRunsTheChangeHandlingOnlyOnANewText)
{
    const SetzFall& f = GetParam();
    RealFeld feld;
    feld.NachKomma = f.nachKomma;
    feld.MaxValue = f.maxValue;
    feld.SetText(f.anfang);
    std::vector<Ereignis> ereignisse;
    Mitschreiben(feld, ereignisse);

    // Turns the number into text first and lets the change handling read it back. If the text is
    // the one already shown, that second step is left out.
    feld.SetValue(f.wert);
    EXPECT_EQ(feld.Text(), f.text);
    EXPECT_EQ(feld.Value(), f.value);
    EXPECT_EQ(static_cast<int>(ereignisse.size()), f.ereignisse);
}

// Whole numbers lose their decimals, so 15 gives "15" and not "15.00". The limit works only
// upwards, which lets -12.5 pass a maximum of 100, while 150 gives "100" and two events.
INSTANTIATE_TEST_SUITE_P(Faelle, RealFeldSetzen,
    testing::Values(SetzFall { "ZweiNachkommastellen", 2, 0, "", 2.5, "2.50", 2.5, 1 },
        SetzFall { "GanzeZahlOhnePunkt", 2, 0, "", 15, "15", 15, 1 },
        // The text is read back, so Value holds the rounded number.
        SetzFall { "GerundetUndZurueckgelesen", 2, 0, "", 2.345, "2.35", 2.35, 1 },
        SetzFall { "FastNull", 2, 0, "", 0.004, "0", 0, 1 },
        // Same text: no change handling, Value keeps the number as given.
        SetzFall { "FastNullBeiNull", 2, 0, "0", 0.004, "0", 0.004, 0 },
        SetzFall { "KeineNachkommastellen", 0, 0, "", 7.5, "8", 8, 1 },
        SetzFall { "NegativOhneUntergrenze", 2, 100, "", -12.5, "-12.50", -12.5, 1 },
        SetzFall { "UeberDerGrenze", 2, 100, "", 150, "100", 100, 2 },
        SetzFall { "ApunktGrenze", 2, 70, "", 80, "70", 70, 2 }),
    [](const testing::TestParamInfo<SetzFall>& info) { return std::string(info.param.name); });

struct EinfuegeFall
{
    const char* name;
    const char* eingefuegt;
    const char* text;
    double value;
    int ereignisse;
};

class RealFeldEinfuegen : public testing::TestWithParam<EinfuegeFall>
{
};

// Pasted text passes no key filter but the same change handling.
TEST_P(RealFeldEinfuegen, ReadsOrRevertsThePastedText)
{
    const EinfuegeFall& f = GetParam();
    RealFeld feld;
    feld.SetText("12");
    std::vector<Ereignis> ereignisse;
    Mitschreiben(feld, ereignisse);
    // Goes round KeyPress, so characters that a key could not enter reach the parser.
    feld.SetText(f.eingefuegt);
    EXPECT_EQ(feld.Text(), f.text);
    EXPECT_EQ(feld.Value(), f.value);
    EXPECT_EQ(static_cast<int>(ereignisse.size()), f.ereignisse);
}

// The parser takes an exponent and a leading blank but not a trailing one. 1e400 is beyond the
// range of a double and is treated like unreadable text: "12" comes back, with two events. Empty
// text is accepted and counts as 0.
INSTANTIATE_TEST_SUITE_P(Faelle, RealFeldEinfuegen,
    testing::Values(EinfuegeFall { "Exponent", "1e2", "1e2", 100, 1 },
        EinfuegeFall { "BlankDavor", " 7", " 7", 7, 1 },
        EinfuegeFall { "BlankDahinter", "7 ", "12", 12, 2 },
        EinfuegeFall { "Komma", "1,5", "12", 12, 2 },
        EinfuegeFall { "ZuGross", "1e400", "12", 12, 2 }, EinfuegeFall { "Leer", "", "", 0, 1 }),
    [](const testing::TestParamInfo<EinfuegeFall>& info) { return std::string(info.param.name); });

struct IntTippFall
{
    const char* name;
    std::int32_t minValue;
    std::int32_t maxValue;
    const char* anfang;
    const char* tasten; // "" with eingefuegt: a paste instead of keys
    // nullptr means that the keys are typed; only with a text here are they ignored.
    const char* eingefuegt;
    const char* text;
    std::int32_t value;
    int ereignisse;
    bool piep;
};

class IntFeldTest : public testing::TestWithParam<IntTippFall>
{
};

TEST_P(IntFeldTest, FiltersParsesClampsAndUndoes)
{
    const IntTippFall& f = GetParam();
    IntFeld feld;
    // The limits are in place before the starting text, so that it goes through the same handling
    // as the later change.
    feld.MinValue = f.minValue;
    feld.MaxValue = f.maxValue;
    feld.SetText(f.anfang);
    std::vector<Ereignis> ereignisse;
    Mitschreiben(feld, ereignisse);

    bool piep = false;
    if (f.eingefuegt)
        feld.SetText(f.eingefuegt);
    else
        piep = Tippen(feld, f.tasten);
    EXPECT_EQ(piep, f.piep);
    EXPECT_EQ(feld.Text(), f.text);
    EXPECT_EQ(feld.Value(), f.value);
    ASSERT_EQ(static_cast<int>(ereignisse.size()), f.ereignisse);
    for (const Ereignis& e : ereignisse)
        EXPECT_EQ(e.value, f.value);
}

// Numbers outside the limits are pulled in: "5000" becomes "500", and a pasted "-7" becomes "0". A
// number beyond 32 bits cannot be read and brings the old text back. An empty field is left empty
// with value 0 even where the minimum is 1, so that a user can clear it before typing. A leading $
// marks a hexadecimal number, $1F = 31.
INSTANTIATE_TEST_SUITE_P(Faelle, IntFeldTest,
    testing::Values(
        IntTippFall { "RefreshNullWirdEins", 1, 1000, "", "0", nullptr, "1", 1, 2, false },
        IntTippFall { "RefreshLeeren", 1, 1000, "5", "\b", nullptr, "", 0, 1, false },
        IntTippFall { "AnzHorBleibt500", 0, 500, "500", "0", nullptr, "500", 500, 2, false },
        IntTippFall { "MinusPiept", 0, 500, "50", "-", nullptr, "50", 50, 0, true },
        IntTippFall {
            "BuchstabePunktKommaPiepen", 0, 500, "50", "a.,", nullptr, "50", 50, 0, true },
        IntTippFall { "EnterStill", 0, 500, "50", "\r", nullptr, "50", 50, 0, false },
        IntTippFall { "Angenommen", 0, 500, "4", "9", nullptr, "49", 49, 1, false },
        IntTippFall { "OhneObergrenze", 0, 0, "9999", "9", nullptr, "99999", 99999, 1, false },
        IntTippFall { "HexEingefuegt", 0, 0, "5", "", "$1F", "$1F", 31, 1, false },
        IntTippFall { "NegativEingefuegt", 0, 500, "5", "", "-7", "0", 0, 2, false },
        IntTippFall { "ZuGrossEingefuegt", 0, 0, "5", "", "2147483648", "5", 5, 2, false },
        IntTippFall { "BlankDahinterEingefuegt", 0, 0, "5", "", "7 ", "5", 5, 2, false },
        IntTippFall { "ZuGrossGetippt", 0, 0, "2147483647", "0", nullptr, "2147483647", 2147483647,
            2, false }),
    [](const testing::TestParamInfo<IntTippFall>& info) { return std::string(info.param.name); });

TEST(IntFeld, ValueSetterClampsAndSkipsAnUnchangedText)
{
    IntFeld feld;
    feld.MaxValue = 500;
    std::vector<Ereignis> ereignisse;
    Mitschreiben(feld, ereignisse);
    feld.SetValue(600);
    EXPECT_EQ(feld.Text(), "500");
    EXPECT_EQ(feld.Value(), 500);
    // Setting the text "600" is one event and its correction to "500" the other.
    EXPECT_EQ(ereignisse.size(), 2u);

    // The same text again: nothing runs, Value is stored as given.
    ereignisse.clear();
    // Raising the minimum does not touch the field by itself; it takes effect with the next change
    // of text, here when 3 is set and becomes 10.
    feld.MinValue = 10;
    feld.SetValue(500);
    EXPECT_TRUE(ereignisse.empty());
    feld.SetValue(3);
    EXPECT_EQ(feld.Text(), "10");
    EXPECT_EQ(feld.Value(), 10);
}

TEST(ZahlFeld, NewFieldsStartEmpty)
{
    // A new field is empty and not "0", although its value reads as 0, and its limits of 0 mean
    // that no upper bound applies yet.
    RealFeld r;
    EXPECT_EQ(r.Text(), "");
    EXPECT_EQ(r.Value(), 0);
    EXPECT_EQ(r.MaxValue, 0);
    EXPECT_EQ(r.NachKomma, 2);
    IntFeld i;
    EXPECT_EQ(i.Text(), "");
    EXPECT_EQ(i.MinValue, 0);
    EXPECT_EQ(i.MaxValue, 0);
}

} // namespace
} // namespace dachvis
