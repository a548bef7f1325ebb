// scene_bench: what a repaint costs. A repaint copies the background page to the compose
// page and the compose page to the visible page through one buffer: four full-page copies,
// which plain memcpy calls of the same bytes measure as the floor. On top of that come the
// sprites: a scene like the game screen, and growing numbers of rectangles.
// Prints each result as a ratio to the floor measured in the same run. Headless.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "line.h"
#include "rectangle.h"
#include "text.h"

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
        s.texts.push_back(std::make_unique<Text>(200, 510 + 22 * t,
                                                 "Click a cell, then a digit of the palette"));
    canvas::endFrame();
}

// n outlined 20 x 20 rectangles spread over the page.
void buildRectangles(Scene& s, int n) {
    canvas::beginFrame();
    for (int i = 0; i < n; ++i) {
        double x = 15 + (i * 37) % (kWidth - 30);
        double y = 15 + (i * 53) % (kHeight - 30);
        s.rectangles.push_back(std::make_unique<Rectangle>(x, y, 20, 20));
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

void BM_RepaintEmpty(benchmark::State& state) {
    for (auto _ : state) canvas::repaint();
}
BENCHMARK(BM_RepaintEmpty);

void BM_RepaintGameScreen(benchmark::State& state) {
    Scene scene;
    buildGameScreen(scene);
    for (auto _ : state) canvas::repaint();
}
BENCHMARK(BM_RepaintGameScreen);

void BM_RepaintRectangles(benchmark::State& state) {
    Scene scene;
    buildRectangles(scene, static_cast<int>(state.range(0)));
    for (auto _ : state) canvas::repaint();
    state.counters["sprites"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RepaintRectangles)->Arg(100)->Arg(1000)->Arg(10000);

// ---- Ratios ----------------------------------------------------------------------------

// Keeps each run's processor time per iteration (steadier than wall time on a shared machine), to print the ratios once all have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                nanoseconds[r.benchmark_name()] = r.GetAdjustedCPUTime() *
                                                  1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }

    void printRatios() const {
        auto floor = nanoseconds.find("BM_MemcpyFloor");
        if (floor == nanoseconds.end()) return;
        std::printf("\nRatio to the floor (four full-page memcpy, %.1f us):\n", floor->second / 1e3);
        for (const auto& [name, ns] : nanoseconds)
            std::printf("  %-28s %8.2f x\n", name.c_str(), ns / floor->second);
        auto small = nanoseconds.find("BM_RepaintRectangles/100");
        auto large = nanoseconds.find("BM_RepaintRectangles/10000");
        if (small != nanoseconds.end() && large != nanoseconds.end()) {
            double perSprite = (large->second - small->second) / 9900;
            std::printf("One outlined rectangle: %.0f ns, %.5f x the floor\n", perSprite,
                        perSprite / floor->second);
        }
    }

private:
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("BGI_HEADLESS", "1", 1);
    canvas::initCanvas("bench", kWidth, kHeight);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
