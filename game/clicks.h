// clicks.h: where a click lands. Every click region of the game is an inclusive rectangle
// of window pixels; the canvas hands clicks over as codes x * 65536 + y.
// Depends on the canvas only for the blocking wait.
#pragma once

namespace game {

struct Click {
    int x;
    int y;
};

// Blocks until the next left press and decodes its code.
Click WaitClick();

// Both corners belong to the area.
struct Area {
    int left, top, right, bottom;
    bool contains(Click c) const {
        return left <= c.x && c.x <= right && top <= c.y && c.y <= bottom;
    }
};

// The number box (1-4) of the number screen that holds click code v; 5 for none.
int Levelcheck(int v);
// The palette digit (0-9) whose square holds the point (m, n); 10 for none.
int GetValue(int m, int n);

}  // namespace game
