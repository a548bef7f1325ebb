// window_test.cpp: the real SDL window under an X server (Xvfb in scripts/test.sh). Each
// test starts window_probe, finds its window with xdotool, and clicks, resizes, reads
// the screen back or asks the window to close; the probe reports the presses it takes from the
// queue. NoDisplay runs the probe where no display can be opened, and initgraph there in
// this process.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <spritecanvas/graphics.h>
#include "shell.h"

namespace {

// A generous bound for anything to happen, so a broken build fails instead of hanging.
constexpr int kPatienceMs = 20000;

// The probe as a child process: its standard output through a pipe, its standard error
// into a file.
class Probe {
public:
    Probe(const std::string& title, const std::string& env) {
        err_path_ = "/tmp/bgi_window_probe_err_" + std::to_string(getpid()) + "_" + title;
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            std::string cmd = "exec env -u WAYLAND_DISPLAY " + env + " " + WINDOW_PROBE + " '" +
                              title + "' 2>'" + err_path_ + "'";
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
    }
    ~Probe() {
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
        std::remove(err_path_.c_str());
    }

    // The next line of output, or "" when none comes (closed, or no patience left).
    std::string line() {
        std::string s;
        for (char c; s.empty() || s.back() != '\n';) {
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, kPatienceMs) <= 0 || read(out_, &c, 1) != 1) return "";
            s += c;
        }
        s.pop_back();
        return s;
    }

    // The exit status, or -1 if the probe does not end (it is then killed).
    int exit_status() {
        for (int waited = 0; status_ < 0 && waited < kPatienceMs; waited += 10) {
            int raw = 0;
            if (waitpid(pid_, &raw, WNOHANG) == pid_) {
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return status_;
    }

    std::string error_output() {
        std::ifstream in(err_path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
    std::string err_path_;
};

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under Xvfb";
        title_ = "bgi-probe-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        probe_ = std::make_unique<Probe>(title_, "");
        ASSERT_EQ(probe_->line(), "ready") << probe_->error_output();
        id_ = shell("timeout 20 xdotool search --sync --onlyvisible --name '^" + title_ + "$'");
        ASSERT_FALSE(id_.empty()) << "the window did not appear";
    }

    // Clicks at window point (x, y) with the real pointer.
    void click(int x, int y) {
        shell("xdotool mousemove --window " + id_ + " " + std::to_string(x) + " " +
              std::to_string(y) + " click 1");
    }
    void resize(int w, int h) {
        shell("xdotool windowsize --sync " + id_ + " " + std::to_string(w) + " " +
              std::to_string(h));
    }
    // The screen's colour at window point (x, y) as "r,g,b", once it shows want (or
    // whatever it shows when patience runs out).
    std::string colour_at(int x, int y, const std::string& want) {
        std::string got;
        for (int waited = 0; waited < kPatienceMs; waited += 50) {
            const std::vector<std::string> shown = colours_in(x, y, 1, 1);
            got = shown.empty() ? "" : shown[0];
            if (got == want) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return got;
    }
    // The screen's colours in the window's rectangle at (x, y), w x h, row by row.
    std::vector<std::string> colours_in(int x, int y, int w, int h) {
        std::istringstream lines(
            shell("import -window " + id_ + " -crop " + std::to_string(w) + "x" +
                  std::to_string(h) + "+" + std::to_string(x) + "+" + std::to_string(y) +
                  " -depth 8 txt:- | sed -n '2,$p' | "
                  "sed -E 's/^[^(]*\\(([0-9]+),([0-9]+),([0-9]+).*/\\1,\\2,\\3/'"));
        std::vector<std::string> colours;
        for (std::string line; std::getline(lines, line);) colours.push_back(line);
        return colours;
    }

    std::string title_, id_;
    std::unique_ptr<Probe> probe_;
};

const std::string kBlue = "0,128,255", kBlack = "0,0,0", kWhite = "255,255,255";

TEST_F(RealWindow, ShowsPageZeroAndQueuesTheClickedPixel) {
    EXPECT_EQ(colour_at(10, 10, kBlue), kBlue);
    EXPECT_EQ(colour_at(199, 149, kBlue), kBlue);
    // Quick clicks one after another: every press is queued.
    const int points[][2] = {{50, 60}, {0, 0},    {199, 149}, {123, 7},  {1, 148},
                             {198, 1}, {100, 75}, {100, 76},  {101, 75}, {7, 123}};
    for (const auto& p : points) {
        click(p[0], p[1]);
        EXPECT_EQ(probe_->line(),
                  "press " + std::to_string(p[0]) + " " + std::to_string(p[1]) + " 200 150");
    }
}

// After a resize the picture is scaled with its aspect kept and centred; clicks map back
// to the same drawing-area pixel, clicks on the bars are no clicks, and the outer size is
// the new one.
struct ResizeCase {
    int w, h;          // new outer size
    int bar_x, bar_y;  // a point on a bar (ignored), or -1
    int x, y;          // a window point on the picture
    int px, py;        // the drawing-area pixel under it
};

const ResizeCase kResizeCases[] = {
    {400, 450, 100, 20, 100, 155, 50, 40},    // scale 2, bars above and below (75 px)
    {600, 150, 100, 75, 250, 30, 50, 30},     // scale 1, bars left and right (200 px)
    {300, 300, 150, 10, 150, 187, 100, 100},  // scale 1.5, picture 300 x 225 at y 37
    {100, 75, -1, -1, 99, 74, 198, 148},      // scale 0.5, no bars
    {200, 150, -1, -1, 50, 60, 50, 60},       // back to the drawing-area size
};

TEST_F(RealWindow, ResizedWindowMapsClicksBack) {
    for (const ResizeCase& c : kResizeCases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        resize(c.w, c.h);
        if (c.bar_x >= 0) {
            EXPECT_EQ(colour_at(c.bar_x, c.bar_y, kBlack), kBlack);
            click(c.bar_x, c.bar_y);
        }
        EXPECT_EQ(colour_at(c.x, c.y, kBlue), kBlue);
        click(c.x, c.y);
        EXPECT_EQ(probe_->line(), "press " + std::to_string(c.px) + " " + std::to_string(c.py) +
                                      " " + std::to_string(c.w) + " " + std::to_string(c.h));
    }
}

// The probe's page: blue with a white block at (120, 0)-(179, 59).
std::string PageColour(int x, int y) { return x >= 120 && x < 180 && y < 60 ? kWhite : kBlue; }

// At twice the size every page pixel is a crisp 2 x 2 block: the screen holds exactly the
// page's colours, and the block's edges fall between the same pixels as on the page.
TEST_F(RealWindow, WholeScaleIsCrisp) {
    resize(400, 300);
    ASSERT_EQ(colour_at(300, 60, kWhite), kWhite) << "the picture was not scaled";
    const int left = 230, top = 100, w = 140, h = 30;  // across both sides and the bottom
    const std::vector<std::string> shown = colours_in(left, top, w, h);
    ASSERT_EQ(shown.size(), static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(shown[y * w + x], PageColour((left + x) / 2, (top + y) / 2))
                << "window pixel " << left + x << ", " << top + y;
}

// At one and a half times the size the picture is smoothed: colours between blue and white
// show along the block's sides, while the block's middle and the blue around it stay pure.
TEST_F(RealWindow, FractionalScaleIsSmooth) {
    resize(300, 225);
    ASSERT_EQ(colour_at(225, 45, kWhite), kWhite) << "the picture was not scaled";
    const int left = 160, y = 45, w = 130;  // page x 106 to 192, the block from 180 to 270
    const std::vector<std::string> shown = colours_in(left, y, w, 1);
    ASSERT_EQ(shown.size(), static_cast<size_t>(w));
    EXPECT_EQ(shown.front(), kBlue);
    EXPECT_EQ(shown[225 - left], kWhite);
    EXPECT_EQ(shown.back(), kBlue);
    // Between blue (0, 128, 255) and white: only red and green change, together.
    auto between = [](const std::string& c) {
        int r = -1, g = -1, b = -1;
        std::sscanf(c.c_str(), "%d,%d,%d", &r, &g, &b);
        return r > 0 && r < 255 && g > 128 && g < 255 && b == 255;
    };
    for (int edge : {180, 270}) {
        bool smooth = false;
        for (int x = edge - 3; x <= edge + 3; ++x) smooth = smooth || between(shown[x - left]);
        EXPECT_TRUE(smooth) << "no colour between blue and white at window x " << edge;
    }
}

// A window manager keeps the window from shrinking below a quarter of its size: the
// window asks for it in its size hints.
TEST_F(RealWindow, AsksForAMinimumSize) {
    EXPECT_NE(shell("xprop -id " + id_ + " WM_NORMAL_HINTS").find("minimum size: 50 by 37"),
              std::string::npos);
}

// Keys typed into the focused window: printable ones as their characters, Enter,
// Backspace, Escape and Tab as their control codes; other keys are not reported.
TEST_F(RealWindow, KeysArriveAsTheirCodes) {
    const struct {
        const char* typed;  // xdotool key names
        int code;
    } keys[] = {{"a", 'a'},       {"shift+a", 'A'}, {"7", '7'},        {"space", ' '},
                {"shift+1", '!'}, {"Return", 13},   {"KP_Enter", 13},  {"BackSpace", 8},
                {"Escape", 27},   {"Tab", 9},       {"Left F1 z", 'z'}};
    shell("xdotool windowfocus --sync " + id_);
    for (const auto& k : keys) {
        shell(std::string("xdotool key ") + k.typed);
        EXPECT_EQ(probe_->line(), "key " + std::to_string(k.code)) << k.typed;
    }
}

// The window shows the visual page through the palette: a palette change or a new visual
// page shows anew every pixel, and a block put after it (putimage uploads only its own
// rectangle) shows through the palette too.
TEST_F(RealWindow, ShowsTheVisualPageThroughThePalette) {
    const std::string kDarkBlue = "0,0,128", kGreen = "0,128,0", kYellow = "255,255,0";
    shell("xdotool windowfocus --sync " + id_);
    shell("xdotool key p");
    ASSERT_EQ(probe_->line(), "key 112");
    EXPECT_EQ(colour_at(30, 120, kDarkBlue), kDarkBlue);
    EXPECT_EQ(colour_at(75, 105, kDarkBlue), kDarkBlue);
    EXPECT_EQ(colour_at(150, 30, kWhite), kWhite);
    shell("xdotool key v");
    ASSERT_EQ(probe_->line(), "key 118");
    EXPECT_EQ(colour_at(105, 105, kYellow), kYellow);
    EXPECT_EQ(colour_at(150, 30, kGreen), kGreen);
    EXPECT_EQ(colour_at(0, 0, kGreen), kGreen);
}

TEST_F(RealWindow, CloseRequestEndsTheProgramWithZero) {
    shell(std::string(X_CLOSE_REQUEST) + " " + id_);
    EXPECT_EQ(probe_->exit_status(), 0);
    EXPECT_EQ(probe_->line(), "") << "nothing after the close";
    EXPECT_EQ(probe_->error_output(), "");
}

// A display no X server serves, not even the display tests' own (xvfb-run -a takes the
// first free number from 99 up).
constexpr const char* kNoServer = ":65001";

// With no display the program says so in one line on standard error and ends with 1.
TEST(NoDisplay, OneLineAndStatusOne) {
    const std::string no_server = std::string("DISPLAY=") + kNoServer;
    const char* envs[] = {no_server.c_str(), "-u DISPLAY"};
    for (const char* env : envs) {
        SCOPED_TRACE(env);
        Probe probe("no-display", env);
        EXPECT_EQ(probe.line(), "") << "the program must not run on";
        EXPECT_EQ(probe.exit_status(), 1);
        std::string err = probe.error_output();
        EXPECT_EQ(err.rfind("bgi: no display could be opened", 0), 0u) << err;
        EXPECT_NE(err.find("Xvfb"), std::string::npos) << err;
        EXPECT_NE(err.find("BGI_HEADLESS=1"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

// initgraph with no display fails as the classic one did with no graphics hardware, and
// the program goes on: grNotDetected, a one-line message with the cause and the way out,
// and no graphics open.
TEST(NoDisplay, InitgraphReportsNotDetected) {
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("BGI_HEADLESS");
    unsetenv("SDL_VIDEODRIVER");
    const struct {
        const char* display;
        const char* cause;
    } cases[] = {{nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"}, {kNoServer, "x11: "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display ? c.display : "no DISPLAY");
        if (c.display)
            setenv("DISPLAY", c.display, 1);
        else
            unsetenv("DISPLAY");
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        EXPECT_EQ(driver, grNotDetected);
        EXPECT_EQ(graphresult(), grNotDetected);
        EXPECT_EQ(graphresult(), grOk);
        const std::string message = grapherrormsg(grNotDetected);
        EXPECT_EQ(message.rfind("Graphics hardware not detected: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.cause), std::string::npos) << message;
        EXPECT_NE(message.find("xvfb-run"), std::string::npos) << message;
        EXPECT_NE(message.find("BGI_HEADLESS=1"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_EQ(getmaxx(), 0) << "no graphics are open";
        putpixel(0, 0, WHITE);
        EXPECT_EQ(graphresult(), grNoInitGraph);
    }
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace
