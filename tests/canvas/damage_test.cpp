// damage_test.cpp: the repaint of what changed against the whole repaint. A seeded random
// sequence of scene operations (every kind of sprite, composites and their parts, poses,
// z-indexes, hiding, imprints, pen trails, batched frames, the program's own drawing on any
// page, echoKey, a sprite class that does not say where it paints) runs twice: once
// repainting what changed and once forced to repaint whole. After every operation the
// three pages of both runs must be the same.
// DAMAGE_SEED=<n> replays a seed (each run prints its own); DAMAGE_OPS=<n> sets the number
// of operations (scripts/soak.sh runs a long sequence).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <spritecanvas/canvas.h>
#include <spritecanvas/composite.h>
#include <spritecanvas/graphics.h>
#include <spritecanvas/line.h>
#include <spritecanvas/polygon.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>
#include "canvas_testing.h"
#include "page_hash.h"

namespace {

constexpr int kW = 240, kH = 180;

// Where z-indexes start: the same in both runs.
struct ZIndexes : Sprite {
    static void restart() { max_z_index = 0; }
};

// A library user's own sprite: it paints a square where its own state says and changes
// that state without telling the canvas, which must then repaint whole.
class Blob : public Sprite {
public:
    explicit Blob(int x) : x_(x) {}
    void paint(Pose*) override {
        if (!visible) return;
        const short x = static_cast<short>(x_), y = static_cast<short>(x_ / 2);
        XPoint square[4] = {{x, y},
                            {static_cast<short>(x + 9), y},
                            {static_cast<short>(x + 9), static_cast<short>(y + 9)},
                            {x, static_cast<short>(y + 9)}};
        canvas::drawPolygon(square, 4, COLOR(200, 0, 200), true, 1, SOLID_LINE);
    }
    void shift() { x_ = (x_ + 17) % kW; }

private:
    int x_;
};

// Sprites are destroyed through their own type.
using Owned = std::unique_ptr<Sprite, void (*)(Sprite*)>;
template <class T, class... Args>
Owned own(Args&&... args) {
    return Owned(new T(std::forward<Args>(args)...), [](Sprite* s) { delete static_cast<T*>(s); });
}

// One run of the operations: the names of the operations and, after each, the three
// pages' hashes.
struct Trace {
    std::vector<std::string> ops;
    std::vector<std::uint64_t> pages;
};

class Scenario {
public:
    explicit Scenario(unsigned seed) : rng(seed) {}

    Trace play(int count) {
        start();
        Trace trace;
        for (int k = 0; k < count; ++k) {
            trace.ops.push_back(step());
            for (int page = 0; page < 3; ++page) trace.pages.push_back(pageHash(page, kW, kH));
            setactivepage(0);
        }
        finish();
        return trace;
    }

private:
    std::mt19937 rng;
    std::vector<Owned> sprites;  // every sprite made, parts and orphans too
    std::vector<Composite*> composites;
    std::unique_ptr<Blob> blob;
    XEvent keys{};

    int any(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    double real(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    }
    bool chance(int percent) { return any(1, 100) <= percent; }
    double x() { return real(-30, kW + 30); }
    double y() { return real(-30, kH + 30); }
    Color colour() {
        return chance(50) ? static_cast<Color>(any(0, 14))
                          : COLOR(any(0, 255), any(0, 255), any(0, 255));
    }

    void start() {
        ZIndexes::restart();
        canvas::globalRepaintFlag = true;
        setbkcolor(WHITE);
        for (int page = 0; page < 3; ++page) {
            setactivepage(page);
            cleardevice();
        }
        canvas::repaint();
        canvas::flag = 1;
    }
    void finish() {
        canvas::beginFrame();
        blob.reset();
        sprites.clear();
        canvas::endFrame();
    }

    Composite* anyComposite() {
        return composites.empty() ? nullptr
                                  : composites[any(0, static_cast<int>(composites.size()) - 1)];
    }
    Sprite* anySprite() {
        return sprites.empty() ? nullptr
                               : sprites[any(0, static_cast<int>(sprites.size()) - 1)].get();
    }
    // A new sprite of any kind, top-level or a part of a composite.
    std::string make() {
        Composite* owner = chance(30) ? anyComposite() : nullptr;
        std::string name = owner ? "part: " : "";
        switch (any(0, 4)) {
            case 0:
                // Some of no width or height: a line, or a dot as a new rectangle is.
                sprites.push_back(own<Rectangle>(x(), y(), chance(15) ? 0 : real(0, 60),
                                                 chance(15) ? 0 : real(0, 60), owner));
                name += "rectangle";
                break;
            case 1: {
                double points[6][2];
                const int n = any(1, 6);
                for (int i = 0; i < n; ++i)
                    points[i][0] = real(-40, 40), points[i][1] = real(-40, 40);
                sprites.push_back(own<Polygon>(x(), y(), points, n, owner));
                name += "polygon";
                break;
            }
            case 2:
                sprites.push_back(own<Line>(x(), y(), x(), y(), owner));
                name += "line";
                break;
            case 3:
                sprites.push_back(
                    own<Text>(x(), y(), chance(50) ? std::string("Wj 7") : std::string(), owner));
                name += "text";
                break;
            default: {
                sprites.push_back(own<Composite>(x(), y(), owner));
                composites.push_back(static_cast<Composite*>(sprites.back().get()));
                name += "composite";
            }
        }
        if (chance(40)) sprites.back()->setColor(colour(), chance(80));
        if (chance(30)) sprites.back()->setFill(true, chance(80));
        return name;
    }
    std::string destroy() {
        if (sprites.empty()) return "destroy nothing";
        const std::size_t i =
            static_cast<std::size_t>(any(0, static_cast<int>(sprites.size()) - 1));
        Sprite* s = sprites[i].get();
        composites.erase(std::remove(composites.begin(), composites.end(), s), composites.end());
        sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(i));
        return "destroy";
    }

    std::string change(Sprite& s) {
        const bool now = chance(85);
        switch (any(0, 18)) {
            case 0:
                s.move(real(-20, 20), real(-20, 20), now);
                return "move";
            case 1:
                s.moveTo(x(), y(), now);
                return "moveTo";
            case 2:
                s.rotate(real(-3.2, 3.2), now);
                return "rotate";
            case 3:
                s.left(real(0, 90), now);
                return "left";
            case 4:
                s.scale(real(0.5, 1.6), now);
                return "scale";
            case 5:
                s.setScale(real(0, 2.5), now);
                return "setScale";
            case 6:
                s.hide();
                return "hide";
            case 7:
                s.show();
                return "show";
            case 8:
                s.setZIndex(static_cast<float>(any(0, 60)));
                return "setZIndex";
            case 9:
                s.setColor(colour(), now);
                return "setColor";
            case 10:
                s.setFill(chance(50), now);
                return "setFill";
            case 11:
                s.imprint(now);
                return "imprint";
            case 12:
                s.penDown(true);
                s.forward(real(-30, 30));
                s.penUp(true);
                return "pen trail";
            case 13:
                if (auto* c = anyComposite()) c->addPart(&s);
                return "addPart";
            case 14:
                if (auto* r = dynamic_cast<Rectangle*>(&s))
                    r->reset(x(), y(), real(0, 50), real(0, 50));
                if (auto* l = dynamic_cast<Line*>(&s)) l->reset(x(), y(), x(), y());
                return "reset";
            case 15:
                if (auto* l = dynamic_cast<Line*>(&s))
                    l->setThickness(any(1, 3) == 1 ? real(1, 12) : 2);
                return "setThickness";
            case 16:
                if (auto* t = dynamic_cast<Text*>(&s))
                    t->setMessage(chance(50) ? "12" : "VERIFY me");
                return "setMessage";
            case 17:
                if (auto* t = dynamic_cast<Text*>(&s)) t->reset(x(), y(), real(-100, 100));
                return "text reset";
            default:
                canvas::repaint();
                return "repaint";
        }
    }

    // The program's own drawing on any page, then (sometimes) a repaint.
    std::string draw() {
        const int page = any(0, 2);
        setactivepage(page);
        setcolor(colour());
        setlinestyle(SOLID_LINE, 1, any(1, 4));
        line(static_cast<int>(x()), static_cast<int>(y()), static_cast<int>(x()),
             static_cast<int>(y()));
        if (chance(50)) canvas::repaint();
        return "own drawing on page " + std::to_string(page);
    }

    std::string step() {
        const int roll = any(1, 100);
        if (roll <= 14 || sprites.size() < 4) return sprites.size() < 40 ? make() : destroy();
        if (roll <= 20) return destroy();
        if (roll <= 23) {
            if (canvas::globalRepaintFlag) {
                canvas::beginFrame();
                return "beginFrame";
            }
            canvas::endFrame();
            return "endFrame";
        }
        if (roll <= 25) return draw();
        if (roll <= 26) {
            bgi_inject_key('a' + any(0, 25));
            canvas::echoKey(keys);
            return "echoKey";
        }
        if (roll <= 28) {
            if (blob) {
                blob.reset();
                return "blob gone";
            }
            blob = std::make_unique<Blob>(any(0, kW));
            canvas::repaint();
            return "blob";
        }
        if (roll <= 30 && blob) {
            blob->shift();
            canvas::repaint();
            return "blob shift";
        }
        return change(*anySprite());
    }
};

// One canvas for every test here: a program has one window.
bool canvasReady() {
    static const bool ready = canvas::initCanvas("damage", kW, kH) == 0;
    return ready;
}

unsigned seedFromEnvironment() {
    if (const char* v = std::getenv("DAMAGE_SEED"))
        return static_cast<unsigned>(std::strtoul(v, nullptr, 10));
    return std::random_device{}();
}

int operationsFromEnvironment() {
    const char* v = std::getenv("DAMAGE_OPS");
    return v ? std::atoi(v) : 3000;
}

TEST(Damage, RepaintingWhatChangedLeavesThePagesOfAWholeRepaint) {
    ASSERT_TRUE(canvasReady());
    const unsigned seed = seedFromEnvironment();
    const int count = operationsFromEnvironment();
    std::printf("seed %u, %d operations (replay: DAMAGE_SEED=%u)\n", seed, count, seed);
    canvas::forceWholeRepaints(true);
    const Trace whole = Scenario(seed).play(count);
    canvas::forceWholeRepaints(false);
    const Trace damage = Scenario(seed).play(count);
    ASSERT_EQ(whole.ops, damage.ops);
    for (std::size_t i = 0; i < damage.pages.size(); ++i) {
        const std::size_t op = i / 3;
        ASSERT_EQ(damage.pages[i], whole.pages[i])
            << "page " << i % 3 << " differs after operation " << op << " (" << damage.ops[op]
            << "), seed " << seed;
    }
}

// A dot changing beneath another sprite, at every place across that sprite's edges: the
// repaint leaves out only what the sprite above covers whole (a filled rectangle, a dot, a
// text's opaque box), and a cover a pixel too large leaves the dot's own pixel stale.
TEST(Damage, ASpriteBeneathAnotherShowsWhereverTheOtherDoesNotCoverIt) {
    ASSERT_TRUE(canvasReady());
    struct Top {
        const char* name;
        std::function<Owned()> make;
    };
    const Top tops[] = {
        {"filled rectangle",
         [] {
             Owned r = own<Rectangle>(120.0, 90.0, 41.0, 30.0);
             r->setFill(true);
             return r;
         }},
        {"dot", [] { return own<Rectangle>(120.0, 90.0, 0.0, 0.0); }},
        {"text", [] { return own<Text>(120.0, 90.0, std::string("Wj 7")); }},
    };
    auto pages = [] {
        std::vector<std::uint64_t> h;
        for (int page = 0; page < 3; ++page) h.push_back(pageHash(page, kW, kH));
        setactivepage(0);
        return h;
    };
    for (const Top& t : tops) {
        const Owned top = t.make();
        const DeviceBox box = top->getBox(nullptr);
        for (int y = box.y0 - 2; y <= box.y1 + 2; ++y) {
            for (int x = box.x0 - 2; x <= box.x1 + 2; ++x) {
                if (x > box.x0 + 2 && x < box.x1 - 2 && y > box.y0 + 2 && y < box.y1 - 2) continue;
                const Owned dot = own<Rectangle>(x, y, 0.0, 0.0);  // pixels x-1..x, y-1..y
                dot->setZIndex(top->getZIndex() - 1);
                dot->setColor(COLOR(200, 0, 0));
                const std::vector<std::uint64_t> damaged = pages();
                canvas::forceWholeRepaints(true);
                dot->setColor(COLOR(0, 0, 200));
                dot->setColor(COLOR(200, 0, 0));
                canvas::forceWholeRepaints(false);
                ASSERT_EQ(damaged, pages())
                    << "a dot at " << x << ", " << y << " beneath a " << t.name;
            }
        }
    }
}

}  // namespace
