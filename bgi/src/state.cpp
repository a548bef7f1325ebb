// state.cpp: the error of the last failed call (graphresult), and the calls that set and
// report the open window's pages and drawing state: active and visual page, colours,
// line, fill, clip, write mode and aspect ratio. Depends on state.h.
#include <algorithm>
#include <iterator>
#include <string>

#include "state.h"

namespace bgi {

namespace {
// Kept apart from the window: calls made before graphics are open report here too.
int result = grOk;
// grNotDetected's message once an initgraph has failed: the classic words, then why no
// window could be opened and what to do instead.
std::string not_detected;
}  // namespace

void set_result(int code) { result = code; }

void set_not_detected(const std::string& why) {
    result = grNotDetected;
    not_detected.clear();
    const std::string classic = grapherrormsg(grNotDetected);
    not_detected = classic + ": " + why;
}

// The drawing state to change, or null (and grNoInitGraph) with no window open.
DrawState* state_to_change() {
    Window* w = open_window();
    if (!w) set_result(grNoInitGraph);
    return w ? &w->draw : nullptr;
}

// The drawing state to report: the open window's, or the default one.
const DrawState& state_to_report() {
    static const DrawState kDefault;
    const Window* w = open_window();
    return w ? w->draw : kDefault;
}

}  // namespace bgi

int graphresult() {
    const int r = bgi::result;
    bgi::result = grOk;
    return r;
}

char* grapherrormsg(int errorcode) {
    // Writable, as the classic signature promises; nothing here writes them.
    static char messages[][48] = {
        "No error",
        "Graphics not initialized (use initgraph)",
        "Graphics hardware not detected",
        "Device driver file not found",
        "Invalid device driver",
        "Not enough memory to load driver",
        "Out of memory in scan fill",
        "Out of memory in flood fill",
        "Font file not found",
        "Not enough memory to load font",
        "Invalid graphics mode for selected driver",
        "Graphics error",
        "Graphics I/O error",
        "Invalid font file",
        "Invalid font number",
    };
    static char invalid_version[] = "Invalid version number";
    static char unknown[] = "Unknown error";
    if (errorcode == grInvalidVersion) return invalid_version;
    if (errorcode == grNotDetected && !bgi::not_detected.empty()) return bgi::not_detected.data();
    const int known = static_cast<int>(std::size(messages));
    return errorcode <= 0 && errorcode > -known ? messages[-errorcode] : unknown;
}

void getlinesettings(linesettingstype* settings) {
    const bgi::DrawState& d = bgi::state_to_report();
    if (settings) *settings = {d.linestyle, d.pattern, d.thickness};
}

void setwritemode(int mode) {
    bgi::DrawState* d = bgi::state_to_change();
    if (!d) return;
    if (mode != COPY_PUT && mode != XOR_PUT) return bgi::set_result(grError);
    d->writemode = mode;
}

void setfillpattern(const char* upattern, unsigned long color) {
    bgi::DrawState* d = bgi::state_to_change();
    if (!d) return;
    if (!upattern) return bgi::set_result(grError);
    std::copy(upattern, upattern + 8, d->user_tile);
    d->fillpattern = USER_FILL;
    d->fillcolor = color;
}

void getfillpattern(char* pattern) {
    if (!pattern) return bgi::set_result(grError);
    const bgi::DrawState& d = bgi::state_to_report();
    std::copy(std::begin(d.user_tile), std::end(d.user_tile), pattern);
}

void getfillsettings(fillsettingstype* settings) {
    const bgi::DrawState& d = bgi::state_to_report();
    if (settings) *settings = {d.fillpattern, static_cast<int>(d.fillcolor)};
}

void getaspectratio(int* xasp, int* yasp) {
    const bgi::DrawState& d = bgi::state_to_report();
    if (xasp) *xasp = d.xasp;
    if (yasp) *yasp = d.yasp;
}

void setaspectratio(int xasp, int yasp) {
    bgi::DrawState* d = bgi::state_to_change();
    if (!d) return;
    if (xasp < 1 || yasp < 1) return bgi::set_result(grError);
    d->xasp = xasp;
    d->yasp = yasp;
}

using bgi::window;

// ---- Pages and state -------------------------------------------------------------------
// With no window open, setters do nothing but set grNoInitGraph (initwindow starts from
// the default state) and queries answer 0 or the default.

int getmaxx() { return bgi::open_window() ? window().width - 1 : 0; }
int getmaxy() { return bgi::open_window() ? window().height - 1 : 0; }

void setactivepage(int page) {
    if (!bgi::open_window()) return bgi::set_result(grNoInitGraph);
    if (page < 0 || page >= BGI_PAGES) return bgi::set_result(grError);
    window().active = page;
}
int getactivepage() { return bgi::open_window() ? window().active : 0; }

unsigned long long bgi_page_writes(int page) {
    if (!bgi::open_window() || page < 0 || page >= BGI_PAGES) return 0;
    return window().writes[page];
}

void setvisualpage(int page) {
    bgi::Window* w = bgi::open_window();
    if (!w) return bgi::set_result(grNoInitGraph);
    if (page < 0 || page >= BGI_PAGES) return bgi::set_result(grError);
    {
        std::lock_guard<std::mutex> lock(w->visible_mutex);
        w->visual = page;
        w->show_all_anew();
    }
    w->visible_version.fetch_add(1, std::memory_order_release);
}
int getvisualpage() { return bgi::open_window() ? window().visual : 0; }

void setcolor(unsigned long color) {
    if (bgi::DrawState* d = bgi::state_to_change()) d->color = color;
}
unsigned long getcolor() { return bgi::state_to_report().color; }
void setbkcolor(unsigned long color) {
    if (bgi::DrawState* d = bgi::state_to_change()) d->bkcolor = color;
}
unsigned long getbkcolor() { return bgi::state_to_report().bkcolor; }

void setlinestyle(int style, unsigned pattern, int thickness) {
    bgi::DrawState* d = bgi::state_to_change();
    if (!d) return;
    if (style >= SOLID_LINE && style <= USERBIT_LINE) {
        d->linestyle = style;
        d->pattern = pattern & 0xFFFF;
    } else {
        bgi::set_result(grError);
    }
    d->thickness = std::clamp(thickness, 1, bgi::kMaxThickness);
}

void setcliprect(int left, int top, int right, int bottom) {
    if (bgi::DrawState* d = bgi::state_to_change()) d->clip = {left, top, right, bottom};
}
void resetcliprect() {
    if (bgi::DrawState* d = bgi::state_to_change()) d->clip = bgi::kNoClip;
}

void setfillstyle(int pattern, unsigned long color) {
    bgi::DrawState* d = bgi::state_to_change();
    if (!d) return;
    if (pattern < EMPTY_FILL || pattern >= USER_FILL) return bgi::set_result(grError);
    d->fillpattern = pattern;
    d->fillcolor = color;
}
