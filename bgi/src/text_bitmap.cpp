// text_bitmap.cpp: the bitmap fonts' painter: the window's 16-pixel font (font.h) along a
// line at scale 1, glyph by glyph through the pixel stores, as the canvas draws its labels;
// and any bitmap font at any scale and in either direction as clipped runs of ink. Depends
// on text_render.h, font.h, font8x8.h and stores.h.
#include <algorithm>
#include <array>
#include <iterator>

#include "font.h"
#include "font8x8.h"
#include "stores.h"
#include "text_render.h"

namespace bgi {

namespace {

using font::kGlyphs;
using font::kLineHeight;

// The index in a table of glyphs for bytes first..last of a byte; others draw as '?'.
int glyph_index(char c, int first, int last) {
    const int code = static_cast<unsigned char>(c);
    return (code < first || code > last ? '?' : code) - first;
}

BitmapGlyph window_glyph(char c) {
    const font::Glyph& g = kGlyphs[glyph_index(c, font::kFirstGlyph, font::kLastGlyph)];
    return {g.advance, g.rows};
}

// The 8 x 8 glyphs with their columns in the window font's order (bit i = column i).
constexpr auto kRows8x8 = [] {
    std::array<std::array<std::uint16_t, 8>, std::size(font8x8::kGlyphs8x8)> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int r = 0; r < 8; ++r)
            for (int col = 0; col < 8; ++col)
                if (font8x8::kGlyphs8x8[i][r] & (0x80 >> col)) rows[i][r] |= 1u << col;
    return rows;
}();

BitmapGlyph glyph_8x8(char c) {
    return {8, kRows8x8[glyph_index(c, font8x8::kFirst8x8, font8x8::kLast8x8)].data()};
}

// The rows of each window glyph that hold ink, first..last (none when first > last), taken
// from the font itself: most rows of the line are blank above and below the letters.
struct InkRows {
    int first = kLineHeight, last = -1;
};

constexpr auto kInkRows = [] {
    std::array<InkRows, std::size(kGlyphs)> ink{};
    for (std::size_t i = 0; i < ink.size(); ++i)
        for (int row = 0; row < kLineHeight; ++row)
            if (kGlyphs[i].rows[row] != 0) {
                ink[i].first = std::min(ink[i].first, row);
                ink[i].last = row;
            }
    return ink;
}();

static_assert(
    [] {
        for (const font::Glyph& g : kGlyphs)
            if (g.advance > 16) return false;
        return true;
    }(),
    "a glyph's row is one 16-bit mask");

// The window font along a line at scale 1: each glyph written whole, paper and ink, so the
// glyphs together cover the opaque box with no fill beforehand.
void paint_window_line(const TextPaint& t, const char* s, Pixel paper) {
    Page& p = t.page;
    const PixelRect& c = t.clip;
    const long long x = t.box.left, y = t.box.top;
    const long long first = std::max<long long>(y, c.y0);
    const long long last = std::min<long long>(y + kLineHeight - 1, c.y1);
    if (first > last || c.x0 > c.x1) return;
    const std::size_t stride = static_cast<std::size_t>(p.width);
    const std::size_t rows = static_cast<std::size_t>(last - first + 1);
    const int skipped = static_cast<int>(first - y);  // rows above the clip
    Pixel* const top = p.row(static_cast<int>(first));
    // Where the line's box ends in the clip: up to there a glyph may write past its own
    // columns, which the glyphs after it write again.
    const long long end = std::min(x + bitmap_width(kWindowFont, s), c.x1 + 1LL);
    const Stores& stores = bgi::stores();
    for (long long left = x, next; *s && left <= c.x1; left = next, ++s) {
        const int i = glyph_index(*s, font::kFirstGlyph, font::kLastGlyph);
        const font::Glyph& g = kGlyphs[i];
        next = left + g.advance;
        if (next <= c.x0) continue;
        // The glyph's columns and inked rows in the clip, clipped once for all its rows.
        const int lo = static_cast<int>(std::max<long long>(0, c.x0 - left));
        const int hi = static_cast<int>(std::min<long long>(g.advance, c.x1 + 1 - left));
        const std::size_t ink_first =
            std::min<std::size_t>(std::max(kInkRows[i].first - skipped, 0), rows);
        const std::size_t ink_end =
            std::clamp<std::size_t>(std::max(kInkRows[i].last + 1 - skipped, 0), ink_first, rows);
        stores.glyph(top + (left + lo), stride, g.rows + skipped, rows, ink_first, ink_end, lo,
                     hi - lo, static_cast<int>(std::min<long long>(end - left - lo, 16)), t.ink,
                     paper);
    }
}

// Fills the string's pixels u0..u1, v0..v1 (all included) with colour, within the clip.
void fill_box(const TextPaint& t, long long u0, long long u1, long long v0, long long v1,
              Pixel colour) {
    const long long xa = t.box.x(u0, v0), xb = t.box.x(u1, v1);
    const long long ya = t.box.y(u0, v0), yb = t.box.y(u1, v1);
    const long long x0 = std::max<long long>(std::min(xa, xb), t.clip.x0);
    const long long x1 = std::min<long long>(std::max(xa, xb), t.clip.x1);
    const long long y0 = std::max<long long>(std::min(ya, yb), t.clip.y0);
    const long long y1 = std::min<long long>(std::max(ya, yb), t.clip.y1);
    for (long long y = y0; x0 <= x1 && y <= y1; ++y)
        std::fill_n(t.page.row(static_cast<int>(y)) + x0, x1 - x0 + 1, colour);
}

// The last u of the string that can lie in the clip: glyphs beyond it are not looked at.
long long last_visible_u(const TextPaint& t) {
    return t.box.vertical ? t.box.top + t.box.length - 1 - t.clip.y0 : t.clip.x1 - t.box.left;
}

}  // namespace

const BitmapFont kWindowFont{kLineHeight, window_glyph, true};
const BitmapFont kFont8x8{8, glyph_8x8, false};

long long bitmap_width(const BitmapFont& f, const char* s) {
    long long width = 0;
    for (; *s; ++s) width += f.glyph(*s).advance;
    return width;
}

void paint_bitmap(const TextPaint& t, const char* s, const BitmapFont& f, int scale, Pixel paper) {
    if (t.clip.empty()) return;
    if (&f == &kWindowFont && scale == 1 && !t.box.vertical) return paint_window_line(t, s, paper);
    const long long height = static_cast<long long>(f.height) * scale;
    if (f.opaque) fill_box(t, 0, t.box.length - 1, 0, height - 1, paper);
    const long long last = last_visible_u(t);
    for (long long pen = 0; *s && pen <= last; ++s) {
        const BitmapGlyph g = f.glyph(*s);
        for (int r = 0; r < f.height; ++r) {
            // Each run of set bits, columns a..b-1, is one block of ink.
            for (unsigned mask = g.rows[r]; mask != 0;) {
                const int a = __builtin_ctz(mask);
                const int b = a + __builtin_ctz(~(mask >> a));
                fill_box(t, pen + a * scale, pen + b * scale - 1, r * scale, (r + 1) * scale - 1,
                         t.ink);
                mask &= ~0u << b;
            }
        }
        pen += static_cast<long long>(g.advance) * scale;
    }
}

}  // namespace bgi
