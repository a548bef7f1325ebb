// palette_test.cpp: palette changes recolour what was drawn in the palette colours where the
// page is shown, as the classic hardware did, while getpixel and COLOR(r, g, b) colours stay;
// the visual page is the one shown.
#include <vector>

#include "classic_fixture.h"

namespace {

class Palettes : public Classic {
protected:
    // The active page's pixel at (x, y) as the window shows it.
    static bgi::Pixel shown(int x, int y) {
        std::vector<bgi::Pixel> scratch;
        const bgi::Window& w = bgi::window();
        return bgi::shown_pixels(w.pages[w.active], w.palette, scratch)[y * kW + x];
    }
    static bgi::Pixel rgb(int r, int g, int b) {
        return 0xFF000000u | static_cast<bgi::Pixel>(r) << 16 | static_cast<bgi::Pixel>(g) << 8 |
               static_cast<bgi::Pixel>(b);
    }
    void SetUp() override {
        Classic::SetUp();
        for (int c = 0; c < 16; ++c) putpixel(c, 0, c);
        putpixel(20, 0, COLOR(1, 2, 3));
    }
};

TEST_F(Palettes, TheDefaultPaletteShowsEveryColourAsDrawn) {
    palettetype p{};
    getpalette(&p);
    const palettetype* d = getdefaultpalette();
    const signed char want[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    EXPECT_EQ(p.size, 16);
    EXPECT_EQ(d->size, 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(p.colors[i], want[i]);
        EXPECT_EQ(d->colors[i], want[i]);
        EXPECT_EQ(shown(i, 0), bgi::to_pixel(i));
    }
    EXPECT_EQ(getmaxcolor(), 15);
    EXPECT_EQ(getpalettesize(), 16);
}

TEST_F(Palettes, ChangesRecolourPaletteColoursOnlyWhereShown) {
    const struct {
        void (*change)();
        int entry;
        bgi::Pixel shows;
    } cases[] = {
        {[] { setpalette(BLUE, 4); }, BLUE, rgb(128, 0, 0)},      // another entry's colour
        {[] { setpalette(BLACK, 6); }, BLACK, rgb(170, 170, 0)},  // a classic one
        {[] { setpalette(WHITE, 0); }, WHITE, rgb(0, 0, 0)},
        {[] { setrgbpalette(1, 10, 20, 30); }, BLUE, rgb(10, 20, 30)},
        {[] { setrgbpalette(20, 1, 2, 3); }, BROWN, rgb(1, 2, 3)},  // brown shows colour 20
        {[] { setrgbpalette(63, 256 + 9, -1, 7); }, WHITE, rgb(9, 255, 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        graphdefaults();
        c.change();
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(shown(i, 0), i == c.entry ? c.shows : bgi::to_pixel(i)) << i;
            EXPECT_EQ(getpixel(i, 0), static_cast<unsigned long>(i));  // the colour drawn
        }
        EXPECT_EQ(shown(20, 0), rgb(1, 2, 3));  // COLOR(r, g, b) is no palette colour
        // Drawing after the change draws the colour number, shown through the palette.
        putpixel(30, 0, c.entry);
        EXPECT_EQ(shown(30, 0), c.shows);
    }
    graphdefaults();
    setrgbpalette(6, 1, 2, 3);  // entry 6 names colour 20: colour 6 shows nowhere
    for (int i = 0; i < 16; ++i) EXPECT_EQ(shown(i, 0), bgi::to_pixel(i));
}

TEST_F(Palettes, SetallpaletteKeepsEntriesOfMinusOneAndRefusesBadOnes) {
    palettetype p{};
    p.size = 16;
    for (auto& c : p.colors) c = -1;
    p.colors[RED] = 1;
    setallpalette(&p);
    EXPECT_EQ(graphresult(), grOk);
    palettetype now{};
    getpalette(&now);
    EXPECT_EQ(now.colors[RED], 1);
    EXPECT_EQ(now.colors[BLUE], 1);
    EXPECT_EQ(now.colors[BROWN], 20);
    EXPECT_EQ(shown(RED, 0), bgi::to_pixel(BLUE));

    p.colors[GREEN] = 64;
    setallpalette(&p);
    EXPECT_EQ(graphresult(), grError);
    setallpalette(nullptr);
    EXPECT_EQ(graphresult(), grError);
    const struct {
        void (*call)();
    } bad[] = {{[] { setpalette(16, 1); }},          {[] { setpalette(-1, 1); }},
               {[] { setpalette(1, 64); }},          {[] { setpalette(1, -1); }},
               {[] { setrgbpalette(64, 0, 0, 0); }}, {[] { setrgbpalette(-1, 0, 0, 0); }}};
    for (const auto& b : bad) {
        b.call();
        EXPECT_EQ(graphresult(), grError);
    }
    getpalette(&now);
    EXPECT_EQ(now.colors[GREEN], 2);
    graphdefaults();
    EXPECT_EQ(shown(RED, 0), bgi::to_pixel(RED));
}

TEST_F(Palettes, TheVisualPageIsTheOneShownAndSnapshotted) {
    setactivepage(1);
    setbkcolor(YELLOW);
    cleardevice();
    EXPECT_EQ(getvisualpage(), 0);
    setvisualpage(1);
    EXPECT_EQ(getvisualpage(), 1);
    EXPECT_EQ(getactivepage(), 1);
    setvisualpage(3);
    EXPECT_EQ(graphresult(), grError);
    EXPECT_EQ(getvisualpage(), 1);
    setactivepage(-1);
    EXPECT_EQ(graphresult(), grError);
    EXPECT_EQ(getactivepage(), 1);
}

}  // namespace
