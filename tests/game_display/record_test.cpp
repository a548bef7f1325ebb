// record_test.cpp: a session played in the real window while BGI_RECORD records it, then
// replayed headless from the recording: the replay's last page must equal, pixel for
// pixel, the window as the player left it, and the replay must take each input where the
// window session took it (its own recording is the same). The game is played with
// xdotool, a click included that lands while the game flashes a cell and is dropped as
// stale. Skips when DISPLAY is unset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "window_game.h"

using namespace game_test;

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Empty when a and b are the same picture; else how they differ.
std::string Compare(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return "sizes differ: " + std::to_string(a.width()) + " x " + std::to_string(a.height()) +
               " and " + std::to_string(b.width()) + " x " + std::to_string(b.height());
    int differ = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.At(x, y) == b.At(x, y)) && differ++ == 0)
                first = "first at (" + std::to_string(x) + ", " + std::to_string(y) +
                        "): " + Describe(a.At(x, y)) + " and " + Describe(b.At(x, y));
    return differ ? std::to_string(differ) + " pixels differ, " + first : "";
}

TEST(Recording, RealSessionReplaysHeadlessToTheSamePixels) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under Xvfb";
    const std::string recordDir = MakeTempDir();
    const std::string record = recordDir + "/session.txt";
    setenv("BGI_RECORD", record.c_str(), 1);
    Game g;
    unsetenv("BGI_RECORD");
    ASSERT_FALSE(g.id().empty()) << "the window did not appear\n" << g.ErrorOutput();
    ASSERT_EQ(g.WaitFor(Shows(Screen::Start)), "");

    // Newgame, Easy, box 1; a digit into [1][1].
    g.Click(90, 400);
    ASSERT_EQ(g.WaitFor(Shows(Screen::Level)), "");
    g.Click(180, 250);
    ASSERT_EQ(g.WaitFor(Shows(Screen::Number)), "");
    g.Click(40, 300);
    ASSERT_EQ(g.WaitFor(Loaded(0, 1)), "");
    const int d = Solution()[1][1];
    g.Click(CellCx(1), CellCy(1));
    ASSERT_EQ(g.WaitFor({CellFill(1, 1, kYellow)}), "");
    g.Click(380, 40 * d + 20);
    ASSERT_EQ(g.WaitFor({Digit(1, 1, d, kBlack)}), "");

    // A hint into [2][2].
    g.Click(180, 440);
    ASSERT_EQ(g.WaitFor({ButtonFill(180, 440, kSlate)}), "");
    g.Click(CellCx(2), CellCy(2));
    ASSERT_EQ(g.WaitFor({Digit(2, 2, Solution()[2][2], kBlack), ButtonOutline(180, 440, kBlack)}),
              "");

    // VERIFY [1][1], and at once a click on [0][0] while the second-long flash lasts: the
    // game drops it as stale, so [0][0] is not selected when the session ends.
    g.Click(180, 400);
    ASSERT_EQ(g.WaitFor({ButtonFill(180, 400, kSlate)}), "");
    g.Click(CellCx(1), CellCy(1));
    g.Click(CellCx(0), CellCy(0));
    ASSERT_EQ(g.WaitFor({CellFill(1, 1, kWhite), ButtonOutline(180, 400, kBlack)}), "");
    Sleep(300);
    ASSERT_EQ(g.WaitFor({CellFill(0, 0, kWhite)}), "") << "the click in the flash was taken";
    Sleep(1000);
    Image real;
    std::string error;
    ASSERT_TRUE(g.Shoot(real, &error)) << error;
    shell(std::string(X_CLOSE_REQUEST) + " " + g.id());
    ASSERT_EQ(g.ExitStatus(), 0);

    // The recording ends with the close; the replay takes its snapshot at its place.
    std::vector<std::string> lines = ReadLines(record);
    const std::string close = " close";
    ASSERT_FALSE(lines.empty());
    ASSERT_GT(lines.back().size(), close.size());
    ASSERT_EQ(lines.back().substr(lines.back().size() - close.size()), close);
    lines.back().replace(lines.back().size() - close.size(), close.size(), " snapshot replay.png");
    lines.push_back("close");
    // Recorded itself, the replay must take the same input at the same places; the last
    // line differs, as the replay's close comes where its script runs out.
    const std::string rerecord = recordDir + "/replayed.txt";
    setenv("BGI_RECORD", rerecord.c_str(), 1);
    const Outcome replay = RunScript(g.dir(), lines);
    unsetenv("BGI_RECORD");
    ASSERT_EQ(replay.status, 0) << replay.err;
    std::vector<std::string> taken = ReadLines(record), retaken = ReadLines(rerecord);
    ASSERT_FALSE(retaken.empty());
    taken.pop_back();
    retaken.pop_back();
    EXPECT_EQ(retaken, taken);
    ASSERT_EQ(replay.err, "");
    Image replayed;
    ASSERT_TRUE(replayed.Load(g.dir() + "/replay.png", &error)) << error;
    EXPECT_EQ(Compare(real, replayed), "") << "recording: " << record;
    if (!testing::Test::HasFailure()) std::system(("rm -rf '" + recordDir + "'").c_str());
}

}  // namespace
