// letterbox_test.cpp: where the drawing area sits in a resized window, and how window
// points and mouse events map back to drawing-area pixels (no display needed).
#include <gtest/gtest.h>

#include "bgi_testing.h"

namespace {

struct PlaceCase {
    int ow, oh;  // outer size
    bgi::Rect want;
};

// Drawing area 200 x 150 in each.
const PlaceCase kPlaceCases[] = {
    {200, 150, {0, 0, 200, 150}},    // the window's own size
    {400, 450, {0, 75, 400, 300}},   // taller: bars above and below
    {600, 150, {200, 0, 200, 150}},  // wider: bars left and right
    {300, 300, {0, 37, 300, 225}},   // odd bar heights round down above
    {401, 300, {0, 0, 400, 300}},    // one spare column: left bar 0, right bar 1
    {100, 75, {0, 0, 100, 75}},      // smaller than the drawing area
    {0, 150, {0, 0, 0, 0}},          // minimised
};

TEST(Letterbox, PlacesTheLargestPictureThatFitsCentred) {
    for (const PlaceCase& c : kPlaceCases) {
        bgi::Rect r = bgi::letterbox(c.ow, c.oh, 200, 150);
        EXPECT_EQ(r.x, c.want.x) << c.ow << " x " << c.oh;
        EXPECT_EQ(r.y, c.want.y) << c.ow << " x " << c.oh;
        EXPECT_EQ(r.w, c.want.w) << c.ow << " x " << c.oh;
        EXPECT_EQ(r.h, c.want.h) << c.ow << " x " << c.oh;
    }
}

struct MapCase {
    bgi::Rect r;
    int x, y;    // window point
    int px, py;  // drawing-area pixel (clamped when outside)
    bool inside;
};

const MapCase kMapCases[] = {
    {{0, 75, 400, 300}, 100, 155, 50, 40, true},
    {{0, 75, 400, 300}, 0, 75, 0, 0, true},         // first pixel of the picture
    {{0, 75, 400, 300}, 399, 374, 199, 149, true},  // last pixel of the picture
    {{0, 75, 400, 300}, 100, 74, 50, 0, false},     // just above: the top bar
    {{0, 75, 400, 300}, 100, 375, 50, 149, false},  // just below
    {{0, 75, 400, 300}, -1, 100, 0, 12, false},     // left of the window: no rounding in
    {{200, 0, 200, 150}, 250, 30, 50, 30, true},
    {{200, 0, 200, 150}, 199, 30, 0, 30, false},
    {{0, 0, 100, 75}, 99, 74, 198, 148, true},  // scaled down: every other pixel
    {{0, 0, 0, 0}, 5, 5, 0, 0, false},          // no picture at all
};

TEST(Letterbox, MapsWindowPointsBackToPixels) {
    for (const MapCase& c : kMapCases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        int px = -7, py = -7;
        EXPECT_EQ(bgi::to_drawing(c.r, 200, 150, c.x, c.y, px, py), c.inside);
        EXPECT_EQ(px, c.px);
        EXPECT_EQ(py, c.py);
    }
}

// Every pixel of the picture, at every scale tried, maps back onto the pixel drawn there.
TEST(Letterbox, EveryDrawnPixelMapsBackToItself) {
    const int sizes[][2] = {{200, 150}, {400, 300}, {600, 450}, {300, 300}, {613, 517}};
    for (const auto& s : sizes) {
        bgi::Rect r = bgi::letterbox(s[0], s[1], 200, 150);
        for (int px = 0; px < 200; ++px) {
            // The window column at the middle of drawing pixel px, as a scaled copy puts it.
            int x = r.x + static_cast<int>((px + 0.5) * r.w / 200);
            int mx, my;
            ASSERT_TRUE(bgi::to_drawing(r, 200, 150, x, r.y, mx, my)) << s[0] << " " << px;
            ASSERT_EQ(mx, px) << s[0] << " x " << s[1];
        }
    }
}

}  // namespace

// The mouse rule every window backend delivers by, in a 400 x 450 window over a 200 x 150
// drawing area (bars of 75 above and below): a press on a bar is no click, while moves
// and releases there are clamped to the picture's edge.
TEST(Letterbox, MouseEventsMapBackOrAreDropped) {
    struct NoWaits : bgi::WaitHook {
        bool idle_blocks() override { return false; }
        void on_wait() override {}
    } hook;
    const bgi::Window w(200, 150, "mouse");
    bgi::InputQueues input;
    input.reset(&hook);
    for (int kind : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) input.set_status(kind, true);
    const struct {
        int kind, x, y;
        bool queued;
        int px, py;  // where it lands, when queued
    } cases[] = {
        {WM_LBUTTONDOWN, 200, 225, true, 100, 75},  // the centre
        {WM_LBUTTONDOWN, 200, 10, false, 0, 0},     // on the bar above
        {WM_MOUSEMOVE, 200, 10, true, 100, 0},      // clamped to the top row
        {WM_LBUTTONUP, 399, 449, true, 199, 149},   // clamped to the corner
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.x << ", " << c.y);
        EXPECT_EQ(bgi::deliver_mouse(input, w, c.kind, c.x, c.y, 400, 450), c.queued);
        int x = -1, y = -1;
        EXPECT_EQ(input.take_mouse(c.kind, x, y), c.queued);
        if (c.queued) {
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.px, c.py));
        }
    }
}
