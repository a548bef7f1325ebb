// window_events.h: what every window backend (SDL, Win32, the web page's canvas) does
// alike, written once: where the picture sits in a resized window (the letterbox), the
// take of the part of the visual page to show anew, and the rules that turn the
// platform's mouse and key events into input. Depends on palette.h and input.h.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "input.h"
#include "palette.h"

namespace bgi {

// Where the drawing area sits in a window of outer size ow x oh: as large as fits with
// its aspect kept, centred (letterboxed).
struct Rect {
    int x, y, w, h;
};
Rect letterbox(int ow, int oh, int width, int height);
// The drawing-area pixel under window point (x, y); false when the point is outside the
// drawing area, with (px, py) then clamped to its nearest pixel.
bool to_drawing(const Rect& r, int width, int height, int x, int y, int& px, int& py);

// Takes the part of the visual page to show anew since the last take (all of it when
// all is set), under the lock the drawing calls write it with, so that no half-drawn
// frame is seen, and hands it as the palette shows it to upload(rect, ShownPixels) while
// the lock is held. Returns the part taken, empty when nothing changed.
template <class Upload>
PixelRect take_shown(Window& w, bool all, std::vector<Pixel>& scratch, Upload upload) {
    std::lock_guard<std::mutex> lock(w.visible_mutex);
    const PixelRect whole{0, 0, w.width - 1, w.height - 1};
    const PixelRect taken = all ? whole : w.visible_changed.meet(whole);
    w.visible_changed = {0, 0, -1, -1};
    if (taken.empty()) return {0, 0, -1, -1};
    upload(taken, shown_pixels(w.pages[w.visual], w.palette, taken, scratch));
    return taken;
}

// A mouse event (kind WM_MOUSEMOVE, WM_LBUTTONDOWN or WM_LBUTTONUP) at point (x, y) of a
// window of outer size ow x oh, mapped back to the drawing area through the letterbox. A
// press outside the picture (on a bar) is no click; moves and releases are clamped to it.
// Releases go through the queues' quick-click guard (InputQueues::push_release_held).
// Returns false when nothing was queued.
bool deliver_mouse(InputQueues& input, const Window& w, int kind, int x, int y, int ow, int oh);

// The keys that reach the key queue: printable ASCII as typed (other characters have no
// one-byte code), and these control keys with getch's codes.
enum ControlKey { kEnterKey = 13, kBackspaceKey = 8, kEscapeKey = 27, kTabKey = 9 };
inline int typed_key(unsigned character) {
    return character >= ' ' && character < 127 ? static_cast<int>(character) : 0;
}
// A platform's names of the control keys.
template <class Symbol>
struct KeyName {
    Symbol symbol;
    ControlKey key;
};
// The control key a platform's symbol names in its table; 0 for any other key.
template <class Symbol, std::size_t N>
int control_key(const Symbol& symbol, const KeyName<Symbol> (&table)[N]) {
    for (const KeyName<Symbol>& name : table)
        if (name.symbol == symbol) return name.key;
    return 0;
}

}  // namespace bgi
