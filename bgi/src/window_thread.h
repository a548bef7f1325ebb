// window_thread.h: the skeleton of a desktop window run by a thread of the library's own,
// written once for every platform. A platform (SDL2 in backend_sdl.cpp, Win32 in
// backend_win32.cpp) provides only its own calls, all on the window thread but wake:
//   open     makes the window for the drawing area at (left, top) and shows it; or says
//            why it could not, in one line that names the way out;
//   pump     waits up to a timeout for the window's events and hands each to the
//            skeleton's handlers below; says whether any came;
//   upload   takes a rectangle of the visual page as it is shown (under the page's lock);
//   present  shows what was uploaded, letterboxed, with black bars;
//   wake     from any thread: makes a pump return soon (its event ends in woken());
//   close    destroys the window and what open made, after the loop (also after a failed
//            open, so it undoes what open managed).
// The skeleton does the rest: the thread, opened through a promise; the loop that looks
// at the visual page and presents what changed, and its clock; the take of the changed
// rectangle; mouse, key, close and resize delivery. Depends on backend.h and
// window_events.h.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend.h"
#include "window_events.h"

namespace bgi {

class WindowThread;

class Platform {
public:
    virtual ~Platform() = default;
    virtual std::string open(WindowThread& events, const Window& w, int left, int top) = 0;
    virtual int refresh_hz() = 0;  // 0 when the platform cannot tell
    virtual bool pump(int timeout_ms) = 0;
    virtual void upload(const PixelRect& r, const ShownPixels& shown) = 0;
    virtual void present() = 0;
    virtual void wake() = 0;
    virtual void close() = 0;
};

class WindowThread final : public Backend {
public:
    // The window thread reaches the pages and queues through the references this keeps,
    // never through the context's accessors: closegraph detaches the context before
    // destroying this.
    explicit WindowThread(std::unique_ptr<Platform> platform);
    ~WindowThread() override { close(); }

    std::string open(int left, int top, bool close_ends_program) override;
    void close() override;
    int outer_width() override { return outer_w_; }
    int outer_height() override { return outer_h_; }
    void sleep(int ms) override;
    long long clock_ms() override;
    bool headless() const override { return false; }
    bool idle_blocks() override { return true; }  // the window thread may deliver any moment
    void on_wait() override {}                    // it pumps input by itself
    // Wakes the window thread to run the release's handler there, as for every event.
    void on_release_queued() override { platform_->wake(); }

    // ---- The platform's events, on the window thread ------------------------------------
    // A mouse event (WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP) at (x, y) of a window of
    // outer size ow x oh.
    void mouse(int kind, int x, int y, int ow, int oh);
    void key(int code);  // typed_key's or control_key's code; 0 is none
    void close_requested();
    void resized(int ow, int oh);
    void show_all_again() { stale_ = true; }  // exposed or resized: the whole page anew
    void woken();                             // wake's event arrived
    // The whole visual page uploaded now, for a platform that must paint before the loop.
    void upload_whole_page();

private:
    void run(int left, int top, std::promise<std::string>& opened);
    void loop();
    long long now_ms() const;

    std::unique_ptr<Platform> platform_;
    Window& window_;
    InputQueues& input_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> outer_w_{0}, outer_h_{0};
    bool close_ends_program_ = true;
    bool stale_ = true;  // a present is due even with no change (the first, an exposure)
    std::chrono::steady_clock::time_point start_;
    std::vector<Pixel> shown_scratch_;  // the visual page through a changed palette
};

}  // namespace bgi
