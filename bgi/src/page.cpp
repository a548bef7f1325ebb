// page.cpp: the one window's pages and drawing state, colour values and pixels, and the
// drawing calls that are plain state or single pixels. Depends on page.h and raster.h.
#include <algorithm>

#include "raster.h"

namespace bgi {

namespace {

constexpr unsigned long kRgbTag = 0x03000000UL;

}  // namespace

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

using bgi::window;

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

// ---- Pages and state -------------------------------------------------------------------
// With no window open, setters do nothing but set grNoInitGraph (initwindow starts from
// the default state) and queries answer 0 or the default.

int getmaxx() { return bgi::open_window() ? window().width - 1 : 0; }
int getmaxy() { return bgi::open_window() ? window().height - 1 : 0; }

void setactivepage(int page) {
    if (!bgi::open_window()) return bgi::set_result(grNoInitGraph);
    if (page < 0 || page >= BGI_PAGES) return bgi::set_result(grError);
    window().active = page;
}
int getactivepage() { return bgi::open_window() ? window().active : 0; }

unsigned long long bgi_page_writes(int page) {
    if (!bgi::open_window() || page < 0 || page >= BGI_PAGES) return 0;
    return window().writes[page];
}

void setvisualpage(int page) {
    bgi::Window* w = bgi::open_window();
    if (!w) return bgi::set_result(grNoInitGraph);
    if (page < 0 || page >= BGI_PAGES) return bgi::set_result(grError);
    {
        std::lock_guard<std::mutex> lock(w->visible_mutex);
        w->visual = page;
        w->show_all_anew();
    }
    w->visible_version.fetch_add(1, std::memory_order_release);
}
int getvisualpage() { return bgi::open_window() ? window().visual : 0; }

void setcolor(unsigned long color) {
    if (bgi::DrawState* d = bgi::state_to_change()) d->color = color;
}
unsigned long getcolor() { return bgi::state_to_report().color; }
void setbkcolor(unsigned long color) {
    if (bgi::DrawState* d = bgi::state_to_change()) d->bkcolor = color;
}
unsigned long getbkcolor() { return bgi::state_to_report().bkcolor; }

void setlinestyle(int style, unsigned pattern, int thickness) {
    bgi::DrawState* d = bgi::state_to_change();
    if (!d) return;
    if (style >= SOLID_LINE && style <= USERBIT_LINE) {
        d->linestyle = style;
        d->pattern = pattern & 0xFFFF;
    } else {
        bgi::set_result(grError);
    }
    d->thickness = std::clamp(thickness, 1, bgi::kMaxThickness);
}

void setcliprect(int left, int top, int right, int bottom) {
    if (bgi::DrawState* d = bgi::state_to_change()) d->clip = {left, top, right, bottom};
}
void resetcliprect() {
    if (bgi::DrawState* d = bgi::state_to_change()) d->clip = bgi::kNoClip;
}

void setfillstyle(int pattern, unsigned long color) {
    bgi::DrawState* d = bgi::state_to_change();
    if (!d) return;
    if (pattern < EMPTY_FILL || pattern >= USER_FILL) return bgi::set_result(grError);
    d->fillpattern = pattern;
    d->fillcolor = color;
}

// ---- Pixels ----------------------------------------------------------------------------

void cleardevice() {
    bgi::ActivePageLock t;
    if (!t.page) return;
    std::fill(t.page->pixels.begin(), t.page->pixels.end(), bgi::to_pixel(t.draw().bkcolor));
    window().draw.cp_x = window().draw.cp_y = 0;
}

void putpixel(int x, int y, unsigned long color) {
    bgi::ActivePageLock t;
    if (!t.page) return;
    x = bgi::saturated_sum(x, t.draw().view.left);
    y = bgi::saturated_sum(y, t.draw().view.top);
    const bgi::PixelRect clip = bgi::target(t).clip;
    if (x < clip.x0 || y < clip.y0 || x > clip.x1 || y > clip.y1) return;
    t.page->row(y)[x] = bgi::to_pixel(color);
}

unsigned long getpixel(int x, int y) {
    // Only this thread writes pages, so reading needs no lock.
    const bgi::Window* w = bgi::open_window();
    if (!w) {
        bgi::set_result(grNoInitGraph);
        return 0;
    }
    const bgi::Page& p = w->pages[w->active];
    x = bgi::saturated_sum(x, w->draw.view.left);
    y = bgi::saturated_sum(y, w->draw.view.top);
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0;
    return bgi::from_pixel(p.row(y)[x]);
}
