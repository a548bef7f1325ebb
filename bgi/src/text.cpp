// text.cpp: outtextxy, textwidth and textheight in the default font. Depends on font.h,
// page.h and raster.h, and on stores.h for the glyphs' pixel stores.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <iterator>

#include "font.h"
#include "raster.h"

namespace {

using bgi::font::Glyph;
using bgi::font::kFirstGlyph;
using bgi::font::kGlyphs;
using bgi::font::kLastGlyph;
using bgi::font::kLineHeight;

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

static_assert(
    [] {
        for (const Glyph& g : kGlyphs)
            if (g.advance > 16) return false;
        return true;
    }(),
    "a glyph's row is one 16-bit mask");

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
    const bgi::PixelRect clip = bgi::target(t).clip;
    const bgi::DrawState& d = t.draw();
    const bgi::Pixel ink = bgi::to_pixel(d.color), paper = bgi::to_pixel(d.bkcolor);
    // The line's rows within the clip. Each glyph writes all of them, paper and ink alike,
    // so the glyphs together cover the opaque box with no fill beforehand.
    const long long first = std::max<long long>(y, clip.y0);
    const long long last =
        std::min<long long>(static_cast<long long>(y) + kLineHeight - 1, clip.y1);
    if (first > last || clip.x0 > clip.x1) return;
    const long long left_end = clip.x0, right_end = static_cast<long long>(clip.x1) + 1;
    const std::size_t stride = static_cast<std::size_t>(p.width);
    const std::size_t rows = static_cast<std::size_t>(last - first + 1);
    const int skipped = static_cast<int>(first - y);  // rows above the clip
    bgi::Pixel* const top = p.row(static_cast<int>(first));
    // Where the line's box ends within the clip: up to there a glyph may write past its
    // own columns, which the glyphs after it write again.
    const long long end = std::min(static_cast<long long>(x) + width_of(s), right_end);
    const bgi::Stores& stores = bgi::stores();
    for (long long left = x, next; *s && left < right_end; left = next, ++s) {
        const int i = glyph_index(*s);
        const Glyph& g = kGlyphs[i];
        next = left + g.advance;
        if (next <= left_end) continue;
        // The glyph's columns and inked rows within the clip, clipped once for all its rows.
        const int lo = static_cast<int>(std::max<long long>(0, left_end - left));
        const int hi = static_cast<int>(std::min<long long>(g.advance, right_end - left));
        const std::size_t ink_first =
            std::min<std::size_t>(std::max(kInkRows[i].first - skipped, 0), rows);
        const std::size_t ink_end =
            std::clamp<std::size_t>(std::max(kInkRows[i].last + 1 - skipped, 0), ink_first, rows);
        stores.glyph(top + (left + lo), stride, g.rows + skipped, rows, ink_first, ink_end, lo,
                     hi - lo, static_cast<int>(std::min<long long>(end - left - lo, 16)), ink,
                     paper);
    }
}
