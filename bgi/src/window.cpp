// window.cpp: the window's lifecycle (initwindow, closegraph) as the graphics context's
// owner, its size, time, and the choice of backend (BGI_HEADLESS=1 selects headless, else
// the window is SDL's, or Win32's on Windows; the browser build has only the web page's).
// With no window to be had, initwindow ends the program with one line; initgraph instead
// reports it (modes.cpp). Depends on context.h.
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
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

// Detaches the window before destroying the context, so that nothing finds it open while
// its backend stops.
void close_context() {
    set_open_window(nullptr);
    current.reset();
}

bool headless_requested() {
    const char* v = std::getenv("BGI_HEADLESS");
    return v && *v && std::strcmp(v, "0") != 0;
}
}  // namespace

Context* context() { return current.get(); }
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

std::string open_context(int width, int height, const char* title, int left, int top,
                         bool close_ends_program) {
    current = std::make_unique<Context>(width, height, title);
    set_open_window(&current->window);
    start_recording(width, height);
    Context& c = *current;
#ifdef __EMSCRIPTEN__
    c.backend = make_web_backend();
#elif defined(_WIN32)
    c.backend = headless_requested() ? make_headless_backend() : make_win32_backend();
#else
    c.backend = headless_requested() ? make_headless_backend() : make_sdl_backend();
#endif
    c.input.reset(c.backend.get());
    std::string why = c.backend->open(left, top, close_ends_program);
    if (!why.empty()) close_context();
    return why;
}

}  // namespace bgi

int initwindow(int width, int height, const char* title, int left, int top, bool, bool closeflag) {
    if (bgi::current || width < 1 || height < 1 || width > bgi::kMaxSide || height > bgi::kMaxSide)
        return -1;
    const std::string why = bgi::open_context(width, height, title, left, top, closeflag);
    if (why.empty()) return 0;
    std::fprintf(stderr, "bgi: %s\n", why.c_str());
    bgi::end_program(1);
}

void closegraph() { bgi::close_context(); }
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
