#include "model/schnell_sweep.h"

#include "model/raster.h"
#include "model/schnell_sweep_spalten.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <chrono>
#include <climits>
#include <cstddef>
#include <system_error>
#include <thread>

#if DACHVIS_SCHNELL_X86
#include <immintrin.h>
#endif

namespace dachvis {

namespace {

using schnell::Block;
using schnell::SpaltenFunktion;

// The interior may reach column and row RasterStride - 2, whose outer neighbours are still in
// the arrays.
constexpr int MaxInnen = RasterStride - 2;
constexpr int MaxSeite = MaxInnen + 2;
constexpr int MaxSpalten = MaxSeite + 2 * MaxSeite - 2;
// A column of n rows spans at most n / Block + 2 blocks, and each column brings one frame.
constexpr int MaxBloecke = MaxSeite * MaxSeite / Block + 3 * MaxSpalten + 1;

// How often the upper thread tells the lower one how far it has come. Each message costs a
// cache line crossing between the cores, so not after every column; the lower thread then
// trails by up to this many columns.
constexpr int MeldeAbstand = 16;

// The eight neighbours of a cell: in the skewed copy (column and row offset) and in the grid,
// in the bit order of InnenRandZelle::maske.
constexpr std::array<int, 8> NachbarSpalte { -3, -2, -1, -1, 1, 1, 2, 3 };
constexpr std::array<int, 8> NachbarZeile { -1, -1, -1, 0, 0, 1, 1, 1 };
constexpr std::array<int, 8> NachbarIndex { -501, -500, -499, -1, 1, 499, 500, 501 };

// An inner-edge cell averages only over free and fixed-value neighbours; kinds do not change
// during a sweep, so which ones count is worked out once at Laden.
struct InnenRandZelle
{
    std::int16_t y;
    std::uint8_t maske;
    std::uint8_t anzahl;
};

struct Zeilen
{
    int von;
    int bis;
};

// Rows of skewed column c that hold interior cells (1 <= x = c - 2y <= nx, 1 <= y <= ny).
Zeilen InnereZeilen(int c, int nx, int ny)
{
    return { std::max(1, (c - nx + 1) / 2), std::min(ny, (c - 1) / 2) };
}

// Rows of skewed column c in the copy, edges included (0 <= x <= nx + 1, 0 <= y <= ny + 1).
Zeilen AlleZeilen(int c, int nx, int ny)
{
    return { std::max(0, (c - nx) / 2), std::min(ny + 1, c / 2) };
}

// gcc builds vectors of strided loads through the stack, and the wide reload then waits for
// the narrow stores to drain; a value passed through here stays scalar.
template <class T> T Undurchsichtig(T wert)
{
    asm("" : "+r"(wert));
    return wert;
}

void Pause()
{
#if DACHVIS_SCHNELL_X86
    _mm_pause();
#endif
}

// Spins briefly, then gives the core away: the machine may have fewer free cores than threads.
class Warten
{
public:
    void operator()()
    {
        if (++runden_ < 4096) {
            Pause();
            return;
        }
        std::this_thread::yield();
    }

private:
    int runden_ = 0;
};

SpaltenFunktion SpaltenFunktionFuer(SweepPfad pfad)
{
#if DACHVIS_SCHNELL_X86
    if (pfad == SweepPfad::Avx512)
        return schnell::SpaltenAvx512;
    if (pfad == SweepPfad::Avx2)
        return schnell::SpaltenAvx2;
#endif
    (void)pfad;
    return schnell::SpaltenSkalar;
}

SweepPfad BesterPfad(SweepPfad wunsch)
{
    if (wunsch == SweepPfad::Automatisch)
        wunsch = SweepPfad::Avx512;
    if (wunsch == SweepPfad::Avx512 && !SweepPfadVerfuegbar(SweepPfad::Avx512))
        wunsch = SweepPfad::Avx2;
    if (wunsch == SweepPfad::Avx2 && !SweepPfadVerfuegbar(SweepPfad::Avx2))
        wunsch = SweepPfad::Skalar;
    return wunsch;
}

// Estimated time of one sweep, in SIMD blocks, for the upper rows 1 .. teilung on one thread
// and the rest on another that may start a column only once the upper part has reported the one
// before. teilung = ny is the single-threaded sweep.
long long GeschaetzteZeit(int nx, int ny, int teilung)
{
    auto kosten = [](int zeilen) { // a block per 16 rows and about one for the column's start
        return zeilen <= 0 ? 0 : 1 + (zeilen + Block - 1) / Block;
    };
    const int letzte = nx + 2 * ny;
    std::array<long long, MaxSpalten + 1> gemeldet {};
    long long oben = 0;
    for (int c = 3; c <= letzte; ++c) {
        const Zeilen z = InnereZeilen(c, nx, ny);
        oben += kosten(std::min(z.bis, teilung) - z.von + 1);
        gemeldet[static_cast<std::size_t>(c)] = oben;
    }
    if (teilung >= ny)
        return oben;
    // Reports come after every MeldeAbstand-th column of the upper part, which begins at
    // column 3, and when it is done.
    long long unten = 0;
    for (int c = 3; c <= letzte; ++c) {
        const Zeilen z = InnereZeilen(c, nx, ny);
        const int zeilen = z.bis - std::max(z.von, teilung + 1) + 1;
        if (zeilen <= 0)
            continue;
        const int meldung = c - 1 + (MeldeAbstand - (c - 3) % MeldeAbstand) % MeldeAbstand;
        const int obenLetzte = nx + 2 * teilung;
        const long long frei
            = meldung < obenLetzte ? gemeldet[static_cast<std::size_t>(meldung)] : oben;
        unten = std::max(unten, frei) + kosten(zeilen);
    }
    return std::max(oben, unten);
}

// A shared sweep waits at its start for the worker to wake and at its end for it to finish, and
// the rows at the split cross between the cores in every column; in blocks (a few nanoseconds
// each) this is what the handshake costs.
constexpr long long Handschlag = 600;

} // namespace

bool SweepPfadVerfuegbar(SweepPfad pfad)
{
    switch (pfad) {
    case SweepPfad::Automatisch:
    case SweepPfad::Skalar:
        return true;
#if DACHVIS_SCHNELL_X86
    case SweepPfad::Avx2:
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2");
    case SweepPfad::Avx512:
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
            && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq");
#endif
    default:
        return false;
    }
}

struct SchnellSweep::Zustand
{
    // The skewed copy of columns 0 .. nx + 1 and rows 0 .. ny + 1, laid out as SpaltenLauf
    // describes: skewed column c = x + 2y holds its rows in aligned blocks of 16, the columns
    // one after the other with one untouched block between them and at both ends.
    std::unique_ptr<std::int32_t[]> werteSpeicher;
    std::int32_t* werte = nullptr; // werteSpeicher rounded up to 64 bytes
    std::unique_ptr<std::uint16_t[]> frei;
    std::array<std::int32_t, MaxSpalten + 6> offPlatz {};
    std::int32_t* off = offPlatz.data() + 3;

    int nx = 0;
    int ny = 0;
    int geladenNx = -1; // shape the offsets were computed for
    int geladenNy = -1;
    int bloecke = 0; // blocks in use, frames included

    // Inner-edge cells by skewed column, each column's rows in ascending order, and for every
    // column the next one that has any.
    std::unique_ptr<InnenRandZelle[]> innenRand;
    std::array<std::int32_t, MaxSpalten + 1> innenRandStart {};
    std::array<std::int32_t, MaxSpalten + 1> naechsteInnenRandSpalte {};

    SweepPfad pfadWunsch = SweepPfad::Automatisch;
    SweepThreads threadsWunsch = SweepThreads::Automatisch;
    SweepPfad pfad = SweepPfad::Skalar;
    SpaltenFunktion spalten = schnell::SpaltenSkalar;
    bool kopieAvx512 = false; // how the grid was taken, and so is given back

    // Two threads: the caller's thread takes rows 1 .. teilung of every skewed column, the
    // worker rows teilung + 1 .. ny, trailing the caller column by column. teilung + 1 is a
    // multiple of the block height, so the threads never write the same cache line.
    bool zwei = false; // for the sweep now running
    int teilung = 0;
    int teilungNx = -1; // shape teilung was chosen for
    int teilungNy = -1;
    int teilungGewinn = 0; // estimated time saved, in percent

    // With the automatic choice and a shape where the model promises a gain, the time per sweep
    // decides: a busy machine may not give the second thread a core when it is needed, and then
    // each sweep waits for it. Both ways are timed (the first sweep of each not counted, as it
    // may start the worker), the faster one used and the other tried again now and then.
    bool messen = false;
    std::array<double, 2> mittlereZeit {}; // seconds per sweep, one and two threads
    std::array<int, 2> gemessen {};
    int bisZurProbe = 0;

    std::thread worker;
    bool workerGescheitert = false;
    alignas(64) std::atomic<std::uint32_t> auftrag { 0 };
    alignas(64) std::atomic<int> fortschritt { -1 }; // last column the upper rows have finished
    alignas(64) std::atomic<std::uint32_t> erledigt { 0 };
    std::int64_t summeUnten = 0; // the worker's change sum, handed over by erledigt
    bool beenden = false; // handed over by auftrag
    std::uint32_t auftraege = 0;

    Zustand()
        : werteSpeicher(new std::int32_t[MaxBloecke * Block + Block]())
        , frei(new std::uint16_t[MaxBloecke]())
        , innenRand(new InnenRandZelle[MaxInnen * MaxInnen])
    {
        const auto adresse = reinterpret_cast<std::uintptr_t>(werteSpeicher.get());
        const std::uintptr_t versatz = (64 - adresse % 64) % 64;
        werte = werteSpeicher.get() + versatz / sizeof(std::int32_t);
    }

    ~Zustand()
    {
        if (!worker.joinable())
            return;
        beenden = true;
        auftrag.fetch_add(1, std::memory_order_release);
        auftrag.notify_one();
        worker.join();
    }

    Zustand(const Zustand&) = delete;
    Zustand& operator=(const Zustand&) = delete;

    int Spalten() const { return nx + 2 * ny + 4; }

    std::int64_t SweepMitZwei();
    bool ZweiFuerNaechstenSweep();
    void Gemessen(double sekunden);
    void Geometrie();
    void Kopieren(const TRaster& raster);
    void InnenRandSammeln(const TRaster& raster, bool innenRandDa);
    void InnenRandZurueck(RasterWert* ziel) const;
    void Gewaehlt(SweepPfad bester, RasterWert kleinster, RasterWert groesster);
    schnell::KopieLauf KopieLauf() const { return { werte, frei.get(), off, nx, ny, Spalten() }; }

    // Calls f(c, k, von, bis) for every block k of every skewed column c that holds rows of the
    // copy, rows von .. bis of it, band by band (all blocks k = 0 first, column after column).
    template <class F> void BaenderDurchlaufen(F f) const
    {
        const int spaltenAnzahl = Spalten();
        for (int k = 0; k <= (ny + 1) / Block; ++k) {
            const int yMin = k * Block;
            const int yMax = std::min(ny + 1, yMin + Block - 1);
            const int cBis = std::min(spaltenAnzahl - 1, nx + 1 + 2 * yMax);
            for (int c = 2 * yMin; c <= cBis; ++c) {
                const Zeilen z = AlleZeilen(c, nx, ny);
                const int von = std::max(z.von, yMin);
                const int bis = std::min(z.bis, yMax);
                if (von <= bis)
                    f(c, k, von, bis);
            }
        }
    }

    void TeilungWaehlen();
    std::int64_t InnenRandSpalte(int c, int yVon, int yBis);
    void Vorab(int cVon, int cBis, int block) const;
    template <bool Unten> std::int64_t Teil(int yVon, int yBis);
    bool WorkerStarten();
    void WorkerSchleife();
};

void SchnellSweep::Zustand::Geometrie()
{
    if (nx == geladenNx && ny == geladenNy)
        return;
    int block = 1; // the frame before the first column
    offPlatz.fill(0);
    for (int c = 0; c < Spalten(); ++c) {
        const Zeilen z = AlleZeilen(c, nx, ny);
        off[c] = (block - z.von / Block) * Block;
        block += z.bis / Block - z.von / Block + 1 + 1; // and the frame after it
    }
    assert(block <= MaxBloecke && "skewed copy larger than its buffer");
    bloecke = block;
    geladenNx = nx;
    geladenNy = ny;
}

// Takes values and kinds one band of 16 rows at a time, column after column: a band of the grid
// spans few memory pages and stays in the first-level cache while it is read, and every block
// of the copy is written whole, in order.
void SchnellSweep::Zustand::Kopieren(const TRaster& raster)
{
    std::fill(frei.get(), frei.get() + bloecke, std::uint16_t { 0 });
    const SweepPfad bester = BesterPfad(pfadWunsch);
#if DACHVIS_SCHNELL_X86
    kopieAvx512 = bester == SweepPfad::Avx512;
    if (kopieAvx512) {
        const schnell::KopieErgebnis e
            = schnell::HineinAvx512(KopieLauf(), raster.Werte.data(), raster.Arten.data());
        Gewaehlt(bester, e.kleinster, e.groesster);
        InnenRandSammeln(raster, e.innenRand);
        return;
    }
#endif
    const RasterWert* quelle = raster.Werte.data();
    const TPunktArt* arten = raster.Arten.data();
    const int innenNx = nx;
    const int innenNy = ny;
    RasterWert kleinster = 0;
    RasterWert groesster = 0;
    bool innenRandDa = false;
    BaenderDurchlaufen([&](int c, int k, int von, int bis) {
        std::int32_t* w = werte + off[c];
        for (int y = von; y <= bis; ++y)
            w[y] = Undurchsichtig(quelle[c + (RasterStride - 2) * y]); // RasterIndex(c - 2y, y)
        for (int y = von; y <= bis; ++y) {
            kleinster = std::min(kleinster, w[y]);
            groesster = std::max(groesster, w[y]);
        }
        const Zeilen innen = InnereZeilen(c, innenNx, innenNy);
        unsigned bits = 0;
        for (int y = std::max(von, innen.von); y <= std::min(bis, innen.bis); ++y) {
            const TPunktArt art = Undurchsichtig(arten[c + (RasterStride - 2) * y]);
            bits |= static_cast<unsigned>(art == paFrei) << (y % Block);
            innenRandDa = innenRandDa || art == paInnenRand;
        }
        frei[static_cast<std::size_t>(off[c] / Block + k)] = static_cast<std::uint16_t>(bits);
    });
    Gewaehlt(bester, kleinster, groesster);
    InnenRandSammeln(raster, innenRandDa);
}

// The SIMD loops sum eight values in 32 bits; a grid that breaks the bound goes the slow way.
void SchnellSweep::Zustand::Gewaehlt(SweepPfad bester, RasterWert kleinster, RasterWert groesster)
{
    const bool imBereich = kleinster >= -WertGrenze && groesster <= WertGrenze;
    pfad = imBereich ? bester : SweepPfad::Skalar;
    spalten = SpaltenFunktionFuer(pfad);
}

// Lists the inner-edge cells column by column, rows ascending, with the neighbours that count.
void SchnellSweep::Zustand::InnenRandSammeln(const TRaster& raster, bool innenRandDa)
{
    std::int32_t anzahl = 0;
    const int spaltenAnzahl = Spalten();
    for (int c = 0; c < spaltenAnzahl; ++c) {
        innenRandStart[static_cast<std::size_t>(c)] = anzahl;
        naechsteInnenRandSpalte[static_cast<std::size_t>(c)] = INT_MAX;
        if (!innenRandDa)
            continue;
        const Zeilen zeilen = InnereZeilen(c, nx, ny);
        for (int y = zeilen.von; y <= zeilen.bis; ++y) {
            const int i = RasterIndex(c - 2 * y, y);
            if (raster.Arten[static_cast<std::size_t>(i)] != paInnenRand)
                continue;
            InnenRandZelle zelle { static_cast<std::int16_t>(y), 0, 0 };
            for (std::size_t n = 0; n < 8; ++n) {
                const TPunktArt nachbar
                    = raster.Arten[static_cast<std::size_t>(i + NachbarIndex[n])];
                if (nachbar == paFrei || nachbar == paKonstantWert) {
                    zelle.maske = static_cast<std::uint8_t>(zelle.maske | (1U << n));
                    ++zelle.anzahl;
                }
            }
            // Without a neighbour that counts the cell keeps its value: nothing to do.
            if (zelle.anzahl > 0)
                innenRand[static_cast<std::size_t>(anzahl++)] = zelle;
        }
    }
    innenRandStart[static_cast<std::size_t>(spaltenAnzahl)] = anzahl;
    if (!innenRandDa)
        return;
    int naechste = INT_MAX;
    for (int c = spaltenAnzahl - 1; c >= 0; --c) {
        const auto i = static_cast<std::size_t>(c);
        if (innenRandStart[i] != innenRandStart[i + 1])
            naechste = c;
        naechsteInnenRandSpalte[i] = naechste;
    }
}

// Picks the row that splits the columns between the two threads. Because the skewed columns
// lean, the lower thread can only begin once the upper one is teilung rows in, and the upper
// one idles at the end: the best split lies well above the middle, and a square grid gains
// little. Worked out once per shape, from a model of the schedule.
void SchnellSweep::Zustand::TeilungWaehlen()
{
    if (nx == teilungNx && ny == teilungNy)
        return;
    teilungNx = nx;
    teilungNy = ny;
    mittlereZeit = {};
    gemessen = {};
    bisZurProbe = 0;
    teilung = 0;
    teilungGewinn = INT_MIN;
    const long long allein = GeschaetzteZeit(nx, ny, ny);
    long long beste = LLONG_MAX;
    for (int t = Block - 1; t < ny; t += Block) {
        const long long zeit = GeschaetzteZeit(nx, ny, t);
        if (zeit < beste) {
            beste = zeit;
            teilung = t;
        }
    }
    if (teilung > 0)
        teilungGewinn = static_cast<int>(100 * (allein - beste - Handschlag) / allein);
}

std::int64_t SchnellSweep::Zustand::InnenRandSpalte(int c, int yVon, int yBis)
{
    std::int64_t summe = 0;
    const InnenRandZelle* z = innenRand.get() + innenRandStart[static_cast<std::size_t>(c)];
    const InnenRandZelle* ende = innenRand.get() + innenRandStart[static_cast<std::size_t>(c) + 1];
    for (; z != ende && z->y <= yBis; ++z) {
        if (z->y < yVon)
            continue;
        std::int64_t s = 0;
        for (std::size_t n = 0; n < 8; ++n) {
            if (z->maske & (1U << n))
                s += werte[off[c + NachbarSpalte[n]] + z->y + NachbarZeile[n]];
        }
        std::int32_t& zelle = werte[off[c] + z->y];
        const auto neu = static_cast<std::int32_t>(s / z->anzahl);
        summe += zelle > neu ? std::int64_t { zelle } - neu : std::int64_t { neu } - zelle;
        zelle = neu;
    }
    return summe;
}

// Prefetches one block of each of the columns cVon .. cBis.
void SchnellSweep::Zustand::Vorab(int cVon, int cBis, int block) const
{
    cVon = std::max(cVon, 0);
    cBis = std::min(cBis, Spalten() - 1);
    for (int c = cVon; c <= cBis; ++c)
        __builtin_prefetch(werte + off[c] + block * Block);
}

// Sweeps rows yVon .. yBis of every skewed column, in column order, handing the SIMD loop runs
// of columns: up to the next column with inner-edge cells, which are done right after that
// column's free cells (cells of one column do not depend on each other, but the next column
// needs them all), and, with two threads, up to the next progress report or permission.
template <bool Unten> std::int64_t SchnellSweep::Zustand::Teil(int yVon, int yBis)
{
    const schnell::SpaltenLauf lauf { werte, frei.get(), off, nx, yVon, yBis };
    std::int64_t summe = 0;
    const int erste = 2 * yVon + 1;
    const int letzte = nx + 2 * yBis;
    int erlaubt = Unten ? erste - 1 : letzte; // last column that may be done without asking
    for (int c = erste; c <= letzte;) {
        if constexpr (Unten) {
            // Row yVon reads row yVon - 1 of columns c - 3 .. c - 1, which the upper part writes.
            if (c > erlaubt) {
                Warten warten;
                int gemeldet = fortschritt.load(std::memory_order_acquire);
                while (gemeldet < c - 1) {
                    warten();
                    gemeldet = fortschritt.load(std::memory_order_acquire);
                }
                erlaubt = gemeldet >= letzte ? letzte : gemeldet + 1;
                // The upper part's last rows of these columns sit in the other core's cache;
                // ask for all of them at once instead of waiting for each in turn.
                Vorab(c - 1, erlaubt - 1, yVon / Block - 1);
            }
        }
        int ende = std::min(erlaubt, naechsteInnenRandSpalte[static_cast<std::size_t>(c)]);
        if constexpr (!Unten) {
            if (zwei) {
                ende = std::min(ende, c + MeldeAbstand - 1 - (c - erste) % MeldeAbstand);
                // The lower part's first rows, still as the last sweep left them, for the
                // columns after this run.
                Vorab(c == erste ? c + 1 : ende + 4, ende + 3 + MeldeAbstand, yBis / Block + 1);
            }
        }
        summe += spalten(lauf, c, ende);
        if (ende == naechsteInnenRandSpalte[static_cast<std::size_t>(c)])
            summe += InnenRandSpalte(ende, yVon, yBis);
        if constexpr (!Unten) {
            if (zwei && (ende - erste) % MeldeAbstand == MeldeAbstand - 1)
                fortschritt.store(ende, std::memory_order_release);
        }
        c = ende + 1;
    }
    if constexpr (!Unten) {
        if (zwei)
            fortschritt.store(INT_MAX, std::memory_order_release);
    }
    return summe;
}

bool SchnellSweep::Zustand::WorkerStarten()
{
    if (worker.joinable())
        return true;
    if (workerGescheitert)
        return false;
    try {
        worker = std::thread([this] { WorkerSchleife(); });
    } catch (const std::system_error&) {
        // No thread to be had: the sweep stays on one core, which gives the same result.
        workerGescheitert = true;
        return false;
    }
    return true;
}

void SchnellSweep::Zustand::WorkerSchleife()
{
    std::uint32_t gesehen = 0;
    for (;;) {
        // Sweeps of one run follow each other closely: spin a little before going to sleep.
        std::uint32_t neu = auftrag.load(std::memory_order_acquire);
        for (int i = 0; neu == gesehen && i < 20000; ++i) {
            Pause();
            neu = auftrag.load(std::memory_order_acquire);
        }
        while (neu == gesehen) {
            auftrag.wait(gesehen, std::memory_order_acquire);
            neu = auftrag.load(std::memory_order_acquire);
        }
        gesehen = neu;
        if (beenden)
            return;
        summeUnten = Teil<true>(teilung + 1, ny);
        erledigt.store(neu, std::memory_order_release);
    }
}

SchnellSweep::SchnellSweep()
    : zustand_(std::make_unique<Zustand>())
{ }

SchnellSweep::~SchnellSweep() = default;

void SchnellSweep::PfadWaehlen(SweepPfad pfad)
{
    zustand_->pfadWunsch = pfad;
}

void SchnellSweep::ThreadsWaehlen(SweepThreads threads)
{
    zustand_->threadsWunsch = threads;
}

SweepPfad SchnellSweep::AktiverPfad() const
{
    return zustand_->pfad;
}

bool SchnellSweep::ZweiThreadsAktiv() const
{
    return zustand_->zwei;
}

void SchnellSweep::Laden(const TRaster& raster, int nx, int ny)
{
    assert(nx <= MaxInnen && ny <= MaxInnen && "interior larger than the grid arrays");
    Zustand& z = *zustand_;
    z.nx = std::clamp(nx, 0, MaxInnen);
    z.ny = std::clamp(ny, 0, MaxInnen);
    z.zwei = false;
    if (z.nx < 1 || z.ny < 1) {
        z.nx = 0;
        z.ny = 0;
        return;
    }
    z.Geometrie();
    z.Kopieren(raster);

    z.messen = false;
    if (z.threadsWunsch == SweepThreads::Einer)
        return;
    z.TeilungWaehlen();
    if (z.teilung == 0)
        return; // fewer rows than two blocks
    if (z.threadsWunsch == SweepThreads::Automatisch && z.teilungGewinn < 10)
        return;
    z.zwei = z.WorkerStarten();
    z.messen = z.zwei && z.threadsWunsch == SweepThreads::Automatisch;
}

std::int64_t SchnellSweep::Zustand::SweepMitZwei()
{
    fortschritt.store(-1, std::memory_order_relaxed);
    const std::uint32_t nummer = ++auftraege;
    auftrag.store(nummer, std::memory_order_release);
    auftrag.notify_one();
    const std::int64_t oben = Teil<false>(1, teilung);
    Warten warten;
    while (erledigt.load(std::memory_order_acquire) != nummer)
        warten();
    return oben + summeUnten;
}

bool SchnellSweep::Zustand::ZweiFuerNaechstenSweep()
{
    // Two sweeps each way to begin with, then the faster way, with one sweep the other way
    // after every ProbeAbstand.
    constexpr int ProbeAbstand = 200;
    for (const bool z : { false, true }) {
        if (gemessen[z] < 2)
            return z;
    }
    const bool schneller = mittlereZeit[1] < mittlereZeit[0];
    if (--bisZurProbe > 0)
        return schneller;
    bisZurProbe = ProbeAbstand;
    return !schneller;
}

void SchnellSweep::Zustand::Gemessen(double sekunden)
{
    int& anzahl = gemessen[zwei];
    double& mittel = mittlereZeit[zwei];
    if (anzahl == 1)
        mittel = sekunden;
    else if (anzahl > 1)
        mittel += (sekunden - mittel) / 4;
    anzahl = std::min(anzahl + 1, 2);
}

std::int64_t SchnellSweep::Sweep()
{
    Zustand& z = *zustand_;
    if (z.nx < 1 || z.ny < 1)
        return 0;
    if (!z.messen)
        return z.zwei ? z.SweepMitZwei() : z.Teil<false>(1, z.ny);

    z.zwei = z.ZweiFuerNaechstenSweep();
    const auto start = std::chrono::steady_clock::now();
    const std::int64_t summe = z.zwei ? z.SweepMitZwei() : z.Teil<false>(1, z.ny);
    z.Gemessen(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return summe;
}

void SchnellSweep::Zurueckschreiben(TRaster& raster) const
{
    const Zustand& z = *zustand_;
    if (z.nx < 1 || z.ny < 1)
        return;
    RasterWert* ziel = raster.Werte.data();
    z.InnenRandZurueck(ziel);
#if DACHVIS_SCHNELL_X86
    if (z.kopieAvx512) {
        schnell::HinausAvx512(z.KopieLauf(), ziel);
        return;
    }
#endif
    z.BaenderDurchlaufen([&](int c, int k, int von, int bis) {
        const unsigned bits = z.frei[static_cast<std::size_t>(z.off[c] / Block + k)];
        if (bits == 0)
            return;
        const std::int32_t* w = z.werte + z.off[c];
        for (int y = von; y <= bis; ++y) {
            if ((bits >> (y % Block)) & 1U)
                ziel[c + (RasterStride - 2) * y] = w[y]; // RasterIndex(c - 2y, y)
        }
    });
}

void SchnellSweep::Zustand::InnenRandZurueck(RasterWert* ziel) const
{
    for (int c = 3; c <= nx + 2 * ny; ++c) {
        const auto i = static_cast<std::size_t>(c);
        for (auto n = innenRandStart[i]; n < innenRandStart[i + 1]; ++n) {
            const int y = innenRand[static_cast<std::size_t>(n)].y;
            ziel[c + (RasterStride - 2) * y] = werte[off[c] + y];
        }
    }
}

std::int64_t SweepSchnell(TRaster& raster, int nx, int ny)
{
    thread_local SchnellSweep sweep;
    sweep.Laden(raster, nx, ny);
    const std::int64_t summe = sweep.Sweep();
    sweep.Zurueckschreiben(raster);
    return summe;
}

} // namespace dachvis
