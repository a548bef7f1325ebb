// clipping_test.cpp: clipping and bad input: shapes far off the page or at the int extremes draw
// exactly the part of the whole shape that falls on the page; calls without a window, on bad pages
// or with null or negative arguments do nothing.
#include <climits>
#include <functional>

#include "draw_fixture.h"

namespace {

// Size of the compared area: render opens the small window at exactly this size and cuts the same
// size out of the large one.
constexpr int kW = 400, kH = 630;

// Opens a w x h window cleared to white, runs draw, and returns the kW x kH pixels at
// (ox, oy); draw is told the offset so it can place the same shape in a larger window.
std::vector<bgi::Pixel> render(int w, int h, int ox, int oy,
                               const std::function<void(int, int)>& draw) {
    // Has to be set before initwindow opens the window.
    setenv("BGI_HEADLESS", "1", 1);
    std::vector<bgi::Pixel> out;
    // A failed open gives an empty vector, which the caller's size check catches.
    if (initwindow(w, h, "clip") != 0) return out;
    setbkcolor(WHITE);
    cleardevice();
    setcolor(BLACK);
    draw(ox, oy);
    const bgi::Page& p = bgi::window().pages[0];
    // The copied area must lie within the window. For the large one, columns 1000 to 1399 of 2400
    // and rows 700 to 1329 of 2000 do. The copy is made before closegraph ends the window.
    for (int y = 0; y < kH; ++y) out.insert(out.end(), p.row(oy + y) + ox, p.row(oy + y) + ox + kW);
    closegraph();
    return out;
}

TEST(Clipping, ClippedShapesAreTheVisiblePartOfTheWholeShape) {
    const struct {
        const char* name;
        std::function<void(int, int)> draw;  // draws with its origin moved by (ox, oy)
    } cases[] = {
        {"thin steep line", [](int ox, int oy) { line(ox - 300, oy - 700, ox + 450, oy + 1300); }},
        {"thick dashed line",
         [](int ox, int oy) {
             // The line starts off the small page but inside the large window, so the dashes agree
             // only if the pattern is counted from the true start and not from the page's edge.
             setlinestyle(DASHED_LINE, 1, 5);
             line(ox - 700, oy - 200, ox + 1000, oy + 900);
         }},
        {"centre-line path",
         [](int ox, int oy) {
             setlinestyle(CENTER_LINE, 1, 2);
             // All four corners lie off the small page, so the pattern has to be in the right
             // phase wherever the path enters it.
             const int p[] = {ox - 800, oy + 50,   ox + 200, oy - 300,
                              ox + 300, oy + 1000, ox - 5,   oy + 7};
             drawpoly(4, p);
         }},
        {"ellipse round the corner",
         [](int ox, int oy) {
             setlinestyle(SOLID_LINE, 1, 3);
             ellipse(ox - 300, oy + 200, 0, 360, 600, 500);
         }},
        {"partial arc", [](int ox, int oy) { arc(ox + 500, oy + 700, 100, 200, 650); }},
        {"fillellipse",
         [](int ox, int oy) {
             setfillstyle(SOLID_FILL, YELLOW);
             fillellipse(ox + 450, oy - 40, 300, 250);
         }},
        {"fillpoly",
         [](int ox, int oy) {
             setfillstyle(SOLID_FILL, GREEN);
             setlinestyle(SOLID_LINE, 1, 4);
             const int p[] = {ox - 500, oy - 500,  ox + 900, oy + 100,
                              ox + 100, oy + 1200, ox + 200, oy + 300};
             fillpoly(4, p);
         }},
        {"text",
         [](int ox, int oy) {
             // Set after the page was cleared to white, so any background the text paints stands
             // out from the paper.
             setbkcolor(LIGHTGRAY);
             outtextxy(ox - 40, oy - 6, "Clipped text at the corner");
             outtextxy(ox + kW - 60, oy + kH - 9, "and at the other one");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<bgi::Pixel> clipped = render(kW, kH, 0, 0, c.draw);
        // The shape's origin moves to (1000, 700), leaving room around the compared area for parts
        // that the small window cuts off.
        const std::vector<bgi::Pixel> whole = render(2400, 2000, 1000, 700, c.draw);
        // Without this, two failed windows would give two empty vectors that compare equal.
        ASSERT_EQ(clipped.size(), static_cast<std::size_t>(kW) * kH);
        EXPECT_EQ(clipped, whole);
        EXPECT_NE(std::count(clipped.begin(), clipped.end(), bgi::to_pixel(WHITE)),
                  static_cast<long>(clipped.size()));  // it did draw something
    }
}

class Extremes : public Draw {};

TEST_F(Extremes, FarLinesDrawOnlyTheirVisiblePixels) {
    constexpr int kMin16 = -32768, kMax16 = 32767;
    const struct {
        int x1, y1, x2, y2, thickness;
        // A plain function pointer, so the lambdas below can capture nothing and build their
        // points from constants alone.
        Points (*expected)();
    } cases[] = {
        {-2000000000, 5, 2000000000, 5, 1,
         [] {
             // The ends are 4,000,000,000 apart, more than a 32-bit int holds, so a length
             // computed in int would overflow.
             Points p;
             for (int x = 0; x < kW; ++x) p.insert({x, 5});
             return p;
         }},
        {INT_MIN, 9, INT_MAX, 9, 1,
         [] {
             Points p;
             for (int x = 0; x < kW; ++x) p.insert({x, 9});
             return p;
         }},
        {7, INT_MAX, 7, INT_MIN, 1,
         [] {
             Points p;
             for (int y = 0; y < kH; ++y) p.insert({7, y});
             return p;
         }},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1,
         [] {
             // The slope is exactly 1 through (0, 0), and the page is narrower than it is high, so
             // the line leaves it at x = kW - 1.
             Points p;
             for (int i = 0; i < kW; ++i) p.insert({i, i});
             return p;
         }},
        {kMin16, kMin16, kMax16, kMax16, 1,
         [] {
             Points p;
             for (int i = 0; i < kW; ++i) p.insert({i, i});
             return p;
         }},
        {kMin16, 300, kMax16, 300, 1,
         [] {
             Points p;
             for (int x = 0; x < kW; ++x) p.insert({x, 300});
             return p;
         }},
        {-100, -100, -1, -50, 1, [] { return Points{}; }},
        {INT_MIN, INT_MIN, INT_MIN, INT_MAX, 1, [] { return Points{}; }},
        {INT_MAX, INT_MIN, INT_MAX, INT_MAX, 1, [] { return Points{}; }},
        {INT_MIN, -1, INT_MAX, -1, 3,
         [] {
             // Three rows centred on row -1 are -2, -1 and 0, of which only the last is on the
             // page.
             Points p;
             for (int x = 0; x < kW; ++x) p.insert({x, 0});
             return p;
         }},
        {-2000000000, 5, 2000000000, 5, 1 << 30,
         [] {  // clamped to 1024: rows 5-512 .. 5+511
             Points p;
             for (int y = 0; y <= 516; ++y)
                 for (int x = 0; x < kW; ++x) p.insert({x, y});
             return p;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " t" << c.thickness);
        cleardevice();
        setlinestyle(SOLID_LINE, 1, c.thickness);
        line(c.x1, c.y1, c.x2, c.y2);
        // The sets must be equal, so a stray pixel fails the test as surely as a missing one.
        EXPECT_EQ(inked(), c.expected());
    }
}

TEST_F(Extremes, HugeShapesCoverThePageAndEndQuickly) {
    setfillstyle(SOLID_FILL, YELLOW);
    // The base is at the top and the apex at the bottom. Near y = 0 the triangle is about half its
    // full width, roughly 2^30 to either side of x = 0, so the page lies well inside.
    const int triangle[] = {INT_MIN, INT_MIN, INT_MAX, INT_MIN, 0, INT_MAX};
    fillpoly(3, triangle);
    EXPECT_EQ(count(YELLOW), kW * kH);  // the outline is far away

    cleardevice();
    // The centre plus the radius no longer fits an int, and the outline falls far off the page.
    fillellipse(kW / 2, kH / 2, INT_MAX, INT_MAX);
    EXPECT_EQ(count(YELLOW), kW * kH);

    cleardevice();
    setlinestyle(SOLID_LINE, 1, 3);
    arc(INT_MIN, 300, 0, 360, INT_MAX);  // rightmost thin pixel at x = -1; the pen reaches 0
    EXPECT_GT(count(BLACK, 0, 0, 0, kH - 1), 0);
    EXPECT_EQ(count(BLACK, 1, 0, kW - 1, kH - 1), 0);

    cleardevice();
    // Its leftmost point is (0, INT_MIN) and its lowest (INT_MAX, -1), so the bounding box comes
    // close to the page although the curve does not.
    ellipse(INT_MAX, INT_MIN, 0, 360, INT_MAX, INT_MAX);  // passes far from the page
    ellipse(INT_MIN, INT_MAX, 45, 300, INT_MAX, 0);
    outtextxy(INT_MAX, INT_MAX, "far");
    outtextxy(INT_MIN, INT_MIN, "far");
    // Starts three short of INT_MAX, so a right end computed in int would wrap round to negative.
    outtextxy(INT_MAX - 3, 0, "far");
    putpixel(INT_MIN, INT_MAX, RED);
    EXPECT_EQ(getpixel(INT_MIN, INT_MAX), 0ul);
    EXPECT_EQ(inked(), Points{});

    // The page was just found empty, so inked returns this arc alone. The sweep itself, INT_MAX -
    // INT_MIN, does not fit an int either.
    arc(200, 300, INT_MIN, INT_MAX, 10);  // a sweep of more than 360 degrees
    const Points extreme_sweep = inked();
    cleardevice();
    arc(200, 300, 0, 360, 10);
    EXPECT_EQ(inked(), extreme_sweep);

    const int star[] = {INT_MIN, 0,     INT_MAX, INT_MAX, INT_MAX,
                        INT_MIN, 32767, -32768,  -32768,  32767};
    setlinestyle(DOTTED_LINE, 1, INT_MAX);
    drawpoly(5, star);
    // A loose bound, a quarter of the page, since the dotted pattern leaves gaps.
    EXPECT_GT(count(BLACK), kW * kH / 4);
}

TEST_F(Extremes, NegativeRadiiAndBadPointCountsDrawNothing) {
    // Two valid points, so only the count or the null pointer can be what stops a polygon call.
    const int pts[] = {10, 10, 50, 50};
    arc(100, 100, 0, 360, -1);
    ellipse(100, 100, 0, 360, 10, -1);
    ellipse(100, 100, 0, 360, INT_MIN, 5);
    fillellipse(100, 100, -5, 5);
    drawpoly(0, pts);
    drawpoly(-3, pts);
    drawpoly(2, nullptr);
    fillpoly(0, pts);
    fillpoly(INT_MIN, pts);
    fillpoly(4, nullptr);
    // One check serves all the calls above, since ink from any of them would still be on the page.
    EXPECT_EQ(inked(), Points{});
}

TEST_F(Extremes, PixelsOffThePageAreNeitherReadNorWritten) {
    setbkcolor(YELLOW);
    cleardevice();
    const std::vector<bgi::Pixel> before = pixels(0);
    const struct {
        // In a row-major buffer (kW, 5) has the index of (0, 6), so a missing column check would
        // touch a real pixel instead of failing visibly.
        int x, y;
    } off[] = {{-1, 0},      {kW, 0}, {kW, 5},      {0, kH},
               {kW - 1, kH}, {0, -1}, {INT_MAX, 0}, {0, INT_MIN}};
    for (const auto& p : off) {
        // The page is yellow, so 0 cannot be a colour read from it.
        EXPECT_EQ(getpixel(p.x, p.y), 0ul) << p.x << "," << p.y;
        putpixel(p.x, p.y, RED);
    }
    EXPECT_EQ(pixels(0), before);
    EXPECT_EQ(getpixel(kW - 1, kH - 1), static_cast<unsigned long>(YELLOW));
}

TEST_F(Extremes, BadPageNumbersAreIgnored) {
    // Page 2 rather than 0, so that ignoring a bad number can be told from falling back to the
    // first page.
    setactivepage(2);
    for (int bad : {-1, static_cast<int>(BGI_PAGES), INT_MAX, INT_MIN}) {
        setactivepage(bad);
        EXPECT_EQ(getactivepage(), 2);
    }
    putpixel(1, 1, RED);
    EXPECT_EQ(pixels(0)[kW + 1], bgi::to_pixel(WHITE));  // only the active page changed
    EXPECT_EQ(pixels(2)[kW + 1], bgi::to_pixel(RED));
}

TEST(NoWindow, DrawingCallsDoNothingAndQueriesAnswerZero) {
    // Closes any window an earlier test left open.
    closegraph();
    setcolor(RED);
    setbkcolor(BLUE);
    setlinestyle(SOLID_LINE, 1, 3);
    setfillstyle(SOLID_FILL, GREEN);
    setactivepage(1);
    cleardevice();
    putpixel(1, 1, RED);
    line(0, 0, 10, 10);
    arc(5, 5, 0, 360, 3);
    ellipse(5, 5, 0, 360, 3, 2);
    fillellipse(5, 5, 3, 2);
    const int pts[] = {0, 0, 5, 0, 5, 5};
    drawpoly(3, pts);
    fillpoly(3, pts);
    outtextxy(0, 0, "none");
    unsigned char buf[64] = {};
    getimage(0, 0, 3, 3, buf);
    putimage(0, 0, buf, COPY_PUT);
    EXPECT_EQ(getpixel(1, 1), 0ul);
    EXPECT_EQ(getmaxx(), 0);
    EXPECT_EQ(getmaxy(), 0);
    EXPECT_EQ(imagesize(0, 0, 3, 3), 0u);
    EXPECT_FALSE(writepagepng(0, "/tmp/bgi_draw_never.png"));
    // The buffer began as zeros, and getimage must not have written its first byte.
    EXPECT_EQ(buf[0], 0);
    // A window opened afterwards starts black with the default state.
    setenv("BGI_HEADLESS", "1", 1);
    // The blue background and page 1 requested while no window was open must not carry over: the
    // new window is black with page 0 active.
    ASSERT_EQ(initwindow(20, 10, "late"), 0);
    EXPECT_EQ(getpixel(1, 1), static_cast<unsigned long>(BLACK));
    EXPECT_EQ(getmaxx(), 19);
    EXPECT_EQ(getmaxy(), 9);
    EXPECT_EQ(getactivepage(), 0);
    closegraph();
}

}  // namespace
