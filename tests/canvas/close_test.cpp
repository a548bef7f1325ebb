// close_test.cpp: closeCanvas closes the window and empties the registry without destroying the
// sprites; the canvas stays initialised (no message, no exit) afterwards.
#include <gtest/gtest.h>

#include "canvas_fixture.h"

namespace {

TEST(CanvasClose, EmptiesTheRegistryAndLeavesTheSpritesAlive) {
    ASSERT_EQ(canvas::initCanvas("close test", 200, 100), 0);
    {
        Recorder a, b;
        canvas::repaint();
        EXPECT_EQ(a.paints, 1);
        canvas::closeCanvas();
        EXPECT_TRUE(canvas::s_sprite.empty());
        canvas::repaint();  // no window: nothing to draw on, nothing painted
        EXPECT_EQ(a.paints, 1);
        EXPECT_EQ(b.paints, 1);
        EXPECT_EQ(COLOR("blue"), COLOR(0, 0, 255));
    }
    EXPECT_EQ(canvas::canvas_width(), 200);
    EXPECT_EQ(canvas::canvas_height(), 100);
}

}  // namespace
