// raster.h: private helpers shared by the pixel modules (page, raster, text, image): the
// clipped span write that every primitive ends in, and the limits of the drawing state.
#pragma once

#include <algorithm>

#include "page.h"

namespace bgi {

// Pens wider than this are drawn this wide: wide enough for any window, and it bounds
// the work of one call.
constexpr int kMaxThickness = 1024;

// Fills pixels x0..x1 (both included) of row y with c, clipped to the page.
inline void fill_span(Page& p, long long y, long long x0, long long x1, Pixel c) {
    if (y < 0 || y >= p.height) return;
    x0 = std::max(x0, 0LL);
    x1 = std::min(x1, static_cast<long long>(p.width) - 1);
    if (x0 > x1) return;
    std::fill_n(p.row(static_cast<int>(y)) + x0, x1 - x0 + 1, c);
}

}  // namespace bgi
