// shapes_test.cpp: what polygons, rectangles, lines, texts and composites draw. Each scene
// is compared pixel for pixel with the canvas primitives called directly with the device
// points worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include <spritecanvas/composite.h>
#include <spritecanvas/line.h>
#include <spritecanvas/polygon.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>
#include "scene_fixture.h"

namespace {

using canvas::kPi;

// Draws one expected outline. The corners must come in the shape's own order: for an upright
// rectangle that is top left, bottom left, bottom right, top right, with y growing downwards.
void polygon(std::initializer_list<XPoint> corners, Color c = BLACK, bool filled = false) {
    std::vector<XPoint> points(corners);
    canvas::drawPolygon(points.data(), static_cast<int>(points.size()), c, filled, 2, 0);
}

// One row of the table below. Both drawings are kept as functions because the table is built
// before SetUpTestSuite opens the canvas; nothing may be drawn until the test body calls them.
struct DrawCase {
    // Also used as the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    // The page has to be read while the scene's local shapes still exist. The return value is
    // computed before they are destroyed, so returning visiblePage() directly is enough.
    std::function<Page()> scene;  // builds the scene and returns the visible page
    std::function<void()> expected;
    // Guards against a case that passes only because both pages came out empty: the test checks
    // this flag against the ink of the expected page.
    bool blank;  // the expected drawing leaves the page white
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in DrawCase's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

// SceneTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ShapeDrawing : public SceneTest, public ::testing::WithParamInterface<DrawCase> {};

// Runs the scene first and keeps a copy of its page, then clears the same visible page and draws
// the expected picture on it. The two drawings share page 0, so the copy must be taken before
// drawnDirectly runs.
TEST_P(ShapeDrawing, MatchesThePrimitivesAtTheWorkedOutPoints) {
    Page drawn = GetParam().scene();
    // The scene's shapes are locals of its function and must have left the registry by now; a
    // leftover would also fail the SetUp of the next test.
    EXPECT_TRUE(canvas::s_sprite.empty());
    Page expected = drawnDirectly(GetParam().expected);
    EXPECT_EQ(inkCount(expected) == 0, GetParam().blank);
    // The pages are compared as a whole, with ink counts as the message, since a dump of 32,000
    // pixel values would tell little. Equal counts in a failure mean the ink is in different
    // places or colours.
    EXPECT_TRUE(drawn == expected)
        << "ink drawn " << inkCount(drawn) << ", expected " << inkCount(expected);
}

// Vertices are offsets from the polygon's position, so with the position at (10, 10) the vertex
// (0, 10) lands on (10, 20).
const double kTriangle[3][2] = {{0, 0}, {10, 0}, {0, 10}};
// More vertices than a rectangle's: its device points no longer fit the small buffers.
const double kZigzag[10][2] = {{0, 0},   {10, 20}, {20, 0},  {30, 20}, {40, 0},
                               {40, 40}, {30, 30}, {20, 40}, {10, 30}, {0, 40}};

INSTANTIATE_TEST_SUITE_P(
    Scenes, ShapeDrawing,
    ::testing::Values(DrawCase{"rectangleOutline",
                               [] {
                                   // The position is the centre: 100 wide gives x from 100 - 50 =
                                   // 50 to 150, and 24 high gives y from 80 - 12 = 68 to 92.
                                   Rectangle r(100, 80, 100, 24);
                                   return visiblePage();
                               },
                               [] {
                                   polygon({{50, 68}, {50, 92}, {150, 92}, {150, 68}});
                               },
                               false},
                      DrawCase{"rectangleFilled",
                               [] {
                                   Rectangle r(100, 80, 100, 24);
                                   // The colour is set without a repaint; the repaint asked for by
                                   // setFill then has to show both changes.
                                   r.setColor(RED, false);
                                   r.setFill(true, true);
                                   return visiblePage();
                               },
                               [] {
                                   polygon({{50, 68}, {50, 92}, {150, 92}, {150, 68}}, RED, true);
                               },
                               false},
                      DrawCase{"triangle",
                               [] {
                                   Polygon p(10, 10, kTriangle, 3);
                                   return visiblePage();
                               },
                               [] {
                                   polygon({{10, 10}, {20, 10}, {10, 20}});
                               },
                               false},
                      DrawCase{"polygonOfTenVertices",
                               [] {
                                   Polygon p(100, 100, kZigzag, 10);
                                   return visiblePage();
                               },
                               [] {
                                   // Eleven points of two ints each: the ten vertices and the
                                   // first one again, because drawpoly does not close the figure
                                   // itself. The index i % 10 brings i = 10 back to vertex 0.
                                   int ring[22];
                                   for (int i = 0; i <= 10; ++i) {
                                       ring[2 * i] = 100 + static_cast<int>(kZigzag[i % 10][0]);
                                       ring[2 * i + 1] = 100 + static_cast<int>(kZigzag[i % 10][1]);
                                   }
                                   // Colour and line style are state of the graphics library, so
                                   // both are set before drawpoly instead of relying on what the
                                   // scene left behind.
                                   setcolor(BLACK);
                                   setlinestyle(SOLID_LINE, 1, 2);
                                   drawpoly(11, ring);
                               },
                               false},
                      DrawCase{"rectangleTurnedAboutItsCentre",
                               [] {
                                   Rectangle r(100, 80, 40, 20);
                                   // A quarter turn takes an offset (x, y) to (-y, x). The top
                                   // left corner (-20, -10) becomes (10, -20), which is (110, 60)
                                   // on the page, so the 40 by 20 rectangle ends up 20 wide and 40
                                   // high.
                                   r.rotate(kPi / 2, true);
                                   return visiblePage();
                               },
                               [] {
                                   polygon({{110, 60}, {90, 60}, {90, 100}, {110, 100}});
                               },
                               false},
                      DrawCase{"rectangleScaledAboutItsCentre",
                               [] {
                                   Rectangle r(100, 80, 20, 10);
                                   // The half sizes 10 and 5 double to 20 and 10 while the centre
                                   // stays, giving x from 80 to 120 and y from 70 to 90.
                                   r.scale(2, true);
                                   return visiblePage();
                               },
                               [] {
                                   polygon({{80, 70}, {80, 90}, {120, 90}, {120, 70}});
                               },
                               false},
                      DrawCase{"resetMakesItUprightAndUnscaled",
                               [] {
                                   Rectangle r(100, 80, 20, 10);
                                   // Neither change may survive the reset. The height of -1 there
                                   // takes the width, 10, so the result is an upright square
                                   // reaching 5 to each side of (60, 60).
                                   r.rotate(1, false);
                                   r.scale(3, false);
                                   r.reset(60, 60, 10, -1);
                                   return visiblePage();
                               },
                               [] {
                                   polygon({{55, 55}, {55, 65}, {65, 65}, {65, 55}});
                               },
                               false},
                      DrawCase{"negativeSizeMirrorsTheCorners",
                               [] {
                                   // With both sizes negative the first corner is at (+10, +5)
                                   // instead of (-10, -5). The ring starts at the opposite corner
                                   // but passes through the same four points, so the picture
                                   // equals that of a 20 by 10 rectangle.
                                   Rectangle r(100, 80, -20, -10);
                                   return visiblePage();
                               },
                               [] {
                                   polygon({{90, 75}, {90, 85}, {110, 85}, {110, 75}});
                               },
                               false},
                      DrawCase{"emptyRectangleIsADotAtTheOrigin",
                               [] {
                                   // All four corners fall on (0, 0), yet the outline still leaves
                                   // ink there, hence blank is false. A polygon without vertices,
                                   // in the next case, leaves none.
                                   Rectangle r;
                                   return visiblePage();
                               },
                               [] {
                                   polygon({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
                               },
                               false},
                      DrawCase{"polygonWithoutVerticesDrawsNothing",
                               [] {
                                   Polygon p;
                                   p.setFill(true, true);
                                   return visiblePage();
                               },
                               [] {}, true},
                      DrawCase{"badVertexListsMeanNoVertices",
                               [] {
                                   // A negative count and a null list are each treated as an empty
                                   // polygon, even though the other argument looks usable.
                                   Polygon negative(50, 50, kTriangle, -3);
                                   Polygon missing(50, 50, nullptr, 3);
                                   return visiblePage();
                               },
                               [] {}, true},
                      DrawCase{"hiddenRectangleDrawsNothing",
                               [] {
                                   Rectangle r(100, 80, 20, 10);
                                   r.hide();
                                   return visiblePage();
                               },
                               [] {}, true},
                      DrawCase{"coordinatesWrapAt16Bits",
                               [] {
                                   // Device coordinates keep only their low 16 bits: 100 + 65536
                                   // comes back as 100 and 80 + 131072 as 80, so the rectangle
                                   // appears as if it had been placed at (100, 80).
                                   Rectangle r(100 + 65536, 80 + 2 * 65536, 20, 10);
                                   return visiblePage();
                               },
                               [] {
                                   polygon({{90, 75}, {90, 85}, {110, 85}, {110, 75}});
                               },
                               false},
                      DrawCase{"line",
                               [] {
                                   Line l(120, 0, 120, 150);
                                   return visiblePage();
                               },
                               [] {
                                   canvas::drawLine({120, 0}, {120, 150}, BLACK, 2);
                               },
                               false},
                      DrawCase{"lineThicknessIsTruncated",
                               [] {
                                   Line l(20, 30, 180, 90);
                                   // 4.9 is drawn as 4, where rounding would give 5. setThickness
                                   // paints over the page without clearing it, so the repaint is
                                   // needed to leave only the new line.
                                   l.setThickness(4.9);
                                   canvas::repaint();
                                   return visiblePage();
                               },
                               [] {
                                   canvas::drawLine({20, 30}, {180, 90}, BLACK, 4);
                               },
                               false},
                      DrawCase{"lineTurnsAboutItsMidpoint",
                               [] {
                                   Line l(10, 20, 30, 40);
                                   // Half a turn about the midpoint (20, 30) makes the ends change
                                   // places: (10, 20) goes to (30, 40) and back. The expected line
                                   // is therefore given from the new start.
                                   l.rotate(kPi, true);
                                   return visiblePage();
                               },
                               [] {
                                   canvas::drawLine({30, 40}, {10, 20}, BLACK, 2);
                               },
                               false},
                      DrawCase{"text",
                               [] {
                                   Text t(100, 80, "Sudoku");
                                   return visiblePage();
                               },
                               [] {
                                   canvas::drawText(XPoint{100, 80}, std::string("Sudoku"), BLACK);
                               },
                               false},
                      DrawCase{"textLettersNeverTurnOrScale",
                               [] {
                                   Text t(100, 80, "Sudoku");
                                   t.setColor(BLUE, false);
                                   // The turn and the scale must also leave the later move alone:
                                   // it still shifts the text by 10 pixels to the right, to x =
                                   // 110, not by 30 or along a turned axis.
                                   t.rotate(1, false);
                                   t.scale(3, false);
                                   t.move(10, 0, true);
                                   return visiblePage();
                               },
                               [] {
                                   canvas::drawText(XPoint{110, 80}, std::string("Sudoku"), BLUE);
                               },
                               false},
                      DrawCase{"number",
                               [] {
                                   Text t(60, 40, 1.0 / 3);
                                   return visiblePage();
                               },
                               [] {
                                   canvas::drawText(XPoint{60, 40}, std::string("0.333333"), BLACK);
                               },
                               false},
                      // The composite's pose goes on the left of each part's: turn and scale act
                      // about the composite's origin, in the order the parts were added.
                      DrawCase{"compositeTurnsAndScalesItsParts",
                               [] {
                                   Composite c(100, 80);
                                   // The corner (0, -5) in the composite's frame turns to (5, 0),
                                   // doubles to (10, 0) and lands on (110, 80). The text's origin
                                   // (-30, 0) goes to (0, -30), then (0, -60), which is (100, 20);
                                   // its letters stay as they are.
                                   Rectangle r(10, 0, 20, 10, &c);
                                   Text t(-30, 0, "ab", &c);
                                   c.rotate(kPi / 2, false);
                                   c.scale(2, true);
                                   return visiblePage();
                               },
                               [] {
                                   polygon({{110, 80}, {90, 80}, {90, 120}, {110, 120}});
                                   canvas::drawText(XPoint{100, 20}, std::string("ab"), BLACK);
                               },
                               false},
                      // The inner composite is placed in the outer one's turned frame.
                      DrawCase{"nestedCompositesTurnAndMoveTogether",
                               [] {
                                   Composite outer(50, 50);
                                   // The turn takes the inner origin (20, 0) to (0, 20). The move
                                   // acts along the page's axes, not the turned ones, so the outer
                                   // origin is (60, 60) and the inner one (60, 80). The line's
                                   // start (-5, 0) then lies at (60, 75).
                                   Composite inner(20, 0, &outer);
                                   Line l(-5, 0, 5, 0, &inner);
                                   Rectangle r(0, 0, 10, 10, &inner);
                                   outer.rotate(kPi / 2, false);
                                   outer.move(10, 10, true);
                                   return visiblePage();
                               },
                               [] {
                                   canvas::drawLine({60, 75}, {60, 85}, BLACK, 2);
                                   polygon({{65, 75}, {55, 75}, {55, 85}, {65, 85}});
                               },
                               false},
                      DrawCase{"hiddenPartsAndHiddenCompositesDrawNothing",
                               [] {
                                   Composite shown(0, 0), hidden(0, 0);
                                   // Only a may show: b is hidden itself, while c is visible but
                                   // belongs to a hidden composite. That leaves the square from 35
                                   // to 45 both ways.
                                   Rectangle a(40, 40, 10, 10, &shown), b(80, 40, 10, 10, &shown);
                                   Rectangle c(120, 40, 10, 10, &hidden);
                                   b.hide();
                                   hidden.hide();
                                   return visiblePage();
                               },
                               [] {
                                   polygon({{35, 35}, {35, 45}, {45, 45}, {45, 35}});
                               },
                               false}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

using ShapeTest = SceneTest;

TEST_F(ShapeTest, RectangleSizeDefaults) {
    struct Case {
        double w, h, width, height;
    };
    Rectangle r;
    // Exactly -1 asks for a default: 10 for the width, and the new width for the height. Other
    // values are kept, even -2 and 0. One rectangle is reused, so {6, -1} following a height of 4
    // also shows that the old height is not kept.
    for (Case c : {Case{-1, -1, 10, 10}, Case{-1, 4, 10, 4}, Case{6, -1, 6, 6}, Case{-2, 3, -2, 3},
                   Case{0, 0, 0, 0}}) {
        r.reset(5, 5, c.w, c.h);
        EXPECT_EQ(r.getWidth(), c.width) << c.w << " x " << c.h;
        EXPECT_EQ(r.getHeight(), c.height) << c.w << " x " << c.h;
    }
}

// Pins a difference between the kinds that callers may depend on: reset leaves a rectangle's
// visibility alone but makes a line or a text visible again.
TEST_F(ShapeTest, ResetKeepsAHiddenRectangleHiddenButALineOrTextShows) {
    Rectangle r(50, 50, 10, 10);
    Line l(0, 0, 10, 10);
    Text t(30, 30, "x");
    r.hide();
    l.hide();
    t.hide();
    r.reset(100, 80, 60, 40);
    EXPECT_EQ(inkCount(visiblePage()), 0);
    l.reset(10, 150, 190, 150);
    EXPECT_EQ(pixelOf(visiblePage(), 100, 150), static_cast<unsigned long>(BLACK));
    // The line is on the page from here on, so the text steps are compared with this page rather
    // than with an empty one. setMessage must not reveal the text; reset must.
    Page withLine = visiblePage();
    t.setMessage("hidden");
    EXPECT_TRUE(visiblePage() == withLine);
    t.reset(100, 40, "shown");
    EXPECT_GT(inkCount(visiblePage()), inkCount(withLine));
}

TEST_F(ShapeTest, LineKeepsItsEndsAroundTheMidpoint) {
    Line l(10, 20, 30, 40);
    EXPECT_EQ(l.getX(), 20);
    EXPECT_EQ(l.getY(), 30);
    l.rotate(kPi, false);
    // A null pose asks for the ends without any outer frame. The comparison allows a small error
    // because kPi is not exactly pi, so the sine of the half turn is not exactly zero.
    EXPECT_NEAR(l.getStart(nullptr).x, 30, 1e-12);
    EXPECT_NEAR(l.getStart(nullptr).y, 40, 1e-12);
    // Puts the line upright again so that the scaling starts from the original ends. The offset
    // (10, 10) from the midpoint doubles to (20, 20), giving (0, 10) and (40, 50).
    l.reset(10, 20, 30, 40);
    l.scale(2, false);
    EXPECT_EQ(l.getStart(nullptr).x, 0);
    EXPECT_EQ(l.getStart(nullptr).y, 10);
    EXPECT_EQ(l.getEnd(nullptr).x, 40);
    EXPECT_EQ(l.getEnd(nullptr).y, 50);
    // An outer pose is applied on top of the line's own, as a composite's would be: the end's x of
    // 40 becomes 140.
    Pose shift(100.0, 0.0);
    EXPECT_EQ(l.getEnd(&shift).x, 140);
    l.setThickness(5);
    l.reset(0, 0, 1, 1);
    EXPECT_EQ(l.getThickness(), 2);
}

// setThickness paints the line once onto the visible page, without a repaint; values that
// are not positive (NaN included) change nothing and draw nothing.
TEST_F(ShapeTest, SetThicknessPaintsOnceAndIgnoresNonPositiveValues) {
    Line l(20, 80, 180, 80);
    // Counts repaints from here to the end of the test, over the rejected values as well as the
    // accepted one.
    RepaintCounter counter;
    Page before = visiblePage();
    // NaN compares false with everything, so a check written as "reject if t <= 0" would let it
    // through; this list catches that.
    for (double bad : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
        l.setThickness(bad);
        EXPECT_EQ(l.getThickness(), 2) << bad;
        EXPECT_TRUE(visiblePage() == before) << bad;
    }
    l.setThickness(9);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(pixelOf(visiblePage(), 100, 84), static_cast<unsigned long>(BLACK));
    EXPECT_EQ(pixelOf(before, 100, 84), static_cast<unsigned long>(WHITE));
}

// Extreme values still draw only inside the page, and without undefined conversions.
TEST_F(ShapeTest, ExtremeGeometryDrawsOnlyWhatFallsOnThePage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    {
        // Each block destroys its shapes before the next one begins, so every page holds only its
        // own scene. Here the corners lie about 30,000 from the centre, still inside the signed
        // 16-bit range, so they do not wrap and the fill covers all 200 by 160 pixels.
        Rectangle huge(100, 80, 60000, 60000);
        huge.setFill(true, true);
        EXPECT_EQ(inkCount(visiblePage()), kWidth * kHeight);
    }
    {
        Line thick(0, 80, 200, 80);
        // 1e300 fits no integer type, so it has to be limited before conversion. The line must
        // still come out thick enough to reach y = 0, 80 pixels above it.
        thick.setThickness(1e300);
        canvas::repaint();
        EXPECT_EQ(pixelOf(visiblePage(), 100, 0), static_cast<unsigned long>(BLACK));
    }
    {
        Rectangle dot(100, 80, 50, 50);
        dot.setFill(true, false);
        // Scaling by zero draws all corners together at the centre. The outline's own width still
        // leaves a dot there, allowed to be at most 3 by 3 pixels.
        dot.scale(0, true);
        EXPECT_LE(inkCount(visiblePage()), 9);
        EXPECT_EQ(pixelOf(visiblePage(), 100, 80), static_cast<unsigned long>(BLACK));
    }
    {
        // No pixels are checked for these: the point is that shapes with NaN, infinite or huge
        // coordinates can be built, registered and destroyed like any other.
        Rectangle lost(nan, 1e300, 10, 10);
        Text far(1e18, -1e18, "far");
        Line inf(-std::numeric_limits<double>::infinity(), 0, 0, 0);
        EXPECT_EQ(canvas::s_sprite.size(), 3u);
    }
}

}  // namespace
