// command_line_test.cpp: the command lines of the game and the puzzle tool, run as processes:
// --help and -h print the usage on standard output with status 0; a wrong option or argument prints
// one line naming it, then the same usage, on standard error with status 2. --version prints the
// program's name and the release version. A bare "sudokan" plays.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the program headless in a folder without puzzle files, replaying the input script
// given (none: the first wait for input ends the program).
Outcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& script = "") {
    const std::string dir = testing::TempDir();
    const std::string out = dir + "command_line_out.txt", err = dir + "command_line_err.txt";
    std::string command =
        "cd " + Quote(dir) + " && env BGI_HEADLESS=1 BGI_SCRIPT=" + Quote(script) + " " + program;
    for (const std::string& arg : args) command += " " + Quote(arg);
    command += " >" + Quote(out) + " 2>" + Quote(err);
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

struct Case {
    const char* name;
    const char* program;
    std::vector<std::string> args;
    const char* error;  // the first line on standard error; null for --help
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

const std::vector<Case> kCases = {
    {"sudoku_help", SUDOKU_BIN, {"--help"}, nullptr},
    {"sudoku_h", SUDOKU_BIN, {"-h"}, nullptr},
    {"sudoku_option", SUDOKU_BIN, {"--level", "Easy"}, "sudokan: unknown option \"--level\""},
    {"sudoku_argument", SUDOKU_BIN, {"Easy1.txt"}, "sudokan: unexpected argument \"Easy1.txt\""},
    {"sudoku_after_help", SUDOKU_BIN, {"--help", "-x"}, "sudokan: unexpected argument \"-x\""},
    {"puzzles_help", PUZZLES_BIN, {"--help"}, nullptr},
    {"puzzles_h", PUZZLES_BIN, {"-h"}, nullptr},
    {"puzzles_command_help", PUZZLES_BIN, {"generate", "--help"}, nullptr},
    {"puzzles_none", PUZZLES_BIN, {}, "sudoku-puzzles: no command given"},
    {"puzzles_command", PUZZLES_BIN, {"slove", "x"}, "sudoku-puzzles: unknown command \"slove\""},
    {"puzzles_operand_missing",
     PUZZLES_BIN,
     {"solve"},
     "sudoku-puzzles: solve takes one FILE, not 0 arguments"},
    {"puzzles_operands",
     PUZZLES_BIN,
     {"check", "a", "b"},
     "sudoku-puzzles: check takes one DIR, not 2 arguments"},
    {"generate_option",
     PUZZLES_BIN,
     {"generate", "--level", "Easy", "--colour", "red"},
     "sudoku-puzzles: generate: unknown option \"--colour\""},
    {"generate_value_missing",
     PUZZLES_BIN,
     {"generate", "--level", "Easy", "--seed"},
     "sudoku-puzzles: generate: --seed needs a value"},
    {"generate_seed_missing",
     PUZZLES_BIN,
     {"generate", "--level", "Easy"},
     "sudoku-puzzles: generate: --seed is missing"},
    {"generate_level_missing",
     PUZZLES_BIN,
     {"generate", "--seed", "4"},
     "sudoku-puzzles: generate: --level is missing"},
    {"generate_level",
     PUZZLES_BIN,
     {"generate", "--level", "easy", "--seed", "4"},
     "sudoku-puzzles: generate: --level \"easy\" is not Easy, Medium or Hard"},
    {"generate_seed_negative",
     PUZZLES_BIN,
     {"generate", "--level", "Easy", "--seed", "-1"},
     "sudoku-puzzles: generate: --seed \"-1\" is not a whole number from 0 to "
     "18446744073709551615"},
    {"generate_seed_trailing",
     PUZZLES_BIN,
     {"generate", "--level", "Easy", "--seed", "12x"},
     "sudoku-puzzles: generate: --seed \"12x\" is not a whole number from 0 to "
     "18446744073709551615"},
    {"generate_seed_too_big",
     PUZZLES_BIN,
     {"generate", "--level", "Easy", "--seed", "18446744073709551616"},
     "sudoku-puzzles: generate: --seed \"18446744073709551616\" is not a whole number from 0 "
     "to 18446744073709551615"},
    {"generate_out_empty",
     PUZZLES_BIN,
     {"generate", "--level", "Easy", "--seed", "4", "--out", ""},
     "sudoku-puzzles: generate: --out \"\" is no file name prefix"},
};

class CommandLine : public testing::TestWithParam<Case> {};

TEST_P(CommandLine, AnswersAsItShould) {
    const Case& c = GetParam();
    const Outcome help = RunProgram(c.program, {"--help"});
    ASSERT_EQ(help.out.rfind("usage: ", 0), 0u) << help.out;
    const Outcome run = RunProgram(c.program, c.args);
    if (!c.error) {
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, help.out);
        EXPECT_EQ(run.err, "");
        return;
    }
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.error + std::string("\n") + help.out);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, CommandLine, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// A lone --version names the program and the release; anything beside it is refused.
TEST(CommandLine, VersionNamesTheRelease) {
    const struct {
        const char* program;
        const char* name;
    } programs[] = {{SUDOKU_BIN, "sudokan"}, {PUZZLES_BIN, "sudoku-puzzles"}};
    for (const auto& p : programs) {
        const Outcome run = RunProgram(p.program, {"--version"});
        EXPECT_EQ(run.status, 0) << p.name;
        EXPECT_EQ(run.out, p.name + std::string(" " RELEASE_VERSION "\n"));
        EXPECT_EQ(run.err, "") << p.name;
        const Outcome extra = RunProgram(p.program, {"--version", "Easy"});
        EXPECT_EQ(extra.status, 2) << p.name;
        EXPECT_EQ(extra.out, "") << p.name;
        EXPECT_NE(extra.err.find("\"Easy\"", 0), std::string::npos) << extra.err;
    }
}

// Without arguments the game starts as always: a click on "Quit" ends it with -1, silently.
TEST(CommandLine, BareSudokuPlays) {
    const std::string script = testing::TempDir() + "command_line_quit.txt";
    std::ofstream(script) << "click 270 400\n";
    const Outcome run = RunProgram(SUDOKU_BIN, {}, script);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

}  // namespace
