// game_e2e_test.cpp: the real sudokan binary, headless, driven by input scripts. Each case
// is a script, the exit status it must end with and colours expected at chosen pixels of
// the snapshots it takes (a snapshot line is taken at the program's next wait for input,
// also inside a delay, so a verify flash can be caught).
//
// Sections: the case runner; start, level and number screens; which pair loads; the
// game screen's click regions; entering digits; VERIFY; Hint; ANSWER; closing; bad pairs.
#include <gtest/gtest.h>

#include <cstdio>

#include "harness.h"

using namespace game_test;

namespace {

// ---- The case runner ------------------------------------------------------------------

struct Probe {
    std::string snapshot;  // file name the script gave it
    Check check;
};

struct Case {
    std::string name;
    std::vector<std::string> script;
    int status;  // 0, or 255 for the game's -1
    std::vector<Probe> probes = {};
    std::vector<std::string> absent = {};  // snapshots the program must never reach
    std::vector<std::string> skip = {};    // fixture files left out
    std::string err = "";                  // standard error names this (one line); else empty
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }
std::string Name(const testing::TestParamInfo<Case>& info) { return info.param.name; }

template <typename T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Probe> On(const std::string& snapshot, const std::vector<Check>& checks) {
    std::vector<Probe> probes = {};
    for (const Check& check : checks) probes.push_back({snapshot, check});
    return probes;
}

// Every fixture file: left out all, the game can only end by naming the file it asks for.
std::vector<std::string> AllFiles() {
    std::vector<std::string> files;
    for (int level = 0; level < 3; ++level)
        for (int number = 1; number <= 4; ++number)
            for (bool solved : {false, true}) files.push_back(PuzzleFile(level, number, solved));
    return files;
}

// The rows of a table played in one game, which a game screen build makes worth it: each
// row's lines, then its snapshot (named after the row) with the row's checks, then the
// reset lines that bring the game back to where every row starts.
struct Row {
    std::string name;
    std::vector<std::string> lines;
    std::vector<Check> checks;
};

Case Chain(const std::string& name, std::vector<std::string> script, const std::vector<Row>& rows,
           const std::vector<std::string>& reset) {
    std::vector<Probe> probes;
    for (const Row& row : rows) {
        script.insert(script.end(), row.lines.begin(), row.lines.end());
        script.push_back("snapshot " + row.name + ".png");
        script.insert(script.end(), reset.begin(), reset.end());
        for (const Check& check : row.checks) probes.push_back({row.name + ".png", check});
    }
    return {name, script, 0, probes};
}

void RunCase(const Case& c) {
    const std::string dir = MakeTempDir();
    WritePuzzles(dir, c.skip);
    const Outcome out = RunScript(dir, c.script);
    EXPECT_EQ(out.status, c.status) << "standard error:\n" << out.err;
    if (c.err.empty()) {
        EXPECT_EQ(out.err, "");
    } else {
        EXPECT_NE(out.err.find(c.err), std::string::npos) << out.err;
        EXPECT_EQ(std::count(out.err.begin(), out.err.end(), '\n'), 1) << out.err;
    }
    for (const std::string& name : c.absent)
        EXPECT_NE(access((dir + "/" + name).c_str(), F_OK), 0) << name << " was taken";
    std::string loaded;
    Image img;
    for (const Probe& p : c.probes) {
        if (loaded != p.snapshot) {
            std::string error;
            ASSERT_TRUE(img.Load(dir + "/" + p.snapshot, &error)) << error;
            ASSERT_EQ(img.width(), 400);
            ASSERT_EQ(img.height(), 630);
            loaded = p.snapshot;
        }
        const std::string wrong = p.check(img);
        EXPECT_EQ(wrong, "") << "in " << p.snapshot;
    }
    if (!testing::Test::HasFailure()) std::system(("rm -rf '" + dir + "'").c_str());
}

std::string ClickAt(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y); }

// A click where nothing on the game screen is: off the grid, the palette and the buttons.
const char* const kNoOp = "click 390 620";

const Grid& S = Solution();

// ---- Start, level and number screens --------------------------------------------------

enum class Start { Ignored, Newgame, Quit };

struct StartClick {
    int x, y;
    Start outcome;
};

Case StartCase(const StartClick& c) {
    const std::string name = "start_" + std::to_string(c.x) + "_" + std::to_string(c.y);
    const std::vector<std::string> script{ClickAt(c.x, c.y), "snapshot s.png"};
    switch (c.outcome) {
        case Start::Quit:
            return {name, script, 255, {}, {"s.png"}};
        case Start::Newgame:
            return {name, script, 0, On("s.png", Shows(Screen::Level))};
        case Start::Ignored:
            break;
    }
    return {name, script, 0, On("s.png", Shows(Screen::Start))};
}

std::vector<Case> StartCases() {
    std::vector<Case> cases;
    for (const StartClick& c : std::vector<StartClick>{{40, 388, Start::Newgame},
                                                       {140, 412, Start::Newgame},
                                                       {90, 400, Start::Newgame},
                                                       {39, 400, Start::Ignored},
                                                       {141, 400, Start::Ignored},
                                                       {90, 387, Start::Ignored},
                                                       {90, 413, Start::Ignored},
                                                       {220, 388, Start::Quit},
                                                       {320, 412, Start::Quit},
                                                       {270, 400, Start::Quit},
                                                       {219, 400, Start::Ignored},
                                                       {321, 400, Start::Ignored},
                                                       {180, 400, Start::Ignored},
                                                       {180, 250, Start::Ignored}})
        cases.push_back(StartCase(c));
    return cases;
}

// level: 0-2, or -1 when the click must be ignored. Box 1 is clicked next; with no puzzle
// files present the game then ends, naming the file of the level chosen.
struct LevelClick {
    int x, y, level;
};

std::vector<Case> LevelCases() {
    std::vector<Case> cases;
    for (const LevelClick& c : std::vector<LevelClick>{{130, 238, 0},
                                                       {230, 262, 0},
                                                       {180, 263, -1},
                                                       {180, 275, -1},
                                                       {180, 287, -1},
                                                       {129, 250, -1},
                                                       {231, 300, -1},
                                                       {180, 288, 1},
                                                       {180, 300, 1},
                                                       {180, 312, 1},
                                                       {180, 313, -1},
                                                       {180, 338, 2},
                                                       {180, 362, 2},
                                                       {180, 363, -1},
                                                       {90, 400, -1} /* where Newgame was */,
                                                       {270, 400, -1} /* where Quit was */}) {
        const std::vector<std::string> script{"click 90 400", ClickAt(c.x, c.y), "snapshot n.png",
                                              "click 40 300", "snapshot g.png"};
        const std::string name = "level_" + std::to_string(c.x) + "_" + std::to_string(c.y);
        if (c.level < 0)
            cases.push_back({name,
                             script,
                             0,
                             On("n.png", Shows(Screen::Level)) + On("g.png", Shows(Screen::Level)),
                             {},
                             AllFiles()});
        else
            cases.push_back({name,
                             script,
                             255,
                             On("n.png", Shows(Screen::Number)),
                             {"g.png"},
                             AllFiles(),
                             PuzzleFile(c.level, 1, false)});
    }
    return cases;
}

// number: 1-4, or 0 when the click must be ignored. The level is Easy; with no puzzle
// files present the game ends, naming the file of the box chosen.
struct NumberClick {
    int x, y, number;
};

std::vector<Case> NumberCases() {
    std::vector<Case> cases;
    for (const NumberClick& c : std::vector<NumberClick>{{30, 290, 1},
                                                         {50, 310, 1},
                                                         {51, 300, 0},
                                                         {70, 300, 0},
                                                         {89, 300, 0},
                                                         {90, 300, 2},
                                                         {110, 290, 2},
                                                         {150, 310, 3},
                                                         {170, 300, 3},
                                                         {210, 300, 4},
                                                         {230, 310, 4},
                                                         {231, 300, 0},
                                                         {40, 289, 0},
                                                         {40, 311, 0},
                                                         {180, 250, 0} /* where Easy was */,
                                                         {180, 150, 0} /* the prompt */}) {
        const std::vector<std::string> script{"click 90 400", "click 180 250", ClickAt(c.x, c.y),
                                              "snapshot g.png"};
        const std::string name = "number_" + std::to_string(c.x) + "_" + std::to_string(c.y);
        if (c.number == 0)
            cases.push_back({name, script, 0, On("g.png", Shows(Screen::Number)), {}, AllFiles()});
        else
            cases.push_back(
                {name, script, 255, {}, {"g.png"}, AllFiles(), PuzzleFile(0, c.number, false)});
    }
    return cases;
}

// ---- Which pair loads -----------------------------------------------------------------

// Each level and box loads its own pair; with every other file absent it still loads.
std::vector<Case> PairCases() {
    std::vector<Case> cases;
    for (int level = 0; level < 3; ++level)
        for (int number = 1; number <= 4; ++number) {
            const std::string pair = PuzzleFile(level, number, false);
            cases.push_back({"pair_" + pair.substr(0, pair.size() - 4),
                             ToGame(level, number) + std::vector<std::string>{"snapshot g.png"}, 0,
                             On("g.png", Loaded(level, number))});
        }
    std::vector<std::string> others;
    for (int level = 0; level < 3; ++level)
        for (int number = 1; number <= 4; ++number)
            for (bool solved : {false, true})
                if (level != 2 || number != 3) others.push_back(PuzzleFile(level, number, solved));
    cases.push_back({"only_Hard3_present",
                     ToGame(2, 3) + std::vector<std::string>{"snapshot g.png"},
                     0,
                     On("g.png", Loaded(2, 3)),
                     {},
                     others});
    return cases;
}

// ---- The game screen's click regions --------------------------------------------------

enum class Region { Nothing, Verify, Hint, SelectsCell };

struct RegionClick {
    int x, y;
    Region region;
};

// One game; after each click a click where nothing is disarms or deselects. The checks
// look at both buttons and at cells [8][0], [0][8] and [8][8], which are free. The ANSWER
// area's edges are in the answer cases.
Case RegionCase() {
    std::vector<Row> rows;
    for (const RegionClick& c :
         std::vector<RegionClick>{{130, 388, Region::Verify},
                                  {230, 412, Region::Verify},
                                  {129, 400, Region::Nothing},
                                  {231, 400, Region::Nothing},
                                  {180, 387, Region::Nothing},
                                  {180, 413, Region::Nothing},
                                  {180, 420, Region::Nothing},
                                  {130, 428, Region::Hint},
                                  {230, 452, Region::Hint},
                                  {129, 440, Region::Nothing},
                                  {180, 427, Region::Nothing},
                                  {180, 453, Region::Nothing},
                                  {129, 610, Region::Nothing},
                                  {231, 610, Region::Nothing},
                                  {180, 597, Region::Nothing},
                                  {180, 623, Region::Nothing},
                                  {359, 0, Region::SelectsCell},
                                  {0, 359, Region::SelectsCell},
                                  {359, 359, Region::SelectsCell},
                                  {360, 0, Region::Nothing},
                                  {0, 360, Region::Nothing},
                                  {360, 359, Region::Nothing},
                                  {270, 400, Region::Nothing} /* where Quit was */,
                                  {380, 220, Region::Nothing}}) {
        const bool verify = c.region == Region::Verify, hint = c.region == Region::Hint;
        std::vector<Check> checks{ButtonFill(180, 400, verify ? kSlate : kWhite),
                                  ButtonFill(180, 440, hint ? kSlate : kWhite),
                                  Blank(0, 0, kWhite)};
        for (const CellRef cell : {CellRef{8, 0}, CellRef{0, 8}, CellRef{8, 8}}) {
            const bool hit =
                c.region == Region::SelectsCell && c.x / 40 == cell.i && c.y / 40 == cell.j;
            checks.push_back(CellFill(cell.i, cell.j, hit ? kYellow : kWhite));
        }
        rows.push_back({"game_" + std::to_string(c.x) + "_" + std::to_string(c.y),
                        {ClickAt(c.x, c.y)},
                        checks + Shows(Screen::Game)});
    }
    return Chain("game_regions", ToGame(0, 1), rows, {kNoOp});
}

// ---- Entering digits ------------------------------------------------------------------

// Cell [0][0] holds 7; it is selected again and the click lands at (x, y) on or beside the
// palette: digit is what the cell then shows, -1 for its 7 kept, 0 for emptied. One game;
// after each row the cell gets its 7 back.
struct PaletteClick {
    int x, y, digit;
};

Case PaletteCase() {
    std::vector<Row> rows;
    for (const PaletteClick& c : std::vector<PaletteClick>{{370, 10, 0},
                                                           {390, 30, 0},
                                                           {380, 20, 0},
                                                           {380, 50, 1},
                                                           {370, 90, 2},
                                                           {380, 220, 5},
                                                           {390, 350, 8},
                                                           {380, 390, 9},
                                                           {369, 20, -1},
                                                           {391, 20, -1},
                                                           {380, 9, -1},
                                                           {380, 31, -1},
                                                           {380, 40, -1},
                                                           {380, 49, -1},
                                                           {380, 391, -1},
                                                           {380, 420, -1}}) {
        const Check label =
            c.digit == 0 ? Blank(0, 0, kWhite) : Digit(0, 0, c.digit < 0 ? 7 : c.digit, kBlack);
        rows.push_back({"palette_" + std::to_string(c.x) + "_" + std::to_string(c.y),
                        {ClickCell(0, 0), ClickAt(c.x, c.y)},
                        {label, CellFill(0, 0, kWhite)}});
    }
    const std::vector<std::string> seven{ClickCell(0, 0), ClickDigit(7)};
    return Chain("palette", ToGame(0, 1) + seven, rows, seven);
}

std::vector<Case> EntryCases() {
    const std::vector<std::string> game = ToGame(0, 1);
    using L = std::vector<std::string>;
    return {
        {"select_free_cell", game + L{ClickCell(0, 0), "snapshot s.png"}, 0,
         On("s.png", {CellFill(0, 0, kYellow), Blank(0, 0, kYellow), CellFill(0, 1, kWhite)})},
        {"given_cell_not_selected", game + L{ClickCell(4, 4), "snapshot s.png"}, 0,
         On("s.png", {CellFill(4, 4, kSlate), Digit(4, 4, S[4][4], kSlate)})},
        {"digit_entered_in_black", game + L{ClickCell(1, 2), ClickDigit(5), "snapshot s.png"}, 0,
         On("s.png", {CellFill(1, 2, kWhite), Digit(1, 2, 5, kBlack)})},
        // A digit that breaks the rules is taken without comment.
        {"conflicting_digit_accepted",
         game + L{ClickCell(1, 1), ClickDigit(S[1][3]), "snapshot s.png"}, 0,
         On("s.png", {CellFill(1, 1, kWhite), Digit(1, 1, S[1][3], kBlack)})},
        {"digit_replaced",
         game + L{ClickCell(0, 4), ClickDigit(3), ClickCell(0, 4), ClickDigit(6), "snapshot s.png"},
         0, On("s.png", {Digit(0, 4, 6, kBlack)})},
        {"palette_without_selection", game + L{ClickDigit(5), "snapshot s.png"}, 0,
         On("s.png", {Blank(0, 0, kWhite), CellFill(0, 0, kWhite)})},
        // The click that deselects is used up: the second cell is not selected.
        {"other_cell_deselects", game + L{ClickCell(0, 0), ClickCell(0, 1), "snapshot s.png"}, 0,
         On("s.png", {CellFill(0, 0, kWhite), CellFill(0, 1, kWhite)})},
        {"select_after_deselect",
         game + L{ClickCell(0, 0), ClickCell(0, 1), ClickCell(0, 2), "snapshot s.png"}, 0,
         On("s.png", {CellFill(0, 0, kWhite), CellFill(0, 1, kWhite), CellFill(0, 2, kYellow)})},
    };
}

// ---- VERIFY ---------------------------------------------------------------------------

// Fills cells with digits, arms VERIFY, clicks the cell; f.png is taken at the next wait,
// during the flash if there is one (flash differs from rest), a.png after it.
Case VerifyCase(const std::string& name, const std::vector<std::pair<CellRef, int>>& entries,
                CellRef target, Rgb flash, Rgb rest) {
    std::vector<std::string> script = ToGame(0, 1);
    for (const auto& [cell, digit] : entries) {
        script.push_back(ClickCell(cell.i, cell.j));
        script.push_back(ClickDigit(digit));
    }
    script = script +
             std::vector<std::string>{
                 kClickVerify, "snapshot v.png", ClickCell(target.i, target.j), "snapshot f.png",
                 kNoOp,        "snapshot a.png"};
    const bool flashes = !(flash == rest);
    return {name, script, 0,
            On("v.png", {ButtonFill(180, 400, kSlate), CellFill(target.i, target.j, rest)}) +
                On("f.png", {CellFill(target.i, target.j, flash),
                             ButtonFill(180, 400, flashes ? kSlate : kWhite)}) +
                On("a.png", {CellFill(target.i, target.j, rest), ButtonFill(180, 400, kWhite),
                             ButtonOutline(180, 400, kBlack)})};
}

std::vector<Case> VerifyCases() {
    return {
        // [0][0]: every peer is empty, so any digit is valid, right or wrong.
        VerifyCase("verify_wrong_digit_no_conflict_green", {{{0, 0}, S[0][0] % 9 + 1}}, {0, 0},
                   kGreen, kWhite),
        VerifyCase("verify_right_digit_green", {{{1, 1}, S[1][1]}}, {1, 1}, kGreen, kWhite),
        // Same screen column as the given [1][3].
        VerifyCase("verify_conflict_with_given_red", {{{1, 1}, S[1][3]}}, {1, 1}, kRed, kWhite),
        // Same screen row as the given [3][1].
        VerifyCase("verify_conflict_in_row_red", {{{1, 1}, S[3][1]}}, {1, 1}, kRed, kWhite),
        VerifyCase("verify_conflict_with_entry_red", {{{0, 0}, 4}, {{0, 6}, 4}}, {0, 6}, kRed,
                   kWhite),
        VerifyCase("verify_conflict_in_box_red", {{{0, 0}, 4}, {{2, 2}, 4}}, {2, 2}, kRed, kWhite),
        // No check: only the button goes back.
        VerifyCase("verify_empty_cell", {}, {0, 0}, kWhite, kWhite),
        VerifyCase("verify_given_cell", {}, {4, 4}, kSlate, kSlate),
        VerifyCase("verify_emptied_cell", {{{0, 0}, 4}, {{0, 0}, 0}}, {0, 0}, kWhite, kWhite),
    };
}

// ---- Hint -----------------------------------------------------------------------------

std::vector<Case> HintCases() {
    const std::vector<std::string> game = ToGame(0, 1);
    using L = std::vector<std::string>;
    const std::vector<Check> hinted{CellFill(2, 2, kSlate), Digit(2, 2, S[2][2], kBlack),
                                    ButtonFill(180, 440, kWhite), ButtonOutline(180, 440, kBlack)};
    return {
        {"hint_armed", game + L{kClickHint, "snapshot h.png"}, 0,
         On("h.png", {ButtonFill(180, 440, kSlate), ButtonFill(180, 400, kWhite)})},
        {"hint_empty_cell", game + L{kClickHint, ClickCell(2, 2), "snapshot h.png"}, 0,
         On("h.png", hinted)},
        {"hint_replaces_wrong_digit",
         game + L{ClickCell(2, 2), ClickDigit(S[2][2] % 9 + 1), kClickHint, ClickCell(2, 2),
                  "snapshot h.png"},
         0, On("h.png", hinted)},
        // A hinted cell is fixed: it cannot be selected, changed or verified.
        {"hinted_cell_fixed",
         game + L{kClickHint, ClickCell(2, 2), ClickCell(2, 2), "snapshot s.png", ClickDigit(5),
                  kClickVerify, ClickCell(2, 2), "snapshot v.png"},
         0, On("s.png", hinted) + On("v.png", hinted)},
        {"hint_given_cell", game + L{kClickHint, ClickCell(4, 4), "snapshot h.png"}, 0,
         On("h.png",
            {CellFill(4, 4, kSlate), Digit(4, 4, S[4][4], kSlate), ButtonFill(180, 440, kWhite)})},
        // The click after Hint is used up, even on ANSWER.
        {"hint_then_answer", game + L{kClickHint, kClickAnswer, "snapshot h.png"}, 0,
         On("h.png", {ButtonFill(180, 440, kWhite), Blank(0, 0, kWhite)})},
        {"hint_then_palette", game + L{kClickHint, ClickDigit(3), "snapshot h.png"}, 0,
         On("h.png", {ButtonFill(180, 440, kWhite), Blank(0, 0, kWhite)})},
        {"verify_then_answer", game + L{kClickVerify, kClickAnswer, "snapshot h.png"}, 0,
         On("h.png", {ButtonFill(180, 400, kWhite), Blank(0, 0, kWhite)})},
    };
}

// ---- ANSWER ---------------------------------------------------------------------------

std::vector<Case> AnswerCases() {
    using L = std::vector<std::string>;
    // After the answer no click is read: the last snapshot is never taken.
    return {
        {"answer_after_play",
         ToGame(0, 1) + L{ClickCell(0, 0), ClickDigit(S[0][0] % 9 + 1), kClickHint, ClickCell(2, 2),
                          "click 130 598" /* the area's corner */, "snapshot a.png", kNoOp,
                          "snapshot late.png"},
         0,
         On("a.png",
            AnswerShown(0, 1) + std::vector<Check>{CellFill(0, 0, kWhite), CellFill(2, 2, kSlate)}),
         {"late.png"}},
        {"answer_hard4",
         ToGame(2, 4) + L{"click 230 622", "snapshot a.png", kNoOp, "snapshot late.png"},
         0,
         On("a.png", AnswerShown(2, 4)),
         {"late.png"}},
    };
}

// ---- Closing and bad pairs ------------------------------------------------------------

std::vector<Case> EndCases() {
    using L = std::vector<std::string>;
    return {
        {"close_on_start", {"close"}, 0, {}},
        {"close_on_level", {"click 90 400", "close"}, 0, {}},
        {"close_with_cell_selected",
         ToGame(0, 1) + L{ClickCell(0, 0), "close", "snapshot late.png"},
         0,
         {},
         {"late.png"}},
        {"close_during_flash",
         ToGame(0, 1) + L{ClickCell(0, 0), ClickDigit(4), kClickVerify, ClickCell(0, 0), "close"},
         0,
         {}},
        {"missing_solution_file",
         ToGame(1, 2) + L{"snapshot late.png"},
         255,
         {},
         {"late.png"},
         {"Medium2solved.txt"},
         "Medium2solved.txt"},
        {"missing_puzzle_file",
         ToGame(2, 3) + L{"snapshot late.png"},
         255,
         {},
         {"late.png"},
         {"Hard3.txt"},
         "Hard3.txt"},
    };
}

// ---- Registration ---------------------------------------------------------------------

class GameScript : public testing::TestWithParam<Case> {};
TEST_P(GameScript, EndsAndShowsAsExpected) { RunCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(StartScreen, GameScript, testing::ValuesIn(StartCases()), Name);
INSTANTIATE_TEST_SUITE_P(LevelScreen, GameScript, testing::ValuesIn(LevelCases()), Name);
INSTANTIATE_TEST_SUITE_P(NumberScreen, GameScript, testing::ValuesIn(NumberCases()), Name);
INSTANTIATE_TEST_SUITE_P(Pairs, GameScript, testing::ValuesIn(PairCases()), Name);
INSTANTIATE_TEST_SUITE_P(GameRegions, GameScript, testing::Values(RegionCase()), Name);
INSTANTIATE_TEST_SUITE_P(Palette, GameScript, testing::Values(PaletteCase()), Name);
INSTANTIATE_TEST_SUITE_P(Entry, GameScript, testing::ValuesIn(EntryCases()), Name);
INSTANTIATE_TEST_SUITE_P(Verify, GameScript, testing::ValuesIn(VerifyCases()), Name);
INSTANTIATE_TEST_SUITE_P(Hint, GameScript, testing::ValuesIn(HintCases()), Name);
INSTANTIATE_TEST_SUITE_P(Answer, GameScript, testing::ValuesIn(AnswerCases()), Name);
INSTANTIATE_TEST_SUITE_P(End, GameScript, testing::ValuesIn(EndCases()), Name);

}  // namespace
