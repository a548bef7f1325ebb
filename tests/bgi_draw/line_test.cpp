// line_test.cpp: lines and polylines: thin lines against the ideal line, thick lines' width and
// ends, the styles' patterns, and drawpoly's open path.
#include <climits>
#include <cmath>

#include "draw_fixture.h"

namespace {

class Lines : public Draw {
protected:
    Points drawn(int x1, int y1, int x2, int y2) {
        cleardevice();
        line(x1, y1, x2, y2);
        return inked();
    }
};

struct Segment {
    int x1, y1, x2, y2;
};

const Segment kSegments[] = {
    {10, 10, 10, 10},   {10, 10, 200, 10},  {10, 10, 10, 300},    {300, 40, 20, 40},
    {20, 20, 120, 120}, {120, 20, 20, 120}, {5, 7, 391, 100},     {390, 3, 3, 620},
    {50, 600, 52, 10},  {0, 0, 399, 629},   {200, 300, 203, 301}, {17, 400, 383, 399},
    {0, 0, 2, 1},       {2, 1, 0, 0},       {40, 40, 46, 38},     {7, 9, 8, 13},
};

TEST_F(Lines, ThinLineIsTheNearestPixelOnEachMajorCoordinate) {
    for (const Segment& s : kSegments) {
        SCOPED_TRACE(testing::Message() << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2);
        const Points p = drawn(s.x1, s.y1, s.x2, s.y2);
        const int dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        const bool steep = std::abs(dy) > std::abs(dx);
        ASSERT_EQ(p.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy)) + 1));
        EXPECT_TRUE(p.count({s.x1, s.y1}));
        EXPECT_TRUE(p.count({s.x2, s.y2}));
        std::set<int> majors;
        for (auto [x, y] : p) {
            majors.insert(steep ? y : x);
            // Distance along the minor axis from the exact line.
            const double off =
                steep ? x - (s.x1 + static_cast<double>(dx) * (y - s.y1) / dy)
                      : y - (s.y1 + (dx ? static_cast<double>(dy) * (x - s.x1) / dx : 0));
            EXPECT_LE(std::fabs(off), 0.5) << x << "," << y;
            EXPECT_NE(off, -0.5) << x << "," << y;  // a tie goes to the larger coordinate
        }
        EXPECT_EQ(majors.size(), p.size());           // one pixel per column (or row)
        EXPECT_EQ(drawn(s.x2, s.y2, s.x1, s.y1), p);  // the reverse is the same line
    }
}

TEST_F(Lines, ThickLineHasThePenWidthAndPenEnds) {
    // A pen of thickness t spans offsets -t/2 .. t-1-t/2 around the thin pixel.
    for (int t = 1; t <= 7; ++t) {
        SCOPED_TRACE(t);
        setlinestyle(SOLID_LINE, 1, t);
        const int lo = -(t / 2), hi = t - 1 - t / 2;
        const Points across = drawn(50, 100, 150, 100);
        EXPECT_EQ(count(BLACK, 100, 0, 100, kH - 1), t);
        EXPECT_EQ(count(BLACK, 100, 100 + lo, 100, 100 + hi), t);
        EXPECT_EQ(count(BLACK, 0, 100, kW - 1, 100), 101 + t - 1);  // the middle row and its caps
        EXPECT_EQ(count(BLACK, 50 + lo, 100, 150 + hi, 100), 101 + t - 1);
        const Points down = drawn(200, 50, 200, 150);  // vertical: the same, turned
        EXPECT_EQ(count(BLACK, 0, 100, kW - 1, 100), t);
        EXPECT_EQ(count(BLACK, 200 + lo, 100, 200 + hi, 100), t);
        EXPECT_EQ(across.size(), down.size());
    }
}

TEST_F(Lines, PensOfTwoAndThreeAreSquareWiderOnesRound) {
    const struct {
        int t;
        bool corner;  // the pen's corner pixel at a line's end
    } cases[] = {{2, true}, {3, true}, {5, false}, {9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        setlinestyle(SOLID_LINE, 1, c.t);
        drawn(100, 100, 100, 100);
        const int lo = -(c.t / 2);
        EXPECT_EQ(getpixel(100 + lo, 100 + lo) == BLACK, c.corner);
        EXPECT_EQ(getpixel(100 + lo, 100), static_cast<unsigned long>(BLACK));
        EXPECT_EQ(getpixel(100, 100 + lo), static_cast<unsigned long>(BLACK));
    }
}

TEST_F(Lines, ThickDiagonalHasAnEvenWidth) {
    setlinestyle(SOLID_LINE, 1, 4);
    const Points p = drawn(100, 100, 300, 200);
    // Slope 1/2: a row crosses a band 4 pixels wide over 4 * sqrt(5) pixels.
    int lo = kW, hi = 0;
    for (int y = 120; y <= 180; ++y) {
        const int n = count(BLACK, 0, y, kW - 1, y);
        lo = std::min(lo, n);
        hi = std::max(hi, n);
    }
    EXPECT_LE(hi - lo, 1);
    EXPECT_NEAR((lo + hi) / 2.0, 4 * std::sqrt(5.0), 1.0);
    EXPECT_EQ(drawn(300, 200, 100, 100), p);
}

// Bit 15 - i % 16 of the pattern tells whether pixel i from the first end point is drawn.
bool on(unsigned pattern, int i) { return pattern >> (15 - i % 16) & 1; }

TEST_F(Lines, StylesFollowTheirPatternsFromTheFirstEndPoint) {
    const struct {
        int style;
        unsigned pattern;
    } cases[] = {{SOLID_LINE, 0xFFFF},    {DOTTED_LINE, 0xCCCC},  {CENTER_LINE, 0xFC78},
                 {DASHED_LINE, 0xF8F8},   {USERBIT_LINE, 0x0001}, {USERBIT_LINE, 0x8421},
                 {USERBIT_LINE, 0x12345}, {USERBIT_LINE, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " " << std::hex << c.pattern);
        setlinestyle(c.style, c.pattern, 1);
        drawn(10, 20, 57, 20);  // 48 pixels, left to right
        for (int i = 0; i < 48; ++i)
            EXPECT_EQ(getpixel(10 + i, 20) == BLACK, on(c.pattern, i)) << "rightwards " << i;
        drawn(57, 20, 10, 20);  // the same pixels, counted from the right
        for (int i = 0; i < 48; ++i)
            EXPECT_EQ(getpixel(57 - i, 20) == BLACK, on(c.pattern, i)) << "leftwards " << i;
        drawn(30, 100, 35, 147);  // steep: counted along y
        for (int i = 0; i < 48; ++i)
            EXPECT_EQ(count(BLACK, 0, 100 + i, kW - 1, 100 + i), on(c.pattern, i) ? 1 : 0)
                << "down " << i;
    }
}

TEST_F(Lines, ThickDashesKeepTheirGaps) {
    setlinestyle(DASHED_LINE, 1, 3);  // 5 on, 3 off: the pen closes a gap to its middle pixel
    drawn(100, 50, 147, 50);
    for (int i = 0; i < 48; ++i) {
        const bool covered =
            on(0xF8F8, i) || (i > 0 && on(0xF8F8, i - 1)) || (i < 47 && on(0xF8F8, i + 1));
        EXPECT_EQ(count(BLACK, 100 + i, 0, 100 + i, kH - 1), covered ? 3 : 0) << i;
    }
}

TEST_F(Lines, UnknownStyleKeepsTheStyleAndThicknessIsClamped) {
    setlinestyle(DOTTED_LINE, 1, 1);
    setlinestyle(7, 0xFFFF, 0);
    EXPECT_EQ(bgi::window().draw.linestyle, DOTTED_LINE);
    EXPECT_EQ(bgi::window().draw.thickness, 1);
    setlinestyle(-1, 0xFFFF, 1 << 30);
    EXPECT_EQ(bgi::window().draw.linestyle, DOTTED_LINE);
    EXPECT_EQ(bgi::window().draw.thickness, 1024);
}

// Horizontal and vertical lines under a square solid pen take a fast path; every other
// line, pen or style must not change by it.
TEST_F(Lines, AxisAlignedFastPathEqualsTheGeneralPath) {
    const Segment lines[] = {
        {0, 120, 360, 120},       {120, 0, 120, 360},       {360, 120, 0, 120},
        {10, 10, 10, 10},         {-50, 629, 450, 629},     {399, -9, 399, 700},
        {INT_MIN, 5, INT_MAX, 5}, {7, INT_MAX, 7, INT_MIN}, {-32768, -1, 32767, -1},
        {10, 10, 200, 11},
    };
    for (const Segment& s : lines) {
        for (int style : {SOLID_LINE, DASHED_LINE}) {
            for (int t = 1; t <= 4; ++t) {
                SCOPED_TRACE(testing::Message() << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2
                                                << " style " << style << " t" << t);
                setlinestyle(style, 1, t);
                cleardevice();
                line(s.x1, s.y1, s.x2, s.y2);
                const std::vector<bgi::Pixel> fast = pixels(0);
                cleardevice();
                general_line(s.x1, s.y1, s.x2, s.y2);
                ASSERT_EQ(pixels(0), fast);
            }
        }
    }
}

TEST_F(Lines, DrawpolyIsAnOpenPathWithEachSegmentsPatternFromItsStart) {
    const int path[] = {20, 20, 120, 20, 120, 120};
    drawpoly(3, path);
    EXPECT_EQ(getpixel(70, 70), static_cast<unsigned long>(WHITE));  // not closed
    EXPECT_EQ(count(BLACK), 101 + 100);

    cleardevice();
    setlinestyle(DOTTED_LINE, 1, 1);
    const int two[] = {20, 20, 30, 20, 40, 20};  // 11 + 11 pixels, the middle one shared
    drawpoly(3, two);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(getpixel(20 + i, 20) == BLACK, on(0xCCCC, i) || (i == 10 && on(0xCCCC, 0)));
        if (i > 0) {
            EXPECT_EQ(getpixel(30 + i, 20) == BLACK, on(0xCCCC, i)) << i;
        }
    }

    cleardevice();
    const int dot[] = {5, 6};
    setlinestyle(SOLID_LINE, 1, 1);
    drawpoly(1, dot);
    EXPECT_EQ(inked(), (Points{{5, 6}}));
}

}  // namespace
