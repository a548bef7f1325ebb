// damage_region.h: the part of the canvas the next repaint must redraw, as a few boxes.
// Plain geometry: it knows the canvas's size and nothing of pages or sprites.
#pragma once

#include <spritecanvas/common_def.h>

namespace canvas {

// Pixels in b (0 when it is empty).
long long area(const DeviceBox& b);

// Kept as a few boxes, so that a sprite leaving one corner for the other damages the two
// places and not the rectangle between them.
class DamageRegion {
public:
    static constexpr int kMaxBoxes = 4;
    // Two boxes are joined into one when that adds no more pixels than this to repaint:
    // fewer boxes mean fewer sprites painted twice, once in each.
    static constexpr long long kJoinSlack = 4096;

    // The canvas is (0, 0)-(width - 1, height - 1); what lies beyond it is never damaged.
    void setCanvas(int width, int height);
    // Adds the part of b on the canvas, joined with the boxes it costs little to join, and
    // with the one it grows least when there is no room for another box.
    void add(const DeviceBox& b);
    void clear();  // nothing damaged

    int count() const { return count_; }                     // boxes 0 .. count - 1
    const DeviceBox& box(int i) const { return boxes_[i]; }  // (see count)
    long long pixels() const;                                // the boxes' areas added up

private:
    DeviceBox boxes_[kMaxBoxes];
    int count_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace canvas
