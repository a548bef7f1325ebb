// monkey.cpp: the random-input soak. Runs the real sudokan binary headless on seeded random
// scripts (monkey_script.h) and checks every game: nothing on standard error (so no
// sanitizer report), no crash, no hang, exit status 0 or 255 and 255 only after a press on
// "Quit"; the snapshots taken in order up to where the game ended, each showing exactly one
// of the four screens, never an earlier one than the snapshot before; on the game screen
// the givens keep their colour and digit.
//
// sudoku_monkey [--games N] [--seed FIRST] [--progress EVERY] [--jobs J]: game k plays seed
// FIRST + k, J games at a time. A failure prints its seed and keeps its script; the status
// is 1 if any game failed. Stopped by Ctrl-C or SIGTERM, it ends after the games under way
// with the totals so far.
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"
#include "monkey_script.h"

using namespace game_test;

namespace {

enum { kStart, kLevel, kNumber, kGame };  // the screens in the order the game shows them
constexpr const char* kScreenNames[] = {"start", "level", "number", "game"};

// Cells that are givens in every fixture pair: out of the play area and no pair's marker.
std::vector<Check> GivensUnchanged() {
    std::vector<Check> checks;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            bool marker = false;
            for (int level = 0; level < 3; ++level)
                for (int number = 1; number <= 4; ++number) {
                    const CellRef m = Marker(level, number);
                    marker = marker || (m.i == i && m.j == j);
                }
            if (InPlayArea(i, j) || marker) continue;
            checks.push_back(CellFill(i, j, kSlate));
            checks.push_back(Digit(i, j, Solution()[i][j], kSlate));
        }
    return checks;
}

std::string FirstFailure(const Image& img, const std::vector<Check>& checks) {
    for (const Check& check : checks) {
        std::string wrong = check(img);
        if (!wrong.empty()) return wrong;
    }
    return "";
}

// What tells each screen from the others. For the game screen only pixels that no play
// can change: the harness's view of it also wants no green where the start screen's title
// stands, and a verify flash there is green.
const std::vector<Check>& Signature(int s) {
    static const std::vector<Check> signatures[] = {
        Shows(Screen::Start),
        Shows(Screen::Level),
        Shows(Screen::Number),
        {Pixel(120, 60, kYellow), Pixel(130, 610, kBlack), Pixel(370, 20, kBlack)},
    };
    return signatures[s];
}

// The index into kScreenNames of the one screen the image shows; -1 for none or several.
int ScreenShown(const Image& img) {
    int shown = -1;
    for (int s = 0; s < 4; ++s) {
        if (!FirstFailure(img, Signature(s)).empty()) continue;
        if (shown >= 0) return -1;
        shown = s;
    }
    return shown;
}

struct Totals {
    int games = 0, failures = 0, quits = 0, snapshots = 0;
    int reached[4] = {};  // games whose last snapshot showed each screen
};

// Empty when the game that played script in dir and ended so kept every rule, else the
// first rule it broke.
std::string Judge(const std::string& dir, const monkey::Script& script, const Outcome& out,
                  Totals& totals) {
    if (out.status == -1) return "crashed or hung: " + out.err;
    if (!out.err.empty())
        return "wrote to standard error (status " + std::to_string(out.status) + "): " + out.err;
    if (out.status != 0 && out.status != 255) return "exit status " + std::to_string(out.status);

    bool quitPressed = false;
    for (const std::string& line : script.lines) {
        if (line == "close") break;
        quitPressed = quitPressed || monkey::PressesIn(line, 220, 388, 320, 412);
    }
    if (out.status == 255 && !quitPressed) return "exit status 255 without a press on Quit";
    totals.quits += out.status == 255;

    static const std::vector<Check> givens = GivensUnchanged();
    int last = kStart;
    bool ended = false;
    for (const std::string& shot : script.snapshots) {
        const std::string path = dir + "/" + shot;
        if (!std::filesystem::exists(path)) {
            ended = true;
            continue;
        }
        if (ended) return shot + " was taken after an earlier snapshot was not";
        Image img;
        std::string error;
        if (!img.Load(path, &error)) return error;
        ++totals.snapshots;
        const int s = ScreenShown(img);
        if (s < 0) return shot + " shows no single known screen";
        if (s < last)
            return shot + " shows the " + kScreenNames[s] + " screen after the " +
                   kScreenNames[last];
        if (s != kStart && out.status == 255)
            return shot + " left the start screen, yet the game quit";
        if (s == kGame) {
            const std::string wrong = FirstFailure(img, givens);
            if (!wrong.empty()) return shot + ": a given changed: " + wrong;
        }
        last = s;
    }
    ++totals.reached[last];
    return "";
}

// Set by Ctrl-C or a kill: the soak starts no more games and still reports.
volatile std::sig_atomic_t g_stop = 0;
void Stop(int) { g_stop = 1; }

// The options, each a name and a whole number; anything else is a usage error (status 2),
// so that a mistyped option never runs the default soak instead.
struct Options {
    uint64_t games = 300, seed = 1, progress = 0, jobs = 1;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    const struct {
        const char* name;
        uint64_t Options::*value;
    } names[] = {{"--games", &Options::games},
                 {"--seed", &Options::seed},
                 {"--progress", &Options::progress},
                 {"--jobs", &Options::jobs}};
    for (int k = 1; k < argc; k += 2) {
        const auto* n = std::find_if(std::begin(names), std::end(names), [&](const auto& n) {
            return std::strcmp(argv[k], n.name) == 0;
        });
        if (n == std::end(names) || k + 1 == argc) {
            std::fprintf(stderr, "sudoku_monkey: unknown option or missing value: %s\n", argv[k]);
            return false;
        }
        char* end = nullptr;
        errno = 0;
        o.*(n->value) = std::strtoull(argv[k + 1], &end, 10);
        if (errno != 0 || *argv[k + 1] == '\0' || *argv[k + 1] == '-' || *end != '\0') {
            std::fprintf(stderr, "sudoku_monkey: %s needs a whole number, not \"%s\"\n", argv[k],
                         argv[k + 1]);
            return false;
        }
    }
    return true;
}

// One game at a time runs in each lane's own folder.
struct Lane {
    std::string dir;
    pid_t pid = 0;  // 0 while idle
    uint64_t seed = 0;
    monkey::Script script;
    std::chrono::steady_clock::time_point started;
};

void Start(Lane& lane, uint64_t seed) {
    lane.seed = seed;
    lane.script = monkey::MakeScript(seed);
    for (const std::string& shot : lane.script.snapshots)
        std::filesystem::remove(lane.dir + "/" + shot);
    lane.started = std::chrono::steady_clock::now();
    lane.pid = StartScript(lane.dir, lane.script.lines);
}

long long SecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - t)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: sudoku_monkey [--games N] [--seed FIRST] [--progress EVERY] "
                     "[--jobs J]\n");
        return 2;
    }
    const uint64_t games = options.games, first = options.seed, every = options.progress;
    std::vector<Lane> lanes(std::max<uint64_t>(1, options.jobs));
    for (Lane& lane : lanes) {
        lane.dir = MakeTempDir();
        WritePuzzles(lane.dir);
    }
    // Large shadow regions are cleared with memset, not by mapping them afresh: every
    // repaint allocates a page-sized buffer, and faulting its shadow back in cost a tenth
    // of a game. Only how the shadow is zeroed changes; every check stays.
    setenv("ASAN_OPTIONS", "clear_shadow_mmap_threshold=1099511627776", 0);

    Totals totals;
    uint64_t startedGames = 0;
    const auto start = std::chrono::steady_clock::now();
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    for (;;) {
        int running = 0;
        for (Lane& lane : lanes) {
            if (lane.pid == 0 && startedGames < games && !g_stop)
                Start(lane, first + startedGames++);
            running += lane.pid != 0;
        }
        if (running == 0) break;
        int status = 0;
        const pid_t ended = waitpid(-1, &status, WNOHANG);
        for (Lane& lane : lanes) {
            if (lane.pid == 0) continue;
            // A long script reaching the game screen takes seconds of CPU under the
            // sanitizers, and a long soak runs at low priority on a busy machine: a
            // generous hang guard.
            Outcome out;
            if (lane.pid == ended)
                out = ScriptOutcome(lane.dir, status);
            else if (SecondsSince(lane.started) >= 600)
                out = KillHung(lane.dir, lane.pid);
            else
                continue;
            lane.pid = 0;
            const std::string wrong = Judge(lane.dir, lane.script, out, totals);
            if (g_stop && !wrong.empty()) continue;  // a Ctrl-C reaches the game too
            ++totals.games;
            if (!wrong.empty()) {
                ++totals.failures;
                const std::string kept = lane.dir + "/failed-" + std::to_string(lane.seed) + ".txt";
                std::filesystem::copy_file(lane.dir + "/script.txt", kept,
                                           std::filesystem::copy_options::overwrite_existing);
                std::printf(
                    "FAIL seed %llu: %s\n  script kept in %s; replay: %s --games 1 --seed "
                    "%llu\n",
                    static_cast<unsigned long long>(lane.seed), wrong.c_str(), kept.c_str(),
                    argv[0], static_cast<unsigned long long>(lane.seed));
            }
            if (every && totals.games % every == 0)
                std::printf("games %d/%llu, failures %d, %lld s\n", totals.games,
                            static_cast<unsigned long long>(games), totals.failures,
                            SecondsSince(start));
            std::fflush(stdout);
        }
        if (ended <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf(
        "%d games (seeds %llu to %llu), %d failures; %d quit; last snapshot on the start screen "
        "%d, level %d, number %d, game %d; %d snapshots checked\n",
        totals.games, static_cast<unsigned long long>(first),
        static_cast<unsigned long long>(first + startedGames - 1), totals.failures, totals.quits,
        totals.reached[0], totals.reached[1], totals.reached[2], totals.reached[3],
        totals.snapshots);
    if (totals.failures == 0)
        for (const Lane& lane : lanes) std::filesystem::remove_all(lane.dir);
    return totals.failures == 0 ? 0 : 1;
}
