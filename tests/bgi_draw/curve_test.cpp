// curve_test.cpp: arcs, ellipses and filled ellipses: extent, symmetry, connectedness, partial
// sweeps, and the canvas's filled circle (a full arc drawn with a pen as wide as the radius).
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>

#include "draw_fixture.h"

namespace {

constexpr int kCx = 200, kCy = 300;

// Bounding box of a point set: left, top, right, bottom.
std::array<int, 4> box(const Points& p) {
    std::array<int, 4> b{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (auto [x, y] : p)
        b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
    return b;
}

// True when every point has an 8-neighbour in the set and the set is one piece.
bool connected(const Points& p) {
    if (p.empty()) return false;
    Points seen{*p.begin()};
    std::vector<std::pair<int, int>> todo{*p.begin()};
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (p.count({x + dx, y + dy}) && seen.insert({x + dx, y + dy}).second)
                    todo.push_back({x + dx, y + dy});
    }
    return seen.size() == p.size();
}

// Each row of the set is one run of pixels: no hole in a filled shape.
bool solid_rows(const Points& p) {
    std::map<int, std::array<int, 3>> rows;  // y -> first x, last x, count
    for (auto [x, y] : p) {
        auto [it, fresh] = rows.try_emplace(y, std::array<int, 3>{x, x, 0});
        (void)fresh;
        it->second = {std::min(it->second[0], x), std::max(it->second[1], x), it->second[2] + 1};
    }
    for (const auto& [y, r] : rows)
        if (r[1] - r[0] + 1 != r[2]) return false;
    return true;
}

Points mirrored(const Points& p, bool across_x, bool across_y) {
    Points m;
    for (auto [x, y] : p) m.insert({across_x ? 2 * kCx - x : x, across_y ? 2 * kCy - y : y});
    return m;
}

class Curves : public Draw {
protected:
    Points ellipse_pixels(int st, int en, int a, int b) {
        cleardevice();
        ellipse(kCx, kCy, st, en, a, b);
        return inked();
    }
};

TEST_F(Curves, FullEllipseSpansItsRadiiSymmetricallyAndIsClosed) {
    const struct {
        int a, b;
    } radii[] = {{0, 0},   {1, 1},  {2, 2},  {5, 5},  {17, 17}, {50, 50}, {40, 20},
                 {20, 40}, {1, 10}, {10, 0}, {0, 10}, {60, 61}, {150, 3}};
    for (const auto& r : radii) {
        SCOPED_TRACE(testing::Message() << r.a << "x" << r.b);
        const Points p = ellipse_pixels(0, 360, r.a, r.b);
        EXPECT_EQ(box(p), (std::array<int, 4>{kCx - r.a, kCy - r.b, kCx + r.a, kCy + r.b}));
        for (auto end :
             {std::pair{kCx + r.a, kCy}, {kCx - r.a, kCy}, {kCx, kCy - r.b}, {kCx, kCy + r.b}})
            EXPECT_TRUE(p.count(end));
        EXPECT_EQ(mirrored(p, true, false), p);
        EXPECT_EQ(mirrored(p, false, true), p);
        EXPECT_TRUE(connected(p));
        if (r.a == r.b) {  // a circle stays within half a pixel outside its radius
            for (auto [x, y] : p) {
                const double d = std::hypot(x - kCx, y - kCy);
                EXPECT_LT(d, r.a + 0.5) << x << "," << y;
                EXPECT_GT(d, r.a - 1.5) << x << "," << y;
            }
        }
        for (auto [st, en] :
             {std::pair{90, 450}, {360, 0}, {0, -360}, {-720, 720}, {INT_MAX, INT_MIN}})
            EXPECT_EQ(p, ellipse_pixels(st, en, r.a, r.b)) << st << ".." << en;  // 360 or more
    }
}

TEST_F(Curves, PartialArcsKeepTheirSweepAndQuartersMakeTheWhole) {
    const Points whole = ellipse_pixels(0, 360, 50, 30);
    Points quarters;
    const struct {
        int st, en, sx, sy;  // sx, sy: signs that x - kCx and y - kCy may take
    } cases[] = {{0, 90, 1, -1}, {90, 180, -1, -1}, {180, 270, -1, 1}, {270, 360, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.st << ".." << c.en);
        const Points p = ellipse_pixels(c.st, c.en, 50, 30);
        EXPECT_TRUE(connected(p));
        for (auto [x, y] : p) {
            EXPECT_GE((x - kCx) * c.sx, 0) << x << "," << y;
            EXPECT_GE((y - kCy) * c.sy, 0) << x << "," << y;
        }
        quarters.insert(p.begin(), p.end());
    }
    EXPECT_EQ(quarters, whole);
    // 90 to 0 goes the long way round: three quarters, nothing in the upper right.
    const Points wrap = ellipse_pixels(90, 0, 50, 30);
    EXPECT_EQ(count(BLACK, kCx + 1, 0, kW - 1, kCy - 1), 0);
    const Points first = ellipse_pixels(0, 90, 50, 30);
    Points both, either = wrap;
    either.insert(first.begin(), first.end());
    for (const auto& xy : first)
        if (wrap.count(xy)) both.insert(xy);
    EXPECT_EQ(either, whole);
    EXPECT_EQ(both, (Points{{kCx + 50, kCy}, {kCx, kCy - 30}}));
}

TEST_F(Curves, ThickRingCoversThePenAroundTheCurve) {
    setlinestyle(DOTTED_LINE, 1, 3);  // curves ignore the style
    const Points p = ellipse_pixels(0, 360, 50, 30);
    EXPECT_EQ(box(p), (std::array<int, 4>{kCx - 51, kCy - 31, kCx + 51, kCy + 31}));
    EXPECT_EQ(count(BLACK, 0, kCy, kW - 1, kCy), 6);  // three pixels on each side
    EXPECT_EQ(count(BLACK, kCx, 0, kCx, kH - 1), 6);
}

TEST_F(Curves, CanvasFilledCircleIsASolidDisc) {
    // The canvas fills a circle of radius R as a full arc of radius R / 2, pen R wide.
    for (int radius : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 25, 40}) {
        SCOPED_TRACE(radius);
        cleardevice();
        setlinestyle(SOLID_LINE, 1, radius);
        const int half = radius / 2;  // as the canvas halves it: whole pixels
        arc(kCx, kCy, 0, 360, half);
        const Points p = inked();
        EXPECT_TRUE(p.count({kCx, kCy}));
        EXPECT_TRUE(solid_rows(p));
        const auto b = box(p);
        EXPECT_NEAR(b[2] - b[0] + 1, 2 * half + radius, 1);
        EXPECT_NEAR(b[3] - b[1], b[2] - b[0], 0);
    }
}

TEST_F(Curves, FillellipseFillsInsideItsOutline) {
    const struct {
        int a, b, t;
    } cases[] = {{40, 25, 1}, {40, 25, 2}, {3, 3, 1}, {0, 5, 1}, {25, 40, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "x" << c.b << " t" << c.t);
        setlinestyle(SOLID_LINE, 1, c.t);
        setcolor(BLUE);
        const Points outline = ellipse_pixels(0, 360, c.a, c.b);
        cleardevice();
        setfillstyle(SOLID_FILL, YELLOW);
        fillellipse(kCx, kCy, c.a, c.b);
        const Points all = inked();
        Points blue;
        for (const auto& [x, y] : all)
            if (getpixel(x, y) == BLUE) blue.insert({x, y});
        EXPECT_EQ(blue, outline);      // the outline is exactly what ellipse draws
        EXPECT_TRUE(solid_rows(all));  // and the fill closes everything within it
        EXPECT_EQ(box(all), box(outline));
        if (c.a > 2 + c.t && c.b > 2 + c.t) {
            EXPECT_EQ(getpixel(kCx, kCy), static_cast<unsigned long>(YELLOW));
        }
    }
}

TEST_F(Curves, EmptyFillUsesTheBackground) {
    setbkcolor(CYAN);
    setfillstyle(EMPTY_FILL, YELLOW);
    fillellipse(kCx, kCy, 20, 20);
    EXPECT_EQ(getpixel(kCx, kCy), static_cast<unsigned long>(CYAN));
    EXPECT_EQ(count(YELLOW), 0);
}

}  // namespace
