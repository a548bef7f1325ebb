// viewport_test.cpp: every drawing call inside a viewport draws its picture moved by the
// viewport's origin, and, when the viewport clips, exactly that picture's part within it.
#include <functional>
#include <string>
#include <vector>

#include "classic_fixture.h"

namespace {

// A name and a closure that runs twice for each clip setting, first in a viewport reaching to the
// page's far corner and then in the one under test, after the same reset and backdrop. A drawing
// must therefore set each non-default style it needs and give the same result on each run. The
// name is more than a label: the comparison singles out "putimage" by it.
struct Drawing {
    std::string name;
    std::function<void()> draw;  // in viewport coordinates
};

const std::vector<Drawing>& drawings() {
    // The fifth point repeats the first, so drawpoly draws a closed outline, while fillpoly is
    // given only the four distinct corners. Static storage lets the lambdas use the array without
    // capturing it.
    static const int poly[] = {-30, 20, 150, -40, 260, 90, 40, 170, -30, 20};
    static const std::vector<Drawing> all = {
        {"putpixel", [] { putpixel(5, 7, WHITE); }},
        {"line", [] { line(-50, -40, 400, 300); }},
        {"thick line",
         [] {
             setlinestyle(DASHED_LINE, 0, 5);
             line(-20, 100, 300, -10);
         }},
        {"rectangle", [] { rectangle(-10, 10, 150, 160); }},
        {"lineto",
         [] {
             moveto(-40, 60);
             lineto(250, 70);
             // lineto has left the current position at (250, 70), so this line ends at (150, 170),
             // below the viewport's last row, 159.
             linerel(-100, 100);
         }},
        {"drawpoly", [] { drawpoly(5, poly); }},
        {"fillpoly",
         [] {
             setfillstyle(XHATCH_FILL, RED);
             fillpoly(4, poly);
         }},
        {"circle", [] { circle(60, 50, 90); }},
        {"arc", [] { arc(0, 0, 270, 450, 70); }},
        {"ellipse", [] { ellipse(100, 100, 0, 360, 150, 40); }},
        {"fillellipse", [] { fillellipse(100, 100, 150, 40); }},
        {"pieslice",
         [] {
             setfillstyle(SLASH_FILL, GREEN);
             pieslice(20, 30, 300, 60, 120);
         }},
        {"bar",
         [] {
             setfillstyle(INTERLEAVE_FILL, CYAN);
             bar(-5, -5, 80, 300);
         }},
        {"bar3d", [] { bar3d(30, 40, 170, 120, 30, 1); }},
        {"floodfill",
         [] {
             rectangle(-20, -20, 60, 70);
             setfillstyle(SOLID_FILL, BLUE);
             // The seed lies inside the white rectangle, whose left and top sides fall outside the
             // viewport. With clipping on those sides are not drawn, so the fill has to stop at
             // the viewport's edge instead.
             floodfill(10, 10, WHITE);
         }},
        {"outtextxy",
         [] {
             outtextxy(-12, 3, "Cut by the viewport's left");
             settextjustify(CENTER_TEXT, CENTER_TEXT);
             settextstyle(TRIPLEX_FONT, VERT_DIR, 4);
             outtextxy(190, 80, "and its right");
         }},
        {"outtext",
         [] {
             moveto(-30, 140);
             outtext("Moves ");
             settextstyle(GOTHIC_FONT, HORIZ_DIR, 2);
             outtext("along");
             settextstyle(DEFAULT_FONT, HORIZ_DIR, 3);
             // Each outtext starts where the one before it ended, so a wrong advance in any of the
             // three fonts would shift the text that follows.
             outtext(" on");
         }},
        {"putimage",
         [] {
             std::vector<char> img(imagesize(0, 0, 60, 60));
             getimage(0, 0, 60, 60, img.data());
             // On the page the copy covers columns 80 to 140 and rows 160 to 220, so it crosses
             // the viewport's left edge, 100, and passes its last row, 219, by one.
             putimage(-20, 100, img.data(), COPY_PUT);
         }},
    };
    return all;
}

class Viewports : public Classic {
protected:
    // Both ends belong to the viewport, which is thus 200 by 160 pixels, with page left on every
    // side for shapes to spill onto.
    static constexpr int kLeft = 100, kTop = 60, kRight = 299, kBottom = 219;

    // A picture to copy from in putimage, the same on the page at both origins.
    static void backdrop() {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if ((x * 7 + y * 3) % 11 == 0) putpixel(x, y, LIGHTGRAY);
    }
    // Returns a copy, so a snapshot outlives the next cleardevice.
    static std::vector<bgi::Pixel> page() { return bgi::window().pages[0].pixels; }
};

TEST_F(Viewports, EveryCallDrawsMovedByTheOriginAndClippedToTheViewport) {
    for (const Drawing& d : drawings()) {
        SCOPED_TRACE(d.name);
        for (int clip : {1, 0}) {
            SCOPED_TRACE(clip);
            // The reference: the whole page as viewport, drawn at the moved place; getimage
            // reads from the moved place too.
            graphdefaults();
            cleardevice();
            // putpixel works in viewport coordinates, so the backdrop has to be drawn after
            // graphdefaults and before setviewport.
            backdrop();
            setviewport(kLeft, kTop, getmaxx(), getmaxy(), 0);
            d.draw();
            const std::vector<bgi::Pixel> moved = page();

            graphdefaults();
            cleardevice();
            backdrop();
            // The backdrop alone is what must remain outside a clipping viewport.
            const std::vector<bgi::Pixel> blank = page();
            setviewport(kLeft, kTop, kRight, kBottom, clip);
            d.draw();
            const std::vector<bgi::Pixel> got = page();
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const bool inside = x >= kLeft && x <= kRight && y >= kTop && y <= kBottom;
                    const std::size_t i = static_cast<std::size_t>(y) * kW + x;
                    // putimage is not clipped by the viewport, as getimage is not.
                    const bool drawn = inside || !clip || d.name == "putimage";
                    // The thick line starts at (-20, 100), page pixel (80, 160): with clip 1 that
                    // pixel must still show the backdrop, with clip 0 it must match the reference.
                    ASSERT_EQ(got[i], drawn ? moved[i] : blank[i]) << x << "," << y;
                }
        }
    }
}

TEST_F(Viewports, SettingsOriginOfQueriesAndBadViewports) {
    setviewport(10, 20, 110, 220, 1);
    // Leaves the origin first, so that the zero read below can only come from the second
    // setviewport.
    moveto(5, 5);
    setviewport(20, 30, 120, 230, 0);
    EXPECT_EQ(getx(), 0);  // setviewport moves the current position home
    viewporttype v{};
    getviewsettings(&v);
    EXPECT_EQ(std::vector<int>({v.left, v.top, v.right, v.bottom, v.clip}),
              std::vector<int>({20, 30, 120, 230, 0}));
    putpixel(0, 0, RED);
    // at takes page coordinates and getpixel viewport coordinates, so both name the same pixel
    // here.
    EXPECT_EQ(at(20, 30), bgi::to_pixel(RED));
    EXPECT_EQ(getpixel(0, 0), static_cast<unsigned long>(RED));
    // A negative left or top, a right or bottom one past the last pixel, and then edges in the
    // wrong order.
    const struct {
        int l, t, r, b;
    } bad[] = {{-1, 0, 10, 10}, {0, -1, 10, 10}, {0, 0, 640, 10},
               {0, 0, 10, 480}, {11, 0, 10, 10}, {0, 11, 10, 10}};
    for (const auto& b : bad) {
        setviewport(b.l, b.t, b.r, b.b, 1);
        EXPECT_EQ(graphresult(), grError);
        getviewsettings(&v);
        // A refused call leaves the earlier viewport in force.
        EXPECT_EQ(v.left, 20);
    }
}

TEST_F(Viewports, ClearviewportClearsOnlyTheViewport) {
    setbkcolor(GREEN);
    // Clip is off here, yet clearviewport must still stop at the viewport's edges.
    setviewport(100, 100, 199, 149, 0);
    moveto(10, 10);
    clearviewport();
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(at(100, 100), bgi::to_pixel(GREEN));
    EXPECT_EQ(at(199, 149), bgi::to_pixel(GREEN));
    EXPECT_EQ(at(200, 149), bgi::to_pixel(BLACK));
    EXPECT_EQ(at(199, 150), bgi::to_pixel(BLACK));
    EXPECT_EQ(inked().size(), 100u * 50u);
    cleardevice();  // the whole page, whatever the viewport
    EXPECT_EQ(at(0, 0), bgi::to_pixel(GREEN));
}

}  // namespace
