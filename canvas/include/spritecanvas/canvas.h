// canvas.h: the program's window and its retained scene. The canvas keeps a z-ordered
// registry of every top-level sprite and repaints the whole scene after each change:
// background page -> compose page (sprites painted in ascending z-index) -> visible page,
// one whole copy. Drawing primitives, input events and colour names live here too.
// Draws and reads input only through the BGI functions of graphics.h.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "common_def.h"

class Sprite;

// Registry order: ascending z-index; equal ones stay in insertion order.
struct LtSprite {
    bool operator()(const Sprite* a, const Sprite* b) const;
};

// Every top-level sprite in registry order, in one contiguous array: a repaint walks it
// without chasing a node per sprite. Entries are found by pointer, never by z-index, which
// other sprites may share and which may have changed since the entry went in.
class SpriteRegistry {
public:
    using const_iterator = std::vector<Sprite*>::const_iterator;

    void insert(Sprite* s);  // after every entry of the same z-index
    bool remove(Sprite* s);  // the first entry holding exactly s; true when there was one
    void clear() { entries.clear(); }

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    Sprite* operator[](std::size_t i) const { return entries[i]; }
    std::size_t count(const Sprite* s) const;  // entries holding exactly s

private:
    std::vector<Sprite*> entries;
};

// ---- Input event records ---------------------------------------------------------------
struct XKeyEvent {
    int type, x, y;
};
struct XButtonEvent {
    int type, x, y;
};
struct XMotionEvent {
    int type, x, y;
};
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

extern SpriteRegistry s_sprite;        // the registry; owns no sprite
extern bool globalRepaintFlag;         // false between beginFrame and endFrame
extern std::atomic<bool> Button_Down;  // written by both threads
extern int flag;                       // 1 until the first echoKey

// ---- Lifecycle and scene ---------------------------------------------------------------
int initCanvas(const char* window_title, int width, int height);
void closeCanvas();
int canvas_width();
int canvas_height();
void addSprite(Sprite* t);     // null is ignored; no repaint
void removeSprite(Sprite* t);  // first entry holding exactly t; always repaints
void repaint();
void beginFrame();
void endFrame();
void c_imprint(Sprite* s);  // paints s once onto the background page
void spriteStatus();
void wait(float duration);  // seconds, truncated to whole milliseconds
void srand(unsigned seed);
double randuv(double u, double v);  // uniform in [u, v)
void abort();

// ---- Drawing primitives (on the page of the current phase: compose, background or
// visible); all but drawLine leave the drawing colour black ------------------------------
void drawLine(XPoint start, XPoint end, Color line_color, unsigned line_width);
void imprintLine(short x1, short y1, short x2, short y2, Color line_color, unsigned line_width);
void drawPoint(XPoint point, Color point_color);
void drawCircle(XPoint centre, int radius, Color fill_color, bool fill, unsigned line_width,
                int line_style);
void drawEllipse(XPoint centre, int width, int height, Color fill_color, bool fill,
                 unsigned line_width, int line_style);
void drawPolygon(XPoint* points, int npoints, Color fill_color, bool fill, unsigned line_width,
                 int line_style);
int textWidth(char op);
int textWidth(std::string text);
int textHeight();
int textDescent();
void drawText(XPoint position, std::string message, Color clr);  // centred on position
void drawText(XPoint position, const char* text, Color clr);     // top-left corner
void drawText(Position position, std::string text, Color clr);   // top-left corner
void drawText(float x, float y, std::string text, Color clr);    // top-left corner

// ---- Input events ----------------------------------------------------------------------
void nextEvent(XEvent& event);   // waits for the next event
bool checkEvent(XEvent& event);  // one poll; true when it took an event
bool mouseButtonPressEvent(XEvent& event);
bool mouseButtonReleaseEvent(XEvent& event);
bool mouseDragEvent(XEvent& event);
bool keyPressEvent(XEvent& event);
char charFromEvent(XEvent& event);
void echoKey(XEvent& event);
int getClick();  // waits for a left press; returns (x << 16) + y
void Up_handler(int x, int y);

}  // namespace canvas

// Colour by name: "red", "green", "blue", "yellow", "black"; anything else is white.
Color COLOR(const char* color_string);
