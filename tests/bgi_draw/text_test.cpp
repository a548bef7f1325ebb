// text_test.cpp: the baked font and outtextxy: widths, the opaque box, monochrome ink, clipping at
// the page's edges, and bytes outside the font.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "draw_fixture.h"

namespace {

const char* const kLongest = "If You Want delete a Particular Number you entered";

TEST(Font, GameLinesFitAndWidthsAdd) {
    EXPECT_LE(textwidth(kLongest), 360);
    EXPECT_GT(textwidth(kLongest), 200);  // proportional glyphs, not a few pixels each
    for (const char* s : {kLongest, "VERIFY", "0123456789", "Hint", "ANSWER", "a", ""}) {
        int sum = 0;
        for (const char* c = s; *c; ++c) sum += textwidth(std::string(1, *c).c_str());
        EXPECT_EQ(textwidth(s), sum) << s;
        EXPECT_EQ(textheight(s), 16);
    }
    EXPECT_LT(textwidth("i"), textwidth("W"));
    EXPECT_EQ(textwidth(nullptr), 0);
    EXPECT_EQ(textheight(nullptr), 16);
}

TEST(Font, BytesOutsideTheFontAreQuestionMarks) {
    for (const char* s : {"\x01", "\x1f", "\x7f", "\x80", "\xc3", "\xff"})
        EXPECT_EQ(textwidth(s), textwidth("?"));
}

class Text : public Draw {
protected:
    void SetUp() override {
        Draw::SetUp();
        setbkcolor(RED);
        cleardevice();
        setbkcolor(WHITE);
        setcolor(kInk);
    }
    const unsigned long kInk = COLOR(83, 104, 120);
};

TEST_F(Text, DrawsInkOnAnOpaqueBoxOfTheBackground) {
    const int x = 20, y = 40, w = textwidth(kLongest);
    outtextxy(x, y, kLongest);
    const int box = w * 16, ink = count(kInk, x, y, x + w - 1, y + 15);
    EXPECT_EQ(count(WHITE, x, y, x + w - 1, y + 15) + ink, box);  // only paper and ink
    EXPECT_GT(ink, box / 10);
    EXPECT_EQ(count(RED), kW * kH - box);  // nothing outside the box
}

TEST_F(Text, EveryPrintableGlyphHasInkAndLettersDiffer) {
    std::set<std::vector<unsigned long>> shapes;
    for (int c = 33; c < 127; ++c) {
        const char s[] = {static_cast<char>(c), 0};
        const int w = textwidth(s);
        cleardevice();
        outtextxy(0, 0, s);
        std::vector<unsigned long> shape;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < w; ++x) shape.push_back(getpixel(x, y) == kInk);
        EXPECT_GT(count(kInk, 0, 0, w - 1, 15), 0) << s;
        EXPECT_TRUE(shapes.insert(shape).second) << s << " looks like an earlier glyph";
    }
    cleardevice();
    outtextxy(0, 0, " ");
    EXPECT_EQ(count(WHITE, 0, 0, textwidth(" ") - 1, 15), textwidth(" ") * 16);
}

// Every glyph of the font at every offset against the page's left and right edges (cut
// through each of its columns) and its top and bottom: each pixel of the box is ink exactly
// where the font's bit is set, paper elsewhere, and nothing outside the box changes.
TEST_F(Text, EachPixelIsTheFontsBitWhereverTheGlyphIsCut) {
    using bgi::font::kFirstGlyph;
    using bgi::font::kGlyphs;
    const bgi::Pixel red = bgi::to_pixel(RED), ink = bgi::to_pixel(kInk),
                     paper = bgi::to_pixel(WHITE);
    for (int c = kFirstGlyph; c <= bgi::font::kLastGlyph; ++c) {
        const bgi::font::Glyph& g = kGlyphs[c - kFirstGlyph];
        const char s[] = {static_cast<char>(c), 0};
        std::vector<std::pair<int, int>> places;
        for (int cut = 0; cut <= g.advance; ++cut) {
            places.push_back({-cut, 7 - cut});
            places.push_back({kW - g.advance + cut, kH - 16 + cut});
        }
        for (const auto& [left, top] : places) {
            SCOPED_TRACE(testing::Message() << "'" << s << "' at " << left << "," << top);
            setbkcolor(RED);
            cleardevice();
            setbkcolor(WHITE);
            outtextxy(left, top, s);
            const std::vector<bgi::Pixel>& page = pixels(0);
            int box = 0;
            for (int y = std::max(top - 2, 0); y < std::min(top + 18, kH); ++y)
                for (int x = std::max(left - 2, 0); x < std::min(left + g.advance + 2, kW); ++x) {
                    const int col = x - left, row = y - top;
                    const bool in_box = col >= 0 && col < g.advance && row >= 0 && row < 16;
                    box += in_box;
                    const bgi::Pixel want = !in_box ? red : (g.rows[row] >> col & 1) ? ink : paper;
                    ASSERT_EQ(page[static_cast<std::size_t>(y) * kW + x], want) << x << "," << y;
                }
            ASSERT_EQ(std::count(page.begin(), page.end(), red), kW * kH - box);
        }
    }
}

// Lines of every glyph, narrow ones beside wide ones, whole and cut at the page's left and
// right edges: each pixel of the box is the bit of the glyph over its column (a glyph may
// store past its own columns, for the next ones to write again, but never past the
// line's end), and nothing outside the box changes.
TEST_F(Text, EachPixelOfALineIsTheBitOfItsGlyph) {
    using bgi::font::kGlyphs;
    const bgi::Pixel red = bgi::to_pixel(RED), ink = bgi::to_pixel(kInk),
                     paper = bgi::to_pixel(WHITE);
    std::string all;
    for (int c = bgi::font::kFirstGlyph; c <= bgi::font::kLastGlyph; ++c)
        all += static_cast<char>(c);
    for (std::size_t from = 0; from < all.size(); from += 40) {
        const std::string s = all.substr(from, 40) + "i.";
        const int w = textwidth(s.c_str());
        for (const int left : {3, -5, -w + 9, kW - w + 6, kW - 4}) {
            SCOPED_TRACE(testing::Message() << "'" << s << "' at " << left);
            setbkcolor(RED);
            cleardevice();
            setbkcolor(WHITE);
            outtextxy(left, 50, s.c_str());
            std::vector<bgi::Pixel> want(static_cast<std::size_t>(kW) * kH, red);
            int x = left;
            for (const char c : s) {
                const bgi::font::Glyph& g = kGlyphs[c - bgi::font::kFirstGlyph];
                for (int col = 0; col < g.advance; ++col, ++x)
                    for (int row = 0; x >= 0 && x < kW && row < 16; ++row)
                        want[static_cast<std::size_t>(50 + row) * kW + x] =
                            (g.rows[row] >> col & 1) ? ink : paper;
            }
            const std::vector<bgi::Pixel>& page = pixels(0);
            const auto differs = std::mismatch(page.begin(), page.end(), want.begin()).first;
            const long at = differs - page.begin();
            ASSERT_TRUE(differs == page.end()) << "pixel " << at % kW << "," << at / kW;
        }
    }
}

TEST_F(Text, ClippedTextIsTheVisiblePartOfTheWholeOne) {
    const char* s = "Sudoku 9";
    const int w = textwidth(s);
    outtextxy(100, 100, s);
    const std::vector<bgi::Pixel> whole = pixels(0);
    const struct {
        int x, y;
    } places[] = {{-5, -3}, {kW - w / 2, 100}, {100, kH - 7}, {-w + 1, kH - 1}, {kW - 1, -15}};
    for (const auto& p : places) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        setbkcolor(RED);
        cleardevice();
        setbkcolor(WHITE);
        outtextxy(p.x, p.y, s);
        const std::vector<bgi::Pixel> page = pixels(0);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int ox = x - p.x + 100, oy = y - p.y + 100;
                const bool in_box = ox >= 100 && ox < 100 + w && oy >= 100 && oy < 116;
                const bgi::Pixel want = in_box ? whole[oy * kW + ox] : bgi::to_pixel(RED);
                ASSERT_EQ(page[y * kW + x], want) << x << "," << y;
            }
    }
}

TEST_F(Text, NullAndEmptyStringsDrawNothing) {
    outtextxy(10, 10, nullptr);
    outtextxy(10, 10, "");
    EXPECT_EQ(count(RED), kW * kH);
}

}  // namespace
