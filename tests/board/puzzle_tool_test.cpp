// Tests of the puzzle tool's library: the exhaustive solver, the grader's deductions, the
// generator and the catalogue check.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "classic_grids.h"
#include "generator.h"
#include "puzzle_files.h"
#include "solver.h"

namespace {

Cells FromText(const char* text) {
  Cells cells{};
  for (int k = 0; k < 81; ++k) cells[k] = text[k] == '.' ? 0 : static_cast<uint8_t>(text[k] - '0');
  return cells;
}

// True when grid is full, breaks no rule and keeps every given of puzzle.
bool SolvesPuzzle(const Cells& grid, const Cells& puzzle) {
  const Houses& h = TheHouses();
  for (int k = 0; k < 81; ++k) {
    if (grid[k] < 1 || grid[k] > 9 || (puzzle[k] != 0 && puzzle[k] != grid[k])) return false;
    for (int p : h.peers[k])
      if (grid[p] == grid[k]) return false;
  }
  return true;
}

// Puzzles of every kind the tool meets: generated ones of each level (enough Medium and
// Hard ones that every technique is needed somewhere) and the classic grids.
const std::vector<Cells>& SamplePuzzles() {
  static const std::vector<Cells> puzzles = [] {
    std::vector<Cells> all;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      for (Level level : {Easy, Medium, Hard}) {
        if (level != Easy || seed <= 10) all.push_back(Generate(level, seed).puzzle);
      }
    }
    for (const char* text : kClassicGrids) all.push_back(FromText(text));
    return all;
  }();
  return puzzles;
}

// --- Solver ------------------------------------------------------------------------------

TEST(CountSolutions, ClassicGridsHaveExactlyOneSolution) {
  for (const char* text : kClassicGrids) {
    const Cells puzzle = FromText(text);
    Cells solution{};
    EXPECT_EQ(CountSolutions(puzzle, 2, &solution), 1) << text;
    EXPECT_TRUE(SolvesPuzzle(solution, puzzle)) << text;
  }
}

TEST(CountSolutions, StopsAtTheLimit) {
  const Cells empty{};
  for (int limit : {1, 2, 7}) EXPECT_EQ(CountSolutions(empty, limit), limit);
}

TEST(CountSolutions, TwoSolutionsWhenADeadlyRectangleIsOpened) {
  // Four cells in two boxes holding a b / b a can swap: blanking them leaves two solutions.
  Cells solution{};
  ASSERT_EQ(CountSolutions(FromText(kClassicGrids[0]), 2, &solution), 1);
  Cells puzzle = solution;
  bool found = false;
  for (int a = 0; a < 81 && !found; ++a) {
    for (int b = 0; b < 81 && !found; ++b) {
      const int i1 = a / 9, j1 = a % 9, i2 = b / 9, j2 = b % 9;
      if (i1 >= i2 || j1 >= j2 || i1 / 3 != i2 / 3 || j1 / 3 == j2 / 3) continue;
      if (solution[a] != solution[i2 * 9 + j2] || solution[i1 * 9 + j2] != solution[i2 * 9 + j1])
        continue;
      puzzle[a] = puzzle[b] = puzzle[i1 * 9 + j2] = puzzle[i2 * 9 + j1] = 0;
      found = true;
    }
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(CountSolutions(puzzle, 5), 2);
}

TEST(CountSolutions, NoSolution) {
  Cells clash{};  // two 5s in one house
  clash[0] = clash[8] = 5;
  EXPECT_EQ(CountSolutions(clash), 0);
  // No rule broken by the givens, but cell 0 sees 1-8 and the 9 of its box: nothing fits.
  Cells blocked{};
  for (int d = 1; d <= 8; ++d) blocked[d] = static_cast<uint8_t>(d);  // first house
  blocked[9 * 1 + 1] = 9;                                             // same box
  EXPECT_EQ(CountSolutions(blocked), 0);
}

// --- Grader ------------------------------------------------------------------------------

// Every deduction of the grader must be true of the one solution: a filled cell holds the
// solution's digit and an empty cell keeps it among its candidates.
TEST(LogicalSolver, EveryDeductionKeepsTheSolution) {
  for (const Cells& puzzle : SamplePuzzles()) {
    Cells solution{};
    ASSERT_EQ(CountSolutions(puzzle, 2, &solution), 1);
    LogicalSolver solver(puzzle);
    for (Technique step = Technique::FullHouse;
         step != Technique::None && step != Technique::Beyond;) {
      step = solver.Step();
      for (int k = 0; k < 81; ++k) {
        const int v = solver.Values()[k];
        ASSERT_TRUE(v == 0 ? (solver.Candidates(k) & Bit(solution[k])) != 0 : v == solution[k])
            << "after " << TechniqueName(step) << " at cell " << k;
      }
    }
  }
}

// Each technique finds something somewhere in the sample: none of them is dead code that
// would let a puzzle grade easier or harder than it is.
TEST(LogicalSolver, EveryTechniqueIsUsed) {
  std::set<Technique> used;
  for (const Cells& puzzle : SamplePuzzles()) {
    LogicalSolver solver(puzzle);
    for (Technique step = solver.Step(); step != Technique::None && step != Technique::Beyond;
         step = solver.Step()) {
      used.insert(step);
    }
  }
  for (int t = static_cast<int>(Technique::FullHouse); t <= static_cast<int>(Technique::XYZWing);
       ++t) {
    EXPECT_EQ(used.count(static_cast<Technique>(t)), 1u)
        << TechniqueName(static_cast<Technique>(t));
  }
}

TEST(Grade, FullGridNeedsNothingAndOneHoleIsAFullHouse) {
  Cells grid{};
  ASSERT_EQ(CountSolutions(FromText(kClassicGrids[1]), 2, &grid), 1);
  EXPECT_EQ(Grade(grid), Technique::None);
  grid[40] = 0;
  EXPECT_EQ(Grade(grid), Technique::FullHouse);
}

TEST(Grade, ClassicHardestGridsNeedMoreThanTheseTechniques) {
  for (int n = 0; n < 5; ++n) EXPECT_EQ(Grade(FromText(kClassicGrids[n])), Technique::Beyond);
}

TEST(LevelOf, GroupsTheTechniques) {
  EXPECT_EQ(LevelOf(Technique::HiddenSingle), Easy);
  EXPECT_EQ(LevelOf(Technique::Pointing), Medium);
  EXPECT_EQ(LevelOf(Technique::NakedTriple), Medium);
  EXPECT_EQ(LevelOf(Technique::XWing), Hard);
  EXPECT_EQ(LevelOf(Technique::XYZWing), Hard);
  EXPECT_FALSE(LevelOf(Technique::Beyond).has_value());
}

// --- Generator ---------------------------------------------------------------------------

TEST(Rng, IsSplitMix64) {
  Rng rng(0);  // the published first output of SplitMix64 seeded with 0
  EXPECT_EQ(rng.Next(), 0xE220A8397B1DCDAFull);
}

TEST(Generate, GivesAUniquePuzzleOfTheLevelAndTheSamePairForTheSameSeed) {
  for (Level level : {Easy, Medium, Hard}) {
    for (uint64_t seed : {7u, 8u}) {
      const PuzzlePair pair = Generate(level, seed);
      Cells solution{};
      ASSERT_EQ(CountSolutions(pair.puzzle, 2, &solution), 1);
      EXPECT_EQ(solution, pair.solution);
      EXPECT_EQ(Grade(pair.puzzle), pair.grade);
      EXPECT_EQ(LevelOf(pair.grade), level);
      int givens = 0;
      for (int k = 0; k < 81; ++k) {
        givens += pair.puzzle[k] != 0;
        EXPECT_EQ(pair.puzzle[k] != 0, pair.puzzle[80 - k] != 0) << "not symmetric at " << k;
      }
      EXPECT_GE(givens, GivensFor(level).least);
      EXPECT_LE(givens, GivensFor(level).most);
      const PuzzlePair again = Generate(level, seed);
      EXPECT_EQ(again.puzzle, pair.puzzle);
      EXPECT_EQ(again.solution, pair.solution);
    }
    EXPECT_NE(Generate(level, 7).puzzle, Generate(level, 8).puzzle);
  }
}

// --- Catalogue check ---------------------------------------------------------------------

TEST(CheckCatalogue, ShippedCatalogueIsSound) {
  std::ostringstream out;
  EXPECT_TRUE(CheckCatalogue(PUZZLES_DIR, out)) << out.str();
  const std::string lines = out.str();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 24);
}

// A copy of the shipped catalogue in a temporary folder, spoilt one way per case.
struct Spoil {
  const char* what;
  const char* command;   // run in the copy
  const char* expected;  // the start of a line the check must print
};
void PrintTo(const Spoil& s, std::ostream* os) { *os << s.what; }

class CheckCatalogueFinds : public testing::TestWithParam<Spoil> {};

TEST_P(CheckCatalogueFinds, TheFault) {
  char pattern[] = "/tmp/catalogue_test.XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  const std::string command =
      "cp '" PUZZLES_DIR "'/*.txt '" + dir + "' && cd '" + dir + "' && " + GetParam().command;
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ostringstream out;
  EXPECT_FALSE(CheckCatalogue(dir, out));
  EXPECT_NE(("\n" + out.str()).find("\n" + dir + "/" + GetParam().expected), std::string::npos)
      << out.str();
  ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Spoilt, CheckCatalogueFinds,
    testing::Values(
        Spoil{"MissingSolution", "rm Hard3solved.txt",
              "Hard3solved.txt: cannot open (No such file or directory)"},
        Spoil{"EasyAsHard", "cp Easy1.txt Hard1.txt && cp Easy1solved.txt Hard1solved.txt",
              "Hard1.txt: grade naked single is Easy, not Hard"},
        Spoil{"Repeated", "cp Medium1.txt Medium2.txt && cp Medium1solved.txt Medium2solved.txt",
              "Medium2.txt: repeats an earlier puzzle of its level"},
        Spoil{"NoGivens", "yes 0 | head -81 > Easy2.txt", "Easy2.txt: has more than one solution"},
        Spoil{"Malformed", "echo 1 2 x > Easy3.txt",
              "Easy3.txt: line 1, number 3: \"x\" is not an integer"},
        Spoil{"OtherSolution", "cp Easy3solved.txt Easy4solved.txt", "Easy4.txt: given "}),
    [](const testing::TestParamInfo<Spoil>& info) { return std::string(info.param.what); });

}  // namespace
