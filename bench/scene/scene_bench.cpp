// scene_bench.cpp: what a repaint costs. A whole repaint copies the background page to the
// compose page and the compose page to the visible page through one buffer: four full-page
// copies, which plain memcpy calls of the same bytes measure as the floor. On top of that
// come the sprites: a scene like the game screen, growing numbers of rectangles, and many
// texts or long lines, to tell what one sprite of each kind costs; these repaint whole
// (forced, since nothing changes between them). The repaint of what changed is measured by
// moving one 12 x 12 rectangle in scenes of 1 to 10,000 sprites, and by moving each of
// 1,000 sprites once, a repaint each.
// Prints each result as a ratio to the floor measured in the same run. Headless.
// On a busy machine: --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
// gives medians of interleaved runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <spritecanvas/canvas.h>
#include <spritecanvas/line.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>
#include "canvas_testing.h"
#include "ratio_reporter.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 630;

// ---- Scenes ----------------------------------------------------------------------------

struct Scene {
    std::vector<std::unique_ptr<Rectangle>> rectangles;
    std::vector<std::unique_ptr<Text>> texts;
    std::vector<std::unique_ptr<Line>> lines;

    // The sprites leave without a repaint each.
    ~Scene() {
        canvas::beginFrame();
        lines.clear();
        texts.clear();
        rectangles.clear();
        canvas::globalRepaintFlag = true;
    }
};

// As the game screen: a 9 x 9 grid of cells and a palette of ten boxes, each with a digit
// (10 of them filled), the eight thick box lines, three labelled buttons and five lines of
// instructions.
void buildGameScreen(Scene& s) {
    canvas::beginFrame();
    for (int i = 0; i < 91; ++i) {
        bool palette = i >= 81;
        double x = palette ? 20 + 36 * (i - 81) + 18 : 40 * (i % 9) + 20;
        double y = palette ? 400 : 40 * (i / 9) + 20;
        s.rectangles.push_back(std::make_unique<Rectangle>(x, y, palette ? 36 : 40, 40));
        if (i % 9 == 4) s.rectangles.back()->setFill(true, false);
        s.texts.push_back(std::make_unique<Text>(x, y, static_cast<double>(i % 10)));
    }
    for (int k = 1; k <= 2; ++k) {
        s.lines.push_back(std::make_unique<Line>(120 * k, 0, 120 * k, 360));
        s.lines.push_back(std::make_unique<Line>(0, 120 * k, 360, 120 * k));
    }
    s.lines.push_back(std::make_unique<Line>(0, 0, 360, 0));
    s.lines.push_back(std::make_unique<Line>(0, 360, 360, 360));
    s.lines.push_back(std::make_unique<Line>(0, 0, 0, 360));
    s.lines.push_back(std::make_unique<Line>(360, 0, 360, 360));
    const char* buttons[] = {"VERIFY", "Hint", "ANSWER"};
    for (int b = 0; b < 3; ++b) {
        s.rectangles.push_back(std::make_unique<Rectangle>(70 + 130 * b, 460, 100, 30));
        s.texts.push_back(std::make_unique<Text>(70 + 130 * b, 460, buttons[b]));
    }
    for (int t = 0; t < 5; ++t)
        s.texts.push_back(
            std::make_unique<Text>(200, 510 + 22 * t, "Click a cell, then a digit of the palette"));
    canvas::endFrame();
}

// n sprites of one kind spread over the page: outlined 20 x 20 rectangles, one-digit
// texts, or lines 360 pixels long of thickness 2, alternately across and down.
enum Kind { kRectangles, kTexts, kLines };

void buildMany(Scene& s, Kind kind, int n) {
    canvas::beginFrame();
    for (int i = 0; i < n; ++i) {
        double x = 15 + (i * 37) % (kWidth - 30);
        double y = 15 + (i * 53) % (kHeight - 30);
        if (kind == kRectangles)
            s.rectangles.push_back(std::make_unique<Rectangle>(x, y, 20, 20));
        else if (kind == kTexts)
            s.texts.push_back(std::make_unique<Text>(x, y, static_cast<double>(i % 10)));
        else if (i % 2)
            s.lines.push_back(std::make_unique<Line>(20, y, 380, y));
        else
            s.lines.push_back(std::make_unique<Line>(x, 20, x, 380));
    }
    canvas::endFrame();
}

// ---- Benchmarks ------------------------------------------------------------------------

void BM_MemcpyFloor(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(kWidth) * kHeight;
    std::vector<std::uint32_t> a(n, 0xffffffff), b(n), c(n), d(n);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), n * 4);  // background -> buffer
        std::memcpy(c.data(), b.data(), n * 4);  // buffer -> compose page
        std::memcpy(b.data(), c.data(), n * 4);  // compose page -> buffer
        std::memcpy(d.data(), b.data(), n * 4);  // buffer -> visible page
        benchmark::DoNotOptimize(d.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyFloor);

// Forces whole repaints while a benchmark of them runs.
struct WholeRepaints {
    WholeRepaints() { canvas::forceWholeRepaints(true); }
    ~WholeRepaints() { canvas::forceWholeRepaints(false); }
};

void BM_RepaintEmpty(benchmark::State& state) {
    WholeRepaints whole;
    for (auto _ : state) canvas::repaint();
}
BENCHMARK(BM_RepaintEmpty);

void BM_RepaintGameScreen(benchmark::State& state) {
    WholeRepaints whole;
    Scene scene;
    buildGameScreen(scene);
    for (auto _ : state) canvas::repaint();
}
BENCHMARK(BM_RepaintGameScreen);

// The same sprites painted without the page copies (onto the background, which stays in
// the cache): what the painting alone costs.
void BM_PaintGameScreen(benchmark::State& state) {
    Scene scene;
    buildGameScreen(scene);
    for (auto _ : state)
        for (Sprite* s : canvas::s_sprite) canvas::c_imprint(s);
}
BENCHMARK(BM_PaintGameScreen);

void BM_RepaintMany(benchmark::State& state, Kind kind) {
    WholeRepaints whole;
    Scene scene;
    buildMany(scene, kind, static_cast<int>(state.range(0)));
    for (auto _ : state) canvas::repaint();
}
BENCHMARK_CAPTURE(BM_RepaintMany, Rectangles, kRectangles)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(BM_RepaintMany, Texts, kTexts)->Arg(1000);
BENCHMARK_CAPTURE(BM_RepaintMany, Lines, kLines)->Arg(100);

// One 12 x 12 rectangle moved a pixel to and fro, a repaint each move, in a scene of n
// sprites (it and n - 1 outlined 20 x 20 rectangles spread over the page).
void BM_MoveOne(benchmark::State& state) {
    Scene scene;
    buildMany(scene, kRectangles, static_cast<int>(state.range(0)) - 1);
    Rectangle mover(kWidth / 2.0, kHeight / 2.0, 12, 12);
    double step = 1;
    for (auto _ : state) {
        mover.move(step, 0);
        step = -step;
    }
}
BENCHMARK(BM_MoveOne)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// A frame of an animation that moves each of 1,000 rectangles once, a repaint each move.
void BM_MoveEach(benchmark::State& state) {
    Scene scene;
    buildMany(scene, kRectangles, static_cast<int>(state.range(0)));
    double step = 1;
    for (auto _ : state) {
        for (auto& r : scene.rectangles) r->move(step, 0);
        step = -step;
    }
}
BENCHMARK(BM_MoveEach)->Arg(1000)->Unit(benchmark::kMillisecond);

// What one sprite adds to a repaint: the difference between two scenes, per added sprite.
void printPerSprite(const RatioReporter& r, const char* fewer, const char* more, int added,
                    const char* what) {
    const double *a = r.nanoseconds(fewer), *b = r.nanoseconds(more),
                 *floor = r.nanoseconds("BM_MemcpyFloor");
    if (!a || !b || !floor) return;
    const double ns = (*b - *a) / added;
    std::printf("  %-20s %7.0f ns, %.5f x the floor\n", what, ns, ns / *floor);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("BGI_HEADLESS", "1", 1);
    canvas::initCanvas("bench", kWidth, kHeight);
    return runWithRatios(argc, argv, [](const RatioReporter& r) {
        r.printRatiosTo("BM_MemcpyFloor", "four full-page memcpy calls");
        std::printf("What one sprite adds to a repaint:\n");
        printPerSprite(r, "BM_RepaintMany/Rectangles/100", "BM_RepaintMany/Rectangles/10000", 9900,
                       "outlined rectangle");
        printPerSprite(r, "BM_RepaintEmpty", "BM_RepaintMany/Texts/1000", 1000, "one-digit text");
        printPerSprite(r, "BM_RepaintEmpty", "BM_RepaintMany/Lines/100", 100, "line 360 x 2");
    });
}
