// canvas_bench.cpp: the fixed cost of a whole repaint (forced: an unchanged scene needs none).
// An empty scene still copies the background
// page into a buffer, the buffer onto the compose page, the compose page into the buffer
// and the buffer onto the visible page: four full-page copies, whose floor is four plain
// memcpy calls of the same bytes. The repaint allocates its buffer per call; the same
// copies through a buffer kept across calls show what that allocation costs.
// Prints the ratios to the floor measured in the same run. Headless.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <spritecanvas/canvas.h>
#include <spritecanvas/graphics.h>
#include "canvas_testing.h"
#include "ratio_reporter.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 630;

void BM_FourMemcpy(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(kWidth) * kHeight * 4;
    std::vector<unsigned char> background(bytes, 0xff), buffer(bytes), compose(bytes),
        visible(bytes);
    for (auto _ : state) {
        std::memcpy(buffer.data(), background.data(), bytes);
        std::memcpy(compose.data(), buffer.data(), bytes);
        std::memcpy(buffer.data(), compose.data(), bytes);
        std::memcpy(visible.data(), buffer.data(), bytes);
        benchmark::DoNotOptimize(visible.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FourMemcpy);

void BM_RepaintEmpty(benchmark::State& state) {
    canvas::scene().clear();
    canvas::forceWholeRepaints(true);
    for (auto _ : state) canvas::repaint();
    canvas::forceWholeRepaints(false);
}
BENCHMARK(BM_RepaintEmpty);

void BM_PageCopiesKeptBuffer(benchmark::State& state) {
    std::vector<unsigned char> image(imagesize(0, 0, kWidth, kHeight));
    for (auto _ : state) {
        setactivepage(2);
        getimage(0, 0, kWidth, kHeight, image.data());
        setactivepage(1);
        putimage(0, 0, image.data(), COPY_PUT);
        getimage(0, 0, kWidth, kHeight, image.data());
        setactivepage(0);
        putimage(0, 0, image.data(), COPY_PUT);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PageCopiesKeptBuffer);

}  // namespace

int main(int argc, char** argv) {
    setenv("BGI_HEADLESS", "1", 1);
    if (canvas::initCanvas("canvas bench", kWidth, kHeight) != 0) return 1;
    return runWithRatios(argc, argv, [](const RatioReporter& r) {
        r.printRatiosTo("BM_FourMemcpy", "four full-page memcpy calls");
    });
}
