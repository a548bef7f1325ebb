// backend_win32.cpp: the real window on Windows, on the Win32 API alone, run by a thread of
// the library's own as the SDL window is elsewhere: it opens the window, shows page 0
// whenever it changes (letterboxed when the player resizes the window), and turns mouse,
// key and close messages into input. The only file that includes <windows.h>.
// Depends on backend.h, page.h and input.h.
//
// Sections: the backend object (the program's side), the window thread (open, loop,
// present, messages).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "backend.h"
#include "page.h"

namespace bgi {

namespace {

constexpr UINT kReleaseQueued = WM_APP;  // from on_release_queued
constexpr UINT kStop = WM_APP + 1;       // from close
constexpr wchar_t kClassName[] = L"spritecanvas.bgi";

std::wstring widen(const std::string& text) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(n > 0 ? n : 1, L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), n);
    wide.pop_back();  // the terminator, which std::wstring keeps by itself
    return wide;
}

std::string last_error() {
    char text[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   GetLastError(), 0, text, sizeof text, nullptr);
    std::string s = text;
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == '.')) s.pop_back();
    return s.empty() ? "error " + std::to_string(GetLastError()) : s;
}

// A console made for this program alone (it was started from Explorer, not from a
// console) only shows a black box beside the game: hidden once the window opens. One that
// a command prompt shares stays, with the program's messages in it.
void hide_own_console() {
    DWORD processes[2];
    HWND console = GetConsoleWindow();
    if (console && GetConsoleProcessList(processes, 2) == 1) ShowWindow(console, SW_HIDE);
}

// ---- The backend object ----------------------------------------------------------------

class Win32Backend : public Backend {
public:
    // The window thread reaches the pages and queues through these, never through the
    // context's accessors: closegraph detaches the context before destroying this.
    Win32Backend() : window_(window()), input_(input()) {}
    ~Win32Backend() override { close(); }

    void open(int left, int top, bool close_ends_program) override {
        close_ends_program_ = close_ends_program;
        start_ = std::chrono::steady_clock::now();
        outer_w_ = window_.width;
        outer_h_ = window_.height;
        std::promise<std::string> opened;
        std::future<std::string> error = opened.get_future();
        thread_ =
            std::thread([this, left, top, p = std::move(opened)]() mutable { run(left, top, p); });
        std::string why = error.get();
        if (why.empty()) {
            hide_own_console();
            return;
        }
        thread_.join();
        std::fprintf(stderr,
                     "bgi: no window could be opened (%s); run the program without a window "
                     "with BGI_HEADLESS=1\n",
                     why.c_str());
        end_program(1);
    }

    void close() override {
        if (!thread_.joinable()) return;
        stop_ = true;
        PostMessageW(hwnd_, kStop, 0, 0);
        thread_.join();
    }

    int outer_width() override { return outer_w_; }
    int outer_height() override { return outer_h_; }
    void sleep(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    long long clock_ms() override {
        auto since = std::chrono::steady_clock::now() - start_;
        return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    }
    bool headless() const override { return false; }
    bool idle_blocks() override { return true; }  // the window thread may deliver any moment
    void on_wait() override {}                    // it pumps input by itself
    // Wakes the window thread to run the release's handler there, as for every event.
    void on_release_queued() override { PostMessageW(hwnd_, kReleaseQueued, 0, 0); }

private:
    // ---- The window thread -------------------------------------------------------------

    // Opens the window, tells open() the outcome (empty: fine), then runs the loop.
    void run(int left, int top, std::promise<std::string>& opened) {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = on_message;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
        wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));         // the program's, if any
        wc.lpszClassName = kClassName;
        // A second window of the program finds the class registered by the first.
        if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
            opened.set_value("RegisterClassEx: " + last_error());
            return;
        }
        // The outer size that gives a client area of the page's size.
        const DWORD style = WS_OVERLAPPEDWINDOW;
        RECT r{0, 0, window_.width, window_.height};
        AdjustWindowRectEx(&r, style, FALSE, 0);
        const HWND hwnd =
            CreateWindowExW(0, kClassName, widen(window_.title).c_str(), style, left, top,
                            r.right - r.left, r.bottom - r.top, nullptr, nullptr, instance, this);
        if (!hwnd) {
            opened.set_value("CreateWindowEx: " + last_error());
            return;
        }
        hwnd_ = hwnd;
        ShowWindow(hwnd, SW_SHOWNORMAL);
        opened.set_value("");
        loop();
        DestroyWindow(hwnd);
    }

    // Sleeps on the message queue until a message comes or it is time to look at page 0
    // again, then shows page 0 if it changed: at most one present a frame, none while
    // nothing changes. Page 0 is looked at every kActiveCheckMs while things happen
    // (input, drawing), so that the answer to a click shows as soon as it is drawn, and
    // every kQuietCheckMs once nothing has for kQuietAfterMs, which keeps an idle window
    // cheap.
    void loop() {
        const DWORD frame_ms = frame_interval();
        std::uint64_t shown = 0;
        DWORD last_present = GetTickCount() - frame_ms;
        DWORD last_activity = GetTickCount();
        while (!stop_) {
            const DWORD timeout =
                GetTickCount() - last_activity < kQuietAfterMs ? kActiveCheckMs : kQuietCheckMs;
            if (MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT,
                                            MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0) {
                MSG msg;
                while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    TranslateMessage(&msg);
                    DispatchMessageW(&msg);
                }
                last_activity = GetTickCount();
            }
            std::uint64_t version = window_.visible_version.load(std::memory_order_acquire);
            if (version != shown) last_activity = GetTickCount();
            if (version == shown || GetTickCount() - last_present < frame_ms) continue;
            take_frame();
            paint();
            shown = version;
            last_present = GetTickCount();
        }
    }

    DWORD frame_interval() const {
        const HDC dc = GetDC(hwnd_);
        const int hz = GetDeviceCaps(dc, VREFRESH);
        ReleaseDC(hwnd_, dc);
        return static_cast<DWORD>(std::max(1, 1000 / (hz > 1 ? hz : 60)));
    }

    // Copies what changed of the visual page since the last take (all of it the first
    // time), as the palette shows it, under the lock, so that no half-drawn frame is shown.
    void take_frame() {
        Window& w = window_;
        std::lock_guard<std::mutex> lock(w.visible_mutex);
        const PixelRect all{0, 0, w.width - 1, w.height - 1};
        const bool first = frame_.empty();
        const PixelRect c = first ? all : w.visible_changed.meet(all);
        w.visible_changed = {0, 0, -1, -1};
        if (first) frame_.resize(static_cast<std::size_t>(w.width) * w.height);
        if (c.empty()) return;
        const ShownPixels shown = shown_pixels(w.pages[w.visual], w.palette, c, shown_scratch_);
        for (int y = c.y0; y <= c.y1; ++y) {
            const Pixel* from = shown.first + static_cast<std::ptrdiff_t>(y - c.y0) * shown.pitch;
            std::copy(from, from + (c.x1 - c.x0 + 1),
                      frame_.data() + static_cast<std::size_t>(y) * w.width + c.x0);
        }
    }

    // Draws the last frame taken, letterboxed, with black bars; also on WM_PAINT.
    void paint() {
        if (frame_.empty()) take_frame();
        const HDC dc = GetDC(hwnd_);
        RECT client;
        GetClientRect(hwnd_, &client);
        const int ow = client.right, oh = client.bottom;
        const Window& w = window_;
        const Rect r = letterbox(ow, oh, w.width, w.height);
        const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        // The bars alone, so the picture is never wiped before it is drawn again.
        const RECT bars[4] = {{0, 0, ow, r.y},
                              {0, r.y + r.h, ow, oh},
                              {0, r.y, r.x, r.y + r.h},
                              {r.x + r.w, r.y, ow, r.y + r.h}};
        for (const RECT& bar : bars)
            if (bar.right > bar.left && bar.bottom > bar.top) FillRect(dc, &bar, black);
        // Page pixels are 0xAARRGGBB: in memory the B, G, R, A bytes of a 32-bit top-down
        // DIB. Whole-number scales keep every pixel a crisp block; others are smoothed,
        // since nearest sampling would make some pixel rows and columns wider than the rest.
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w.width;
        bi.bmiHeader.biHeight = -w.height;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        const bool whole = r.w % w.width == 0 && r.h % w.height == 0;
        SetStretchBltMode(dc, whole ? COLORONCOLOR : HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchDIBits(dc, r.x, r.y, r.w, r.h, 0, 0, w.width, w.height, frame_.data(), &bi,
                      DIB_RGB_COLORS, SRCCOPY);
        ReleaseDC(hwnd_, dc);
    }

    static LRESULT CALLBACK on_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self && self->handle(hwnd, msg, wp, lp)) return 0;
        return DefWindowProcW(hwnd, msg, wp, lp);
    }

    // Turns one message into input; true when it was handled here.
    bool handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        switch (msg) {
            case WM_CLOSE:
                if (close_ends_program_) end_program_closed();
                return true;  // otherwise the window stays
            case WM_PAINT: {
                PAINTSTRUCT ps;
                BeginPaint(hwnd, &ps);
                EndPaint(hwnd, &ps);
                paint();
                return true;
            }
            case WM_ERASEBKGND:
                return true;  // paint covers every pixel
            case WM_SIZE:
                outer_w_ = LOWORD(lp);
                outer_h_ = HIWORD(lp);
                InvalidateRect(hwnd, nullptr, FALSE);
                return true;
            case WM_GETMINMAXINFO: {
                // Smaller than a quarter of its size the picture is no use.
                RECT r{0, 0, std::max(1, window_.width / 4), std::max(1, window_.height / 4)};
                AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
                auto* info = reinterpret_cast<MINMAXINFO*>(lp);
                info->ptMinTrackSize = {r.right - r.left, r.bottom - r.top};
                return true;
            }
            case WM_LBUTTONDOWN:
                SetCapture(hwnd);  // its release comes here even outside the window
                mouse(WM_LBUTTONDOWN, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
                return true;
            case WM_LBUTTONUP:
                ReleaseCapture();
                mouse(WM_LBUTTONUP, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
                return true;
            case WM_MOUSEMOVE:
                mouse(WM_MOUSEMOVE, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
                return true;
            case WM_CHAR:
                // Printable ASCII only; other characters have no one-byte code, and the
                // control keys come as WM_KEYDOWN.
                if (wp >= ' ' && wp < 127) input_.push_key(static_cast<int>(wp));
                return true;
            case WM_KEYDOWN:
                if (int key = control_key(wp)) input_.push_key(key);
                return false;  // TranslateMessage still makes its WM_CHAR
            case kReleaseQueued:
                input_.run_due_handlers();
                return true;
            default:
                return false;
        }
    }

    // Client points map back to drawing-area pixels through the letterbox. A press
    // outside the picture (on a bar) is no click; moves and releases are clamped to it.
    // Releases go through the queues' quick-click guard (InputQueues::push_release_held).
    void mouse(int kind, int x, int y) {
        const Window& w = window_;
        int px = 0, py = 0;
        bool inside = to_drawing(letterbox(outer_w_, outer_h_, w.width, w.height), w.width,
                                 w.height, x, y, px, py);
        if (kind == WM_LBUTTONUP)
            input_.push_release_held(px, py);
        else if (inside || kind == WM_MOUSEMOVE)
            input_.push_mouse(kind, px, py);
    }

    static int control_key(WPARAM vk) {
        switch (vk) {
            case VK_RETURN:
                return 13;
            case VK_BACK:
                return 8;
            case VK_ESCAPE:
                return 27;
            case VK_TAB:
                return 9;
            default:
                return 0;
        }
    }

    Window& window_;
    InputQueues& input_;
    std::thread thread_;
    std::atomic<HWND> hwnd_{nullptr};
    std::atomic<bool> stop_{false};
    std::atomic<int> outer_w_{0}, outer_h_{0};
    std::vector<Pixel> frame_;          // the window thread's copy of the visual page, as shown
    std::vector<Pixel> shown_scratch_;  // the visual page through a changed palette
    static constexpr DWORD kActiveCheckMs = 2;
    static constexpr DWORD kQuietAfterMs = 1000;
    static constexpr DWORD kQuietCheckMs = 50;
    bool close_ends_program_ = true;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

std::unique_ptr<Backend> make_win32_backend() { return std::make_unique<Win32Backend>(); }

}  // namespace bgi
