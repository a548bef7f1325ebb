// events.cpp: input events and clicks, read from the BGI library's queues, which its
// window thread fills. A poll takes at most one event of each kind, in the order press,
// release, drag, key. Waiting is a tight loop of polls: the library's queue calls are what
// keep it from burning the processor. Before initCanvas, and after closeCanvas, there are
// no queues to wait on (a wait would spin for ever), so every call that reads input ends
// the program there, as any use of the canvas before initCanvas does.
#include <spritecanvas/canvas.h>

#include <string>

#include <spritecanvas/graphics.h>
#include "scene.h"

int ButtonPress = 0, ButtonRelease = 0, MotionNotify = 0, KeyPress = 0;
char chr = 0;

namespace canvas {

std::atomic<bool> Button_Down{false};
int flag = 1;

namespace {

bool requireInput() { return scene().require(Scene::Need::window); }

void poll(XEvent& event) {
    ButtonPress = ButtonRelease = MotionNotify = KeyPress = 0;
    clearmouseclick(WM_MOUSEMOVE);
    if (ismouseclick(WM_LBUTTONDOWN)) {
        ButtonPress = 1;
        event.type = 1;
        getmouseclick(WM_LBUTTONDOWN, event.xbutton.x, event.xbutton.y);
        event.xmotion.x = event.xbutton.x;
        event.xmotion.y = event.xbutton.y;
        Button_Down = true;
    }
    if (ismouseclick(WM_LBUTTONUP)) {
        Button_Down = false;
        ButtonRelease = 2;
        event.type = 2;
        getmouseclick(WM_LBUTTONUP, event.xbutton.x, event.xbutton.y);
        event.xmotion.x = event.xbutton.x;
        event.xmotion.y = event.xbutton.y;
    }
    if (Button_Down && ismouseclick(WM_MOUSEMOVE)) {
        MotionNotify = 3;
        event.type = 3;
        int x, y;
        getmouseclick(WM_MOUSEMOVE, x, y);
        event.xbutton.x = mousex();
        event.xbutton.y = mousey();
        registermousehandler(WM_LBUTTONUP, Up_handler);
    }
    if (kbhit()) {
        chr = static_cast<char>(getch());
        KeyPress = 4;
        event.type = 4;
    }
}

bool tookEvent() { return ButtonPress || ButtonRelease || MotionNotify || KeyPress; }

// Drops the oldest queued release as stale. The button is up all the same: were the flag
// left set, every later move would count as a drag, a drag ends nextEvent's wait, and the
// next nextEvent would then drop the player's fresh press as stale.
void dropStaleRelease() {
    if (ismouseclick(WM_LBUTTONUP)) Button_Down = false;
    clearmouseclick(WM_LBUTTONUP);
}

}  // namespace

void nextEvent(XEvent& event) {
    if (!requireInput()) return;
    clearmouseclick(WM_LBUTTONDOWN);
    dropStaleRelease();
    do {
        poll(event);
    } while (!tookEvent());
}

bool checkEvent(XEvent& event) {
    if (!requireInput()) return false;
    poll(event);
    return tookEvent();
}

bool mouseButtonPressEvent(XEvent& event) { return event.type == ButtonPress; }
bool mouseButtonReleaseEvent(XEvent& event) { return event.type == ButtonRelease; }
bool mouseDragEvent(XEvent& event) { return event.type == MotionNotify; }
bool keyPressEvent(XEvent& event) { return event.type == KeyPress; }

char charFromEvent(XEvent&) {
    if (!requireInput()) return chr;
    return kbhit() ? static_cast<char>(getch()) : chr;
}

// Keys follow each other to the right along one line, from the top-left corner.
void echoKey(XEvent& event) {
    if (!requireInput()) return;
    char c = charFromEvent(event);
    int tw = textWidth(c);
    if (flag == 1) {
        event.xkey.x = 0;
        event.xkey.y = 0;
        flag = 0;
    }
    const int x = event.xkey.x + tw / 2;  // whole pixels
    drawText(static_cast<float>(x), static_cast<float>(event.xkey.y), std::string(1, c),
             COLOR(0, 0, 255));
    event.xkey.x += tw;
}

// Stale input first goes: the oldest queued press, release and move here, the next press
// and release in nextEvent. Whatever else arrives before a press is consumed.
int getClick() {
    if (!requireInput()) return 0;
    clearmouseclick(WM_LBUTTONDOWN);
    dropStaleRelease();
    clearmouseclick(WM_MOUSEMOVE);
    XEvent event{};
    do {
        nextEvent(event);
    } while (!ButtonPress);
    return event.xbutton.x * 65536 + event.xbutton.y;
}

void Up_handler(int, int) { Button_Down = false; }

}  // namespace canvas
