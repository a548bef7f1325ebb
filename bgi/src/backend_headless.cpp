// backend_headless.cpp: the window without a display, for tests and for replaying a game:
// the same pages and queues, a virtual clock, and the input script named by BGI_SCRIPT.
// Depends on backend.h, page.h, script_reader.h and writepagepng.
//
// Sections: the script (loading it), the backend (time, waits, delivery).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backend.h"
#include "page.h"
#include "script_reader.h"

namespace bgi {

namespace {

// ---- The script ------------------------------------------------------------------------

struct Script {
    std::string path;
    std::vector<ScriptCommand> commands;
};

[[noreturn]] void script_error(const std::string& path, int line, const std::string& what) {
    std::fprintf(stderr, "bgi: %s:%d: %s\n", path.c_str(), line, what.c_str());
    end_program(2);
}

Script load_script(const std::string& path, int width, int height) {
    // A directory opens as a stream that reads as empty: refused by name, like a file that
    // cannot be opened.
    std::error_code ignored;
    const bool directory = std::filesystem::is_directory(path, ignored);
    std::ifstream in;
    if (!directory) in.open(path);
    if (directory || !in) {
        std::fprintf(stderr, "bgi: cannot read the input script %s (BGI_SCRIPT): %s\n",
                     path.c_str(), directory ? "it is a directory" : std::strerror(errno));
        end_program(2);
    }
    Script s{path, {}};
    ScriptError error;
    if (!read_script(in, width, height, s.commands, error))
        script_error(path, error.line, error.what);
    return s;
}

// ---- The backend -----------------------------------------------------------------------
// Mouse and key commands are delivered one per wait for input, with those joined to them
// by "and"; snapshot and close are carried out at the next wait of either kind, for input
// or inside delay. A command marked "after N" (a recording's) is carried out instead at
// the N-th quiet point since the program last took input, where the recording took it.
// A wait for input with the script used up (or without a script) closes the window,
// status 0.
// A click is a press at one wait and its release at the next, as a hand makes it: a
// press and release queued together can fall between a poll's press and release checks,
// and a poller that takes the release alone drops the press as stale before its next poll.

class HeadlessBackend : public Backend {
public:
    std::string open(int, int, bool) override {
        const char* path = std::getenv("BGI_SCRIPT");
        if (path && *path) script_ = load_script(path, window().width, window().height);
        return "";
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

    // With commands left the next input comes from on_wait or on_quiet; without, only
    // another thread (a test injecting) can bring some, so let the program sleep on the
    // queues.
    bool idle_blocks() override { return next_ >= script_.commands.size(); }

    void on_wait() override {
        if (release_pending_) {
            release_pending_ = false;
            input().push_mouse(WM_LBUTTONUP, release_x_, release_y_);
            return;
        }
        run_waiting_commands();
        if (next_ >= script_.commands.size()) end_program_closed();
        if (script_.commands[next_].after < 0) carry_out_next();
    }

    void on_quiet(long points) override {
        if (next_ < script_.commands.size() && script_.commands[next_].after >= 0 &&
            points >= script_.commands[next_].after)
            carry_out_next();
    }

private:
    void run_waiting_commands() {
        while (next_ < script_.commands.size() && script_.commands[next_].after < 0 &&
               !script_.commands[next_].gives_input())
            carry_out_next();
    }

    // The next command, with the input commands joined to it.
    void carry_out_next() {
        const ScriptCommand& c = script_.commands[next_++];
        if (c.kind == ScriptCommand::Close) end_program_closed();
        if (c.kind == ScriptCommand::Snapshot) {
            if (!writepagepng(getvisualpage(), c.file.c_str()))
                script_error(script_.path, c.line, "cannot write the snapshot " + c.file);
            return;
        }
        deliver(c);
        while (next_ < script_.commands.size() && script_.commands[next_].joined)
            deliver(script_.commands[next_++]);
    }

    void deliver(const ScriptCommand& c) {
        InputQueues& q = input();
        switch (c.kind) {
            case ScriptCommand::Click:
                q.push_mouse(WM_LBUTTONDOWN, c.x, c.y);
                release_pending_ = true;
                release_x_ = c.x;
                release_y_ = c.y;
                break;
            case ScriptCommand::Press:
                q.push_mouse(WM_LBUTTONDOWN, c.x, c.y);
                break;
            case ScriptCommand::Release:
                q.push_mouse(WM_LBUTTONUP, c.x, c.y);
                break;
            case ScriptCommand::Move:
                q.push_mouse(WM_MOUSEMOVE, c.x, c.y);
                break;
            case ScriptCommand::Key:
                q.push_key(c.key);
                break;
            case ScriptCommand::Snapshot:
            case ScriptCommand::Close:
                break;  // carry_out_next carries these out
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
