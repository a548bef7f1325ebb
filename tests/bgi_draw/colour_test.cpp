// colour_test.cpp: colour values: COLOR against the palette and the tag rule, the component
// readers, and colours read back from the page with getpixel.
#include "draw_fixture.h"

namespace {

// One palette colour with the components that stand for it. Each row is checked both ways, from
// components to index through COLOR and from index to components through the readers.
struct PaletteEntry {
    unsigned long index;
    int r, g, b;
};

// No two rows share their components, so each triple leads back to a single index. RED is 128, 0,
// 0, which is why full red, 255, 0, 0, is a tagged value in the next test.
const PaletteEntry kPalette[] = {
    {BLACK, 0, 0, 0},
    {BLUE, 0, 0, 128},
    {GREEN, 0, 128, 0},
    {CYAN, 0, 128, 128},
    {RED, 128, 0, 0},
    {MAGENTA, 128, 0, 128},
    {BROWN, 128, 128, 0},
    {LIGHTGRAY, 192, 192, 192},
    {DARKGRAY, 128, 128, 128},
    {LIGHTBLUE, 128, 128, 255},
    {LIGHTGREEN, 128, 255, 128},
    {LIGHTCYAN, 128, 255, 255},
    {LIGHTRED, 255, 128, 128},
    {LIGHTMAGENTA, 255, 128, 255},
    {YELLOW, 255, 255, 0},
    {WHITE, 255, 255, 255},
};

// The tag sits above the 24 bits of the components, so adding them never carries into it. Red is
// the lowest byte: 83, 104, 120 gives kTag + 7891027.
constexpr unsigned long kTag = 0x03000000UL;

TEST(Colour, PaletteComponentsGiveTheIndexAndBack) {
    for (const PaletteEntry& e : kPalette) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(COLOR(e.r, e.g, e.b), e.index);
        EXPECT_EQ(RED_VALUE(e.index), static_cast<unsigned long>(e.r));
        EXPECT_EQ(GREEN_VALUE(e.index), static_cast<unsigned long>(e.g));
        EXPECT_EQ(BLUE_VALUE(e.index), static_cast<unsigned long>(e.b));
    }
}

TEST(Colour, OtherComponentsAreTaggedRgb) {
    struct Case {
        int r, g, b;
        unsigned long value;
    } cases[] = {
        {255, 0, 0, kTag + 255},
        {0, 255, 0, kTag + 255 * 256},
        {0, 0, 255, kTag + 255 * 65536},
        {83, 104, 120, kTag + 120 * 65536 + 104 * 256 + 83},
        {0, 0, 1, kTag + 65536},           // one off BLACK
        {254, 255, 255, kTag + 0xFFFFFE},  // one off WHITE
        {256, 0, 0, BLACK},                // modulo 256
        {-1, -1, 0, YELLOW},               // -1 is 255
        {128 + 512, -256, 128 - 1024, MAGENTA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        const unsigned long v = COLOR(c.r, c.g, c.b);
        EXPECT_EQ(v, c.value);
        // The mask matches COLOR's modulo 256 for negative input too: 128 - 1024 is -896, and -896
        // & 255 is 128.
        EXPECT_EQ(RED_VALUE(v), static_cast<unsigned long>(c.r & 255));
        EXPECT_EQ(GREEN_VALUE(v), static_cast<unsigned long>(c.g & 255));
        EXPECT_EQ(BLUE_VALUE(v), static_cast<unsigned long>(c.b & 255));
    }
}

TEST_F(Draw, GetpixelReadsBackWhatColorGives) {
    // Mixes tagged values with palette colours: getpixel must return the index for the latter, not
    // a tagged form.
    const unsigned long colours[] = {
        COLOR(83, 104, 120), COLOR(255, 0, 0), COLOR(1, 2, 3), YELLOW, LIGHTGRAY, BLACK};
    int x = 0;
    for (unsigned long c : colours) {
        putpixel(x, 7, c);
        EXPECT_EQ(getpixel(x, 7), c) << x;
        ++x;
    }
}

TEST_F(Draw, BareIndexAndItsComponentsDrawTheSamePixel) {
    putpixel(1, 1, 14);
    putpixel(2, 1, COLOR(255, 255, 0));
    // With kW pixels to a row, kW + 1 is pixel (1, 1) and kW + 2 is (2, 1).
    EXPECT_EQ(pixels(0)[kW + 1], pixels(0)[kW + 2]);
    EXPECT_EQ(pixels(0)[kW + 1], 0xFFFFFF00u);  // opaque yellow, ARGB
    EXPECT_EQ(getpixel(1, 1), static_cast<unsigned long>(YELLOW));
}

TEST_F(Draw, PixelFormatIsOpaqueArgb) {
    putpixel(0, 0, COLOR(0x12, 0x34, 0x56));
    // The page keeps red above blue, the reverse of COLOR's order, and three different components
    // would show a swap.
    EXPECT_EQ(pixels(0)[0], 0xFF123456u);
}

}  // namespace
