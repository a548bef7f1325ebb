// grader.cpp: techniques of human solving, applied one deduction at a time.
//
// How the grade is found. The solver keeps the candidates of every empty cell. Each step
// tries the techniques in order of difficulty, from the full house to the XYZ-wing, and
// makes one deduction with the first that has one: it fills a cell (the singles) or
// removes candidates (all the others). Then it starts again from the easiest technique,
// because the new fact often opens an easier deduction. So a hard technique is used only
// when nothing easier is left, which is how a person who knows all of them would work.
// The grade is the hardest technique used on the way to the full grid. When no technique
// applies before the grid is full, the puzzle needs more than these (chains, or guessing)
// and grades Beyond.
//
// The techniques, each stated for one house or one digit:
// - Full house: a house with one empty cell takes its missing digit.
// - Naked single: a cell with one candidate takes it.
// - Hidden single: a digit with one place left in a house goes there.
// - Pointing: a digit whose places in a box lie on one line leaves the rest of that line.
// - Claiming: a digit whose places in a line lie in one box leaves the rest of that box.
// - Naked pair / triple: n cells of a house whose candidates together are n digits; those
//   digits leave the other cells of the house.
// - Hidden pair / triple: n digits of a house whose places together are n cells; those
//   cells lose every other candidate.
// - X-wing / swordfish: a digit whose places in n parallel lines lie in n crossing lines
//   leaves the rest of those crossing lines.
// - XY-wing: a pivot with candidates xy sees a cell xz and a cell yz; whichever the pivot
//   takes, one of them is z, so z leaves every cell that sees both.
// - XYZ-wing: the same with a pivot xyz, whose own z makes three cells; z leaves every
//   cell that sees all three.
//
// Sections: names and levels; the step; singles; locked candidates; subsets; fish and
// wings; the grade.
#include "sudoku/grader.h"

namespace sudoku {

namespace {

// The 9-bit masks with exactly two and exactly three bits set: the choices of n of the
// nine cells (or digits) of a house.
struct Choices {
    int count[4] = {};
    uint16_t masks[4][84];
    Choices() {
        for (uint16_t m = 0; m < 512; ++m) {
            const int n = Count(m);
            if (n == 2 || n == 3) masks[n][count[n]++] = m;
        }
    }
};

const Choices kChoices;

}  // namespace

// --- Names and levels --------------------------------------------------------------------

const char* TechniqueName(Technique technique) {
    static const char* const names[] = {
        "none",          "full house",  "naked single",
        "hidden single", "pointing",    "claiming",
        "naked pair",    "hidden pair", "naked triple",
        "X-wing",        "swordfish",   "hidden triple",
        "XY-wing",       "XYZ-wing",    "beyond XYZ-wing (needs chains or guessing)",
    };
    return names[static_cast<int>(technique)];
}

std::optional<Level> LevelOf(Technique technique) {
    if (technique <= Technique::HiddenSingle) return Easy;
    if (technique <= Technique::NakedTriple) return Medium;
    if (technique <= Technique::XYZWing) return Hard;
    return std::nullopt;
}

LogicalSolver::LogicalSolver(const Grid& puzzle) : h_(TheHouses()), value_{}, placed_{} {
    for (uint16_t& c : cand_) c = kAllDigits;
    for (int k = 0; k < 81; ++k) {
        if (puzzle[k] != 0) Place(k, puzzle[k]);
    }
}

// --- The step ----------------------------------------------------------------------------

Technique LogicalSolver::Step() {
    bool full = true;
    for (uint8_t v : value_) full = full && v != 0;
    if (full) return Technique::None;
    if (FullHouse()) return Technique::FullHouse;
    if (NakedSingle()) return Technique::NakedSingle;
    if (HiddenSingle()) return Technique::HiddenSingle;
    if (Pointing()) return Technique::Pointing;
    if (Claiming()) return Technique::Claiming;
    if (NakedSubset(2)) return Technique::NakedPair;
    if (HiddenSubset(2)) return Technique::HiddenPair;
    if (NakedSubset(3)) return Technique::NakedTriple;
    if (Fish(2)) return Technique::XWing;
    if (Fish(3)) return Technique::Swordfish;
    if (HiddenSubset(3)) return Technique::HiddenTriple;
    if (XYWing()) return Technique::XYWing;
    if (XYZWing()) return Technique::XYZWing;
    return Technique::Beyond;
}

void LogicalSolver::Place(int k, int digit) {
    const uint16_t bit = Bit(digit);
    value_[k] = static_cast<uint8_t>(digit);
    cand_[k] = 0;
    for (int n = 0; n < 3; ++n) placed_[h_.of[k][n]] |= bit;
    for (int p : h_.peers[k]) cand_[p] &= static_cast<uint16_t>(~bit);
}

bool LogicalSolver::Remove(int k, uint16_t digits) {
    if (!(cand_[k] & digits)) return false;
    cand_[k] &= static_cast<uint16_t>(~digits);
    return true;
}

bool LogicalSolver::RemoveFrom(const uint8_t* cells, int n, uint16_t digits) {
    bool removed = false;
    for (int x = 0; x < n; ++x) removed |= Remove(cells[x], digits);
    return removed;
}

// The cells of house (as bits of their place in it) that may hold digit.
uint16_t LogicalSolver::Positions(int house, int digit) const {
    uint16_t where = 0;
    for (int n = 0; n < 9; ++n) {
        if (cand_[h_.cells[house][n]] & Bit(digit)) where |= static_cast<uint16_t>(1u << n);
    }
    return where;
}

// --- Singles -----------------------------------------------------------------------------

bool LogicalSolver::FullHouse() {
    for (int house = 0; house < 27; ++house) {
        const uint16_t missing = kAllDigits & ~placed_[house];
        if (!Single(missing)) continue;
        for (int k : h_.cells[house]) {
            if (value_[k] == 0 && (cand_[k] & missing)) {
                Place(k, Digit(missing));
                return true;
            }
        }
    }
    return false;
}

bool LogicalSolver::NakedSingle() {
    for (int k = 0; k < 81; ++k) {
        if (Single(cand_[k])) {
            Place(k, Digit(cand_[k]));
            return true;
        }
    }
    return false;
}

bool LogicalSolver::HiddenSingle() {
    for (int house = 0; house < 27; ++house) {
        for (int d = 1; d <= 9; ++d) {
            const uint16_t where = Positions(house, d);
            if (Single(where)) {
                Place(h_.cells[house][Digit(where) - 1], d);
                return true;
            }
        }
    }
    return false;
}

// --- Locked candidates -------------------------------------------------------------------

namespace {

uint16_t Union(const uint16_t* cand, const uint8_t* cells, int n) {
    uint16_t all = 0;
    for (int x = 0; x < n; ++x) all |= cand[cells[x]];
    return all;
}

}  // namespace

bool LogicalSolver::Pointing() {
    for (const Intersection& x : h_.crossings) {
        const uint16_t confined = Union(cand_, x.cells, 3) & ~Union(cand_, x.boxRest, 6);
        if (RemoveFrom(x.lineRest, 6, confined)) return true;
    }
    return false;
}

bool LogicalSolver::Claiming() {
    for (const Intersection& x : h_.crossings) {
        const uint16_t confined = Union(cand_, x.cells, 3) & ~Union(cand_, x.lineRest, 6);
        if (RemoveFrom(x.boxRest, 6, confined)) return true;
    }
    return false;
}

// --- Subsets -----------------------------------------------------------------------------

bool LogicalSolver::NakedSubset(int size) {
    for (int house = 0; house < 27; ++house) {
        const uint8_t* cells = h_.cells[house];
        for (int c = 0; c < kChoices.count[size]; ++c) {
            const uint16_t chosen = kChoices.masks[size][c];
            uint16_t digits = 0;
            bool allEmpty = true;
            for (int n = 0; n < 9; ++n) {
                if (!(chosen >> n & 1)) continue;
                allEmpty = allEmpty && cand_[cells[n]] != 0;
                digits |= cand_[cells[n]];
            }
            if (!allEmpty || Count(digits) != size) continue;
            bool removed = false;
            for (int n = 0; n < 9; ++n) {
                if (!(chosen >> n & 1)) removed |= Remove(cells[n], digits);
            }
            if (removed) return true;
        }
    }
    return false;
}

bool LogicalSolver::HiddenSubset(int size) {
    for (int house = 0; house < 27; ++house) {
        uint16_t where[10];
        for (int d = 1; d <= 9; ++d) where[d] = Positions(house, d);
        for (int c = 0; c < kChoices.count[size]; ++c) {
            const uint16_t digits = kChoices.masks[size][c];
            if (digits & placed_[house]) continue;
            uint16_t cells = 0;
            for (int d = 1; d <= 9; ++d) {
                if (digits & Bit(d)) cells |= where[d];
            }
            if (Count(cells) != size) continue;
            bool removed = false;
            for (int n = 0; n < 9; ++n) {
                if (cells >> n & 1) removed |= Remove(h_.cells[house][n], kAllDigits & ~digits);
            }
            if (removed) return true;
        }
    }
    return false;
}

// --- Fish and wings ----------------------------------------------------------------------

// Base lines are houses 0-8 crossed by 9-17, or the other way round; a digit's positions in
// a base line are then the indices of the crossing lines it may meet there.
bool LogicalSolver::Fish(int size) {
    for (int d = 1; d <= 9; ++d) {
        for (int base = 0; base <= 9; base += 9) {
            const int cross = 9 - base;
            for (int c = 0; c < kChoices.count[size]; ++c) {
                const uint16_t lines = kChoices.masks[size][c];
                uint16_t covers = 0;
                bool open = true;
                for (int n = 0; n < 9; ++n) {
                    if (!(lines >> n & 1)) continue;
                    open = open && !(placed_[base + n] & Bit(d));
                    covers |= Positions(base + n, d);
                }
                if (!open || Count(covers) != size) continue;
                bool removed = false;
                for (int m = 0; m < 9; ++m) {
                    if (!(covers >> m & 1)) continue;
                    for (int n = 0; n < 9; ++n) {
                        if (!(lines >> n & 1)) removed |= Remove(h_.cells[cross + m][n], Bit(d));
                    }
                }
                if (removed) return true;
            }
        }
    }
    return false;
}

bool LogicalSolver::XYWing() {
    for (int pivot = 0; pivot < 81; ++pivot) {
        const uint16_t xy = cand_[pivot];
        if (Count(xy) != 2) continue;
        for (int a : h_.peers[pivot]) {
            const uint16_t xz = cand_[a];
            if (Count(xz) != 2 || Count(xz & xy) != 1) continue;
            const uint16_t z = xz & ~xy;
            const uint16_t yz = (xy & ~xz) | z;
            for (int b : h_.peers[pivot]) {
                if (cand_[b] != yz) continue;
                bool removed = false;
                for (int k = 0; k < 81; ++k) {
                    if (k != pivot && h_.sees[k][a] && h_.sees[k][b]) removed |= Remove(k, z);
                }
                if (removed) return true;
            }
        }
    }
    return false;
}

bool LogicalSolver::XYZWing() {
    for (int pivot = 0; pivot < 81; ++pivot) {
        const uint16_t xyz = cand_[pivot];
        if (Count(xyz) != 3) continue;
        for (int a : h_.peers[pivot]) {
            const uint16_t xz = cand_[a];
            if (Count(xz) != 2 || (xz & ~xyz)) continue;
            for (int b : h_.peers[pivot]) {
                const uint16_t yz = cand_[b];
                if (Count(yz) != 2 || (yz & ~xyz) || (xz | yz) != xyz) continue;
                const uint16_t z = xz & yz;
                bool removed = false;
                for (int k = 0; k < 81; ++k) {
                    if (h_.sees[k][pivot] && h_.sees[k][a] && h_.sees[k][b])
                        removed |= Remove(k, z);
                }
                if (removed) return true;
            }
        }
    }
    return false;
}

// --- The grade ---------------------------------------------------------------------------

Technique Grade(const Grid& puzzle) {
    LogicalSolver solver(puzzle);
    Technique hardest = Technique::None;
    for (;;) {
        const Technique step = solver.Step();
        if (step == Technique::None) return hardest;
        if (step == Technique::Beyond) return step;
        if (step > hardest) hardest = step;
    }
}

}  // namespace sudoku
