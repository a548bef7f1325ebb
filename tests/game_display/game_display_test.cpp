// game_display_test.cpp: the sudokan binary in its real window under an X server (Xvfb in
// scripts/test.sh), played with real clicks through xdotool. Each step waits until the
// window's pixels show what the click should bring, read back with ImageMagick's import.
// Skips when DISPLAY is unset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "window_game.h"

using namespace game_test;

namespace {

// The answer is shown for 60 seconds before the game ends.
constexpr int kAnswerPatienceMs = 60000 + kPatienceMs;

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under Xvfb";
        game_ = std::make_unique<Game>();
        ASSERT_FALSE(game_->id().empty()) << "the window did not appear\n" << game_->ErrorOutput();
        ASSERT_EQ(game_->WaitFor(Shows(Screen::Start)), "");
    }

    // Newgame, Easy, box 1.
    void ToGame() {
        game_->Click(90, 400);
        ASSERT_EQ(game_->WaitFor(Shows(Screen::Level)), "");
        game_->Click(180, 250);
        ASSERT_EQ(game_->WaitFor(Shows(Screen::Number)), "");
        game_->Click(40, 300);
        std::vector<Check> game = Shows(Screen::Game), loaded = Loaded(0, 1);
        game.insert(game.end(), loaded.begin(), loaded.end());
        ASSERT_EQ(game_->WaitFor(game), "");
    }

    std::unique_ptr<Game> game_;
};

TEST_F(RealWindow, WholeGameEndsWithZeroAfterTheAnswer) {
    ASSERT_NO_FATAL_FAILURE(ToGame());
    Game& g = *game_;
    const Grid& s = Solution();

    // [1][1]'s solution digit is valid; its outline is the last thing a deselect draws.
    const int d = s[1][1];
    g.Click(CellCx(1), CellCy(1));
    ASSERT_EQ(g.WaitFor({CellFill(1, 1, kYellow)}), "") << "selected";
    g.Click(380, 40 * d + 20);
    ASSERT_EQ(
        g.WaitFor({CellFill(1, 1, kWhite), CellOutline(1, 1, kSlate), Digit(1, 1, d, kBlack)}), "")
        << d << " entered";

    // The flash lasts a second; the button's black outline is drawn last after it.
    g.Click(180, 400);
    ASSERT_EQ(g.WaitFor({ButtonFill(180, 400, kSlate)}), "") << "VERIFY armed";
    g.Click(CellCx(1), CellCy(1));
    EXPECT_EQ(g.WaitFor({CellFill(1, 1, kGreen)}), "") << "green flash";
    ASSERT_EQ(g.WaitFor({CellFill(1, 1, kWhite), CellOutline(1, 1, kSlate),
                         ButtonFill(180, 400, kWhite), ButtonOutline(180, 400, kBlack)}),
              "")
        << "flash over";

    g.Click(180, 440);
    ASSERT_EQ(g.WaitFor({ButtonFill(180, 440, kSlate)}), "") << "Hint armed";
    g.Click(CellCx(2), CellCy(2));
    ASSERT_EQ(g.WaitFor({CellFill(2, 2, kSlate), Digit(2, 2, s[2][2], kBlack),
                         ButtonFill(180, 440, kWhite), ButtonOutline(180, 440, kBlack)}),
              "")
        << "hinted";

    g.Click(180, 610);
    ASSERT_EQ(g.WaitFor(AnswerShown(0, 1)), "") << "answer";
    EXPECT_EQ(g.ExitStatus(kAnswerPatienceMs), 0);
    EXPECT_EQ(g.ErrorOutput(), "");
}

TEST_F(RealWindow, QuitEndsWithMinusOne) {
    game_->Click(270, 400);
    EXPECT_EQ(game_->ExitStatus(), 255);
    EXPECT_EQ(game_->ErrorOutput(), "");
}

// A close request as a window manager sends it, while a cell is selected.
TEST_F(RealWindow, ClosedMidGameEndsWithZero) {
    ASSERT_NO_FATAL_FAILURE(ToGame());
    game_->Click(CellCx(0), CellCy(0));
    ASSERT_EQ(game_->WaitFor({CellFill(0, 0, kYellow)}), "");
    shell(std::string(X_CLOSE_REQUEST) + " " + game_->id());
    EXPECT_EQ(game_->ExitStatus(), 0);
    EXPECT_EQ(game_->ErrorOutput(), "");
}

}  // namespace
