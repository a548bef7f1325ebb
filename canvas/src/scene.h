// scene.h: the canvas's one state object: the pages it paints, the registry of top-level
// sprites, what changed since the last repaint, and the frame switch. The functions and
// globals of canvas.h reach it; tests reach it through canvas_testing.h.
#pragma once

#include <cstddef>
#include <vector>

#include <spritecanvas/canvas.h>
#include "damage_region.h"

namespace canvas {

class Scene {
public:
    // ---- Lifecycle ----
    int open(const char* title, int width, int height);  // initCanvas
    void close();                                        // closeCanvas
    int width() const { return width_; }
    int height() const { return height_; }
    // What a call needs of the canvas: the scene, once initCanvas has run (it stays after
    // closeCanvas, drawing nothing), or the open window, for input to wait on.
    enum class Need { scene, window };
    // True when the canvas has what the call needs. Otherwise the program ends: the
    // two-part message, a 5-second pause, exit status 1; a sprite destroyed during that end
    // finds false here, and its call does nothing.
    bool require(Need need);

    // ---- Registry ----
    void add(Sprite* s);      // inserts s, painted at the next repaint
    bool remove(Sprite* s);   // the first entry holding s, damaging where it painted; no repaint
    void clear();             // forgets every entry; the next repaint is whole
    void changed(Sprite* s);  // s (registered) paints differently now

    // ---- Repaint ----
    void repaint();
    void forceWholeRepaints(bool on) { forcedWhole_ = on; }
    // Paints s onto the background page, under every sprite from the next repaint on.
    void imprint(Sprite* s);
    // Paints s at once onto the drawing page, outside any repaint: the next repaint
    // redraws where it drew.
    void paintNow(Sprite* s);
    int drawingPage() const { return drawingPage_; }  // the page the primitives draw on

    SpriteRegistry sprites;  // canvas::s_sprite
    bool repaintOn = true;   // canvas::globalRepaintFlag: false between beginFrame and endFrame

private:
    struct Region;
    struct Indices;
    Region takeDamage();
    void retake(std::size_t i);
    void forgetBox(const DeviceBox& box);
    void keepWrites();
    bool othersDrew() const;
    void paintAll();
    void paintRegion(const Region& region);
    Indices entriesNear(const DeviceBox& bound);

    static constexpr int kNoCanvas = 999;      // windowPage_ before initCanvas
    static constexpr int kComposePage = 1;     // rebuilt by every repaint
    static constexpr int kBackgroundPage = 2;  // the cleared canvas plus everything imprinted
    int windowPage_ = kNoCanvas;               // the visible page (initwindow's window number)
    bool windowOpen_ = false;                  // from initCanvas to closeCanvas
    int width_ = 0, height_ = 0;
    int drawingPage_ = kNoCanvas;

    // What the next repaint must redraw. The pages hold the last repaint's frame except
    // within the damaged region, and except where the canvas was not the one drawing: the
    // pages' write counts are compared with those the canvas left, and any other drawing
    // makes the repaint whole. Sprites that changed are looked at only when the repaint
    // comes, so a batch of changes to one sprite costs one look.
    DamageRegion damage_;
    bool whole_ = true;
    std::vector<Sprite*> changed_;       // registered sprites that paint differently now
    std::size_t unboxed_ = 0;            // registered sprites whose box is everywhere()
    unsigned long long writes_[3] = {};  // bgi_page_writes of pages 0..2 as the canvas left them
    bool forcedWhole_ = false;           // every repaint whole (tests compare the two paths)
    bool ending_ = false;                // require is ending the program

    std::vector<unsigned char> nearBytes_;  // entriesNear's scratch: 1 where an entry is near
    std::vector<std::size_t> found_;        // entriesNear's result
};

// The program's one scene, made at its first use and never destroyed, so that sprites
// destroyed as the program ends still find it.
Scene& scene();

}  // namespace canvas
