// primitives.cpp: the drawing primitives the sprites paint with. Each draws on the scene's
// drawing page: the compose page during a repaint, the background page during an imprint,
// the visible page otherwise. All but drawLine leave the drawing colour black. Line style
// patterns are always passed as 1. Draws only through the BGI functions of graphics.h.
#include <spritecanvas/canvas.h>

#include <cstddef>
#include <string>
#include <utility>

#include <spritecanvas/graphics.h>
#include "centred_text.h"
#include "scene.h"
#include "scratch.h"

namespace canvas {

namespace {

void setLine(Color c, int style, unsigned thickness) {
    setactivepage(scene().drawingPage());
    setcolor(c);
    setlinestyle(style, 1, static_cast<int>(thickness));
}

void endDrawing() { setcolor(COLOR(0, 0, 0)); }

}  // namespace

void drawLine(XPoint start, XPoint end, Color line_color, unsigned line_width) {
    setLine(line_color, SOLID_LINE, line_width);
    line(start.x, start.y, end.x, end.y);
}

void imprintLine(short x1, short y1, short x2, short y2, Color line_color, unsigned line_width) {
    drawLine(XPoint{x1, y1}, XPoint{x2, y2}, line_color, line_width);
    endDrawing();
}

void drawPoint(XPoint point, Color point_color) {
    setactivepage(scene().drawingPage());
    setcolor(point_color);
    putpixel(point.x, point.y, point_color);
    endDrawing();
}

// A filled circle is a full arc of half the radius drawn with a pen as wide as the radius.
void drawCircle(XPoint centre, int radius, Color fill_color, bool fill, unsigned line_width,
                int line_style) {
    unsigned thickness = fill ? static_cast<unsigned>(radius) : line_width;
    int r = fill ? radius / 2 : radius;
    setLine(fill_color, line_style, thickness);
    arc(centre.x, centre.y, 0, 360, r);
    endDrawing();
}

void drawEllipse(XPoint centre, int width, int height, Color fill_color, bool fill,
                 unsigned line_width, int line_style) {
    setfillstyle(SOLID_FILL, fill_color);
    setLine(fill_color, line_style, line_width);
    if (fill)
        fillellipse(centre.x, centre.y, width / 2, height / 2);
    else
        ellipse(centre.x, centre.y, 0, 360, width / 2, height / 2);
    endDrawing();
}

// The outline repeats the first vertex at the end so that it closes.
void drawPolygon(XPoint* points, int npoints, Color fill_color, bool fill, unsigned line_width,
                 int line_style) {
    if (npoints <= 0) return;
    const std::size_t n = static_cast<std::size_t>(npoints);
    Scratch<int, 2 * 8 + 2> xy(2 * n + 2);  // x0, y0, x1, y1, ..., and x0, y0 again
    for (std::size_t i = 0; i < n; ++i) {
        xy[2 * i] = points[i].x;
        xy[2 * i + 1] = points[i].y;
    }
    xy[2 * n] = points[0].x;
    xy[2 * n + 1] = points[0].y;
    setfillstyle(SOLID_FILL, fill_color);
    setLine(fill_color, line_style, line_width);
    if (fill)
        fillpoly(npoints, xy.data());
    else
        drawpoly(npoints + 1, xy.data());
    endDrawing();
}

// The text functions take their strings by value: their signatures are the canvas's
// published interface.
// NOLINTBEGIN(performance-unnecessary-value-param)
int textWidth(char op) { return textWidth(std::string(1, op)); }
int textWidth(std::string text) { return textwidth(text.c_str()); }
int textHeight() { return 16; }
int textDescent() { return 0; }

void drawText(XPoint position, std::string message, Color clr) {
    drawCentredText(position, message.c_str(), clr);
}

void drawText(XPoint position, const char* text, Color clr) {
    drawTextAt(position.x, position.y, text, clr);
}

void drawText(Position position, std::string text, Color clr) {
    drawText(XPoint{wrapToShort(position.x), wrapToShort(position.y)}, text.c_str(), clr);
}

void drawText(float x, float y, std::string text, Color clr) {
    drawText(Position(x, y), std::move(text), clr);
}
// NOLINTEND(performance-unnecessary-value-param)

}  // namespace canvas
