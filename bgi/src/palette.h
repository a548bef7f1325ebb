// palette.h: the pages as the window shows them through the palette (page.h's Palette),
// for the backends and PNG files, and the reset to the default palette. Depends on
// page.h.
#pragma once

#include <vector>

#include "page.h"

namespace bgi {

// The pixels of rectangle r of p (within p) as the window shows them under palette: p's
// own when the palette is the default one, else r mapped into scratch. first is r's top
// left pixel; rows are pitch pixels apart.
struct ShownPixels {
    const Pixel* first;
    int pitch;
};
ShownPixels shown_pixels(const Page& p, const Palette& palette, const PixelRect& r,
                         std::vector<Pixel>& scratch);
// All of p as the window shows it, as 8-bit R, G, B bytes row by row (what a PNG file
// holds).
std::vector<unsigned char> shown_rgb(const Page& p, const Palette& palette);
// All of p as the window shows it (rows p.width apart).
inline const Pixel* shown_pixels(const Page& p, const Palette& palette,
                                 std::vector<Pixel>& scratch) {
    return shown_pixels(p, palette, {0, 0, p.width - 1, p.height - 1}, scratch).first;
}
// Back to the default palette, shown at once.
void reset_palette();

}  // namespace bgi
