// houses.cpp: builds the house and peer tables once.
#include "sudoku/houses.h"

namespace sudoku {

namespace {

constexpr std::array<uint8_t, 512> CountBits() {
    std::array<uint8_t, 512> n{};
    // m >> 1 is smaller than m, so its count is already there: for m = 6, n[3] + 0 = 2.
    for (int m = 1; m < 512; ++m) n[m] = static_cast<uint8_t>(n[m >> 1] + (m & 1));
    return n;
}

}  // namespace

// A constant expression fills the table, so it is ready before dynamic initializers in other files
// run.
const std::array<uint8_t, 512> kBitCount = CountBits();

namespace {

Houses BuildHouseTables() {
    Houses t{};
    for (int k = 0; k < 81; ++k) {
        const int i = k / 9, j = k % 9, box = i / 3 * 3 + j / 3;
        const int houses[3] = {i, 9 + j, 18 + box};
        for (int n = 0; n < 3; ++n) t.of[k][n] = static_cast<uint8_t>(houses[n]);
        // Cell 50 is in row 5, column 5 and box 4, so it goes to cells[5][5], cells[14][5] and
        // cells[22][8].
        t.cells[i][j] = t.cells[9 + j][i] = t.cells[18 + box][i % 3 * 3 + j % 3] =
            static_cast<uint8_t>(k);
    }
    for (int a = 0; a < 81; ++a) {
        int n = 0;
        for (int b = 0; b < 81; ++b) {
            // Eight cells of the row, eight of the column and four more of the box make 20 peers.
            const bool peer = a != b && (a / 9 == b / 9 || a % 9 == b % 9 ||
                                         (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
            t.sees[a][b] = peer;
            if (peer) t.peers[a][n++] = static_cast<uint8_t>(b);
        }
    }
    // Reads t.cells and t.of, so it must follow the first loop; 18 lines with three boxes each
    // give 54 crossings.
    for (int line = 0; line < 18; ++line) {
        for (int n = 0; n < 3; ++n) {
            // Lines 0-8 cross boxes of their third of the first index, 9-17 of the second.
            const int box = line < 9 ? 18 + line / 3 * 3 + n : 18 + n * 3 + (line - 9) / 3;
            Intersection& c = t.crossings[line * 3 + n];
            c.line = static_cast<uint8_t>(line), c.box = static_cast<uint8_t>(box);
            int shared = 0, lineRest = 0, boxRest = 0;
            for (uint8_t k : t.cells[line]) {
                if (t.of[k][2] == box)
                    c.cells[shared++] = k;
                else
                    c.lineRest[lineRest++] = k;
            }
            for (uint8_t k : t.cells[box]) {
                // of[k][0] is the row and of[k][1] the column, so this leaves out the three shared
                // cells.
                if (t.of[k][line < 9 ? 0 : 1] != line) c.boxRest[boxRest++] = k;
            }
        }
    }
    return t;
}

}  // namespace

const Houses& TheHouses() {
    // Built on the first call, so static initializers elsewhere can use it.
    static const Houses houses = BuildHouseTables();
    return houses;
}

}  // namespace sudoku
