// damage_region_test.cpp: the damaged region as plain geometry, no window: boxes clipped to
// the canvas, near ones joined, far ones kept apart, and a box that finds no room joined
// with the one it grows least.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "canvas_testing.h"

namespace {

using canvas::DamageRegion;

// Compares x0 first, then y0, so a box at (0,990) sorts before one at (500,500), and that before
// one at (990,0).
bool before(const DeviceBox& a, const DeviceBox& b) {
    return std::tie(a.x0, a.y0, a.x1, a.y1) < std::tie(b.x0, b.y0, b.x1, b.y1);
}

// Sorting makes the comparison independent of the order in which the region holds its boxes after
// joins.
std::vector<DeviceBox> boxesOf(const DamageRegion& region) {
    std::vector<DeviceBox> boxes;
    for (int i = 0; i < region.count(); ++i) boxes.push_back(region.box(i));
    std::sort(boxes.begin(), boxes.end(), before);
    return boxes;
}

// As text, a failed comparison prints the coordinates of both lists.
std::string text(const std::vector<DeviceBox>& boxes) {
    std::string s;
    for (const DeviceBox& b : boxes)
        s += "(" + std::to_string(b.x0) + "," + std::to_string(b.y0) + ")-(" +
             std::to_string(b.x1) + "," + std::to_string(b.y1) + ") ";
    return s;
}

struct Size {
    int width, height;
};

struct RegionCase {
    const char* name;
    Size canvas;
    std::vector<DeviceBox> added;
    std::vector<DeviceBox> expected;  // sorted as boxesOf sorts
};

TEST(DamageRegion, AddsClipsAndJoinsBoxes) {
    const Size small{100, 80}, large{1000, 1000};
    // Corners of the large canvas, each far from the others.
    const DeviceBox a{0, 0, 9, 9}, b{990, 0, 999, 9}, c{0, 990, 9, 999}, d{990, 990, 999, 999};
    // Joined with d, the middle box spans 500 x 500 = 250000 pixels; with b or c it spans 500 x
    // 510 = 255000, and with a 510 x 510 = 260100. Each corner box has 100 pixels, so d grows
    // least.
    const DeviceBox middle{500, 500, 509, 509};
    // Corners are inclusive: the near boxes end at column 9 and start at column 12, so they join
    // across two free columns. In the three-box case the last box covers columns 40 to 209 and
    // overlaps both earlier ones, which lie 150 columns apart.
    const std::vector<RegionCase> cases = {
        {"clipped to the canvas", small, {{-10, -5, 20, 10}}, {{0, 0, 20, 10}}},
        {"off the canvas: nothing", small, {{100, 0, 120, 10}, {-5, -5, -1, -1}}, {}},
        {"an empty box: nothing", small, {DeviceBox::none()}, {}},
        {"everywhere: the whole canvas", small, {DeviceBox::everywhere()}, {{0, 0, 99, 79}}},
        {"near boxes join", small, {{0, 0, 9, 9}, {12, 0, 21, 9}}, {{0, 0, 21, 9}}},
        {"inside another: joined", small, {{0, 0, 50, 50}, {10, 10, 20, 20}}, {{0, 0, 50, 50}}},
        {"far boxes stay apart", large, {a, d}, {a, d}},
        {"a join reaching a third box takes it",
         large,
         {{0, 0, 49, 49}, {200, 0, 249, 49}, {40, 0, 209, 49}},
         {{0, 0, 249, 49}}},
        {"a fifth joins the one it grows least",
         large,
         {a, b, c, d, middle},
         {a, c, {500, 500, 999, 999}, b}},
    };
    for (const RegionCase& t : cases) {
        DamageRegion region;
        region.setCanvas(t.canvas.width, t.canvas.height);
        for (const DeviceBox& box : t.added) region.add(box);
        EXPECT_EQ(text(boxesOf(region)), text(t.expected)) << t.name;
        // Adding up the areas is right only because the expected boxes of a case never overlap; a
        // new case must keep to that.
        long long pixels = 0;
        for (const DeviceBox& box : t.expected) pixels += canvas::area(box);
        EXPECT_EQ(region.pixels(), pixels) << t.name;
    }
}

TEST(DamageRegion, ClearLeavesNothingAndAreaCountsPixels) {
    DamageRegion region;
    region.setCanvas(100, 80);
    region.add({0, 0, 9, 9});
    region.clear();
    EXPECT_EQ(region.count(), 0);
    EXPECT_EQ(region.pixels(), 0);
    // Both corners count, so a box with equal corners is one pixel and {0, 0, 9, 4} is 10 x 5 =
    // 50, while the empty box has to give 0.
    EXPECT_EQ(canvas::area(DeviceBox::none()), 0);
    EXPECT_EQ(canvas::area({3, 3, 3, 3}), 1);
    EXPECT_EQ(canvas::area({0, 0, 9, 4}), 50);
}

}  // namespace
