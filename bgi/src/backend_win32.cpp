// backend_win32.cpp: the real window on Windows, on the Win32 API alone: its platform
// calls, which the skeleton in window_thread.h runs on the window's thread as it runs
// SDL's elsewhere. It opens the window, shows the visual page (letterboxed when the player
// resizes the window), and turns mouse, key and close messages into the skeleton's
// events. The only file that includes <windows.h>. Depends on window_thread.h.
//
// Sections: helpers, the platform (open, pump, present, messages).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "window_thread.h"

namespace bgi {

namespace {

constexpr UINT kWake = WM_APP;  // from wake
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

// ---- The platform ----------------------------------------------------------------------

class Win32Window : public Platform {
public:
    std::string open(WindowThread& events, const Window& w, int left, int top) override {
        events_ = &events;
        width_ = w.width;
        height_ = w.height;
        std::string why = make_window(w, left, top);
        if (why.empty()) {
            hide_own_console();
            return "";
        }
        return "no window could be opened (" + why +
               "); run the program without a window with BGI_HEADLESS=1";
    }

    int refresh_hz() override {
        const HDC dc = GetDC(hwnd_);
        const int hz = GetDeviceCaps(dc, VREFRESH);
        ReleaseDC(hwnd_, dc);
        return hz;
    }

    bool pump(int timeout_ms) override {
        if (MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(timeout_ms), QS_ALLINPUT,
                                        MWMO_INPUTAVAILABLE) != WAIT_OBJECT_0)
            return false;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        return true;
    }

    // Copies the rectangle into the window thread's own copy of the page, which paint
    // shows whenever the window asks (WM_PAINT).
    void upload(const PixelRect& c, const ShownPixels& shown) override {
        if (frame_.empty()) frame_.resize(static_cast<std::size_t>(width_) * height_);
        for (int y = c.y0; y <= c.y1; ++y) {
            const Pixel* from = shown.first + static_cast<std::ptrdiff_t>(y - c.y0) * shown.pitch;
            std::copy(from, from + (c.x1 - c.x0 + 1),
                      frame_.data() + static_cast<std::size_t>(y) * width_ + c.x0);
        }
    }

    void present() override { paint(); }

    void wake() override { PostMessageW(hwnd_, kWake, 0, 0); }

    void close() override {
        if (hwnd_) DestroyWindow(hwnd_);
    }

private:
    std::string make_window(const Window& w, int left, int top) {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = on_message;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
        wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));         // the program's, if any
        wc.lpszClassName = kClassName;
        // A second window of the program finds the class registered by the first.
        if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            return "RegisterClassEx: " + last_error();
        // The outer size that gives a client area of the page's size.
        const DWORD style = WS_OVERLAPPEDWINDOW;
        RECT r{0, 0, w.width, w.height};
        AdjustWindowRectEx(&r, style, FALSE, 0);
        const HWND hwnd =
            CreateWindowExW(0, kClassName, widen(w.title).c_str(), style, left, top,
                            r.right - r.left, r.bottom - r.top, nullptr, nullptr, instance, this);
        if (!hwnd) return "CreateWindowEx: " + last_error();
        hwnd_ = hwnd;
        ShowWindow(hwnd, SW_SHOWNORMAL);
        return "";
    }

    // Draws the last frame uploaded, letterboxed, with black bars; also on WM_PAINT.
    void paint() {
        if (frame_.empty()) events_->upload_whole_page();
        const HDC dc = GetDC(hwnd_);
        RECT client;
        GetClientRect(hwnd_, &client);
        const int ow = client.right, oh = client.bottom;
        const Rect r = letterbox(ow, oh, width_, height_);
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
        bi.bmiHeader.biWidth = width_;
        bi.bmiHeader.biHeight = -height_;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        const bool whole = r.w % width_ == 0 && r.h % height_ == 0;
        SetStretchBltMode(dc, whole ? COLORONCOLOR : HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchDIBits(dc, r.x, r.y, r.w, r.h, 0, 0, width_, height_, frame_.data(), &bi,
                      DIB_RGB_COLORS, SRCCOPY);
        ReleaseDC(hwnd_, dc);
    }

    static LRESULT CALLBACK on_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self && self->handle(hwnd, msg, wp, lp)) return 0;
        return DefWindowProcW(hwnd, msg, wp, lp);
    }

    // Turns one message into the skeleton's events; true when it was handled here.
    bool handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        switch (msg) {
            case WM_CLOSE:
                events_->close_requested();
                return true;  // unless that ended the program, the window stays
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
                events_->resized(LOWORD(lp), HIWORD(lp));
                InvalidateRect(hwnd, nullptr, FALSE);
                return true;
            case WM_GETMINMAXINFO: {
                // Smaller than a quarter of its size the picture is no use.
                RECT r{0, 0, std::max(1, width_ / 4), std::max(1, height_ / 4)};
                AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
                auto* info = reinterpret_cast<MINMAXINFO*>(lp);
                info->ptMinTrackSize = {r.right - r.left, r.bottom - r.top};
                return true;
            }
            case WM_LBUTTONDOWN:
                SetCapture(hwnd);  // its release comes here even outside the window
                return mouse(WM_LBUTTONDOWN, lp);
            case WM_LBUTTONUP:
                ReleaseCapture();
                return mouse(WM_LBUTTONUP, lp);
            case WM_MOUSEMOVE:
                return mouse(WM_MOUSEMOVE, lp);
            case WM_CHAR:
                // The control keys come as WM_KEYDOWN.
                events_->key(typed_key(static_cast<unsigned>(wp)));
                return true;
            case WM_KEYDOWN:
                events_->key(control_key(wp, kControlKeys));
                return false;  // TranslateMessage still makes its WM_CHAR
            case kWake:
                events_->woken();
                return true;
            default:
                return false;
        }
    }

    bool mouse(int kind, LPARAM lp) {
        events_->mouse(kind, GET_X_LPARAM(lp), GET_Y_LPARAM(lp), events_->outer_width(),
                       events_->outer_height());
        return true;
    }

    static constexpr KeyName<WPARAM> kControlKeys[] = {{VK_RETURN, kEnterKey},
                                                       {VK_BACK, kBackspaceKey},
                                                       {VK_ESCAPE, kEscapeKey},
                                                       {VK_TAB, kTabKey}};

    WindowThread* events_ = nullptr;
    int width_ = 0, height_ = 0;
    std::atomic<HWND> hwnd_{nullptr};
    std::vector<Pixel> frame_;  // the window thread's copy of the visual page, as shown
};

}  // namespace

std::unique_ptr<Backend> make_win32_backend() {
    return std::make_unique<WindowThread>(std::make_unique<Win32Window>());
}

}  // namespace bgi
