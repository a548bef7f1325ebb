// target.h: what every drawing call (raster, fill, text, image) holds and writes through:
// the lock on the page it draws on, the target it writes (that page and its clip
// rectangle), and the clipped span and block writes that every primitive ends in.
// Depends on page.h, state.h and stores.h.
#pragma once

#include <algorithm>
#include <iterator>
#include <mutex>

#include "page.h"
#include "state.h"
#include "stores.h"

namespace bgi {

// Held by a drawing call while it writes: gives it the active page (or the one it names),
// locked against the window thread while that is the visual page, and on release tells
// the window that it changed. page is null when there is no window (and graphresult says
// grNoInitGraph).
class ActivePageLock {
public:
    ActivePageLock() : ActivePageLock(open_window() ? open_window()->active : 0) {}
    explicit ActivePageLock(int index) : window_(open_window()) {
        if (!window_) {
            set_result(grNoInitGraph);
            return;
        }
        page = &window_->pages[index];
        written = {0, 0, page->width - 1, page->height - 1};
        ++window_->writes[index];
        if (index == window_->visual) lock_ = std::unique_lock<std::mutex>(window_->visible_mutex);
    }
    ~ActivePageLock() {
        if (!lock_.owns_lock()) return;
        const PixelRect& c = window_->visible_changed;
        window_->visible_changed =
            c.empty() ? written
                      : PixelRect{std::min(c.x0, written.x0), std::min(c.y0, written.y0),
                                  std::max(c.x1, written.x1), std::max(c.y1, written.y1)};
        window_->visible_version.fetch_add(1, std::memory_order_release);
    }
    ActivePageLock(const ActivePageLock&) = delete;
    ActivePageLock& operator=(const ActivePageLock&) = delete;

    Page* page = nullptr;
    // What the call may have written: the whole page unless it says less.
    PixelRect written{0, 0, -1, -1};
    // The open window's drawing state; only while page is not null.
    const DrawState& draw() const { return window_->draw; }

private:
    Window* window_;
    std::unique_lock<std::mutex> lock_;
};

// A page as a drawing call sees it: the pixels it may write are those of clip, which
// lies within the page. A page alone is the whole page.
struct Target {
    Target(Page& p) : page(p), clip{0, 0, p.width - 1, p.height - 1} {}
    Target(Page& p, const PixelRect& r)
        : page(p), clip(r.meet({0, 0, p.width - 1, p.height - 1})) {}

    Page& page;
    PixelRect clip;
};

// The active page of a drawing call, clipped as the drawing state says; only while
// t.page is not null.
inline Target target(const ActivePageLock& t) {
    return Target(*t.page, drawing_clip(t.draw(), *t.page));
}

// Fills pixels x0..x1 (both included) of row y with c, clipped.
inline void fill_span(const Target& t, long long y, long long x0, long long x1, Pixel c) {
    if (y < t.clip.y0 || y > t.clip.y1) return;
    x0 = std::max<long long>(x0, t.clip.x0);
    x1 = std::min<long long>(x1, t.clip.x1);
    if (x0 > x1) return;
    std::fill_n(t.page.row(static_cast<int>(y)) + x0, x1 - x0 + 1, c);
}

// Xors c's colour into pixels x0..x1 (both included) of row y, clipped to the page.
inline void xor_span(Page& p, long long y, long long x0, long long x1, Pixel c) {
    if (y < 0 || y >= p.height) return;
    x0 = std::max(x0, 0LL);
    x1 = std::min(x1, static_cast<long long>(p.width) - 1);
    Pixel* row = p.row(static_cast<int>(y));
    for (long long x = x0; x <= x1; ++x) row[x] ^= c & 0x00FFFFFFu;
}

// Xors c's colour into pixels x0..x1 (both included) of row y, clipped.
inline void xor_span(const Target& t, long long y, long long x0, long long x1, Pixel c) {
    if (y < t.clip.y0 || y > t.clip.y1) return;
    x0 = std::max<long long>(x0, t.clip.x0);
    x1 = std::min<long long>(x1, t.clip.x1);
    Pixel* row = t.page.row(static_cast<int>(y));
    for (long long x = x0; x <= x1; ++x) row[x] ^= c & 0x00FFFFFFu;
}

// Fills the first N pixels of each of rows rows from corner, stride pixels apart.
template <std::size_t N>
void fill_columns(Pixel* corner, std::size_t rows, std::size_t stride, Pixel c) {
    for (std::size_t y = 0; y < rows; ++y)
        for (std::size_t k = 0; k < N; ++k) corner[y * stride + k] = c;
}

// Fills the first N pixels of each of rows rows from left and from left + gap, stride pixels
// apart: the two sides of a frame in one pass down their rows.
template <std::size_t N>
void fill_column_pair(Pixel* left, std::size_t gap, std::size_t rows, std::size_t stride, Pixel c) {
    for (std::size_t y = 0; y < rows; ++y)
        for (std::size_t k = 0; k < N; ++k) left[y * stride + k] = left[y * stride + gap + k] = c;
}

// Fills columns x0..x1 of rows y0..y1 (all included) with c, clipped: the rows of
// fill_span, clipped once for the whole block.
inline void fill_rect(const Target& t, long long x0, long long y0, long long x1, long long y1,
                      Pixel c) {
    x0 = std::max<long long>(x0, t.clip.x0);
    y0 = std::max<long long>(y0, t.clip.y0);
    x1 = std::min<long long>(x1, t.clip.x1);
    y1 = std::min<long long>(y1, t.clip.y1);
    if (x0 > x1 || y0 > y1) return;
    Page& p = t.page;
    const std::size_t n = static_cast<std::size_t>(x1 - x0 + 1);
    const std::size_t rows = static_cast<std::size_t>(y1 - y0 + 1);
    const std::size_t stride = static_cast<std::size_t>(p.width);
    Pixel* const corner = p.row(static_cast<int>(y0)) + x0;
    // Narrow, as the sides of a frame: each row's few stores unrolled.
    static constexpr void (*kNarrow[])(Pixel*, std::size_t, std::size_t, Pixel) = {
        nullptr, fill_columns<1>, fill_columns<2>, fill_columns<3>};
    if (n < std::size(kNarrow)) return kNarrow[n](corner, rows, stride, c);
    stores().fill(corner, n, rows, stride, c);
}

}  // namespace bgi
