// play.cpp: the play loop. Every mode lasts exactly one click: a selected cell, an armed
// VERIFY or an armed Hint takes the next click and the loop is back to waiting. Feedback is
// colour only. Depends on the board grids, the rule check and the game screen's sprites.
#include "play.h"

#include <spritecanvas/canvas.h>

#include "board.h"

namespace game {

namespace {

struct Cell {
    int i, j;
};

// A click on the grid names cell [x / 40][y / 40].
constexpr Area kGridArea{0, 0, 359, 359};
bool OnGrid(Click c) { return kGridArea.contains(c); }
Cell CellAt(Click c) { return {c.x / 40, c.y / 40}; }
bool Fixed(Cell c) { return helpboard[c.i][c.j] == 1; }

void Highlight(Rectangle& r, Color c) {
    r.setColor(c, true);
    r.setFill(true, true);
}

// Back to the slate outline of a free cell.
void UnhighlightCell(Rectangle& r) {
    r.setColor(WHITE, true);
    r.setFill(false, true);
    r.setColor(Slate(), true);
}

// Back to the black outline the button was built with.
void UnhighlightButton(Rectangle& r) {
    r.setColor(WHITE, true);
    r.setFill(false, true);
    r.setColor(BLACK, true);
}

void ShowDigit(GameScreen& g, Cell c) {
    g.s[c.i][c.j].t->reset(CellX(c.i), CellY(c.j), static_cast<double>(board[c.i][c.j]));
}

// A free cell is selected; the next click picks a palette digit (0 empties the cell) or,
// anywhere else, just deselects it.
void EnterDigit(GameScreen& g, Cell c) {
    if (Fixed(c)) return;
    slots& cell = g.s[c.i][c.j];
    Highlight(cell.r, YELLOW);
    const Click next = WaitClick();
    const int h = GetValue(next.x, next.y);
    if (h != 10) {
        board[c.i][c.j] = h;
        if (h != 0)
            ShowDigit(g, c);
        else
            cell.t->hide();
    }
    UnhighlightCell(cell.r);
}

// The next click on a free cell puts the solution digit there and fixes the cell.
void HintPass(GameScreen& g) {
    Highlight(g.Hint, Slate());
    const Click next = WaitClick();
    if (OnGrid(next) && !Fixed(CellAt(next))) {
        const Cell c = CellAt(next);
        board[c.i][c.j] = solvedboard[c.i][c.j];
        helpboard[c.i][c.j] = 1;
        g.s[c.i][c.j].r.setFill(true, true);
        ShowDigit(g, c);
    }
    UnhighlightButton(g.Hint);
}

// The next click on a free, filled cell checks it against its peers (not the solution)
// and flashes it green or red for a second.
void VerifyPass(GameScreen& g) {
    Highlight(g.Ver, Slate());
    const Click next = WaitClick();
    if (OnGrid(next)) {
        const Cell c = CellAt(next);
        if (!Fixed(c) && board[c.i][c.j] != 0) {
            Rectangle& r = g.s[c.i][c.j].r;
            Highlight(r, CheckingValidity(board, c.i, c.j) ? GREEN : RED);
            canvas::wait(1);
            UnhighlightCell(r);
        }
    }
    UnhighlightButton(g.Ver);
}

// Every label shows its solution digit; colours and fills stay as they are.
void ShowAnswer(GameScreen& g) {
    Copysolution(board, solvedboard);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) ShowDigit(g, {i, j});
}

}  // namespace

void PlayLoop(GameScreen& g) {
    for (;;) {
        const Click c = WaitClick();
        if (OnGrid(c)) {
            EnterDigit(g, CellAt(c));
        } else if (kAnswerArea.contains(c)) {
            ShowAnswer(g);
            return;
        } else if (kHintArea.contains(c)) {
            HintPass(g);
        } else if (kVerifyArea.contains(c)) {
            VerifyPass(g);
        }
    }
}

}  // namespace game
