// page.h: the open window's pages, drawing state and palette as plain data, and the
// colour values as pixels: the bottom layer of the platform, under the drawing state and
// palette calls (state.h, palette.h), the drawing calls (target.h and above) and every
// backend (SDL, Win32, web, headless). Depends on graphics.h and text_settings.h.
#pragma once

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <spritecanvas/graphics.h>
#include "text_settings.h"

namespace bgi {

// One pixel format everywhere: 0xAARRGGBB with alpha 0xFF, SDL's ARGB8888, so a page is
// handed to the window texture without conversion.
using Pixel = std::uint32_t;

struct Page {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // row-major, width * height

    Pixel* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

// A rectangle of pixels, corners included; empty when x0 > x1 or y0 > y1.
struct PixelRect {
    int x0, y0, x1, y1;

    bool empty() const { return x0 > x1 || y0 > y1; }
    PixelRect meet(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// No clip rectangle: every pixel of any page.
inline constexpr PixelRect kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// The setviewport rectangle on the page (corners included), and whether it clips.
struct Viewport {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool clip = true;
};

// What graphdefaults resets (with the viewport set to the whole page).
struct DrawState {
    unsigned long color = WHITE;
    unsigned long bkcolor = BLACK;
    unsigned long fillcolor = WHITE;
    int fillpattern = SOLID_FILL;
    std::uint8_t user_tile[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    int linestyle = SOLID_LINE;
    unsigned pattern = 0xFFFF;
    int thickness = 1;
    PixelRect clip = kNoClip;  // setcliprect's rectangle, in page pixels
    TextSettings text;
    int writemode = COPY_PUT;
    Viewport view;
    int cp_x = 0, cp_y = 0;  // the current position, relative to the viewport
    int xasp = 10000, yasp = 10000;
    arccoordstype last_arc{};
};

// Pens wider than this are drawn this wide: wide enough for any window, and it bounds
// the work of one call.
constexpr int kMaxThickness = 1024;

// The classic VGA's colour hardware behind the 16 colour numbers: each palette entry names
// one of 64 hardware colours, and each hardware colour shows as some RGB value. Pages hold
// the colours drawn (0-15 as the default palette shows them), so a palette is applied where
// a page is shown (shown_pixels in palette.h).
inline constexpr int kHardwareColours = 64;
// Entry i's hardware colour in the default palette.
inline constexpr signed char kDefaultEntries[16] = {0,  1,  2,  3,  4,  5,  20, 7,
                                                    56, 57, 58, 59, 60, 61, 62, 63};
struct Palette {
    Palette();  // the default: entry i shows colour i

    signed char entries[16];
    Pixel hardware[64];
    // Entries that no longer show their own colour: pixels of from[k] show as to[k].
    int changed = 0;
    Pixel from[16], to[16];
    void update_changed();
};

// The open window's pixels and drawing state. Owned by the graphics context (context.h)
// from initwindow to closegraph.
struct Window {
    Window(int width, int height, const char* title);

    int width;
    int height;
    std::string title;
    Page pages[BGI_PAGES];
    int active = 0;
    // The page the window shows. Written on the program's thread under visible_mutex, read
    // by the window thread under it.
    int visual = 0;
    DrawState draw;
    Palette palette;  // written under visible_mutex, as visual
    // The window thread reads the visual page to show it. Every write to it holds
    // visible_mutex and bumps visible_version when done, so the window copies only whole
    // frames, and only when something changed.
    std::mutex visible_mutex;
    std::atomic<std::uint64_t> visible_version{0};
    // The part of the visual page to show anew since a backend last took it (under
    // visible_mutex), so that it can upload only that; empty when nothing was. A change of
    // palette or of visual page makes it the whole page.
    PixelRect visible_changed{0, 0, -1, -1};
    void show_all_anew() { visible_changed = {0, 0, width - 1, height - 1}; }
    // Drawing calls that have written each page, for programs that keep a page's contents
    // and must notice someone else's drawing on it. Only the program's thread counts.
    std::uint64_t writes[BGI_PAGES] = {};
};

// The pixels of page p that the drawing calls may write under drawing state d: the page
// within the clip rectangle, and within the viewport when it clips. Every drawing call
// clips to this one rectangle.
inline PixelRect drawing_clip(const DrawState& d, const Page& p) {
    const PixelRect page = d.clip.meet({0, 0, p.width - 1, p.height - 1});
    if (!d.view.clip) return page;
    return page.meet({d.view.left, d.view.top, d.view.right, d.view.bottom});
}

// The open window, or null when none is open: set by the window's lifecycle (window.cpp)
// from initwindow to closegraph.
Window* open_window();
void set_open_window(Window* w);
// The open window; only while one is open.
inline Window& window() { return *open_window(); }
// a + b held within int: a point moved by the viewport's origin stays where it was when
// it lies within 16384 of int's limits, far off any page.
inline int saturated_sum(int a, long long b) {
    const long long s = a + b;
    return static_cast<int>(s < INT_MIN ? INT_MIN : s > INT_MAX ? INT_MAX : s);
}

struct Rgb {
    int r, g, b;
};

// The 16-colour palette, in the order of enum colors.
inline constexpr Rgb kPalette[16] = {
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
    {128, 128, 128}, {128, 128, 255}, {128, 255, 128}, {128, 255, 255},
    {255, 128, 128}, {255, 128, 255}, {255, 255, 0},   {255, 255, 255},
};

// A colour value's components: a palette entry's, or the bytes COLOR(r, g, b) packed.
inline Rgb components(unsigned long color) {
    if (color < 16) return kPalette[color];
    return {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
            static_cast<int>((color >> 16) & 0xFF)};
}

// Colour value -> pixel. Inline, as every drawing call converts its colours.
inline Pixel to_pixel(unsigned long color) {
    const Rgb c = components(color);
    return 0xFF000000u | static_cast<Pixel>(c.r) << 16 | static_cast<Pixel>(c.g) << 8 |
           static_cast<Pixel>(c.b);
}
unsigned long from_pixel(Pixel p);  // pixel -> colour value, as COLOR(r, g, b) gives it

}  // namespace bgi
