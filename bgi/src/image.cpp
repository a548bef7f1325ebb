// image.cpp: the page's pixels one at a time (putpixel, getpixel) and as rectangles:
// imagesize, getimage and putimage copy them into and out of caller buffers, and
// bgi_copy_rects from page to page. A buffer is a header of two 32-bit words (width,
// height) followed by width * height pixels, row-major. Depends on target.h.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "target.h"

namespace {

using i64 = long long;

// The size of the bands a whole-row putimage copies in.
constexpr std::size_t kBandBytes = 64 * 1024;

struct Header {
    std::uint32_t width, height;
};

// The part of the rectangle with corners (left, top) and (right, bottom), both included
// and in any order, that lies on the page; empty when it misses the page.
struct Clip {
    i64 x0 = 0, y0 = 0, w = 0, h = 0;

    Clip(const bgi::Page& p, i64 left, i64 top, i64 right, i64 bottom) {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
        x0 = std::max<i64>(left, 0);
        y0 = std::max<i64>(top, 0);
        w = std::max<i64>(std::min<i64>(right, p.width - 1) - x0 + 1, 0);
        h = std::max<i64>(std::min<i64>(bottom, p.height - 1) - y0 + 1, 0);
        if (w == 0 || h == 0) w = h = 0;
    }
    i64 bytes() const { return static_cast<i64>(sizeof(Header)) + w * h * 4; }
};

// Combines source pixel s into destination d; alpha stays opaque.
bgi::Pixel combine(int op, bgi::Pixel d, bgi::Pixel s) {
    constexpr bgi::Pixel kAlpha = 0xFF000000u;
    switch (op) {
        case XOR_PUT:
            return (d ^ s) | kAlpha;
        case OR_PUT:
            return d | s;
        case AND_PUT:
            return d & s;
        case NOT_PUT:
            return ~s | kAlpha;
        default:
            return s;
    }
}

// The rectangle with corners (left, top) and (right, bottom) in viewport coordinates, on
// the active page.
Clip on_page(const bgi::Window& w, int left, int top, int right, int bottom) {
    const bgi::Viewport& v = w.draw.view;
    return Clip(w.pages[w.active], static_cast<i64>(left) + v.left, static_cast<i64>(top) + v.top,
                static_cast<i64>(right) + v.left, static_cast<i64>(bottom) + v.top);
}

}  // namespace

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

unsigned imagesize(int left, int top, int right, int bottom) {
    const bgi::Window* w = bgi::open_window();
    if (!w) {
        bgi::set_result(grNoInitGraph);
        return 0;
    }
    const i64 bytes = on_page(*w, left, top, right, bottom).bytes();
    if (bytes <= static_cast<i64>(UINT32_MAX)) return static_cast<unsigned>(bytes);
    bgi::set_result(grError);
    return 0;
}

void getimage(int left, int top, int right, int bottom, void* bitmap) {
    const bgi::Window* w = bgi::open_window();
    if (!w) return bgi::set_result(grNoInitGraph);
    if (!bitmap) return bgi::set_result(grError);
    const bgi::Page& p = w->pages[w->active];
    const Clip c = on_page(*w, left, top, right, bottom);
    const Header h{static_cast<std::uint32_t>(c.w), static_cast<std::uint32_t>(c.h)};
    auto* out = static_cast<unsigned char*>(bitmap);
    std::memcpy(out, &h, sizeof h);
    out += sizeof h;
    const std::size_t row_bytes = static_cast<std::size_t>(c.w) * sizeof(bgi::Pixel);
    if (c.w == p.width) {  // whole rows: one block
        std::memcpy(out, p.row(static_cast<int>(c.y0)), row_bytes * c.h);
        return;
    }
    for (i64 y = 0; y < c.h; ++y)
        std::memcpy(out + y * row_bytes, p.row(static_cast<int>(c.y0 + y)) + c.x0, row_bytes);
}

void putimage(int left, int top, const void* bitmap, int op) {
    bgi::ActivePageLock t;
    if (!t.page) return;
    if (!bitmap) return bgi::set_result(grError);
    bgi::Page& p = *t.page;
    left = bgi::saturated_sum(left, t.draw().view.left);
    top = bgi::saturated_sum(top, t.draw().view.top);
    Header h;
    const auto* in = static_cast<const unsigned char*>(bitmap);
    std::memcpy(&h, in, sizeof h);
    in += sizeof h;
    if (h.width == 0 || h.height == 0) return;
    // The destination rectangle clipped to the page, and where it starts in the image.
    const Clip c(p, left, top, static_cast<i64>(left) + h.width - 1,
                 static_cast<i64>(top) + h.height - 1);
    if (c.w == 0) return;
    t.written = {static_cast<int>(c.x0), static_cast<int>(c.y0), static_cast<int>(c.x0 + c.w - 1),
                 static_cast<int>(c.y0 + c.h - 1)};
    const i64 sx = c.x0 - left, sy = c.y0 - top;
    const std::size_t row_bytes = static_cast<std::size_t>(h.width) * sizeof(bgi::Pixel);
    if (op == COPY_PUT && c.w == p.width && c.w == h.width) {  // whole rows: in bands
        // From the bottom band up, so that the copy leaves the top of the page and of the
        // image in the cache: what a repaint uses next (its drawing, then a getimage of the
        // page into the same buffer) starts there.
        const i64 band = std::max<i64>(1, static_cast<i64>(kBandBytes / row_bytes));
        for (i64 end = c.h; end > 0; end -= band) {
            const i64 y = std::max<i64>(end - band, 0);
            std::memcpy(p.row(static_cast<int>(c.y0 + y)), in + (sy + y) * row_bytes,
                        row_bytes * static_cast<std::size_t>(end - y));
        }
        return;
    }
    for (i64 y = 0; y < c.h; ++y) {
        const unsigned char* src = in + (sy + y) * row_bytes + sx * sizeof(bgi::Pixel);
        bgi::Pixel* dst = p.row(static_cast<int>(c.y0 + y)) + c.x0;
        if (op == COPY_PUT) {
            std::memcpy(dst, src, static_cast<std::size_t>(c.w) * sizeof(bgi::Pixel));
            continue;
        }
        for (i64 x = 0; x < c.w; ++x) {
            bgi::Pixel s;
            std::memcpy(&s, src + x * sizeof s, sizeof s);
            dst[x] = combine(op, dst[x], s);
        }
    }
}

void bgi_copy_rects(int from, int to, const int* rects, int count) {
    bgi::Window* w = bgi::open_window();
    if (!w) return bgi::set_result(grNoInitGraph);
    if (!rects || count <= 0 || from < 0 || from >= BGI_PAGES || to < 0 || to >= BGI_PAGES ||
        from == to)
        return;
    const bgi::Page& src = w->pages[from];
    auto clip = [&](int i) {
        const int* r = rects + 4 * static_cast<std::ptrdiff_t>(i);
        return Clip(src, r[0], r[1], r[2], r[3]);
    };
    bgi::PixelRect all{INT_MAX, INT_MAX, INT_MIN, INT_MIN};  // what the copies cover
    for (int i = 0; i < count; ++i) {
        const Clip c = clip(i);
        if (c.w == 0) continue;
        all = {std::min(all.x0, static_cast<int>(c.x0)), std::min(all.y0, static_cast<int>(c.y0)),
               std::max(all.x1, static_cast<int>(c.x0 + c.w - 1)),
               std::max(all.y1, static_cast<int>(c.y0 + c.h - 1))};
    }
    if (all.empty()) return;  // no pixel to copy: no drawing call either
    bgi::ActivePageLock t(to);
    t.written = all;
    for (int i = 0; i < count; ++i) {
        const Clip c = clip(i);
        const std::size_t row_bytes = static_cast<std::size_t>(c.w) * sizeof(bgi::Pixel);
        if (c.w == src.width) {  // whole rows: one block
            std::memcpy(t.page->row(static_cast<int>(c.y0)), src.row(static_cast<int>(c.y0)),
                        row_bytes * static_cast<std::size_t>(c.h));
            continue;
        }
        for (i64 y = c.y0; y < c.y0 + c.h; ++y)
            std::memcpy(t.page->row(static_cast<int>(y)) + c.x0,
                        src.row(static_cast<int>(y)) + c.x0, row_bytes);
    }
}
