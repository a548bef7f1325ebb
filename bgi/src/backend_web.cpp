// backend_web.cpp: the window as an HTML <canvas>, for the WebAssembly build. There is
// no window thread: the program runs on the browser's event loop and gives it back at
// every wait (a wait for input, or delay) through Asyncify. Before it does, what changed
// of the visual page is put into the canvas; while it waits, html5.h callbacks queue the
// mouse and keys by the desktop window's rules (window_events.h).
// Depends on backend.h, window_events.h and Emscripten (no ports).
//
// The page provides <canvas id="canvas"> and may read Module.bgi (see web/page.js):
// frames shown, whether the program is waiting, and the hooks onOpen and onFrame.
//
// Sections: the JavaScript side, the backend (time, waits, presenting, input).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "backend.h"
#include "window_events.h"

namespace {

// ---- The JavaScript side ---------------------------------------------------------------
// JavaScript, which the C++ formatter would break (=> into = >).
// clang-format off

EM_JS(void, web_open, (int width, int height, const char* title), {
    const bgi = Module.bgi = Module.bgi || {};
    bgi.frames = 0;
    bgi.waiting = false;
    const canvas = document.getElementById('canvas');
    canvas.width = width;
    canvas.height = height;
    if (bgi.onOpen) bgi.onOpen(width, height, UTF8ToString(title));
});

// Puts rgba, width * height pixels as R, G, B, A bytes, into the canvas at (left, top);
// an empty rectangle changes no pixel but still counts as a frame shown.
EM_JS(void, web_present, (const void* rgba, int left, int top, int width, int height), {
    if (width > 0 && height > 0) {
        const canvas = document.getElementById('canvas');
        const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
        canvas.getContext('2d').putImageData(new ImageData(bytes, width, height), left, top);
    }
    const bgi = Module.bgi;
    bgi.frames++;
    if (bgi.onFrame) bgi.onFrame();
});

// Sleeps ms milliseconds, or until input arrives when for_input; the program's stack is
// kept by Asyncify meanwhile. Module.bgi.waiting tells the page that the program is idle:
// waiting for 'input' (until input arrives) or in a 'delay'.
EM_ASYNC_JS(void, web_sleep, (int ms, bool for_input), {
    const bgi = Module.bgi;
    bgi.waiting = for_input ? 'input' : 'delay';
    await new Promise(resolve => {
        const timer = setTimeout(resolve, ms);
        if (for_input) bgi.wake = () => { clearTimeout(timer); resolve(); };
    });
    bgi.wake = null;
});

// Input ends a wait for input; a delay runs its course, and the input waits in the queues.
EM_JS(void, web_input_arrived, (), {
    const bgi = Module.bgi;
    if (bgi.waiting === 'input') bgi.waiting = false;
    if (bgi.wake) bgi.wake();
});

// The canvas's place in the page, for events taken on the whole window.
EM_JS(void, web_canvas_origin, (double* left, double* top), {
    const r = document.getElementById('canvas').getBoundingClientRect();
    HEAPF64[left >> 3] = r.left;
    HEAPF64[top >> 3] = r.top;
});

// The page written as a PNG file by the browser's own encoder.
EM_ASYNC_JS(bool, web_write_png, (const void* rgba, int width, int height, const char* file), {
    try {
        const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
        const canvas = new OffscreenCanvas(width, height);
        canvas.getContext('2d').putImageData(new ImageData(bytes.slice(), width, height), 0, 0);
        const blob = await canvas.convertToBlob({type: 'image/png'});
        FS.writeFile(UTF8ToString(file), new Uint8Array(await blob.arrayBuffer()));
        return true;
    } catch (e) {
        return false;
    }
});

// clang-format on
}  // namespace

namespace bgi {

namespace {

// Rectangle r of a page's pixels as the palette shows them (shown), as the canvas takes
// them: R, G, B, A bytes in memory, rows packed.
void to_rgba(const ShownPixels& shown, const PixelRect& r, std::vector<std::uint32_t>& out) {
    const int width = r.x1 - r.x0 + 1;
    out.resize(static_cast<std::size_t>(width) * (r.y1 - r.y0 + 1));
    std::uint32_t* to = out.data();
    for (int y = r.y0; y <= r.y1; ++y) {
        const Pixel* from = shown.first + static_cast<std::ptrdiff_t>(y - r.y0) * shown.pitch;
        for (int x = 0; x < width; ++x) {
            const Pixel p = from[x];
            *to++ = (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
        }
    }
}

constexpr const char* kCanvas = "#canvas";

class WebBackend : public Backend {
public:
    ~WebBackend() override { close(); }

    std::string open(int, int, bool) override {
        const Window& w = window();
        start_ms_ = emscripten_get_now();
        web_open(w.width, w.height, w.title.c_str());
        emscripten_set_mousedown_callback(kCanvas, this, false, on_mouse);
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, on_mouse);
        emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, on_mouse);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, on_key);
        open_ = true;
        present_if_changed();
        return "";
    }

    void close() override {
        if (!open_) return;
        open_ = false;
        emscripten_set_mousedown_callback(kCanvas, nullptr, false, nullptr);
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
        emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
    }

    int outer_width() override { return window().width; }
    int outer_height() override { return window().height; }

    void sleep(int ms) override {
        present_if_changed();
        web_sleep(ms, false);
    }
    long long clock_ms() override {
        return static_cast<long long>(emscripten_get_now() - start_ms_);
    }
    bool headless() const override { return false; }

    // Nothing arrives while the program polls: input comes only when it gives the event
    // loop back, at on_wait.
    bool idle_blocks() override { return false; }
    void on_wait() override {
        input().run_due_handlers();
        present_if_changed();
        web_sleep(kWaitMs, true);
    }

private:
    // Puts into the canvas the part of the visual page shown anew since the last frame
    // (all of it after a palette change or a change of visual page, and the first time).
    void present_if_changed() {
        Window& w = window();
        const std::uint64_t version = w.visible_version.load();
        if (version == shown_) return;
        shown_ = version;
        const PixelRect changed =
            take_shown(w, !presented_, scratch_,
                       [this](const PixelRect& r, const ShownPixels& s) { to_rgba(s, r, rgba_); });
        presented_ = true;
        web_present(rgba_.data(), changed.x0, changed.y0, changed.x1 - changed.x0 + 1,
                    changed.y1 - changed.y0 + 1);
    }

    // Mouse events by the desktop window's rule (deliver_mouse), at points taken from the
    // canvas's place in the page: moves and releases anywhere in the page count.
    static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void*) {
        if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
        double css_w = 0, css_h = 0, left = 0, top = 0;
        emscripten_get_element_css_size(kCanvas, &css_w, &css_h);
        web_canvas_origin(&left, &top);
        const int kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WM_LBUTTONDOWN
                         : type == EMSCRIPTEN_EVENT_MOUSEUP ? WM_LBUTTONUP
                                                            : WM_MOUSEMOVE;
        if (!deliver_mouse(input(), window(), kind, static_cast<int>(e->clientX - left),
                           static_cast<int>(e->clientY - top), static_cast<int>(css_w),
                           static_cast<int>(css_h)))
            return EM_FALSE;
        web_input_arrived();
        return type == EMSCRIPTEN_EVENT_MOUSEDOWN;  // no text selection on a click
    }

    static EM_BOOL on_key(int, const EmscriptenKeyboardEvent* e, void*) {
        static constexpr KeyName<std::string_view> kControlKeys[] = {{"Enter", kEnterKey},
                                                                     {"Backspace", kBackspaceKey},
                                                                     {"Escape", kEscapeKey},
                                                                     {"Tab", kTabKey}};
        if (e->ctrlKey || e->altKey || e->metaKey) return EM_FALSE;
        const int key = std::strlen(e->key) == 1
                            ? typed_key(static_cast<unsigned char>(e->key[0]))
                            : control_key(std::string_view(e->key), kControlKeys);
        if (key == 0) return EM_FALSE;
        input().push_key(key);
        web_input_arrived();
        return EM_FALSE;  // the page keeps its own use of the keys
    }

    // The longest a wait for input gives the browser before the program looks again.
    static constexpr int kWaitMs = 50;
    bool open_ = false;
    double start_ms_ = 0;
    std::uint64_t shown_ = 0;
    bool presented_ = false;
    std::vector<std::uint32_t> rgba_;
    std::vector<Pixel> scratch_;  // the visual page through a changed palette
};

}  // namespace

std::unique_ptr<Backend> make_web_backend() { return std::make_unique<WebBackend>(); }

}  // namespace bgi

// The browser has no folders of the user's to write to: the file goes to the program's
// in-memory file system (Module.FS on the page).
bool writepagepng(int page, const char* filename) {
    const bgi::Window* w = bgi::open_window();
    if (!w || page < 0 || page >= BGI_PAGES || !filename) return false;
    std::vector<bgi::Pixel> scratch;
    std::vector<std::uint32_t> rgba;
    const bgi::PixelRect whole{0, 0, w->width - 1, w->height - 1};
    bgi::to_rgba(bgi::shown_pixels(w->pages[page], w->palette, whole, scratch), whole, rgba);
    return web_write_png(rgba.data(), w->width, w->height, filename);
}
