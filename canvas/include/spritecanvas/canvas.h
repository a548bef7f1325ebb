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

class Sprite;

// Registry order: ascending z-index; equal ones stay in insertion order.
struct LtSprite {
    bool operator()(const Sprite* a, const Sprite* b) const;  // a's z-index below b's
};

// Every top-level sprite in registry order, in one contiguous array: a repaint walks it
// without chasing a node per sprite. Entries are found by pointer, never by z-index, which
// other sprites may share and which may have changed since the entry went in. Beside each
// entry the canvas keeps the box its sprite painted in at the last repaint: an entry that
// leaves damages it, one that comes is painted at the next repaint.
class SpriteRegistry {
public:
    using const_iterator = std::vector<Sprite*>::const_iterator;  // walks the registry in order

    void insert(Sprite* s);     // after every entry of the same z-index
    bool remove(Sprite* s);     // the first entry holding exactly s; true when there was one
    void erase(std::size_t i);  // the i-th entry
    void clear();               // forgets every entry; destroys no sprite

    // The entries in drawing order.
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }  // (see begin)
    std::size_t size() const { return entries.size(); }   // entries, a sprite twice counting twice
    bool empty() const { return entries.empty(); }        // no entries
    Sprite* operator[](std::size_t i) const { return entries[i]; }  // the i-th in drawing order
    std::size_t count(const Sprite* s) const;                       // entries holding exactly s
    std::size_t find(const Sprite* s) const;  // index of the first entry holding s, or size()
    // Where the i-th entry's sprite painted at the last repaint, and the part of that it
    // painted opaquely all over (its getCover), both kept by the canvas.
    const DeviceBox& paintedBox(std::size_t i) const { return boxes[i]; }
    const DeviceBox& coverBox(std::size_t i) const { return covers[i]; }  // (see paintedBox)
    void setPaintedBox(std::size_t i, const DeviceBox& box,
                       const DeviceBox& cover = DeviceBox::none());  // (see paintedBox)
    // The painted boxes' sides, each in an array of its own (k = 0, 1, 2, 3: x0, y0, x1,
    // y1 of every entry), so that a repaint finds the few entries near a small region in
    // one short pass.
    const int* paintedSides(int k) const { return sides[k].data(); }

private:
    std::vector<Sprite*> entries;
    std::vector<DeviceBox> boxes;   // boxes[i]: where entries[i] painted last
    std::vector<DeviceBox> covers;  // (see coverBox)
    std::vector<int> sides[4];      // (see paintedSides)
};

// ---- Input event records ---------------------------------------------------------------
// The parts of an event record: x, y as XEvent says; type is not written.
struct XKeyEvent {
    int type, x, y;  // see XEvent
};
// The position part of an event record.
struct XButtonEvent {
    int type, x, y;  // see XEvent
};
// The copied position part of an event record.
struct XMotionEvent {
    int type, x, y;  // see XEvent
};
// What a poll took: the kind in type, the positions in the parts. Fields a poll does not
// write keep their values.
typedef struct _XEvent {
    int type;              // latest kind taken: 1 press, 2 release, 3 drag, 4 key
    XKeyEvent xkey;        // x, y: the text cursor of echoKey
    XButtonEvent xbutton;  // x, y: position of the press, release or drag
    XMotionEvent xmotion;  // x, y: copy of the press or release position
} XEvent;

// Set by every poll: each is 0, or its kind's code when the poll took that kind.
extern int ButtonPress, ButtonRelease, MotionNotify, KeyPress;
extern char chr;  // the key taken by the latest poll that took a key

namespace canvas {

// ---- Lifecycle and scene ---------------------------------------------------------------
extern SpriteRegistry& s_sprite;  // the registry; owns no sprite
extern bool& globalRepaintFlag;   // false between beginFrame and endFrame
// Opens the window (title, drawing area width x height) with a white background, black
// drawing colour and the mouse queues on; 0, or -1 when no window could be opened.
int initCanvas(const char* window_title, int width, int height);
void closeCanvas();  // closes the window and empties the registry, destroying no sprite
// The canvas size in pixels, as initCanvas set it.
int canvas_width();
int canvas_height();           // (see canvas_width)
void addSprite(Sprite* t);     // null is ignored; no repaint
void removeSprite(Sprite* t);  // first entry holding exactly t; always repaints
// Redraws the scene where it changed (see docs/library.md): background page, the visible
// sprites reaching the change in z order, then one copy to the window; the pixels are those
// of a whole repaint. Before initCanvas: a message, a 5-second pause and exit status 1.
void repaint();
void beginFrame();          // from here every repaint is skipped...
void endFrame();            // ...until this one, which repaints once
void c_imprint(Sprite* s);  // paints s once onto the background page
// s (a registered sprite) paints differently now: the next repaint redraws where it
// painted and where it paints. Sprite::changed calls it for the sprite's top composite.
void damageSprite(Sprite* s);
void spriteStatus();                // prints the registry's count and entries to standard output
void wait(float duration);          // seconds, truncated to whole milliseconds
void srand(unsigned seed);          // seeds randuv
double randuv(double u, double v);  // uniform in [u, v)
void abort();                       // ends the program abnormally (std::abort)

// ---- Drawing primitives (on the page of the current phase: compose, background or
// visible); all but drawLine leave the drawing colour black ------------------------------
// A solid line, both ends included, line_width pixels wide; leaves line_color as the
// drawing colour.
void drawLine(XPoint start, XPoint end, Color line_color, unsigned line_width);
// drawLine with the ends given apart.
void imprintLine(short x1, short y1, short x2, short y2, Color line_color, unsigned line_width);
void drawPoint(XPoint point, Color point_color);  // one pixel
// A circle outline, line_width wide; filled: an arc of radius / 2 with a pen radius wide.
// line_style is a BGI line style (SOLID_LINE, ...).
void drawCircle(XPoint centre, int radius, Color fill_color, bool fill, unsigned line_width,
                int line_style);
// An ellipse of radii width / 2 and height / 2, outlined or filled.
void drawEllipse(XPoint centre, int width, int height, Color fill_color, bool fill,
                 unsigned line_width, int line_style);
// The closed polygon through npoints points, outlined or filled (even-odd rule).
void drawPolygon(XPoint* points, int npoints, Color fill_color, bool fill, unsigned line_width,
                 int line_style);
// Width in pixels in the canvas's font.
int textWidth(char op);
int textWidth(std::string text);
int textHeight();                                                // 16: the font's line
int textDescent();                                               // 0
void drawText(XPoint position, std::string message, Color clr);  // centred on position
void drawText(XPoint position, const char* text, Color clr);     // top-left corner
void drawText(Position position, std::string text, Color clr);   // top-left corner
void drawText(float x, float y, std::string text, Color clr);    // top-left corner

// ---- Input events ----------------------------------------------------------------------
extern std::atomic<bool> Button_Down;  // written by both threads
extern int flag;                       // 1 until the first echoKey
void nextEvent(XEvent& event);         // waits for the next event
bool checkEvent(XEvent& event);        // one poll; true when it took an event
// Kind tests: true for the record of the latest poll exactly when the last kind it took
// was a press, a release, a drag or a key.
bool mouseButtonPressEvent(XEvent& event);
bool mouseButtonReleaseEvent(XEvent& event);  // (see mouseButtonPressEvent)
bool mouseDragEvent(XEvent& event);           // (see mouseButtonPressEvent)
bool keyPressEvent(XEvent& event);            // (see mouseButtonPressEvent)
char charFromEvent(XEvent& event);            // a waiting key, else the latest key taken
// Draws the key in blue after the previous echoed ones, along the top line.
void echoKey(XEvent& event);
int getClick();                 // waits for a left press; returns (x << 16) + y
void Up_handler(int x, int y);  // the release handler: the button is up

}  // namespace canvas

// Colour by name: "red", "green", "blue", "yellow", "black"; anything else is white.
Color COLOR(const char* color_string);
