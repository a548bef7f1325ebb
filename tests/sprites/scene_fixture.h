// scene_fixture.h: a headless canvas shared by the sprite tests, a sprite that counts the
// repaints, and page read-back helpers. Depends on the canvas and graphics.h.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <spritecanvas/canvas.h>
#include <spritecanvas/graphics.h>
#include <spritecanvas/sprite.h>

constexpr int kWidth = 200;
constexpr int kHeight = 160;
constexpr int kBackgroundPage = 2;

// Every repaint paints every visible registered sprite once: so this sprite's paint count
// is the number of repaints while it exists.
class RepaintCounter : public Sprite {
public:
    RepaintCounter() : Sprite(nullptr) {}
    explicit RepaintCounter(Composite* owner) : Sprite(owner) {}
    void paint(Pose*) override { ++paints; }
    int paints = 0;
};

// A sprite with its protected state in reach.
class OpenSprite : public Sprite {
public:
    using Sprite::color;
    using Sprite::fill;
    using Sprite::max_z_index;
    using Sprite::penIsDown;
    using Sprite::Sprite;
    using Sprite::visible;
    using Sprite::z_index;
};

using Page = std::vector<unsigned long>;

// The visible page, read back pixel by pixel.
inline Page visiblePage() {
    int previous = getactivepage();
    setactivepage(0);
    Page page;
    page.reserve(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) page.push_back(getpixel(x, y));
    setactivepage(previous);
    return page;
}

inline int inkCount(const Page& page) {
    int ink = 0;
    for (unsigned long p : page) ink += p != WHITE;
    return ink;
}

inline unsigned long pixelOf(const Page& page, int x, int y) {
    return page[static_cast<size_t>(y) * kWidth + x];
}

// What the primitives draw straight onto a cleared visible page.
inline Page drawnDirectly(const std::function<void()>& draw) {
    setactivepage(0);
    cleardevice();
    draw();
    return visiblePage();
}

class SceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool open = false;
        if (!open) canvas::initCanvas("test", kWidth, kHeight);
        open = true;
    }

    // Every test starts from an empty scene on a white background.
    void SetUp() override {
        ASSERT_TRUE(canvas::s_sprite.empty());
        canvas::globalRepaintFlag = true;
        setactivepage(kBackgroundPage);
        cleardevice();
        setactivepage(0);
        cleardevice();
    }
};
