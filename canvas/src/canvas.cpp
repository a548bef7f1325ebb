// canvas.cpp: the program's window, its z-ordered scene of sprites and the whole-scene
// repaint, the drawing primitives the sprites paint with, input events and clicks, and
// colour names. Draws and reads input only through the BGI functions of graphics.h.
//
// Sections:
//   1. State
//   2. Lifecycle and scene: initCanvas, repaint, registry, imprint, wait, random numbers
//   3. Drawing primitives
//   4. Input events and clicks
//   5. Colours
#include <spritecanvas/canvas.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>

#include <spritecanvas/graphics.h>
#include <spritecanvas/sprite.h>
#include "centred_text.h"
#include "scratch.h"

// ---- 1. State --------------------------------------------------------------------------

namespace {

const int kNoCanvas = 999;      // screen_number before initCanvas
int screen_number = kNoCanvas;  // the visible page (initwindow's window number)
const int screenBG = 2;         // background: the cleared canvas plus everything imprinted
const int screenTmp = 1;        // compose page, rebuilt by every repaint
int screen_width = 0;
int screen_height = 0;
int curr_d = kNoCanvas;  // the page the drawing primitives draw on

}  // namespace

int ButtonPress = 0, ButtonRelease = 0, MotionNotify = 0, KeyPress = 0;
char chr = 0;

bool LtSprite::operator()(const Sprite* a, const Sprite* b) const {
    return a->getZIndex() < b->getZIndex();
}

void SpriteRegistry::insert(Sprite* s) {
    entries.insert(std::upper_bound(entries.begin(), entries.end(), s, LtSprite()), s);
}

bool SpriteRegistry::remove(Sprite* s) {
    auto entry = std::find(entries.begin(), entries.end(), s);
    if (entry == entries.end()) return false;
    entries.erase(entry);
    return true;
}

std::size_t SpriteRegistry::count(const Sprite* s) const {
    return static_cast<std::size_t>(std::count(entries.begin(), entries.end(), s));
}

namespace canvas {

SpriteRegistry s_sprite;
bool globalRepaintFlag = true;
std::atomic<bool> Button_Down{false};
int flag = 1;

// ---- 2. Lifecycle and scene ------------------------------------------------------------

namespace {

// Every use of the window before initCanvas ends the program the same way.
void requireCanvas() {
    if (screen_number != kNoCanvas) return;
    std::cout << "You must first call initCanvas before ";
    std::cout << "using any graphics features.\n" << std::flush;
    wait(5);
    std::exit(1);
}

// A copy of the whole canvas, (0, 0)-(width, height), in a buffer that lives for one
// initCanvas or repaint. Empty when the buffer cannot be had (or there is no window).
class PageCopy {
public:
    PageCopy()
        : size(imagesize(0, 0, screen_width, screen_height)),
          image(size ? std::malloc(size) : nullptr) {}
    ~PageCopy() { std::free(image); }
    PageCopy(const PageCopy&) = delete;
    PageCopy& operator=(const PageCopy&) = delete;

    explicit operator bool() const { return image != nullptr; }
    void take(int page) {
        setactivepage(page);
        getimage(0, 0, screen_width, screen_height, image);
    }
    void put(int page) {
        setactivepage(page);
        putimage(0, 0, image, COPY_PUT);
    }

private:
    std::size_t size;
    void* image;
};

}  // namespace

int initCanvas(const char* window_title, int width, int height) {
    int number = initwindow(width, height, window_title, 0, 0, false, true);
    if (number < 0) return -1;  // no window: the canvas stays unusable
    screen_number = number;
    setmousequeuestatus(WM_LBUTTONUP, true);
    setmousequeuestatus(WM_LBUTTONDOWN, true);
    setmousequeuestatus(WM_MOUSEMOVE, true);
    setbkcolor(COLOR(255, 255, 255));
    cleardevice();
    setcolor(COLOR(0, 0, 0));
    setlinestyle(SOLID_LINE, 1, 2);
    if (width == -1) {
        screen_width = getwindowwidth() - 100;
        screen_height = getwindowheight() - 100;
    } else {
        screen_width = width;
        screen_height = height;
    }
    PageCopy image;  // the background starts as white as the window
    if (image) {
        image.take(screen_number);
        image.put(screenBG);
    }
    setcolor(COLOR(0, 0, 0));
    curr_d = screen_number;
    return 0;
}

void closeCanvas() {
    closegraph(ALL_WINDOWS);
    s_sprite.clear();
}

int canvas_width() { return screen_width; }
int canvas_height() { return screen_height; }

void addSprite(Sprite* t) {
    if (t) s_sprite.insert(t);
}

// By pointer, not by z-index: a sprite's z-index may have changed since it was inserted.
void removeSprite(Sprite* t) {
    if (t) s_sprite.remove(t);
    repaint();
}

// background page -> compose page, sprites painted on it in registry order -> visible
// page in one copy, so the window never shows a half-drawn scene.
void repaint() {
    requireCanvas();
    if (!globalRepaintFlag) return;
    PageCopy image;
    if (!image) return;
    image.take(screenBG);
    image.put(screenTmp);
    curr_d = screenTmp;
    // The page copies have pushed the sprites out of the cache: the next one is fetched
    // while this one paints.
    for (std::size_t i = 0; i < s_sprite.size(); ++i) {
        if (i + 1 < s_sprite.size()) __builtin_prefetch(s_sprite[i + 1]);
        s_sprite[i]->paint(nullptr);
    }
    image.take(screenTmp);
    image.put(screen_number);
    curr_d = screen_number;
}

void beginFrame() { globalRepaintFlag = false; }

void endFrame() {
    globalRepaintFlag = true;
    repaint();
}

void c_imprint(Sprite* s) {
    int saved = curr_d;
    curr_d = screenBG;
    s->paint(nullptr);
    curr_d = saved;
}

void spriteStatus() {
    std::cout << "Count: " << s_sprite.size() << std::endl;
    for (Sprite* s : s_sprite)
        std::cout << "["
                  << "]-->" << static_cast<void*>(s) << std::endl;
}

void wait(float duration) {
    // Truncated toward zero. A duration beyond int's range of milliseconds (or NaN) has no
    // int value, so it is clamped first; nothing is slept for a negative one.
    double ms = static_cast<double>(duration) * 1000;
    if (!(ms > 0)) ms = 0;
    delay(ms < INT_MAX ? static_cast<int>(ms) : INT_MAX);
}

void srand(unsigned seed) { std::srand(seed); }

// Scaled by the C library's real range, which is often wider than 0-32767.
double randuv(double u, double v) { return u + (v - u) * (std::rand() / (RAND_MAX + 1.0)); }

void abort() { std::abort(); }

// ---- 3. Drawing primitives -------------------------------------------------------------
// Each draws on page curr_d: the compose page during a repaint, the background page
// during an imprint, the visible page otherwise. All but drawLine leave the drawing
// colour black. Line style patterns are always passed as 1.

namespace {

void setLine(Color c, int style, unsigned thickness) {
    setactivepage(curr_d);
    setcolor(c);
    setlinestyle(style, 1, static_cast<int>(thickness));
}

void endDrawing() { setcolor(COLOR(0, 0, 0)); }

}  // namespace

void drawLine(XPoint start, XPoint end, Color line_color, unsigned line_width) {
    setLine(line_color, SOLID_LINE, line_width);
    line(start.x, start.y, end.x, end.y);
}

void imprintLine(short x1, short y1, short x2, short y2, Color line_color, unsigned line_width) {
    drawLine(XPoint{x1, y1}, XPoint{x2, y2}, line_color, line_width);
    endDrawing();
}

void drawPoint(XPoint point, Color point_color) {
    setactivepage(curr_d);
    setcolor(point_color);
    putpixel(point.x, point.y, point_color);
    endDrawing();
}

// A filled circle is a full arc of half the radius drawn with a pen as wide as the radius.
void drawCircle(XPoint centre, int radius, Color fill_color, bool fill, unsigned line_width,
                int line_style) {
    unsigned thickness = fill ? static_cast<unsigned>(radius) : line_width;
    int r = fill ? radius / 2 : radius;
    setLine(fill_color, line_style, thickness);
    arc(centre.x, centre.y, 0, 360, r);
    endDrawing();
}

void drawEllipse(XPoint centre, int width, int height, Color fill_color, bool fill,
                 unsigned line_width, int line_style) {
    setfillstyle(SOLID_FILL, fill_color);
    setLine(fill_color, line_style, line_width);
    if (fill)
        fillellipse(centre.x, centre.y, width / 2, height / 2);
    else
        ellipse(centre.x, centre.y, 0, 360, width / 2, height / 2);
    endDrawing();
}

// The outline repeats the first vertex at the end so that it closes.
void drawPolygon(XPoint* points, int npoints, Color fill_color, bool fill, unsigned line_width,
                 int line_style) {
    if (npoints <= 0) return;
    const std::size_t n = static_cast<std::size_t>(npoints);
    Scratch<int, 2 * 8 + 2> xy(2 * n + 2);  // x0, y0, x1, y1, ..., and x0, y0 again
    for (std::size_t i = 0; i < n; ++i) {
        xy[2 * i] = points[i].x;
        xy[2 * i + 1] = points[i].y;
    }
    xy[2 * n] = points[0].x;
    xy[2 * n + 1] = points[0].y;
    setfillstyle(SOLID_FILL, fill_color);
    setLine(fill_color, line_style, line_width);
    if (fill)
        fillpoly(npoints, xy.data());
    else
        drawpoly(npoints + 1, xy.data());
    endDrawing();
}

// The text functions take their strings by value: their signatures are the canvas's
// published interface.
// NOLINTBEGIN(performance-unnecessary-value-param)
int textWidth(char op) { return textWidth(std::string(1, op)); }
int textWidth(std::string text) { return textwidth(text.c_str()); }
int textHeight() { return 16; }
int textDescent() { return 0; }

namespace {

// Text from its top-left corner, on the opaque box of the background colour that
// outtextxy draws.
void textAt(int x, int y, const char* text, Color clr) {
    setactivepage(curr_d);
    setcolor(clr);
    outtextxy(x, y, text);
    endDrawing();
}

}  // namespace

void drawCentredText(XPoint position, const char* text, Color clr) {
    textAt(position.x - textwidth(text) / 2, position.y - textHeight() / 2 - textDescent(), text,
           clr);
}

void drawText(XPoint position, std::string message, Color clr) {
    drawCentredText(position, message.c_str(), clr);
}

void drawText(XPoint position, const char* text, Color clr) {
    textAt(position.x, position.y, text, clr);
}

void drawText(Position position, std::string text, Color clr) {
    drawText(XPoint{wrapToShort(position.x), wrapToShort(position.y)}, text.c_str(), clr);
}

void drawText(float x, float y, std::string text, Color clr) {
    drawText(Position(x, y), std::move(text), clr);
}
// NOLINTEND(performance-unnecessary-value-param)

// ---- 4. Input events and clicks --------------------------------------------------------
// The window thread fills the library's queues; a poll takes at most one event of each
// kind, in the order press, release, drag, key. Waiting is a tight loop of polls: the
// library's queue calls are what keep it from burning the processor. Before initCanvas
// there are no queues to wait on, so every call that reads input ends the program there.

namespace {

void poll(XEvent& event) {
    ButtonPress = ButtonRelease = MotionNotify = KeyPress = 0;
    clearmouseclick(WM_MOUSEMOVE);
    if (ismouseclick(WM_LBUTTONDOWN)) {
        ButtonPress = 1;
        event.type = 1;
        getmouseclick(WM_LBUTTONDOWN, event.xbutton.x, event.xbutton.y);
        event.xmotion.x = event.xbutton.x;
        event.xmotion.y = event.xbutton.y;
        Button_Down = true;
    }
    if (ismouseclick(WM_LBUTTONUP)) {
        Button_Down = false;
        ButtonRelease = 2;
        event.type = 2;
        getmouseclick(WM_LBUTTONUP, event.xbutton.x, event.xbutton.y);
        event.xmotion.x = event.xbutton.x;
        event.xmotion.y = event.xbutton.y;
    }
    if (Button_Down && ismouseclick(WM_MOUSEMOVE)) {
        MotionNotify = 3;
        event.type = 3;
        int x, y;
        getmouseclick(WM_MOUSEMOVE, x, y);
        event.xbutton.x = mousex();
        event.xbutton.y = mousey();
        registermousehandler(WM_LBUTTONUP, Up_handler);
    }
    if (kbhit()) {
        chr = static_cast<char>(getch());
        KeyPress = 4;
        event.type = 4;
    }
}

bool tookEvent() { return ButtonPress || ButtonRelease || MotionNotify || KeyPress; }

// Drops the oldest queued release as stale. The button is up all the same: were the flag
// left set, every later move would count as a drag, a drag ends nextEvent's wait, and the
// next nextEvent would then drop the player's fresh press as stale.
void dropStaleRelease() {
    if (ismouseclick(WM_LBUTTONUP)) Button_Down = false;
    clearmouseclick(WM_LBUTTONUP);
}

}  // namespace

void nextEvent(XEvent& event) {
    requireCanvas();
    clearmouseclick(WM_LBUTTONDOWN);
    dropStaleRelease();
    do {
        poll(event);
    } while (!tookEvent());
}

bool checkEvent(XEvent& event) {
    requireCanvas();
    poll(event);
    return tookEvent();
}

bool mouseButtonPressEvent(XEvent& event) { return event.type == ButtonPress; }
bool mouseButtonReleaseEvent(XEvent& event) { return event.type == ButtonRelease; }
bool mouseDragEvent(XEvent& event) { return event.type == MotionNotify; }
bool keyPressEvent(XEvent& event) { return event.type == KeyPress; }

char charFromEvent(XEvent&) {
    requireCanvas();
    return kbhit() ? static_cast<char>(getch()) : chr;
}

// Keys follow each other to the right along one line, from the top-left corner.
void echoKey(XEvent& event) {
    requireCanvas();
    char c = charFromEvent(event);
    int tw = textWidth(c);
    if (flag == 1) {
        event.xkey.x = 0;
        event.xkey.y = 0;
        flag = 0;
    }
    const int x = event.xkey.x + tw / 2;  // whole pixels
    drawText(static_cast<float>(x), static_cast<float>(event.xkey.y), std::string(1, c),
             COLOR(0, 0, 255));
    event.xkey.x += tw;
}

// Stale input first goes: the oldest queued press, release and move here, the next press
// and release in nextEvent. Whatever else arrives before a press is consumed.
int getClick() {
    requireCanvas();
    clearmouseclick(WM_LBUTTONDOWN);
    dropStaleRelease();
    clearmouseclick(WM_MOUSEMOVE);
    XEvent event{};
    do {
        nextEvent(event);
    } while (!ButtonPress);
    return event.xbutton.x * 65536 + event.xbutton.y;
}

void Up_handler(int, int) { Button_Down = false; }

}  // namespace canvas

// ---- 5. Colours ------------------------------------------------------------------------

Color COLOR(const char* color_string) {
    canvas::requireCanvas();
    struct Named {
        const char* name;
        int r, g, b;
    };
    static const Named names[] = {
        {"red", 255, 0, 0},      {"green", 0, 255, 0}, {"blue", 0, 0, 255},
        {"yellow", 255, 255, 0}, {"black", 0, 0, 0},
    };
    if (color_string) {
        for (const Named& n : names)
            if (std::strcmp(color_string, n.name) == 0) return COLOR(n.r, n.g, n.b);
    }
    return COLOR(255, 255, 255);
}
