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
    bgi::Target t;
    if (!t.page || !s) return;
    bgi::Page& p = *t.page;
    const bgi::DrawState& d = bgi::window().draw;
    const bgi::Pixel ink = bgi::to_pixel(d.color), paper = bgi::to_pixel(d.bkcolor);
    const long long top = std::max<long long>(y, 0);
    const long long bottom = std::min<long long>(static_cast<long long>(y) + kLineHeight,
                                                 p.height);
    const long long right = static_cast<long long>(x) + width_of(s);
    for (long long row = top; row < bottom; ++row) {
        bgi::fill_span(p, row, x, right - 1, paper);
        const int r = static_cast<int>(row - y);
        long long gx = x;
        for (const char* c = s; *c && gx < p.width; ++c) {
            const Glyph& g = glyph(*c);
            // Each run of set bits is one span.
            for (unsigned bits = g.rows[r]; bits;) {
                const int first = __builtin_ctz(bits);
                const int len = __builtin_ctz(~(bits >> first));
                bgi::fill_span(p, row, gx + first, gx + first + len - 1, ink);
                bits &= ~(((1u << len) - 1) << first);
            }
            gx += g.advance;
        }
    }
}
