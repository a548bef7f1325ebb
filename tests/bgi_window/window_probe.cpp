// window_probe.cpp: a real-window program for the display tests and the idle measurement.
// Opens a 200 x 150 window titled argv[1] as the canvas does, fills it blue with a white
// block at (120, 0)-(179, 59) whose edges show the scaling's filter, prints "ready",
// then waits for presses on the press queue and keys, and prints each as
// "press X Y OUTER_W OUTER_H" or "key CODE". With a second argument "getclick" it waits
// as the canvas's getClick does instead and prints "click X Y". It ends only when its
// window is closed.
#include <cstdio>
#include <cstring>

#include "../bgi_input/canvas_pattern.h"

int main(int argc, char** argv) {
    canvas_pattern::open_window(200, 150, argc > 1 ? argv[1] : "window_probe");
    setbkcolor(COLOR(0, 128, 255));
    cleardevice();
    for (int y = 0; y < 60; ++y)
        for (int x = 120; x < 180; ++x) putpixel(x, y, COLOR(255, 255, 255));
    std::printf("ready\n");
    std::fflush(stdout);
    const bool as_canvas = argc > 2 && !std::strcmp(argv[2], "getclick");
    for (;;) {
        if (as_canvas) {
            int code = canvas_pattern::get_click();
            std::printf("click %d %d\n", code / 65536, code % 65536);
        } else if (kbhit()) {
            std::printf("key %d\n", getch());
        } else if (ismouseclick(WM_LBUTTONDOWN)) {
            int x, y;
            getmouseclick(WM_LBUTTONDOWN, x, y);
            std::printf("press %d %d %d %d\n", x, y, getwindowwidth(), getwindowheight());
        }
        std::fflush(stdout);
    }
}
