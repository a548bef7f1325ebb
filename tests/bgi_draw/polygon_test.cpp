// polygon_test.cpp: drawpoly outlines and fillpoly: the canvas's rectangle with thickness 2, and
// fills of convex, concave and self-crossing polygons against an even-odd reference.
#include <climits>

#include "draw_fixture.h"

namespace {

using Poly = std::vector<int>;  // x0, y0, x1, y1, ...

// Even-odd test of the point (px, py) by exact crossing count of a ray to the right.
bool inside(const Poly& p, int px, int py) {
    const int n = static_cast<int>(p.size()) / 2;
    bool in = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const long long ax = p[2 * i], ay = p[2 * i + 1], bx = p[2 * j], by = p[2 * j + 1];
        if ((ay > py) == (by > py)) continue;
        // px < crossing x, multiplied through by (by - ay) with its sign.
        const long long lhs = (px - ax) * (by - ay), rhs = (py - ay) * (bx - ax);
        if (by > ay ? lhs < rhs : lhs > rhs) in = !in;
    }
    return in;
}

Poly closed(const Poly& p) {
    Poly c = p;
    c.push_back(p[0]);
    c.push_back(p[1]);
    return c;
}

class Polygons : public Draw {};

TEST_F(Polygons, CanvasRectangleOutlineWithThicknessTwo) {
    setlinestyle(SOLID_LINE, 1, 2);
    const Poly corners = closed({130, 388, 130, 412, 230, 412, 230, 388});
    drawpoly(5, corners.data());
    // The pen spans -1..0: a ring two pixels wide with full corners.
    const int outer = 102 * 26, inner = 98 * 22;
    EXPECT_EQ(count(BLACK, 129, 387, 230, 412), outer - inner);
    EXPECT_EQ(count(WHITE, 131, 389, 228, 410), inner);
    EXPECT_EQ(count(BLACK), outer - inner);
    for (auto [x, y] : {std::pair{129, 387}, {230, 387}, {129, 412}, {230, 412}, {130, 388}})
        EXPECT_EQ(getpixel(x, y), static_cast<unsigned long>(BLACK)) << x << "," << y;
}

TEST_F(Polygons, FillpolyFillsByEvenOddAndOutlinesInTheDrawingColour) {
    const struct {
        const char* name;
        Poly points;
    } cases[] = {
        {"rectangle", {130, 388, 130, 412, 230, 412, 230, 388}},
        {"triangle", {150, 430, 250, 500, 120, 520}},
        {"thin sliver", {10, 10, 390, 14, 10, 16}},
        {"concave arrow", {50, 50, 150, 100, 50, 150, 80, 100}},
        {"pentagram", {320, 420, 340, 500, 280, 450, 360, 450, 300, 500}},
        {"bow tie", {20, 200, 120, 260, 120, 200, 20, 260}},
        {"repeated first point", {200, 100, 260, 130, 210, 170, 200, 100}},
    };
    for (int thickness : {1, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " thickness " << thickness);
            const int n = static_cast<int>(c.points.size()) / 2;
            setlinestyle(SOLID_LINE, 1, thickness);
            cleardevice();
            const Poly ring = closed(c.points);
            drawpoly(n + 1, ring.data());
            const Points outline = inked();

            cleardevice();
            setfillstyle(SOLID_FILL, YELLOW);
            fillpoly(n, c.points.data());
            int filled = 0;
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < kW; ++x) {
                    const unsigned long p = getpixel(x, y);
                    if (outline.count({x, y})) {
                        ASSERT_EQ(p, static_cast<unsigned long>(BLACK)) << x << "," << y;
                        continue;
                    }
                    ASSERT_EQ(p == YELLOW, inside(c.points, x, y)) << x << "," << y;
                    filled += p == YELLOW;
                }
            }
            EXPECT_GT(filled, 0);
            EXPECT_EQ(count(BLACK), static_cast<int>(outline.size()));
        }
    }
}

// Axis-aligned rectangles drawn with a square solid pen take a fast path. The general
// path draws the same outline as four lines, and the same fill from the polygon given
// with its first point repeated. Near-rectangles and round pens must not take the fast path.
TEST_F(Polygons, RectangleFastPathEqualsTheGeneralPath) {
    const Poly quads[] = {
        {130, 388, 230, 388, 230, 412, 130, 412},
        {130, 388, 130, 412, 230, 412, 230, 388},
        {230, 412, 130, 412, 130, 388, 230, 388},
        {10, 10, 11, 10, 11, 11, 10, 11},
        {10, 10, 12, 10, 12, 13, 10, 13},
        {-5, -7, 50, -7, 50, 40, -5, 40},
        {380, 600, 450, 600, 450, 700, 380, 700},
        {-100, 100, 500, 100, 500, 101, -100, 101},
        {INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX},
        {INT_MIN, 5, INT_MIN, INT_MAX, 100, INT_MAX, 100, 5},
        // Sides within the page's columns, rows cut by its top or bottom or all off it, and
        // sides on its first and last columns.
        {130, -20, 230, -20, 230, 20, 130, 20},
        {130, 600, 230, 600, 230, 700, 130, 700},
        {130, -90, 230, -90, 230, -50, 130, -50},
        {1, 50, 398, 50, 398, 80, 1, 80},
        // Rectangles of no width or height: a line there and back, or a dot.
        {10, 10, 60, 10, 60, 10, 10, 10},
        {10, 10, 10, 50, 10, 50, 10, 10},
        {10, 10, 10, 10, 10, 10, 10, 10},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {399, 20, 399, 20, 399, 20, 399, 20},
        // Not rectangles: one corner off, or edges that do not alternate.
        {10, 10, 10, 50, 60, 50, 60, 30},
        {10, 10, 60, 10, 60, 50, 30, 50},
        {10, 10, 60, 10, 10, 10, 60, 10},
    };
    for (const Poly& q : quads) {
        for (int t = 1; t <= 5; ++t) {
            SCOPED_TRACE(testing::Message()
                         << q[0] << "," << q[1] << " " << q[4] << "," << q[5] << " t" << t);
            setlinestyle(SOLID_LINE, 1, t);
            const Poly ring = closed(q);
            cleardevice();
            drawpoly(5, ring.data());
            const std::vector<bgi::Pixel> fast = pixels(0);
            cleardevice();
            for (int i = 0; i < 4; ++i)
                general_line(ring[2 * i], ring[2 * i + 1], ring[2 * i + 2], ring[2 * i + 3]);
            ASSERT_EQ(pixels(0), fast) << "outline";

            setfillstyle(SOLID_FILL, YELLOW);
            cleardevice();
            fillpoly(4, q.data());
            const std::vector<bgi::Pixel> fast_fill = pixels(0);
            cleardevice();
            fillpoly(5, ring.data());
            ASSERT_EQ(pixels(0), fast_fill) << "fill";
        }
    }
}

// Every shape ends in block fills: a block must be exactly its rows, each written as one
// span. Widths 1 to 20 cover the narrow blocks of a few stores a row and the wider ones of
// four pixels a store, the last store overlapping; whole, or clipped at an edge of the page.
TEST_F(Polygons, BlockFillEqualsItsRowsAsSpans) {
    bgi::Page& page = bgi::window().pages[0];
    const bgi::Pixel red = bgi::to_pixel(RED);
    const struct {
        long long x, y;
    } corners[] = {{100, 200}, {-7, 5}, {kW - 9, 300}, {50, -1}, {60, kH - 2}};
    for (long long w = 1; w <= 20; ++w)
        for (const auto& c : corners) {
            SCOPED_TRACE(testing::Message() << "width " << w << " at " << c.x << "," << c.y);
            cleardevice();
            bgi::fill_rect(page, c.x, c.y, c.x + w - 1, c.y + 2, red);
            const std::vector<bgi::Pixel> block = pixels(0);
            cleardevice();
            for (long long y = c.y; y <= c.y + 2; ++y)
                bgi::fill_span(page, y, c.x, c.x + w - 1, red);
            ASSERT_EQ(pixels(0), block);
        }
}

TEST_F(Polygons, PentagramCentreIsAHole) {
    setfillstyle(SOLID_FILL, YELLOW);
    const Poly star = {200, 100, 259, 281, 105, 169, 295, 169, 141, 281};
    fillpoly(5, star.data());
    EXPECT_EQ(getpixel(200, 200), static_cast<unsigned long>(WHITE));
    EXPECT_EQ(getpixel(200, 130), static_cast<unsigned long>(YELLOW));  // a point of the star
}

TEST_F(Polygons, DegeneratePolygonsDrawOnlyTheirOutline) {
    setfillstyle(SOLID_FILL, YELLOW);
    const struct {
        int n;
        Poly points;
        std::size_t pixels;
    } cases[] = {{1, {50, 60}, 1}, {2, {10, 10, 60, 10}, 51}, {3, {10, 20, 30, 40, 50, 60}, 41}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        cleardevice();
        fillpoly(c.n, c.points.data());
        EXPECT_EQ(count(YELLOW), 0);
        EXPECT_EQ(inked().size(), c.pixels);
    }
}

TEST_F(Polygons, EmptyFillUsesTheBackground) {
    setbkcolor(LIGHTCYAN);
    setfillstyle(EMPTY_FILL, YELLOW);
    const Poly square = {100, 100, 140, 100, 140, 140, 100, 140};
    fillpoly(4, square.data());
    EXPECT_EQ(count(LIGHTCYAN, 101, 101, 139, 139), 39 * 39);
    EXPECT_EQ(count(YELLOW), 0);
}

}  // namespace
