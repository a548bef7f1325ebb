// The exhaustive solver's throughput: each iteration solves one puzzle and proves that it
// has no second solution. Items per second are puzzles per second on one core. The floor
// is a plain copy of the puzzle's 81 bytes, the least any solver must do.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "sudoku/classic_grids.h"
#include "sudoku/generator.h"
#include "sudoku/solver.h"

namespace {

using namespace sudoku;

constexpr int kPerLevel = 50;  // generated with seeds 1..50

const std::vector<Grid>& Generated(Level level) {
    static std::vector<Grid> puzzles[3];
    if (puzzles[level].empty()) {
        for (uint64_t seed = 1; seed <= kPerLevel; ++seed)
            puzzles[level].push_back(Generate(level, seed).puzzle);
    }
    return puzzles[level];
}

std::vector<Grid> Classic() {
    std::vector<Grid> puzzles;
    for (const char* text : kClassicGrids) puzzles.push_back(GridFromText(text));
    return puzzles;
}

void SolveAll(benchmark::State& state, const std::vector<Grid>& puzzles) {
    for (const Grid& p : puzzles) {
        if (CountSolutions(p) != 1) state.SkipWithError("a puzzle has not exactly one solution");
    }
    size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountSolutions(puzzles[n]));
        n = n + 1 == puzzles.size() ? 0 : n + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Generated(benchmark::State& state) {
    SolveAll(state, Generated(static_cast<Level>(state.range(0))));
}
BENCHMARK(BM_Generated)->ArgName("level")->DenseRange(Easy, Hard);

// All the classic grids, and the five famous for defeating human solvers (the list's first
// five), cycled so that no run can learn one grid's branches.
void BM_ClassicHardest(benchmark::State& state) {
    std::vector<Grid> grids = Classic();
    grids.resize(static_cast<size_t>(state.range(0)));
    SolveAll(state, grids);
}
BENCHMARK(BM_ClassicHardest)->ArgName("grids")->Arg(kClassicGrids.size())->Arg(5);

// One grid over and over: which grids are slow (flattered by the branch predictor).
void BM_ClassicGrid(benchmark::State& state) { SolveAll(state, {Classic()[state.range(0)]}); }
BENCHMARK(BM_ClassicGrid)->ArgName("grid")->DenseRange(0, kClassicGrids.size() - 1);

void BM_CopyFloor(benchmark::State& state) {
    const std::vector<Grid>& puzzles = Generated(Hard);
    Grid copy;
    size_t n = 0;
    for (auto _ : state) {
        std::memcpy(copy.data(), puzzles[n].data(), copy.size());
        benchmark::DoNotOptimize(copy);
        n = n + 1 == puzzles.size() ? 0 : n + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CopyFloor);

}  // namespace

BENCHMARK_MAIN();
