// canvas_fixture.cpp: the shared helpers of the canvas tests.
#include "canvas_fixture.h"

#include <algorithm>

#include "canvas_testing.h"

void Recorder::eraseEntry() { canvas::scene().remove(this); }

void CanvasTest::SetUp() {
    canvas::scene().clear();
    canvas::scene().repaintOn = true;
    canvas::Button_Down = false;
    setbkcolor(WHITE);
    // cleardevice fills with the current background colour, so white must be set before this loop.
    for (int page = 0; page < BGI_PAGES; ++page) clearPage(page);
    // Unread events would carry over into the next test, so each queue is drained until it reports
    // empty.
    for (int kind : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP})
        while (ismouseclick(kind)) clearmouseclick(kind);
    while (kbhit()) getch();
    setactivepage(0);
}

// getpixel reads the active page, so the page is switched for the read and then put back.
unsigned long pixelOn(int page, int x, int y) {
    int active = getactivepage();
    setactivepage(page);
    unsigned long c = getpixel(x, y);
    setactivepage(active);
    return c;
}

Box inkBox(int page, Box region) {
    // Starts inside out, so the first inked pixel sets all four sides. For columns 0..9, left
    // starts at 10 and right at -1, and without ink they stay that way.
    Box box{region.right + 1, region.bottom + 1, region.left - 1, region.top - 1};
    for (int y = region.top; y <= region.bottom; ++y)
        for (int x = region.left; x <= region.right; ++x)
            if (pixelOn(page, x, y) != WHITE) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

std::vector<unsigned long> pixelsOf(int page, Box region) {
    std::vector<unsigned long> out;
    for (int y = region.top; y <= region.bottom; ++y)
        for (int x = region.left; x <= region.right; ++x) out.push_back(pixelOn(page, x, y));
    return out;
}

void clearPage(int page) {
    int active = getactivepage();
    setactivepage(page);
    cleardevice();
    setactivepage(active);
}

// A copy, so a list taken earlier keeps its order when the registry changes.
std::vector<Sprite*> registry() {
    return std::vector<Sprite*>(canvas::s_sprite.begin(), canvas::s_sprite.end());
}
