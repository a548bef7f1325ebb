// waits_module.cpp: the calls that wait (delay, wait, getch, nextEvent, getClick), in
// slices of at most kSlice with the GIL released, so that other Python threads run, and
// with Python's signal handlers run between slices, so that Ctrl-C ends a wait with
// KeyboardInterrupt. Each makes the same BGI calls, in the same order, as its C++ original,
// so scripts and recordings see the same program. Depends on the public headers.
#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>

#include <spritecanvas/canvas.h>
#include <spritecanvas/graphics.h>

#include "bindings.h"

namespace bindings {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSlice = 50;  // ms

// Runs step with the GIL released until it answers true; step returns within kSlice.
template <class Step>
void waitUntil(Step step) {
    for (;;) {
        bool done;
        {
            py::gil_scoped_release release;
            done = step();
        }
        if (done) return;
        if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    }
}

// What the program printed is written out before it waits, as Python's input() does: a
// wait may be where the program ends (a closed window, a script run out), and that end
// leaves Python's own buffers unwritten.
void flushOutput() {
    const py::module_ sys = py::module_::import("sys");
    for (const char* name : {"stdout", "stderr"}) {
        const py::object stream = sys.attr(name);
        if (!stream.is_none()) stream.attr("flush")();
    }
}

bool windowOpen() { return getwindowwidth() > 0; }
// In the window the waits last; headless the script and the virtual clock answer at once,
// and with no window getch answers 0 at once while delay sleeps.
bool inWindow() { return windowOpen() && !bgi_headless(); }

// The window's delay is one quiet point and a plain sleep: the quiet point and the first
// slice by delay itself, the rest slept here in slices.
void sliceDelay(int ms) {
    flushOutput();
    if ((windowOpen() && bgi_headless()) || ms <= kSlice) {
        py::gil_scoped_release release;
        delay(ms);
        return;
    }
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    waitUntil([] {
        delay(kSlice);
        return true;
    });
    waitUntil([end] {
        std::this_thread::sleep_until(
            std::min(end, Clock::now() + std::chrono::milliseconds(kSlice)));
        return Clock::now() >= end;
    });
}

// canvas::wait: seconds as a float, truncated to whole milliseconds.
void sliceWait(float duration) {
    double ms = static_cast<double>(duration) * 1000;
    if (!(ms > 0)) ms = 0;
    sliceDelay(ms < INT_MAX ? static_cast<int>(ms) : INT_MAX);
}

int sliceGetch() {
    flushOutput();
    if (inWindow()) waitUntil([] { return kbhit() != 0; });
    py::gil_scoped_release release;
    return getch();
}

// canvas::nextEvent and getClick first drop stale input: the oldest press and release,
// the button then up.
void dropStaleClick() {
    clearmouseclick(WM_LBUTTONDOWN);
    if (ismouseclick(WM_LBUTTONUP)) canvas::Button_Down = false;
    clearmouseclick(WM_LBUTTONUP);
}

// canvas::nextEvent: one poll a slice.
void sliceNextEvent(XEvent& event) {
    requireCanvas();
    flushOutput();
    dropStaleClick();
    waitUntil([&event] { return canvas::checkEvent(event); });
}

// canvas::getClick, as (x, y).
py::tuple sliceGetClick() {
    requireCanvas();
    dropStaleClick();
    clearmouseclick(WM_MOUSEMOVE);
    XEvent event{};
    do {
        sliceNextEvent(event);
    } while (!ButtonPress);
    return py::make_tuple(event.xbutton.x, event.xbutton.y);
}

}  // namespace

void bindWaits(py::module_& m) {
    m.def("delay", &sliceDelay, py::arg("ms"), "Sleeps ms milliseconds (headless: virtual).");
    m.def("wait", &sliceWait, py::arg("duration"), "Sleeps duration seconds (canvas::wait).");
    m.def("getch", &sliceGetch, "The next key, waiting for one.");
    m.def("nextEvent", &sliceNextEvent, py::arg("event"), "Waits for the next event.");
    m.def("getClick", &sliceGetClick, "Waits for a left press; returns its (x, y).");
}

}  // namespace bindings
