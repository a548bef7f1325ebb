// font8x8.h: the classic default font, 8 x 8 pixels a glyph, baked into font8x8_data.inc by
// tools/bake-classic-fonts from a public-domain VGA console font. Read by text_bitmap.cpp
// and the platform's tests. Depends on nothing but the STL.
#pragma once

#include <cstdint>

namespace bgi::font8x8 {

#include "font8x8_data.inc"

}  // namespace bgi::font8x8
