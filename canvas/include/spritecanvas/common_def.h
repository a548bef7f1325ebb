// common_def.h: the small value types shared by the canvas and the sprites.
#pragma once

#include <cmath>

#include <spritecanvas/bgi_colors.h>  // the platform's colour names and COLOR(r, g, b)

namespace canvas {
// Angles are radians wherever the canvas takes them (Pose, Sprite::rotate); turtle turns are
// degrees.
constexpr double kPi = 3.141592653589793;
}  // namespace canvas

// 0-15: a palette index; any other value: an RGB colour made by COLOR(r, g, b).
typedef unsigned long Color;

// A point in canvas coordinates (pixels, x right, y down).
struct Position {
    double x;  // pixels to the right of the canvas's left edge
    double y;  // pixels down from the canvas's top edge

    Position() : x(0), y(0) {}                        // (0, 0)
    Position(double x1, double y1) : x(x1), y(y1) {}  // (x1, y1)
    // The coordinates.
    double getX() const { return x; }
    double getY() const { return y; }  // (see getX)
};

// A device point: what the drawing primitives take.
struct XPoint {
    short x;  // device column
    short y;  // device row
};

// v truncated toward zero, of which only the low 16 bits are kept (two's complement), so
// coordinates beyond the 16-bit range wrap. A v within int's range converts directly; any
// other finite v goes through fmod, which is exact, so no conversion can overflow. NaN and
// infinities give 0.
inline short wrapToShort(double v) {
    int low;  // the residue modulo 65536, in [0, 65536)
    if (v > -2147483648.0 && v < 2147483648.0) {
        low = static_cast<int>(v) & 0xFFFF;
    } else if (std::isfinite(v)) {
        low = static_cast<int>(std::fmod(std::trunc(v), 65536.0));  // in (-65536, 65536)
        if (low < 0) low += 65536;
    } else {
        return 0;
    }
    return static_cast<short>(low >= 32768 ? low - 65536 : low);
}
