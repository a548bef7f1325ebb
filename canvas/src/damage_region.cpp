// damage_region.cpp: adding boxes to the damaged region, joining those it pays to join.
#include "damage_region.h"

#include <algorithm>

namespace canvas {

long long area(const DeviceBox& b) {
    // Corners are inclusive, hence the + 1: (0, 0)-(9, 4) holds 10 * 5 = 50 pixels.
    return b.empty() ? 0 : static_cast<long long>(b.x1 - b.x0 + 1) * (b.y1 - b.y0 + 1);
}

void DamageRegion::setCanvas(int width, int height) {
    width_ = width;
    height_ = height;
}

void DamageRegion::add(const DeviceBox& b) {
    // Clipping comes first, so an unbounded box shrinks to the canvas before its area is computed.
    DeviceBox add{std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, width_ - 1),
                  std::min(b.y1, height_ - 1)};
    if (add.empty()) return;
    for (;;) {
        for (int i = 0; i < count_;) {
            const DeviceBox joined = boxes_[i].join(add);
            if (area(joined) > area(boxes_[i]) + area(add) + kJoinSlack) {
                ++i;
                continue;
            }
            add = joined;
            boxes_[i] = boxes_[--count_];
            // The grown box may now be worth joining with boxes already passed over, so the scan
            // restarts; it ends because each join removes a stored box.
            i = 0;
        }
        if (count_ < kMaxBoxes) break;
        int best = 0;
        for (int i = 1; i < count_; ++i)
            if (area(boxes_[i].join(add)) - area(boxes_[i]) <
                area(boxes_[best].join(add)) - area(boxes_[best]))
                best = i;
        // This forced join frees a slot, and the larger box is scanned against the rest before it
        // is stored.
        add = add.join(boxes_[best]);
        boxes_[best] = boxes_[--count_];
    }
    boxes_[count_++] = add;
}

void DamageRegion::clear() { count_ = 0; }

long long DamageRegion::pixels() const {
    long long sum = 0;
    for (int i = 0; i < count_; ++i) sum += area(boxes_[i]);
    return sum;
}

}  // namespace canvas
