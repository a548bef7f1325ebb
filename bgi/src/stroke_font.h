// stroke_font.h: the stroked fonts (TRIPLEX_FONT .. BOLD_FONT), Hershey vector glyphs baked
// into stroke_font_data.inc by tools/bake-classic-fonts. Coordinates are Hershey units:
// one unit is one pixel at the normal size (4). Read by text_stroke.cpp and the platform's
// tests. Depends on nothing but the STL.
#pragma once

#include <cstdint>

namespace bgi::stroke {

struct StrokePoint {
    std::int8_t x, y;  // from the glyph's left edge and the baseline, y downwards
};

struct StrokeGlyph {
    std::uint8_t advance;
    std::uint16_t first;  // its points: first .. first + count - 1 of the font's points
    std::uint16_t count;
};

struct StrokeFont {
    const StrokeGlyph* glyphs;  // bytes 32..126
    const StrokePoint* points;
    int ascent, descent;  // capitals' height and descenders' depth, in units
    int num, den;         // pixels per unit at the normal size
};

#include "stroke_font_data.inc"

constexpr int kFirstStroke = 32, kLastStroke = 126;

}  // namespace bgi::stroke
