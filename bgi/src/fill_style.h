// fill_style.h: the fill style as pixels: the solid colours and the 8 x 8 tiles of the
// fill patterns, laid from the page's top-left corner, and the spans that fills end in.
// Depends on target.h.
#pragma once

#include <cstdint>

#include "target.h"

namespace bgi {

// How a fill writes a row: ink where the tile's bit is set, paper where it is clear; no
// tile: all ink.
struct FillStyle {
    Pixel ink, paper;
    const std::uint8_t* tile;  // 8 rows, the top bit the left column; null when solid
};

// The fill style of the drawing state: EMPTY_FILL as solid background, SOLID_FILL solid.
FillStyle fill_style(const DrawState& d);

// Fills pixels x0..x1 (both included) of row y with the style, clipped.
void fill_styled_span(const Target& t, long long y, long long x0, long long x1, const FillStyle& f);

}  // namespace bgi
