// scene.cpp: the scene's lifecycle, its registry bookkeeping, the damage it takes from the
// sprites that changed, and the repaint: background page -> compose page -> window.
// Draws only through the BGI functions of graphics.h.
//
// Sections: lifecycle - registry - damage - repaint - imprint and painting at once.
#include "scene.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <spritecanvas/graphics.h>
#include <spritecanvas/sprite.h>

namespace canvas {

namespace {

// A box as DeviceBox::everywhere() makes it: its sprite cannot bound what it paints.
bool unbounded(const DeviceBox& box) { return box.x0 == INT_MIN && box.x1 == INT_MAX; }

// Asks for the memory at p ahead of its use, where the compiler can.
inline void prefetch(const void* p) {
#if defined(__GNUC__) && !defined(SPRITECANVAS_PORTABLE)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

}  // namespace

Scene& scene() {
    static Scene* const theScene = new Scene;
    return *theScene;
}

// ---- Lifecycle -------------------------------------------------------------------------

int Scene::open(const char* title, int width, int height) {
    int number = initwindow(width, height, title, 0, 0, false, true);
    if (number < 0) return -1;  // no window: the canvas stays unusable
    windowPage_ = number;
    windowOpen_ = true;
    setmousequeuestatus(WM_LBUTTONUP, true);
    setmousequeuestatus(WM_LBUTTONDOWN, true);
    setmousequeuestatus(WM_MOUSEMOVE, true);
    setbkcolor(COLOR(255, 255, 255));
    cleardevice();
    setcolor(COLOR(0, 0, 0));
    setlinestyle(SOLID_LINE, 1, 2);
    if (width == -1) {
        width_ = getwindowwidth() - 100;
        height_ = getwindowheight() - 100;
    } else {
        width_ = width;
        height_ = height;
    }
    damage_.setCanvas(width_, height_);
    // The background starts as white as the window. The whole canvas is the rectangle
    // (0, 0)-(width, height) the page copies have always taken (clipped to the page).
    const int all[4] = {0, 0, width_, height_};
    bgi_copy_rects(windowPage_, kBackgroundPage, all, 1);
    setactivepage(kBackgroundPage);  // the program's drawing before the first repaint lies under it
    setcolor(COLOR(0, 0, 0));
    drawingPage_ = windowPage_;
    whole_ = true;  // the compose page is first written by the first repaint
    keepWrites();
    return 0;
}

void Scene::close() {
    closegraph(ALL_WINDOWS);
    windowOpen_ = false;
    clear();
}

bool Scene::require(Need need) {
    if (need == Need::scene ? windowPage_ != kNoCanvas : windowOpen_) return true;
    // std::exit destroys the program's static sprites, whose removal repaints and comes
    // back here: exit must not be entered twice.
    if (ending_) return false;
    ending_ = true;
    std::cout << "You must first call initCanvas before ";
    std::cout << "using any graphics features.\n" << std::flush;
    wait(5);
    std::exit(1);
}

// ---- Registry --------------------------------------------------------------------------

void Scene::add(Sprite* s) {
    sprites.insert(s);
    changed_.push_back(s);
}

bool Scene::remove(Sprite* s) {
    const std::size_t i = sprites.find(s);
    if (i == sprites.size()) return false;
    forgetBox(sprites.paintedBox(i));
    sprites.erase(i);
    return true;
}

void Scene::clear() {
    sprites.clear();
    whole_ = true;
    unboxed_ = 0;
    changed_.clear();
}

// A long batch of changes to a few sprites keeps each of them once.
void Scene::changed(Sprite* s) {
    changed_.push_back(s);
    if (changed_.size() >= 64 && changed_.size() > 2 * sprites.size()) {
        std::sort(changed_.begin(), changed_.end());
        changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
    }
}

// ---- Damage ----------------------------------------------------------------------------

// The boxes of page pixels a repaint copies and redraws, as bgi_copy_rects takes them.
struct Scene::Region {
    int rects[4 * DamageRegion::kMaxBoxes];  // left, top, right, bottom of each box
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

void Scene::forgetBox(const DeviceBox& box) {
    damage_.add(box);
    if (unbounded(box)) --unboxed_;
}

// The i-th entry's sprite paints anew: where it painted and where it paints are damaged.
void Scene::retake(std::size_t i) {
    forgetBox(sprites.paintedBox(i));
    const DeviceBox painted = sprites[i]->getBox(nullptr);
    sprites.setPaintedBox(i, painted, sprites[i]->getCover(nullptr));
    damage_.add(painted);
    if (unbounded(painted)) ++unboxed_;
}

// The canvas's own drawing is done: later writes to the pages are someone else's.
void Scene::keepWrites() {
    for (int page = 0; page < 3; ++page) writes_[page] = bgi_page_writes(page);
}

// Someone else drew on a page since the canvas last did.
bool Scene::othersDrew() const {
    for (int page = 0; page < 3; ++page)
        if (bgi_page_writes(page) != writes_[page]) return true;
    return false;
}

// Takes the changed sprites' new boxes and returns the region the next repaint must
// redraw: empty when nothing changed, the whole canvas when anything that cannot be
// bounded did (someone else's drawing, a sprite without a box) or when the region is most
// of it anyway.
Scene::Region Scene::takeDamage() {
    // Sorted, so that one pass over the registry finds many; a few are looked up alone.
    if (changed_.size() <= 8) {
        for (auto c = changed_.begin(); c != changed_.end(); ++c) {
            if (std::find(changed_.begin(), c, *c) != c) continue;  // taken already
            for (auto e = sprites.begin(); (e = std::find(e, sprites.end(), *c)) != sprites.end();
                 ++e)
                retake(static_cast<std::size_t>(e - sprites.begin()));
        }
    } else {
        std::sort(changed_.begin(), changed_.end());
        for (std::size_t i = 0; i < sprites.size(); ++i)
            if (std::binary_search(changed_.begin(), changed_.end(), sprites[i])) retake(i);
    }
    changed_.clear();
    Region region;
    for (int i = 0; i < damage_.count(); ++i) region.add(damage_.box(i));
    // Beyond half the canvas the region's own rows cost about what whole ones do.
    const bool whole = whole_ || forcedWhole_ || unboxed_ > 0 || othersDrew() ||
                       2 * damage_.pixels() > static_cast<long long>(width_) * height_;
    damage_.clear();
    whole_ = false;
    if (whole) {
        region.count = 0;
        region.add({0, 0, width_, height_});
        region.whole = true;
    }
    return region;
}

// ---- Repaint ---------------------------------------------------------------------------

// Registry indices, ascending.
struct Scene::Indices {
    const std::size_t* first;
    const std::size_t* last;
    const std::size_t* begin() const { return first; }
    const std::size_t* end() const { return last; }
};

// The entries whose painted box may meet bound: all that do, and perhaps a few empty
// ones. The first pass has no call or branch, so that the compiler does it several entries
// at a time; the second skips eight entries at once where none is near. A scene of
// thousands of sprites costs a few microseconds.
Scene::Indices Scene::entriesNear(const DeviceBox& bound) {
    const std::size_t n = sprites.size(), padded = (n + 7) / 8 * 8;
    if (found_.size() < n) {
        found_.resize(n);
        nearBytes_.resize(padded);
    }
    const int *x0 = sprites.paintedSides(0), *y0 = sprites.paintedSides(1),
              *x1 = sprites.paintedSides(2), *y1 = sprites.paintedSides(3);
    const int bx0 = bound.x0, by0 = bound.y0, bx1 = bound.x1, by1 = bound.y1;
    unsigned char* near = nearBytes_.data();
    for (std::size_t i = 0; i < n; ++i)
        near[i] = static_cast<unsigned char>((x0[i] <= bx1) & (bx0 <= x1[i]) & (y0[i] <= by1) &
                                             (by0 <= y1[i]));
    std::fill(near + n, near + padded, 0);
    std::size_t* out = found_.data();
    for (std::size_t i = 0; i < n; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, near + i, sizeof eight);
        if (eight == 0) continue;
        for (std::size_t j = i; j < i + 8; ++j)
            if (near[j]) *out++ = j;
    }
    return {found_.data(), out};
}

// Within the damaged region: background page -> compose page, the sprites that reach the
// region painted on it in registry order, clipped to each of its boxes (in each box from
// the last sprite that covers it whole) -> visible page in one copy, so the window never
// shows a half-drawn scene. Outside it the pages already hold what a whole repaint would
// give. A whole repaint paints every sprite.
void Scene::repaint() {
    if (!require(Need::scene) || !repaintOn) return;
    const Region region = takeDamage();
    if (region.count == 0) return;
    bgi_copy_rects(kBackgroundPage, kComposePage, region.rects, region.count);
    drawingPage_ = kComposePage;
    if (region.whole)
        paintAll();
    else
        paintRegion(region);
    bgi_copy_rects(kComposePage, windowPage_, region.rects, region.count);
    setactivepage(windowPage_);  // the program's own drawing goes to the window
    drawingPage_ = windowPage_;
    keepWrites();
}

// The page copies have pushed the sprites out of the cache: the next one is fetched while
// this one paints.
void Scene::paintAll() {
    const std::size_t n = sprites.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 1 < n) prefetch(sprites[i + 1]);
        sprites[i]->paint(nullptr);
    }
}

void Scene::paintRegion(const Region& region) {
    DeviceBox bound = DeviceBox::none();
    for (int r = 0; r < region.count; ++r) bound = bound.join(region.box(r));
    const Indices near = entriesNear(bound);
    for (int r = 0; r < region.count; ++r) {
        // Nothing beneath the last sprite that covers the box shows in it.
        const DeviceBox box = region.box(r);
        const std::size_t* first = near.begin();
        for (const std::size_t* e = near.begin(); e != near.end(); ++e)
            if (sprites.coverBox(*e).holds(box)) first = e;
        for (const std::size_t* e = first; e != near.end(); ++e) {
            if (!sprites.paintedBox(*e).meets(box)) continue;
            setcliprect(box.x0, box.y0, box.x1, box.y1);
            sprites[*e]->paint(nullptr);
        }
    }
    resetcliprect();
}

// ---- Imprint and painting at once ------------------------------------------------------

// The background changes where s paints; anything else drawn since the canvas last drew
// still makes the next repaint whole.
void Scene::imprint(Sprite* s) {
    if (othersDrew()) whole_ = true;
    const int saved = drawingPage_;
    drawingPage_ = kBackgroundPage;
    s->paint(nullptr);
    drawingPage_ = saved;
    damage_.add(s->getBox(nullptr));
    keepWrites();
}

// What s draws is the canvas's own drawing, damaged like a change: the next repaint
// redraws it from the scene instead of redrawing everything.
void Scene::paintNow(Sprite* s) {
    if (othersDrew()) whole_ = true;
    s->paint(nullptr);
    damage_.add(s->getBox(nullptr));
    keepWrites();
}

}  // namespace canvas
