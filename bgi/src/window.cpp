// window.cpp: the window's lifecycle (initwindow, closegraph) as the graphics context's
// owner, its size, time, and the choice of backend (BGI_HEADLESS=1 selects headless, else
// the window is SDL's, or Win32's on Windows; the browser build has only the web page's).
// Depends on context.h.
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "context.h"
#include "recorder.h"

namespace bgi {

namespace {
constexpr int kMaxSide = 16384;  // larger pages are a mistake, not a window

// The open window's context; a program that never calls closegraph has it destroyed at
// its end like any other object.
std::unique_ptr<Context> current;

Backend* backend() { return current ? current->backend.get() : nullptr; }

bool headless_requested() {
    const char* v = std::getenv("BGI_HEADLESS");
    return v && *v && std::strcmp(v, "0") != 0;
}
}  // namespace

Context* context() { return current.get(); }
Window* open_window() { return current ? &current->window : nullptr; }
InputQueues& input() { return current->input; }

void end_program(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

void end_program_closed() {
    record_close();
    end_program(0);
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
    if (bgi::current || width < 1 || height < 1 || width > bgi::kMaxSide || height > bgi::kMaxSide)
        return -1;
    bgi::current = std::make_unique<bgi::Context>(width, height, title);
    bgi::start_recording(width, height);
    bgi::Context& c = *bgi::current;
#ifdef __EMSCRIPTEN__
    c.backend = bgi::make_web_backend();
#elif defined(_WIN32)
    c.backend =
        bgi::headless_requested() ? bgi::make_headless_backend() : bgi::make_win32_backend();
#else
    c.backend = bgi::headless_requested() ? bgi::make_headless_backend() : bgi::make_sdl_backend();
#endif
    c.input.reset(c.backend.get());
    c.backend->open(left, top, closeflag);
    return 0;
}

void closegraph() { bgi::current.reset(); }
void closegraph(int) { closegraph(); }

int getwindowwidth() {
    bgi::Backend* backend = bgi::backend();
    return backend ? backend->outer_width() : 0;
}

int getwindowheight() {
    bgi::Backend* backend = bgi::backend();
    return backend ? backend->outer_height() : 0;
}

void delay(int ms) {
    ms = std::max(ms, 0);
    if (bgi::Backend* backend = bgi::backend()) {
        bgi::current->input.delay_point();
        backend->sleep(ms);
    } else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool bgi_headless() {
    bgi::Backend* backend = bgi::backend();
    return backend ? backend->headless() : bgi::headless_requested();
}

long long bgi_clock_ms() {
    bgi::Backend* backend = bgi::backend();
    return backend ? backend->clock_ms() : 0;
}
