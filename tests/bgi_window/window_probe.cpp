// window_probe.cpp: a real-window program for the display tests and the idle measurement.
// Opens a 200 x 150 window titled argv[1] as the canvas does, fills it blue with a white
// block at (120, 0)-(179, 59) whose edges show the scaling's filter, prints "ready",
// then waits for presses on the press queue and keys, and prints each as
// "press X Y OUTER_W OUTER_H" or "key CODE". With a second argument "getclick" it waits
// as the canvas's getClick does instead and prints "click X Y". The keys p and v also
// change what the window shows (see on_key). It ends only when its window is closed.
#include <cstdio>
#include <cstring>

#include "../bgi_input/canvas_pattern.h"

// A 10 x 10 block of colour at (x, y) on the active page, put as an image: unlike the
// other drawing calls, putimage tells the window just the rectangle it wrote.
void block(int x, int y, int colour) {
    static char image[1024];
    const int page = getactivepage();
    setactivepage(2);
    setfillstyle(SOLID_FILL, colour);
    bar(0, 0, 9, 9);
    getimage(0, 0, 9, 9, image);
    setactivepage(page);
    putimage(x, y, image, COPY_PUT);
}

// p: a red bar at (0, 100)-(59, 149), shown, then red shown as hardware colour 1 (dark
// blue), and after that a red block at (70, 100). v: page 1 cleared green becomes the
// visual page, then gets a yellow block at (100, 100).
void on_key(int key) {
    if (key == 'p') {
        setfillstyle(SOLID_FILL, RED);
        bar(0, 100, 59, 149);
        delay(200);
        setpalette(RED, 1);
        block(70, 100, RED);
    } else if (key == 'v') {
        setactivepage(1);
        setbkcolor(GREEN);
        cleardevice();
        setvisualpage(1);
        block(100, 100, YELLOW);
    }
}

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
            const int key = getch();
            on_key(key);
            std::printf("key %d\n", key);
        } else if (ismouseclick(WM_LBUTTONDOWN)) {
            int x, y;
            getmouseclick(WM_LBUTTONDOWN, x, y);
            std::printf("press %d %d %d %d\n", x, y, getwindowwidth(), getwindowheight());
        }
        std::fflush(stdout);
    }
}
