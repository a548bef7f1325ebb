// fill_test.cpp: every fill pattern's 8 x 8 tile, laid from the page's corner through each
// filling call, the user's tile, and floodfill: whole pages, borders, seeds on the border,
// patterns holding the border colour, and areas that wind.
#include <array>
#include <cstdint>

#include "classic_fixture.h"

namespace {

// The tiles as the fill patterns are documented: one row a byte, the top bit the left column.
const std::array<std::array<std::uint8_t, 8>, USER_FILL> kTiles = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // EMPTY_FILL: background
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SOLID_FILL
    {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // LINE_FILL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LTSLASH_FILL
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},  // SLASH_FILL
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},  // BKSLASH_FILL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // LTBKSLASH_FILL
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // HATCH_FILL
    {0x81, 0xC3, 0x66, 0x3C, 0x18, 0x3C, 0x66, 0xC3},  // XHATCH_FILL
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // INTERLEAVE_FILL
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // WIDE_DOT_FILL
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // CLOSE_DOT_FILL
}};

class Fills : public Classic {
protected:
    void SetUp() override {
        Classic::SetUp();
        setbkcolor(BLUE);
        cleardevice();
    }
    // Checks that columns x0..x1 of rows y0..y1 hold the tile, set bits in ink.
    static void expect_tiled(const std::uint8_t* tile, unsigned long ink, int x0, int y0, int x1,
                             int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const bool set = tile[y % 8] >> (7 - x % 8) & 1;
                ASSERT_EQ(at(x, y), bgi::to_pixel(set ? ink : static_cast<unsigned long>(BLUE)))
                    << x << "," << y;
            }
    }
};

TEST_F(Fills, EveryPatternLaysItsTileThroughEveryFillingCall) {
    // bar, a floodfill of a framed area, and fillpoly's inside, each at odd offsets from
    // the tile grid: the tile stays anchored to the page.
    for (int pattern = EMPTY_FILL; pattern < USER_FILL; ++pattern) {
        SCOPED_TRACE(pattern);
        setfillstyle(pattern, YELLOW);
        fillsettingstype f{};
        getfillsettings(&f);
        EXPECT_EQ(f.pattern, pattern);
        EXPECT_EQ(f.color, YELLOW);
        cleardevice();
        bar(3, 5, 42, 37);
        expect_tiled(kTiles[pattern].data(), YELLOW, 3, 5, 42, 37);

        setcolor(WHITE);
        rectangle(99, 99, 140, 130);
        floodfill(120, 115, WHITE);
        expect_tiled(kTiles[pattern].data(), YELLOW, 100, 100, 139, 129);

        const int square[] = {200, 201, 251, 201, 251, 240, 200, 240};
        fillpoly(4, square);
        expect_tiled(kTiles[pattern].data(), YELLOW, 201, 202, 250, 239);
    }
}

TEST_F(Fills, UserTileIsTheCallersAndStaysAfterStyleChanges) {
    const char tile[8] = {'\x81', 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, '\x81'};
    setfillpattern(tile, LIGHTRED);
    fillsettingstype f{};
    getfillsettings(&f);
    EXPECT_EQ(f.pattern, USER_FILL);
    bar(0, 0, 31, 15);
    expect_tiled(reinterpret_cast<const std::uint8_t*>(tile), LIGHTRED, 0, 0, 31, 15);
    setfillstyle(SOLID_FILL, RED);
    char back[8] = {};
    getfillpattern(back);
    EXPECT_EQ(std::string(back, 8), std::string(tile, 8));
    setfillstyle(USER_FILL, RED);  // chosen through setfillpattern only
    EXPECT_EQ(graphresult(), grError);
    setfillpattern(nullptr, RED);
    EXPECT_EQ(graphresult(), grError);
    getfillsettings(&f);
    EXPECT_EQ(f.pattern, SOLID_FILL);
}

TEST_F(Fills, FloodfillOfAWholeEmptyPageOnEveryPage) {
    setfillstyle(SOLID_FILL, GREEN);
    for (int page = 0; page < BGI_PAGES; ++page) {
        setactivepage(page);
        cleardevice();
        floodfill(kW - 1, kH - 1, WHITE);
        const bgi::Page& p = bgi::window().pages[page];
        for (bgi::Pixel px : p.pixels) ASSERT_EQ(px, bgi::to_pixel(GREEN));
    }
}

TEST_F(Fills, FloodfillStopsAtTheBorderAndFillsOverOtherColours) {
    setcolor(WHITE);
    circle(320, 240, 100);
    putpixel(320, 240, RED);  // another colour inside is filled over
    setcolor(LIGHTGREEN);
    line(0, 10, kW - 1, 10);  // a line of another colour outside
    setfillstyle(SOLID_FILL, YELLOW);
    floodfill(320, 240, WHITE);
    EXPECT_EQ(at(320, 240), bgi::to_pixel(YELLOW));
    EXPECT_EQ(at(320, 141), bgi::to_pixel(YELLOW));
    EXPECT_EQ(at(320, 140), bgi::to_pixel(WHITE));
    EXPECT_EQ(at(320, 139), bgi::to_pixel(BLUE));
    EXPECT_EQ(at(5, 5), bgi::to_pixel(BLUE));
    // From outside: everything but the circle's inside and its border, across the line.
    setfillstyle(SOLID_FILL, CYAN);
    floodfill(0, 0, WHITE);
    EXPECT_EQ(at(0, 479), bgi::to_pixel(CYAN));
    EXPECT_EQ(at(100, 10), bgi::to_pixel(CYAN));
    EXPECT_EQ(at(320, 240), bgi::to_pixel(YELLOW));
}

TEST_F(Fills, FloodfillFromASeedOnTheBorderFillsNothing) {
    setcolor(WHITE);
    rectangle(10, 10, 50, 50);
    const bgi::Page before = bgi::window().pages[0];
    setfillstyle(SOLID_FILL, RED);
    floodfill(10, 30, WHITE);
    EXPECT_EQ(before.pixels, bgi::window().pages[0].pixels);
    floodfill(-1, 30, WHITE);  // off the page
    floodfill(30, kH, WHITE);
    EXPECT_EQ(before.pixels, bgi::window().pages[0].pixels);
}

TEST_F(Fills, FloodfillWithAPatternHoldingTheBorderColourStillFillsTheWholeArea) {
    // The tile's set bits are the border colour: a fill that looked at what it had written
    // would stop at its own pattern.
    setcolor(WHITE);
    rectangle(0, 0, 100, 100);
    setfillstyle(HATCH_FILL, WHITE);
    floodfill(50, 50, WHITE);
    expect_tiled(kTiles[HATCH_FILL].data(), WHITE, 1, 1, 99, 99);
    EXPECT_EQ(at(101, 50), bgi::to_pixel(BLUE));
}

TEST_F(Fills, FloodfillFollowsAWindingSerpentine) {
    // A one-pixel corridor that doubles back on every row: deep for a recursive fill, and
    // every pixel reached only through a long path.
    setbkcolor(BLACK);
    cleardevice();
    setcolor(WHITE);
    for (int y = 1; y < kH - 1; y += 2)
        line(y % 4 == 1 ? 0 : 1, y, y % 4 == 1 ? kW - 2 : kW - 1, y);
    setfillstyle(SOLID_FILL, RED);
    floodfill(0, 0, WHITE);
    int filled = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) filled += at(x, y) == bgi::to_pixel(RED);
    int open = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) open += at(x, y) != bgi::to_pixel(WHITE);
    EXPECT_EQ(filled, open);
}

}  // namespace
