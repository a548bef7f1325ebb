// backend_sdl.cpp: the real window, on SDL2, run by a thread of the library's own: it
// opens the window, shows page 0 whenever it changes (letterboxed when the player resizes
// the window), and turns mouse, key and close events into input. The only file that
// includes SDL. Depends on backend.h, page.h and input.h.
//
// Sections: the X connection's end, the backend object (the program's side), the window
// thread (open, loop, present, events).
#include <SDL.h>
#include <SDL_syswm.h>
#if BGI_X11 && defined(SDL_VIDEO_DRIVER_X11)
#define BGI_WATCH_X 1
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "backend.h"
#include "page.h"

namespace bgi {

namespace {

// ---- The X connection's end ------------------------------------------------------------
// Left to Xlib, a broken connection or a protocol error ends the program with exit() on
// the thread that met it, the window thread: the program's destructors would then run
// under the program's feet, and the context's would join the window thread from itself
// ("Resource deadlock avoided", an abort). The window thread installs these handlers
// instead, which end the program at once as a close does, or say the display was lost.
#if BGI_WATCH_X

std::atomic<unsigned long> g_x_window{0};  // ours, once created

// Whether an X server still answers at DISPLAY: a connection lost while one does was cut
// from outside (xkill, xdotool windowkill), which is the window closed. A connect alone
// proves nothing (a socket inherited by a child of the server still takes it), so the
// probe opens an X connection and waits for the server's first bytes.
bool x_server_answers() {
    const char* display = std::getenv("DISPLAY");
    const char* colon = display ? std::strrchr(display, ':') : nullptr;
    if (!colon) return false;
    if (colon != display && std::strncmp(display, "unix:", 5) != 0)
        return true;  // a server over the network: no telling, so taken as a close
    const std::string path =
        "/tmp/.X11-unix/X" + std::string(colon + 1, std::strcspn(colon + 1, "."));
    sockaddr_un address{};
    if (path.size() + 1 >= sizeof address.sun_path) return false;
    // Connection setup: little-endian, protocol 11.0, no authorization.
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (std::size_t abstract : {1, 0}) {  // Linux's abstract name first, as Xlib tries them
        address = sockaddr_un{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + abstract, path.data(), path.size());
        const auto size =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + abstract + path.size());
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        pollfd reply{fd, POLLIN, 0};
        unsigned char status = 0;
        const bool answers = connect(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                             write(fd, setup, sizeof setup) == sizeof setup &&
                             poll(&reply, 1, 1000) == 1 && read(fd, &status, 1) == 1;
        ::close(fd);
        if (answers) return true;
    }
    return false;
}

int on_x_connection_lost(Display*) {
    if (x_server_answers()) end_program_closed();
    std::fprintf(stderr, "bgi: the display %s was lost (its X server went away)\n",
                 std::getenv("DISPLAY"));
    end_program(1);
}

// Requests that name our window fail once another client has destroyed it (xdotool
// windowclose); its DestroyNotify, which ends the program, is on its way. Any other error
// is reported and survived.
int on_x_error(Display* display, XErrorEvent* e) {
    if (e->resourceid == g_x_window) return 0;
    char text[160];
    XGetErrorText(display, e->error_code, text, sizeof text);
    std::fprintf(stderr, "bgi: X error ignored: %s (request %d)\n", text, e->request_code);
    return 0;
}

void watch_x(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    g_x_window = info.info.x11.window;
    XSetIOErrorHandler(on_x_connection_lost);
    XSetErrorHandler(on_x_error);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool destroyed_from_outside(const SDL_Event& e) {
    const XEvent& x = e.syswm.msg->msg.x11.event;
    return e.syswm.msg->subsystem == SDL_SYSWM_X11 && x.type == DestroyNotify &&
           x.xdestroywindow.window == g_x_window;
}

#else
void watch_x(SDL_Window*) {}
bool destroyed_from_outside(const SDL_Event&) { return false; }
#endif

// ---- The backend object ----------------------------------------------------------------

class SdlBackend : public Backend {
public:
    // The window thread reaches the pages and queues through these, never through the
    // context's accessors: closegraph detaches the context before destroying this.
    SdlBackend() : window_(window()), input_(input()) {}
    ~SdlBackend() override { close(); }

    void open(int left, int top, bool close_ends_program) override {
        close_ends_program_ = close_ends_program;
        start_ = std::chrono::steady_clock::now();
        outer_w_ = window_.width;
        outer_h_ = window_.height;
        std::promise<std::string> opened;
        std::future<std::string> error = opened.get_future();
        thread_ = std::thread([this, left, top, drivers = display_drivers(),
                               p = std::move(opened)]() mutable { run(left, top, drivers, p); });
        std::string why = error.get();
        if (why.empty()) return;
        thread_.join();
        std::fprintf(stderr,
                     "bgi: no display could be opened (%s); run the program on a desktop, "
                     "under Xvfb (xvfb-run ./program), or without a window with "
                     "BGI_HEADLESS=1\n",
                     why.c_str());
        end_program(1);
    }

    void close() override {
        if (!thread_.joinable()) return;
        stop_ = true;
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
    void on_release_queued() override {
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    }

private:
    // ---- The window thread -------------------------------------------------------------
    struct Sdl {
        SDL_Window* window = nullptr;
        SDL_Renderer* renderer = nullptr;
        SDL_Texture* texture = nullptr;
        ~Sdl() {
            if (texture) SDL_DestroyTexture(texture);
            if (renderer) SDL_DestroyRenderer(renderer);
            if (window) SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            SDL_Quit();
        }
    };

    // SDL's video drivers that show a window to a person, for the displays the
    // environment names; left to itself SDL would fall back to an invisible offscreen
    // driver when there is no display. SDL_VIDEODRIVER, when set, is obeyed as it is.
    static std::vector<std::string> display_drivers() {
        if (const char* chosen = std::getenv("SDL_VIDEODRIVER")) return {chosen};
        std::vector<std::string> drivers;
        if (std::getenv("DISPLAY")) drivers.push_back("x11");
        if (std::getenv("WAYLAND_DISPLAY")) drivers.push_back("wayland");
        return drivers;
    }

    static std::string init_video(const std::vector<std::string>& drivers) {
        std::string why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        for (const std::string& driver : drivers) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return "";
            why = driver + ": " + SDL_GetError();
        }
        return why;
    }

    // Opens everything, tells open() the outcome (empty: fine), then runs the loop.
    void run(int left, int top, const std::vector<std::string>& drivers,
             std::promise<std::string>& opened) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C stays the program's
        std::string why = init_video(drivers);
        if (!why.empty()) {
            opened.set_value(why);
            return;
        }
        Sdl sdl;
        const Window& w = window_;
        // Made for OpenGL from the start where it can be: SDL's first choice of renderer
        // draws with OpenGL and would otherwise replace the window by a new one. The first
        // is already public (its process id and title set), and whatever another client
        // sends it (a close request from a tool that found the window by the program's
        // process, a click) would be lost with it.
        const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
        sdl.window = SDL_CreateWindow(w.title.c_str(), left, top, w.width, w.height,
                                      flags | SDL_WINDOW_OPENGL);
        if (!sdl.window)  // no OpenGL here: the renderer will draw without it
            sdl.window = SDL_CreateWindow(w.title.c_str(), left, top, w.width, w.height, flags);
        if (sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
        if (sdl.window && !sdl.renderer)
            sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
        if (sdl.renderer)
            sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, w.width, w.height);
        if (!sdl.texture) {
            opened.set_value(SDL_GetError());
            return;
        }
        // Smaller than a quarter of its size the picture is no use; the letterbox keeps
        // the aspect within any size above that. Set once the renderer is made, which may
        // have made the window anew.
        SDL_SetWindowMinimumSize(sdl.window, std::max(1, w.width / 4), std::max(1, w.height / 4));
        // Shown only now: making a renderer can replace the window by a new one, and
        // whatever reached the first (a close request, a click) would be lost with it.
        SDL_ShowWindow(sdl.window);

        watch_x(sdl.window);
        opened.set_value("");
        loop(sdl);
    }

    // Sleeps in SDL until an event comes or it is time to look at page 0 again, then
    // shows page 0 if it changed: at most one present a frame, none while nothing changes.
    // Page 0 is looked at every kActiveCheckMs while things happen (input, drawing), so
    // that the answer to a click shows as soon as it is drawn, not up to a frame later;
    // and every kQuietCheckMs once nothing has for kQuietAfterMs, which keeps an idle
    // window cheap.
    void loop(Sdl& sdl) {
        SDL_DisplayMode mode;
        int hz = 60;
        if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
            hz = mode.refresh_rate;
        const Uint32 frame_ms = std::max(1, 1000 / hz);
        std::uint64_t shown = 0;
        bool stale = true;  // a resize or exposure needs a present even with no change
        Uint32 last_present = SDL_GetTicks() - frame_ms;
        Uint32 last_activity = SDL_GetTicks();
        while (!stop_) {
            Uint32 timeout =
                SDL_GetTicks() - last_activity < kQuietAfterMs ? kActiveCheckMs : kQuietCheckMs;
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, static_cast<int>(timeout))) {
                do stale |= handle(sdl, e);
                while (SDL_PollEvent(&e));
                last_activity = SDL_GetTicks();
            }
            std::uint64_t version = window_.visible_version.load(std::memory_order_acquire);
            if (version != shown) last_activity = SDL_GetTicks();
            if ((version == shown && !stale) || SDL_GetTicks() - last_present < frame_ms) continue;
            present(sdl, stale);
            shown = version;
            stale = false;
            last_present = SDL_GetTicks();
        }
    }

    // Uploads what changed of the visual page since the last present (all of it when asked, as
    // after a resize or exposure), then shows the texture.
    void present(Sdl& sdl, bool all_of_it) {
        Window& w = window_;
        {
            std::lock_guard<std::mutex> lock(window_.visible_mutex);
            const PixelRect all{0, 0, w.width - 1, w.height - 1};
            const PixelRect c = all_of_it ? all : w.visible_changed.meet(all);
            w.visible_changed = {0, 0, -1, -1};
            if (!c.empty()) {
                const SDL_Rect rect{c.x0, c.y0, c.x1 - c.x0 + 1, c.y1 - c.y0 + 1};
                const ShownPixels shown =
                    shown_pixels(w.pages[w.visual], w.palette, c, shown_scratch_);
                SDL_UpdateTexture(sdl.texture, &rect, shown.first,
                                  shown.pitch * static_cast<int>(sizeof(Pixel)));
            }
        }
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(sdl.renderer, &ow, &oh);
        Rect r = letterbox(ow, oh, w.width, w.height);
        SDL_Rect dst{r.x, r.y, r.w, r.h};
        // Whole-number scales keep every pixel a crisp block; others are smoothed, since
        // nearest sampling would make some pixel rows and columns wider than the rest.
        const bool whole = r.w % w.width == 0 && r.h % w.height == 0;
        SDL_SetTextureScaleMode(sdl.texture, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
        SDL_RenderClear(sdl.renderer);
        SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, &dst);
        SDL_RenderPresent(sdl.renderer);
    }

    // Turns one SDL event into input; true when the window needs presenting again.
    bool handle(Sdl& sdl, const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                if (close_ends_program_) end_program_closed();
                return false;
            case SDL_SYSWMEVENT:
                // A window that is gone cannot be kept open: a close, whatever closeflag says.
                if (destroyed_from_outside(e)) end_program_closed();
                return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE && close_ends_program_)
                    end_program_closed();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    outer_w_ = e.window.data1;
                    outer_h_ = e.window.data2;
                }
                return e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       e.window.event == SDL_WINDOWEVENT_EXPOSED;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    mouse(sdl, e.type == SDL_MOUSEBUTTONDOWN ? WM_LBUTTONDOWN : WM_LBUTTONUP,
                          e.button.x, e.button.y);
                return false;
            case SDL_MOUSEMOTION:
                mouse(sdl, WM_MOUSEMOVE, e.motion.x, e.motion.y);
                return false;
            case SDL_TEXTINPUT:
                // Printable ASCII only; other characters have no one-byte code.
                for (const char* c = e.text.text; *c; ++c)
                    if (*c >= ' ' && *c < 127) input_.push_key(*c);
                return false;
            case SDL_KEYDOWN:
                if (int key = control_key(e.key.keysym.sym)) input_.push_key(key);
                return false;
            case SDL_USEREVENT:  // from on_release_queued
                input_.run_due_handlers();
                return false;
            default:
                return false;
        }
    }

    // Window points map back to drawing-area pixels through the letterbox. A press
    // outside the picture (on a bar) is no click; moves and releases are clamped to it.
    // Releases go through the queues' quick-click guard (InputQueues::push_release_held).
    void mouse(Sdl& sdl, int kind, int x, int y) {
        const Window& w = window_;
        int ow = 0, oh = 0;
        SDL_GetWindowSize(sdl.window, &ow, &oh);
        int px = 0, py = 0;
        bool inside =
            to_drawing(letterbox(ow, oh, w.width, w.height), w.width, w.height, x, y, px, py);
        if (kind == WM_LBUTTONUP)
            input_.push_release_held(px, py);
        else if (inside || kind == WM_MOUSEMOVE)
            input_.push_mouse(kind, px, py);
    }

    static int control_key(SDL_Keycode sym) {
        switch (sym) {
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                return 13;
            case SDLK_BACKSPACE:
                return 8;
            case SDLK_ESCAPE:
                return 27;
            case SDLK_TAB:
                return 9;
            default:
                return 0;
        }
    }

    Window& window_;
    InputQueues& input_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> outer_w_{0}, outer_h_{0};
    static constexpr Uint32 kActiveCheckMs = 2;
    static constexpr Uint32 kQuietAfterMs = 1000;
    static constexpr Uint32 kQuietCheckMs = 50;
    bool close_ends_program_ = true;
    std::chrono::steady_clock::time_point start_;
    std::vector<Pixel> shown_scratch_;  // the visual page through a changed palette
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend() { return std::make_unique<SdlBackend>(); }

}  // namespace bgi
