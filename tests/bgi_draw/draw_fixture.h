// draw_fixture.h: a headless 400 x 630 window cleared to white with black ink, and pixel
// counting helpers for the drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include <spritecanvas/graphics.h>
#include "bgi_testing.h"

using Points = std::set<std::pair<int, int>>;

class Draw : public ::testing::Test {
protected:
    static constexpr int kW = 400, kH = 630;

    void SetUp() override {
        setenv("BGI_HEADLESS", "1", 1);
        ASSERT_EQ(initwindow(kW, kH, "draw"), 0);
        setbkcolor(WHITE);
        cleardevice();
        setcolor(BLACK);
    }
    void TearDown() override { closegraph(); }

    // Pixels of colour c in the rectangle (x0, y0)-(x1, y1), corners included.
    static int count(unsigned long c, int x0 = 0, int y0 = 0, int x1 = kW - 1, int y1 = kH - 1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += getpixel(x, y) == c;
        return n;
    }
    // Every pixel of the active page that is not the background colour.
    static Points inked(unsigned long background = WHITE) {
        Points p;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (getpixel(x, y) != background) p.insert({x, y});
        return p;
    }
    // The line through the general path: a path of three points, the first repeated, takes
    // no fast path and draws the same pixels (the repeated point is the line's first pixel).
    static void general_line(int x1, int y1, int x2, int y2) {
        const int path[] = {x1, y1, x1, y1, x2, y2};
        drawpoly(3, path);
    }
    static const std::vector<bgi::Pixel>& pixels(int page) {
        return bgi::window().pages[page].pixels;
    }
};
