// fill.cpp: the fill patterns' tiles and the filled shapes that are not outlines: bar,
// bar3d's face, clearviewport and floodfill. Depends on fill.h.
//
// floodfill finds its area first and fills it afterwards, so that a pattern (which may
// hold the border colour) cannot change what is found. The area is searched span by span
// with a stack of seeds on the heap: a span is grown left and right from its seed, marked
// as seen, and each run of open pixels above and below it becomes a seed. Each pixel is
// marked once, so the work and the memory are bounded by the page, however the area winds.
#include <algorithm>
#include <climits>
#include <vector>

#include "fill.h"

namespace bgi {

namespace {

using i64 = long long;

// Tiles of EMPTY_FILL..CLOSE_DOT_FILL, each row's top bit the left column.
constexpr std::uint8_t kTiles[USER_FILL][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // EMPTY_FILL
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SOLID_FILL
    {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // LINE_FILL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LTSLASH_FILL
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},  // SLASH_FILL
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},  // BKSLASH_FILL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // LTBKSLASH_FILL
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // HATCH_FILL
    {0x81, 0xC3, 0x66, 0x3C, 0x18, 0x3C, 0x66, 0xC3},  // XHATCH_FILL
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // INTERLEAVE_FILL
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // WIDE_DOT_FILL
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // CLOSE_DOT_FILL
};

// Fills rows y0..y1 of columns x0..x1 (page coordinates) with the style, clipped.
void fill_block(const Target& t, i64 x0, i64 y0, i64 x1, i64 y1, const FillStyle& f) {
    if (!f.tile) return fill_rect(t, x0, y0, x1, y1, f.ink);
    y0 = std::max<i64>(y0, t.clip.y0);
    y1 = std::min<i64>(y1, t.clip.y1);
    for (i64 y = y0; y <= y1; ++y) fill_styled_span(t, y, x0, x1, f);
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

FillStyle fill_style(const DrawState& d) {
    if (d.fillpattern == EMPTY_FILL) return {to_pixel(d.bkcolor), to_pixel(d.bkcolor), nullptr};
    const Pixel ink = to_pixel(d.fillcolor);
    if (d.fillpattern == SOLID_FILL) return {ink, ink, nullptr};
    const std::uint8_t* tile = d.fillpattern == USER_FILL ? d.user_tile : kTiles[d.fillpattern];
    return {ink, to_pixel(d.bkcolor), tile};
}

void fill_styled_span(const Target& t, long long y, long long x0, long long x1,
                      const FillStyle& f) {
    if (!f.tile) return fill_span(t, y, x0, x1, f.ink);
    if (y < t.clip.y0 || y > t.clip.y1) return;
    x0 = std::max<long long>(x0, t.clip.x0);
    x1 = std::min<long long>(x1, t.clip.x1);
    const unsigned bits = f.tile[y & 7];
    Pixel* row = t.page.row(static_cast<int>(y));
    for (long long x = x0; x <= x1; ++x) row[x] = (bits >> (7 - (x & 7)) & 1) ? f.ink : f.paper;
}

}  // namespace bgi

void bar(int left, int top, int right, int bottom) {
    bgi::ActivePageLock t;
    if (!t.page) return;
    const bgi::DrawState& d = t.draw();
    const bgi::i64 ox = d.view.left, oy = d.view.top;
    bgi::fill_block(bgi::target(t), ox + std::min(left, right), oy + std::min(top, bottom),
                    ox + std::max(left, right), oy + std::max(top, bottom), bgi::fill_style(d));
}

void bar3d(int left, int top, int right, int bottom, int depth, int topflag) {
    if (!bgi::open_window()) return bgi::set_result(grNoInitGraph);
    if (depth < 0) return bgi::set_result(grError);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    bar(left, top, right, bottom);
    rectangle(left, top, right, bottom);
    if (depth == 0) return;
    // The back edges, depth pixels right and up, held within int for a huge depth.
    auto back = [depth](int v, int sign) {
        return static_cast<int>(
            std::clamp<long long>(static_cast<long long>(v) + sign * depth, INT_MIN, INT_MAX));
    };
    const int bx = back(right, 1), lx = back(left, 1), ty = back(top, -1), by = back(bottom, -1);
    line(right, bottom, bx, by);
    line(bx, by, bx, ty);
    if (!topflag) return;
    line(right, top, bx, ty);
    line(left, top, lx, ty);
    line(lx, ty, bx, ty);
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
