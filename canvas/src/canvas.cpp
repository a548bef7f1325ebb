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
#include <cstdint>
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

// The damaged region is kept as a few boxes, so that a sprite leaving one corner for the
// other damages the two places and not the rectangle between them.
constexpr int kMaxBoxes = 4;
// Two boxes are joined into one when that adds no more pixels than this to repaint: fewer
// boxes mean fewer sprites painted twice, once in each.
constexpr long long kJoinSlack = 4096;

// What the next repaint must redraw. The pages hold the last repaint's frame except
// within boxes, and except where the canvas was not the one drawing: the pages' write
// counts are compared with those the canvas left, and any other drawing makes the
// repaint whole. Sprites that changed are looked at only when the repaint comes, so a
// batch of changes to one sprite costs one look.
struct Damage {
    DeviceBox boxes[kMaxBoxes];  // within the canvas; boxes[0 .. count - 1] are damaged
    int count = 0;
    bool whole = true;
    std::vector<Sprite*> changed;       // registered sprites that paint differently now
    std::size_t unboxed = 0;            // registered sprites whose box is everywhere()
    unsigned long long writes[3] = {};  // bgi_page_writes of pages 0..2 as the canvas left them
    bool forcedWhole = false;           // every repaint whole (tests compare the two paths)
} damage;

// A box as DeviceBox::everywhere() makes it: its sprite cannot bound what it paints.
bool unbounded(const DeviceBox& box) { return box.x0 == INT_MIN && box.x1 == INT_MAX; }

long long area(const DeviceBox& b) {
    return b.empty() ? 0 : static_cast<long long>(b.x1 - b.x0 + 1) * (b.y1 - b.y0 + 1);
}

// Adds the part of b on the canvas to the damaged boxes, joined with those it costs little
// to join, and with the one it grows least when there is no room for another box.
void damageBox(const DeviceBox& b) {
    DeviceBox add{std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, screen_width - 1),
                  std::min(b.y1, screen_height - 1)};
    if (add.empty()) return;
    for (;;) {
        for (int i = 0; i < damage.count;) {
            const DeviceBox joined = damage.boxes[i].join(add);
            if (area(joined) > area(damage.boxes[i]) + area(add) + kJoinSlack) {
                ++i;
                continue;
            }
            add = joined;
            damage.boxes[i] = damage.boxes[--damage.count];
            i = 0;
        }
        if (damage.count < kMaxBoxes) break;
        int best = 0;
        for (int i = 1; i < damage.count; ++i)
            if (area(damage.boxes[i].join(add)) - area(damage.boxes[i]) <
                area(damage.boxes[best].join(add)) - area(damage.boxes[best]))
                best = i;
        add = add.join(damage.boxes[best]);
        damage.boxes[best] = damage.boxes[--damage.count];
    }
    damage.boxes[damage.count++] = add;
}

void forgetBox(const DeviceBox& box) {
    damageBox(box);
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
    const std::ptrdiff_t i = at - entries.begin();
    boxes.insert(boxes.begin() + i, DeviceBox::none());
    covers.insert(covers.begin() + i, DeviceBox::none());
    const DeviceBox none = DeviceBox::none();
    const int noSides[4] = {none.x0, none.y0, none.x1, none.y1};
    for (int k = 0; k < 4; ++k) sides[k].insert(sides[k].begin() + i, noSides[k]);
    entries.insert(at, s);
    damage.changed.push_back(s);
}

bool SpriteRegistry::remove(Sprite* s) {
    const std::size_t i = find(s);
    if (i == entries.size()) return false;
    forgetBox(boxes[i]);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
    covers.erase(covers.begin() + static_cast<std::ptrdiff_t>(i));
    for (std::vector<int>& side : sides) side.erase(side.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

void SpriteRegistry::clear() {
    entries.clear();
    boxes.clear();
    covers.clear();
    for (std::vector<int>& side : sides) side.clear();
    damage.whole = true;
    damage.unboxed = 0;
    damage.changed.clear();
}

void SpriteRegistry::setPaintedBox(std::size_t i, const DeviceBox& box, const DeviceBox& cover) {
    boxes[i] = box;
    covers[i] = cover;
    sides[0][i] = box.x0;
    sides[1][i] = box.y0;
    sides[2][i] = box.x1;
    sides[3][i] = box.y1;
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

// The boxes of page pixels a repaint copies and redraws, as bgi_copy_rects takes them.
struct Region {
    int rects[4 * kMaxBoxes];  // left, top, right, bottom of each box
    int count = 0;
    bool whole = false;  // one box, the whole canvas: every sprite is painted

    void add(const DeviceBox& b) {
        int* r = rects + 4 * count++;
        r[0] = b.x0, r[1] = b.y0, r[2] = b.x1, r[3] = b.y1;
    }
    DeviceBox box(int i) const {
        const int* r = rects + 4 * i;
        return {r[0], r[1], r[2], r[3]};
    }
};

// Takes the changed sprites' new boxes and returns the region the next repaint must
// redraw: empty when nothing changed, the whole canvas when anything that cannot be
// bounded did (someone else's drawing, a sprite without a box) or when the region is most
// of it anyway.
Region takeDamage() {
    // Sorted, so that one pass over the registry finds many; a few are looked up alone.
    std::vector<Sprite*>& changed = damage.changed;
    auto retake = [](std::size_t i) {
        forgetBox(s_sprite.paintedBox(i));
        const DeviceBox painted = s_sprite[i]->getBox(nullptr);
        s_sprite.setPaintedBox(i, painted, s_sprite[i]->getCover(nullptr));
        damageBox(painted);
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
    Region region;
    long long pixels = 0;
    for (int i = 0; i < damage.count; ++i) {
        region.add(damage.boxes[i]);
        pixels += area(damage.boxes[i]);
    }
    // Beyond half the canvas the region's own rows cost about what whole ones do.
    const bool whole = damage.whole || damage.forcedWhole || damage.unboxed > 0 || othersDrew() ||
                       2 * pixels > static_cast<long long>(screen_width) * screen_height;
    damage.count = 0;
    damage.whole = false;
    if (whole) {
        region.count = 0;
        region.add(wholeCanvas());
        region.whole = true;
    }
    return region;
}

// Registry indices, ascending.
struct Indices {
    const std::size_t* first;
    const std::size_t* last;
    const std::size_t* begin() const { return first; }
    const std::size_t* end() const { return last; }
};

// The entries whose painted box may meet bound: all that do, and perhaps a few empty
// ones. The first pass has no call or branch, so that the compiler does it several entries
// at a time; the second skips eight entries at once where none is near. A scene of
// thousands of sprites costs a few microseconds.
Indices entriesNear(const DeviceBox& bound) {
    static std::vector<unsigned char> nearBytes;  // 1 where the entry's box meets bound
    static std::vector<std::size_t> found;
    const std::size_t n = s_sprite.size(), padded = (n + 7) / 8 * 8;
    if (found.size() < n) {
        found.resize(n);
        nearBytes.resize(padded);
    }
    const int *x0 = s_sprite.paintedSides(0), *y0 = s_sprite.paintedSides(1),
              *x1 = s_sprite.paintedSides(2), *y1 = s_sprite.paintedSides(3);
    const int bx0 = bound.x0, by0 = bound.y0, bx1 = bound.x1, by1 = bound.y1;
    unsigned char* near = nearBytes.data();
    for (std::size_t i = 0; i < n; ++i)
        near[i] = static_cast<unsigned char>((x0[i] <= bx1) & (bx0 <= x1[i]) & (y0[i] <= by1) &
                                             (by0 <= y1[i]));
    std::fill(near + n, near + padded, 0);
    std::size_t* out = found.data();
    for (std::size_t i = 0; i < n; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, near + i, sizeof eight);
        if (eight == 0) continue;
        for (std::size_t j = i; j < i + 8; ++j)
            if (near[j]) *out++ = j;
    }
    return {found.data(), out};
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
    // The background starts as white as the window.
    const DeviceBox all = wholeCanvas();
    const int rect[4] = {all.x0, all.y0, all.x1, all.y1};
    bgi_copy_rects(screen_number, screenBG, rect, 1);
    setactivepage(screenBG);  // the program's drawing before the first repaint lies under it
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
// region painted on it in registry order, clipped to each of its boxes (in each box from
// the last sprite that covers it whole) -> visible page in one copy, so the window never
// shows a half-drawn scene. Outside it the pages already hold what a whole repaint would
// give. A whole repaint paints every sprite.
void repaint() {
    requireCanvas();
    if (!globalRepaintFlag) return;
    const Region region = takeDamage();
    if (region.count == 0) return;
    bgi_copy_rects(screenBG, screenTmp, region.rects, region.count);
    curr_d = screenTmp;
    const std::size_t n = s_sprite.size();
    if (region.whole) {
        // The page copies have pushed the sprites out of the cache: the next one is
        // fetched while this one paints.
        for (std::size_t i = 0; i < n; ++i) {
            if (i + 1 < n) __builtin_prefetch(s_sprite[i + 1]);
            s_sprite[i]->paint(nullptr);
        }
    } else {
        DeviceBox bound = DeviceBox::none();
        for (int r = 0; r < region.count; ++r) bound = bound.join(region.box(r));
        const Indices near = entriesNear(bound);
        for (int r = 0; r < region.count; ++r) {
            // Nothing beneath the last sprite that covers the box shows in it.
            const DeviceBox box = region.box(r);
            const std::size_t* first = near.begin();
            for (const std::size_t* e = near.begin(); e != near.end(); ++e)
                if (s_sprite.coverBox(*e).holds(box)) first = e;
            for (const std::size_t* e = first; e != near.end(); ++e) {
                if (!s_sprite.paintedBox(*e).meets(box)) continue;
                setcliprect(box.x0, box.y0, box.x1, box.y1);
                s_sprite[*e]->paint(nullptr);
            }
        }
        resetcliprect();
    }
    bgi_copy_rects(screenTmp, screen_number, region.rects, region.count);
    setactivepage(screen_number);  // the program's own drawing goes to the window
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
    damageBox(s->getBox(nullptr));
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

// Pens up to 3 pixels thick are square, so the points' box grown by the pen is all drawn
// when the points are one dot, or a rectangle's corners in order (sides across and down
// by turns) around a fill.
DeviceBox polygonCover(const XPoint* points, int n, bool fill, unsigned line_width) {
    if (n <= 0 || line_width > 3) return DeviceBox::none();
    const XPoint* p = points;
    const bool dot =
        std::all_of(p, p + n, [p](XPoint q) { return q.x == p[0].x && q.y == p[0].y; });
    const bool rectangle =
        n == 4 && ((p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) ||
                   (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y));
    return dot || (fill && rectangle) ? penBox(points, n, line_width) : DeviceBox::none();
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
