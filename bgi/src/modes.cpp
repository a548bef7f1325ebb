// modes.cpp: the classic driver and mode functions. There is one driver, VGA, with one
// mode, VGAHI: a 640 x 480 window in the sixteen palette colours, opened as initwindow
// opens one. There are no driver files to load; with no window to be had (no display),
// initgraph reports grNotDetected, as the classic one did without graphics hardware, and
// the program goes on. graphdefaults, the state that initgraph starts with, is here too.
// Depends on context.h, palette.h and state.h.
#include <string>

#include "context.h"
#include "palette.h"
#include "state.h"

namespace {

constexpr int kVgaWidth = 640, kVgaHeight = 480;

// Sets *out (when there is one) and graphresult to the error.
void fail(int* out, int error) {
    if (out) *out = error;
    bgi::set_result(error);
}

}  // namespace

void initgraph(int* graphdriver, int* graphmode, const char*) {
    if (!graphdriver || !graphmode) return fail(graphdriver, grError);
    if (*graphdriver != DETECT && *graphdriver != VGA) return fail(graphdriver, grInvalidDriver);
    if (*graphdriver == VGA && *graphmode != VGAHI) return fail(graphdriver, grInvalidMode);
    if (bgi::open_window()) closegraph();
    const std::string why = bgi::open_context(kVgaWidth, kVgaHeight, "BGI", 0, 0, true);
    if (!why.empty()) {
        if (graphdriver) *graphdriver = grNotDetected;
        return bgi::set_not_detected(why);
    }
    graphdefaults();  // the classic state, where a window of initwindow keeps its own
    *graphdriver = VGA;
    *graphmode = VGAHI;
    bgi::set_result(grOk);
}

void graphdefaults() {
    bgi::Window* w = bgi::open_window();
    if (!w) return bgi::set_result(grNoInitGraph);
    w->draw = bgi::DrawState();
    w->draw.view = {0, 0, w->width - 1, w->height - 1, true};
    bgi::reset_palette();
}

void detectgraph(int* graphdriver, int* graphmode) {
    if (graphdriver) *graphdriver = VGA;
    if (graphmode) *graphmode = VGAHI;
}

int getgraphmode() {
    if (bgi::open_window()) return VGAHI;
    bgi::set_result(grNoInitGraph);
    return grNoInitGraph;
}

void setgraphmode(int mode) {
    if (!bgi::open_window()) return bgi::set_result(grNoInitGraph);
    if (mode != VGAHI) return bgi::set_result(grInvalidMode);
    graphdefaults();
    cleardevice();
}

void restorecrtmode() {}

char* getdrivername() {
    static char name[] = "VGA";
    return name;
}

char* getmodename(int mode_number) {
    static char names[][16] = {"640 x 200 VGA", "640 x 350 VGA", "640 x 480 VGA"};
    static char invalid[] = "Invalid mode";
    return mode_number >= VGALO && mode_number <= VGAHI ? names[mode_number] : invalid;
}

int getmaxmode() { return VGAHI; }

void getmoderange(int graphdriver, int* lomode, int* himode) {
    const bool vga = graphdriver == VGA || graphdriver == DETECT || graphdriver == CURRENT_DRIVER;
    if (!vga) bgi::set_result(grInvalidDriver);
    if (lomode) *lomode = vga ? VGAHI : -1;
    if (himode) *himode = vga ? VGAHI : -1;
}

int installuserdriver(const char*, int (*)(void)) {
    bgi::set_result(grError);
    return grError;
}

int registerbgidriver(void (*)(void)) {
    bgi::set_result(grInvalidDriver);
    return grInvalidDriver;
}

unsigned setgraphbufsize(unsigned) { return 4096; }
