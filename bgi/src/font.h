// font.h: the default font, DejaVu Sans 12 px baked into font_data.inc by tools/bake-font:
// a glyph per byte 32..126, each an advance and a bit mask per row. Read by text.cpp and
// by the platform's tests. Depends on nothing but the STL.
#pragma once

#include <cstdint>

namespace bgi::font {

constexpr int kLineHeight = 16;

struct Glyph {
    unsigned char advance;
    std::uint16_t rows[kLineHeight];  // bit i = column i
};

#include "font_data.inc"

}  // namespace bgi::font
