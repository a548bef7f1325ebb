// threaded_test.cpp: the queues between two threads, as with a real window: another
// thread injects while the program's thread polls in the canvas's pattern. Run under
// ThreadSanitizer too. The queues of a headless window get a hook that behaves as the SDL
// window's does (idle polls sleep on the queues, a wait brings nothing by itself), so no
// wait ends the test.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bgi_testing.h"
#include "canvas_pattern.h"

namespace {

struct WindowLikeHook : bgi::WaitHook {
    bool idle_blocks() override { return true; }
    void on_wait() override {}
};

class TwoThreads : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("BGI_HEADLESS", "1", 1);
        unsetenv("BGI_SCRIPT");
        ASSERT_EQ(initwindow(400, 100, "threads"), 0);
        bgi::input().reset(&hook);
        for (int kind : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) setmousequeuestatus(kind);
        canvas_pattern::button_down = false;
    }
    void TearDown() override { closegraph(); }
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

// Quick clicks as the SDL window thread delivers them (the release right behind its
// press, through the quick-click guard), each once the program waits for it: every one
// reaches the canvas's getClick whole, none is dropped as stale. The hook here counts the
// program's waits without sleeping, so the window thread knows when the program waits.
struct CountingHook : bgi::WaitHook {
    std::atomic<int> waits{0};
    bool idle_blocks() override { return false; }
    void on_wait() override { ++waits; }
};

// A thread whose body loops until told to stop: leaving the scope stops and joins it, so
// a failed check on the program's side ends the test instead of aborting it.
class StoppableThread {
public:
    template <class Body>
    explicit StoppableThread(Body body) : thread_([this, body] { body(stop_); }) {}
    ~StoppableThread() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST_F(TwoThreads, QuickClicksFromTheWindowThreadAllReachGetClick) {
    CountingHook counting;
    bgi::input().reset(&counting);
    for (int kind : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) setmousequeuestatus(kind);
    const int n = 200;
    std::atomic<int> got{0};
    StoppableThread window_thread([&](const std::atomic<bool>& stop) {
        for (int i = 0; i < n && !stop; ++i) {
            const int waits = counting.waits;
            while (counting.waits == waits && !stop) std::this_thread::yield();
            bgi::input().push_mouse(WM_LBUTTONDOWN, i, i + 1);
            bgi::input().push_release_held(i, i + 1);
            // As the window thread's loop does, until the program has the click. The
            // program takes a queued press at its next poll, so it finishes at most the
            // wait under way without taking it. A second wait means the click is lost: a
            // marker click (y -1) ends the program's wait and fails the test.
            // The waits are read before got, so that waits the program makes after taking
            // the click are never counted against it.
            const int pushed_at = counting.waits;
            for (bool marked = false; !stop; std::this_thread::yield()) {
                bgi::input().run_due_handlers();
                const int waits_now = counting.waits;
                if (got > i) break;
                if (!marked && waits_now >= pushed_at + 2) {
                    bgi::input().push_mouse(WM_LBUTTONDOWN, 0, -1);
                    marked = true;
                }
            }
        }
    });
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(canvas_pattern::get_click(), (i << 16) + i + 1) << "click " << i;
        ++got;
    }
}

// A quick click that comes while the program is stalled between a poll's press check and
// its release check (a loaded machine, a sanitizer build) reaches getClick whole, however
// long the stall and however many rounds the window thread's loop makes meanwhile. Were
// its release let go first, the poll would take it alone and the next one would drop the
// press as stale. The stall is in the hook, at the quiet point of the first press check's
// empty answer; a lost click shows as the program's next wait, where the window thread
// sends a marker click (y -1) that ends it.
struct StallingHook : bgi::WaitHook {
    // Before the first press check, getClick finds nothing to drop eight times: its stale
    // press, release (looked at, then cleared) and move, nextEvent's stale press and
    // release, and the poll's move.
    static constexpr long kFirstPressCheck = 9;
    std::atomic<bool> stalling{false}, stalled_once{false}, stall_over{false};
    std::atomic<int> waits{0};
    bool idle_blocks() override { return true; }
    void on_wait() override { ++waits; }
    void on_quiet(long points) override {
        if (points != kFirstPressCheck || stalled_once.exchange(true)) return;
        stalling = true;
        while (!stall_over) std::this_thread::yield();
    }
};

TEST_F(TwoThreads, AClickDuringAStalledPollStaysWhole) {
    StallingHook stalling;
    bgi::input().reset(&stalling);
    for (int kind : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) setmousequeuestatus(kind);
    std::atomic<bool> got{false};
    StoppableThread window_thread([&](const std::atomic<bool>& stop) {
        while (!stalling.stalling && !stop) std::this_thread::yield();
        bgi::input().push_mouse(WM_LBUTTONDOWN, 7, 8);
        bgi::input().push_release_held(7, 8);
        // The window loop's rounds while the program stalls: a tenth of a second of them.
        for (int round = 0; round < 100 && !stop; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            bgi::input().run_due_handlers();
        }
        stalling.stall_over = true;
        for (bool marked = false; !stop && !got; std::this_thread::yield()) {
            bgi::input().run_due_handlers();
            if (!marked && stalling.waits > 0) {
                bgi::input().push_mouse(WM_LBUTTONDOWN, 0, -1);
                marked = true;
            }
        }
    });
    EXPECT_EQ(canvas_pattern::get_click(), (7 << 16) + 8);
    got = true;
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
