// bgi_bench.cpp: the costs of the bgi calls a canvas repaint leans on, each against the plain
// memory writes of the same pixels measured in the same run:
//   full-page getimage + putimage    vs  two memcpy of the page's bytes (out and back)
//   fillpoly of a 40 x 40 square     vs  std::fill_n over the rows it covers
//   drawpoly of a 40 x 40 square outline  vs  std::fill_n over the rows of its outline
//   outtextxy of the game's longest line  vs  std::fill_n over its text box
//   outtextxy of one digit (a cell's)  vs  std::fill_n over its text box
// Prints the ratios of CPU times after the table (CPU time, as the machine is shared and
// wall time counts the other processes too). Headless.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <spritecanvas/graphics.h>
#include "ratio_reporter.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 630;
constexpr std::size_t kPageBytes = static_cast<std::size_t>(kWidth) * kHeight * 4;
const char* const kLongest = "If You Want delete a Particular Number you entered";

// The canvas's pen: thickness 2, solid; white paper, black ink, yellow fill.
void open_window() {
    setenv("BGI_HEADLESS", "1", 1);
    if (initwindow(kWidth, kHeight, "bench") != 0) std::abort();
    setbkcolor(WHITE);
    cleardevice();
    setcolor(BLACK);
    setlinestyle(SOLID_LINE, 1, 2);
    setfillstyle(SOLID_FILL, YELLOW);
    setactivepage(1);
}

void BM_MemcpyPageTwice(benchmark::State& state) {
    std::vector<unsigned char> page(kPageBytes, 0x5A), buffer(kPageBytes + 8);
    for (auto _ : state) {
        std::memcpy(buffer.data() + 8, page.data(), kPageBytes);
        benchmark::ClobberMemory();
        std::memcpy(page.data(), buffer.data() + 8, kPageBytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyPageTwice);

void BM_GetimagePutimage(benchmark::State& state) {
    std::vector<unsigned char> buffer(imagesize(0, 0, kWidth, kHeight));
    for (auto _ : state) {
        getimage(0, 0, kWidth, kHeight, buffer.data());
        benchmark::ClobberMemory();
        putimage(0, 0, buffer.data(), COPY_PUT);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GetimagePutimage);

// The pixels a 40 x 40 square covers with its pen: 42 rows of 42.
void BM_FillSquareFloor(benchmark::State& state) {
    std::vector<std::uint32_t> page(static_cast<std::size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        for (int y = 99; y <= 140; ++y) std::fill_n(page.data() + y * kWidth + 99, 42, 0xFFFFFF00u);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillSquareFloor);

void BM_FillpolySquare(benchmark::State& state) {
    const int square[] = {100, 100, 140, 100, 140, 140, 100, 140};
    for (auto _ : state) {
        fillpoly(4, square);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillpolySquare);

// The pixels a 40 x 40 square's outline covers with its pen: two rows of 42 at the top and
// at the bottom, two columns at the left and at the right of the 38 rows between.
void BM_OutlineSquareFloor(benchmark::State& state) {
    std::vector<std::uint32_t> page(static_cast<std::size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        for (int y : {99, 100, 139, 140}) std::fill_n(page.data() + y * kWidth + 99, 42, 0u);
        for (int y = 101; y <= 138; ++y)
            for (int x : {99, 139}) std::fill_n(page.data() + y * kWidth + x, 2, 0u);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OutlineSquareFloor);

void BM_DrawpolySquare(benchmark::State& state) {
    const int square[] = {100, 100, 140, 100, 140, 140, 100, 140, 100, 100};
    for (auto _ : state) {
        drawpoly(5, square);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawpolySquare);

// A text's floor: its box filled by plain stores.
void BM_TextBoxFloor(benchmark::State& state, const char* text) {
    std::vector<std::uint32_t> page(static_cast<std::size_t>(kWidth) * kHeight);
    const int width = textwidth(text);
    for (auto _ : state) {
        for (int y = 300; y < 316; ++y)
            std::fill_n(page.data() + y * kWidth + 10, width, 0xFFFFFFFFu);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_TextBoxFloor, longest, kLongest);
BENCHMARK_CAPTURE(BM_TextBoxFloor, digit, "7");

void BM_Outtextxy(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        outtextxy(10, 300, text);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_Outtextxy, longest, kLongest);
BENCHMARK_CAPTURE(BM_Outtextxy, digit, "7");

}  // namespace

int main(int argc, char** argv) {
    open_window();
    const int status = runWithRatios(argc, argv, [](const RatioReporter& r) {
        const struct {
            const char *what, *floor;
        } pairs[] = {{"BM_GetimagePutimage", "BM_MemcpyPageTwice"},
                     {"BM_FillpolySquare", "BM_FillSquareFloor"},
                     {"BM_DrawpolySquare", "BM_OutlineSquareFloor"},
                     {"BM_Outtextxy/longest", "BM_TextBoxFloor/longest"},
                     {"BM_Outtextxy/digit", "BM_TextBoxFloor/digit"}};
        std::printf("\nRatio to the floor (the same pixels written by plain memory calls):\n");
        for (const auto& p : pairs) {
            const double *a = r.nanoseconds(p.what), *b = r.nanoseconds(p.floor);
            if (a && b) std::printf("  %-26s %7.2f x  (%s)\n", p.what, *a / *b, p.floor);
        }
    });
    closegraph();
    return status;
}
