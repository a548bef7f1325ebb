// game_screen.cpp: building the game screen from the loaded puzzle. Every sprite operation
// repaints the whole scene; the build is not batched, so it shows step by step.
// Depends on the board grids and the canvas sprites.
#include "game_screen.h"

#include "board.h"

namespace game {

Color Slate() { return COLOR(83, 104, 120); }

// Every cell starts outlined in slate with its label hidden; givens are shown last.
CellSquares::CellSquares() {
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            slots& cell = s[i][j];
            cell.r.reset(CellX(i), CellY(j), 40, 40, nullptr);
            cell.r.setColor(Slate(), true);
            cell.t = std::make_unique<Text>(CellX(i), CellY(j), static_cast<double>(board[i][j]),
                                            nullptr);
            cell.t->hide();
        }
    }
}

// Borders at 0, 120, 240 and 360 each way: the grid's edge and its 3 x 3 boxes.
BoxLines::BoxLines() {
    for (int k = 0; k < 4; ++k) {
        l[k].reset(120 * k, 0, 120 * k, 360);
        l[k + 4].reset(0, 120 * k, 360, 120 * k);
        l[k].setColor(YELLOW, true);
        l[k + 4].setColor(YELLOW, true);
    }
}

// A given cell is filled in slate and shows its digit in slate, on the text's white box.
GameScreen::GameScreen() {
    for (int n = 0; n <= 9; ++n) {
        Numbers[n].r.reset(380, 40 * n + 20, 20, 20, nullptr);
        Numbers[n].t = std::make_unique<Text>(380, 40 * n + 20, static_cast<double>(n), nullptr);
    }
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            if (board[i][j] == 0) continue;
            slots& cell = s[i][j];
            cell.r.setFill(true, true);
            cell.t->reset(CellX(i), CellY(j), static_cast<double>(board[i][j]));
            cell.t->setColor(Slate(), true);
        }
    }
}

}  // namespace game
