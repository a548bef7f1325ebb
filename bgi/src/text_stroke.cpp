// text_stroke.cpp: the stroked fonts' painter: each glyph's strokes scaled from font units
// to pixels, turned with the text's direction and drawn as one-pixel lines in the ink,
// clipped pixel by pixel to the clip rectangle. Depends on text_render.h and stroke_font.h.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "text_render.h"

namespace bgi {

namespace {

using stroke::kPenUp;
using stroke::StrokeFont;
using stroke::StrokeGlyph;
using stroke::StrokePoint;

const StrokeGlyph& glyph(const StrokeFont& f, char c) {
    const int code = static_cast<unsigned char>(c);
    const bool known = code >= stroke::kFirstStroke && code <= stroke::kLastStroke;
    return f.glyphs[(known ? code : '?') - stroke::kFirstStroke];
}

// Line ends are kept within this far from the page's origin, so that the line arithmetic
// below cannot overflow whatever the position and size; only a glyph millions of pixels
// tall has a stroke that crosses the page from beyond it (and is then bent slightly).
constexpr long long kFar = 1LL << 29;

// The line from (x0, y0) to (x1, y1), both ends included, within the clip. Along its longer
// axis pixel i (0..n) lies i steps from the first end; across it at the nearest whole
// offset, i * m / n rounded half up, computed directly so that the pixels are those of the
// whole line wherever the clip cuts it, and only the steps inside the clip are walked.
void segment(const TextPaint& t, long long x0, long long y0, long long x1, long long y1) {
    const PixelRect& c = t.clip;
    if (std::max(x0, x1) < c.x0 || std::min(x0, x1) > c.x1 || std::max(y0, y1) < c.y0 ||
        std::min(y0, y1) > c.y1)
        return;
    const bool steep = std::llabs(y1 - y0) > std::llabs(x1 - x0);
    const long long a0 = steep ? y0 : x0, b0 = steep ? x0 : y0;
    const long long da = steep ? y1 - y0 : x1 - x0, db = steep ? x1 - x0 : y1 - y0;
    const long long n = std::llabs(da), m = std::llabs(db);
    const long long sa = da < 0 ? -1 : 1, sb = db < 0 ? -1 : 1;
    const long long amin = steep ? c.y0 : c.x0, amax = steep ? c.y1 : c.x1;
    const long long bmin = steep ? c.x0 : c.y0, bmax = steep ? c.x1 : c.y1;
    // The steps whose a lies in amin..amax.
    const long long first = std::max(0LL, sa > 0 ? amin - a0 : a0 - amax);
    const long long last = std::min(n, sa > 0 ? amax - a0 : a0 - amin);
    for (long long i = first; i <= last; ++i) {
        const long long b = b0 + sb * (n == 0 ? 0 : (2 * i * m + n) / (2 * n));
        if (b < bmin || b > bmax) continue;
        const long long a = a0 + sa * i;
        t.page.row(static_cast<int>(steep ? a : b))[steep ? b : a] = t.ink;
    }
}

}  // namespace

long long stroke_pixels(double pixels) {
    constexpr double kLimit = 1LL << 40;
    return static_cast<long long>(std::floor(std::clamp(pixels, -kLimit, kLimit) + 0.5));
}

const StrokeFont& stroke_font(int font) { return stroke::kStrokeFonts[font - TRIPLEX_FONT]; }

long long stroke_units(const StrokeFont& f, const char* s) {
    long long units = 0;
    for (; *s; ++s) units += glyph(f, *s).advance;
    return units;
}

void paint_strokes(const TextPaint& t, const char* s, const StrokeFont& f, double sx, double sy) {
    if (t.clip.empty()) return;
    // Past this pen position (in units) no glyph reaches into the clip: a glyph's points lie
    // less than 128 units left of its pen position.
    const auto last_u = static_cast<double>(
        t.box.vertical ? t.box.top + t.box.length - 1 - t.clip.y0 : t.clip.x1 - t.box.left);
    for (long long pen = 0; *s && static_cast<double>(pen - 128) * sx <= last_u; ++s) {
        const StrokeGlyph& g = glyph(f, *s);
        bool down = false;  // the pen is on the page: a line goes from (x, y) to the next point
        long long x = 0, y = 0;
        for (const StrokePoint* p = f.points + g.first; p != f.points + g.first + g.count; ++p) {
            if (p->x == kPenUp) {
                down = false;
                continue;
            }
            const long long u = stroke_pixels(static_cast<double>(pen + p->x) * sx);
            const long long v = stroke_pixels((f.ascent + p->y) * sy);
            const long long nx = std::clamp(t.box.x(u, v), -kFar, kFar);
            const long long ny = std::clamp(t.box.y(u, v), -kFar, kFar);
            segment(t, down ? x : nx, down ? y : ny, nx, ny);
            x = nx;
            y = ny;
            down = true;
        }
        pen += g.advance;
    }
}

}  // namespace bgi
