// game_screen.h: the game screen: the 9 x 9 grid showing board, the yellow box lines, the
// digit palette, the VERIFY, Hint and ANSWER buttons and the instructions. Built from the
// board grids (board.h) out of canvas sprites; the play loop (play.h) changes it.
#pragma once

#include <spritecanvas/line.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>

#include <memory>

#include "clicks.h"

namespace game {

// One on-screen square with its label. The label is made on the heap during the build and
// leaves the scene, freed, just before its square.
struct slots {
    Rectangle r;
    std::unique_ptr<Text> t;
};

// The slate of given and hinted cells and of an armed button.
Color Slate();

// Centre of cell [i][j]: cells are 40 x 40 from the top-left corner, i the screen column.
inline double CellX(int i) { return 20 + 40 * i; }
inline double CellY(int j) { return 20 + 40 * j; }

// Click areas of the buttons.
constexpr Area kVerifyArea{130, 388, 230, 412};
constexpr Area kHintArea{130, 428, 230, 452};
constexpr Area kAnswerArea{130, 598, 230, 622};

// The screen is built in construction order, which is also the drawing order (later on
// top); each base class below is one step of it.

// The squares of the grid and of the palette, then the grid's hidden labels.
struct CellSquares {
    CellSquares();
    slots s[9][9];      // s[i][j] shows board[i][j]
    slots Numbers[10];  // Numbers[n]: the square of digit n
};

// The box borders, drawn over the cell outlines.
struct BoxLines {
    BoxLines();
    Line l[8];  // l[0..3] vertical, l[4..7] horizontal
};

// The buttons and instructions, then the palette squares are placed and labelled and the
// given cells shown.
struct GameScreen : CellSquares, BoxLines {
    GameScreen();

    Rectangle Ver{180, 400, 100, 24, nullptr};
    Text Veri{180, 400, "VERIFY", nullptr};
    Rectangle Hint{180, 440, 100, 24, nullptr};
    Text Hints{180, 440, "Hint", nullptr};
    Text Note1{180, 500, "If You Want To Verify First click verify and ", nullptr};
    Text Note2{180, 520, "then select the box.If you want enter an ", nullptr};
    Text Note3{180, 540, "input directly By Selecting the box you can enter.", nullptr};
    Text Note4{180, 560, "If You Want delete a Particular Number you entered", nullptr};
    Text Note5{180, 580, "Press 0,If you want Soluttion Press ANSWER below", nullptr};
    Rectangle Answ{180, 610, 100, 24, nullptr};
    Text Answer{180, 610, "ANSWER", nullptr};
};

}  // namespace game
