// canvas_fixture.h: what the canvas tests share: one headless canvas per process, a fixture
// that gives every test white pages, an empty registry and empty input queues, a sprite
// that records its paints, and helpers that read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <spritecanvas/canvas.h>
#include <spritecanvas/graphics.h>
#include <spritecanvas/sprite.h>

// A sprite that counts its paints, appends itself to a shared log, can run a probe while
// it paints, and draws a filled square through drawPolygon when given a size.
class Recorder : public Sprite {
public:
    explicit Recorder(std::vector<const Recorder*>* log = nullptr) : log_(log) {}
    Recorder(std::vector<const Recorder*>* log, Color c, int x, int y, int side)
        : log_(log), squareColor_(c), x_(x), y_(y), side_(side) {}

    void paint(Pose*) override {
        ++paints;
        if (log_) log_->push_back(this);
        if (probe) probe();
        if (side_ > 0) {
            short x0 = static_cast<short>(x_), y0 = static_cast<short>(y_);
            short x1 = static_cast<short>(x_ + side_ - 1), y1 = static_cast<short>(y_ + side_ - 1);
            XPoint square[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            canvas::drawPolygon(square, 4, squareColor_, true, 1, SOLID_LINE);
        }
    }

    // Re-registers the sprite under a new z-index.
    void placeAt(float z) {
        eraseEntry();
        z_index = z;
        canvas::addSprite(this);
    }
    // Changes the z-index behind the registry's back: the entry keeps its old place.
    void changeKeyInPlace(float z) { z_index = z; }
    void eraseEntry();

    int paints = 0;
    std::function<void()> probe;

private:
    std::vector<const Recorder*>* log_;
    Color squareColor_ = BLACK;
    int x_ = 0, y_ = 0, side_ = 0;
};

// Every test starts from white pages, visible page active, an empty registry, repaints on,
// no queued input and the button up.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override;
};

struct Box {
    int left, top, right, bottom;  // inclusive; left > right when empty
};

unsigned long pixelOn(int page, int x, int y);
// The smallest box around the non-white pixels of page inside region.
Box inkBox(int page, Box region);
// The colours of region on page, row by row.
std::vector<unsigned long> pixelsOf(int page, Box region);
void clearPage(int page);
// The registry's entries in order.
std::vector<Sprite*> registry();
