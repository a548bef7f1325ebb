// canvas_pattern.h: the canvas's exact calling pattern on the BGI queues (one poll,
// nextEvent, getClick), reproduced so the platform's tests see what the canvas does to it
// without linking the canvas. Depends on graphics.h only.
#pragma once

#include <atomic>
#include <initializer_list>

#include <spritecanvas/graphics.h>

namespace canvas_pattern {

struct Poll {
    bool press = false, release = false, drag = false, key = false;
    int x = -1, y = -1;  // the press, release or drag position taken last (the canvas's record)
    int press_x = -1, press_y = -1;  // the press's own position, kept for the tests
    int ch = 0;
    bool any() const { return press || release || drag || key; }
};

inline std::atomic<bool> button_down{false};
inline std::atomic<int> up_handler_calls{0};  // for the tests
inline void up_handler(int, int) {
    button_down = false;
    ++up_handler_calls;
}

// One poll: drop a move; take a press, a release, a drag while the button is down, a key.
inline Poll poll() {
    Poll p;
    clearmouseclick(WM_MOUSEMOVE);
    if (ismouseclick(WM_LBUTTONDOWN)) {
        getmouseclick(WM_LBUTTONDOWN, p.x, p.y);
        p.press_x = p.x;
        p.press_y = p.y;
        p.press = true;
        button_down = true;
    }
    if (ismouseclick(WM_LBUTTONUP)) {
        button_down = false;
        getmouseclick(WM_LBUTTONUP, p.x, p.y);
        p.release = true;
    }
    if (button_down && ismouseclick(WM_MOUSEMOVE)) {
        int ignored_x, ignored_y;
        getmouseclick(WM_MOUSEMOVE, ignored_x, ignored_y);
        p.x = mousex();
        p.y = mousey();
        registermousehandler(WM_LBUTTONUP, up_handler);
        p.drag = true;
    }
    if (kbhit()) {
        p.ch = getch();
        p.key = true;
    }
    return p;
}

// Drops the oldest queued release as stale; the button is up if there was one.
inline void drop_stale_release() {
    if (ismouseclick(WM_LBUTTONUP)) button_down = false;
    clearmouseclick(WM_LBUTTONUP);
}

inline Poll next_event() {
    clearmouseclick(WM_LBUTTONDOWN);
    drop_stale_release();
    Poll p;
    do p = poll();
    while (!p.any());
    return p;
}

// The click code x * 65536 + y of the next press.
inline int get_click() {
    clearmouseclick(WM_LBUTTONDOWN);
    drop_stale_release();
    clearmouseclick(WM_MOUSEMOVE);
    for (;;) {
        Poll p = next_event();
        if (p.press) return (p.x << 16) + p.y;
    }
}

// Every queue of a new window switched on, as the canvas does.
inline void open_window(int width, int height, const char* title = "test") {
    initwindow(width, height, title, 0, 0, false, true);
    for (int kind : {WM_LBUTTONUP, WM_LBUTTONDOWN, WM_MOUSEMOVE}) setmousequeuestatus(kind, true);
    button_down = false;
}

}  // namespace canvas_pattern
