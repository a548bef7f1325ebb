// stores.h: the pixel stores that block fills and glyphs end in, in two builds: four
// pixels at a store on any processor, and eight where the processor has AVX2 (chosen at
// run time, so the program still runs everywhere). Both write the same pixels. Depends on
// page.h for the pixel type.
#pragma once

#include <cstddef>
#include <cstdint>

#include "page.h"

namespace bgi {

struct Stores {
    // Fills the first n >= 4 pixels of each of rows rows from corner, stride pixels apart.
    void (*fill)(Pixel* corner, std::size_t n, std::size_t rows, std::size_t stride, Pixel c);
    // Writes columns lo..lo+n-1 (n >= 1) of a glyph's row masks[0..rows-1] (bit i is column
    // i) to rows of the page from corner on, stride pixels apart: ink at the set bits,
    // paper elsewhere. Rows outside ink_first..ink_end-1 must have no bits set; they are
    // written as paper without looking at them. It may also write columns
    // n..room-1 from corner (room >= n) with anything: text is written left to right, and
    // the glyphs after this one write those columns again, so a narrow glyph takes one
    // full store a row instead of several narrow ones.
    void (*glyph)(Pixel* corner, std::size_t stride, const std::uint16_t* masks, std::size_t rows,
                  std::size_t ink_first, std::size_t ink_end, int lo, int n, int room, Pixel ink,
                  Pixel paper);
};

extern const Stores kFourPixelStores;
// The eight-pixel build, or null when the processor cannot run it.
const Stores* eight_pixel_stores();
// The build the drawing calls use: eight pixels at a store where the processor allows.
const Stores& stores();

}  // namespace bgi
