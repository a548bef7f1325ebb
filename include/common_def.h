// common_def.h: the small value types shared by the canvas and the sprites.
#pragma once

#include <graphics.h>

// 0-15: a palette index; any other value: an RGB colour made by COLOR(r, g, b).
typedef unsigned long Color;

// A point in canvas coordinates (pixels, x right, y down).
struct Position {
    double x;
    double y;

    Position() : x(0), y(0) {}
    Position(double x1, double y1) : x(x1), y(y1) {}
    double getX() const { return x; }
    double getY() const { return y; }
};

// A device point: what the drawing primitives take.
struct XPoint {
    short x;
    short y;
};
