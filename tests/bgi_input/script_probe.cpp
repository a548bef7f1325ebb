// script_probe.cpp: a small headless program for the script tests. It opens a 100 x 80
// window as the canvas does and carries out its arguments in order, printing what it got:
//   click  waits for a click as the canvas's getClick does      -> "click X Y"
//   event  waits for any event as the canvas's nextEvent does   -> "press|release|drag X Y"
//                                                                  or "key CODE"
//   poll   one canvas poll, as checkEvent does                  -> "poll none|took"
//   key    getch                                                -> "key CODE"
//   move   polls the move queue alone until a move comes        -> "move X Y"
//   stale  drops a stale release as the canvas does             -> "button up|down"
//   clear  drops a stale press (clearmouseclick)
//   press-comes, release-comes  a press or release at (7, 8) arrives now, between two
//          calls of the program, as one from the window thread can
//   red, white  fill page 0;  delay  delay(1000)                -> "delay CLOCK"
// Then prints "done" and exits with status 3, so a close (status 0) is told apart.
#include <cstdio>
#include <cstring>

#include "canvas_pattern.h"

namespace {
void print_event(const canvas_pattern::Poll& p) {
    if (p.key)
        std::printf("key %d\n", p.ch);
    else
        std::printf("%s %d %d\n", p.drag ? "drag" : p.release ? "release" : "press", p.x, p.y);
}

void fill(unsigned long color) {
    setactivepage(0);
    setbkcolor(color);
    cleardevice();
}
}  // namespace

int main(int argc, char** argv) {
    canvas_pattern::open_window(100, 80);
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!std::strcmp(a, "click")) {
            int code = canvas_pattern::get_click();
            std::printf("click %d %d\n", code / 65536, code % 65536);
        } else if (!std::strcmp(a, "event")) {
            print_event(canvas_pattern::next_event());
        } else if (!std::strcmp(a, "poll")) {
            std::printf("poll %s\n", canvas_pattern::poll().any() ? "took" : "none");
        } else if (!std::strcmp(a, "key")) {
            std::printf("key %d\n", getch());
        } else if (!std::strcmp(a, "move")) {
            int x, y;
            while (!ismouseclick(WM_MOUSEMOVE)) {}
            getmouseclick(WM_MOUSEMOVE, x, y);
            std::printf("move %d %d\n", x, y);
        } else if (!std::strcmp(a, "stale")) {
            canvas_pattern::drop_stale_release();
            std::printf("button %s\n", canvas_pattern::button_down ? "down" : "up");
        } else if (!std::strcmp(a, "clear")) {
            clearmouseclick(WM_LBUTTONDOWN);
        } else if (!std::strcmp(a, "press-comes") || !std::strcmp(a, "release-comes")) {
            bgi_inject_mouse(a[0] == 'p' ? WM_LBUTTONDOWN : WM_LBUTTONUP, 7, 8);
        } else if (!std::strcmp(a, "red") || !std::strcmp(a, "white")) {
            fill(a[0] == 'r' ? COLOR(255, 0, 0) : COLOR(255, 255, 255));
        } else if (!std::strcmp(a, "delay")) {
            delay(1000);
            std::printf("delay %lld\n", bgi_clock_ms());
        } else {
            std::fprintf(stderr, "script_probe: unknown action %s\n", a);
            return 64;
        }
        std::fflush(stdout);
    }
    std::printf("done\n");
    return 3;
}
