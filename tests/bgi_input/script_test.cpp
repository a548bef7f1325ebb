// script_test.cpp: the headless input script, end to end. Each case runs script_probe (a
// program that waits for input as the canvas does) under BGI_SCRIPT and checks what it
// received, its exit status and, for snapshots, the pixels of the PNG files written.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Script : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/bgi_script_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    std::string write_script(const std::string& text) {
        std::string path = dir + "/input.txt";
        std::ofstream(path) << text;
        return path;
    }
    // Runs the probe in dir with the script (none when null) and the actions.
    Outcome run(const char* script, const std::string& actions) {
        std::string env = "BGI_HEADLESS=1";
        if (script) env += " BGI_SCRIPT='" + write_script(script) + "'";
        return run_env(env, actions);
    }
    Outcome run_env(const std::string& env, const std::string& actions) {
        std::string cmd = "cd '" + dir + "' && env -u BGI_SCRIPT " + env + " " + BGI_SCRIPT_PROBE +
                          " " + actions + " >out.txt 2>err.txt";
        int raw = std::system(cmd.c_str());
        Outcome r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = slurp(dir + "/out.txt");
        r.err = slurp(dir + "/err.txt");
        return r;
    }
    // The pixel at (x, y) of a PNG as 0xRRGGBB; -1 when the file cannot be read.
    long png_pixel(const std::string& name, int x, int y, int* width = nullptr) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, (dir + "/" + name).c_str())) return -1;
        image.format = PNG_FORMAT_RGB;
        std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return -1;
        if (width) *width = static_cast<int>(image.width);
        const png_byte* p = &rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
        return p[0] << 16 | p[1] << 8 | p[2];
    }

    std::string dir;
};

struct DeliveryCase {
    const char* name;
    const char* script;  // null: no BGI_SCRIPT
    const char* actions;
    int status;
    const char* out;
};

const DeliveryCase kDeliveryCases[] = {
    {"two clicks in a row reach two getClick calls", "click 10 20\nclick 30 40\n", "click click", 3,
     "click 10 20\nclick 30 40\ndone\n"},
    {"nothing is delivered to polls that do not wait", "click 5 6\n",
     "poll poll poll poll poll click", 3,
     "poll none\npoll none\npoll none\npoll none\npoll none\nclick 5 6\ndone\n"},
    {"press, release and keys arrive one per wait, in order",
     "press 1 2\nrelease 3 4\nkey a\nkey Enter\n", "event event event event", 3,
     "press 1 2\nrelease 3 4\nkey 97\nkey 13\ndone\n"},
    {"key names and characters reach getch",
     "key x\nkey Backspace\nkey Escape\nkey Space\nkey Tab\nkey ~\n", "key key key key key key", 3,
     "key 120\nkey 8\nkey 27\nkey 32\nkey 9\nkey 126\ndone\n"},
    {"moves are queued as moves", "move 42 43\n", "move", 3, "move 42 43\ndone\n"},
    {"comments and blank lines are skipped",
     "# a comment line\n\n   \nclick 7 8   # after a command\n", "click", 3, "click 7 8\ndone\n"},
    {"a used-up script closes the window at the next wait", "click 1 2\n", "click click", 0,
     "click 1 2\n"},
    {"an empty script closes at the first wait", "# nothing\n", "click", 0, ""},
    {"without a script the first wait closes", nullptr, "poll click", 0, "poll none\n"},
    {"getch with nothing left closes", "key q\n", "key key", 0, "key 113\n"},
    {"close ends the program with status 0", "close\nclick 1 2\n", "click", 0, ""},
    {"close runs inside a delay", "click 1 1\nclose\nclick 2 2\n", "click delay click", 0,
     "click 1 1\n"},
    {"delay advances the virtual clock", "click 1 1\n", "delay delay click", 3,
     "delay 1000\ndelay 2000\nclick 1 1\ndone\n"},
};

TEST_F(Script, Delivery) {
    for (const DeliveryCase& c : kDeliveryCases) {
        SCOPED_TRACE(c.name);
        Outcome r = run(c.script, c.actions);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

// A session recorded while input arrives between two calls of the program, as the window
// thread's does, then replayed from its recording without those arrivals: the program gets
// the same answers, and the replay records itself alike. Each event comes after a clear
// that found its queue empty and before the next look at that queue; the replay must not
// hand it to the clear.
struct ReplayCase {
    const char* name;
    const char* session;  // the probe's actions, arrivals ("...-comes") among them
    const char* out;      // what the program gets, in the session and in the replay
};

const ReplayCase kReplayCases[] = {
    {"a release after a stale drop that found none is the next drop's, which sees it",
     "poll press-comes poll stale release-comes stale",
     "poll none\npoll took\nbutton down\nbutton up\ndone\n"},
    {"a press after a stale drop that found none is taken, not dropped",
     "poll clear press-comes poll", "poll none\npoll took\ndone\n"},
};

TEST_F(Script, RecordingPlacesInputThatCameAfterAnEmptyClear) {
    for (const ReplayCase& c : kReplayCases) {
        SCOPED_TRACE(c.name);
        const Outcome session = run_env("BGI_HEADLESS=1 BGI_RECORD=session.txt", c.session);
        ASSERT_EQ(session.status, 3) << session.err;
        ASSERT_EQ(session.out, c.out);
        std::string calls;
        std::istringstream words(c.session);
        for (std::string w; words >> w;)
            if (w.find("-comes") == std::string::npos) calls += " " + w;
        const Outcome replay =
            run_env("BGI_HEADLESS=1 BGI_SCRIPT=session.txt BGI_RECORD=replayed.txt", calls);
        EXPECT_EQ(replay.status, 3) << replay.err;
        EXPECT_EQ(replay.out, c.out) << "recording:\n" << slurp(dir + "/session.txt");
        EXPECT_EQ(slurp(dir + "/replayed.txt"), slurp(dir + "/session.txt"));
    }
}

struct BadLineCase {
    const char* line;
    const char* says;  // part of the message after "<file>:4: "
};

const BadLineCase kBadLines[] = {
    {"clack 1 2", "unknown command \"clack\""},
    {"click 1", "takes 2 argument"},
    {"click 1 2 3", "takes 2 argument"},
    {"press a 2", "integers"},
    {"release 1 2.5", "integers"},
    {"move 100 5", "outside the 100 x 80 drawing area"},
    {"click 5 -1", "outside"},
    {"key", "takes 1 argument"},
    {"key Foo", "unknown key \"Foo\""},
    {"key ab", "unknown key"},
    {"snapshot", "takes 1 argument"},
    {"snapshot a b.png", "takes 1 argument"},
    {"close now", "takes 0 argument"},
    {"Click 1 2", "unknown command"},
};

TEST_F(Script, BadLineStopsTheProgramBeforeItRuns) {
    for (const BadLineCase& c : kBadLines) {
        SCOPED_TRACE(c.line);
        std::string script = std::string("# fine so far\n\nclick 1 1\n") + c.line + "\nclick 2 2\n";
        Outcome r = run(script.c_str(), "click click");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "") << "the script is checked before any input is delivered";
        std::string where = "bgi: " + dir + "/input.txt:4: ";
        EXPECT_EQ(r.err.rfind(where, 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
    }
}

// A missing file, a directory, and (unless root, who reads anything) a file that may not be
// read: status 2 before any input, one line naming the path.
TEST_F(Script, UnreadableScriptIsNamed) {
    std::vector<std::string> paths = {dir + "/missing.txt", dir};
    if (geteuid() != 0) {
        const std::string locked = dir + "/locked.txt";
        std::ofstream(locked) << "click 1 1\n";
        chmod(locked.c_str(), 0);
        paths.push_back(locked);
    }
    for (const std::string& path : paths) {
        Outcome r = run_env("BGI_HEADLESS=1 BGI_SCRIPT=" + path, "click");
        EXPECT_EQ(r.status, 2) << path;
        EXPECT_EQ(r.out, "") << path;
        EXPECT_NE(r.err.find("bgi: cannot read the input script " + path), std::string::npos)
            << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST_F(Script, UnwritableSnapshotNamesFileAndLine) {
    Outcome r = run("click 1 1\nsnapshot no-such-dir/shot.png\n", "click click");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "click 1 1\n");
    EXPECT_NE(r.err.find("input.txt:2: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no-such-dir/shot.png"), std::string::npos) << r.err;
}

constexpr long kRed = 0xFF0000, kWhite = 0xFFFFFF;

TEST_F(Script, SnapshotShowsPageZeroWhenTheProgramWaits) {
    Outcome r = run("click 1 1\nsnapshot after.png\nclick 2 2\n", "white click red click");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "click 1 1\nclick 2 2\ndone\n");
    int width = 0;
    EXPECT_EQ(png_pixel("after.png", 99, 79, &width), kRed) << "taken at the second wait";
    EXPECT_EQ(width, 100);
}

TEST_F(Script, SnapshotCatchesWhatADelayShows) {
    Outcome r =
        run("snapshot flash.png\nclick 1 1\nsnapshot later.png\n", "red delay white click click");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "delay 1000\nclick 1 1\n");
    EXPECT_EQ(png_pixel("flash.png", 50, 40), kRed);
    EXPECT_EQ(png_pixel("later.png", 50, 40), kWhite);
}

}  // namespace
