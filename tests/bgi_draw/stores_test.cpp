// stores_test.cpp: both builds of the pixel stores that fills and glyphs end in (four pixels
// at a store, and eight where the processor has AVX2) against pixel-by-pixel references, at
// every width and column offset a fill or a glyph can have, with guard pixels around that
// must stay untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "bgi_testing.h"

namespace {

constexpr bgi::Pixel kGuard = 0x12345678, kInk = 0xFF102030, kPaper = 0xFFF0E0D0;
constexpr std::size_t kStride = 40, kRows = 18;

class Stores : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        stores = GetParam() ? bgi::eight_pixel_stores() : &bgi::kFourPixelStores;
        if (!stores) GTEST_SKIP() << "this processor has no AVX2: only the four-pixel build runs";
    }
    const bgi::Stores* stores = nullptr;
    std::vector<bgi::Pixel> page = std::vector<bgi::Pixel>(kStride * kRows, kGuard);
    bgi::Pixel* at(std::size_t row, std::size_t column) { return &page[row * kStride + column]; }
};

TEST_P(Stores, FillWritesExactlyItsBlock) {
    for (std::size_t left = 0; left < 4; ++left)
        for (std::size_t n = 4; n + left + 1 < kStride; ++n) {
            SCOPED_TRACE(testing::Message() << "left " << left << ", " << n << " pixels");
            std::fill(page.begin(), page.end(), kGuard);
            stores->fill(at(1, left), n, 3, kStride, kInk);
            for (std::size_t y = 0; y < kRows; ++y)
                for (std::size_t x = 0; x < kStride; ++x) {
                    const bool in = y >= 1 && y <= 3 && x >= left && x < left + n;
                    ASSERT_EQ(*at(y, x), in ? kInk : kGuard) << x << "," << y;
                }
        }
}

// Random masks inked in some of the rows (blank in the others, as the font's are), every
// column range lo..lo+n-1 of a 16-bit row and every room from n up: the glyph's columns
// are ink exactly at its set bits, paper elsewhere; columns from room on and the rows
// around stay untouched.
TEST_P(Stores, GlyphWritesItsBitsAndNothingBeyondItsRoom) {
    std::mt19937 random(7);
    const std::size_t inks[][2] = {{0, 16}, {3, 12}, {0, 0}, {16, 16}, {5, 6}};
    for (const auto& [first, end] : inks) {
        std::uint16_t masks[16];
        for (std::size_t r = 0; r < 16; ++r)
            masks[r] = r >= first && r < end ? static_cast<std::uint16_t>(random()) : 0;
        for (int lo = 0; lo < 16; ++lo)
            for (int n = 1; lo + n <= 16; ++n)
                for (int room = n; room <= 16; ++room) {
                    SCOPED_TRACE(testing::Message()
                                 << "ink rows " << first << ".." << end << ", columns " << lo << "+"
                                 << n << ", room " << room);
                    std::fill(page.begin(), page.end(), kGuard);
                    stores->glyph(at(1, 3), kStride, masks, 16, first, end, lo, n, room, kInk,
                                  kPaper);
                    for (std::size_t y = 0; y < kRows; ++y)
                        for (std::size_t x = 0; x < kStride; ++x) {
                            const int row = static_cast<int>(y) - 1, col = static_cast<int>(x) - 3;
                            const bool in_rows = row >= 0 && row < 16;
                            if (in_rows && col >= n && col < room) continue;  // free to write
                            bgi::Pixel want = kGuard;
                            if (in_rows && col >= 0 && col < n)
                                want = (masks[row] >> (lo + col) & 1) ? kInk : kPaper;
                            ASSERT_EQ(*at(y, x), want) << x << "," << y;
                        }
                }
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, Stores, ::testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "EightPixels" : "FourPixels";
                         });

}  // namespace
