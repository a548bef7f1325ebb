// game_bench.cpp: what it costs to get from the click on a puzzle number to the play loop's
// first wait: the number screen hidden, the pair loaded and the game screen built, several
// hundred repaints, unbatched, each of what changed. Its floor is the same number of frames
// done as nothing but the four full-page copies a whole repaint makes (background -> buffer
// -> compose page, compose page -> buffer -> visible page), as plain memcpy calls. The
// visible page's write count tells how many frames the build shows.
// Headless; processor time of this thread, so other load on the machine does not count.
// Reports the build, the floor and their ratio from the same run.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <spritecanvas/canvas.h>
#include <spritecanvas/graphics.h>
#include "board.h"
#include "game_screen.h"

namespace {

using namespace game;

constexpr int kWidth = 400;
constexpr int kHeight = 630;
constexpr size_t kPageBytes = size_t{kWidth} * kHeight * 4;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The number screen as the game shows it: four numbered boxes and the level's prompt.
struct NumberScreen {
    NumberScreen() {
        for (int k = 0; k < 4; ++k) {
            boxes[k].reset(60 * k + 40, 300, 20, 20, nullptr);
            labels[k].reset(60 * k + 40, 300, static_cast<double>(k + 1));
        }
        prompt.reset(180, 150, "Please select one of the following");
    }
    void hide() {
        prompt.hide();
        for (int k = 0; k < 4; ++k) {
            boxes[k].hide();
            labels[k].hide();
        }
    }
    Rectangle boxes[4];
    Text labels[4];
    Text prompt;
};

// The four page copies of one repaint, between pages and a buffer of the game's size.
struct Pages {
    std::vector<unsigned char> background, buffer, compose, visible;
    Pages()
        : background(kPageBytes, 255),
          buffer(kPageBytes),
          compose(kPageBytes),
          visible(kPageBytes) {}
    void repaint() {
        std::memcpy(buffer.data(), background.data(), kPageBytes);
        std::memcpy(compose.data(), buffer.data(), kPageBytes);
        std::memcpy(buffer.data(), compose.data(), kPageBytes);
        std::memcpy(visible.data(), buffer.data(), kPageBytes);
        benchmark::ClobberMemory();
    }
};

void BM_GameScreenBuild(benchmark::State& state) {
    Pages pages;
    double build = 0, floor = 0;
    long frames = 0;
    for (auto _ : state) {
        auto numbers = std::make_unique<NumberScreen>();
        const unsigned long long before = bgi_page_writes(0);
        const double t0 = ThreadSeconds();
        numbers->hide();
        if (!LoadPuzzle(sudoku::Easy, 1)) {
            state.SkipWithError("Easy1 could not be loaded");
            return;
        }
        auto game = std::make_unique<GameScreen>();
        const double t1 = ThreadSeconds();
        const long n = static_cast<long>(bgi_page_writes(0) - before);
        for (long r = 0; r < n; ++r) pages.repaint();
        const double t2 = ThreadSeconds();
        state.SetIterationTime(t1 - t0);
        build += t1 - t0;
        floor += t2 - t1;
        frames += n;

        // Everything leaves without a repaint each.
        canvas::beginFrame();
        game.reset();
        numbers.reset();
        canvas::globalRepaintFlag = true;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames) / runs;
    state.counters["build_ms"] = 1000 * build / runs;
    state.counters["floor_ms"] = 1000 * floor / runs;
    state.counters["ratio"] = build / floor;
}
BENCHMARK(BM_GameScreenBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    setenv("BGI_HEADLESS", "1", 1);
    if (chdir(PUZZLES_DIR) != 0) return 1;
    canvas::initCanvas("Game", kWidth, kHeight);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
