// text.cpp: the default font (DejaVu Sans 12 px, baked into font_data.inc by
// tools/bake-font) and outtextxy, textwidth, textheight. Depends on page.h and raster.h.
#include <climits>
#include <cstdint>

#include "raster.h"

namespace {

constexpr int kLineHeight = 16;

struct Glyph {
    unsigned char advance;
    std::uint16_t rows[kLineHeight];  // bit i = column i
};

#include "font_data.inc"

// Bytes outside the font draw as '?'.
const Glyph& glyph(char c) {
    const int code = static_cast<unsigned char>(c);
    return kGlyphs[(code < kFirstGlyph || code > kLastGlyph ? '?' : code) - kFirstGlyph];
}

}  // namespace

namespace {

long long width_of(const char* s) {
    long long width = 0;
    for (; *s; ++s) width += glyph(*s).advance;
    return width;
}

}  // namespace

int textwidth(const char* s) {
    return s ? static_cast<int>(std::min<long long>(width_of(s), INT_MAX)) : 0;
}

int textheight(const char*) { return kLineHeight; }

void outtextxy(int x, int y, const char* s) {
    bgi::ActivePageLock t;
    if (!t.page || !s) return;
    bgi::Page& p = *t.page;
    const bgi::DrawState& d = bgi::window().draw;
    const bgi::Pixel ink = bgi::to_pixel(d.color), paper = bgi::to_pixel(d.bkcolor);
    const long long top = std::max<long long>(y, 0);
    const long long bottom = std::min<long long>(static_cast<long long>(y) + kLineHeight, p.height);
    const long long right = static_cast<long long>(x) + width_of(s);
    for (long long row = top; row < bottom; ++row) bgi::fill_span(p, row, x, right - 1, paper);
    // Each glyph is clipped to the page's columns once, as a mask of its bits; then its
    // set bits are written straight into the rows.
    long long gx = x;
    for (const char* c = s; *c && gx < p.width; gx += glyph(*c).advance, ++c) {
        const Glyph& g = glyph(*c);
        if (gx + g.advance <= 0) continue;
        const int lo = static_cast<int>(std::max<long long>(0, -gx));
        const int hi = static_cast<int>(std::min<long long>(g.advance, p.width - gx));
        const unsigned keep = ((1u << hi) - 1) & ~((1u << lo) - 1);
        for (long long row = top; row < bottom; ++row) {
            bgi::Pixel* line = p.row(static_cast<int>(row));
            for (unsigned bits = g.rows[row - y] & keep; bits; bits &= bits - 1)
                line[gx + __builtin_ctz(bits)] = ink;
        }
    }
}
