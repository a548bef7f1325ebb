// backend_headless.cpp: the window without a display, for tests and for replaying a game:
// the same pages and queues, a virtual clock, and the input script named by BGI_SCRIPT.
// Depends on backend.h, page.h and writepagepng.
//
// Sections: the script (commands, parsing), the backend (time, waits, delivery).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backend.h"
#include "page.h"

namespace bgi {

namespace {

// ---- The script ------------------------------------------------------------------------
// One command a line: click X Y | press X Y | release X Y | move X Y | key C |
// snapshot FILE | close. "#" starts a comment; blank lines are skipped. C is one printable
// character or Enter, Backspace, Escape, Space, Tab. X, Y lie in the drawing area.

struct Command {
    enum Kind { Click, Press, Release, Move, Key, Snapshot, Close } kind;
    int x = 0, y = 0;  // mouse commands
    int key = 0;       // key
    std::string file;  // snapshot
    int line = 0;
};

struct Script {
    std::string path;
    std::vector<Command> commands;
};

[[noreturn]] void script_error(const std::string& path, int line, const std::string& what) {
    std::fprintf(stderr, "bgi: %s:%d: %s\n", path.c_str(), line, what.c_str());
    end_program(2);
}

bool parse_int(const std::string& s, int& v) {
    char* end = nullptr;
    long n = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || n < -1000000 || n > 1000000) return false;
    v = static_cast<int>(n);
    return true;
}

int parse_key(const std::string& s) {
    static const struct {
        const char* name;
        int key;
    } names[] = {{"Enter", 13}, {"Backspace", 8}, {"Escape", 27}, {"Space", ' '}, {"Tab", 9}};
    for (const auto& n : names)
        if (s == n.name) return n.key;
    if (s.size() == 1 && s[0] > ' ' && s[0] < 127) return static_cast<unsigned char>(s[0]);
    return -1;
}

// Parses one line (comment already removed) into c; returns an error text, empty if fine.
std::string parse_command(const std::vector<std::string>& t, int width, int height, Command& c) {
    static const struct {
        const char* name;
        Command::Kind kind;
        int args;
    } kinds[] = {{"click", Command::Click, 2},     {"press", Command::Press, 2},
                 {"release", Command::Release, 2}, {"move", Command::Move, 2},
                 {"key", Command::Key, 1},         {"snapshot", Command::Snapshot, 1},
                 {"close", Command::Close, 0}};
    for (const auto& k : kinds) {
        if (t[0] != k.name) continue;
        if (static_cast<int>(t.size()) - 1 != k.args)
            return "\"" + t[0] + "\" takes " + std::to_string(k.args) + " argument(s)";
        c.kind = k.kind;
        if (k.args == 2) {
            if (!parse_int(t[1], c.x) || !parse_int(t[2], c.y))
                return "coordinates must be integers";
            if (c.x < 0 || c.y < 0 || c.x >= width || c.y >= height)
                return "(" + t[1] + ", " + t[2] + ") lies outside the " + std::to_string(width) +
                       " x " + std::to_string(height) + " drawing area";
        } else if (c.kind == Command::Key) {
            c.key = parse_key(t[1]);
            if (c.key < 0)
                return "unknown key \"" + t[1] +
                       "\" (one character, or Enter, Backspace, Escape, Space, Tab)";
        } else if (c.kind == Command::Snapshot) {
            c.file = t[1];
        }
        return "";
    }
    return "unknown command \"" + t[0] + "\"";
}

Script load_script(const std::string& path, int width, int height) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "bgi: cannot read the input script %s (BGI_SCRIPT)\n", path.c_str());
        end_program(2);
    }
    Script s{path, {}};
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::istringstream words(text.substr(0, text.find('#')));
        std::vector<std::string> t;
        for (std::string w; words >> w;) t.push_back(w);
        if (t.empty()) continue;
        Command c{};
        c.line = line;
        std::string error = parse_command(t, width, height, c);
        if (!error.empty()) script_error(path, line, error);
        s.commands.push_back(c);
    }
    return s;
}

// ---- The backend -----------------------------------------------------------------------
// Mouse and key commands are delivered one per wait for input; snapshot and close are
// carried out at the next wait of either kind, for input or inside delay. A wait for
// input with the script used up (or without a script) closes the window, status 0.
// A click is a press at one wait and its release at the next, as a hand makes it: a
// press and release queued together can fall between a poll's press and release checks,
// and a poller that takes the release alone drops the press as stale before its next poll.

class HeadlessBackend : public Backend {
public:
    void open(int, int, bool) override {
        const char* path = std::getenv("BGI_SCRIPT");
        if (path && *path) script_ = load_script(path, window().width, window().height);
    }
    void close() override {}
    int outer_width() override { return window().width; }
    int outer_height() override { return window().height; }
    void sleep(int ms) override {
        run_waiting_commands();
        clock_ += ms;
    }
    long long clock_ms() override { return clock_; }
    bool headless() const override { return true; }

    // With commands left the next input comes from on_wait; without, only another thread
    // (a test injecting) can bring some, so let the program sleep on the queues.
    bool idle_blocks() override { return next_ >= script_.commands.size(); }

    void on_wait() override {
        if (release_pending_) {
            release_pending_ = false;
            input().push_mouse(WM_LBUTTONUP, release_x_, release_y_);
            return;
        }
        run_waiting_commands();
        if (next_ >= script_.commands.size()) end_program(0);
        deliver(script_.commands[next_++]);
    }

private:
    void run_waiting_commands() {
        while (next_ < script_.commands.size()) {
            const Command& c = script_.commands[next_];
            if (c.kind == Command::Close) end_program(0);
            if (c.kind != Command::Snapshot) return;
            if (!writepagepng(0, c.file.c_str()))
                script_error(script_.path, c.line, "cannot write the snapshot " + c.file);
            ++next_;
        }
    }

    void deliver(const Command& c) {
        InputQueues& q = input();
        switch (c.kind) {
            case Command::Click:
                q.push_mouse(WM_LBUTTONDOWN, c.x, c.y);
                release_pending_ = true;
                release_x_ = c.x;
                release_y_ = c.y;
                break;
            case Command::Press:
                q.push_mouse(WM_LBUTTONDOWN, c.x, c.y);
                break;
            case Command::Release:
                q.push_mouse(WM_LBUTTONUP, c.x, c.y);
                break;
            case Command::Move:
                q.push_mouse(WM_MOUSEMOVE, c.x, c.y);
                break;
            case Command::Key:
                q.push_key(c.key);
                break;
            case Command::Snapshot:
            case Command::Close:
                break;  // run_waiting_commands carries these out
        }
    }

    Script script_;
    std::size_t next_ = 0;
    bool release_pending_ = false;  // the second half of a click, for the next wait
    int release_x_ = 0, release_y_ = 0;
    long long clock_ = 0;
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace bgi
