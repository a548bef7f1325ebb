// fill.cpp: the filled shapes that are not outlines: bar, bar3d (its outline drawn by the
// rasterizer), cleardevice, clearviewport and floodfill. Depends on fill_style.h and
// raster.h.
//
// floodfill finds its area first and fills it afterwards, so that a pattern (which may
// hold the border colour) cannot change what is found. The area is searched span by span
// with a stack of seeds on the heap: a span is grown left and right from its seed, marked
// as seen, and each run of open pixels above and below it becomes a seed. Each pixel is
// marked once, so the work and the memory are bounded by the page, however the area winds.
#include <algorithm>
#include <climits>
#include <vector>

#include "fill_style.h"
#include "raster.h"

namespace bgi {

namespace {

using i64 = long long;

// Fills rows y0..y1 of columns x0..x1 (page coordinates) with the style, clipped.
void fill_block(const Target& t, i64 x0, i64 y0, i64 x1, i64 y1, const FillStyle& f) {
    if (!f.tile) return fill_rect(t, x0, y0, x1, y1, f.ink);
    y0 = std::max<i64>(y0, t.clip.y0);
    y1 = std::min<i64>(y1, t.clip.y1);
    for (i64 y = y0; y <= y1; ++y) fill_styled_span(t, y, x0, x1, f);
}

// The bar of corners (left, top) and (right, bottom) in viewport coordinates, filled with
// the fill style: bar's pixels.
void fill_bar(const Target& t, const DrawState& d, int left, int top, int right, int bottom) {
    const i64 ox = d.view.left, oy = d.view.top;
    fill_block(t, ox + std::min(left, right), oy + std::min(top, bottom),
               ox + std::max(left, right), oy + std::max(top, bottom), fill_style(d));
}

struct Span {
    int y, x0, x1;
};

// The spans of the area 4-connected to (sx, sy) within the clip without a pixel of colour
// border.
std::vector<Span> flood_area(const Target& t, int sx, int sy, Pixel border) {
    const PixelRect& a = t.clip;
    const i64 w = static_cast<i64>(a.x1) - a.x0 + 1;
    std::vector<bool> seen(static_cast<std::size_t>(w * (static_cast<i64>(a.y1) - a.y0 + 1)));
    auto index = [&](int x, int y) { return static_cast<std::size_t>((y - a.y0) * w + x - a.x0); };
    auto open = [&](int x, int y) { return t.page.row(y)[x] != border && !seen[index(x, y)]; };
    std::vector<Span> spans;
    std::vector<std::pair<int, int>> seeds{{sx, sy}};
    while (!seeds.empty()) {
        const auto [x, y] = seeds.back();
        seeds.pop_back();
        if (!open(x, y)) continue;
        int l = x, r = x;
        while (l > a.x0 && open(l - 1, y)) --l;
        while (r < a.x1 && open(r + 1, y)) ++r;
        for (int i = l; i <= r; ++i) seen[index(i, y)] = true;
        spans.push_back({y, l, r});
        for (const int ny : {y - 1, y + 1}) {
            if (ny < a.y0 || ny > a.y1) continue;
            for (int i = l; i <= r; ++i)
                if (open(i, ny) && (i == l || !open(i - 1, ny))) seeds.push_back({i, ny});
        }
    }
    return spans;
}

}  // namespace

}  // namespace bgi

void bar(int left, int top, int right, int bottom) {
    bgi::ActivePageLock t;
    if (!t.page) return;
    bgi::fill_bar(bgi::target(t), t.draw(), left, top, right, bottom);
}

// The bar, its outline and its depth edges in one drawing call: the pixels of bar,
// rectangle and line drawn one after the other.
void bar3d(int left, int top, int right, int bottom, int depth, int topflag) {
    if (!bgi::open_window()) return bgi::set_result(grNoInitGraph);
    if (depth < 0) return bgi::set_result(grError);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    bgi::ActivePageLock t;
    if (!t.page) return;
    const bgi::Target out = bgi::target(t);
    const bgi::DrawState& d = t.draw();
    bgi::fill_bar(out, d, left, top, right, bottom);
    const int face[] = {left, top, right, top, right, bottom, left, bottom, left, top};
    bgi::draw_path(out, d, 5, face);
    if (depth == 0) return;
    // The back edges, depth pixels right and up, held within int for a huge depth.
    auto back = [depth](int v, int sign) {
        return static_cast<int>(
            std::clamp<long long>(static_cast<long long>(v) + sign * depth, INT_MIN, INT_MAX));
    };
    const int bx = back(right, 1), lx = back(left, 1), ty = back(top, -1), by = back(bottom, -1);
    auto edge = [&](int x1, int y1, int x2, int y2) {
        const int ends[] = {x1, y1, x2, y2};
        bgi::draw_path(out, d, 2, ends);
    };
    edge(right, bottom, bx, by);
    edge(bx, by, bx, ty);
    if (!topflag) return;
    edge(right, top, bx, ty);
    edge(left, top, lx, ty);
    edge(lx, ty, bx, ty);
}

void cleardevice() {
    bgi::ActivePageLock t;
    if (!t.page) return;
    std::fill(t.page->pixels.begin(), t.page->pixels.end(), bgi::to_pixel(t.draw().bkcolor));
    bgi::window().draw.cp_x = bgi::window().draw.cp_y = 0;
}

void clearviewport() {
    bgi::ActivePageLock t;
    if (!t.page) return;
    bgi::DrawState& d = bgi::window().draw;
    const bgi::Viewport& v = d.view;
    // The viewport's own rectangle, whether or not it clips.
    const bgi::Target out(*t.page, d.clip.meet({v.left, v.top, v.right, v.bottom}));
    const bgi::Pixel paper = bgi::to_pixel(d.bkcolor);
    bgi::fill_block(out, v.left, v.top, v.right, v.bottom, {paper, paper, nullptr});
    d.cp_x = d.cp_y = 0;
}

void floodfill(int x, int y, unsigned long border) {
    bgi::ActivePageLock t;
    if (!t.page) return;
    const bgi::Target out = bgi::target(t);
    const bgi::DrawState& d = t.draw();
    const long long sx = static_cast<long long>(x) + d.view.left;
    const long long sy = static_cast<long long>(y) + d.view.top;
    const bgi::Pixel edge = bgi::to_pixel(border);
    if (sx < out.clip.x0 || sx > out.clip.x1 || sy < out.clip.y0 || sy > out.clip.y1 ||
        t.page->row(static_cast<int>(sy))[sx] == edge)
        return;
    const bgi::FillStyle f = bgi::fill_style(d);
    for (const bgi::Span& s :
         bgi::flood_area(out, static_cast<int>(sx), static_cast<int>(sy), edge))
        bgi::fill_styled_span(out, s.y, s.x0, s.x1, f);
}
