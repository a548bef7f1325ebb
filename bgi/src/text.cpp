// text.cpp: outtextxy, textwidth and textheight in the default font. Depends on font.h,
// page.h and raster.h.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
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

// Four pixels in one vector: the compiler's vector extension, which becomes SSE2 on
// x86-64 and plain scalar code (or WebAssembly SIMD) in the browser build.
using Four = bgi::Pixel __attribute__((vector_size(16)));

// Four pixels from the low four bits of bits: ink where a bit is set, paper elsewhere.
inline void write_four(bgi::Pixel* out, unsigned bits, Four ink, Four paper) {
    constexpr Four kBit = {1, 2, 4, 8};
    const Four b = {bits, bits, bits, bits};
    const Four set = reinterpret_cast<Four>((b & kBit) == kBit);
    const Four px = paper ^ (set & (ink ^ paper));
    std::memcpy(out, &px, sizeof px);
}

// Columns lo..lo+n-1 of a glyph's rows masks[0..rows-1], to rows of the page from corner on,
// stride pixels apart: paper alone in the rows without ink, paper and ink in the rest. Four
// columns at a store, a column group down all rows; the last group may overlap the one
// before (it writes the same pixels again).
void write_glyph(bgi::Pixel* corner, std::size_t stride, const std::uint16_t* masks,
                 std::size_t rows, InkRows ink_rows, int lo, int n, bgi::Pixel ink,
                 bgi::Pixel paper) {
    if (n < 4) {
        for (std::size_t r = 0; r < rows; ++r)
            for (int k = 0; k < n; ++k)
                corner[r * stride + k] = (masks[r] >> (lo + k) & 1) ? ink : paper;
        return;
    }
    const Four inks = {ink, ink, ink, ink}, papers = {paper, paper, paper, paper};
    const std::size_t ink_first = std::min<std::size_t>(ink_rows.first, rows);
    const std::size_t ink_end = std::clamp<std::size_t>(ink_rows.last + 1, ink_first, rows);
    for (int k = 0;; k += 4) {
        const int at = std::min(k, n - 4);
        bgi::Pixel* const column = corner + at;
        for (std::size_t r = 0; r < ink_first; ++r)
            std::memcpy(column + r * stride, &papers, sizeof papers);
        for (std::size_t r = ink_first; r < ink_end; ++r)
            write_four(column + r * stride, masks[r] >> (lo + at), inks, papers);
        for (std::size_t r = ink_end; r < rows; ++r)
            std::memcpy(column + r * stride, &papers, sizeof papers);
        if (at == n - 4) return;
    }
}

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
    const bgi::DrawState& d = t.draw();
    const bgi::Pixel ink = bgi::to_pixel(d.color), paper = bgi::to_pixel(d.bkcolor);
    // The line's rows on the page. Each glyph writes all of them, paper and ink alike, so
    // the glyphs together cover the opaque box with no fill beforehand.
    const long long first = std::max<long long>(y, 0);
    const long long last = std::min<long long>(static_cast<long long>(y) + kLineHeight - 1,
                                               static_cast<long long>(p.height) - 1);
    if (first > last) return;
    const long long width = p.width;
    const std::size_t stride = static_cast<std::size_t>(width);
    const std::size_t rows = static_cast<std::size_t>(last - first + 1);
    const int skipped = static_cast<int>(first - y);  // rows above the page
    bgi::Pixel* const top = p.row(static_cast<int>(first));
    for (long long left = x, next; *s && left < width; left = next, ++s) {
        const int i = glyph_index(*s);
        const Glyph& g = kGlyphs[i];
        next = left + g.advance;
        if (next <= 0) continue;
        // The glyph's columns and inked rows on the page, clipped once for all its rows.
        const int lo = static_cast<int>(std::max<long long>(0, -left));
        const int hi = static_cast<int>(std::min<long long>(g.advance, width - left));
        const InkRows ink_rows{std::max(kInkRows[i].first - skipped, 0),
                               kInkRows[i].last - skipped};
        write_glyph(top + (left + lo), stride, g.rows + skipped, rows, ink_rows, lo, hi - lo, ink,
                    paper);
    }
}
