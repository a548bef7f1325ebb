// common_def.h: the small value types shared by the canvas and the sprites.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

#include <spritecanvas/bgi_colors.h>  // the platform's colour names and COLOR(r, g, b)

/// @file
/// Positions, device points, colour values and device boxes.

/// @addtogroup poses
/// @{

/// The canvas's free functions: the window, the scene, the drawing primitives, input.
namespace canvas {
/// Pi. Angles are radians wherever the canvas takes them (Pose, Sprite::rotate, clockwise
/// on the screen); turtle turns (Sprite::left, Sprite::right) are degrees.
constexpr double kPi = 3.141592653589793;
}  // namespace canvas

/// 0-15: a palette index; any other value: an RGB colour made by COLOR(r, g, b).
typedef unsigned long Color;

/// A point in canvas coordinates (pixels, x right, y down).
struct Position {
    double x;  ///< pixels to the right of the canvas's left edge
    double y;  ///< pixels down from the canvas's top edge

    Position() : x(0), y(0) {}                        ///< (0, 0)
    Position(double x1, double y1) : x(x1), y(y1) {}  ///< (x1, y1)
    double getX() const { return x; }                 ///< the x coordinate
    double getY() const { return y; }                 ///< the y coordinate
};

/// The library's own names of its sprite classes and value types (spritecanvas::Rectangle,
/// spritecanvas::XPoint, ...), for files where another library's global names hide or
/// replace the short ones: <windows.h> declares functions Rectangle and Polygon, and
/// <X11/Xlib.h>, when included before the canvas's headers, its own XPoint and XEvent.
namespace spritecanvas {
/// A device point: what the drawing primitives take. Declared here and named XPoint in the
/// global namespace too, except in a file that included <X11/Xlib.h> before the canvas's
/// headers: there XPoint is Xlib's and this one is spritecanvas::XPoint.
struct XPoint {
    short x;  ///< device column
    short y;  ///< device row
};
}  // namespace spritecanvas
#ifndef _X11_XLIB_H_
using spritecanvas::XPoint;
#endif

/// v truncated toward zero, of which only the low 16 bits are kept (two's complement), so
/// coordinates beyond the 16-bit range wrap. A v within int's range converts directly; any
/// other finite v goes through fmod, which is exact, so no conversion can overflow. NaN and
/// infinities give 0.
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

/// A box of device pixels, corners included: where a sprite may paint. Empty when
/// x0 > x1 or y0 > y1; everywhere() is the answer of a sprite that cannot say.
struct DeviceBox {
    int x0;  ///< left column, included
    int y0;  ///< top row, included
    int x1;  ///< right column, included
    int y1;  ///< bottom row, included

    /// The box of nothing.
    static constexpr DeviceBox none() { return {INT_MAX, INT_MAX, INT_MIN, INT_MIN}; }
    /// The box of a sprite that may paint anywhere.
    static constexpr DeviceBox everywhere() { return {INT_MIN, INT_MIN, INT_MAX, INT_MAX}; }
    bool empty() const { return x0 > x1 || y0 > y1; }  ///< holds no pixel
    /// The smallest box holding both.
    DeviceBox join(const DeviceBox& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    /// The two boxes share a pixel.
    bool meets(const DeviceBox& o) const {
        return !empty() && !o.empty() && x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
    }
    /// Every pixel of o lies in this box (and o has one).
    bool holds(const DeviceBox& o) const {
        return !o.empty() && x0 <= o.x0 && o.x1 <= x1 && y0 <= o.y0 && o.y1 <= y1;
    }
};

namespace spritecanvas {
using Color = ::Color;          ///< Color by the library's own name
using Position = ::Position;    ///< Position by the library's own name
using DeviceBox = ::DeviceBox;  ///< DeviceBox by the library's own name
}  // namespace spritecanvas

/// @}
