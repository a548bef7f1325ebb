// generator.cpp: random completed grid, then givens taken away in symmetric pairs while
// the puzzle keeps one solution and a grade no harder than the level asks for; an attempt
// that ends outside the level's givens or below its grade starts over with a new grid.
#include "sudoku/generator.h"

#include "sudoku/solver.h"

namespace sudoku {

uint64_t Rng::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t Rng::Below(uint32_t n) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;  // a whole number of n-sized runs
    uint64_t x;
    do x = Next();
    while (x >= limit);
    return static_cast<uint32_t>(x % n);
}

GivensRange GivensFor(Level level) {
    static const GivensRange ranges[] = {{36, 45}, {30, 35}, {26, 29}};
    return ranges[level];
}

namespace {

template <typename T, size_t N>
void Shuffle(T (&items)[N], Rng& rng) {
    for (size_t n = N - 1; n > 0; --n)
        std::swap(items[n], items[rng.Below(static_cast<uint32_t>(n + 1))]);
}

// Fills the grid from cell k on, trying digits in a random order.
bool Fill(Grid& grid, int k, Rng& rng, const Houses& h) {
    if (k == 81) return true;
    uint16_t used = 0;
    for (int p : h.peers[k]) used |= grid[p] ? Bit(grid[p]) : 0;
    int digits[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    Shuffle(digits, rng);
    for (int d : digits) {
        if (used & Bit(d)) continue;
        grid[k] = static_cast<uint8_t>(d);
        if (Fill(grid, k + 1, rng, h)) return true;
    }
    grid[k] = 0;
    return false;
}

// One attempt; false when it ends outside the level.
bool Dig(Level level, Rng& rng, PuzzlePair& pair) {
    const GivensRange range = GivensFor(level);
    const int target = range.least + static_cast<int>(rng.Below(range.most - range.least + 1));
    pair.solution = Grid{};
    Fill(pair.solution, 0, rng, TheHouses());
    pair.puzzle = pair.solution;
    int order[41];  // cell k stands for itself and its mirror 80 - k
    for (int k = 0; k < 41; ++k) order[k] = k;
    Shuffle(order, rng);
    int givens = 81;
    for (int k : order) {
        const int taken = k == 40 ? 1 : 2;
        if (givens - taken < range.least) continue;
        const uint8_t kept = pair.puzzle[k];
        pair.puzzle[k] = pair.puzzle[80 - k] = 0;
        const Technique grade =
            CountSolutions(pair.puzzle) == 1 ? Grade(pair.puzzle) : Technique::Beyond;
        const std::optional<Level> at = LevelOf(grade);
        if (!at || *at > level) {
            pair.puzzle[k] = kept, pair.puzzle[80 - k] = pair.solution[80 - k];
            continue;
        }
        givens -= taken;
        if (givens <= target && *at == level) {
            pair.grade = grade;
            return true;
        }
    }
    return false;
}

}  // namespace

PuzzlePair Generate(Level level, uint64_t seed) {
    Rng rng(seed);
    PuzzlePair pair;
    while (!Dig(level, rng, pair)) {}
    return pair;
}

}  // namespace sudoku
