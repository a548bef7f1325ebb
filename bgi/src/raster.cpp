// raster.cpp: the rasterizer for lines, polylines, polygons, arcs and ellipses on the
// active page. Pure pixel work over target.h and fill_style.h; no window, no SDL.
//
// Sections: 1. thin runs and the pen  2. lines  3. ellipses and arcs  4. polygon fill
//           5. axis-aligned rectangles  6. the drawing calls
//
// How shapes become pixels
// ------------------------
// Every outline is first rasterized thin, one pixel wide, as horizontal runs (row, first
// x, last x). Only the part within the page grown by the pen's reach is generated, so a
// shape far off the page costs no more than one across it, and all arithmetic on the
// caller's coordinates is done in 64 bits, or exactly beyond them (wide.h), so no
// coordinate can overflow.
//
// Thin line: in each column (a line wider than tall) or row (taller than wide) the pixel
// nearest the exact line, ties going to the larger coordinate. It is computed exactly from
// the end points, so a clipped line has the very pixels of the whole one, and a line and
// its reverse are the same. Styles number the pixels from the first end point along that
// major axis: pixel i is drawn when bit 15 - i % 16 of the 16-bit pattern is set.
//
// Thick outline (thickness t > 1): the thin outline stamped with a round pen: the pixels
// at offsets -t/2 .. t-1-t/2 (both axes) whose centres lie within the disc of diameter t
// around the pen's centre. t = 2 and t = 3 give full squares, so a rectangle outlined
// with them has square corners; larger pens are round, so joins and caps are round and a
// circle drawn with a pen as wide as its diameter is a disc. Stamps are collected per row
// as intervals, merged, and written as spans.
//
// Ellipse with radii a, b: row dy (from the centre) of the filled ellipse covers offsets
// |dx| <= w(dy) = floor((a + 1/2) * sqrt(1 - (dy / (b + 1/2))^2)) (IEEE double, so the
// same everywhere). Its outline is the filled pixels with a 4-neighbour outside it: an
// 8-connected curve that is exactly the border of what fillellipse fills. An arc keeps
// the outline pixels whose direction from the centre lies in its sweep. Curves ignore
// the line style (always solid) but use the thickness.
//
// Polygon fill: the even-odd rule at pixel centres: pixel (x, y) is inside when a ray
// from (x, y) to the right crosses the edges an odd number of times. An edge counts for
// rows ymin <= y < ymax, so a vertex shared by two edges counts once, and a pixel counts
// from the exact crossing on (left edge included, right one excluded). The outline drawn
// afterwards covers the boundary, so that half-open choice shows in no pixel.
#include <climits>
#include <cmath>
#include <vector>

#include "fill_style.h"
#include "raster.h"
#include "wide.h"

namespace bgi {
namespace {

// ---- 1. Thin runs and the pen ----------------------------------------------------------

// The clip rectangle grown by a pen's reach: thin pixels outside it cannot touch the clip.
struct Bounds {
    i64 x0, y0, x1, y1;  // inclusive

    Bounds(const Target& t, int thickness)
        : x0(static_cast<i64>(t.clip.x0) - (thickness / 2 + 1)),
          y0(static_cast<i64>(t.clip.y0) - (thickness / 2 + 1)),
          x1(static_cast<i64>(t.clip.x1) + thickness / 2 + 1),
          y1(static_cast<i64>(t.clip.y1) + thickness / 2 + 1) {}
    bool holds(i64 x, i64 y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

struct Run {
    int y, x0, x1;
};

// The thin pixels of a shape, kept as runs. Pixels are added inside Bounds only. The
// memory is kept from shape to shape (one shape at a time per thread).
class Runs {
public:
    Runs() : runs_(storage()) { runs_.clear(); }
    void pixel(i64 x, i64 y) { span(y, x, x); }
    void span(i64 y, i64 x0, i64 x1) {
        const int yy = static_cast<int>(y), a = static_cast<int>(x0), b = static_cast<int>(x1);
        if (!runs_.empty()) {
            Run& last = runs_.back();
            if (last.y == yy && a <= last.x1 + 1 && b >= last.x0 - 1) {
                last.x0 = std::min(last.x0, a);
                last.x1 = std::max(last.x1, b);
                return;
            }
        }
        runs_.push_back({yy, a, b});
    }
    const std::vector<Run>& all() const { return runs_; }

private:
    static std::vector<Run>& storage() {
        static thread_local std::vector<Run> runs;
        return runs;
    }
    std::vector<Run>& runs_;
};

// Row d (offset -t/2 + d) of a pen of thickness t covers offsets lo[d]..hi[d].
struct Pen {
    int thickness, top;
    std::vector<int> lo, hi;

    explicit Pen(int t) : thickness(t), top(-(t / 2)), lo(t), hi(t) {
        const i64 c2 = t % 2 == 0 ? -1 : 0;  // doubled offset of the pen's centre
        for (int d = 0; d < t; ++d) {
            const i64 v = 2 * (top + d) - c2;
            const i64 room = static_cast<i64>(t) * t - v * v;
            i64 s = static_cast<i64>(std::sqrt(static_cast<double>(room)));
            while (s * s > room) --s;
            while ((s + 1) * (s + 1) <= room) ++s;
            hi[d] = static_cast<int>(floor_div(s + c2, 1, 0, 2).q);
            lo[d] = static_cast<int>(c2 - hi[d]);
        }
    }
};

// The pen of thickness t, made once while the thickness stays.
const Pen& pen_of(int t) {
    static thread_local Pen pen(1);
    if (pen.thickness != t) pen = Pen(t);
    return pen;
}

// Per-row intervals of a thick shape, merged and written as spans. Like Runs, it keeps
// its memory from shape to shape.
class RowSpans {
public:
    explicit RowSpans(int height) : rows_(storage()) {
        if (rows_.size() < static_cast<std::size_t>(height)) rows_.resize(height);
    }
    void add(int y, int x0, int x1) {
        first_ = std::min(first_, y);
        last_ = std::max(last_, y);
        std::vector<Interval>& r = rows_[y];
        if (!r.empty() && x0 <= r.back().x1 + 1 && x1 >= r.back().x0 - 1) {
            r.back().x0 = std::min(r.back().x0, x0);
            r.back().x1 = std::max(r.back().x1, x1);
        } else {
            r.push_back({x0, x1});
        }
    }
    // Writes (or with xor_write xors c into) the union of each row's intervals, each pixel
    // once, and empties the rows.
    void fill(const Target& t, Pixel c, bool xor_write = false) {
        for (int y = first_; y <= last_; ++y) {
            std::vector<Interval>& r = rows_[y];
            std::sort(r.begin(), r.end(), [](Interval a, Interval b) { return a.x0 < b.x0; });
            for (std::size_t i = 0; i < r.size();) {
                int x0 = r[i].x0, x1 = r[i].x1;
                for (++i; i < r.size() && r[i].x0 <= x1 + 1; ++i) x1 = std::max(x1, r[i].x1);
                if (xor_write)
                    xor_span(t, y, x0, x1, c);
                else
                    fill_span(t, y, x0, x1, c);
            }
            r.clear();
        }
    }

private:
    struct Interval {
        int x0, x1;
    };
    static std::vector<std::vector<Interval>>& storage() {
        static thread_local std::vector<std::vector<Interval>> rows;
        return rows;
    }
    std::vector<std::vector<Interval>>& rows_;
    int first_ = INT_MAX, last_ = -1;
};

// Writes the thin runs with a pen of the given thickness. With xor_write, c is xored into
// the pixels instead, each once however often the runs and the pen cover it.
void stroke(const Target& t, const Runs& runs, int thickness, Pixel c, bool xor_write = false) {
    if (thickness <= 1 && !xor_write) {
        for (const Run& r : runs.all()) fill_span(t, r.y, r.x0, r.x1, c);
        return;
    }
    const Pen& pen = pen_of(thickness);
    RowSpans spans(t.page.height);
    for (const Run& r : runs.all()) {
        for (int d = 0; d < thickness; ++d) {
            const int y = r.y + pen.top + d;
            if (y >= t.clip.y0 && y <= t.clip.y1) spans.add(y, r.x0 + pen.lo[d], r.x1 + pen.hi[d]);
        }
    }
    spans.fill(t, c, xor_write);
}

// ---- 2. Lines --------------------------------------------------------------------------

constexpr unsigned kPatterns[] = {
    0xFFFF,  // SOLID_LINE
    0xCCCC,  // DOTTED_LINE: 2 on, 2 off
    0xFC78,  // CENTER_LINE: 6 on, 3 off, 4 on, 3 off (dash-dot)
    0xF8F8,  // DASHED_LINE: 5 on, 3 off
};

unsigned pattern_of(const DrawState& d) {
    return d.linestyle == USERBIT_LINE ? d.pattern : kPatterns[d.linestyle];
}

// Adds the thin pixels of the line (x1, y1)-(x2, y2) that lie within b and are on in the
// pattern.
void line_runs(i64 x1, i64 y1, i64 x2, i64 y2, unsigned pattern, const Bounds& b, Runs& out) {
    // Work along the major axis u with the minor axis v.
    const bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
    i64 u1 = steep ? y1 : x1, v1 = steep ? x1 : y1, u2 = steep ? y2 : x2, v2 = steep ? x2 : y2;
    const i64 first_u = u1;  // the pattern counts from the first end point
    if (u1 > u2) {
        std::swap(u1, u2);
        std::swap(v1, v2);
    }
    const i64 du = u2 - u1, dv = v2 - v1;
    const i64 ustart = std::max(u1, steep ? b.y0 : b.x0);
    const i64 uend = std::min(u2, steep ? b.y1 : b.x1);
    if (ustart > uend) return;
    if (dv == 0 && pattern == 0xFFFF) {  // solid and along an axis, as most edges are
        if (v1 < (steep ? b.x0 : b.y0) || v1 > (steep ? b.x1 : b.y1)) return;
        if (!steep)
            out.span(v1, ustart, uend);
        else
            for (i64 u = ustart; u <= uend; ++u) out.pixel(v1, u);
        return;
    }

    // v(u) = v1 + floor((2 dv (u - u1) + du) / 2 du): the nearest pixel, ties upwards.
    const i64 den = 2 * std::max<i64>(du, 1);
    const Quotient start = floor_div(2 * dv, ustart - u1, du, den);
    i64 v = v1 + start.q, rem = start.rem;  // 0 <= rem < den
    for (i64 u = ustart; u <= uend; ++u) {
        const i64 index = std::llabs(u - first_u);
        const i64 x = steep ? v : u, y = steep ? u : v;
        if ((pattern >> (15 - (index & 15)) & 1) && b.holds(x, y)) out.pixel(x, y);
        rem += 2 * dv;
        if (rem >= den) {
            ++v;
            rem -= den;
        } else if (rem < 0) {
            --v;
            rem += den;
        }
    }
}

// ---- 3. Ellipses and arcs --------------------------------------------------------------

// Half-width of row dy of the filled ellipse with radii a, b; -1 outside it.
i64 half_width(i64 a, i64 b, i64 dy) {
    if (dy < -b || dy > b) return -1;
    const double t = static_cast<double>(dy) / (static_cast<double>(b) + 0.5);
    const double w = (static_cast<double>(a) + 0.5) * std::sqrt(1.0 - t * t);
    return std::min(a, static_cast<i64>(std::floor(w)));
}

// The directions an arc keeps: from start counter-clockwise over extent degrees.
struct Sweep {
    bool full;
    double start, extent;

    Sweep(int stangle, int endangle) {
        const i64 ext = static_cast<i64>(endangle) - stangle;
        full = ext >= 360 || ext <= -360;
        start = static_cast<double>(((stangle % 360) + 360) % 360);
        extent = static_cast<double>(((ext % 360) + 360) % 360);
    }
    bool keeps(i64 dx, i64 dy) const {  // dy downwards, as on the page
        if (full) return true;
        constexpr double kDegrees = 57.29577951308232;  // 180 / pi
        double a = std::atan2(-static_cast<double>(dy), static_cast<double>(dx)) * kDegrees;
        a -= start;
        while (a < 0) a += 360;
        while (a >= 360) a -= 360;
        return a <= extent + 1e-9 || a >= 360 - 1e-9;
    }
};

// Adds the thin outline of the ellipse (radii a, b >= 0) about (cx, cy) within b, kept by
// sweep.
void ellipse_runs(i64 cx, i64 cy, i64 a, i64 b, const Sweep& sweep, const Bounds& bd, Runs& out) {
    const i64 y0 = std::max(cy - b, bd.y0), y1 = std::min(cy + b, bd.y1);
    for (i64 y = y0; y <= y1; ++y) {
        const i64 dy = y - cy, w = half_width(a, b, dy);
        const i64 inner = std::min(half_width(a, b, dy - 1), half_width(a, b, dy + 1)) + 1;
        const i64 lo = std::min(w, inner);
        // Right part cx+lo..cx+w and its mirror; one run when they meet.
        const i64 parts[2][2] = {{cx - w, cx - lo}, {lo == 0 ? cx + 1 : cx + lo, cx + w}};
        for (const auto& part : parts) {
            const i64 x0 = std::max(part[0], bd.x0), x1 = std::min(part[1], bd.x1);
            if (sweep.full) {
                if (x0 <= x1) out.span(y, x0, x1);
                continue;
            }
            for (i64 x = x0; x <= x1; ++x)
                if (sweep.keeps(x - cx, dy)) out.pixel(x, y);
        }
    }
}

// Outlines the ellipse in the drawing colour with the current thickness.
void outline_ellipse(const Target& t, const DrawState& d, int x, int y, const Sweep& sweep, int a,
                     int b) {
    const Bounds bounds(t, d.thickness);
    Runs runs;
    ellipse_runs(x, y, a, b, sweep, bounds, runs);
    stroke(t, runs, d.thickness, to_pixel(d.color));
}

// The largest s >= 0 with s * s <= n; -1 when n < 0.
i64 isqrt(i64 n) {
    if (n < 0) return -1;
    i64 s = static_cast<i64>(std::sqrt(static_cast<double>(n)));
    while (s * s > n) --s;
    while ((s + 1) * (s + 1) <= n) ++s;
    return s;
}

// Adds the thin circle of radius r >= 0 about (cx, cy) within bd, by the midpoint rule: in
// the octant from 12 o'clock to 45 degrees, column x >= 0 takes row y(x), the largest y with
// x^2 + (y - 1/2)^2 < r^2 (so y(0) = r), for every x with x <= y(x); the other seven
// octants mirror it. The incremental form (d = 1 - r, ...) makes the same choices, since
// x^2 + (y - 1/2)^2 - r^2 is never zero. Here each row is found directly, so a huge circle
// costs only the rows within bd: row Y from the centre holds the columns x whose y(x) is
// Y, and, while Y <= the octant's last column, the mirrored pixel at y(Y).
void circle_runs(i64 cx, i64 cy, i64 r, const Bounds& bd, Runs& out) {
    auto add = [&](i64 y, i64 x0, i64 x1) {
        x0 = std::max(x0, bd.x0);
        x1 = std::min(x1, bd.x1);
        if (x0 <= x1) out.span(y, x0, x1);
    };
    if (r == 0) {
        if (bd.holds(cx, cy)) add(cy, cx, cx);
        return;
    }
    const i64 rr = r * r;
    // The octant's last column: the largest x with x <= y(x), that is 2x^2 - x < r^2.
    i64 last = isqrt(rr / 2) + 2;
    while (2 * last * last - last >= rr) --last;
    auto y_of = [rr](i64 x) {
        i64 y = isqrt(rr - x * x) + 1;
        while (y * y - y >= rr - x * x) --y;
        return y;
    };
    const i64 y0 = std::max(cy - r, bd.y0), y1 = std::min(cy + r, bd.y1);
    for (i64 y = y0; y <= y1; ++y) {
        const i64 dy = std::llabs(y - cy);
        const i64 hi = std::min(isqrt(rr - dy * dy + dy - 1), last);
        const i64 lo = isqrt(rr - dy * dy - dy - 1) + 1;
        const i64 side = dy <= last ? y_of(dy) : -1;
        if (side >= 0) add(y, cx - side, cx - side);
        if (lo <= hi) {
            add(y, cx - hi, cx - lo);
            add(y, cx + lo, cx + hi);
        }
        if (side >= 0) add(y, cx + side, cx + side);
    }
}

// The point of the ellipse (radii a, b) about (cx, cy) at angle degrees, rounded.
std::pair<int, int> ellipse_point(i64 cx, i64 cy, i64 a, i64 b, int degrees) {
    constexpr double kRadians = 0.017453292519943295;  // pi / 180
    const double t = static_cast<double>(degrees % 360) * kRadians;
    auto to_int = [](double v) {
        return static_cast<int>(std::clamp<double>(std::round(v), INT_MIN, INT_MAX));
    };
    return {to_int(static_cast<double>(cx) + static_cast<double>(a) * std::cos(t)),
            to_int(static_cast<double>(cy) - static_cast<double>(b) * std::sin(t))};
}

// Fills the pixels of the filled ellipse (radii a, b) about (cx, cy) whose direction from
// the centre lies in the sweep: a pie slice of what fillellipse fills.
void fill_sector(const Target& t, i64 cx, i64 cy, i64 a, i64 b, const Sweep& sweep,
                 const FillStyle& f) {
    const i64 y0 = std::max<i64>(cy - b, t.clip.y0), y1 = std::min<i64>(cy + b, t.clip.y1);
    for (i64 y = y0; y <= y1; ++y) {
        const i64 w = half_width(a, b, y - cy);
        const i64 x0 = std::max<i64>(cx - w, t.clip.x0), x1 = std::min<i64>(cx + w, t.clip.x1);
        if (sweep.full) {
            fill_styled_span(t, y, x0, x1, f);
            continue;
        }
        for (i64 x = x0; x <= x1;) {
            if (!sweep.keeps(x - cx, y - cy)) {
                ++x;
                continue;
            }
            i64 end = x;
            while (end < x1 && sweep.keeps(end + 1 - cx, y - cy)) ++end;
            fill_styled_span(t, y, x, end, f);
            x = end + 1;
        }
    }
}

// ---- 4. Polygon fill -------------------------------------------------------------------

void fill_polygon(const Target& t, int n, const int* pts, const FillStyle& f) {
    i64 top = pts[1], bottom = pts[1];
    for (int i = 1; i < n; ++i) {
        top = std::min<i64>(top, pts[2 * i + 1]);
        bottom = std::max<i64>(bottom, pts[2 * i + 1]);
    }
    top = std::max<i64>(top, t.clip.y0);
    bottom = std::min<i64>(bottom, t.clip.y1);
    std::vector<i64> xs;
    for (i64 y = top; y <= bottom; ++y) {
        xs.clear();
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            i64 xa = pts[2 * i], ya = pts[2 * i + 1], xb = pts[2 * j], yb = pts[2 * j + 1];
            if (ya == yb) continue;
            if (ya > yb) {
                std::swap(xa, xb);
                std::swap(ya, yb);
            }
            if (y < ya || y >= yb) continue;
            // First pixel at or right of the crossing: ceil of the exact x.
            xs.push_back(xa - floor_div(y - ya, xa - xb, 0, yb - ya).q);
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
            fill_styled_span(t, y, xs[k], xs[k + 1] - 1, f);
    }
}

// Adds the thin path through the points, each segment's pattern starting afresh.
void path_runs(int n, const int* pts, const DrawState& d, const Bounds& b, Runs& out) {
    const unsigned pattern = pattern_of(d);
    if (n == 1) line_runs(pts[0], pts[1], pts[0], pts[1], pattern, b, out);
    for (int i = 0; i + 1 < n; ++i)
        line_runs(pts[2 * i], pts[2 * i + 1], pts[2 * i + 2], pts[2 * i + 3], pattern, b, out);
}

// ---- 5. Axis-aligned rectangles and lines ----------------------------------------------
// The canvas's most common shapes get a fast path. With a solid square pen (thickness 1
// to 3, offsets -a..z) the outline is a frame: the box grown by the pen minus the box
// shrunk by it, at most two spans a row, without runs or merging; the even-odd fill is
// the box less its last row and column; a horizontal or vertical line is the box of its
// end points grown by the pen. All are tested equal to the general path.

struct Box {
    i64 x0, y0, x1, y1;  // x0 <= x1, y0 <= y1
};

// The rectangle of the first four points when its edges are axis-aligned and alternate
// between horizontal and vertical. Edges may be empty: a rectangle of no width or height
// is a line, or a dot (a sprite not yet given its size), and its frame is that line.
bool axis_box(const int* p, Box& box) {
    const bool across_first = p[1] == p[3] && p[2] == p[4] && p[5] == p[7] && p[6] == p[0];
    const bool down_first = p[0] == p[2] && p[3] == p[5] && p[4] == p[6] && p[7] == p[1];
    if (!across_first && !down_first) return false;
    box = {std::min(p[0], p[4]), std::min(p[1], p[5]), std::max(p[0], p[4]), std::max(p[1], p[5])};
    return true;
}

bool square_solid_pen(const DrawState& d) {
    return d.thickness <= 3 && (pattern_of(d) & 0xFFFF) == 0xFFFF;
}

// The box grown by the pen less the box shrunk by it: four bands, or the whole grown box
// when nothing is left inside.
void frame(const Target& t, const Box& b, int thickness, Pixel c) {
    const i64 a = thickness / 2, z = thickness - 1 - a;
    const i64 outer_x0 = b.x0 - a, outer_x1 = b.x1 + z, outer_y0 = b.y0 - a, outer_y1 = b.y1 + z;
    const i64 inner_x0 = b.x0 + z + 1, inner_x1 = b.x1 - a - 1, inner_y0 = b.y0 + z + 1,
              inner_y1 = b.y1 - a - 1;
    if (inner_x0 > inner_x1 || inner_y0 > inner_y1) {
        fill_rect(t, outer_x0, outer_y0, outer_x1, outer_y1, c);
        return;
    }
    fill_rect(t, outer_x0, outer_y0, outer_x1, inner_y0 - 1, c);  // top
    fill_rect(t, outer_x0, inner_y1 + 1, outer_x1, outer_y1, c);  // bottom
    // The sides, thickness columns each, in one pass down their rows when both lie wholly
    // within the clip's columns.
    Page& p = t.page;
    const i64 y0 = std::max<i64>(inner_y0, t.clip.y0), y1 = std::min<i64>(inner_y1, t.clip.y1);
    if (outer_x0 >= t.clip.x0 && outer_x1 <= t.clip.x1 && y0 <= y1) {
        static constexpr void (*kSides[])(Pixel*, std::size_t, std::size_t, std::size_t, Pixel) = {
            nullptr, fill_column_pair<1>, fill_column_pair<2>, fill_column_pair<3>};
        kSides[thickness](p.row(static_cast<int>(y0)) + outer_x0,
                          static_cast<std::size_t>(inner_x1 + 1 - outer_x0),
                          static_cast<std::size_t>(y1 - y0 + 1), static_cast<std::size_t>(p.width),
                          c);
        return;
    }
    fill_rect(t, outer_x0, inner_y0, inner_x0 - 1, inner_y1, c);  // left
    fill_rect(t, inner_x1 + 1, inner_y0, outer_x1, inner_y1, c);  // right
}

// The line (x1, y1)-(x2, y2), horizontal or vertical (or a point), under a square pen.
void pen_line(const Target& t, const int* pts, int thickness, Pixel c) {
    const i64 a = thickness / 2, z = thickness - 1 - a;
    fill_rect(t, std::min(pts[0], pts[2]) - a, std::min(pts[1], pts[3]) - a,
              std::max(pts[0], pts[2]) + z, std::max(pts[1], pts[3]) + z, c);
}

void fill_box(const Target& t, const Box& b, Pixel c) {
    fill_rect(t, b.x0, b.y0, b.x1 - 1, b.y1 - 1, c);
}

}  // namespace
}  // namespace bgi

// ---- 6. The drawing calls --------------------------------------------------------------
// Each takes viewport coordinates and moves them to the page by the viewport's origin.

namespace bgi {
namespace {

// The points moved to the page; the caller's own when the origin is the page's corner.
const int* on_page(const DrawState& d, int n, const int* points) {
    if (d.view.left == 0 && d.view.top == 0) return points;
    static thread_local std::vector<int> moved;
    moved.resize(2 * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        moved[2 * i] = saturated_sum(points[2 * i], d.view.left);
        moved[2 * i + 1] = saturated_sum(points[2 * i + 1], d.view.top);
    }
    return moved.data();
}

// Records the centre and end points of an arc for getarccoords, in viewport coordinates.
void record_arc(DrawState& d, int x, int y, int stangle, int endangle, int a, int b) {
    const auto [xs, ys] = ellipse_point(x, y, a, b, stangle);
    const auto [xe, ye] = ellipse_point(x, y, a, b, endangle);
    d.last_arc = {x, y, xs, ys, xe, ye};
}

// The vertical radius of a circle of radius r under the aspect ratio.
int aspect_radius(const DrawState& d, int r) {
    return static_cast<int>(std::min<i64>(static_cast<i64>(r) * d.xasp / d.yasp, INT_MAX));
}

}  // namespace

void draw_path(const Target& out, const DrawState& d, int numpoints, const int* pointsxy) {
    if (out.clip.empty()) return;
    const int* points = on_page(d, numpoints, pointsxy);
    const bool copy = d.writemode == COPY_PUT;
    if (copy && numpoints == 2 && square_solid_pen(d) &&
        (points[0] == points[2] || points[1] == points[3])) {
        pen_line(out, points, d.thickness, to_pixel(d.color));
        return;
    }
    Box box;
    if (copy && numpoints == 5 && points[8] == points[0] && points[9] == points[1] &&
        square_solid_pen(d) && axis_box(points, box)) {
        frame(out, box, d.thickness, to_pixel(d.color));
        return;
    }
    const Bounds b(out, d.thickness);
    Runs runs;
    path_runs(numpoints, points, d, b, runs);
    stroke(out, runs, d.thickness, to_pixel(d.color), !copy);
}

}  // namespace bgi

void line(int x1, int y1, int x2, int y2) {
    const int pts[] = {x1, y1, x2, y2};
    drawpoly(2, pts);
}

void rectangle(int left, int top, int right, int bottom) {
    const int pts[] = {left, top, right, top, right, bottom, left, bottom, left, top};
    drawpoly(5, pts);
}

void drawpoly(int numpoints, const int* pointsxy) {
    bgi::ActivePageLock t;
    if (!t.page) return;
    if (numpoints < 1 || !pointsxy) return bgi::set_result(grError);
    bgi::draw_path(bgi::target(t), t.draw(), numpoints, pointsxy);
}

void fillpoly(int numpoints, const int* pointsxy) {
    bgi::ActivePageLock t;
    if (!t.page) return;
    if (numpoints < 1 || !pointsxy) return bgi::set_result(grError);
    const bgi::Target out = bgi::target(t);
    if (out.clip.empty()) return;
    const bgi::DrawState& d = t.draw();
    const int* points = bgi::on_page(d, numpoints, pointsxy);
    const bgi::FillStyle fill = bgi::fill_style(d);
    bgi::Box box;
    if (!fill.tile && numpoints == 4 && bgi::square_solid_pen(d) && bgi::axis_box(points, box)) {
        bgi::fill_box(out, box, fill.ink);
        bgi::frame(out, box, d.thickness, bgi::to_pixel(d.color));
        return;
    }
    bgi::fill_polygon(out, numpoints, points, fill);
    const bgi::Bounds b(out, d.thickness);
    bgi::Runs runs;
    bgi::path_runs(numpoints, points, d, b, runs);
    if (numpoints > 2) {
        const int last = 2 * (numpoints - 1);
        const int closing[] = {points[last], points[last + 1], points[0], points[1]};
        bgi::path_runs(2, closing, d, b, runs);
    }
    bgi::stroke(out, runs, d.thickness, bgi::to_pixel(d.color));
}

void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
    bgi::ActivePageLock t;
    if (!t.page) return;
    if (xradius < 0 || yradius < 0) return bgi::set_result(grError);
    const bgi::Target out = bgi::target(t);
    if (out.clip.empty()) return;
    bgi::DrawState& d = bgi::window().draw;
    bgi::record_arc(d, x, y, stangle, endangle, xradius, yradius);
    bgi::outline_ellipse(out, d, bgi::saturated_sum(x, d.view.left),
                         bgi::saturated_sum(y, d.view.top), bgi::Sweep(stangle, endangle), xradius,
                         yradius);
}

void arc(int x, int y, int stangle, int endangle, int radius) {
    ellipse(x, y, stangle, endangle, radius, bgi::aspect_radius(bgi::state_to_report(), radius));
}

void getarccoords(arccoordstype* arccoords) {
    if (arccoords) *arccoords = bgi::state_to_report().last_arc;
}

void circle(int x, int y, int radius) {
    bgi::ActivePageLock t;
    if (!t.page) return;
    if (radius < 0) return bgi::set_result(grError);
    const bgi::Target out = bgi::target(t);
    if (out.clip.empty()) return;
    const bgi::DrawState& d = t.draw();
    const int cx = bgi::saturated_sum(x, d.view.left), cy = bgi::saturated_sum(y, d.view.top);
    if (d.xasp != d.yasp) {
        bgi::outline_ellipse(out, d, cx, cy, bgi::Sweep(0, 360), radius,
                             bgi::aspect_radius(d, radius));
        return;
    }
    const bgi::Bounds b(out, d.thickness);
    bgi::Runs runs;
    bgi::circle_runs(cx, cy, radius, b, runs);
    bgi::stroke(out, runs, d.thickness, bgi::to_pixel(d.color));
}

void fillellipse(int x, int y, int xradius, int yradius) { sector(x, y, 0, 360, xradius, yradius); }

void sector(int x, int y, int stangle, int endangle, int xradius, int yradius) {
    bgi::ActivePageLock t;
    if (!t.page) return;
    if (xradius < 0 || yradius < 0) return bgi::set_result(grError);
    const bgi::Target out = bgi::target(t);
    if (out.clip.empty()) return;
    bgi::DrawState& d = bgi::window().draw;
    const int cx = bgi::saturated_sum(x, d.view.left), cy = bgi::saturated_sum(y, d.view.top);
    const bgi::Sweep sweep(stangle, endangle);
    bgi::fill_sector(out, cx, cy, xradius, yradius, sweep, bgi::fill_style(d));
    bgi::outline_ellipse(out, d, cx, cy, sweep, xradius, yradius);
    if (sweep.full) return;
    bgi::record_arc(d, x, y, stangle, endangle, xradius, yradius);
    // The two radii, solid, in the drawing colour and thickness.
    const arccoordstype& a = d.last_arc;
    const int radii[] = {a.xstart, a.ystart, a.x, a.y, a.xend, a.yend};
    const int* pts = bgi::on_page(d, 3, radii);
    const bgi::Bounds b(out, d.thickness);
    bgi::Runs runs;
    bgi::line_runs(pts[0], pts[1], pts[2], pts[3], 0xFFFF, b, runs);
    bgi::line_runs(pts[2], pts[3], pts[4], pts[5], 0xFFFF, b, runs);
    bgi::stroke(out, runs, d.thickness, bgi::to_pixel(d.color));
}

void pieslice(int x, int y, int stangle, int endangle, int radius) {
    sector(x, y, stangle, endangle, radius, bgi::aspect_radius(bgi::state_to_report(), radius));
}
