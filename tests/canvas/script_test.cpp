// script_test.cpp: getClick while it really waits: the headless window delivers one command of the
// input script (script_test.input) at each wait for input. A key and a move that arrive before the
// press are consumed; getClick keeps waiting and returns the press.
#include <gtest/gtest.h>

#include <spritecanvas/canvas.h>
#include <spritecanvas/graphics.h>

namespace {

TEST(CanvasWaiting, GetClickConsumesKeysAndMovesUntilAPressArrives) {
    ASSERT_EQ(canvas::initCanvas("script test", 400, 630), 0);
    const int code = canvas::getClick();
    EXPECT_EQ(code / 65536, 10);
    EXPECT_EQ(code % 65536, 20);
    EXPECT_EQ(chr, 'j');  // the later of the two keys taken while waiting
    EXPECT_FALSE(kbhit());
    EXPECT_FALSE(ismouseclick(WM_MOUSEMOVE));
}

}  // namespace
