// text.cpp: the default font (DejaVu Sans 12 px, baked into font_data.inc by
// tools/bake-font) and outtextxy, textwidth, textheight. Depends on page.h and raster.h.
#include <array>
#include <climits>
#include <cstdint>
#include <iterator>

#include "raster.h"

namespace {

constexpr int kLineHeight = 16;

struct Glyph {
    unsigned char advance;
    std::uint16_t rows[kLineHeight];  // bit i = column i
};

#include "font_data.inc"

// The index in kGlyphs of a byte; bytes outside the font draw as '?'.
int glyph_index(char c) {
    const int code = static_cast<unsigned char>(c);
    return (code < kFirstGlyph || code > kLastGlyph ? '?' : code) - kFirstGlyph;
}

const Glyph& glyph(char c) { return kGlyphs[glyph_index(c)]; }

// The rows of each glyph that hold ink, first..last (none when first > last), taken from
// the font itself: most rows of the line are blank above and below the letters.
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
    const long long top = y;
    bgi::fill_rect(p, x, top, x + width_of(s) - 1, top + kLineHeight - 1, paper);
    // Each glyph is clipped to the page once: its columns as a mask of its bits, its inked
    // rows to the page's rows. Then its set bits are written straight into the rows.
    for (long long left = x, next; *s && left < p.width; left = next, ++s) {
        const int i = glyph_index(*s);
        const Glyph& g = kGlyphs[i];
        next = left + g.advance;
        if (next <= 0) continue;
        const int lo = static_cast<int>(std::max<long long>(0, -left));
        const int hi = static_cast<int>(std::min<long long>(g.advance, p.width - left));
        const unsigned keep = ((1u << hi) - 1) & ~((1u << lo) - 1);
        const long long first = std::max<long long>(top + kInkRows[i].first, 0);
        const long long last = std::min<long long>(top + kInkRows[i].last, p.height - 1);
        for (long long row = first; row <= last; ++row) {
            bgi::Pixel* line = p.row(static_cast<int>(row));
            for (unsigned bits = g.rows[row - top] & keep; bits; bits &= bits - 1)
                line[left + __builtin_ctz(bits)] = ink;
        }
    }
}
