// canvas_api_fuzz.cpp: libFuzzer target for the canvas and its sprites, headless: the input
// bytes are a sequence of scene operations — sprites of every kind made and destroyed in any
// order, composites and parts moved between owners, poses with NaN, infinite and huge
// values, frames begun and ended out of balance, the pen, imprints, the program's own drawing
// and injected events. The sequence runs twice, repainting what changed and forced to repaint
// whole; after every operation the three pages of both runs must be the same, and no
// sanitizer may report.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <spritecanvas/canvas.h>
#include <spritecanvas/composite.h>
#include <spritecanvas/graphics.h>
#include <spritecanvas/line.h>
#include <spritecanvas/polygon.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>
#include "canvas_testing.h"
#include "fuzz_values.h"
#include "page_hash.h"

namespace {

// Plays one input twice as the same list of canvas operations and traps if the page hashes differ.
// LLVMFuzzerTestOneInput calls Run with whole repaints off, then on; each Run makes its own byte
// reader and a Scene, whose play() resets the canvas, takes up to 120 steps and records three
// hashes a step. Operations are chosen from the input bytes and the Scene's own lists, not from
// canvas state, which keeps the two runs in step. The canvas itself outlives both runs, so start()
// and finish() must bring it back to a common state.
constexpr int kW = 96, kH = 72;

// API_FUZZ_TRACE=1 prints each operation, to see what a finding did.
const bool kTrace = std::getenv("API_FUZZ_TRACE") != nullptr;
// Tracing depends on the variable being present, not on its value, so API_FUZZ_TRACE=0 turns it on
// as well.
void Trace(const char* what, int which) {
    if (kTrace) std::fprintf(stderr, "  %s %d\n", what, which);
}

// max_z_index is static and survives a run. Unless it is zeroed, the second run would number its
// sprites from where the first one stopped.
struct ZIndexes : Sprite {
    static void restart() { max_z_index = 0; }
};

using Owned = std::unique_ptr<Sprite, void (*)(Sprite*)>;
// Builds a T and keeps it as a Sprite pointer with a deleter that casts back to T, so the right
// destructor runs whatever Sprite's own destructor is. The lambda captures nothing, which is what
// lets it convert to the plain function pointer in Owned.
template <class T, class... Args>
Owned Own(Args&&... args) {
    return Owned(new T(std::forward<Args>(args)...), [](Sprite* s) { delete static_cast<T*>(s); });
}

class Scene {
public:
    explicit Scene(fuzz::Values& v) : v_(v) {}

    // Plays the operations, with each one's page hashes appended to trace.
    void play(std::vector<std::uint64_t>& trace) {
        start();
        for (int k = 0; k < 120 && v_.more(); ++k) {
            Trace("step", k);
            step();
            // The hash for page p after step k lands at index 3 * k + p; LLVMFuzzerTestOneInput
            // relies on this layout to name the step that differs.
            for (int page = 0; page < 3; ++page) trace.push_back(pageHash(page, kW, kH));
            // outside() may leave page 1 or 2 active, so each step is made to begin on page 0.
            setactivepage(0);
        }
        finish();
    }

private:
    fuzz::Values& v_;
    // Owns every sprite made, composites included. Being part of a composite does not change who
    // deletes a sprite here.
    std::vector<Owned> sprites_;
    // Borrowed pointers to the composites in sprites_. An entry must be removed before its sprite
    // is deleted, or anyComposite() would hand out a dangling pointer.
    std::vector<Composite*> composites_;
    XEvent event_{};

    // One time in six any double, NaN and infinities included; otherwise a whole number from 20
    // below zero to 19 past size. For size 96 that is -20 to 115, so sprites also lie across or
    // outside the page edges.
    double place(int size) { return v_.pick(6) == 0 ? v_.any_double() : v_.pick(size + 40) - 20; }
    double x() { return place(kW); }
    double y() { return place(kH); }
    Color colour() {
        return v_.flag() ? static_cast<Color>(v_.pick(16)) : COLOR(v_.byte(), v_.byte(), v_.byte());
    }
    // Null means no owner: when there is no composite yet, and otherwise on one pick in four. The
    // empty test comes first because pick() needs a count of at least 1.
    Composite* anyComposite() {
        return composites_.empty() || v_.pick(4) == 0
                   ? nullptr
                   : composites_[v_.pick(static_cast<int>(composites_.size()))];
    }

    // Must run after forceWholeRepaints() and before the first step: it clears the three pages to
    // white, since the hashes would otherwise include drawing from an earlier run.
    void start() {
        ZIndexes::restart();
        setbkcolor(WHITE);
        for (int page = 0; page < 3; ++page) {
            setactivepage(page);
            cleardevice();
        }
        setactivepage(0);
        canvas::repaint();
        canvas::flag = 1;
    }
    // The borrowed list goes before the sprites it points into. Frames that steps left open are
    // then ended, with a limit of 64 calls so that the loop stops even if globalRepaintFlag stays
    // false.
    void finish() {
        composites_.clear();
        sprites_.clear();
        for (int k = 0; k < 64 && !canvas::globalRepaintFlag; ++k) canvas::endFrame();
        while (v_.more()) v_.byte();
    }

    void make() {
        // Picked before the new sprite exists, so a composite is never made as its own part.
        Composite* owner = anyComposite();
        const int kind = v_.pick(5);
        Trace(owner ? "make part" : "make", kind);
        switch (kind) {
            case 0:
                sprites_.push_back(Own<Rectangle>(x(), y(), place(40), place(40), owner));
                break;
            case 1: {
                double points[8][2];
                // 0 to 8 points, so the array is never overrun and polygons with no points, or too
                // few to enclose an area, are tried too.
                const int n = v_.pick(9);
                for (int i = 0; i < n; ++i) points[i][0] = place(40), points[i][1] = place(40);
                sprites_.push_back(Own<Polygon>(x(), y(), points, n, owner));
                break;
            }
            case 2:
                sprites_.push_back(Own<Line>(x(), y(), x(), y(), owner));
                break;
            case 3:
                if (v_.flag())
                    sprites_.push_back(Own<Text>(x(), y(), v_.text(12), owner));
                else
                    sprites_.push_back(Own<Text>(x(), y(), v_.any_double(), owner));
                break;
            default:
                sprites_.push_back(Own<Composite>(x(), y(), owner));
                composites_.push_back(static_cast<Composite*>(sprites_.back().get()));
        }
    }
    void destroy() {
        const std::size_t i = v_.pick(static_cast<int>(sprites_.size()));
        Trace("destroy", static_cast<int>(i));
        Sprite* s = sprites_[i].get();
        // Does nothing for a sprite that is not a composite. It has to precede the erase below,
        // which deletes the sprite.
        composites_.erase(std::remove(composites_.begin(), composites_.end(), s),
                          composites_.end());
        sprites_.erase(sprites_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Applies one of 20 operations to s. Those meant for one kind of sprite test it with
    // dynamic_cast and do nothing on other kinds; the step is still hashed.
    void change(Sprite& s) {
        // False one time in six, which leaves a change unpainted until something later repaints
        // it.
        const bool now = v_.pick(6) != 0;
        const int op = v_.pick(20);
        Trace(now ? "change" : "change, no repaint,", op);
        switch (op) {
            case 0:
                s.move(v_.any_double(), v_.any_double(), now);
                break;
            case 1:
                s.moveTo(x(), y(), now);
                break;
            case 2:
                s.rotate(v_.any_double(), now);
                break;
            case 3:
                v_.flag() ? s.left(v_.any_double(), now) : s.right(v_.any_double(), now);
                break;
            case 4:
                s.scale(v_.any_double(), now);
                break;
            case 5:
                s.setScale(v_.any_double(), now);
                break;
            case 6:
                v_.flag() ? s.hide() : s.show();
                break;
            case 7:
                s.setZIndex(static_cast<float>(v_.any_double()));
                break;
            case 8:
                s.setColor(colour(), now);
                break;
            case 9:
                s.setFill(v_.flag(), now);
                break;
            case 10:
                s.imprint(now);
                break;
            case 11:
                s.penDown(true);
                s.forward(v_.any_double());
                s.penUp(true);
                break;
            case 12:
                // The composite picked may be s itself or one of its own parts, so cyclic requests
                // reach addPart() too.
                if (Composite* c = anyComposite()) c->addPart(&s);
                break;
            case 13:
                // The target is drawn from all sprites, so a sprite can be told to face itself.
                v_.flag() ? s.face(x(), y(), now)
                          : s.face(*sprites_[v_.pick(static_cast<int>(sprites_.size()))]);
                break;
            case 14:
                if (auto* r = dynamic_cast<Rectangle*>(&s))
                    r->reset(x(), y(), place(40), place(40), anyComposite());
                if (auto* l = dynamic_cast<Line*>(&s)) l->reset(x(), y(), x(), y());
                break;
            case 15:
                if (auto* l = dynamic_cast<Line*>(&s)) l->setThickness(v_.any_double());
                break;
            case 16:
                if (auto* t = dynamic_cast<Text*>(&s)) t->setMessage(v_.text(12));
                break;
            case 17:
                if (auto* t = dynamic_cast<Text*>(&s)) t->reset(x(), y(), v_.any_double());
                break;
            case 18:
                s.reset(x(), y(), anyComposite());
                break;
            default:
                canvas::repaint();
        }
    }
    // The program's own drawing on any page, and input taken from injected events.
    void outside() {
        const int op = v_.pick(4);
        Trace("outside", op);
        switch (op) {
            case 0:
                // The style is the program's to set: the canvas leaves whatever it drew with last.
                setactivepage(v_.pick(3));
                setcolor(colour());
                setlinestyle(SOLID_LINE, 0, 1 + v_.pick(4));
                line(v_.pick(kW), v_.pick(kH), v_.pick(kW), v_.pick(kH));
                if (v_.flag()) canvas::repaint();
                break;
            case 1:
                // The event is queued first so that the call after it has input to take in a
                // headless run.
                bgi_inject_key(v_.pick(128));
                canvas::echoKey(event_);
                break;
            case 2:
                bgi_inject_mouse(WM_LBUTTONDOWN + v_.pick(2), v_.pick(kW), v_.pick(kH));
                canvas::checkEvent(event_);
                break;
            default:
                canvas::wait(static_cast<float>(v_.pick(3)) / 100);
        }
    }

    // Of 32 rolls, 0-5 make, 6-8 destroy, 9-11 begin or end a frame, 12-13 go to outside() and
    // 14-31 change a sprite. With no sprites, any roll makes one, so destroy() and change() can
    // pick from a list that is not empty. At 40 sprites a roll to make destroys instead.
    void step() {
        const int roll = v_.pick(32);
        if (roll < 6 || sprites_.empty()) {
            if (sprites_.size() < 40)
                make();
            else
                destroy();
        } else if (roll < 9) {
            destroy();
        } else if (roll < 12) {
            const bool begin = v_.flag();
            Trace(begin ? "beginFrame" : "endFrame", 0);
            begin ? canvas::beginFrame() : canvas::endFrame();
        } else if (roll < 14) {
            outside();
        } else {
            change(*sprites_[v_.pick(static_cast<int>(sprites_.size()))]);
        }
    }
};

std::vector<std::uint64_t> Run(const uint8_t* data, size_t size, bool whole) {
    // The setting is global, so it is set on every run, before the Scene touches the canvas.
    canvas::forceWholeRepaints(whole);
    fuzz::Values v(data, size);
    std::vector<std::uint64_t> trace;
    Scene(v).play(trace);
    return trace;
}

}  // namespace

// libFuzzer calls this once, before any input. The environment is settled before initCanvas(), so
// that variables inherited from the shell do not steer the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("BGI_HEADLESS", "1", 1);
    unsetenv("BGI_SCRIPT");
    unsetenv("BGI_RECORD");
    canvas::initCanvas("fuzz", kW, kH);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Declarators are initialised from left to right, so the repaint of changes runs before the
    // forced one.
    const std::vector<std::uint64_t> damage = Run(data, size, false), whole = Run(data, size, true);
    if (kTrace && damage != whole) {
        // An index of 7 means step 7 / 3 = 2 and page 7 % 3 = 1, with the step numbered as in the
        // trace. This prints before Expect() stops the process.
        const auto at =
            std::mismatch(damage.begin(), damage.end(), whole.begin()).first - damage.begin();
        std::fprintf(stderr, "step %d: page %d differs\n", static_cast<int>(at / 3),
                     static_cast<int>(at % 3));
    }
    fuzz::Expect(damage == whole);
    return 0;
}
