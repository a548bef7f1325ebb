// window_events.cpp: the letterbox and the mouse rule that every window backend maps its
// events through. Depends on window_events.h.
#include "window_events.h"

#include <algorithm>

namespace bgi {

Rect letterbox(int ow, int oh, int width, int height) {
    if (ow <= 0 || oh <= 0 || width <= 0 || height <= 0) return {0, 0, 0, 0};
    // The larger scale that fits, compared in integers: ow / width vs oh / height.
    Rect r{};
    if (static_cast<long long>(ow) * height <= static_cast<long long>(oh) * width) {
        r.w = ow;
        r.h = static_cast<int>(static_cast<long long>(height) * ow / width);
    } else {
        r.h = oh;
        r.w = static_cast<int>(static_cast<long long>(width) * oh / height);
    }
    r.x = (ow - r.w) / 2;
    r.y = (oh - r.h) / 2;
    return r;
}

bool to_drawing(const Rect& r, int width, int height, int x, int y, int& px, int& py) {
    if (r.w <= 0 || r.h <= 0) {
        px = py = 0;
        return false;
    }
    // Floor division, so points left of or above the area do not round onto its edge.
    auto map = [](int v, int origin, int extent, int side) {
        long long d = static_cast<long long>(v - origin) * side;
        long long q = d >= 0 ? d / extent : -((-d + extent - 1) / extent);
        return static_cast<int>(q);
    };
    int mx = map(x, r.x, r.w, width);
    int my = map(y, r.y, r.h, height);
    px = std::clamp(mx, 0, width - 1);
    py = std::clamp(my, 0, height - 1);
    return mx == px && my == py;
}

bool deliver_mouse(InputQueues& input, const Window& w, int kind, int x, int y, int ow, int oh) {
    int px = 0, py = 0;
    const bool inside =
        to_drawing(letterbox(ow, oh, w.width, w.height), w.width, w.height, x, y, px, py);
    if (kind == WM_LBUTTONUP)
        input.push_release_held(px, py);
    else if (inside || kind == WM_MOUSEMOVE)
        input.push_mouse(kind, px, py);
    else
        return false;
    return true;
}

}  // namespace bgi
