// text_styles_test.cpp: the classic text calls: the 8 x 8 font's bits at every size, the
// stroked fonts' boxes against textwidth and textheight, every justification's placement,
// vertical text as the horizontal turned, clipping at the page's edges, and bad settings.
#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "draw_fixture.h"

namespace {

// Transparent text: black ink on a white page whose background colour is red, so an opaque
// box would show.
class TextStyles : public Draw {
protected:
    void SetUp() override {
        Draw::SetUp();
        setbkcolor(RED);
    }
    void clear() {
        setbkcolor(WHITE);
        cleardevice();
        setbkcolor(RED);
    }
    // The ink of s drawn at (x, y) on a clear page.
    Points draw(int x, int y, const char* s) {
        clear();
        outtextxy(x, y, s);
        return inked();
    }
    static Points shifted(const Points& p, int dx, int dy) {
        Points q;
        for (auto [x, y] : p) q.insert({x + dx, y + dy});
        return q;
    }
    struct Box {
        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    };
    static Box bounds(const Points& p) {
        Box b;
        for (auto [x, y] : p) {
            b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
        }
        return b;
    }
    static bool bit8x8(char c, int col, int row) {
        return bgi::font8x8::kGlyphs8x8[c - bgi::font8x8::kFirst8x8][row] & (0x80 >> col);
    }
};

struct Style {
    int font, size;
};
const Style kStyles[] = {{DEFAULT_FONT, 1}, {DEFAULT_FONT, 3},
                         {TRIPLEX_FONT, 1}, {TRIPLEX_FONT, 4},
                         {SMALL_FONT, 4},   {SANS_SERIF_FONT, 2},
                         {GOTHIC_FONT, 4},  {SCRIPT_FONT, 5},
                         {SIMPLEX_FONT, 4}, {TRIPLEX_SCR_FONT, 3},
                         {COMPLEX_FONT, 4}, {EUROPEAN_FONT, 4},
                         {BOLD_FONT, 7},    {TRIPLEX_FONT, USER_CHAR_SIZE}};

TEST_F(TextStyles, InitwindowKeepsTheWindowFontAndSettingsStartClassic) {
    textsettingstype t{};
    gettextsettings(&t);
    EXPECT_EQ(std::tie(t.font, t.direction, t.charsize, t.horiz, t.vert),
              std::make_tuple(WINDOW_FONT, HORIZ_DIR, 1, LEFT_TEXT, TOP_TEXT));
    EXPECT_EQ(textheight("A"), 16);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    EXPECT_EQ(textheight("A"), 8);
    EXPECT_EQ(textwidth("Hello"), 40);
    gettextsettings(nullptr);  // ignored
}

// Each pixel of a glyph at size n is the font's bit at (x / n, y / n), drawn in ink only;
// the page around and under the glyph's blank bits is untouched.
TEST_F(TextStyles, The8x8GlyphsAtEverySizeAreTheFontsBitsScaled) {
    for (int n = 1; n <= 10; ++n)
        for (char c : std::string("A@g~")) {
            settextstyle(DEFAULT_FONT, HORIZ_DIR, n);
            const char s[] = {c, 0};
            ASSERT_EQ(textwidth(s), 8 * n);
            ASSERT_EQ(textheight(s), 8 * n);
            const int x = 17, y = 23;
            const Points ink = draw(x, y, s);
            Points expected;
            for (int py = 0; py < 8 * n; ++py)
                for (int px = 0; px < 8 * n; ++px)
                    if (bit8x8(c, px / n, py / n)) expected.insert({x + px, y + py});
            EXPECT_EQ(ink, expected) << c << " at size " << n;
        }
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 12);  // beyond 10: drawn as 10
    EXPECT_EQ(textheight("A"), 80);
}

// The ink of a string lies in its box, textwidth x textheight from the point at the default
// LEFT_TEXT, TOP_TEXT; capitals reach its top row and the lowest descender its bottom row.
TEST_F(TextStyles, InkFillsTheBoxThatTextwidthAndTextheightGive) {
    setusercharsize(3, 2, 5, 4);
    for (const Style& st : kStyles) {
        settextstyle(st.font, HORIZ_DIR, st.size);
        const char* s = "Hgjpqy";
        const int x = 30, y = 40, w = textwidth(s), h = textheight(s);
        const Box b = bounds(draw(x, y, s));
        SCOPED_TRACE(testing::Message() << "font " << st.font << " size " << st.size);
        const bool script = st.font == SCRIPT_FONT || st.font == TRIPLEX_SCR_FONT;
        EXPECT_GE(b.x0, x);
        EXPECT_LE(b.x1, x + w - 1 + script);  // joined letters may reach a pixel further
        EXPECT_GT(b.x1, x + w * 3 / 4);
        EXPECT_EQ(bounds(draw(x, y, "H")).y0, y);
        EXPECT_EQ(b.y1, y + h - 1);
        // A string is as wide as its parts, but for the rounding of each part's end.
        EXPECT_NEAR(textwidth("Hg") + textwidth("jpqy"), w, 1);
    }
}

TEST_F(TextStyles, StrokedSizesScaleTheNormalSize) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    const int w = textwidth("Sizes"), h = textheight("Sizes");
    EXPECT_EQ(h, 29);
    const double scale[] = {3 / 5.0, 2 / 3.0, 3 / 4.0, 1, 4 / 3.0, 5 / 3.0, 2, 5 / 2.0, 3, 4};
    for (int n = 1; n <= 10; ++n) {
        settextstyle(TRIPLEX_FONT, HORIZ_DIR, n);
        EXPECT_NEAR(textwidth("Sizes"), w * scale[n - 1], 1) << n;
        EXPECT_NEAR(textheight("Sizes"), 28 * scale[n - 1] + 1, 0.5) << n;
    }
    setusercharsize(2, 1, 1, 2);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    EXPECT_NEAR(textwidth("Sizes"), 2 * w, 1);
    EXPECT_EQ(textheight("Sizes"), 15);
    settextstyle(SMALL_FONT, HORIZ_DIR, 4);
    EXPECT_EQ(textheight("Sizes"), 15);  // the small font is half the others
}

// Each justification moves the LEFT_TEXT, TOP_TEXT drawing so that the box's first column
// or row, its middle (first + extent / 2) or its last lies on the point, along the page's
// axes in either direction.
TEST_F(TextStyles, EveryJustificationPlacesTheBoxAboutThePoint) {
    const int x = 200, y = 300;
    for (const Style& st : {Style{DEFAULT_FONT, 2}, Style{TRIPLEX_FONT, 4}, Style{GOTHIC_FONT, 3}})
        for (int dir : {HORIZ_DIR, VERT_DIR}) {
            settextstyle(st.font, dir, st.size);
            settextjustify(LEFT_TEXT, TOP_TEXT);
            const char* s = "Just";
            const Points reference = draw(x, y, s);
            const int across = dir == HORIZ_DIR ? textwidth(s) : textheight(s);
            const int down = dir == HORIZ_DIR ? textheight(s) : textwidth(s);
            for (int horiz : {LEFT_TEXT, CENTER_TEXT, RIGHT_TEXT})
                for (int vert : {TOP_TEXT, CENTER_TEXT, BOTTOM_TEXT}) {
                    settextjustify(horiz, vert);
                    const int dx = horiz == LEFT_TEXT     ? 0
                                   : horiz == CENTER_TEXT ? across / 2
                                                          : across - 1;
                    const int dy = vert == TOP_TEXT ? 0 : vert == CENTER_TEXT ? down / 2 : down - 1;
                    EXPECT_EQ(draw(x, y, s), shifted(reference, -dx, -dy))
                        << "font " << st.font << " dir " << dir << " horiz " << horiz << " vert "
                        << vert;
                }
        }
}

TEST_F(TextStyles, RightBottomEndsThe8x8BoxOnThePoint) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
    const Box b = bounds(draw(100, 100, "A"));  // 'A' inks columns 0..6, rows 0..6 of its 8
    EXPECT_EQ(std::tie(b.x0, b.y0, b.x1, b.y1), std::make_tuple(93, 93, 99, 99));
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    const Box c = bounds(draw(100, 100, "A"));
    EXPECT_EQ(std::tie(c.x0, c.y0, c.x1, c.y1), std::make_tuple(96, 96, 102, 102));
}

// VERT_DIR is the horizontal drawing turned a quarter turn counter-clockwise in its box:
// the string's pixel (u, v) from the box's top-left lands at (v, length - 1 - u).
TEST_F(TextStyles, VerticalTextIsTheHorizontalTurned) {
    const int x = 50, y = 60;
    for (const Style& st : kStyles) {
        settextstyle(st.font, HORIZ_DIR, st.size);
        const char* s = "Up(g)";
        const int length = textwidth(s);
        Points expected;
        for (auto [px, py] : draw(x, y, s))
            expected.insert({x + (py - y), y + length - 1 - (px - x)});
        settextstyle(st.font, VERT_DIR, st.size);
        EXPECT_EQ(draw(x, y, s), expected) << "font " << st.font << " size " << st.size;
    }
}

TEST_F(TextStyles, The8x8FontReadsUpwardsInVerticalText) {
    settextstyle(DEFAULT_FONT, VERT_DIR, 1);
    const int x = 10, y = 20;
    Points expected;
    for (int u = 0; u < 16; ++u)
        for (int v = 0; v < 8; ++v)
            if (bit8x8("AB"[u / 8], u % 8, v)) expected.insert({x + v, y + 15 - u});
    EXPECT_EQ(draw(x, y, "AB"), expected);
}

// The window font, opaque, at size 2 and turned: each pixel of its box is ink where the
// glyph's bit is set and paper elsewhere, and nothing outside the box changes.
TEST_F(TextStyles, TheWindowFontScalesAndTurnsWithItsOpaqueBox) {
    settextstyle(WINDOW_FONT, HORIZ_DIR, 1);
    const char* s = "Ag";
    const int w = textwidth(s);
    std::vector<std::vector<bool>> bits(16, std::vector<bool>(w));
    clear();
    outtextxy(0, 0, s);
    for (int v = 0; v < 16; ++v)
        for (int u = 0; u < w; ++u) bits[v][u] = getpixel(u, v) == BLACK;
    for (int dir : {HORIZ_DIR, VERT_DIR}) {
        settextstyle(WINDOW_FONT, dir, 2);
        clear();
        const int x = 100, y = 120;
        outtextxy(x, y, s);
        const int bw = dir == HORIZ_DIR ? 2 * w : 32, bh = dir == HORIZ_DIR ? 32 : 2 * w;
        EXPECT_EQ(count(WHITE), kW * kH - bw * bh) << dir;
        for (int py = 0; py < bh; ++py)
            for (int px = 0; px < bw; ++px) {
                const int u = dir == HORIZ_DIR ? px : bh - 1 - py, v = dir == HORIZ_DIR ? py : px;
                ASSERT_EQ(getpixel(x + px, y + py), bits[v / 2][u / 2] ? BLACK : RED)
                    << dir << " at " << px << ", " << py;
            }
    }
}

// Text cut by any edge of the page is the uncut drawing moved, less what lies off the page;
// far off, huge or absurdly scaled text draws nothing beyond the page (the sanitizers watch).
TEST_F(TextStyles, TextCutAtThePagesEdgesKeepsItsPixels) {
    for (const Style& st : {Style{DEFAULT_FONT, 5}, Style{WINDOW_FONT, 3}, Style{TRIPLEX_FONT, 8},
                            Style{SCRIPT_FONT, 6}})
        for (int dir : {HORIZ_DIR, VERT_DIR}) {
            settextstyle(st.font, dir, st.size);
            const char* s = "Edge";
            const Points whole = draw(100, 150, s);
            const Box b = bounds(whole);
            ASSERT_TRUE(b.x0 > 0 && b.y0 > 0 && b.x1 < kW - 1 && b.y1 < kH - 1);
            for (auto [x, y] : {std::pair{-b.x0 - (b.x1 - b.x0) / 2, 150},
                                {kW - (b.x1 - b.x0) / 2 - b.x0 + 100, 150},
                                {100, -b.y0 - (b.y1 - b.y0) / 2 + 150},
                                {100, kH - (b.y1 - b.y0) / 2 - b.y0 + 150}}) {
                Points expected;
                for (auto [px, py] : shifted(whole, x - 100, y - 150))
                    if (px >= 0 && px < kW && py >= 0 && py < kH) expected.insert({px, py});
                EXPECT_EQ(draw(x, y, s), expected)
                    << st.font << " dir " << dir << " at " << x << ", " << y;
            }
        }
    clear();
    const std::string longest(100000, 'W');
    for (int font : {DEFAULT_FONT, WINDOW_FONT, TRIPLEX_FONT})
        for (int dir : {HORIZ_DIR, VERT_DIR})
            for (auto [x, y] :
                 {std::pair{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}, {-5, -5}}) {
                settextstyle(font, dir, 10);
                outtextxy(x, y, longest.c_str());
            }
    setusercharsize(INT_MAX, 1, INT_MAX, 1);
    settextstyle(BOLD_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    outtextxy(0, 0, "Huge");
    outtextxy(INT_MIN, INT_MAX, "Huge");
    EXPECT_EQ(textwidth(longest.c_str()), INT_MAX);
}

// Inside a clip rectangle each font draws exactly its unclipped pixels, and nothing outside.
TEST_F(TextStyles, AClipRectangleCutsEveryFontExactly) {
    const bgi::PixelRect clips[] = {
        {120, 130, 160, 170}, {131, 0, 131, kH - 1}, {0, 151, kW - 1, 151}, {140, 140, 139, 160}};
    std::vector<Style> styles(std::begin(kStyles), std::end(kStyles));
    styles.insert(styles.end(), {{WINDOW_FONT, 1}, {WINDOW_FONT, 2}});
    for (const Style& st : styles)
        for (int dir : {HORIZ_DIR, VERT_DIR}) {
            settextstyle(st.font, dir, st.size);
            const Points whole = draw(110, 120, "Clip");
            for (const bgi::PixelRect& r : clips) {
                setcliprect(r.x0, r.y0, r.x1, r.y1);
                const Points cut = draw(110, 120, "Clip");
                resetcliprect();
                Points expected;
                for (auto [x, y] : whole)
                    if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) expected.insert({x, y});
                EXPECT_EQ(cut, expected) << "font " << st.font << " dir " << dir << " clip " << r.x0
                                         << "," << r.y0 << " to " << r.x1 << "," << r.y1;
            }
        }
}

TEST_F(TextStyles, BadSettingsChangeNothing) {
    settextstyle(TRIPLEX_FONT, VERT_DIR, 3);
    settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
    const textsettingstype before = [] {
        textsettingstype t{};
        gettextsettings(&t);
        return t;
    }();
    settextstyle(-1, HORIZ_DIR, 1);
    settextstyle(WINDOW_FONT + 1, HORIZ_DIR, 1);
    settextstyle(DEFAULT_FONT, 2, 1);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, -1);
    settextjustify(3, TOP_TEXT);
    settextjustify(LEFT_TEXT, -1);
    const int w = textwidth("Same");
    setusercharsize(0, 1, 1, 1);
    setusercharsize(1, 1, 1, -3);
    settextstyle(TRIPLEX_FONT, VERT_DIR, USER_CHAR_SIZE);
    settextstyle(TRIPLEX_FONT, VERT_DIR, 3);
    textsettingstype after{};
    gettextsettings(&after);
    EXPECT_EQ(std::tie(after.font, after.direction, after.charsize, after.horiz, after.vert),
              std::tie(before.font, before.direction, before.charsize, before.horiz, before.vert));
    EXPECT_EQ(textwidth("Same"), w);
    outtextxy(10, 10, nullptr);
    EXPECT_EQ(textwidth(nullptr), 0);
}

TEST(TextBeforeGraphics, SettingsAreIgnoredAndTextMeasuresInTheWindowFont) {
    settextstyle(TRIPLEX_FONT, VERT_DIR, 5);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setusercharsize(1, 2, 3, 4);
    textsettingstype t{-7, -7, -7, -7, -7};
    gettextsettings(&t);
    EXPECT_EQ(t.font, -7);
    outtextxy(0, 0, "nothing");
    EXPECT_EQ(textheight("A"), 16);
}

}  // namespace
