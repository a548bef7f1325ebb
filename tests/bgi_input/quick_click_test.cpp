// quick_click_test.cpp: the window thread's guard for quick clicks. A release that comes
// while its press is still queued stays out of sight until the press is taken or dropped,
// so a poller that checks presses, then releases, takes such a click whole.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "bgi_testing.h"
#include "graphics.h"

namespace {

using std::chrono::milliseconds;
const int D = WM_LBUTTONDOWN, U = WM_LBUTTONUP;

std::vector<std::string> g_calls;
bgi::InputQueues* g_queues = nullptr;
void record_release(int x, int y) {
    g_calls.push_back(std::to_string(x) + "," + std::to_string(y) +
                      (g_queues->has_mouse(U) ? " queued" : " missing"));
}

class QuickClick : public ::testing::Test {
protected:
    void SetUp() override {
        q.reset(nullptr);
        q.set_status(D, true);
        q.set_status(U, true);
        g_calls.clear();
        g_queues = &q;
        q.set_handler(U, record_release);
    }
    bgi::InputQueues q;
    int x = 0, y = 0;
};

TEST_F(QuickClick, ReleaseAppearsWhenItsPressIsTaken) {
    q.push_mouse(D, 1, 2);
    q.push_release_held(1, 2);
    EXPECT_FALSE(q.has_mouse(U)) << "the release must not be seen before its press";
    EXPECT_TRUE(q.release_held_for(milliseconds(10000)));
    ASSERT_TRUE(q.take_mouse(D, x, y));
    ASSERT_TRUE(q.take_mouse(U, x, y)) << "the same poll's release check finds it";
    EXPECT_EQ(x, 1);
    EXPECT_TRUE(g_calls.empty()) << "the handler runs on the window thread, not in take";
    EXPECT_FALSE(q.release_held_for(milliseconds(10000)));
    EXPECT_EQ(g_calls, std::vector<std::string>{"1,2 missing"});  // taken before: gone
}

TEST_F(QuickClick, ReleaseWithoutAQueuedPressIsQueuedAtOnce) {
    q.push_release_held(3, 4);
    EXPECT_EQ(g_calls, std::vector<std::string>{"3,4 queued"});
    ASSERT_TRUE(q.take_mouse(U, x, y));
    EXPECT_EQ(y, 4);
    EXPECT_FALSE(q.release_held_for(milliseconds(0)));
}

TEST_F(QuickClick, DroppingThePressLetsItsReleaseThrough) {
    q.push_mouse(D, 5, 5);
    q.push_release_held(6, 6);
    q.drop_mouse(D);
    EXPECT_TRUE(q.has_mouse(U));
}

TEST_F(QuickClick, HeldTooLongTheReleaseIsQueuedAnyway) {
    q.push_mouse(D, 5, 5);
    q.push_release_held(6, 6);
    EXPECT_TRUE(q.release_held_for(milliseconds(10000)));
    EXPECT_FALSE(q.release_held_for(milliseconds(0)));
    EXPECT_EQ(g_calls, std::vector<std::string>{"6,6 queued"});
    EXPECT_TRUE(q.has_mouse(D)) << "the press stays";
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
