// paint_box.cpp: the boxes the canvas's own primitives draw in, and those they draw
// opaquely all over.
#include "paint_box.h"

#include <algorithm>

#include <spritecanvas/canvas.h>
#include <spritecanvas/graphics.h>

namespace canvas {

// A pen of thickness t (at least 1) covers offsets -t/2 .. t-1-t/2 about each thin pixel
// (square or round alike), and the thin pixels of lines and fills lie within the points'
// box.
DeviceBox penBox(const XPoint* points, int n, unsigned line_width) {
    DeviceBox box = DeviceBox::none();
    for (int i = 0; i < n; ++i)
        box = box.join({points[i].x, points[i].y, points[i].x, points[i].y});
    const int t = std::max(static_cast<int>(std::min(line_width, 1u << 16)), 1);
    return {box.x0 - t / 2, box.y0 - t / 2, box.x1 + (t - 1 - t / 2), box.y1 + (t - 1 - t / 2)};
}

// Pens up to 3 pixels thick are square, so the points' box grown by the pen is all drawn
// when the points are one dot, or a rectangle's corners in order (sides across and down
// by turns) around a fill.
DeviceBox polygonCover(const XPoint* points, int n, bool fill, unsigned line_width) {
    if (n <= 0 || line_width > 3) return DeviceBox::none();
    const XPoint* p = points;
    const bool dot =
        std::all_of(p, p + n, [p](XPoint q) { return q.x == p[0].x && q.y == p[0].y; });
    const bool rectangle =
        n == 4 && ((p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) ||
                   (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y));
    return dot || (fill && rectangle) ? penBox(points, n, line_width) : DeviceBox::none();
}

DeviceBox centredTextBox(XPoint position, const char* text) {
    const int width = textwidth(text);
    if (width <= 0) return DeviceBox::none();
    const int x = position.x - width / 2, y = position.y - textHeight() / 2 - textDescent();
    return {x, y, x + width - 1, y + textHeight() - 1};
}

}  // namespace canvas
