// shapes_test.cpp: circle against the midpoint rule, arcs and their end points, rectangles,
// bars and slices, and the current position with the calls that draw from it.
#include <cmath>
#include <vector>

#include "classic_fixture.h"

namespace {

// The midpoint circle as textbooks give it: from (0, r), step x, keep y while the midpoint
// below lies inside, and plot the eight mirrored points; only those on the page are kept.
Points midpoint_circle(int cx, int cy, int r) {
    Points p;
    auto plot = [&](long long x, long long y) {
        if (x >= 0 && x < Classic::kW && y >= 0 && y < Classic::kH)
            p.insert({static_cast<int>(x), static_cast<int>(y)});
    };
    long long x = 0, y = r, d = 1 - r;
    while (x <= y) {
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                plot(cx + sx * x, cy + sy * y);
                plot(cx + sx * y, cy + sy * x);
            }
        ++x;
        if (d < 0) {
            d += 2 * x + 1;
        } else {
            --y;
            d += 2 * (x - y) + 1;
        }
    }
    return p;
}

using Shapes = Classic;

TEST_F(Shapes, CircleIsTheMidpointCircleAtEveryRadius) {
    const struct {
        int cx, cy, r;
    } cases[] = {{320, 240, 0},  {320, 240, 1},  {320, 240, 2},        {320, 240, 3},
                 {320, 240, 4},  {320, 240, 5},  {320, 240, 7},        {320, 240, 10},
                 {320, 240, 17}, {320, 240, 33}, {320, 240, 100},      {320, 240, 239},
                 {5, 5, 40},     {630, 470, 25}, {320, 100240, 100000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "circle(" << c.cx << ", " << c.cy << ", " << c.r << ")");
        cleardevice();
        circle(c.cx, c.cy, c.r);
        EXPECT_EQ(inked(), midpoint_circle(c.cx, c.cy, c.r));
    }
}

TEST_F(Shapes, CircleUsesTheThicknessButNotTheLineStyleOrWriteMode) {
    setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
    setwritemode(XOR_PUT);
    circle(320, 240, 50);
    circle(320, 240, 50);  // drawn, not xored away
    EXPECT_EQ(inked(), midpoint_circle(320, 240, 50));
    cleardevice();
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    circle(320, 240, 50);
    const Points thick = inked();
    for (const auto& p : midpoint_circle(320, 240, 50)) {
        ASSERT_TRUE(thick.count(p));
        ASSERT_TRUE(thick.count({p.first + 1, p.second}) && thick.count({p.first, p.second - 1}));
    }
    EXPECT_FALSE(thick.count({320, 240}));
}

TEST_F(Shapes, ArcRecordsItsCentreAndEndPoints) {
    const struct {
        int x, y, st, en, r;
        arccoordstype want;
    } cases[] = {
        {100, 100, 0, 90, 30, {100, 100, 130, 100, 100, 70}},
        {200, 200, 45, 180, 50, {200, 200, 235, 165, 150, 200}},
        {300, 300, 270, 360, 20, {300, 300, 300, 320, 320, 300}},
        {50, 60, 90, 450, 10, {50, 60, 50, 50, 50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.st << ".." << c.en);
        arc(c.x, c.y, c.st, c.en, c.r);
        arccoordstype got{};
        getarccoords(&got);
        EXPECT_EQ(std::vector<int>({got.x, got.y, got.xstart, got.ystart, got.xend, got.yend}),
                  std::vector<int>({c.want.x, c.want.y, c.want.xstart, c.want.ystart, c.want.xend,
                                    c.want.yend}));
        // The rounded end point lies on the drawn arc, or next to it.
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                near |= at(c.want.xstart + dx, c.want.ystart + dy) == bgi::to_pixel(WHITE);
        EXPECT_TRUE(near);
    }
}

TEST_F(Shapes, RectangleIsItsFourSides) {
    rectangle(400, 300, 100, 50);  // corners in any order
    const Points r = inked();
    cleardevice();
    line(100, 50, 400, 50);
    line(400, 50, 400, 300);
    line(400, 300, 100, 300);
    line(100, 300, 100, 50);
    EXPECT_EQ(r, inked());
}

TEST_F(Shapes, BarFillsWithoutOutlineAndBar3dAddsOutlineAndDepth) {
    setcolor(YELLOW);
    setfillstyle(SOLID_FILL, RED);
    bar(10, 20, 30, 40);
    EXPECT_EQ(at(10, 20), bgi::to_pixel(RED));
    EXPECT_EQ(at(30, 40), bgi::to_pixel(RED));
    EXPECT_EQ(at(31, 40), bgi::to_pixel(BLACK));
    EXPECT_EQ(inked().size(), 21u * 21u);

    cleardevice();
    bar3d(100, 100, 200, 200, 20, 1);
    EXPECT_EQ(at(100, 100), bgi::to_pixel(YELLOW));  // outlined front
    EXPECT_EQ(at(150, 150), bgi::to_pixel(RED));     // filled front
    EXPECT_EQ(at(220, 80), bgi::to_pixel(YELLOW));   // back top-right corner
    EXPECT_EQ(at(220, 180), bgi::to_pixel(YELLOW));  // back right edge, bottom
    EXPECT_EQ(at(120, 80), bgi::to_pixel(YELLOW));   // back top-left corner
    cleardevice();
    bar3d(100, 100, 200, 200, 20, 0);
    EXPECT_EQ(at(120, 80), bgi::to_pixel(BLACK));  // no top
    EXPECT_EQ(at(220, 180), bgi::to_pixel(YELLOW));
    bar3d(0, 0, 10, 10, -1, 1);
    EXPECT_EQ(graphresult(), grError);
}

// bar3d is one drawing call with the pixels of bar, rectangle and the depth lines drawn
// one after the other, in every line style, thickness and write mode, within a viewport.
TEST_F(Shapes, Bar3dIsOneCallWithThePixelsOfBarRectangleAndLines) {
    const struct {
        int style, thickness, mode, topflag;
    } cases[] = {{SOLID_LINE, NORM_WIDTH, COPY_PUT, 1},
                 {DASHED_LINE, THICK_WIDTH, COPY_PUT, 1},
                 {SOLID_LINE, 5, COPY_PUT, 0},
                 {DOTTED_LINE, NORM_WIDTH, XOR_PUT, 1}};
    setviewport(40, 30, 600, 400, 1);
    setfillstyle(HATCH_FILL, RED);
    setcolor(YELLOW);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", thickness " << c.thickness
                                        << ", mode " << c.mode << ", top " << c.topflag);
        setlinestyle(c.style, 0, c.thickness);
        setwritemode(c.mode);
        setactivepage(1);
        cleardevice();
        bar(200, 200, 100, 100);
        rectangle(100, 100, 200, 200);
        line(200, 200, 220, 180);
        line(220, 180, 220, 80);
        if (c.topflag) {
            line(200, 100, 220, 80);
            line(100, 100, 120, 80);
            line(120, 80, 220, 80);
        }
        setactivepage(0);
        cleardevice();
        const unsigned long long writes = bgi_page_writes(0);
        bar3d(200, 200, 100, 100, 20, c.topflag);
        EXPECT_EQ(bgi_page_writes(0), writes + 1);
        EXPECT_TRUE(bgi::window().pages[0].pixels == bgi::window().pages[1].pixels);
    }
}

TEST_F(Shapes, PieSliceFillsTheSweepAndOutlinesItsRadii) {
    setcolor(WHITE);
    setfillstyle(SOLID_FILL, GREEN);
    pieslice(320, 240, 0, 90, 100);
    EXPECT_EQ(at(360, 200), bgi::to_pixel(GREEN));  // inside the first quadrant
    EXPECT_EQ(at(280, 200), bgi::to_pixel(BLACK));  // second quadrant: outside
    EXPECT_EQ(at(280, 280), bgi::to_pixel(BLACK));
    EXPECT_EQ(at(370, 240), bgi::to_pixel(WHITE));  // the radius along 0 degrees
    EXPECT_EQ(at(320, 190), bgi::to_pixel(WHITE));  // the radius along 90 degrees
    EXPECT_EQ(at(420, 240), bgi::to_pixel(WHITE));
    cleardevice();
    sector(320, 240, 180, 270, 100, 50);
    EXPECT_EQ(at(280, 260), bgi::to_pixel(GREEN));
    EXPECT_EQ(at(360, 260), bgi::to_pixel(BLACK));
    EXPECT_EQ(at(320, 290), bgi::to_pixel(WHITE));  // the end of the 270-degree radius
}

TEST_F(Shapes, FillellipseIsAFullSector) {
    setfillstyle(SOLID_FILL, BLUE);
    fillellipse(320, 240, 60, 30);
    const Points e = inked();
    cleardevice();
    sector(320, 240, 0, 360, 60, 30);
    EXPECT_EQ(e, inked());
}

TEST_F(Shapes, CurrentPositionMovesWithTheCallsThatUseIt) {
    const struct {
        void (*call)();
        int x, y;
    } steps[] = {
        {[] { moveto(10, 20); }, 10, 20},    {[] { moverel(5, -5); }, 15, 15},
        {[] { lineto(100, 15); }, 100, 15},  {[] { linerel(0, 50); }, 100, 65},
        {[] { line(0, 0, 5, 5); }, 100, 65}, {[] { cleardevice(); }, 0, 0},
        {[] { moveto(-5, 700); }, -5, 700},
    };
    for (const auto& s : steps) {
        s.call();
        EXPECT_EQ(getx(), s.x);
        EXPECT_EQ(gety(), s.y);
    }
    cleardevice();
    moveto(10, 10);
    lineto(20, 10);
    linerel(0, 10);
    const Points drawn = inked();
    cleardevice();
    line(10, 10, 20, 10);
    line(20, 10, 20, 20);
    EXPECT_EQ(drawn, inked());
}

}  // namespace
