// threaded_test.cpp: the queues between two threads, as with a real window: another
// thread injects while the program's thread polls in the canvas's pattern. Run under
// ThreadSanitizer too. The queues get a hook that behaves as the SDL window's does (idle
// polls sleep on the queues, a wait brings nothing by itself), so no wait ends the test.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "canvas_pattern.h"
#include "input.h"

namespace {

struct WindowLikeHook : bgi::WaitHook {
    bool idle_blocks() override { return true; }
    void on_wait() override {}
};

class TwoThreads : public ::testing::Test {
protected:
    void SetUp() override {
        bgi::input().reset(&hook);
        for (int kind : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) setmousequeuestatus(kind);
        canvas_pattern::button_down = false;
    }
    void TearDown() override { bgi::input().reset(nullptr); }
    WindowLikeHook hook;
};

// Every press, release and key injected arrives once, in order, while the poller sleeps on
// empty queues in between; the release handler runs once per release on the injecting
// thread while the poller re-registers it at every drag.
TEST_F(TwoThreads, PollerGetsEveryEventInOrder) {
    const int n = 3000, width = 400;
    canvas_pattern::up_handler_calls = 0;
    registermousehandler(WM_LBUTTONUP, canvas_pattern::up_handler);
    std::thread injector([&] {
        for (int i = 0; i < n; ++i) {
            bgi_inject_mouse(WM_LBUTTONDOWN, i % width, i / width);
            bgi_inject_mouse(WM_MOUSEMOVE, i % width, 0);
            bgi_inject_mouse(WM_LBUTTONUP, i % width, i / width);
            bgi_inject_key(i % 128);
            if (i % 64 == 0) std::this_thread::yield();  // let the poller find queues empty
        }
    });
    std::vector<int> presses, releases, keys;
    while (presses.size() < n || releases.size() < n || keys.size() < n) {
        canvas_pattern::Poll p = canvas_pattern::poll();
        if (p.press) presses.push_back(p.press_y * width + p.press_x);
        if (p.release) releases.push_back(p.y * width + p.x);
        if (p.key) keys.push_back(p.ch);
    }
    injector.join();
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(presses[i], i);
        ASSERT_EQ(releases[i], i);
        ASSERT_EQ(keys[i], i % 128);
    }
    EXPECT_EQ(canvas_pattern::up_handler_calls.load(), n);
}

// A program blocked in getch, or polling empty queues, sees what another thread brings.
TEST_F(TwoThreads, WaitingCallsWakeForEventsFromTheOtherThread) {
    std::atomic<bool> polling{false};
    std::thread injector([&] {
        while (!polling) std::this_thread::yield();
        bgi_inject_key('w');
        bgi_inject_mouse(WM_LBUTTONDOWN, 3, 4);
    });
    polling = true;
    EXPECT_EQ(getch(), 'w');
    while (!ismouseclick(WM_LBUTTONDOWN)) {}
    int x, y;
    getmouseclick(WM_LBUTTONDOWN, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    injector.join();
}

}  // namespace
