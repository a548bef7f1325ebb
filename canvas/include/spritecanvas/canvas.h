// canvas.h: the program's window and its retained scene. The canvas keeps a z-ordered
// registry of every top-level sprite and repaints the scene after each change: background
// page -> compose page (sprites painted in ascending z-index) -> visible page, one copy.
// A repaint redraws only the region that changed, with the pixels a whole repaint would
// give there (see docs/library.md). Drawing primitives, input events and colour names
// live here too. Draws and reads input only through the BGI functions of graphics.h.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "common_def.h"

/// @file
/// The canvas: the window and its retained scene, the drawing primitives, input events and
/// colour names. Call canvas::initCanvas first: the calls that use the window (repaint,
/// a shape's construction, the input calls, COLOR(const char*)) print "You must first call
/// initCanvas before using any graphics features.", pause 5 seconds and end the program
/// with status 1 before it.

class Sprite;

// ---- Input event records ---------------------------------------------------------------

/// @addtogroup events
/// @{

namespace spritecanvas {
/// The parts of an event record: x, y as XEvent says; type is not written.
struct XKeyEvent {
    int type;  ///< not written
    int x;     ///< see XEvent
    int y;     ///< see XEvent
};
/// The position part of an event record.
struct XButtonEvent {
    int type;  ///< not written
    int x;     ///< see XEvent
    int y;     ///< see XEvent
};
/// The copied position part of an event record.
struct XMotionEvent {
    int type;  ///< not written
    int x;     ///< see XEvent
    int y;     ///< see XEvent
};
/// What a poll took: the kind in type, the positions in the parts. Fields a poll does not
/// write keep their values. Named XEvent in the global namespace too, except in a file
/// that included <X11/Xlib.h> before the canvas's headers (see XPoint).
typedef struct _XEvent {
    int type;              ///< latest kind taken: 1 press, 2 release, 3 drag, 4 key
    XKeyEvent xkey;        ///< x, y: the text cursor of echoKey
    XButtonEvent xbutton;  ///< x, y: position of the press, release or drag
    XMotionEvent xmotion;  ///< x, y: copy of the press or release position
} XEvent;
}  // namespace spritecanvas
#ifndef _X11_XLIB_H_
using spritecanvas::_XEvent;
using spritecanvas::XButtonEvent;
using spritecanvas::XEvent;
using spritecanvas::XKeyEvent;
using spritecanvas::XMotionEvent;
#endif

// <X11/X.h> makes these names macros; where it was included, the kind tests below
// (mouseButtonPressEvent, ...) are the way to the kinds.
#pragma push_macro("ButtonPress")
#pragma push_macro("ButtonRelease")
#pragma push_macro("MotionNotify")
#pragma push_macro("KeyPress")
#undef ButtonPress
#undef ButtonRelease
#undef MotionNotify
#undef KeyPress
///@{
/// Set by every poll: each is 0, or its kind's code when the poll took that kind.
extern int ButtonPress, ButtonRelease, MotionNotify, KeyPress;
///@}
#pragma pop_macro("ButtonPress")
#pragma pop_macro("ButtonRelease")
#pragma pop_macro("MotionNotify")
#pragma pop_macro("KeyPress")
extern char chr;  ///< the key taken by the latest poll that took a key

/// @}

namespace canvas {

/// @cond internal
// The canvas's own point and event record, whatever the global names mean here.
using spritecanvas::XEvent;
using spritecanvas::XPoint;
/// @endcond

/// @addtogroup canvas
/// @{

// ---- Lifecycle and scene ---------------------------------------------------------------

/// Opens the window (title, drawing area width x height) with a white background, black
/// drawing colour and the mouse queues on; 0, or -1 when no window could be opened.
int initCanvas(const char* window_title, int width, int height);
void closeCanvas();  ///< closes the window and empties the registry, destroying no sprite
///@{
/// The canvas size in pixels, as initCanvas set it.
int canvas_width();
int canvas_height();
///@}
void addSprite(Sprite* t);     ///< null is ignored; no repaint
void removeSprite(Sprite* t);  ///< first entry holding exactly t; always repaints
/// Redraws the scene where it changed (see docs/library.md): background page, the visible
/// sprites reaching the change in z order, then one copy to the window; the pixels are those
/// of a whole repaint. Before initCanvas: a message, a 5-second pause and exit status 1.
void repaint();
void beginFrame();          ///< from here every repaint is skipped until endFrame
void endFrame();            ///< ends beginFrame's batch and repaints once
void c_imprint(Sprite* s);  ///< paints s once onto the background page
/// s (a registered sprite) paints differently now: the next repaint redraws where it
/// painted and where it paints. Sprite::changed calls it for the sprite's top composite.
void damageSprite(Sprite* s);
void spriteStatus();                ///< prints the registry's count and entries to standard output
void wait(float duration);          ///< seconds, truncated to whole milliseconds
void srand(unsigned seed);          ///< seeds randuv
double randuv(double u, double v);  ///< uniform in [u, v)
void abort();                       ///< ends the program abnormally (std::abort)

// ---- Drawing primitives ----------------------------------------------------------------
// They draw on the page of the current phase (compose, background or visible); all but
// drawLine leave the drawing colour black.

/// A solid line, both ends included, line_width pixels wide; leaves line_color as the
/// drawing colour.
void drawLine(XPoint start, XPoint end, Color line_color, unsigned line_width);
/// drawLine with the ends given apart.
void imprintLine(short x1, short y1, short x2, short y2, Color line_color, unsigned line_width);
void drawPoint(XPoint point, Color point_color);  ///< one pixel
/// A circle outline, line_width wide; filled: an arc of radius / 2 with a pen radius wide.
/// line_style is a BGI line style (SOLID_LINE, ...).
void drawCircle(XPoint centre, int radius, Color fill_color, bool fill, unsigned line_width,
                int line_style);
/// An ellipse of radii width / 2 and height / 2, outlined or filled.
void drawEllipse(XPoint centre, int width, int height, Color fill_color, bool fill,
                 unsigned line_width, int line_style);
/// The closed polygon through npoints points, outlined or filled (even-odd rule).
void drawPolygon(XPoint* points, int npoints, Color fill_color, bool fill, unsigned line_width,
                 int line_style);
///@{
/// Width in pixels in the canvas's font.
int textWidth(char op);
int textWidth(std::string text);
///@}
int textHeight();   ///< 16: the font's line
int textDescent();  ///< 0
/// The text centred on position. Only a std::string takes this form: a string literal,
/// drawText(p, "Score", c), takes the const char* form, whose position is the top-left
/// corner; write drawText(p, std::string("Score"), c) to centre it.
void drawText(XPoint position, std::string message, Color clr);
/// The text with its top-left corner at position; drawText(p, "Score", c) takes this form
/// (see the std::string form, which centres).
void drawText(XPoint position, const char* text, Color clr);
void drawText(Position position, std::string text, Color clr);  ///< top-left corner
void drawText(float x, float y, std::string text, Color clr);   ///< top-left corner

/// @}

// ---- Input events ----------------------------------------------------------------------

/// @addtogroup events
/// @{

void nextEvent(XEvent& event);   ///< waits for the next event
bool checkEvent(XEvent& event);  ///< one poll; true when it took an event
///@{
/// Kind tests: true for the record of the latest poll exactly when the last kind it took
/// was a press, a release, a drag or a key.
bool mouseButtonPressEvent(XEvent& event);
bool mouseButtonReleaseEvent(XEvent& event);
bool mouseDragEvent(XEvent& event);
bool keyPressEvent(XEvent& event);
///@}
char charFromEvent(XEvent& event);  ///< a waiting key, else the latest key taken
/// Draws the key in blue after the previous echoed ones, along the top line.
void echoKey(XEvent& event);
int getClick();  ///< waits for a left press; returns (x << 16) + y

/// @}

}  // namespace canvas

/// Colour by name, for the canvas: "red" (255, 0, 0), "green" (0, 255, 0), "blue"
/// (0, 0, 255), "yellow" (255, 255, 0) and "black" (0, 0, 0). Only these five, spelt in
/// lowercase: any other string ("Red", "orange") and null give white. They are not the
/// BGI palette's colours of the same names (RED is (128, 0, 0), GREEN (0, 128, 0), BLUE
/// (0, 0, 128)). It needs the window: before canvas::initCanvas it prints the message,
/// pauses 5 seconds and ends the program with status 1. COLOR(r, g, b) gives any colour,
/// at any time.
/// @ingroup canvas
Color COLOR(const char* color_string);

// ---- Internals -------------------------------------------------------------------------
// The library's own files share these; they are part of the interface by name only, so
// that programs written against it still build, and are not for new programs.

/// @cond internal

/// Registry order: ascending z-index; equal ones stay in insertion order.
struct LtSprite {
    bool operator()(const Sprite* a, const Sprite* b) const;  ///< a's z-index below b's
};

/// Every top-level sprite in registry order, in one contiguous array: a repaint walks it
/// without chasing a node per sprite. Entries are found by pointer, never by z-index, which
/// other sprites may share and which may have changed since the entry went in. Beside each
/// entry the canvas keeps the box its sprite painted in at the last repaint: an entry that
/// leaves damages it, one that comes is painted at the next repaint.
class SpriteRegistry {
public:
    using const_iterator = std::vector<Sprite*>::const_iterator;  ///< walks the registry in order

    void insert(Sprite* s);     ///< after every entry of the same z-index
    bool remove(Sprite* s);     ///< the first entry holding exactly s; true when there was one
    void erase(std::size_t i);  ///< the i-th entry
    void clear();               ///< forgets every entry; destroys no sprite

    /// The entries in drawing order.
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }  ///< (see begin)
    std::size_t size() const { return entries.size(); }  ///< entries, a sprite twice counting twice
    bool empty() const { return entries.empty(); }       ///< no entries
    Sprite* operator[](std::size_t i) const { return entries[i]; }  ///< the i-th in drawing order
    std::size_t count(const Sprite* s) const;                       ///< entries holding exactly s
    std::size_t find(const Sprite* s) const;  ///< index of the first entry holding s, or size()
    /// Where the i-th entry's sprite painted at the last repaint, and the part of that it
    /// painted opaquely all over (its getCover), both kept by the canvas.
    const DeviceBox& paintedBox(std::size_t i) const { return boxes[i]; }
    const DeviceBox& coverBox(std::size_t i) const { return covers[i]; }  ///< (see paintedBox)
    void setPaintedBox(std::size_t i, const DeviceBox& box,
                       const DeviceBox& cover = DeviceBox::none());  ///< (see paintedBox)
    /// The painted boxes' sides, each in an array of its own (k = 0, 1, 2, 3: x0, y0, x1,
    /// y1 of every entry), so that a repaint finds the few entries near a small region in
    /// one short pass.
    const int* paintedSides(int k) const { return sides[k].data(); }

private:
    std::vector<Sprite*> entries;
    std::vector<DeviceBox> boxes;   // boxes[i]: where entries[i] painted last
    std::vector<DeviceBox> covers;  // (see coverBox)
    std::vector<int> sides[4];      // (see paintedSides)
};

namespace canvas {
extern SpriteRegistry& s_sprite;       ///< the registry; owns no sprite
extern bool& globalRepaintFlag;        ///< false between beginFrame and endFrame
extern std::atomic<bool> Button_Down;  ///< written by both threads
extern int flag;                       ///< 1 until the first echoKey
void Up_handler(int x, int y);         ///< the release handler: the button is up
}  // namespace canvas

/// @endcond
