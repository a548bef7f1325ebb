// sprite_test.cpp: the sprite base: z-index counter and registry order, repaint counts of
// every operation, placement and turtle geometry, pen trails, copies and print.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>

#include <spritecanvas/line.h>
#include <spritecanvas/polygon.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>
#include "scene_fixture.h"

namespace {

using canvas::kPi;

using SpriteTest = SceneTest;

// std::is_sorted rejects a sprite only when LtSprite puts it before its predecessor, so entries
// that compare equal pass in either order. Tests that care about ties look at the last registry
// entry instead.
bool registryIsSorted() {
    return std::is_sorted(canvas::s_sprite.begin(), canvas::s_sprite.end(), LtSprite());
}

TEST_F(SpriteTest, ConstructionHandsOutConsecutiveZIndicesThatSetZIndexDoesNotDisturb) {
    OpenSprite a, b, c;
    EXPECT_EQ(b.getZIndex(), a.getZIndex() + 1);
    EXPECT_EQ(c.getZIndex(), b.getZIndex() + 1);
    // 0.5 lies below the z-indices that the counter handed out, so b has to move to the front of
    // the registry. The next sprite, d, still continues from c, which shows that setZIndex leaves
    // the counter alone.
    b.setZIndex(0.5f);
    OpenSprite d;
    EXPECT_EQ(d.getZIndex(), c.getZIndex() + 1);
    EXPECT_EQ(*canvas::s_sprite.begin(), &b);
    EXPECT_TRUE(registryIsSorted());
}

TEST_F(SpriteTest, ZIndexCounterStopsGrowingAtTwoToThe24) {
    const float plateau = 16777216.0f;  // 2^24: the first float n for which n + 1 == n
    float saved = OpenSprite::max_z_index;
    // The first construction adds 1 to 16777215 and gets 16777216 exactly. The next sum, 16777217,
    // has no float of its own and rounds back to 16777216, so the sprites that follow share one
    // z-index.
    OpenSprite::max_z_index = plateau - 1;
    {
        OpenSprite last, stuck, still;
        EXPECT_EQ(last.getZIndex(), plateau);
        EXPECT_EQ(stuck.getZIndex(), plateau);
        EXPECT_EQ(still.getZIndex(), plateau);
        // Equal z-indices keep insertion order: the later sprite is painted on top.
        EXPECT_EQ(*std::prev(canvas::s_sprite.end()), &still);
    }
    // The counter outlives this test, so it is put back for the sprites built later. EXPECT macros
    // do not leave the function, so this line is reached after a failed check too.
    OpenSprite::max_z_index = saved;
}

TEST_F(SpriteTest, CopyKeepsTheZIndexAndIsPaintedOverTheOriginal) {
    OpenSprite original(30, 40);
    original.setColor(RED, false);
    original.setFill(true, false);
    original.penDown(true);
    // Read before the copy is made: the copy takes over the source's z-index instead of drawing a
    // new one, so the counter must be unchanged afterwards. With equal z-indices the copy comes
    // after the original, which makes it the last registry entry.
    float counter = OpenSprite::max_z_index;
    OpenSprite copy(original);
    EXPECT_EQ(OpenSprite::max_z_index, counter);
    EXPECT_EQ(copy.getZIndex(), original.getZIndex());
    EXPECT_EQ(copy.color, static_cast<Color>(RED));
    EXPECT_TRUE(copy.fill);
    EXPECT_TRUE(copy.penIsDown);
    EXPECT_EQ(copy.getX(), 30);
    EXPECT_EQ(*std::prev(canvas::s_sprite.end()), &copy);
}

// Assignment copies the source's z-index: the registry must stay ordered around the change.
TEST_F(SpriteTest, AssignmentCopiesStateAndKeepsTheRegistryOrdered) {
    OpenSprite low, middle, high;
    // The turn marks the source. Finding it in low shows that the assignment carries the
    // orientation along with the z-index.
    high.rotate(1, false);
    low = high;
    EXPECT_EQ(low.getZIndex(), high.getZIndex());
    EXPECT_DOUBLE_EQ(low.getOrientation(), 1);
    EXPECT_TRUE(registryIsSorted());
    middle = OpenSprite(low);  // a temporary: its z-index equals high's too
    EXPECT_TRUE(registryIsSorted());
    // Three, not four: the temporary copy was registered as well, and it must be gone once the
    // assignment statement has ended.
    EXPECT_EQ(canvas::s_sprite.size(), 3u);
}

// A sprite assigned to itself stays as it was: shown, registered, in its place.
TEST_F(SpriteTest, SelfAssignmentLeavesTheSpriteShown) {
    OpenSprite sprite(30, 40);
    OpenSprite& same = sprite;
    sprite = same;
    // Assignment hides its target first, as the "assign" row of the repaint table counts. With
    // source and target the same object, a visible flag copied after that step would read false.
    EXPECT_TRUE(sprite.visible);
    EXPECT_EQ(sprite.getX(), 30);
    EXPECT_EQ(canvas::s_sprite.count(&sprite), 1u);
}

// One row of the table below. repaints counts the paints from the call of operation until it
// returns, so the destructors of sprites local to the operation are included.
struct RepaintCase {
    const char* name;
    std::function<void(OpenSprite&)> operation;
    int repaints;
};

// GoogleTest finds this function through argument-dependent lookup and shows the row's name when a
// test fails. Without it the parameter would be printed as raw bytes.
void PrintTo(const RepaintCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds GetParam to the scene fixture without bringing in a second
// ::testing::Test base, which TestWithParam would do.
class SpriteRepaints : public SceneTest, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(SpriteRepaints, EachOperationRepaintsAsOften) {
    OpenSprite sprite(50, 50);
    // Created after the sprite, so that the sprite's construction is not counted. The sprite's
    // destructor runs after the expectation and does not count either.
    RepaintCounter counter;
    GetParam().operation(sprite);
    EXPECT_EQ(counter.paints, GetParam().repaints);
}

// A sum such as 3 + 1 separates the paints of the construction from the one paint of the
// destruction. The generator at the end turns each row's name into part of the test name, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Operations, SpriteRepaints,
    ::testing::Values(
        RepaintCase{"show", [](OpenSprite& s) { s.show(); }, 1},
        RepaintCase{"hideTwice",
                    [](OpenSprite& s) {
                        // hide does not skip a sprite that is hidden already: both calls repaint.
                        s.hide();
                        s.hide();
                    },
                    2},
        RepaintCase{"rotateQuiet", [](OpenSprite& s) { s.rotate(1, false); }, 0},
        RepaintCase{"rotate", [](OpenSprite& s) { s.rotate(1, true); }, 1},
        RepaintCase{"leftRight",
                    [](OpenSprite& s) {
                        // Only the call that passes true repaints, so the pair costs one paint.
                        s.left(10, true);
                        s.right(10, false);
                    },
                    1},
        RepaintCase{"scaleAndSetScale",
                    [](OpenSprite& s) {
                        s.scale(2, true);
                        s.setScale(1, true);
                    },
                    2},
        RepaintCase{"moveQuiet", [](OpenSprite& s) { s.move(5, 5, false); }, 0},
        RepaintCase{"moveTo", [](OpenSprite& s) { s.moveTo(5, 5, true); }, 1},
        RepaintCase{"moveQuietPenDown",
                    [](OpenSprite& s) {
                        // The quiet move saves its own paint but not those of the trail, a
                        // temporary line that repaints when it is built and again when it is
                        // destroyed, like the "line" row.
                        s.penDown(true);
                        s.move(5, 5, false);
                    },
                    2},
        RepaintCase{"movePenDown",
                    [](OpenSprite& s) {
                        // Two paints for the trail, as in the quiet row, and one for the move
                        // itself.
                        s.penDown(true);
                        s.move(5, 5, true);
                    },
                    3},
        RepaintCase{"forward", [](OpenSprite& s) { s.forward(10); }, 1},
        RepaintCase{"forwardPenDown",
                    [](OpenSprite& s) {
                        // penUp(false) puts the pen down, so forward costs 2 paints for the trail
                        // and 1 for the step.
                        s.penUp(false);
                        s.forward(10);
                    },
                    3},
        RepaintCase{"faceSprite", [](OpenSprite& s) { s.face(s); }, 1},
        RepaintCase{"facePointQuiet", [](OpenSprite& s) { s.face(0, 0, false); }, 0},
        RepaintCase{"setZIndex", [](OpenSprite& s) { s.setZIndex(0.25f); }, 1},
        RepaintCase{"setColorQuiet", [](OpenSprite& s) { s.setColor(RED, false); }, 0},
        RepaintCase{"setFill", [](OpenSprite& s) { s.setFill(true, true); }, 1},
        RepaintCase{"reset", [](OpenSprite& s) { s.reset(1, 2, nullptr); }, 1},
        RepaintCase{"imprintQuiet", [](OpenSprite& s) { s.imprint(false); }, 0},
        RepaintCase{"imprint", [](OpenSprite& s) { s.imprint(true); }, 1},
        // hide, then the temporary copy's destruction
        RepaintCase{"assign", [](OpenSprite& s) { s = OpenSprite(s); }, 2},
        RepaintCase{"plainConstruction",
                    [](OpenSprite&) {
                        // Neither the construction of a plain sprite nor penDown repaints. The
                        // single paint comes from the destructor at the end of the lambda.
                        OpenSprite other(1, 1);
                        other.penDown(true);
                    },
                    1},
        RepaintCase{"rectangle", [](OpenSprite&) { Rectangle r(10, 10, 4, 4); }, 3 + 1},
        RepaintCase{"emptyRectangle", [](OpenSprite&) { Rectangle r; }, 3 + 1},
        RepaintCase{"polygon", [](OpenSprite&) { Polygon p; }, 2 + 1},
        RepaintCase{"line", [](OpenSprite&) { Line l(1, 2, 3, 4); }, 1 + 1},
        RepaintCase{"text", [](OpenSprite&) { Text t(1, 2, "x"); }, 1 + 1},
        RepaintCase{"number", [](OpenSprite&) { Text t(1, 2, 7.0); }, 1 + 1},
        RepaintCase{"emptyText", [](OpenSprite&) { Text t; }, 1 + 1}),
    [](const ::testing::TestParamInfo<RepaintCase>& info) { return info.param.name; });

TEST_F(SpriteTest, RepaintsAreSkippedInsideAFrameAndSetZIndexEndsIt) {
    OpenSprite sprite;
    RepaintCounter counter;
    canvas::beginFrame();
    sprite.rotate(1, true);
    sprite.hide();
    EXPECT_EQ(counter.paints, 0);
    sprite.setZIndex(sprite.getZIndex());  // its endFrame repaints once and ends the frame
    EXPECT_EQ(counter.paints, 1);
    // The frame is over by now, so show paints at once and the count goes from 1 to 2. If
    // setZIndex had left the frame open, it would stay at 1.
    sprite.show();
    EXPECT_EQ(counter.paints, 2);
}

TEST_F(SpriteTest, TurnsAreInDegreesAndClockwiseOnTheScreen) {
    OpenSprite turtle(0, 0);
    turtle.right(90, false);
    EXPECT_NEAR(turtle.getAtan2().x, 0, 1e-12);
    EXPECT_NEAR(turtle.getAtan2().y, 1, 1e-12);  // +y: downwards
    turtle.left(90, false);
    EXPECT_NEAR(turtle.getOrientation(), 0, 1e-12);
    // Turns are given in degrees but getOrientation reports radians: 45 degrees to the left is -45
    // * pi / 180 = -pi / 4.
    turtle.left(45, false);
    EXPECT_NEAR(turtle.getOrientation(), -kPi / 4, 1e-12);
}

TEST_F(SpriteTest, ForwardGoesAlongTheHeadingWhateverTheScale) {
    OpenSprite turtle(20, 30);
    const double theta = 0.7;
    turtle.rotate(theta, false);
    // If forward measured its step in the sprite's scaled coordinates, 10 would become 30 on the
    // screen. The expected position uses the plain 10.
    turtle.scale(3, false);
    turtle.forward(10);
    EXPECT_NEAR(turtle.getX(), 20 + 10 * std::cos(theta), 1e-9);
    EXPECT_NEAR(turtle.getY(), 30 + 10 * std::sin(theta), 1e-9);
    EXPECT_NEAR(turtle.getScale(), 3, 1e-12);
    EXPECT_NEAR(turtle.getOrientation(), theta, 1e-12);
}

TEST_F(SpriteTest, ScalingAndTurningKeepThePositionAndResetDiscardsThem) {
    OpenSprite s(15, 25);
    s.rotate(0.3, false);
    s.scale(2, false);
    s.scale(2, false);
    // scale multiplies, 2 * 2 = 4, while setScale replaces the factor whatever it was. Neither may
    // disturb the turn of 0.3.
    EXPECT_NEAR(s.getScale(), 4, 1e-12);
    s.setScale(1, false);
    EXPECT_NEAR(s.getScale(), 1, 1e-12);
    EXPECT_NEAR(s.getOrientation(), 0.3, 1e-12);
    // The position is compared exactly, not nearly: turning and scaling must leave the translation
    // untouched, without even a rounding error.
    EXPECT_EQ(s.getX(), 15);
    EXPECT_EQ(s.getY(), 25);
    s.reset(5, 6, nullptr);
    EXPECT_EQ(s.getOrientation(), 0);
    EXPECT_EQ(s.getScale(), 1);
    EXPECT_EQ(s.getOrigin().x, 5);
    EXPECT_EQ(s.getOrigin().y, 6);
}

TEST_F(SpriteTest, FaceTurnsTowardsAPointOrAnotherSprite) {
    OpenSprite s(10, 10), target(10, 50);
    s.rotate(2, false);
    s.face(target);
    // The target is straight below s and y grows downwards, so the heading is a quarter turn
    // clockwise, +pi / 2. The earlier turn of 2 must not add to it.
    EXPECT_NEAR(s.getOrientation(), kPi / 2, 1e-12);
    s.face(0, 10, false);
    // The point lies exactly along -x, where the angle may come out as +pi or -pi depending on the
    // sign of a zero, hence the absolute value.
    EXPECT_NEAR(std::fabs(s.getOrientation()), kPi, 1e-12);
    s.face(10, 10, false);  // its own position: heads along +x
    EXPECT_NEAR(s.getOrientation(), 0, 1e-12);
}

TEST_F(SpriteTest, PenFlagsAreSetDirectlyOrInverted) {
    OpenSprite s;
    // penUp stores the opposite of its argument and penDown the argument itself, so penUp(false)
    // has the same effect as penDown(true).
    s.penUp(false);
    EXPECT_TRUE(s.penIsDown);
    s.penDown(false);
    EXPECT_FALSE(s.penIsDown);
    s.penDown(true);
    s.penUp(true);
    EXPECT_FALSE(s.penIsDown);
}

// A sprite scaled to 0 has no heading: steering it must not turn its pose into NaN.
TEST_F(SpriteTest, ASpriteScaledToZeroKeepsAFinitePose) {
    OpenSprite s(40, 50);
    s.rotate(1, false);
    // Scaling by 0 wipes out the direction together with the size. Normalising what is left would
    // divide 0 by 0, which is how NaN could enter the pose.
    s.scale(0, false);
    s.forward(10);
    s.face(0, 0, true);
    s.left(30, false);
    EXPECT_EQ(s.getX(), 40);
    EXPECT_EQ(s.getY(), 50);
    s.setScale(2, false);
    EXPECT_DOUBLE_EQ(s.getScale(), 2);
    EXPECT_TRUE(std::isfinite(s.getOrientation()));
    s.forward(10);
    // The turn of 1 was lost with the scale, so the step runs along +x from 40 to 50. Had the old
    // heading survived, x would be 40 + 10 * cos(1), about 45.4.
    EXPECT_NEAR(s.getX(), 50, 1e-12);
}

// The trail is imprinted on the background: black, 2 pixels wide, and it stays when the
// sprite moves on and the scene repaints.
TEST_F(SpriteTest, PenDownMovesLeaveABlackTrailOnTheBackground) {
    OpenSprite turtle(20, 40);
    // With a red turtle, the black pixels checked below cannot come from the sprite's own colour.
    turtle.setColor(RED, false);
    turtle.penDown(true);
    turtle.moveTo(120, 40, true);
    turtle.penUp(true);
    // This move runs from (120, 40) to (150, 100). Its midpoint (135, 70) is the pixel checked
    // below to show that a raised pen leaves no trail.
    turtle.moveTo(150, 100, true);
    canvas::repaint();
    Page page = visiblePage();
    for (int x : {20, 70, 120})
        EXPECT_EQ(pixelOf(page, x, 40), static_cast<unsigned long>(BLACK)) << x;
    EXPECT_EQ(pixelOf(page, 70, 45), static_cast<unsigned long>(WHITE));
    EXPECT_EQ(pixelOf(page, 135, 70), static_cast<unsigned long>(WHITE));  // pen was up
    // Comparing whole pages also covers the pixels not sampled above: the turtle is still in the
    // scene, yet the page must hold the line and nothing else.
    Page reference = drawnDirectly([] { canvas::drawLine({20, 40}, {120, 40}, BLACK, 2); });
    EXPECT_EQ(page, reference);
    // The temporary line has left the scene.
    EXPECT_EQ(canvas::s_sprite.size(), 1u);
}

TEST_F(SpriteTest, ImprintLeavesTheSpriteInTheSceneAndItsDrawingBehind) {
    Page drawn;
    {
        Line line(10, 10, 90, 10);
        line.imprint(false);
        // A quiet imprint does not repaint, so it is this move's repaint that brings both the
        // imprint and the moved line onto the visible page.
        line.moveTo(50, 100, true);
        drawn = visiblePage();
    }
    EXPECT_EQ(pixelOf(drawn, 50, 10), static_cast<unsigned long>(BLACK));   // imprint
    EXPECT_EQ(pixelOf(drawn, 50, 100), static_cast<unsigned long>(BLACK));  // the line itself
    // The line's destructor has repainted the scene without it, so what remains on this page is
    // the background with the imprint.
    Page after = visiblePage();
    EXPECT_EQ(pixelOf(after, 50, 10), static_cast<unsigned long>(BLACK));
    EXPECT_EQ(pixelOf(after, 50, 100), static_cast<unsigned long>(WHITE));
}

TEST_F(SpriteTest, HiddenSpritesStayRegisteredAndDrawNothing) {
    Rectangle r(100, 80, 40, 40);
    r.setFill(true, false);
    r.hide();
    EXPECT_EQ(inkCount(visiblePage()), 0);
    EXPECT_EQ(canvas::s_sprite.count(&r), 1u);
    // Imprinting a hidden sprite must leave no ink on the background, even with a repaint right
    // after it.
    r.imprint(true);
    EXPECT_EQ(inkCount(visiblePage()), 0);
    r.show();
    // The filled square covers about 40 * 40 = 1600 pixels. The bound of 1000 leaves room for how
    // its edges are drawn.
    EXPECT_GT(inkCount(visiblePage()), 1000);
}

TEST_F(SpriteTest, PrintWritesTheMessageAndUndefined) {
    OpenSprite s;
    ::testing::internal::CaptureStdout();
    s.print("turtle");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "turtle Undefined.\n");
}

TEST_F(SpriteTest, DestroyingASpriteTakesItOutOfTheScene) {
    RepaintCounter counter;
    {
        OpenSprite a, b;
        // The RepaintCounter is in the registry itself: with a and b that makes three, and it is
        // the one left after the block.
        EXPECT_EQ(canvas::s_sprite.size(), 3u);
    }
    EXPECT_EQ(canvas::s_sprite.size(), 1u);
    // Building a and b paints nothing, and each destructor repaints once.
    EXPECT_EQ(counter.paints, 2);
}

}  // namespace
