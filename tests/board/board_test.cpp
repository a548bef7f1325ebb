// board_test.cpp: tests of the game's grids: the rule check, the answer copy and the strict
// puzzle loader. Depends on the game's board and, through it, the Sudoku core.
#include "board.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace game;
using sudoku::Easy;
using sudoku::Hard;
using sudoku::Medium;

// A completed grid that breaks no rule.
int Solved(int i, int j) { return (i * 3 + i / 3 + j) % 9 + 1; }

// Row 0 comes out as 1 to 9. Each next row of a band shifts it by three and each new band by one
// more, so row 1 starts with 4 and row 3 with 2, which keeps rows, columns and boxes free of
// repeats.
void FillSolved(int grid[][9]) {
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) grid[i][j] = Solved(i, j);
}

// --- CheckingValidity --------------------------------------------------------------------

struct PeerCase {
    // The cell that gets the second 5.
    int i, j;
    bool valid;
};
// GoogleTest finds PrintTo by argument-dependent lookup and prints the parameter with it;
// otherwise a failure would show the struct's raw bytes.
void PrintTo(const PeerCase& c, std::ostream* os) { *os << "[" << c.i << "][" << c.j << "]"; }

class CheckingValidityPeers : public testing::TestWithParam<PeerCase> {};

// 5 in [4][4] and in one other cell of an otherwise empty grid.
TEST_P(CheckingValidityPeers, SameValueInAnotherCell) {
    int grid[9][9] = {};
    grid[4][4] = 5;
    // For the case [4][4] this writes the same cell again, so only one 5 is left and the cell must
    // not count as its own peer.
    grid[GetParam().i][GetParam().j] = 5;
    EXPECT_EQ(CheckingValidity(grid, 4, 4), GetParam().valid);
}

// In order: both ends of row 4, both ends of column 4, two box corners that share neither row nor
// column with [4][4], then cells that share no house with it. [3][6] lies in the same band but one
// box further right, which catches a box bound that is one too wide.
INSTANTIATE_TEST_SUITE_P(Cells, CheckingValidityPeers,
                         testing::Values(PeerCase{4, 0, false}, PeerCase{4, 8, false},
                                         PeerCase{0, 4, false}, PeerCase{8, 4, false},
                                         PeerCase{3, 5, false}, PeerCase{5, 3, false},
                                         PeerCase{2, 2, true}, PeerCase{6, 7, true},
                                         PeerCase{3, 6, true}, PeerCase{4, 4, true}));

TEST(CheckingValidity, EveryCellOfASolvedGridIsValid) {
    int grid[9][9];
    FillSolved(grid);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) EXPECT_TRUE(CheckingValidity(grid, i, j)) << i << "," << j;
}

// The expectations treat 0 like any other value: an empty cell clashes with an empty peer and with
// nothing else.
TEST(CheckingValidity, EmptyCellIsInvalidWhileAPeerIsEmpty) {
    int grid[9][9];
    FillSolved(grid);
    grid[4][4] = 0;
    EXPECT_TRUE(CheckingValidity(grid, 4, 4));  // every peer filled
    grid[0][0] = 0;                             // not a peer
    EXPECT_TRUE(CheckingValidity(grid, 4, 4));
    grid[3][5] = 0;  // a box peer
    EXPECT_FALSE(CheckingValidity(grid, 4, 4));
    // The clash holds from both sides, since [3][5] sees the 0 in [4][4] too.
    EXPECT_FALSE(CheckingValidity(grid, 3, 5));
}

TEST(CheckingValidity, ChangesNothing) {
    int grid[9][9], before[9][9];
    FillSolved(grid);
    // Puts a second 5 in row 4, where [4][4] held 9, so the grid is compared after a check that
    // finds a clash.
    grid[4][4] = grid[4][0];
    std::memcpy(before, grid, sizeof grid);
    EXPECT_FALSE(CheckingValidity(grid, 4, 4));
    EXPECT_EQ(std::memcmp(before, grid, sizeof grid), 0);
}

TEST(Copysolution, CopiesEveryCellAndKeepsTheFixedFlags) {
    int solved[9][9], grid[9][9] = {}, fixed[9][9] = {};
    FillSolved(solved);
    grid[0][0] = solved[0][0], fixed[0][0] = 1;  // a given
    grid[5][6] = solved[5][6], fixed[5][6] = 1;  // a hint
    // Gives the next digit, with 9 wrapping to 1, so the entry is in range yet differs from the
    // solution: here 1 becomes 2.
    grid[2][3] = solved[2][3] % 9 + 1;           // a wrong entry
    int fixedBefore[9][9];
    std::memcpy(fixedBefore, fixed, sizeof fixed);
    Copysolution(grid, solved);
    EXPECT_EQ(std::memcmp(grid, solved, sizeof grid), 0);
    EXPECT_EQ(std::memcmp(fixed, fixedBefore, sizeof fixed), 0);
}

// --- LoadPuzzle --------------------------------------------------------------------------

// The solved grid's 81 numbers as tokens; a puzzle has holes where (i + 2 * j) % 3 == 0.
std::vector<std::string> Tokens(bool puzzle) {
    // Token k belongs to cell [k / 9][k % 9]. The holes fall three to a row, at columns 0, 3, 6 in
    // row 0 and 1, 4, 7 in row 1, which leaves 54 givens.
    std::vector<std::string> tokens;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j)
            tokens.push_back(std::to_string(puzzle && (i + 2 * j) % 3 == 0 ? 0 : Solved(i, j)));
    return tokens;
}

// Tokens as text: nine a line, or all on one line.
std::string Join(const std::vector<std::string>& tokens, bool oneLine = false) {
    std::string text;
    for (size_t k = 0; k < tokens.size(); ++k)
        text += tokens[k] + (oneLine || k % 9 != 8 ? " " : "\n");
    return text;
}

std::string With(bool puzzle, int k, const std::string& token) {
    std::vector<std::string> tokens = Tokens(puzzle);
    tokens[k] = token;
    return Join(tokens);
}

// Leaves 80 tokens; those after k move up one place and are still written nine to a line.
std::string Without(bool puzzle, int k) {
    std::vector<std::string> tokens = Tokens(puzzle);
    tokens.erase(tokens.begin() + k);
    return Join(tokens);
}

const std::string kByteOrderMark = "\xEF\xBB\xBF";  // of UTF-8

// Runs each test in a fresh temporary working directory, where LoadPuzzle looks for files.
class LoadPuzzleTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so the pattern must be a writable array and not a
        // string literal.
        char pattern[] = "/tmp/board_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // The old directory has to be saved before chdir, because TearDown returns to it.
        ASSERT_NE(getcwd(oldDir_, sizeof oldDir_), nullptr);
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        // Sentinels: a failed load must leave the globals as they were.
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j) board[i][j] = solvedboard[i][j] = helpboard[i][j] = 7;
    }
    void TearDown() override {
        // Leave the folder before deleting it, or the next test would start in a directory that no
        // longer exists and its getcwd would fail.
        ASSERT_EQ(chdir(oldDir_), 0);
        const std::string cmd = "rm -rf '" + dir_ + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    static void Write(const std::string& name, const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadPuzzle reads it. A file of the same name is replaced.
        std::ofstream(name) << text;
    }
    // Looks at all three grids in full, so a load that fails after filling only some cells is
    // noticed as well.
    static bool GlobalsUntouched() {
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                if (board[i][j] != 7 || solvedboard[i][j] != 7 || helpboard[i][j] != 7)
                    return false;
        return true;
    }
    // The globals hold the pair of Tokens(true) and Tokens(false).
    static void ExpectTokensLoaded() {
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                // Must stay the same rule as in Tokens, which writes the holes.
                const bool hole = (i + 2 * j) % 3 == 0;
                EXPECT_EQ(board[i][j], hole ? 0 : Solved(i, j)) << i << "," << j;
                EXPECT_EQ(helpboard[i][j], hole ? 0 : 1) << i << "," << j;
                EXPECT_EQ(solvedboard[i][j], Solved(i, j)) << i << "," << j;
            }
        }
    }
    std::string dir_;
    char oldDir_[4096];
};

TEST_F(LoadPuzzleTest, OneLineAndNineLinesLoadTheSameGrid) {
    for (bool oneLine : {true, false}) {
        // The two files get opposite layouts in each pass, so both layouts are read both as puzzle
        // and as solution.
        Write("Medium3.txt", Join(Tokens(true), oneLine));
        Write("Medium3solved.txt",
              Join(Tokens(false), !oneLine) + "\n\t words after 81 are not read");
        ASSERT_TRUE(LoadPuzzle(Medium, 3));
        ExpectTokensLoaded();
    }
}

// Editors saving UTF-8 may start a file with a byte-order mark; a number may have more
// leading zeros than any token the reader keeps whole.
TEST_F(LoadPuzzleTest, ByteOrderMarkAndLeadingZerosAreSkipped) {
    std::vector<std::string> tokens = Tokens(true);
    // Token 1 is a given 2, not a hole, so losing the digit behind the 70 zeros would show up as a
    // 0 on the board.
    tokens[1] = std::string(70, '0') + tokens[1];
    Write("Easy1.txt", kByteOrderMark + Join(tokens));
    Write("Easy1solved.txt", kByteOrderMark + Join(Tokens(false)));
    ASSERT_TRUE(LoadPuzzle(Easy, 1));
    ExpectTokensLoaded();
}

TEST_F(LoadPuzzleTest, FirstNineNumbersFillCellsZeroZeroToZeroEight) {
    std::vector<std::string> tokens(81, "0");
    // The givens are taken from the solved grid because a given that disagrees with the solution
    // file is refused.
    for (int k = 0; k < 9; ++k) tokens[k] = std::to_string(Solved(0, k));
    tokens[9] = "+0", tokens[10] = "-0", tokens[11] = "00";  // "%d" spellings of 0
    Write("Hard4.txt", Join(tokens, true));
    Write("Hard4solved.txt", Join(Tokens(false)));
    ASSERT_TRUE(LoadPuzzle(Hard, 4));
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j)
            EXPECT_EQ(board[i][j], i == 0 ? Solved(0, j) : 0) << i << "," << j;
}

TEST_F(LoadPuzzleTest, NumberOutsideTheCatalogueFails) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadPuzzle(Easy, 5));
    // The message shows the level as its number, 0 for Easy.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "no catalogue puzzle for level 0, number 5\n");
    EXPECT_TRUE(GlobalsUntouched());
}

struct BadPair {
    // Also becomes the end of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* what;
    std::string puzzle, solution;  // "-" for a missing file, "/" for a folder in its place
    std::string message;           // the whole line LoadPuzzle prints
};
void PrintTo(const BadPair& c, std::ostream* os) { *os << c.what; }

// Adds the parameter through WithParamInterface because TestWithParam would bring in a second
// testing::Test base beside the fixture's.
class LoadPuzzleRejects : public LoadPuzzleTest, public testing::WithParamInterface<BadPair> {};

// Files are opened, read and closed within one load.
int OpenFiles() {
    // The total includes "." and ".." and the descriptor opendir itself uses. These are the same
    // in every call, so only the difference between two calls has a meaning. Where the folder
    // cannot be opened the result is 0.
    int n = 0;
    if (DIR* fds = opendir("/proc/self/fd")) {
        while (readdir(fds) != nullptr) ++n;
        closedir(fds);
    }
    return n;
}

TEST_P(LoadPuzzleRejects, WithOneLineNamingTheFileAndTheFault) {
    // Linux lets a folder be opened for reading and fails only at the read, hence "cannot read"
    // and not "cannot open" in that case's message.
    if (GetParam().puzzle == "/")
        ASSERT_EQ(mkdir("Easy2.txt", 0700), 0);
    else if (GetParam().puzzle != "-")
        Write("Easy2.txt", GetParam().puzzle);
    if (GetParam().solution != "-") Write("Easy2solved.txt", GetParam().solution);
    testing::internal::CaptureStderr();
    // Counted after the capture has started, since capturing stderr holds descriptors of its own;
    // both counts are taken while it is active.
    const int openBefore = OpenFiles();
    EXPECT_FALSE(LoadPuzzle(Easy, 2));
    EXPECT_EQ(OpenFiles(), openBefore);
    // Compares the whole output, so a second line or a further fault reported would fail the test.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), GetParam().message + "\n");
    EXPECT_TRUE(GlobalsUntouched());
}

// The sound pair from which the cases below start; each case then replaces or spoils one of the
// two files.
const std::string puzzle = Join(Tokens(true)), solution = Join(Tokens(false));

INSTANTIATE_TEST_SUITE_P(
    Files, LoadPuzzleRejects,
    testing::Values(
        BadPair{"MissingPuzzle", "-", solution,
                "Easy2.txt: cannot open (No such file or directory)"},
        BadPair{"FolderAsPuzzle", "/", solution, "Easy2.txt: cannot read (Is a directory)"},
        BadPair{"MissingSolution", puzzle, "-",
                "Easy2solved.txt: cannot open (No such file or directory)"},
        BadPair{"EmptyPuzzle", " \n", solution, "Easy2.txt: holds 0 integers, 81 needed"},
        BadPair{"EightyNumbers", Without(true, 80), solution,
                "Easy2.txt: holds 80 integers, 81 needed"},
        BadPair{"LetterTenth", With(true, 9, "x"), solution,
                "Easy2.txt: line 2, number 10: \"x\" is not an integer"},
        BadPair{"DigitsThenLetters", With(true, 2, "12abc"), solution,
                "Easy2.txt: line 1, number 3: \"12abc\" is not an integer"},
        BadPair{"LongDigitsThenLetter", With(true, 0, std::string(70, '0') + "x"), solution,
                "Easy2.txt: line 1, number 1: \"0000000000000000...\" is not an integer"},
        BadPair{"ByteOrderMarkInside", With(true, 3, kByteOrderMark + "5"), solution,
                "Easy2.txt: line 1, number 4: \"???5\" is not an integer"},
        BadPair{"ByteOrderMarkCutShort", kByteOrderMark.substr(0, 2) + puzzle, solution,
                "Easy2.txt: line 1, number 1: \"??0\" is not an integer"},
        BadPair{"TooLongForAnInt", With(true, 20, "99999999999"), solution,
                "Easy2.txt: line 3, number 21: 99999999999 is outside 0-9"},
        BadPair{"TooLongEvenToShow", With(true, 20, "-" + std::string(30, '9')), solution,
                "Easy2.txt: line 3, number 21: -999999999999999... is outside 0-9"},
        BadPair{"Unprintable", With(true, 0, "\x01\x02"), solution,
                "Easy2.txt: line 1, number 1: \"??\" is not an integer"},
        BadPair{"Twelve", With(true, 4, "12"), solution,
                "Easy2.txt: line 1, number 5: 12 is outside 0-9"},
        BadPair{"MinusThree", With(true, 40, "-3"), solution,
                "Easy2.txt: line 5, number 41: -3 is outside 0-9"},
        BadPair{"SolutionZero", puzzle, With(false, 80, "0"),
                "Easy2solved.txt: line 9, number 81: 0 is outside 1-9"},
        BadPair{"SolutionShort", puzzle, Without(false, 3),
                "Easy2solved.txt: holds 80 integers, 81 needed"},
        BadPair{"SolutionBreaksARule", puzzle, With(false, 0, "9"),
                "Easy2solved.txt: digit 9 repeats in cell [0][0] and cell [0][8]"},
        BadPair{"GivenDisagrees", With(true, 1, "5"), solution,
                "Easy2.txt: given 5 in cell [0][1] disagrees with the solution's 2 in "
                "Easy2solved.txt"}),
    [](const testing::TestParamInfo<BadPair>& info) { return std::string(info.param.what); });

}  // namespace
