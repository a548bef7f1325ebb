// page_hash.h: a hash of a page's pixels, for the tests that compare the pages of two runs
// after every step (read through getimage, so it needs nothing but graphics.h).
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include <spritecanvas/graphics.h>

// The hash of the top-left width x height pixels of page, which becomes the active page.
inline std::uint64_t pageHash(int page, int width, int height) {
    static std::vector<unsigned char> image;
    setactivepage(page);
    image.resize(imagesize(0, 0, width - 1, height - 1));
    getimage(0, 0, width - 1, height - 1, image.data());
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i + 8 <= image.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, image.data() + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    return h;
}
