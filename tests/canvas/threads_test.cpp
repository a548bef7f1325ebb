// threads_test.cpp: the button-down flag is written by the window thread (through the release
// handler) and by the program's thread (through polls): both sides at once must be race-free.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <spritecanvas/canvas.h>
#include <spritecanvas/graphics.h>

namespace {

TEST(CanvasThreads, ReleaseHandlerAndPollsShareTheButtonFlag) {
    ASSERT_EQ(canvas::initCanvas("threads test", 100, 100), 0);
    // A press and a drag register the release handler.
    bgi_inject_mouse(WM_LBUTTONDOWN, 10, 10);
    XEvent e{};
    ASSERT_TRUE(canvas::checkEvent(e));
    ASSERT_TRUE(canvas::Button_Down);
    bgi_inject_mouse(WM_MOUSEMOVE, 11, 11);
    bgi_inject_mouse(WM_MOUSEMOVE, 12, 12);
    ASSERT_TRUE(canvas::checkEvent(e));
    ASSERT_EQ(e.type, 3);

    // A release queued from another thread runs the handler there, before any poll.
    std::thread window([] { bgi_inject_mouse(WM_LBUTTONUP, 12, 12); });
    window.join();
    EXPECT_FALSE(canvas::Button_Down);

    // Presses polled here while releases arrive from the other thread.
    std::atomic<bool> done{false};
    std::thread releases([&] {
        for (int i = 0; i < 2000; ++i) bgi_inject_mouse(WM_LBUTTONUP, i % 100, 0);
        done = true;
    });
    int presses = 0;
    while (!done || ismouseclick(WM_LBUTTONUP)) {
        bgi_inject_mouse(WM_LBUTTONDOWN, 1, 1);
        canvas::checkEvent(e);
        presses += ButtonPress;
    }
    releases.join();
    canvas::checkEvent(e);  // takes what is left
    EXPECT_GT(presses, 0);
    EXPECT_FALSE(ismouseclick(WM_LBUTTONUP));
}

}  // namespace
