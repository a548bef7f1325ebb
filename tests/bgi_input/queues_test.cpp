// queues_test.cpp: the mouse and key queues through the BGI functions, headless: kinds,
// oldest first, clear takes one, handlers after queuing, (-1, -1) when empty, the cap,
// the window's lifecycle and the virtual clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <spritecanvas/graphics.h>
#include "bgi_testing.h"

namespace {

// Checks the queue calls on a single thread: each test in this fixture opens a real 64 x 48
// headless window, injects events by hand and reads them back through the BGI functions. SetUp
// opens the window and switches the three mouse queues on, and TearDown closes it, because
// initwindow refuses a second window while one is open. The table test sends its cases through one
// window, so a case has to leave the queues as empty as it found them. The last test stays outside
// the fixture because it needs no window to be open.
class Headless : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("BGI_HEADLESS", "1", 1);
        // A script inherited from the environment would deliver events of its own among the
        // injected ones.
        unsetenv("BGI_SCRIPT");
        // A fatal failure here makes gtest skip the test body, so no test runs without its window.
        ASSERT_EQ(initwindow(64, 48, "queues"), 0);
        // An event of a kind that is switched off is not queued, so the tests need all three on.
        for (int kind : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) setmousequeuestatus(kind);
    }
    void TearDown() override { closegraph(); }
};

// One step on the queues: inject an event, take one (expecting a position), drop one, or
// ask whether one is queued (expecting the answer).
struct Step {
    enum Op { Inject, Take, Clear, Has } op;
    int kind;
    int x = 0, y = 0;     // Inject: the position; Take: the expected one
    bool queued = false;  // Has: the expected answer
};

// The steps run in order on the same queues, so each expectation depends on the steps before it.
struct QueueCase {
    const char* name;
    std::vector<Step> steps;
};

const int D = WM_LBUTTONDOWN, U = WM_LBUTTONUP, M = WM_MOUSEMOVE;

// In "clear drops exactly the oldest", 1, 2 and 3 go in, the first clear removes 1, the take gets
// 2, and 3 is still there for the second clear. The third clear meets an empty queue and must do
// nothing. Has steps that expect true carry 0, 0 only to reach the last field.
const QueueCase kQueueCases[] = {
    {"empty kind answers no and (-1, -1)",
     {{Step::Has, D}, {Step::Take, D, -1, -1}, {Step::Take, U, -1, -1}}},
    {"oldest first within a kind, kinds apart",
     {{Step::Inject, D, 1, 2},
      {Step::Inject, D, 3, 4},
      {Step::Inject, U, 5, 6},
      {Step::Take, D, 1, 2},
      {Step::Take, U, 5, 6},
      {Step::Take, D, 3, 4},
      {Step::Take, D, -1, -1}}},
    {"an event is queued under its own kind only",
     {{Step::Inject, M, 7, 8},
      {Step::Has, D},
      {Step::Has, U},
      {Step::Has, M, 0, 0, true},
      {Step::Take, M, 7, 8}}},
    {"clear drops exactly the oldest",
     {{Step::Inject, D, 1, 1},
      {Step::Inject, D, 2, 2},
      {Step::Inject, D, 3, 3},
      {Step::Clear, D},
      {Step::Take, D, 2, 2},
      {Step::Has, D, 0, 0, true},
      {Step::Clear, D},
      {Step::Has, D},
      {Step::Clear, D},
      {Step::Take, D, -1, -1}}},
    {"clear of one kind leaves the others",
     {{Step::Inject, D, 1, 1},
      {Step::Inject, U, 2, 2},
      {Step::Clear, U},
      {Step::Take, D, 1, 1},
      {Step::Has, U}}},
    {"kinds outside 512-514 have no queue",
     {{Step::Inject, 515, 1, 1},
      {Step::Inject, 0, 1, 1},
      {Step::Has, 515},
      {Step::Take, 515, -1, -1},
      {Step::Clear, 515},
      {Step::Has, D}}},
};

TEST_F(Headless, QueueSemantics) {
    for (const QueueCase& c : kQueueCases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            // 99 is neither an expected position nor -1, so a take from an empty queue passes only
            // if getmouseclick really writes -1 to both.
            int x = 99, y = 99;
            switch (s.op) {
                case Step::Inject:
                    bgi_inject_mouse(s.kind, s.x, s.y);
                    break;
                case Step::Clear:
                    clearmouseclick(s.kind);
                    break;
                case Step::Has:
                    EXPECT_EQ(ismouseclick(s.kind), s.queued);
                    break;
                case Step::Take:
                    getmouseclick(s.kind, x, y);
                    EXPECT_EQ(x, s.x);
                    EXPECT_EQ(y, s.y);
                    break;
            }
        }
        // Fatal, unlike the checks above: a leftover event would be taken by the next case and
        // make it fail for the wrong reason.
        for (int kind : {M, D, U}) ASSERT_FALSE(ismouseclick(kind)) << "case left events";
    }
}

TEST_F(Headless, KindSwitchedOffIsNotQueuedButMovesTheMouse) {
    setmousequeuestatus(WM_MOUSEMOVE, false);
    bgi_inject_mouse(WM_MOUSEMOVE, 11, 12);
    EXPECT_FALSE(ismouseclick(WM_MOUSEMOVE));
    EXPECT_EQ(mousex(), 11);
    EXPECT_EQ(mousey(), 12);
    setmousequeuestatus(WM_MOUSEMOVE, true);
    bgi_inject_mouse(WM_MOUSEMOVE, 13, 14);
    EXPECT_TRUE(ismouseclick(WM_MOUSEMOVE));
}

TEST_F(Headless, MousePositionIsTheLatestEventOfAnyKind) {
    bgi_inject_mouse(WM_LBUTTONDOWN, 1, 2);
    bgi_inject_mouse(WM_MOUSEMOVE, 30, 40);
    bgi_inject_mouse(WM_LBUTTONUP, 5, 6);
    EXPECT_EQ(mousex(), 5);
    EXPECT_EQ(mousey(), 6);
    int x, y;
    getmouseclick(WM_LBUTTONDOWN, x, y);  // taking an old event does not move the mouse
    EXPECT_EQ(mousex(), 5);
}

// The handler sees its event already queued, runs for every later event of its kind and
// for no other kind; registering null removes it.
std::vector<std::string> g_handled;
// Takes the release from inside the handler, so the entry shows both positions: "3,4 queued 3,4"
// when queuing came first, "3,4 missing -1,-1" if the handler ran too early.
void recording_handler(int x, int y) {
    int qx = -1, qy = -1;
    bool queued = ismouseclick(WM_LBUTTONUP);
    if (queued) getmouseclick(WM_LBUTTONUP, qx, qy);
    g_handled.push_back(std::to_string(x) + "," + std::to_string(y) +
                        (queued ? " queued " : " missing ") + std::to_string(qx) + "," +
                        std::to_string(qy));
}

TEST_F(Headless, HandlerRunsAfterItsEventIsQueued) {
    g_handled.clear();
    bgi_inject_mouse(WM_LBUTTONUP, 1, 1);  // before registration: no call
    // Without this the handler's first take would get the older release and record "3,4 queued
    // 1,1".
    clearmouseclick(WM_LBUTTONUP);
    registermousehandler(WM_LBUTTONUP, recording_handler);
    bgi_inject_mouse(WM_LBUTTONUP, 3, 4);
    bgi_inject_mouse(WM_LBUTTONDOWN, 5, 6);
    bgi_inject_mouse(WM_LBUTTONUP, 7, 8);
    registermousehandler(WM_LBUTTONUP, nullptr);
    bgi_inject_mouse(WM_LBUTTONUP, 9, 9);
    EXPECT_EQ(g_handled, (std::vector<std::string>{"3,4 queued 3,4", "7,8 queued 7,8"}));
}

TEST_F(Headless, KeysComeOutInOrderWithTheirCodes) {
    EXPECT_FALSE(kbhit());
    const int keys[] = {'a', 'Z', ' ', 13, 8, 27};
    for (int k : keys) bgi_inject_key(k);
    for (int k : keys) {
        // Must be fatal: getch on an empty queue waits, and a headless wait with no script closes
        // the program.
        ASSERT_TRUE(kbhit());
        EXPECT_EQ(getch(), k);
    }
    EXPECT_FALSE(kbhit());
}

TEST_F(Headless, FullQueueDropsTheOldest) {
    const int extra = 10;
    const int total = static_cast<int>(bgi::InputQueues::kQueueCap) + extra;
    // Each position encodes its serial number, so y * 64 + x gives it back: event 74 is (10, 1).
    for (int i = 0; i < total; ++i) bgi_inject_mouse(WM_LBUTTONDOWN, i % 64, i / 64);
    for (int i = 0; i < total; ++i) bgi_inject_key(i);
    int count = 0, x, y;
    getmouseclick(WM_LBUTTONDOWN, x, y);
    // Events 0 to 9 were pushed out, so the oldest one left is number 10.
    EXPECT_EQ(y * 64 + x, extra);
    // Starts at 1 for the press already taken above; x and y end up holding the newest press.
    for (count = 1; ismouseclick(WM_LBUTTONDOWN); ++count) getmouseclick(WM_LBUTTONDOWN, x, y);
    EXPECT_EQ(count, static_cast<int>(bgi::InputQueues::kQueueCap));
    EXPECT_EQ(y * 64 + x, total - 1);
    EXPECT_EQ(getch(), extra);
}

TEST_F(Headless, DelayAdvancesTheVirtualClockOnly) {
    EXPECT_TRUE(bgi_headless());
    long long start = bgi_clock_ms();
    delay(1500);
    EXPECT_EQ(bgi_clock_ms() - start, 1500);
    // A negative delay must not turn the clock back.
    delay(-5);
    EXPECT_EQ(bgi_clock_ms() - start, 1500);
    delay(60000);
    EXPECT_EQ(bgi_clock_ms() - start, 61500);
}

TEST_F(Headless, WindowSizeIsTheDrawingArea) {
    EXPECT_EQ(getwindowwidth(), 64);
    EXPECT_EQ(getwindowheight(), 48);
}

TEST_F(Headless, ReopeningGivesAFreshWindow) {
    EXPECT_EQ(initwindow(10, 10), -1) << "a second window while one is open";
    // Leaves a press, a key and 100 ms on the clock, none of which may reach the next window.
    bgi_inject_mouse(WM_LBUTTONDOWN, 1, 1);
    bgi_inject_key('q');
    delay(100);
    closegraph();
    ASSERT_EQ(initwindow(32, 16), 0);
    setmousequeuestatus(WM_LBUTTONDOWN);
    EXPECT_FALSE(ismouseclick(WM_LBUTTONDOWN));
    EXPECT_FALSE(kbhit());
    EXPECT_EQ(bgi_clock_ms(), 0);
    EXPECT_EQ(getwindowwidth(), 32);
}

// With the fixture's window open, every call would return -1 whatever the size, and the test would
// prove nothing.
TEST(HeadlessWindow, RefusesSizesThatMakeNoPage) {
    setenv("BGI_HEADLESS", "1", 1);
    unsetenv("BGI_SCRIPT");
    const int sizes[][2] = {{0, 10}, {10, 0}, {-1, 10}, {10, -630}, {20000, 10}, {10, 20000}};
    for (const auto& s : sizes) {
        EXPECT_EQ(initwindow(s[0], s[1]), -1) << s[0] << " x " << s[1];
        EXPECT_EQ(getmaxx(), 0);
    }
}

}  // namespace
