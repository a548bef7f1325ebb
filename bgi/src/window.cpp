// window.cpp: window lifecycle. For now: the pages only; the backends come next.
#include "page.h"

int initwindow(int width, int height, const char* title, int, int, bool, bool) {
    bgi::Window& w = bgi::window();
    if (w.open) return -1;
    w.title = title ? title : "";
    w.width = width;
    w.height = height;
    for (bgi::Page& p : w.pages) {
        p.width = width;
        p.height = height;
        p.pixels.assign(static_cast<std::size_t>(width) * height, bgi::to_pixel(BLACK));
    }
    w.active = 0;
    w.draw = bgi::DrawState{};
    w.open = true;
    return 0;
}

void closegraph(int) { bgi::window().open = false; }
