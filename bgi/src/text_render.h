// text_render.h: what the text calls (text.cpp) hand to the glyph painters: the string's box
// on the page, the rectangle it may write and its colours; and the painters of the bitmap
// fonts (text_bitmap.cpp) and the stroked fonts (text_stroke.cpp). Depends on page.h and
// stroke_font.h.
#pragma once

#include <cstdint>

#include "page.h"
#include "stroke_font.h"

namespace bgi {

// A string is laid out in its own coordinates, u along the reading direction and v across
// it downwards from the top of its line, in a box length x height. Horizontal text puts
// that box on the page with its top-left corner at (left, top); vertical text turns it a
// quarter turn counter-clockwise (read upwards, the letters' tops to the left), so the box
// on the page is height wide and length high.
struct TextBox {
    long long left, top;
    long long length;
    bool vertical;

    long long x(long long u, long long v) const { return vertical ? left + v : left + u; }
    long long y(long long u, long long v) const {
        return vertical ? top + length - 1 - u : top + v;
    }
};

struct TextPaint {
    Page& page;
    PixelRect clip;  // within the page
    TextBox box;
    Pixel ink;
};

// A glyph of a bitmap font: its advance in pixels and its rows' masks (bit i = column i).
struct BitmapGlyph {
    int advance;
    const std::uint16_t* rows;
};

struct BitmapFont {
    int height;  // rows per glyph
    BitmapGlyph (*glyph)(char c);
    bool opaque;  // the box is paper where there is no ink (the window font)
};

extern const BitmapFont kWindowFont;  // the proportional 16-pixel font of font.h
extern const BitmapFont kFont8x8;     // the classic 8 x 8 default font

// The width of s in a bitmap font at scale 1.
long long bitmap_width(const BitmapFont& f, const char* s);
// Paints s in font f, each pixel scale x scale; paper is the opaque font's background.
void paint_bitmap(const TextPaint& t, const char* s, const BitmapFont& f, int scale, Pixel paper);

// The stroked font of a font number TRIPLEX_FONT..BOLD_FONT.
const stroke::StrokeFont& stroke_font(int font);
// A length in pixels rounded half up to a whole pixel (within +-2^40).
long long stroke_pixels(double pixels);
// The width of s in a stroked font, in font units.
long long stroke_units(const stroke::StrokeFont& f, const char* s);
// Paints s in a stroked font, sx and sy pixels per font unit across and down the glyphs.
void paint_strokes(const TextPaint& t, const char* s, const stroke::StrokeFont& f, double sx,
                   double sy);

}  // namespace bgi
