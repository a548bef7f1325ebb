// window_thread.cpp: the desktop window's skeleton (window_thread.h): its thread, the
// loop that looks at the visual page and presents it, and the delivery of the platform's
// events. Depends on window_thread.h.
#include "window_thread.h"

#include <algorithm>

namespace bgi {

namespace {
// The visual page is looked at every kActiveCheckMs while things happen (input, drawing),
// so that the answer to a click shows as soon as it is drawn, not up to a frame later;
// and every kQuietCheckMs once nothing has for kQuietAfterMs, which keeps an idle window
// cheap.
constexpr int kActiveCheckMs = 2;
constexpr long long kQuietAfterMs = 1000;
constexpr int kQuietCheckMs = 50;
}  // namespace

WindowThread::WindowThread(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)), window_(window()), input_(input()) {}

std::string WindowThread::open(int left, int top, bool close_ends_program) {
    close_ends_program_ = close_ends_program;
    start_ = std::chrono::steady_clock::now();
    outer_w_ = window_.width;
    outer_h_ = window_.height;
    std::promise<std::string> opened;
    std::future<std::string> outcome = opened.get_future();
    thread_ =
        std::thread([this, left, top, p = std::move(opened)]() mutable { run(left, top, p); });
    std::string why = outcome.get();
    if (!why.empty()) thread_.join();
    return why;
}

void WindowThread::close() {
    if (!thread_.joinable()) return;
    stop_ = true;
    platform_->wake();
    thread_.join();
}

void WindowThread::sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

long long WindowThread::clock_ms() {
    auto since = std::chrono::steady_clock::now() - start_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

long long WindowThread::now_ms() const {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

// Opens the window, tells open() the outcome ("": fine), runs the loop, and closes.
void WindowThread::run(int left, int top, std::promise<std::string>& opened) {
    const std::string why = platform_->open(*this, window_, left, top);
    opened.set_value(why);
    if (why.empty()) loop();
    platform_->close();
}

// Sleeps in the platform's pump until an event comes or it is time to look at the visual
// page again, then shows what changed of it: at most one present a frame, none while
// nothing changes.
void WindowThread::loop() {
    const int hz = platform_->refresh_hz();
    const long long frame_ms = std::max(1, 1000 / (hz > 1 ? hz : 60));
    std::uint64_t shown = 0;
    long long last_present = now_ms() - frame_ms, last_activity = now_ms();
    while (!stop_) {
        const bool quiet = now_ms() - last_activity >= kQuietAfterMs;
        if (platform_->pump(quiet ? kQuietCheckMs : kActiveCheckMs)) last_activity = now_ms();
        const std::uint64_t version = window_.visible_version.load(std::memory_order_acquire);
        if (version != shown) last_activity = now_ms();
        if ((version == shown && !stale_) || now_ms() - last_present < frame_ms) continue;
        take_shown(window_, stale_, shown_scratch_,
                   [this](const PixelRect& r, const ShownPixels& s) { platform_->upload(r, s); });
        platform_->present();
        shown = version;
        stale_ = false;
        last_present = now_ms();
    }
}

void WindowThread::upload_whole_page() {
    take_shown(window_, true, shown_scratch_,
               [this](const PixelRect& r, const ShownPixels& s) { platform_->upload(r, s); });
}

void WindowThread::mouse(int kind, int x, int y, int ow, int oh) {
    deliver_mouse(input_, window_, kind, x, y, ow, oh);
}

void WindowThread::key(int code) {
    if (code) input_.push_key(code);
}

void WindowThread::close_requested() {
    if (close_ends_program_) end_program_closed();
}

void WindowThread::resized(int ow, int oh) {
    outer_w_ = ow;
    outer_h_ = oh;
}

void WindowThread::woken() { input_.run_due_handlers(); }

}  // namespace bgi
