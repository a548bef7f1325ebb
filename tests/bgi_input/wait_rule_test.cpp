// wait_rule_test.cpp: when the queues tell the backend that the program waits for input:
// only after many empty answers in a row with nothing taken between them, never for the
// few empty answers of a poll that is about to return a click.
#include <gtest/gtest.h>

#include <string>

#include "bgi_testing.h"
#include "canvas_pattern.h"

namespace {

// Counts waits; optionally queues a key at each, as a script would.
struct CountingHook : bgi::WaitHook {
    bgi::InputQueues* queues = nullptr;
    int waits = 0;
    int key_at_wait = 0;
    bool idle_blocks() override { return false; }
    void on_wait() override {
        ++waits;
        if (key_at_wait) queues->push_key(key_at_wait);
    }
};

// A program's dealings with the queues, one letter each:
//   e  an answer that finds the asked queue empty     n  an answer that finds an event
//   t  an event pushed and taken                      c  a clear of an empty queue
//   x  a clear that drops an event                    E  kWaitAnswers - 1 letters 'e'
struct WaitCase {
    const char* name;
    const char* program;
    int waits;
};

const WaitCase kWaitCases[] = {
    {"a few polls on empty queues are no wait", "eeeeeeeeeeee", 0},
    {"just short of the count", "E", 0},
    {"the count makes one wait", "Ee", 1},
    {"and starts again after it", "EeEe", 2},
    {"a take resets the count", "EtE", 0},
    {"a clear that drops an event resets it", "ExE", 0},
    {"a clear of an empty queue does not", "Ece", 1},
    {"an answer that finds an event does not", "Ene", 1},
};

TEST(WaitRule, CountsEmptyAnswersBetweenTakes) {
    for (const WaitCase& c : kWaitCases) {
        SCOPED_TRACE(c.name);
        bgi::InputQueues q;
        CountingHook hook;
        hook.queues = &q;
        q.reset(&hook);
        q.set_status(WM_LBUTTONDOWN, true);
        q.set_status(WM_LBUTTONUP, true);
        q.push_mouse(WM_LBUTTONUP, 0, 0);  // stays queued for 'n'
        int x, y;
        for (const char* p = c.program; *p; ++p) {
            switch (*p) {
                case 'E':
                    for (int i = 1; i < bgi::InputQueues::kWaitAnswers; ++i)
                        ASSERT_FALSE(q.has_mouse(WM_LBUTTONDOWN));
                    break;
                case 'e':
                    ASSERT_FALSE(q.has_mouse(WM_LBUTTONDOWN));
                    break;
                case 'n':
                    ASSERT_TRUE(q.has_mouse(WM_LBUTTONUP));
                    break;
                case 'c':
                    q.drop_mouse(WM_LBUTTONDOWN);
                    break;
                case 't':
                    q.push_mouse(WM_LBUTTONDOWN, 1, 1);
                    ASSERT_TRUE(q.take_mouse(WM_LBUTTONDOWN, x, y));
                    break;
                case 'x':
                    q.push_mouse(WM_LBUTTONDOWN, 1, 1);
                    q.drop_mouse(WM_LBUTTONDOWN);
                    break;
            }
        }
        EXPECT_EQ(hook.waits, c.waits);
    }
}

TEST(WaitRule, EveryKindOfEmptyAnswerCounts) {
    bgi::InputQueues q;
    CountingHook hook;
    q.reset(&hook);
    int x, y;
    for (int i = 0; i < bgi::InputQueues::kWaitAnswers; ++i) {
        switch (i % 3) {
            case 0:
                q.has_mouse(WM_MOUSEMOVE);
                break;
            case 1:
                q.take_mouse(WM_LBUTTONDOWN, x, y);
                break;
            case 2:
                q.has_key();
                break;
        }
    }
    EXPECT_EQ(hook.waits, 1);
}

TEST(WaitRule, TheInputAWaitBringsIsAnsweredAtOnce) {
    bgi::InputQueues q;
    CountingHook hook;
    hook.queues = &q;
    hook.key_at_wait = 'k';
    q.reset(&hook);
    for (int i = 1; i < bgi::InputQueues::kWaitAnswers; ++i) ASSERT_FALSE(q.has_key());
    EXPECT_TRUE(q.has_key()) << "the answer that makes the wait sees what it brought";
    EXPECT_EQ(q.take_key(), 'k');
    EXPECT_EQ(hook.waits, 1);
}

TEST(WaitRule, GetchOnAnEmptyQueueIsAWaitOfItsOwn) {
    bgi::InputQueues q;
    CountingHook hook;
    hook.queues = &q;
    hook.key_at_wait = 'g';
    q.reset(&hook);
    EXPECT_EQ(q.take_key(), 'g');
    EXPECT_EQ(hook.waits, 1);
    q.push_key('h');
    EXPECT_EQ(q.take_key(), 'h');
    EXPECT_EQ(hook.waits, 1) << "a queued key needs no wait";
}

TEST(WaitRule, NoWindowMeansNoWaitAndNoKey) {
    bgi::InputQueues q;
    q.reset(nullptr);
    for (int i = 0; i < 2 * bgi::InputQueues::kWaitAnswers; ++i) ASSERT_FALSE(q.has_key());
    EXPECT_EQ(q.take_key(), 0);
}

}  // namespace
