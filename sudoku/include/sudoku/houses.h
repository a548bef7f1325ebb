// houses.h: the fixed tables of the grid's houses and peers, and digit masks. Depends on
// the grid type.
#pragma once

#include <array>
#include <cstdint>

#include "sudoku/grid.h"

namespace sudoku {

constexpr uint16_t kAllDigits = 0x1FF;  // candidate masks: bit d-1 stands for digit d

// The mask of digit 1-9.
inline uint16_t Bit(int digit) { return static_cast<uint16_t>(1u << (digit - 1)); }
// The digit of a mask with exactly one bit set.
inline int Digit(uint16_t single) { return __builtin_ctz(single) + 1; }
// Bits set in a 9-bit mask, by table: a popcount instruction is not in every x86-64 build.
extern const std::array<uint8_t, 512> kBitCount;
inline int Count(unsigned mask) { return kBitCount[mask]; }  // bits set in a 9-bit mask
// Exactly one bit set.
inline bool Single(uint16_t mask) { return mask != 0 && (mask & (mask - 1)) == 0; }

// Where a line (house 0-17) crosses a box: the three shared cells, the rest of the line and
// the rest of the box. The meeting point of the locked-candidates rules. Crossing x is line
// x / 3 with its (x % 3)-th box.
struct Intersection {
    uint8_t line, box;                          // the two houses
    uint8_t cells[3], lineRest[6], boxRest[6];  // cells shared, the line's others, the box's
};

// The tables of the grid: houses, each cell's houses and peers, the line-box crossings.
struct Houses {
    // Houses 0-8 share the first index, 9-17 the second, 18-26 are the boxes.
    uint8_t cells[27][9];
    uint8_t of[81][3];           // the three houses of a cell: first index, second index, box
    uint8_t peers[81][20];       // the cells sharing a house with a cell
    bool sees[81][81];           // peers, not the cell itself
    Intersection crossings[54];  // every line with each of its three boxes
};

// Built once, on first use.
const Houses& TheHouses();

}  // namespace sudoku
