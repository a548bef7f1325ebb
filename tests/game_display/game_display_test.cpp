// game_display_test.cpp: the sudoku binary in its real window under an X server (Xvfb in
// scripts/test.sh), played with real clicks through xdotool. Each step waits until the
// window's pixels show what the click should bring, read back with ImageMagick's import.
// Skips when DISPLAY is unset.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "harness.h"
#include "shell.h"

using namespace game_test;

namespace {

// A generous bound for anything to show, so a broken build fails instead of hanging.
constexpr int kPatienceMs = 20000;
// The answer is shown for 60 seconds before the game ends.
constexpr int kAnswerPatienceMs = 60000 + kPatienceMs;

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The game in its own folder of fixture puzzles, its window found by its process.
class Game {
public:
    Game() : dir_(MakeTempDir()) {
        WritePuzzles(dir_);
        pid_ = StartInWindow(dir_);
        id_ = shell("timeout 20 xdotool search --sync --onlyvisible --all --pid " +
                    std::to_string(pid_) + " --name '^Game$' | head -1");
    }
    ~Game() {
        if (status_ == kRunning && pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (!testing::Test::HasFailure()) std::system(("rm -rf '" + dir_ + "'").c_str());
    }

    const std::string& id() const { return id_; }

    // As a hand clicks: the pointer comes to rest before the press, and the release follows
    // 50 ms later. The pause after the move matters: while the canvas believes the button
    // is down (a release it dropped as stale never reset that), a move is taken as a drag,
    // and a press arriving right behind it is dropped as stale by the next wait.
    void Click(int x, int y) {
        shell("xdotool mousemove --window " + id_ + " " + std::to_string(x) + " " +
              std::to_string(y) + " sleep 0.2 mousedown 1 sleep 0.05 mouseup 1");
    }

    // Empty once the window shows all of checks; else what it still shows wrong.
    std::string WaitFor(const std::vector<Check>& checks) {
        const std::string shot = dir_ + "/shot.png";
        std::string wrong;
        for (int waited = 0; waited < kPatienceMs; waited += 50) {
            wrong.clear();
            Image img;
            if (!shell("import -window " + id_ + " png:'" + shot + "' 2>&1").empty() ||
                !img.Load(shot, &wrong)) {
                wrong = "cannot read the window back: " + wrong;
            } else {
                for (const Check& c : checks) {
                    const std::string w = c(img);
                    if (!w.empty()) wrong += w + "\n";
                }
                if (wrong.empty()) return "";
            }
            Sleep(50);
        }
        return wrong;
    }

    // The exit status as the shell sees it, or kRunning when the game does not end.
    int ExitStatus(int patienceMs = kPatienceMs) {
        for (int waited = 0; status_ == kRunning && waited < patienceMs; waited += 20) {
            int raw = 0;
            if (waitpid(pid_, &raw, WNOHANG) == pid_)
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            else
                Sleep(20);
        }
        return status_;
    }

    std::string ErrorOutput() const {
        std::ifstream in(dir_ + "/stderr.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static constexpr int kRunning = -1000;

private:
    std::string dir_;
    pid_t pid_ = -1;
    std::string id_;
    int status_ = kRunning;
};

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
