// backend_sdl.cpp: the real window's platform calls on SDL2 (the skeleton in
// window_thread.h runs them on the window's thread): it opens the window, shows the
// visual page (letterboxed when the player resizes the window), and turns mouse, key and
// close events into the skeleton's events. The only file that includes SDL.
// Depends on window_thread.h.
//
// Sections: the X connection's end, the platform (open, pump, present, close).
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
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "window_thread.h"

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

// ---- The platform ----------------------------------------------------------------------

class SdlWindow : public Platform {
public:
    // SDL's video drivers that show a window to a person, for the displays the
    // environment names; left to itself SDL would fall back to an invisible offscreen
    // driver when there is no display. SDL_VIDEODRIVER, when set, is obeyed as it is.
    SdlWindow() {
        if (const char* chosen = std::getenv("SDL_VIDEODRIVER")) {
            drivers_ = {chosen};
            return;
        }
        if (std::getenv("DISPLAY")) drivers_.push_back("x11");
        if (std::getenv("WAYLAND_DISPLAY")) drivers_.push_back("wayland");
    }

    std::string open(WindowThread& events, const Window& w, int left, int top) override {
        events_ = &events;
        width_ = w.width;
        height_ = w.height;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C stays the program's
        std::string why = init_video();
        if (why.empty()) why = make_window(w, left, top);
        if (why.empty()) return "";
        return "no display could be opened (" + why +
               "); run the program on a desktop, under Xvfb (xvfb-run ./program), or "
               "without a window with BGI_HEADLESS=1";
    }

    int refresh_hz() override {
        SDL_DisplayMode mode;
        return SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
    }

    bool pump(int timeout_ms) override {
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, timeout_ms)) return false;
        do handle(e);
        while (SDL_PollEvent(&e));
        return true;
    }

    void upload(const PixelRect& c, const ShownPixels& shown) override {
        const SDL_Rect rect{c.x0, c.y0, c.x1 - c.x0 + 1, c.y1 - c.y0 + 1};
        SDL_UpdateTexture(texture_, &rect, shown.first,
                          shown.pitch * static_cast<int>(sizeof(Pixel)));
    }

    void present() override {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        Rect r = letterbox(ow, oh, width_, height_);
        SDL_Rect dst{r.x, r.y, r.w, r.h};
        // Whole-number scales keep every pixel a crisp block; others are smoothed, since
        // nearest sampling would make some pixel rows and columns wider than the rest.
        const bool whole = r.w % width_ == 0 && r.h % height_ == 0;
        SDL_SetTextureScaleMode(texture_, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
    }

    // Wakes the window thread: its event runs the due release handlers, or ends the loop.
    void wake() override {
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    }

    // Also after a start that failed: SDL_Quit frees what a failed SDL_InitSubSystem left.
    void close() override {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }

private:
    std::string init_video() {
        std::string why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        for (const std::string& driver : drivers_) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
                video_ = true;
                return "";
            }
            why = driver + ": " + SDL_GetError();
        }
        return why;
    }

    std::string make_window(const Window& w, int left, int top) {
        // Made for OpenGL from the start where it can be: SDL's first choice of renderer
        // draws with OpenGL and would otherwise replace the window by a new one. The first
        // is already public (its process id and title set), and whatever another client
        // sends it (a close request from a tool that found the window by the program's
        // process, a click) would be lost with it.
        const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
        window_ = SDL_CreateWindow(w.title.c_str(), left, top, w.width, w.height,
                                   flags | SDL_WINDOW_OPENGL);
        if (!window_)  // no OpenGL here: the renderer will draw without it
            window_ = SDL_CreateWindow(w.title.c_str(), left, top, w.width, w.height, flags);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (window_ && !renderer_)
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_)
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, w.width, w.height);
        if (!texture_) return SDL_GetError();
        // Smaller than a quarter of its size the picture is no use; the letterbox keeps
        // the aspect within any size above that. Set once the renderer is made, which may
        // have made the window anew.
        SDL_SetWindowMinimumSize(window_, std::max(1, w.width / 4), std::max(1, w.height / 4));
        // Shown only now: making a renderer can replace the window by a new one, and
        // whatever reached the first (a close request, a click) would be lost with it.
        SDL_ShowWindow(window_);
        watch_x(window_);
        return "";
    }

    // Turns one SDL event into the skeleton's events.
    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                return events_->close_requested();
            case SDL_SYSWMEVENT:
                // A window that is gone cannot be kept open: a close, whatever closeflag says.
                if (destroyed_from_outside(e)) end_program_closed();
                return;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) events_->close_requested();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    events_->resized(e.window.data1, e.window.data2);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_EXPOSED)
                    events_->show_all_again();
                return;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    mouse(e.type == SDL_MOUSEBUTTONDOWN ? WM_LBUTTONDOWN : WM_LBUTTONUP, e.button.x,
                          e.button.y);
                return;
            case SDL_MOUSEMOTION:
                return mouse(WM_MOUSEMOVE, e.motion.x, e.motion.y);
            case SDL_TEXTINPUT:
                for (const char* c = e.text.text; *c; ++c)
                    events_->key(typed_key(static_cast<unsigned char>(*c)));
                return;
            case SDL_KEYDOWN:
                return events_->key(control_key(e.key.keysym.sym, kControlKeys));
            case SDL_USEREVENT:  // from wake
                return events_->woken();
            default:
                return;
        }
    }

    void mouse(int kind, int x, int y) {
        int ow = 0, oh = 0;
        SDL_GetWindowSize(window_, &ow, &oh);
        events_->mouse(kind, x, y, ow, oh);
    }

    static constexpr KeyName<SDL_Keycode> kControlKeys[] = {{SDLK_RETURN, kEnterKey},
                                                            {SDLK_KP_ENTER, kEnterKey},
                                                            {SDLK_BACKSPACE, kBackspaceKey},
                                                            {SDLK_ESCAPE, kEscapeKey},
                                                            {SDLK_TAB, kTabKey}};

    std::vector<std::string> drivers_;
    WindowThread* events_ = nullptr;
    int width_ = 0, height_ = 0;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend() {
    return std::make_unique<WindowThread>(std::make_unique<SdlWindow>());
}

}  // namespace bgi
