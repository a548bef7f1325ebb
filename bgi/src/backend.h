// backend.h: what a window backend must provide, so that a second one is easy to add.
// Four exist: the SDL2 window and, on Windows, the Win32 window, each on a thread of the
// library's own over one skeleton (window_thread.h: backend_sdl.cpp, the only file that
// includes SDL, and backend_win32.cpp), headless with a virtual clock and an input script
// (backend_headless.cpp), and, in the browser build, the web page's canvas
// (backend_web.cpp). Depends on input.h (the queues it fills).
//
// A backend:
//   open     shows a window over window()'s pages, or returns one line saying why none
//            could be opened and how to run the program instead (a bad script still ends
//            the program: status 2);
//   present  shows the visual page through the palette whenever window().visible_version
//            moves, taking what changed under window().visible_mutex so that no
//            half-drawn frame is seen (take_shown in window_events.h);
//   pump     turns the user's input into pushes on input() (the window thread, or the
//            script at each wait through WaitHook::on_wait);
//   time     sleep and clock (real, or virtual when headless);
//   close    stops all of the above; after it the backend is destroyed.
// A backend is made (make_*_backend) while the context (context.h) is open, so window()
// and input() are its; a thread of its own must keep references to them instead, since
// the context is detached before the backend is destroyed.
#pragma once

#include <memory>
#include <string>

#include "input.h"

namespace bgi {

class Backend : public WaitHook {
public:
    // "" when the window is open; else why not, and nothing is left open.
    virtual std::string open(int left, int top, bool close_ends_program) = 0;
    virtual void close() = 0;
    virtual int outer_width() = 0;
    virtual int outer_height() = 0;
    virtual void sleep(int ms) = 0;
    virtual long long clock_ms() = 0;
    virtual bool headless() const = 0;
};

std::unique_ptr<Backend> make_sdl_backend();
std::unique_ptr<Backend> make_win32_backend();  // the Windows build's window
std::unique_ptr<Backend> make_headless_backend();
std::unique_ptr<Backend> make_web_backend();  // the browser build's only backend

// Ends the program at once from any thread: flushes the standard streams and exits with
// status, running no destructors or atexit handlers that could race the program's thread.
[[noreturn]] void end_program(int status);
// The window was closed: ends a recording (BGI_RECORD) with "close", then the program
// with status 0, as end_program does.
[[noreturn]] void end_program_closed();

}  // namespace bgi
