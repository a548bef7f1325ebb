// canvas.cpp: the program's window, its z-ordered scene of sprites and its repaint, the
// drawing primitives the sprites paint with, input events and clicks, and colour names.
// Draws and reads input only through the BGI functions of graphics.h.
//
// Sections:
//   1. State
//   2. Lifecycle and scene: initCanvas, damage, repaint, registry, imprint, wait, random
//      numbers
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
#include "paint_box.h"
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

// What the next repaint must redraw. The pages hold the last repaint's frame except
// within box, and except where the canvas was not the one drawing: the pages' write
// counts are compared with those the canvas left, and any other drawing makes the
// repaint whole. Sprites that changed are looked at only when the repaint comes, so a
// batch of changes to one sprite costs one look.
struct Damage {
    DeviceBox box = DeviceBox::none();
    bool whole = true;
    std::vector<Sprite*> changed;       // registered sprites that paint differently now
    std::size_t unboxed = 0;            // registered sprites whose box is everywhere()
    unsigned long long writes[3] = {};  // bgi_page_writes of pages 0..2 as the canvas left them
    bool forcedWhole = false;           // every repaint whole (tests compare the two paths)
} damage;

// A box as DeviceBox::everywhere() makes it: its sprite cannot bound what it paints.
bool unbounded(const DeviceBox& box) { return box.x0 == INT_MIN && box.x1 == INT_MAX; }

void forgetBox(const DeviceBox& box) {
    damage.box = damage.box.join(box);
    if (unbounded(box)) --damage.unboxed;
}

// The canvas's own drawing is done: later writes to the pages are someone else's.
void keepWrites() {
    for (int page = 0; page < 3; ++page) damage.writes[page] = bgi_page_writes(page);
}

// Someone else drew on a page since the canvas last did.
bool othersDrew() {
    for (int page = 0; page < 3; ++page)
        if (bgi_page_writes(page) != damage.writes[page]) return true;
    return false;
}

}  // namespace

int ButtonPress = 0, ButtonRelease = 0, MotionNotify = 0, KeyPress = 0;
char chr = 0;

bool LtSprite::operator()(const Sprite* a, const Sprite* b) const {
    return a->getZIndex() < b->getZIndex();
}

void SpriteRegistry::insert(Sprite* s) {
    const auto at = std::upper_bound(entries.begin(), entries.end(), s, LtSprite());
    boxes.insert(boxes.begin() + (at - entries.begin()), DeviceBox::none());
    entries.insert(at, s);
    damage.changed.push_back(s);
}

bool SpriteRegistry::remove(Sprite* s) {
    const std::size_t i = find(s);
    if (i == entries.size()) return false;
    forgetBox(boxes[i]);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

void SpriteRegistry::clear() {
    entries.clear();
    boxes.clear();
    damage.whole = true;
    damage.unboxed = 0;
    damage.changed.clear();
}

std::size_t SpriteRegistry::find(const Sprite* s) const {
    return static_cast<std::size_t>(std::find(entries.begin(), entries.end(), s) - entries.begin());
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

// The whole canvas: (0, 0)-(width, height), the rectangle the page copies have always
// taken (the page clips it to its last row and column).
DeviceBox wholeCanvas() { return {0, 0, screen_width, screen_height}; }

// A copy of a region of the canvas, in a buffer that lives for one initCanvas or repaint.
// Empty when the buffer cannot be had (or there is no window).
class PageCopy {
public:
    explicit PageCopy(const DeviceBox& region)
        : r(region),
          size(imagesize(r.x0, r.y0, r.x1, r.y1)),
          image(size ? std::malloc(size) : nullptr) {}
    ~PageCopy() { std::free(image); }
    PageCopy(const PageCopy&) = delete;
    PageCopy& operator=(const PageCopy&) = delete;

    explicit operator bool() const { return image != nullptr; }
    void take(int page) {
        setactivepage(page);
        getimage(r.x0, r.y0, r.x1, r.y1, image);
    }
    void put(int page) {
        setactivepage(page);
        putimage(r.x0, r.y0, image, COPY_PUT);
    }

private:
    DeviceBox r;
    std::size_t size;
    void* image;
};

// Takes the changed sprites' new boxes and returns the region the next repaint must
// redraw, within the canvas: empty when nothing changed, the whole canvas when anything
// that cannot be bounded did (someone else's drawing, a sprite without a box) or when the
// region is most of it anyway.
struct Region {
    DeviceBox box;
    bool whole;
};

Region takeDamage() {
    // Sorted, so that one pass over the registry finds many; a few are looked up alone.
    std::vector<Sprite*>& changed = damage.changed;
    auto retake = [](std::size_t i) {
        DeviceBox& painted = s_sprite.paintedBox(i);
        forgetBox(painted);
        painted = s_sprite[i]->getBox(nullptr);
        damage.box = damage.box.join(painted);
        if (unbounded(painted)) ++damage.unboxed;
    };
    if (changed.size() <= 8) {
        for (auto c = changed.begin(); c != changed.end(); ++c) {
            if (std::find(changed.begin(), c, *c) != c) continue;  // taken already
            for (auto e = s_sprite.begin();
                 (e = std::find(e, s_sprite.end(), *c)) != s_sprite.end(); ++e)
                retake(static_cast<std::size_t>(e - s_sprite.begin()));
        }
    } else {
        std::sort(changed.begin(), changed.end());
        for (std::size_t i = 0; i < s_sprite.size(); ++i)
            if (std::binary_search(changed.begin(), changed.end(), s_sprite[i])) retake(i);
    }
    changed.clear();
    const DeviceBox canvasBox{0, 0, screen_width - 1, screen_height - 1};
    DeviceBox region = damage.box;
    region = {std::max(region.x0, canvasBox.x0), std::max(region.y0, canvasBox.y0),
              std::min(region.x1, canvasBox.x1), std::min(region.y1, canvasBox.y1)};
    const bool whole = damage.whole || damage.forcedWhole || damage.unboxed > 0 || othersDrew();
    damage.box = DeviceBox::none();
    damage.whole = false;
    if (whole) return {wholeCanvas(), true};
    if (region.empty()) return {region, false};
    // Beyond half the canvas the region's own rows cost about what whole ones do.
    const long long area =
        static_cast<long long>(region.x1 - region.x0 + 1) * (region.y1 - region.y0 + 1);
    if (2 * area > static_cast<long long>(screen_width) * screen_height)
        return {wholeCanvas(), true};
    return {region, false};
}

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
    PageCopy image(wholeCanvas());  // the background starts as white as the window
    if (image) {
        image.take(screen_number);
        image.put(screenBG);
    }
    setcolor(COLOR(0, 0, 0));
    curr_d = screen_number;
    damage.whole = true;  // the compose page is first written by the first repaint
    keepWrites();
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

// A long batch of changes to a few sprites keeps each of them once.
void damageSprite(Sprite* s) {
    std::vector<Sprite*>& changed = damage.changed;
    changed.push_back(s);
    if (changed.size() >= 64 && changed.size() > 2 * s_sprite.size()) {
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    }
}

// Within the damaged region: background page -> compose page, the sprites that reach the
// region painted on it in registry order, clipped to it -> visible page in one copy, so
// the window never shows a half-drawn scene. Outside it the pages already hold what a
// whole repaint would give. A whole repaint paints every sprite.
void repaint() {
    requireCanvas();
    if (!globalRepaintFlag) return;
    const auto [region, whole] = takeDamage();
    if (region.empty()) return;
    PageCopy image(region);
    if (!image) {
        damage.whole = true;
        return;
    }
    image.take(screenBG);
    image.put(screenTmp);
    curr_d = screenTmp;
    const std::size_t n = s_sprite.size();
    if (whole) {
        // The page copies have pushed the sprites out of the cache: the next one is
        // fetched while this one paints.
        for (std::size_t i = 0; i < n; ++i) {
            if (i + 1 < n) __builtin_prefetch(s_sprite[i + 1]);
            s_sprite[i]->paint(nullptr);
        }
    } else {
        setcliprect(region.x0, region.y0, region.x1, region.y1);
        for (std::size_t i = 0; i < n; ++i)
            if (s_sprite.paintedBox(i).meets(region)) s_sprite[i]->paint(nullptr);
        resetcliprect();
    }
    image.take(screenTmp);
    image.put(screen_number);
    curr_d = screen_number;
    keepWrites();
}

void forceWholeRepaints(bool on) { damage.forcedWhole = on; }

void beginFrame() { globalRepaintFlag = false; }

void endFrame() {
    globalRepaintFlag = true;
    repaint();
}

// The background changes where s paints; anything else drawn since the canvas last drew
// still makes the next repaint whole.
void c_imprint(Sprite* s) {
    if (othersDrew()) damage.whole = true;
    int saved = curr_d;
    curr_d = screenBG;
    s->paint(nullptr);
    curr_d = saved;
    damage.box = damage.box.join(s->getBox(nullptr));
    keepWrites();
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

// A pen of thickness t (at least 1) covers offsets -t/2 .. t-1-t/2 about each thin pixel
// (square or round alike), and the thin pixels of lines and fills lie within the points'
// box.
DeviceBox penBox(const XPoint* points, int n, unsigned line_width) {
    DeviceBox box = DeviceBox::none();
    for (int i = 0; i < n; ++i)
        box = box.join({points[i].x, points[i].y, points[i].x, points[i].y});
    const int t = std::max(static_cast<int>(std::min(line_width, 1u << 16)), 1);
    return {box.x0 - t / 2, box.y0 - t / 2, box.x1 + (t - 1 - t / 2), box.y1 + (t - 1 - t / 2)};
}

DeviceBox centredTextBox(XPoint position, const char* text) {
    const int width = textwidth(text);
    if (width <= 0) return DeviceBox::none();
    const int x = position.x - width / 2, y = position.y - textHeight() / 2 - textDescent();
    return {x, y, x + width - 1, y + textHeight() - 1};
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
