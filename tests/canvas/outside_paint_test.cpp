// outside_paint_test.cpp: what sprites draw outside a repaint, and how the next repaint
// keeps to the region that changed: a line's new thickness, painted at once onto the
// window, and the trail of a pen-down move, imprinted through a line sprite that comes and
// goes with the move. A dot far from both counts whether a repaint reached it.
#include <spritecanvas/line.h>

#include "canvas_fixture.h"
#include "canvas_testing.h"

namespace {

// One pixel that says where it paints and counts its paints.
class Dot : public Sprite {
public:
    Dot(int x, int y) : x_(x), y_(y) {}
    void paint(Pose*) override {
        ++paints;
        canvas::drawPoint(XPoint{static_cast<short>(x_), static_cast<short>(y_)}, RED);
    }
    DeviceBox getBox(const Pose*) const override { return {x_, y_, x_, y_}; }
    int paints = 0;

private:
    int x_, y_;
};

const Box kNearLine{0, 30, 200, 70};

// The window's pixels in box once a whole repaint has redrawn it.
std::vector<unsigned long> afterWholeRepaint(Box box) {
    canvas::forceWholeRepaints(true);
    canvas::repaint();
    canvas::forceWholeRepaints(false);
    return pixelsOf(0, box);
}

TEST_F(CanvasTest, SetThicknessShowsAtOnceAndTheNextRepaintRedrawsOnlyThere) {
    Line line(20, 50, 120, 50);
    Dot far(300, 600);
    canvas::repaint();
    const int paints = far.paints;
    line.setThickness(7);  // 7 pixels: rows 47 to 53
    EXPECT_EQ(pixelOn(0, 70, 53), static_cast<unsigned long>(BLACK));
    EXPECT_EQ(far.paints, paints);
    canvas::repaint();
    EXPECT_EQ(far.paints, paints);  // only the line's place was redrawn
    const std::vector<unsigned long> byRegion = pixelsOf(0, kNearLine);
    EXPECT_EQ(byRegion, afterWholeRepaint(kNearLine));
    EXPECT_EQ(pixelOn(0, 70, 53), static_cast<unsigned long>(BLACK));
}

// Program drawing on the window before setThickness still makes the next repaint whole.
TEST_F(CanvasTest, SetThicknessAfterOthersDrewLeavesTheRepaintWhole) {
    Line edge(20, 50, 120, 50);
    Dot far(300, 600);
    canvas::repaint();
    setcolor(BLUE);
    line(0, 600, 399, 600);  // through the dot, on the window
    edge.setThickness(3);
    const int paints = far.paints;
    canvas::repaint();
    EXPECT_EQ(far.paints, paints + 1);
    EXPECT_EQ(pixelOn(0, 10, 600), static_cast<unsigned long>(WHITE));
}

// The trail's line sprite comes and goes within the move, both times through the registry:
// the move shows at once although it asked for no repaint, the trail stays on the
// background, and nothing far from it is redrawn.
TEST_F(CanvasTest, PenTrailIsDrawnAndRepaintedWhereItLies) {
    Dot far(300, 600);
    Sprite turtle(50, 50);
    turtle.penDown(true);
    canvas::repaint();
    const int paints = far.paints;
    turtle.move(80, 0, false);
    EXPECT_EQ(registry(), (std::vector<Sprite*>{&far, &turtle}));
    EXPECT_EQ(pixelOn(2, 90, 50), static_cast<unsigned long>(BLACK));  // background
    EXPECT_EQ(pixelOn(0, 90, 50), static_cast<unsigned long>(BLACK));  // window
    EXPECT_EQ(far.paints, paints);
    const std::vector<unsigned long> byRegion = pixelsOf(0, kNearLine);
    EXPECT_EQ(byRegion, afterWholeRepaint(kNearLine));
}

}  // namespace
