// window_end_test.cpp: every way the sudokan window can end from outside, in a real window
// under an X server: a close request (WM_DELETE_WINDOW, as a window manager's close button
// sends it) at random moments, the window destroyed or its client killed by another X
// client, and the X server itself going away. The game's window is the first one its
// process shows, as a tool that finds windows by process finds it. Reads the window back
// with XGetImage and clicks with xdotool. Skips when DISPLAY is unset.
//
// BGI_CLOSE_REQUESTS=N sets the number of random close requests (200 by default),
// BGI_CLOSE_SEED=S replays a run. Every run prints how many requests were honoured within
// the second, slow or lost; a failure names the seed, the moment and the delay.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <thread>

#include "harness.h"
#include "shell.h"

// Last: Xlib defines macros (None, Bool, Status) that other headers use as names.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
// clang-format on

using namespace game_test;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kPatienceMs = 20000;  // for anything to show, so a broken build fails
constexpr int kCloseMs = 1000;      // a close that takes longer is slow: counted, no fault
constexpr int kLostMs = 30000;      // a close that has not ended the game by then is lost
constexpr int kMaxLost = 3;         // lost closes before a run stops sending more

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The machine's load averages over 1, 5 and 15 minutes, as /proc/loadavg gives them.
std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// A connection of the test's own to the X server.
class X {
public:
    // Windows come and go under the test's feet (the game's own, or SDL's short-lived
    // probes): a request on one that is gone fails harmlessly instead of ending the test.
    // Every top-level window's creation is heard, so one that lives a few milliseconds
    // is seen too.
    explicit X(const char* display = nullptr) : d_(XOpenDisplay(display)) {
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        if (d_) XSelectInput(d_, DefaultRootWindow(d_), SubstructureNotifyMask);
    }
    ~X() {
        if (d_) XCloseDisplay(d_);
    }
    X(const X&) = delete;
    X& operator=(const X&) = delete;
    Display* get() const { return d_; }

    // Forgets the windows heard of so far, before a new game starts.
    void Forget() { XSync(d_, True); }

    // The first top-level window that process pid shows other clients (its _NET_WM_PID
    // set), heard as it is made or named rather than polled for: what a tool that finds
    // windows by process (xdotool search --pid) may find first. 0 when none in time.
    ::Window FirstWindowOf(pid_t pid, int patience_ms) {
        const Atom pid_atom = XInternAtom(d_, "_NET_WM_PID", False);
        const auto start = Clock::now();
        while (Clock::now() - start < std::chrono::milliseconds(patience_ms)) {
            while (XPending(d_)) {
                XEvent e;
                XNextEvent(d_, &e);
                ::Window w = 0;
                if (e.type == CreateNotify && e.xcreatewindow.parent == DefaultRootWindow(d_)) {
                    w = e.xcreatewindow.window;
                    // Selected before the pid is read: set later, it comes as an event.
                    XSelectInput(d_, w, PropertyChangeMask);
                } else if (e.type == PropertyNotify && e.xproperty.atom == pid_atom) {
                    w = e.xproperty.window;
                }
                if (w && Pid(w) == pid) return w;
            }
            pollfd connection{ConnectionNumber(d_), POLLIN, 0};
            poll(&connection, 1, 10);
        }
        return 0;
    }

    bool Read(::Window w, Image& img) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d_, w, &a)) return false;
        XImage* xi = XGetImage(d_, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
        if (!xi) return false;
        std::vector<unsigned char> rgb;
        rgb.reserve(static_cast<size_t>(a.width) * a.height * 3);
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const unsigned long p = XGetPixel(xi, x, y);
                rgb.insert(rgb.end(),
                           {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                            static_cast<unsigned char>(p)});
            }
        XDestroyImage(xi);
        img.Assign(a.width, a.height, std::move(rgb));
        return true;
    }

    void RequestClose(::Window w) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d_, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(d_, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d_, w, False, NoEventMask, &e);
        XSync(d_, False);
    }
    void Destroy(::Window w) {
        XDestroyWindow(d_, w);
        XSync(d_, False);
    }
    void KillClient(::Window w) {
        XKillClient(d_, w);
        XSync(d_, False);
    }

private:
    long Pid(::Window w) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(d_, w, XInternAtom(d_, "_NET_WM_PID", False), 0, 1, False,
                               XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
            data && count == 1 && format == 32)
            pid = *reinterpret_cast<long*>(data);
        if (data) XFree(data);
        return pid;
    }
    Display* d_;
};

// The game in a folder of fixture puzzles, on the display named by DISPLAY.
class Game {
public:
    explicit Game(X& x) : x_(x), dir_(MakeTempDir()) {
        WritePuzzles(dir_);
        x_.Forget();
        pid_ = StartInWindow(dir_);
        id_ = x_.FirstWindowOf(pid_, kPatienceMs);
    }
    ~Game() {
        if (Running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }

    ::Window id() const { return id_; }

    // As a hand clicks: the pointer rests before the press, the release follows 50 ms on.
    void Click(int x, int y) {
        shell("xdotool mousemove --window " + std::to_string(id_) + " " + std::to_string(x) + " " +
              std::to_string(y) + " sleep 0.2 mousedown 1 sleep 0.05 mouseup 1");
    }

    // As a script clicks (xdotool click): no pause. Empty, or what went wrong, such as
    // a window that is gone.
    std::string QuickClick(int x, int y) {
        return shell("xdotool mousemove --window " + std::to_string(id_) + " " + std::to_string(x) +
                     " " + std::to_string(y) + " click 1 2>&1");
    }

    // Clicks until the window shows checks: a click that comes before the game waits for
    // it is dropped as stale, which a busy machine makes happen now and then.
    bool ClickUntil(int x, int y, const std::vector<Check>& checks) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            Click(x, y);
            if (WaitFor(checks, kPatienceMs / 4)) return true;
        }
        return false;
    }

    bool WaitFor(const std::vector<Check>& checks, int patience_ms = kPatienceMs) {
        for (int waited = 0; waited < patience_ms && Running(); waited += 10) {
            Image img;
            bool all = x_.Read(id_, img);
            for (size_t i = 0; all && i < checks.size(); ++i) all = checks[i](img).empty();
            if (all) return true;
            Sleep(10);
        }
        return false;
    }

    // Milliseconds from start until the game ends, at most patience_ms (then -1).
    int MsToEnd(int patience_ms, Clock::time_point start = Clock::now()) {
        while (Running()) {
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            if (ms.count() > patience_ms) return -1;
            Sleep(2);
        }
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    }
    int status() const { return status_; }
    // For a failure's message: whether the game still runs, or how it ended.
    std::string State() {
        return Running() ? "the game still running"
                         : "the game ended with status " + std::to_string(status_);
    }
    std::string ErrorOutput() const {
        std::ifstream in(dir_ + "/stderr.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    bool Running() {
        if (status_ != kRunning) return false;
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) != pid_) return true;
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return false;
    }
    static constexpr int kRunning = -1000;
    X& x_;
    std::string dir_;
    pid_t pid_ = -1;
    ::Window id_ = 0;
    int status_ = kRunning;
};

// The moments a close can come at, in the order a game reaches them. Early and Clicked
// come as soon as a script that found the window by process would send them: 300 ms after
// the window appears, before anything may show, with a level and a number clicked 250 ms
// apart for Clicked, which starts building the game screen.
enum class Moment { Early, Clicked, Start, Level, Number, Building, Game, Flash, Answer };
const char* Name(Moment m) {
    static const char* names[] = {"window's first moments",
                                  "clicks on a level and a number",
                                  "start screen",
                                  "level screen",
                                  "number screen",
                                  "building the game screen",
                                  "game screen",
                                  "verify flash",
                                  "answer"};
    return names[static_cast<int>(m)];
}

// Plays up to moment m and returns once the game is in it, or false if a screen did not
// show. Moments inside something that lasts (the build, the flash, the answer) begin at
// the click that starts it; the caller waits a random part of it.
bool PlayTo(Game& g, Moment m) {
    if (m == Moment::Early || m == Moment::Clicked) {
        Sleep(300);
        if (m == Moment::Early) return true;
        const std::string level = g.QuickClick(90, 400);
        Sleep(250);
        const std::string number = g.QuickClick(180, 350);
        EXPECT_EQ(level + number, "") << "a click sent to the game's window was refused";
        return true;
    }
    if (!g.WaitFor(Shows(game_test::Screen::Start))) return false;
    if (m == Moment::Start) return true;
    if (!g.ClickUntil(90, 400, Shows(game_test::Screen::Level))) return false;
    if (m == Moment::Level) return true;
    if (!g.ClickUntil(180, 250, Shows(game_test::Screen::Number))) return false;
    if (m == Moment::Number) return true;
    if (m == Moment::Building) {
        g.Click(40, 300);
        return true;
    }
    std::vector<Check> game = Shows(game_test::Screen::Game), loaded = Loaded(0, 1);
    game.insert(game.end(), loaded.begin(), loaded.end());
    if (!g.ClickUntil(40, 300, game)) return false;
    if (m == Moment::Game) return true;
    if (m == Moment::Answer) {
        g.Click(180, 610);
        return true;
    }
    const int d = Solution()[1][1];
    if (!g.ClickUntil(CellCx(1), CellCy(1), {CellFill(1, 1, kYellow)})) return false;
    if (!g.ClickUntil(380, 40 * d + 20, {Digit(1, 1, d, kBlack)})) return false;
    if (!g.ClickUntil(180, 400, {ButtonFill(180, 400, kSlate)})) return false;
    g.Click(CellCx(1), CellCy(1));
    return true;
}

class RealWindowEnd : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under Xvfb";
        ASSERT_TRUE(x_.get()) << "cannot open the display";
    }
    X x_;
};

// Every close request ends the game with status 0, at whatever moment it comes. Moments
// are drawn at random, the cheap ones more often; the delay after reaching a moment is
// random too (within the build, the 1-second flash, the first 2 s of the answer). A
// request that has not ended the game 30 s after it was lost, and fails; one that took
// over a second was slow, which a busy machine makes happen: counted and printed with the
// load average, no fault. After a few lost ones the run stops.
TEST_F(RealWindowEnd, EveryCloseRequestEndsTheGame) {
    const char* n_env = std::getenv("BGI_CLOSE_REQUESTS");
    const char* seed_env = std::getenv("BGI_CLOSE_SEED");
    const int n = n_env ? std::atoi(n_env) : 200;
    const unsigned seed = seed_env ? static_cast<unsigned>(std::atoi(seed_env))
                                   : static_cast<unsigned>(std::random_device{}());
    std::mt19937 rng(seed);
    // Weights per moment, and the longest random delay after reaching it (ms).
    const struct {
        Moment moment;
        int weight, max_delay;
    } moments[] = {{Moment::Early, 5, 900}, {Moment::Clicked, 5, 900}, {Moment::Start, 4, 300},
                   {Moment::Level, 2, 300}, {Moment::Number, 2, 300},  {Moment::Building, 3, 400},
                   {Moment::Game, 2, 300},  {Moment::Flash, 1, 1000},  {Moment::Answer, 2, 2000}};
    std::vector<int> weights;
    for (const auto& m : moments) weights.push_back(m.weight);
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    std::map<Moment, int> tried;
    std::string failures, slow_ones;
    int sent = 0, honoured = 0, slow = 0, lost = 0, slowest = 0;
    for (int i = 0; i < n && lost < kMaxLost; ++i) {
        const auto& m = moments[pick(rng)];
        const int delay = std::uniform_int_distribution<int>(0, m.max_delay)(rng);
        const std::string what = "request " + std::to_string(i) + " at the " + Name(m.moment) +
                                 " + " + std::to_string(delay) + " ms: ";
        Game g(x_);
        if (g.id() == 0) {
            failures += "the window did not appear (" + g.State() + ", load average " +
                        LoadAverage() + ")\n" + g.ErrorOutput();
            break;
        }
        if (!PlayTo(g, m.moment)) {
            failures += std::string("did not reach the ") + Name(m.moment) + "\n";
            break;
        }
        Sleep(delay);
        const auto request = Clock::now();
        x_.RequestClose(g.id());
        ++sent;
        ++tried[m.moment];
        const std::string load = LoadAverage();
        const int ms = g.MsToEnd(kLostMs, request);
        if (ms < 0) {
            ++lost;
            failures += what + "lost: still running " + std::to_string(kLostMs / 1000) +
                        " s after it (load average " + load + ")\n";
            continue;
        }
        slowest = std::max(slowest, ms);
        if (ms <= kCloseMs) {
            ++honoured;
        } else {
            ++slow;
            slow_ones += what + "slow: " + std::to_string(ms) + " ms (load average " + load + ")\n";
        }
        if (g.status() != 0 || !g.ErrorOutput().empty())
            failures +=
                what + "status " + std::to_string(g.status()) + " " + g.ErrorOutput() + "\n";
    }
    if (lost >= kMaxLost) failures += "stopped after " + std::to_string(sent) + " requests\n";
    std::string tally;
    for (const auto& [moment, count] : tried)
        tally += std::string(Name(moment)) + " " + std::to_string(count) + ", ";
    std::printf(
        "%s%d close requests (seed %u): %swithin %d ms %d, slow %d, lost %d, slowest %d ms\n",
        slow_ones.c_str(), sent, seed, tally.c_str(), kCloseMs, honoured, slow, lost, slowest);
    EXPECT_EQ(failures, "") << "seed " << seed;
}

// The window destroyed by another client, or its client killed (xdotool windowclose,
// windowkill, xkill -id): a close, status 0, at any moment.
TEST_F(RealWindowEnd, DestroyedOrKilledFromOutsideIsAClose) {
    for (bool kill_client : {false, true})
        for (Moment m : {Moment::Start, Moment::Building, Moment::Flash, Moment::Answer}) {
            const char* how = kill_client ? "client killed" : "window destroyed";
            Game g(x_);
            ASSERT_NE(g.id(), 0u) << "the window did not appear\n" << g.ErrorOutput();
            ASSERT_TRUE(PlayTo(g, m)) << "did not reach the " << Name(m);
            Sleep(100);
            if (kill_client)
                x_.KillClient(g.id());
            else
                x_.Destroy(g.id());
            EXPECT_GE(g.MsToEnd(kLostMs), 0) << how << " at the " << Name(m);
            EXPECT_EQ(g.status(), 0) << how << " at the " << Name(m);
            EXPECT_EQ(g.ErrorOutput(), "") << how << " at the " << Name(m);
        }
}

// The X server going away: one line saying the display was lost, status 1, no abort. The
// test starts a server of its own for the game and kills it.
TEST(LostDisplay, SaysSoAndEndsWithOne) {
    if (shell("command -v Xvfb").empty()) GTEST_SKIP() << "no Xvfb";
    int number = 200 + getpid() % 500;  // a display no server has, nor had and left a lock of
    while (access(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), F_OK) == 0 ||
           access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0)
        ++number;
    const std::string display = ":" + std::to_string(number);
    const pid_t server = fork();
    if (server == 0) {
        execlp("Xvfb", "Xvfb", display.c_str(), "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    std::unique_ptr<X> x;
    for (int waited = 0; waited < kPatienceMs && !(x && x->get()); waited += 50) {
        Sleep(50);
        x = std::make_unique<X>(display.c_str());
    }
    ASSERT_TRUE(x && x->get()) << "the private X server did not start";
    const std::string outer = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    setenv("DISPLAY", display.c_str(), 1);
    {
        Game g(*x);
        ASSERT_NE(g.id(), 0u) << "the window did not appear\n" << g.ErrorOutput();
        EXPECT_TRUE(PlayTo(g, Moment::Start)) << g.ErrorOutput();
        kill(server, SIGKILL);
        waitpid(server, nullptr, 0);
        (void)x.release();  // closing a connection to a dead server would end the test
        EXPECT_GE(g.MsToEnd(kLostMs), 0);
        EXPECT_EQ(g.status(), 1);
        const std::string err = g.ErrorOutput();
        EXPECT_NE(err.find("bgi: the display " + display + " was lost"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    setenv("DISPLAY", outer.c_str(), 1);
}

}  // namespace
