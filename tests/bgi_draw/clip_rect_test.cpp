// clip_rect_test.cpp: the clip rectangle. Each drawing call, under random styles and at
// random places across the page's edges, is drawn once without a clip and once clipped to
// a random rectangle (one pixel, one row or column, empty, reaching off the page, or the
// whole page): the clipped drawing must be the unclipped one inside the rectangle and
// untouched paper outside it.
#include <functional>
#include <random>

#include "draw_fixture.h"

namespace {

class ClipRect : public Draw {
protected:
    std::mt19937 rng{20261217};

    int any(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    // A coordinate of a shape: mostly on the page, some way off it on either side.
    int x() { return any(-120, kW + 120); }
    int y() { return any(-120, kH + 120); }

    // A random style of line: any of the five, user patterns included, and pens from 1 to
    // 9 pixels, thin and the square ones most often.
    void random_line_style() {
        const int thickness = any(0, 2) ? any(1, 3) : any(4, 9);
        setlinestyle(any(SOLID_LINE, USERBIT_LINE), static_cast<unsigned>(any(0, 0xFFFF)),
                     thickness);
        setcolor(static_cast<unsigned long>(any(0, 14)));
        setfillstyle(any(0, 3) ? SOLID_FILL : EMPTY_FILL, static_cast<unsigned long>(any(1, 14)));
        setbkcolor(static_cast<unsigned long>(any(0, 14)));
    }

    bgi::PixelRect random_rect() {
        const int x0 = any(-20, kW + 5), y0 = any(-20, kH + 5);
        switch (any(0, 6)) {
            case 0:
                return {x0, y0, x0, y0};  // one pixel
            case 1:
                return {x0, y0, x0 + any(0, 300), y0};  // one row
            case 2:
                return {x0, y0, x0, y0 + any(0, 300)};  // one column
            case 3:
                return {x0, y0, x0 - any(1, 30), y0 + any(0, 30)};  // empty
            case 4:
                return {-any(0, 10), -any(0, 10), kW + any(-1, 10), kH + any(-1, 10)};  // all
            default:
                return {x0, y0, x0 + any(0, 200), y0 + any(0, 200)};
        }
    }

    // Draws with draw (which takes its random arguments from rng) unclipped and clipped
    // to a random rectangle, from the same arguments, and compares.
    void check(const char* name, const std::function<void()>& draw, int trials = 200) {
        std::vector<bgi::Pixel> whole;
        for (int trial = 0; trial < trials; ++trial) {
            setbkcolor(WHITE);
            cleardevice();
            const std::mt19937 start = rng;
            random_line_style();
            const bgi::PixelRect r = random_rect();
            draw();
            whole = pixels(0);

            setbkcolor(WHITE);
            cleardevice();
            rng = start;  // the same style, rectangle and shape again
            random_line_style();
            random_rect();
            setcliprect(r.x0, r.y0, r.x1, r.y1);
            draw();
            resetcliprect();
            const std::vector<bgi::Pixel>& clipped = pixels(0);
            const bgi::Pixel paper = bgi::to_pixel(WHITE);
            for (int py = 0; py < kH; ++py)
                for (int px = 0; px < kW; ++px) {
                    const bool inside = px >= r.x0 && px <= r.x1 && py >= r.y0 && py <= r.y1;
                    const std::size_t i = static_cast<std::size_t>(py) * kW + px;
                    ASSERT_EQ(clipped[i], inside ? whole[i] : paper)
                        << name << ", trial " << trial << ", pixel " << px << "," << py << ", clip "
                        << r.x0 << "," << r.y0 << " to " << r.x1 << "," << r.y1;
                }
        }
    }
};

TEST_F(ClipRect, LinesAndPathsDrawTheirUnclippedPixelsInsideTheRectangle) {
    check("line", [&] { line(x(), y(), x(), y()); });
    check("horizontal or vertical line", [&] {
        const int x1 = x(), y1 = y();
        any(0, 1) ? line(x1, y1, x(), y1) : line(x1, y1, x1, y());
    });
    check("path", [&] {
        int p[12];
        const int n = any(1, 6);
        for (int i = 0; i < n; ++i) p[2 * i] = x(), p[2 * i + 1] = y();
        drawpoly(n, p);
    });
    check("closed axis-aligned outline", [&] {
        const int x0 = x(), y0 = y(), x1 = x0 + any(1, 200), y1 = y0 + any(1, 200);
        const int p[] = {x0, y0, x1, y0, x1, y1, x0, y1, x0, y0};
        drawpoly(5, p);
    });
}

TEST_F(ClipRect, PolygonFillsDrawTheirUnclippedPixelsInsideTheRectangle) {
    check("polygon", [&] {
        int p[14];
        const int n = any(1, 7);
        for (int i = 0; i < n; ++i) p[2 * i] = x(), p[2 * i + 1] = y();
        fillpoly(n, p);
    });
    check("axis-aligned box", [&] {
        const int x0 = x(), y0 = y(), x1 = x0 + any(1, 200), y1 = y0 + any(1, 200);
        const int p[] = {x0, y0, x1, y0, x1, y1, x0, y1};
        fillpoly(4, p);
    });
}

TEST_F(ClipRect, CurvesDrawTheirUnclippedPixelsInsideTheRectangle) {
    check("arc", [&] { arc(x(), y(), any(-400, 400), any(-400, 400), any(0, 300)); });
    check("ellipse",
          [&] { ellipse(x(), y(), any(-30, 400), any(0, 400), any(0, 250), any(0, 250)); });
    check("filled ellipse", [&] { fillellipse(x(), y(), any(0, 250), any(0, 250)); });
}

TEST_F(ClipRect, TextAndPixelsDrawTheirUnclippedPixelsInsideTheRectangle) {
    check("text", [&] {
        static const char* const kLines[] = {"1", "Wg", "VERIFY",
                                             "The quick brown fox, 0123456789!"};
        outtextxy(x(), y(), kLines[any(0, 3)]);
    });
    check("pixels", [&] {
        for (int i = 0; i < 50; ++i) putpixel(any(-5, kW + 5), any(-5, kH + 5), any(0, 14));
    });
}

// The clip belongs to the drawing state, not to a page; the whole-page calls ignore it.
TEST_F(ClipRect, HoldsOnEveryPageAndLeavesThePageCopiesAlone) {
    setcliprect(10, 10, 19, 19);
    setactivepage(2);
    setbkcolor(WHITE);
    cleardevice();
    EXPECT_EQ(count(WHITE), kW * kH) << "cleardevice fills the whole page";
    setfillstyle(SOLID_FILL, RED);
    fillellipse(15, 15, 100, 100);
    EXPECT_EQ(count(RED), 100);
    std::vector<unsigned char> image(imagesize(0, 0, 39, 39));
    getimage(0, 0, 39, 39, image.data());
    putimage(100, 100, image.data(), COPY_PUT);
    EXPECT_EQ(count(RED, 100, 100, 139, 139), 100) << "putimage copies outside the clip";
    resetcliprect();
    fillellipse(15, 15, 100, 100);
    EXPECT_GT(count(RED), 100);
}

}  // namespace
