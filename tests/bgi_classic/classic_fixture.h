// classic_fixture.h: graphics opened as a classic program opens them (initgraph: 640 x 480,
// black, white ink), and the pixel helpers the classic-call tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include <spritecanvas/graphics.h>
#include "bgi_testing.h"

using Points = std::set<std::pair<int, int>>;

class Classic : public ::testing::Test {
public:
    static constexpr int kW = 640, kH = 480;

protected:
    void SetUp() override {
        setenv("BGI_HEADLESS", "1", 1);
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        ASSERT_EQ(graphresult(), grOk);
    }
    void TearDown() override { closegraph(); }

    // Every page pixel (absolute coordinates) that is not black.
    static Points inked() {
        Points p;
        const bgi::Page& page = bgi::window().pages[bgi::window().active];
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (page.row(y)[x] != bgi::to_pixel(BLACK)) p.insert({x, y});
        return p;
    }
    // The pixel of the active page at absolute (x, y), whatever the viewport.
    static bgi::Pixel at(int x, int y) {
        return bgi::window().pages[bgi::window().active].row(y)[x];
    }
};
