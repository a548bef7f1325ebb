// viewport.cpp: the viewport (setviewport, getviewsettings) and the current
// position with the calls that draw from it (moveto, moverel, lineto, linerel). Depends
// on state.h.
#include "state.h"

using bgi::saturated_sum;

// Corners are inclusive window pixels: in a window 640 wide, right may be 639 but not 640. A
// rejected rectangle leaves the old viewport and position as they were.
void setviewport(int left, int top, int right, int bottom, int clip) {
    bgi::DrawState* d = bgi::state_to_change();
    if (!d) return;
    const bgi::Window& w = bgi::window();
    if (left < 0 || top < 0 || right >= w.width || bottom >= w.height || left > right ||
        top > bottom)
        return bgi::set_result(grError);
    d->view = {left, top, right, bottom, clip != 0};
    // The old position does not carry over: after an accepted change, lineto starts from (0, 0).
    d->cp_x = d->cp_y = 0;
}

void getviewsettings(viewporttype* viewport) {
    const bgi::DrawState& d = bgi::state_to_report();
    if (viewport) *viewport = {d.view.left, d.view.top, d.view.right, d.view.bottom, d.view.clip};
}

void moveto(int x, int y) {
    if (bgi::DrawState* d = bgi::state_to_change()) {
        d->cp_x = x;
        d->cp_y = y;
    }
}

// The target is not checked against the viewport: from x = 10, a dx of -15 stores -5.
void moverel(int dx, int dy) {
    if (bgi::DrawState* d = bgi::state_to_change())
        moveto(saturated_sum(d->cp_x, dx), saturated_sum(d->cp_y, dy));
}

int getx() { return bgi::state_to_report().cp_x; }
int gety() { return bgi::state_to_report().cp_y; }

void lineto(int x, int y) {
    if (bgi::DrawState* d = bgi::state_to_change()) {
        // Drawn before moveto, which overwrites the start point.
        line(d->cp_x, d->cp_y, x, y);
        moveto(x, y);
    }
}

// lineto also moves the position, so calls chain: from (10, 10), linerel(5, 0) twice ends at (20,
// 10).
void linerel(int dx, int dy) {
    if (bgi::DrawState* d = bgi::state_to_change())
        lineto(saturated_sum(d->cp_x, dx), saturated_sum(d->cp_y, dy));
}
