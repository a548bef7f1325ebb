// clicks.cpp: click decoding and the hit tests of the number screen and the palette.
// Depends on the canvas for getClick.
#include "clicks.h"

#include <spritecanvas/canvas.h>

namespace game {

Click WaitClick() {
    const int v = canvas::getClick();
    return {v / 65536, v % 65536};
}

// Box k is 20 x 20 around (60k + 40, 300).
int Levelcheck(int v) {
    const Click c{v / 65536, v % 65536};
    for (int k = 0; k < 4; ++k)
        if (Area{60 * k + 30, 290, 60 * k + 50, 310}.contains(c)) return k + 1;
    return 5;
}

// Square n is 20 x 20 around (380, 40n + 20).
int GetValue(int m, int n) {
    for (int k = 0; k <= 9; ++k)
        if (Area{370, 40 * k + 10, 390, 40 * k + 30}.contains({m, n})) return k;
    return 10;
}

}  // namespace game
