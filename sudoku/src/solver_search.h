// solver_search.h: the depth-first search over per-digit candidate bitboards, included by
// one source file per instruction set (solver_generic.cpp, solver_x86_v3.cpp). Everything
// here has internal linkage and no library templates, so that code compiled for a newer
// processor can never be linked into the generic build.
//
// The method. The state holds, for each digit, the cells where it can still go, as three
// 27-bit words, one per band (three rows of nine cells; bit row % 3 * 9 + column). A digit
// placed in a cell keeps its bit there and loses its peers; the cell loses every other
// digit. Thinking digit by digit turns most of the logic into a few word operations:
//  - Within a band, a digit takes one cell in each of the three rows and in each of the
//    three boxes, so its rows and boxes pair up like a permutation of three. The band's
//    3 x 3 row-box pattern (which row meets which box at all) is looked up in a table of
//    the union of the permutations it contains; segments outside that union go. This is
//    locked candidates (pointing and claiming) and a little more, for nine rows at once.
//  - Within a stack, the digit's three columns pair up with the three bands the same way,
//    read off the band words by OR-ing their rows together.
//  - A row left with one cell holds the digit there. Once both pairings are settled, such
//    a cell has no peer left among the digit's cells (its box and its column paired with
//    it alone), so placing it only takes the cell from the other digits. A box or column
//    left with one cell needs no test of its own: the pairing reduces its row to that cell.
//  - Naked singles come from OR/AND accumulation over the nine digits of a band (cells
//    seen once and not twice); a cell seen by no digit is a contradiction. A naked single
//    is the cell's last digit, so placing it only clears its peers from that digit.
// The digits whose words changed (marked dirty) are settled two at a time, side by side so
// that the processor overlaps their work, cycling upward from the last one settled (a digit
// dirtied again waits for the others), then one pass over the bands places the naked
// singles, and so on until nothing changes: settling first leaves more singles for each
// pass to find, so fewer passes are made. Every step only takes candidates away, so the
// order of the steps changes the work done and which digit meets a contradiction first,
// not the state reached.
// Only then does the search branch, on a cell with the fewest candidates, trying each digit
// on a copy of the state, 124 bytes. Of bi-value cells it takes the one whose guess reaches
// furthest (above all into other bi-value cells) and whose digits, and the cell itself, have
// led to the most contradictions so far in this search (tight ones, where guesses are refuted
// soon); of others, the one that sees the most open cells, weighed in the same way. It
// stops as soon as it has found `limit` solutions.
//
// Sections: tables; state; the search: setup, the placements, the pairings, Settle,
// Propagate, Choose and Branch. Where the outcome of a test is hard to predict, as for
// most tests per band or per cell here, the code does the work unconditionally instead:
// a mispredicted branch costs more than the few instructions it would save.
#pragma once

#include <cstdint>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace sudoku {
namespace {

constexpr uint32_t kBand = 0x7FFFFFF;                 // the 27 cells of a band
constexpr uint32_t kRow = 0x1FF;                      // the nine cells of a band's first row
constexpr uint32_t kEveryRow = 1 | 1 << 9 | 1 << 18;  // row mask times this: all three rows

inline int Popcount(uint32_t x) { return __builtin_popcount(x); }
inline int LowestBit(uint32_t x) { return __builtin_ctz(x); }

struct Tables {
    uint16_t boxesOfRow[512];  // a row's cells -> which of its three boxes it reaches
    // For a 3 x 3 pattern (bit 3i + j), the union of the permutations it contains, as bits
    // 9i + j, and, for a band's row-box pattern, as the cells of those segments.
    uint32_t paired[512];
    uint32_t pairedSegments[512];
    uint32_t peers[81][3];  // per band, the cells that see cell k, not k itself
};

Tables MakeTables() {
    Tables t{};
    static const int kPermutations[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                            {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (unsigned p = 0; p < 512; ++p) {
        for (int j = 0; j < 3; ++j) {
            if (p & 7u << 3 * j) t.boxesOfRow[p] |= static_cast<uint16_t>(1 << j);
        }
        unsigned pairs = 0;
        for (const int* to : kPermutations) {
            const unsigned m = 1u << to[0] | 1u << (3 + to[1]) | 1u << (6 + to[2]);
            if ((p & m) == m) pairs |= m;
        }
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                if (!(pairs & 1u << (3 * i + j))) continue;
                t.paired[p] |= 1u << (9 * i + j);
                t.pairedSegments[p] |= 7u << (9 * i + 3 * j);
            }
        }
    }
    for (int k = 0; k < 81; ++k) {
        for (int q = 0; q < 81; ++q) {
            const bool peer = q != k && (q / 9 == k / 9 || q % 9 == k % 9 ||
                                         (q / 27 == k / 27 && q % 9 / 3 == k % 9 / 3));
            if (peer) t.peers[k][q / 27] |= 1u << (q % 27);
        }
    }
    return t;
}

const Tables& TheTables() {
    static const Tables tables = MakeTables();
    return tables;
}

struct State {
    uint32_t cand[3][9];  // band, digit (0-8): the cells the digit can still take
    uint32_t solved[3];   // per band, the cells placed so far
    uint32_t dirty;       // digits whose words changed since they were last settled
};

// Takes cells from the nine words of a band; returns the digits that had any of them.
inline unsigned TakeCells(uint32_t (&words)[9], uint32_t cells) {
    unsigned lost = (words[8] & cells) != 0 ? 1u << 8 : 0;
    words[8] &= ~cells;
#if defined(__AVX2__)
    __m256i* low = reinterpret_cast<__m256i*>(words);
    const __m256i v = _mm256_loadu_si256(low), taken = _mm256_set1_epi32(static_cast<int>(cells));
    const __m256i had = _mm256_cmpeq_epi32(_mm256_and_si256(v, taken), _mm256_setzero_si256());
    lost |= ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(had))) & 0xFF;
    _mm256_storeu_si256(low, _mm256_andnot_si256(taken, v));
#elif defined(__SSE2__)
    const __m128i taken = _mm_set1_epi32(static_cast<int>(cells));
    for (int half = 0; half < 2; ++half) {
        __m128i* p = reinterpret_cast<__m128i*>(words + 4 * half);
        const __m128i v = _mm_loadu_si128(p);
        const __m128i had = _mm_cmpeq_epi32(_mm_and_si128(v, taken), _mm_setzero_si128());
        lost |= (~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(had))) & 0xF) << 4 * half;
        _mm_storeu_si128(p, _mm_andnot_si128(taken, v));
    }
#else
    for (int d = 0; d < 8; ++d) {
        lost |= (words[d] & cells) != 0 ? 1u << d : 0;
        words[d] &= ~cells;
    }
#endif
    return lost;
}

// The digits that can still take cell i (0-26) of a band, from its nine words: shifting
// bit i into each word's sign bit lets one instruction collect it from several digits.
inline unsigned DigitsAt(const uint32_t (&cells)[9], int i) {
#if defined(__AVX2__)
    const __m128i count = _mm_cvtsi32_si128(31 - i);
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells));
    return static_cast<unsigned>(
               _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_sll_epi32(low, count)))) |
           (cells[8] >> i & 1) << 8;
#elif defined(__SSE2__)
    const __m128i count = _mm_cvtsi32_si128(31 - i);
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + 4));
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_sll_epi32(low, count)))) |
           static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_sll_epi32(high, count))))
               << 4 |
           (cells[8] >> i & 1) << 8;
#else
    unsigned digits = 0;
    for (int d = 0; d < 9; ++d) digits |= (cells[d] >> i & 1) << d;
    return digits;
#endif
}

// The digits settled side by side. Three or four make more work than they overlap.
constexpr int kDigits = 2;

// kCountGuesses adds a count of the branch points, for the benchmark.
template <bool kCountGuesses>
class Search {
public:
    Search(int limit, uint8_t* solution) : t_(TheTables()), limit_(limit), solution_(solution) {}

    int Run(const uint8_t* puzzle) {
        // Placing the givens one by one would clear each cell from the other digits; here
        // every digit starts on the open cells and its own givens, minus their peers.
        // The givens of a band are gathered first: a test per cell of whether it is given
        // would be hard to predict.
        uint32_t given[9][3] = {};
        State s{};
        for (int b = 0; b < 3; ++b) {
            for (int i = 0; i < 27; ++i) s.solved[b] |= (puzzle[27 * b + i] != 0 ? 1u : 0) << i;
            for (uint32_t cells = s.solved[b]; cells != 0; cells &= cells - 1) {
                const int k = 27 * b + LowestBit(cells), d = puzzle[k] - 1;
                if (d > 8) return 0;
                given[d][b] |= 1u << (k % 27);
                for (int p = 0; p < 3; ++p) s.cand[p][d] |= t_.peers[k][p];  // the peers to clear
            }
        }
        for (int d = 0; d < 9; ++d) {
            for (int b = 0; b < 3; ++b) {
                const uint32_t cells = (kBand & ~s.solved[b] & ~s.cand[b][d]) | given[d][b];
                if (given[d][b] & s.cand[b][d]) return 0;  // two givens see each other
                s.cand[b][d] = cells;
            }
        }
        s.dirty = 0x1FF;
        if (!Propagate(s)) return 0;
        if (!Solved(s)) {
            for (uint32_t& n : refuted_) n = 0;  // only here: most easy puzzles need no guess
        }
        Branch(s);
        return found_;
    }

    long guesses() const { return guesses_; }

private:
    // Puts digit d into cell k, a guess: false when k can no longer take it.
    bool Place(State& s, int k, int d) const {
        const int b = k / 27;
        const uint32_t bit = 1u << (k % 27);
        if (!(s.cand[b][d] & bit)) return false;
        TakeFromAll(s, b, bit, d);
        s.cand[b][d] |= bit;
        ClearPeers(s, k, d);
        return true;
    }

    // Marks cells solved with digit d and takes them from every digit; the caller gives them
    // back to d. (Writing d's word after the vector operation, not before, spares a load of
    // the band that would wait for a narrower store to reach the cache.)
    static void TakeFromAll(State& s, int b, uint32_t cells, int d) {
        s.solved[b] |= cells;
        s.dirty |= TakeCells(s.cand[b], cells) & ~(1u << d);
    }

    void ClearPeers(State& s, int k, int d) const {
        for (int band = 0; band < 3; ++band) s.cand[band][d] &= ~t_.peers[k][band];
        s.dirty |= 1u << d;
    }

    // The row-box pairing of one band of a digit; empty when no permutation is left.
    uint32_t PairRowsWithBoxes(uint32_t cells) const {
#if defined(__BMI2__)
        constexpr uint32_t kSegmentStarts = 0x1249249;  // the first cell of each segment
        const unsigned pattern =
            _pext_u32((cells | cells >> 1 | cells >> 2) & kSegmentStarts, kSegmentStarts);
#else
        const unsigned pattern = t_.boxesOfRow[cells & kRow] |
                                 t_.boxesOfRow[cells >> 9 & kRow] << 3 |
                                 t_.boxesOfRow[cells >> 18] << 6;
#endif
        return cells & t_.pairedSegments[pattern];
    }

    // The column-band pairing of the three stacks of a digit, on its columns per band (band b
    // at bit 9b). A stack with no permutation left loses all its columns: that leaves a box
    // of each band empty, which the next row-box pairing finds.
    uint32_t PairColumnsWithBands(uint32_t columns) const {
        uint32_t keep = 0;
        for (int stack = 0; stack < 9; stack += 3) {
            const uint32_t c = columns >> stack;
#if defined(__BMI2__)
            const uint32_t kept = t_.paired[_pext_u32(c, 7 | 7 << 9 | 7 << 18)];
#else
            const uint32_t kept = t_.paired[(c & 7) | (c >> 6 & 0x38) | (c >> 12 & 0x1C0)];
#endif
            keep |= kept << stack;
        }
        return columns & keep;
    }

    // Each band's rows are folded where its columns go, so no shift follows the fold.
    static uint32_t Columns(const uint32_t (&cells)[3]) {
        const uint32_t c0 = (cells[0] | cells[0] >> 9 | cells[0] >> 18) & kRow;
        const uint32_t c1 = (cells[1] << 9 | cells[1] | cells[1] >> 9) & kRow << 9;
        const uint32_t c2 = (cells[2] << 18 | cells[2] << 9 | cells[2]) & kRow << 18;
        return c0 | c1 | c2;
    }

    // The cells alone in their rows, for the three rows at once: the rows are not empty
    // (the pairing saw to that), so subtracting 1 from each borrows within its own row.
    static uint32_t RowSingles(uint32_t cells) {
        constexpr uint32_t kLow = 0xFF * kEveryRow, kHigh = 0x100 * kEveryRow;
        const uint32_t rest = cells & (cells - kEveryRow);  // each row without its lowest cell
        const uint32_t crowded = (((rest & kLow) + kLow) | rest) & kHigh;  // rows with more
        return cells & ~((crowded >> 8) * kRow);
    }

    // Brings the words of kDigits digits to a fixed point of both pairings, side by side:
    // their chains of dependent operations overlap in the processor. Returns the digits
    // (bit n for cells[n]) left with a band word that has no row-box pairing, none when all
    // went well. Pairing a word again that has not changed leaves it as it is, and costs
    // less than a hard-to-predict test.
    unsigned Pair(uint32_t (&cells)[kDigits][3]) const {
        uint32_t pairedColumns[kDigits];
        for (uint32_t& c : pairedColumns) c = ~0u;
        for (;;) {
            bool empty = false;
            for (int n = 0; n < kDigits; ++n) {
                for (uint32_t& band : cells[n]) {
                    band = PairRowsWithBoxes(band);
                    empty |= band == 0;
                }
            }
            if (empty) {  // which digits, only now: one test on the way is cheaper
                unsigned failed = 0;
                for (int n = 0; n < kDigits; ++n) {
                    for (const uint32_t band : cells[n]) failed |= (band == 0 ? 1u : 0) << n;
                }
                return failed;
            }
            uint32_t columns[kDigits];
            bool same = true;
            for (int n = 0; n < kDigits; ++n) {
                columns[n] = Columns(cells[n]);
                same &= columns[n] == pairedColumns[n];
            }
            if (same) return 0;
            // Each column a digit reaches holds some of its cells, so the pairing takes
            // cells exactly when it takes columns.
            bool cut = false;
            for (int n = 0; n < kDigits; ++n) {
                pairedColumns[n] = PairColumnsWithBands(columns[n]);
                cut |= pairedColumns[n] != columns[n];
                for (int b = 0; b < 3; ++b) {
                    const uint32_t c = pairedColumns[n] >> 9 * b & kRow;
                    cells[n][b] &= c | c << 9 | c << 18;
                }
            }
            if (!cut) return 0;
        }
    }

    // Pairs the digits d (a digit may come twice when fewer need it; its first place
    // counts) and places their row singles. Those have no peers left in their digit's
    // words, so a digit needs a second round only when another's singles took some of its
    // cells; a cell that is a single of two digits is a contradiction. Returns the first
    // digit that met a contradiction, or -1.
    int Settle(State& s, uint32_t& dirty, uint32_t (&solved)[3], const int (&d)[kDigits]) const {
        uint32_t cells[kDigits][3], first[kDigits], digits = 0;
        for (int n = 0; n < kDigits; ++n) {
            for (int b = 0; b < 3; ++b) cells[n][b] = s.cand[b][d[n]];
            first[n] = (digits >> d[n] & 1) != 0 ? 0 : ~0u;
            digits |= 1u << d[n];
        }
        const unsigned failed = Pair(cells);
        if (failed != 0) return d[LowestBit(failed)];
        dirty &= ~digits;
        uint32_t fresh[kDigits][3], all[3] = {}, anyFresh = 0;
        unsigned clash = 0;  // the digits whose singles another's took before them
        for (int n = 0; n < kDigits; ++n) {
            uint32_t taken = 0;
            for (int b = 0; b < 3; ++b) {
                fresh[n][b] = RowSingles(cells[n][b]) & ~solved[b] & first[n];
                taken |= all[b] & fresh[n][b];
                all[b] |= fresh[n][b];
            }
            clash |= (taken != 0 ? 1u : 0) << n;
        }
        if (clash != 0) return d[LowestBit(clash)];
        for (const uint32_t band : all) anyFresh |= band;
        // One test for the three bands: taking no cells changes nothing.
        if (anyFresh != 0) {
            for (int b = 0; b < 3; ++b) {
                solved[b] |= all[b];
                dirty |= TakeCells(s.cand[b], all[b]) & ~digits;
            }
            for (int n = 0; n < kDigits; ++n) {
                uint32_t lost = 0;
                for (int b = 0; b < 3; ++b) {
                    const uint32_t taken = all[b] & ~fresh[n][b];
                    lost |= cells[n][b] & taken;
                    cells[n][b] &= ~taken;
                }
                dirty |= static_cast<uint32_t>((lost & first[n]) != 0) << d[n];
            }
        }
        // Last to first, so that a digit's first place writes its words.
        for (int n = kDigits - 1; n >= 0; --n) {
            for (int b = 0; b < 3; ++b) s.cand[b][d[n]] = cells[n][b];
        }
        return -1;
    }

    // The next dirty digit from d upward, cycling.
    static int NextDirty(uint32_t dirty, int d) {
        const uint32_t later = dirty >> d << d;
        return LowestBit(later != 0 ? later : dirty);
    }

    // The settling keeps the dirty digits and the solved cells in local words, not in the
    // state, where each would be stored and loaded again around every write to the
    // candidate words (the compiler must assume that those may overlap them).
    bool Propagate(State& s) {
        for (;;) {
            uint32_t dirty = s.dirty, solved[3] = {s.solved[0], s.solved[1], s.solved[2]};
            for (int d = 0; dirty != 0;) {
                int digits[kDigits];
                uint32_t left = dirty;
                for (int& n : digits) {
                    n = d = NextDirty(left != 0 ? left : dirty, d);
                    left &= ~(1u << d);
                }
                const int failed = Settle(s, dirty, solved, digits);
                if (failed >= 0) return Failed(failed);
            }
            s.dirty = 0;
            for (int b = 0; b < 3; ++b) s.solved[b] = solved[b];
            for (int b = 0; b < 3; ++b) {
                uint32_t once = 0, twice = 0;
                for (const uint32_t cells : s.cand[b]) {
                    twice |= once & cells;
                    once |= cells;
                }
                if (once != kBand) return false;
                for (uint32_t fresh = once & ~twice & ~s.solved[b]; fresh != 0;
                     fresh &= fresh - 1) {
                    const int i = LowestBit(fresh);
                    const unsigned digits = DigitsAt(s.cand[b], i);
                    if (digits == 0) return false;  // an earlier single took its last digit
                    s.solved[b] |= 1u << i;
                    ClearPeers(s, b * 27 + i, LowestBit(digits));
                }
            }
            if (s.dirty == 0) return true;
        }
    }

    // The open cells that cell k sees.
    unsigned OpenPeers(const uint32_t (&open)[3], int k) const {
        return Popcount(open[0] & t_.peers[k][0]) + Popcount(open[1] & t_.peers[k][1]) +
               Popcount(open[2] & t_.peers[k][2]);
    }

    // Counts a contradiction met while settling digit d.
    bool Failed(int d) {
        ++failures_[d];
        return false;
    }

    // How promising a guess in bi-value cell k is, in halves of a candidate: the candidates it
    // would take away (its digits' cells among its peers; one in another bi-value cell, which
    // either guess may leave with one digit, a placement more, counts three times), the
    // contradictions its digits have met so far in this search at half that weight, and its
    // own refuted guesses at full weight. Digits and cells that keep failing are tight ones:
    // guessing there tends to be refuted quickly, so the tree stays small.
    uint64_t PairScore(const State& s, int b, int i, int k, const uint32_t (&pairs)[3]) const {
        const unsigned digits = DigitsAt(s.cand[b], i);
        const int d1 = LowestBit(digits), d2 = LowestBit(digits & (digits - 1));
        unsigned reach = 0;
        for (int band = 0; band < 3; ++band) {
            const uint32_t taken = (s.cand[band][d1] | s.cand[band][d2]) & t_.peers[k][band];
            reach += Popcount(taken) + 2 * Popcount(taken & pairs[band]);
        }
        return 2 * reach + uint64_t{failures_[d1]} + failures_[d2] + 2 * uint64_t{refuted_[k]};
    }

    // The cell of the pools (one per band) with the largest key(band, index in it, cell), the
    // first of equals: the largest of the keys with the cell below them wins without a
    // hard-to-predict branch per cell.
    template <typename Key>
    static int Largest(const uint32_t (&pools)[3], Key key) {
        uint64_t best = 0;
        for (int b = 0; b < 3; ++b) {
            for (uint32_t pool = pools[b]; pool != 0; pool &= pool - 1) {
                const int i = LowestBit(pool), k = b * 27 + i;
                const uint64_t ranked = key(b, i, k) << 7 | (127u - k);
                best = ranked > best ? ranked : best;
            }
        }
        return 127 - static_cast<int>(best & 127);
    }

    // The cell to branch on: a bi-value cell with the best PairScore, else one with the
    // fewest candidates and, of those, the largest weight: its open peers, and its digits'
    // contradictions and its refuted guesses as PairScore counts them.
    int Choose(const State& s) const {
        uint32_t open[3], pairs[3];
        bool anyPair = false;
        for (int b = 0; b < 3; ++b) {
            uint32_t once = 0, twice = 0, thrice = 0;
            for (const uint32_t cells : s.cand[b]) {
                thrice |= twice & cells;
                twice |= once & cells;
                once |= cells;
            }
            open[b] = kBand & ~s.solved[b];
            pairs[b] = twice & ~thrice & open[b];
            anyPair |= pairs[b] != 0;
        }
        if (anyPair) {
            return Largest(pairs,
                           [&](int b, int i, int k) { return PairScore(s, b, i, k, pairs); });
        }
        return Largest(open, [&](int b, int i, int k) {
            const unsigned digits = DigitsAt(s.cand[b], i);
            uint64_t weight = 2 * uint64_t{OpenPeers(open, k)} + 2 * uint64_t{refuted_[k]};
            for (unsigned m = digits; m != 0; m &= m - 1) weight += failures_[LowestBit(m)];
            return uint64_t{16u - Popcount(digits)} << 40 | weight;  // the weight stays below
        });
    }

    static bool Solved(const State& s) {
        return (s.solved[0] & s.solved[1] & s.solved[2]) == kBand;
    }

    void Branch(const State& s) {
        if (Solved(s)) {
            if (found_++ == 0 && solution_ != nullptr) {
                for (int k = 0; k < 81; ++k) {
                    solution_[k] =
                        static_cast<uint8_t>(LowestBit(DigitsAt(s.cand[k / 27], k % 27)) + 1);
                }
            }
            return;
        }
        const int k = Choose(s);
        if (kCountGuesses) ++guesses_;
        for (unsigned m = DigitsAt(s.cand[k / 27], k % 27); m != 0 && found_ < limit_; m &= m - 1) {
            State next = s;
            if (Place(next, k, LowestBit(m)) && Propagate(next)) {
                Branch(next);
            } else {
                ++refuted_[k];
            }
        }
    }

    const Tables& t_;
    const int limit_;
    uint8_t* const solution_;
    int found_ = 0;
    long guesses_ = 0;
    // Counts that only order the choices (so wrapping around would do no harm): per digit,
    // contradictions met in Settle; per cell, guesses refuted by Propagate.
    uint32_t failures_[9] = {};
    uint32_t refuted_[81];  // cleared in Run, once the search has to guess
};

// The search with or without the count of guesses, as the entry points of each build call it.
int RunSearch(const uint8_t* puzzle, int limit, uint8_t* solution, long* guesses) {
    if (guesses == nullptr) return Search<false>(limit, solution).Run(puzzle);
    Search<true> search(limit, solution);
    const int found = search.Run(puzzle);
    *guesses += search.guesses();
    return found;
}

}  // namespace
}  // namespace sudoku
