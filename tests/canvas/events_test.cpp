// events_test.cpp: input tests: polls, stale-event dropping of nextEvent and getClick, echoKey.
// Events are queued before the call that takes them (a headless program that truly waits is ended).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "canvas_fixture.h"

namespace {

// One queued input: a mouse event of a kind, or a key (kind 0).
struct Input {
    int kind, x, y;
};
Input press(int x, int y) { return {WM_LBUTTONDOWN, x, y}; }
Input release(int x, int y) { return {WM_LBUTTONUP, x, y}; }
Input move(int x, int y) { return {WM_MOUSEMOVE, x, y}; }
Input key(char c) { return {0, c, 0}; }

void queue(const std::vector<Input>& inputs) {
    for (const Input& in : inputs) {
        if (in.kind == 0)
            bgi_inject_key(in.x);
        else
            bgi_inject_mouse(in.kind, in.x, in.y);
    }
}

bool queuesEmpty() {
    return !ismouseclick(WM_LBUTTONDOWN) && !ismouseclick(WM_LBUTTONUP) &&
           !ismouseclick(WM_MOUSEMOVE) && !kbhit();
}

XEvent filledRecord() {
    XEvent e;
    e.type = 77;
    e.xkey = {71, 72, 73};
    e.xbutton = {74, 75, 76};
    e.xmotion = {78, 79, 80};
    return e;
}

// One poll: what it takes, in the order press, release, drag, key.
TEST_F(CanvasTest, CheckEventTakesAtMostOneEventOfEachKind) {
    struct Case {
        const char* name;
        bool buttonDown;
        std::vector<Input> inputs;
        bool took;
        int press, release, drag, keyPress, type;
        int bx, by, mx, my;  // xbutton and xmotion positions afterwards
        bool buttonDownAfter;
    };
    const Case cases[] = {
        {"empty", false, {}, false, 0, 0, 0, 0, 77, 75, 76, 79, 80, false},
        {"press", false, {press(5, 6)}, true, 1, 0, 0, 0, 1, 5, 6, 5, 6, true},
        {"press and release",
         false,
         {press(5, 6), release(7, 8)},
         true,
         1,
         2,
         0,
         0,
         2,
         7,
         8,
         7,
         8,
         false},
        {"press and key", false, {press(1, 2), key('x')}, true, 1, 0, 0, 4, 4, 1, 2, 1, 2, true},
        {"move with the button up",
         false,
         {move(3, 3), move(4, 4)},
         false,
         0,
         0,
         0,
         0,
         77,
         75,
         76,
         79,
         80,
         false},
        // The oldest move is dropped first; the drag reports the latest mouse position.
        {"drag", true, {move(1, 1), move(9, 8)}, true, 0, 0, 3, 0, 3, 9, 8, 79, 80, true},
        {"single move while down", true, {move(1, 1)}, false, 0, 0, 0, 0, 77, 75, 76, 79, 80, true},
        {"release and key",
         true,
         {release(4, 5), key('k')},
         true,
         0,
         2,
         0,
         4,
         4,
         4,
         5,
         4,
         5,
         false},
    };
    for (const Case& c : cases) {
        SetUp();
        canvas::Button_Down = c.buttonDown;
        ButtonPress = ButtonRelease = MotionNotify = KeyPress = 9;
        queue(c.inputs);
        XEvent e = filledRecord();
        EXPECT_EQ(canvas::checkEvent(e), c.took) << c.name;
        EXPECT_EQ(ButtonPress, c.press) << c.name;
        EXPECT_EQ(ButtonRelease, c.release) << c.name;
        EXPECT_EQ(MotionNotify, c.drag) << c.name;
        EXPECT_EQ(KeyPress, c.keyPress) << c.name;
        EXPECT_EQ(e.type, c.type) << c.name;
        EXPECT_EQ(e.xbutton.x, c.bx) << c.name;
        EXPECT_EQ(e.xbutton.y, c.by) << c.name;
        EXPECT_EQ(e.xmotion.x, c.mx) << c.name;
        EXPECT_EQ(e.xmotion.y, c.my) << c.name;
        EXPECT_EQ(canvas::Button_Down, c.buttonDownAfter) << c.name;
        EXPECT_EQ(e.xkey.x, 72) << c.name;
        EXPECT_EQ(e.xkey.y, 73) << c.name;
        if (c.inputs.size() == 0) {
            XEvent untouched = filledRecord();
            EXPECT_EQ(std::memcmp(&e, &untouched, sizeof e), 0) << c.name;
        }
    }
}

// Exactly the kind test of the last kind taken is true.
TEST_F(CanvasTest, KindTestsFollowTheLastKindTaken) {
    queue({press(1, 2), key('x')});
    XEvent e{};
    ASSERT_TRUE(canvas::checkEvent(e));
    EXPECT_TRUE(canvas::keyPressEvent(e));
    EXPECT_FALSE(canvas::mouseButtonPressEvent(e));
    EXPECT_FALSE(canvas::mouseButtonReleaseEvent(e));
    EXPECT_FALSE(canvas::mouseDragEvent(e));
    EXPECT_EQ(chr, 'x');

    queue({release(3, 4)});
    ASSERT_TRUE(canvas::checkEvent(e));
    EXPECT_TRUE(canvas::mouseButtonReleaseEvent(e));
    EXPECT_FALSE(canvas::keyPressEvent(e));
    EXPECT_EQ(chr, 'x');  // kept from the poll that took the key
}

TEST_F(CanvasTest, NextEventDropsOneStalePressAndReleaseFirst) {
    queue({press(1, 1), press(2, 2), release(3, 3), release(4, 4), key('q')});
    XEvent e{};
    canvas::nextEvent(e);
    EXPECT_EQ(ButtonPress, 1);
    EXPECT_EQ(ButtonRelease, 2);
    EXPECT_EQ(e.type, 4);
    EXPECT_EQ(e.xbutton.x, 4);
    EXPECT_EQ(chr, 'q');
    EXPECT_TRUE(queuesEmpty());
}

// A release dropped as stale still lifts the button, so the moves after it are no drags
// (a drag would end the wait and let the next nextEvent drop the coming press).
TEST_F(CanvasTest, StaleReleaseLiftsTheButton) {
    queue({press(5, 5)});
    XEvent e{};
    ASSERT_TRUE(canvas::checkEvent(e));
    ASSERT_TRUE(canvas::Button_Down);
    queue({release(5, 5), move(6, 6), move(7, 7), key('k')});
    canvas::nextEvent(e);
    EXPECT_FALSE(canvas::Button_Down);
    EXPECT_EQ(MotionNotify, 0);
    EXPECT_EQ(KeyPress, 4);
}

// getClick drops the oldest press, release and move, nextEvent the next press and
// release; what a poll takes besides the press (a key, a release) is consumed.
TEST_F(CanvasTest, GetClickReturnsTheThirdQueuedPress) {
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        int x, y;
    };
    const Case cases[] = {
        {"three presses", {press(1, 2), press(3, 4), press(5, 6)}, 5, 6},
        {"press and release in one poll",
         {press(1, 1), release(1, 1), press(2, 2), release(2, 2), press(10, 20), release(30, 40)},
         30,
         40},
        {"press at (0, 7)", {press(9, 9), press(9, 9), press(0, 7)}, 0, 7},
        {"key beside the press", {press(9, 9), press(9, 9), key('k'), press(12, 34)}, 12, 34},
        {"moves before the press",
         {move(1, 1), press(9, 9), move(2, 2), press(8, 8), press(399, 629)},
         399,
         629},
    };
    for (const Case& c : cases) {
        SetUp();
        queue(c.inputs);
        int code = canvas::getClick();
        EXPECT_EQ(code, c.x * 65536 + c.y) << c.name;
        EXPECT_EQ(code / 65536, c.x) << c.name;
        EXPECT_EQ(code % 65536, c.y) << c.name;
        EXPECT_FALSE(kbhit()) << c.name;
        EXPECT_FALSE(ismouseclick(WM_LBUTTONDOWN)) << c.name;
    }
}

TEST_F(CanvasTest, CharFromEventPrefersAWaitingKey) {
    chr = 'a';
    XEvent e{};
    EXPECT_EQ(canvas::charFromEvent(e), 'a');
    bgi_inject_key('z');
    EXPECT_EQ(canvas::charFromEvent(e), 'z');
    EXPECT_FALSE(kbhit());
}

// The first echoKey of a run starts at the top-left corner, whatever the cursor held;
// keys then follow each other to the right.
TEST_F(CanvasTest, EchoKeyDrawsKeysInARowFromTheCorner) {
    canvas::flag = 1;
    XEvent e{};
    e.xkey.x = 100;
    e.xkey.y = 100;
    bgi_inject_key('W');
    canvas::echoKey(e);
    bgi_inject_key('i');
    canvas::echoKey(e);
    const int tw = textwidth("W"), ti = textwidth("i");
    EXPECT_EQ(canvas::flag, 0);
    EXPECT_EQ(e.xkey.x, tw + ti);
    EXPECT_EQ(e.xkey.y, 0);

    const Box region{0, 0, 199, 39};
    std::vector<unsigned long> echoed = pixelsOf(0, region);
    clearPage(0);
    canvas::drawText(XPoint{static_cast<short>(tw / 2), 0}, "W", COLOR(0, 0, 255));
    canvas::drawText(XPoint{static_cast<short>(tw + ti / 2), 0}, "i", COLOR(0, 0, 255));
    EXPECT_EQ(echoed, pixelsOf(0, region));
    EXPECT_LE(inkBox(0, region).left, inkBox(0, region).right);
}

}  // namespace
