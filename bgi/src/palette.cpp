// palette.cpp: the palette functions over the classic VGA's colour hardware (page.h's
// Palette), and the pages as the window shows them through it. Depends on palette.h and
// state.h.
#include <algorithm>
#include <mutex>
#include <vector>

#include "palette.h"
#include "state.h"

namespace bgi {

namespace {

// Changes the open window's palette under the lock the window thread shows it with, and
// makes the window show the page again. Returns false with no window open.
template <class Change>
bool change_palette(Change change) {
    Window* w = open_window();
    if (!w) {
        set_result(grNoInitGraph);
        return false;
    }
    {
        // The change and the refresh of what follows from it share one lock, so the window thread
        // cannot show a half-changed palette.
        std::lock_guard<std::mutex> lock(w->visible_mutex);
        change(w->palette);
        // Must follow the change: shown_pixels reads only changed, from and to, not the entries or
        // hardware colours just written.
        w->palette.update_changed();
        w->show_all_anew();
    }
    // The release increment comes after the writes above, so a thread that reads the new number
    // with acquire order sees them too.
    w->visible_version.fetch_add(1, std::memory_order_release);
    return true;
}

palettetype default_palette() {
    palettetype p{};
    p.size = 16;
    std::copy(std::begin(kDefaultEntries), std::end(kDefaultEntries), p.colors);
    return p;
}

}  // namespace

// The result points into p or into scratch, so it holds only while both live and scratch is not
// resized. r's corners are inclusive: x0 = 2, x1 = 5 gives a pitch of 4 when mapped.
ShownPixels shown_pixels(const Page& p, const Palette& palette, const PixelRect& r,
                         std::vector<Pixel>& scratch) {
    const Pixel* first = p.row(r.y0) + r.x0;
    if (palette.changed == 0) return {first, p.width};
    const int w = r.x1 - r.x0 + 1;
    // Widened before multiplying, so the area is not computed in int.
    scratch.resize(static_cast<std::size_t>(w) * (r.y1 - r.y0 + 1));
    const int n = palette.changed;
    Pixel* out = scratch.data();
    for (int y = r.y0; y <= r.y1; ++y, out += w)
        std::transform(p.row(y) + r.x0, p.row(y) + r.x1 + 1, out, [&](Pixel px) {
            // The first match wins and its result is not looked up again: with A to B and B to C
            // listed, A shows as B. A pixel not listed keeps its value.
            for (int k = 0; k < n; ++k)
                if (px == palette.from[k]) return palette.to[k];
            return px;
        });
    return {scratch.data(), w};
}

std::vector<unsigned char> shown_rgb(const Page& p, const Palette& palette) {
    std::vector<Pixel> scratch;
    const Pixel* shown = shown_pixels(p, palette, scratch);
    std::vector<unsigned char> rgb(p.pixels.size() * 3);
    unsigned char* out = rgb.data();
    // One flat loop is enough because for a whole page the rows are p.width apart in both cases,
    // with no gap between them. 0xFF102030 becomes the bytes 10 20 30; the top byte is dropped.
    for (const Pixel* px = shown; px != shown + p.pixels.size(); ++px) {
        *out++ = static_cast<unsigned char>(*px >> 16);
        *out++ = static_cast<unsigned char>(*px >> 8);
        *out++ = static_cast<unsigned char>(*px);
    }
    return rgb;
}

void reset_palette() {
    change_palette([](Palette& p) { p = Palette(); });
}

}  // namespace bgi

int getmaxcolor() { return 15; }
int getpalettesize() { return 16; }

void setpalette(int colornum, int color) {
    if (!bgi::open_window()) return bgi::set_result(grNoInitGraph);
    if (colornum < 0 || colornum > MAXCOLORS || color < 0 || color >= bgi::kHardwareColours) {
        bgi::set_result(grError);
        return;
    }
    bgi::change_palette(
        [&](bgi::Palette& p) { p.entries[colornum] = static_cast<signed char>(color); });
}

void setallpalette(const palettetype* palette) {
    if (!bgi::open_window()) return bgi::set_result(grNoInitGraph);
    // All 16 colours are checked before any is stored, so one bad value leaves the palette as it
    // was. The caller's size field is not read.
    const bool valid = palette && std::all_of(palette->colors, palette->colors + 16, [](int c) {
                           return c >= -1 && c < bgi::kHardwareColours;
                       });
    if (!valid) return bgi::set_result(grError);
    // An entry of -1 keeps the current colour.
    bgi::change_palette([&](bgi::Palette& p) {
        for (int i = 0; i < 16; ++i)
            if (palette->colors[i] != -1) p.entries[i] = palette->colors[i];
    });
}

void getpalette(palettetype* palette) {
    const bgi::Window* w = bgi::open_window();
    // No return here: without a window the caller still gets the default palette, along with the
    // error.
    if (!w) bgi::set_result(grNoInitGraph);
    if (!palette) return;
    *palette = bgi::default_palette();
    if (w) std::copy(std::begin(w->palette.entries), std::end(w->palette.entries), palette->colors);
}

palettetype* getdefaultpalette() {
    // A caller may write through the pointer, as in the classic library: it gets a fresh
    // copy each time.
    static palettetype p;
    // The storage is shared, so this also overwrites what earlier callers' pointers show.
    p = bgi::default_palette();
    return &p;
}

void setrgbpalette(int colornum, int red, int green, int blue) {
    if (!bgi::open_window()) return bgi::set_result(grNoInitGraph);
    // colornum picks a hardware colour, not a palette entry, so every entry that refers to it
    // changes.
    if (colornum < 0 || colornum >= bgi::kHardwareColours) return bgi::set_result(grError);
    bgi::change_palette([&](bgi::Palette& p) {
        // Only the low 8 bits of each component count: 256 becomes 0 and -1 becomes 255. Red 255,
        // green 128, blue 0 gives 0xFFFF8000.
        p.hardware[colornum] = 0xFF000000u | static_cast<bgi::Pixel>(red & 0xFF) << 16 |
                               static_cast<bgi::Pixel>(green & 0xFF) << 8 |
                               static_cast<bgi::Pixel>(blue & 0xFF);
    });
}
