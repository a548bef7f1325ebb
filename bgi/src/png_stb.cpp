// png_stb.cpp: writepagepng for builds without libpng (Windows): a page as the palette
// shows it saved as an 8-bit RGB PNG file by stb_image_write, a header-only encoder
// (Debian's libstb-dev; public domain or MIT, by Sean Barrett) that needs no library. The
// pixels are the same as libpng's file's; the bytes are not. Depends on palette.h.
#include <cstdio>
#include <vector>

#include "palette.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO  // the file is written here, whole or not at all
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

void append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool writepagepng(int page, const char* filename) {
    const bgi::Window* w = bgi::open_window();
    if (!w || page < 0 || page >= BGI_PAGES || !filename) return false;
    const bgi::Page& p = w->pages[page];

    const std::vector<unsigned char> rgb = bgi::shown_rgb(p, w->palette);
    // Encoded whole before the file is opened, so that a failure leaves no file behind.
    std::vector<unsigned char> encoded;
    if (!stbi_write_png_to_func(append, &encoded, p.width, p.height, 3, rgb.data(), p.width * 3))
        return false;

    std::FILE* f = std::fopen(filename, "wb");
    if (!f) return false;
    const bool written = std::fwrite(encoded.data(), 1, encoded.size(), f) == encoded.size();
    if (std::fclose(f) != 0 || !written) {
        std::remove(filename);
        return false;
    }
    return true;
}
