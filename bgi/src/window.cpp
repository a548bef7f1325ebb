// window.cpp: the window's lifecycle (initwindow, closegraph), its size, time, and the
// choice of backend (BGI_HEADLESS=1 selects headless). Depends on page.h, input.h and the
// backends through backend.h.
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "backend.h"
#include "page.h"

namespace bgi {

namespace {
constexpr int kMaxSide = 16384;  // larger pages are a mistake, not a window

// Created after the pages, the visible lock and the queues (initwindow touches them
// first), so at exit it is destroyed before them and the SDL thread never outlives them.
std::unique_ptr<Backend>& backend() {
    static std::unique_ptr<Backend> current;
    return current;
}

bool headless_requested() {
    const char* v = std::getenv("BGI_HEADLESS");
    return v && *v && std::strcmp(v, "0") != 0;
}
}  // namespace

void end_program(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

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

}  // namespace bgi

int initwindow(int width, int height, const char* title, int left, int top, bool, bool closeflag) {
    bgi::Window& w = bgi::window();
    if (w.open || width < 1 || height < 1 || width > bgi::kMaxSide || height > bgi::kMaxSide)
        return -1;
    bgi::visible_mutex();
    bgi::visible_version();
    bgi::input();
    w.title = title ? title : "";
    w.width = width;
    w.height = height;
    for (bgi::Page& p : w.pages) {
        p.width = width;
        p.height = height;
        p.pixels.assign(static_cast<std::size_t>(width) * height, bgi::to_pixel(BLACK));
    }
    w.active = 0;
    w.draw = bgi::DrawState{};
    w.open = true;
    auto& backend = bgi::backend();
    backend = bgi::headless_requested() ? bgi::make_headless_backend() : bgi::make_sdl_backend();
    bgi::input().reset(backend.get());
    backend->open(left, top, closeflag);
    return 0;
}

void closegraph(int) {
    auto& backend = bgi::backend();
    bgi::input().reset(nullptr);
    if (backend) backend->close();
    backend.reset();
    bgi::window().open = false;
}

int getwindowwidth() {
    auto& backend = bgi::backend();
    return backend ? backend->outer_width() : 0;
}

int getwindowheight() {
    auto& backend = bgi::backend();
    return backend ? backend->outer_height() : 0;
}

void delay(int ms) {
    ms = std::max(ms, 0);
    if (auto& backend = bgi::backend())
        backend->sleep(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool bgi_headless() {
    auto& backend = bgi::backend();
    return backend ? backend->headless() : bgi::headless_requested();
}

long long bgi_clock_ms() {
    auto& backend = bgi::backend();
    return backend ? backend->clock_ms() : 0;
}
