// solver_bench.cpp: the exhaustive solver's throughput on sets of puzzles: each iteration solves
// every puzzle of a set, proving that it has no second solution (solutions counted up to two). The
// sets: generated puzzles of each level, the classic hardest grids and, when the folder of public
// collections is present, its sets. Built with a reference solver (another checkout's, see
// CMakeLists.txt), every set is timed on both; with repetitions and random interleaving the two
// alternate through the run, and the table at the end compares the medians:
//
//   bench_solver --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//
// Guesses per puzzle come from a separate pass of a counting build of the search.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ratio_reporter.h"
#include "sudoku/classic_grids.h"
#include "sudoku/generator.h"
#include "sudoku/puzzle_lines.h"
#include "sudoku/solver.h"

using sudoku::Grid;

#ifdef SOLVER_REFERENCE
// The reference checkout's CountSolutions, renamed when it was compiled.
int ReferenceCountSolutions(const Grid& puzzle, int limit, Grid* solution);
#endif

namespace {

using namespace sudoku;

struct PuzzleSet {
    std::string name;
    std::vector<Grid> puzzles;
};

std::vector<PuzzleSet> Sets() {
    std::vector<PuzzleSet> sets;
    static const char* const kLevels[] = {"generated_easy", "generated_medium", "generated_hard"};
    for (Level level : {Easy, Medium, Hard}) {
        PuzzleSet set{kLevels[level], {}};
        for (uint64_t seed = 1; seed <= 50; ++seed)
            set.puzzles.push_back(Generate(level, seed).puzzle);
        sets.push_back(set);
    }
    PuzzleSet classic{"classic_hardest", {}};
    for (const char* text : kClassicGrids) classic.puzzles.push_back(GridFromText(text));
    sets.push_back(classic);
    for (const char* file :
         {"puzzles2_17_clue", "puzzles3_magictour_top1465", "puzzles6_forum_hardest_1106"}) {
        PuzzleSet set{std::strchr(file, '_') + 1,
                      ReadPuzzleLines(PUZZLE_SETS_DIR "/" + std::string(file))};
        if (!set.puzzles.empty()) sets.push_back(set);
    }
    return sets;
}

using Solver = int (*)(const Grid&, int, Grid*);

void SolveSet(benchmark::State& state, const PuzzleSet* set, Solver solve) {
    for (const Grid& p : set->puzzles) {
        if (solve(p, 2, nullptr) != 1) state.SkipWithError("a puzzle has not exactly one solution");
    }
    for (auto _ : state) {
        for (const Grid& p : set->puzzles) benchmark::DoNotOptimize(solve(p, 2, nullptr));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(set->puzzles.size()));
}

int Solve(const Grid& puzzle, int limit, Grid* solution) {
    return CountSolutions(puzzle, limit, solution);
}

double GuessesPerPuzzle(const PuzzleSet& set) {
    long guesses = 0;
    for (const Grid& p : set.puzzles) CountSolutionsAndGuesses(p, 2, &guesses);
    return static_cast<double>(guesses) / static_cast<double>(set.puzzles.size());
}

// One grid over and over: which grids are slow (flattered by the branch predictor).
void BM_ClassicGrid(benchmark::State& state) {
    const Grid grid = GridFromText(kClassicGrids[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(CountSolutions(grid));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClassicGrid)->ArgName("grid")->DenseRange(0, kClassicGrids.size() - 1);

// The least any solver must do per puzzle: copy its 81 bytes.
void BM_CopyFloor(benchmark::State& state) {
    const Grid puzzle{};
    Grid copy;
    for (auto _ : state) {
        std::memcpy(copy.data(), puzzle.data(), copy.size());
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CopyFloor);

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<PuzzleSet> sets = Sets();
    for (const PuzzleSet& set : sets) {
        benchmark::RegisterBenchmark((set.name + "/new").c_str(), SolveSet, &set, Solve)
            ->Unit(benchmark::kMillisecond);
#ifdef SOLVER_REFERENCE
        benchmark::RegisterBenchmark((set.name + "/reference").c_str(), SolveSet, &set,
                                     ReferenceCountSolutions)
            ->Unit(benchmark::kMillisecond);
#endif
    }
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        std::printf("\n%-22s %8s %12s %12s %8s %9s\n", "set", "puzzles", "new/s", "reference/s",
                    "ratio", "guesses");
        for (const PuzzleSet& set : sets) {
            const double* ns = reporter.nanoseconds(set.name + "/new");
            if (!ns) continue;
            const double n = static_cast<double>(set.puzzles.size());
            std::printf("%-22s %8zu %12.0f", set.name.c_str(), set.puzzles.size(), n * 1e9 / *ns);
            const double* ref = reporter.nanoseconds(set.name + "/reference");
            if (ref)
                std::printf(" %12.0f %7.2fx", n * 1e9 / *ref, *ref / *ns);
            else
                std::printf(" %12s %8s", "-", "-");
            std::printf(" %9.1f\n", GuessesPerPuzzle(set));
        }
        std::printf(
            "(puzzles per second, medians of processor time; ratio = reference time "
            "/ new time; guesses = branch points per puzzle of the new solver)\n");
    });
}
