// monkey.cpp: the random-input soak. Runs the real sudoku binary headless on seeded random
// scripts (monkey_script.h) and checks every game: nothing on standard error (so no
// sanitizer report), no crash, no hang, exit status 0 or 255 and 255 only after a press on
// "Quit"; the snapshots taken in order up to where the game ended, each showing exactly one
// of the four screens, never an earlier one than the snapshot before; on the game screen
// the givens keep their colour and digit.
//
// sudoku_monkey [--games N] [--seed FIRST] [--progress EVERY]: game k plays seed FIRST + k.
// A failure prints its seed and keeps its script; the status is 1 if any game failed.
// Stopped by Ctrl-C or SIGTERM, it ends after the game under way with the totals so far.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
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

// Empty when the game kept every rule, else the first rule it broke.
std::string Play(const std::string& dir, const monkey::Script& script, Totals& totals) {
    for (const std::string& shot : script.snapshots) std::filesystem::remove(dir + "/" + shot);
    // A long script reaching the game screen takes some 10 s of CPU under the sanitizers,
    // and a long soak runs at low priority on a busy machine: a generous hang guard.
    const Outcome out = RunScript(dir, script.lines, 600);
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

// Set by Ctrl-C or a kill: the soak stops after the game under way and still reports.
volatile std::sig_atomic_t g_stop = 0;
void Stop(int) { g_stop = 1; }

uint64_t ArgValue(int argc, char** argv, const char* name, uint64_t fallback) {
    for (int k = 1; k + 1 < argc; ++k)
        if (std::strcmp(argv[k], name) == 0) return std::strtoull(argv[k + 1], nullptr, 10);
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t games = ArgValue(argc, argv, "--games", 300);
    const uint64_t first = ArgValue(argc, argv, "--seed", 1);
    const uint64_t every = ArgValue(argc, argv, "--progress", 0);
    const std::string dir = MakeTempDir();
    WritePuzzles(dir);

    Totals totals;
    const auto start = std::chrono::steady_clock::now();
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    for (uint64_t k = 0; k < games && !g_stop; ++k) {
        const uint64_t seed = first + k;
        const monkey::Script script = monkey::MakeScript(seed);
        const std::string wrong = Play(dir, script, totals);
        if (g_stop && !wrong.empty()) break;  // a Ctrl-C reaches the game too: not its fault
        ++totals.games;
        if (!wrong.empty()) {
            ++totals.failures;
            const std::string kept = dir + "/failed-" + std::to_string(seed) + ".txt";
            std::filesystem::copy_file(dir + "/script.txt", kept,
                                       std::filesystem::copy_options::overwrite_existing);
            std::printf(
                "FAIL seed %llu: %s\n  script kept in %s; replay: %s --games 1 --seed %llu\n",
                static_cast<unsigned long long>(seed), wrong.c_str(), kept.c_str(), argv[0],
                static_cast<unsigned long long>(seed));
        }
        if (every && (k + 1) % every == 0)
            std::printf("games %llu/%llu, failures %d, %lld s\n",
                        static_cast<unsigned long long>(k + 1),
                        static_cast<unsigned long long>(games), totals.failures,
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(
                                                   std::chrono::steady_clock::now() - start)
                                                   .count()));
        std::fflush(stdout);
    }
    std::printf(
        "%d games (seeds %llu to %llu), %d failures; %d quit; last snapshot on the start screen "
        "%d, level %d, number %d, game %d; %d snapshots checked\n",
        totals.games, static_cast<unsigned long long>(first),
        static_cast<unsigned long long>(first + totals.games - 1), totals.failures, totals.quits,
        totals.reached[0], totals.reached[1], totals.reached[2], totals.reached[3],
        totals.snapshots);
    if (totals.failures == 0) std::filesystem::remove_all(dir);
    return totals.failures == 0 ? 0 : 1;
}
