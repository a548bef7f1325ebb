// quick_click_test.cpp: the window thread's guard for quick clicks. A release that comes
// while its press is still queued stays out of sight until the press is taken or dropped,
// so a poller that checks presses, then releases, takes such a click whole; a program that
// reads no presses gets it after a few waits of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <spritecanvas/graphics.h>
#include "bgi_testing.h"

namespace {

const int D = WM_LBUTTONDOWN, U = WM_LBUTTONUP;

// Counts the times the program's thread tells that a held release's handler is due; its
// answers do not sleep, and its waits bring nothing.
struct TellingHook : bgi::WaitHook {
    int told = 0;
    bool idle_blocks() override { return false; }
    void on_wait() override {}
    void on_release_queued() override { ++told; }
};

std::vector<std::string> g_calls;
bgi::InputQueues* g_queues = nullptr;
void record_release(int x, int y) {
    g_calls.push_back(std::to_string(x) + "," + std::to_string(y) +
                      (g_queues->has_mouse(U) ? " queued" : " missing"));
}

class QuickClick : public ::testing::Test {
protected:
    void SetUp() override {
        q.reset(&hook);
        hook.told = 0;
        q.set_status(D, true);
        q.set_status(U, true);
        g_calls.clear();
        g_queues = &q;
        q.set_handler(U, record_release);
    }
    TellingHook hook;
    bgi::InputQueues q;
    int x = 0, y = 0;
};

TEST_F(QuickClick, ReleaseAppearsWhenItsPressIsTaken) {
    q.push_mouse(D, 1, 2);
    q.push_release_held(1, 2);
    EXPECT_FALSE(q.has_mouse(U)) << "the release must not be seen before its press";
    q.run_due_handlers();
    EXPECT_TRUE(g_calls.empty()) << "no handler while the release is held";
    ASSERT_TRUE(q.take_mouse(D, x, y));
    EXPECT_EQ(hook.told, 1) << "the window thread must hear that the handler is due";
    ASSERT_TRUE(q.take_mouse(U, x, y)) << "the same poll's release check finds it";
    EXPECT_EQ(x, 1);
    EXPECT_TRUE(g_calls.empty()) << "the handler runs on the window thread, not in take";
    q.run_due_handlers();
    q.run_due_handlers();                                         // once due, run once
    EXPECT_EQ(g_calls, std::vector<std::string>{"1,2 missing"});  // taken before: gone
}

TEST_F(QuickClick, ReleaseWithoutAQueuedPressIsQueuedAtOnce) {
    q.push_release_held(3, 4);
    EXPECT_EQ(g_calls, std::vector<std::string>{"3,4 queued"});
    ASSERT_TRUE(q.take_mouse(U, x, y));
    EXPECT_EQ(y, 4);
    q.run_due_handlers();
    EXPECT_EQ(g_calls.size(), 1u) << "its handler runs once, when it is pushed";
    EXPECT_EQ(hook.told, 0);
}

TEST_F(QuickClick, DroppingThePressLetsItsReleaseThrough) {
    q.push_mouse(D, 5, 5);
    q.push_release_held(6, 6);
    q.drop_mouse(D);
    EXPECT_EQ(hook.told, 1);
    EXPECT_TRUE(q.has_mouse(U));
}

// A program that reads no presses: each of its quiet points (an answer that finds its
// queue empty, a delay) counts towards letting the release go, and the last one lets it go
// for the next answer, with the press left queued. Taking other input does not start the
// count again.
struct QuietCase {
    const char* name;
    void (*quiet)(bgi::InputQueues& q);
};

const QuietCase kQuietCases[] = {
    {"release checks", [](bgi::InputQueues& q) { EXPECT_FALSE(q.has_mouse(U)); }},
    {"release takes",
     [](bgi::InputQueues& q) {
         int x, y;
         EXPECT_FALSE(q.take_mouse(U, x, y));
     }},
    {"key checks", [](bgi::InputQueues& q) { EXPECT_FALSE(q.has_key()); }},
    {"delays", [](bgi::InputQueues& q) { q.delay_point(); }},
    {"keys taken between delays",
     [](bgi::InputQueues& q) {
         q.push_key('k');
         EXPECT_EQ(q.take_key(), 'k');
         q.delay_point();
     }},
};

TEST_F(QuickClick, AProgramThatReadsNoPressesGetsTheReleaseAfterItsQuietPoints) {
    for (const QuietCase& c : kQuietCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        q.push_mouse(D, 5, 5);
        q.push_release_held(6, 6);
        for (long i = 1; i < bgi::InputQueues::kHoldQuietPoints; ++i) c.quiet(q);
        q.run_due_handlers();
        EXPECT_EQ(hook.told, 0) << "let go too early";
        c.quiet(q);
        EXPECT_EQ(hook.told, 1);
        EXPECT_TRUE(g_calls.empty()) << "the handler runs on the window thread";
        q.run_due_handlers();
        EXPECT_EQ(g_calls, std::vector<std::string>{"6,6 queued"});
        ASSERT_TRUE(q.take_mouse(U, x, y));
        EXPECT_EQ(x, 6);
        EXPECT_TRUE(q.has_mouse(D)) << "the press stays";
    }
}

TEST_F(QuickClick, TheNextPressOrReleaseComesAfterAHeldRelease) {
    q.push_mouse(D, 1, 1);
    q.push_release_held(2, 2);
    q.push_mouse(D, 3, 3);
    q.push_release_held(4, 4);  // held again: presses are still queued
    EXPECT_EQ(g_calls, std::vector<std::string>{"2,2 queued"});
    ASSERT_TRUE(q.take_mouse(U, x, y));
    EXPECT_EQ(x, 2);
    EXPECT_FALSE(q.has_mouse(U));
    ASSERT_TRUE(q.take_mouse(D, x, y));
    ASSERT_TRUE(q.take_mouse(D, x, y));
    ASSERT_TRUE(q.take_mouse(U, x, y));
    EXPECT_EQ(x, 4);
}

TEST_F(QuickClick, MovesDoNotReleaseIt) {
    q.set_status(WM_MOUSEMOVE, true);
    q.push_mouse(D, 1, 1);
    q.push_release_held(2, 2);
    q.push_mouse(WM_MOUSEMOVE, 9, 9);
    EXPECT_FALSE(q.has_mouse(U));
    EXPECT_EQ(q.last_x(), 9);
}

}  // namespace
