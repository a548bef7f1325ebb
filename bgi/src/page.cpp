// page.cpp: the open window's pages and palette as they start, the record of which window
// is open, and colour values and pixels. Depends on page.h.
#include <algorithm>
#include <iterator>

#include "page.h"

namespace bgi {

namespace {

constexpr unsigned long kRgbTag = 0x03000000UL;

// The window that initwindow opened, until closegraph.
Window* g_open = nullptr;

// Hardware colour code's classic RGB value: bits 0-2 blue, green and red at 2/3
// intensity, bits 3-5 the same at 1/3.
Pixel classic_hardware_colour(int code) {
    auto level = [code](int primary, int secondary) {
        return static_cast<Pixel>(((code >> primary & 1) * 2 + (code >> secondary & 1)) * 85);
    };
    return 0xFF000000u | level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3);
}

}  // namespace

Window* open_window() { return g_open; }
void set_open_window(Window* w) { g_open = w; }

// The default hardware colours that the default entries name show as our sixteen colours,
// so that the default palette shows every page as drawn.
Palette::Palette() {
    std::copy(std::begin(kDefaultEntries), std::end(kDefaultEntries), entries);
    for (int code = 0; code < kHardwareColours; ++code)
        hardware[code] = classic_hardware_colour(code);
    for (int i = 0; i < 16; ++i) hardware[kDefaultEntries[i]] = to_pixel(i);
    update_changed();
}

void Palette::update_changed() {
    changed = 0;
    for (int i = 0; i < 16; ++i) {
        const Pixel shown = hardware[entries[i]];
        if (shown == to_pixel(i)) continue;
        from[changed] = to_pixel(i);
        to[changed++] = shown;
    }
}

Window::Window(int width, int height, const char* title)
    : width(width), height(height), title(title ? title : "") {
    draw.text.font = WINDOW_FONT;  // initwindow's text, which the canvas relies on
    for (Page& p : pages) {
        p.width = width;
        p.height = height;
        p.pixels.assign(static_cast<std::size_t>(width) * height, to_pixel(BLACK));
    }
    draw.view = {0, 0, width - 1, height - 1, true};
}

unsigned long from_pixel(Pixel p) {
    return COLOR(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                 static_cast<int>(p & 0xFF));
}

}  // namespace bgi

// ---- Colours ---------------------------------------------------------------------------

unsigned long COLOR(int r, int g, int b) {
    // & 0xFF is the residue modulo 256 for negative components too (two's complement).
    r &= 0xFF;
    g &= 0xFF;
    b &= 0xFF;
    for (unsigned long i = 0; i < 16; ++i) {
        const bgi::Rgb& p = bgi::kPalette[i];
        if (p.r == r && p.g == g && p.b == b) return i;
    }
    return bgi::kRgbTag | static_cast<unsigned long>(b) << 16 | static_cast<unsigned long>(g) << 8 |
           static_cast<unsigned long>(r);
}

unsigned long RED_VALUE(unsigned long color) {
    return static_cast<unsigned long>(bgi::components(color).r);
}
unsigned long GREEN_VALUE(unsigned long color) {
    return static_cast<unsigned long>(bgi::components(color).g);
}
unsigned long BLUE_VALUE(unsigned long color) {
    return static_cast<unsigned long>(bgi::components(color).b);
}
