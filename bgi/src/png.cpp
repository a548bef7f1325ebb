// png.cpp: writepagepng, a page as the palette shows it saved as an 8-bit RGB PNG file through
// libpng's simplified API. Depends on palette.h and libpng.
#include <png.h>

#include <cstdio>
#include <vector>

#include "palette.h"

bool writepagepng(int page, const char* filename) {
    const bgi::Window* w = bgi::open_window();
    if (!w || page < 0 || page >= BGI_PAGES || !filename) return false;
    const bgi::Page& p = w->pages[page];

    const std::vector<unsigned char> rgb = bgi::shown_rgb(p, w->palette);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(p.width);
    image.height = static_cast<png_uint_32>(p.height);
    image.format = PNG_FORMAT_RGB;

    // Encoded once, in memory, into a buffer of the largest size a PNG of the page can
    // have, so that a failure leaves no file behind.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<unsigned char> encoded(size);
    if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, rgb.data(), 0, nullptr))
        return false;

    std::FILE* f = std::fopen(filename, "wb");
    if (!f) return false;
    const bool written = std::fwrite(encoded.data(), 1, size, f) == size;
    if (std::fclose(f) != 0 || !written) {
        std::remove(filename);
        return false;
    }
    return true;
}
