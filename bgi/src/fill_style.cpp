// fill_style.cpp: the fill patterns' tiles, and the fill style of the drawing state as
// pixels and spans. Depends on fill_style.h.
#include <algorithm>

#include "fill_style.h"

namespace bgi {

namespace {

// Tiles of EMPTY_FILL..CLOSE_DOT_FILL, each row's top bit the left column.
constexpr std::uint8_t kTiles[USER_FILL][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // EMPTY_FILL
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
};

}  // namespace

FillStyle fill_style(const DrawState& d) {
    if (d.fillpattern == EMPTY_FILL) return {to_pixel(d.bkcolor), to_pixel(d.bkcolor), nullptr};
    const Pixel ink = to_pixel(d.fillcolor);
    if (d.fillpattern == SOLID_FILL) return {ink, ink, nullptr};
    const std::uint8_t* tile = d.fillpattern == USER_FILL ? d.user_tile : kTiles[d.fillpattern];
    return {ink, to_pixel(d.bkcolor), tile};
}

void fill_styled_span(const Target& t, long long y, long long x0, long long x1,
                      const FillStyle& f) {
    if (!f.tile) return fill_span(t, y, x0, x1, f.ink);
    if (y < t.clip.y0 || y > t.clip.y1) return;
    x0 = std::max<long long>(x0, t.clip.x0);
    x1 = std::min<long long>(x1, t.clip.x1);
    const unsigned bits = f.tile[y & 7];
    Pixel* row = t.page.row(static_cast<int>(y));
    for (long long x = x0; x <= x1; ++x) row[x] = (bits >> (7 - (x & 7)) & 1) ? f.ink : f.paper;
}

}  // namespace bgi
