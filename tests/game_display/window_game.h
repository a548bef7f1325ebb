// window_game.h: the sudokan binary in its real window for the display tests: started in a
// folder of fixture puzzles, its window found by its process, clicked with xdotool and
// read back with ImageMagick's import.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"
#include "shell.h"

namespace game_test {

// A generous bound for anything to show, so a broken build fails instead of hanging.
inline constexpr int kPatienceMs = 20000;
inline void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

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
    const std::string& dir() const { return dir_; }

    // As a hand clicks: the pointer comes to rest before the press, and the release follows
    // 50 ms later. The pause after the move matters: while the canvas believes the button
    // is down (a release it dropped as stale never reset that), a move is taken as a drag,
    // and a press arriving right behind it is dropped as stale by the next wait.
    void Click(int x, int y) {
        shell("xdotool mousemove --window " + id_ + " " + std::to_string(x) + " " +
              std::to_string(y) + " sleep 0.2 mousedown 1 sleep 0.05 mouseup 1");
    }

    // The window's pixels as they are now; false with *error saying why when unreadable.
    bool Shoot(Image& img, std::string* error) const {
        const std::string shot = dir_ + "/shot.png";
        if (!shell("import -window " + id_ + " png:'" + shot + "' 2>&1").empty() ||
            !img.Load(shot, error)) {
            *error = "cannot read the window back: " + *error;
            return false;
        }
        return true;
    }

    // Empty once the window shows all of checks; else what it still shows wrong.
    std::string WaitFor(const std::vector<Check>& checks) {
        std::string wrong;
        for (int waited = 0; waited < kPatienceMs; waited += 50) {
            wrong.clear();
            Image img;
            if (Shoot(img, &wrong)) {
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

}  // namespace game_test
