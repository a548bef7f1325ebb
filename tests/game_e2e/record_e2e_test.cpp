// record_e2e_test.cpp: BGI_RECORD on the real sudokan binary, headless. A scripted game
// recorded and the recording replayed must end on the same page and take the same input
// at the same places (the replay's own recording is the same file); what it records is
// what the program took, in order; a recording that cannot be written stops the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

using namespace game_test;

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The command a recorded line gives, without its "after N" or "and".
std::string Command(const std::string& line) {
    std::istringstream words(line);
    std::string w, rest;
    words >> w;
    if (w == "after") words >> w >> w;
    if (w == "and") words >> w;
    std::getline(words, rest);
    return w + rest;
}

class Recording : public testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempDir();
        WritePuzzles(dir_);
    }
    void TearDown() override {
        unsetenv("BGI_RECORD");
        if (!HasFailure()) std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    // Runs the game on script while recording into file (in the game's folder).
    Outcome Record(const std::vector<std::string>& script, const std::string& file) {
        setenv("BGI_RECORD", (dir_ + "/" + file).c_str(), 1);
        Outcome o = RunScript(dir_, script);
        unsetenv("BGI_RECORD");
        return o;
    }
    std::string dir_;
};

// Into Easy 1, a digit, a VERIFY flash, a hint; one press and release delivered together.
std::vector<std::string> Game() {
    const int d = Solution()[1][1];
    std::vector<std::string> s = ToGame(0, 1);
    for (const std::string& line :
         {ClickCell(1, 1), ClickDigit(d), std::string(kClickVerify), ClickCell(1, 1),
          std::string("press 180 440"), std::string("and release 180 440"), ClickCell(2, 2),
          std::string("key a")})
        s.push_back(line);
    return s;
}

TEST_F(Recording, ReplayEndsOnTheSamePageAndRecordsItselfAlike) {
    std::vector<std::string> script = Game();
    script.push_back("snapshot played.png");
    const Outcome played = Record(script, "played.txt");
    ASSERT_EQ(played.status, 0) << played.err;

    std::vector<std::string> replay = ReadLines(dir_ + "/played.txt");
    ASSERT_FALSE(replay.empty());
    const std::string close = " close";
    std::string& last = replay.back();
    ASSERT_EQ(last.substr(last.size() - close.size()), close) << last;
    last.replace(last.size() - close.size(), close.size(), " snapshot replayed.png");
    const Outcome replayed = Record(replay, "replayed.txt");
    ASSERT_EQ(replayed.status, 0) << replayed.err;

    const std::string a = Slurp(dir_ + "/played.png"), b = Slurp(dir_ + "/replayed.png");
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "the replay ends on another page";
    EXPECT_EQ(ReadLines(dir_ + "/replayed.txt"), ReadLines(dir_ + "/played.txt"));
}

// Each click a press and its release; the two delivered together stay together.
TEST_F(Recording, RecordsWhatTheProgramTookInOrder) {
    const Outcome o = Record(Game(), "played.txt");
    ASSERT_EQ(o.status, 0) << o.err;
    std::vector<std::string> want;
    for (const std::string& line : Game()) {
        const std::string c = Command(line);
        if (c.rfind("click", 0) == 0) {
            want.push_back("press" + c.substr(5));
            want.push_back("release" + c.substr(5));
        } else {
            want.push_back(c);
        }
    }
    want.push_back("close");
    const std::vector<std::string> lines = ReadLines(dir_ + "/played.txt");
    std::vector<std::string> got;
    for (const std::string& line : lines) got.push_back(Command(line));
    EXPECT_EQ(got, want);
    const std::string pressed = "press 180 440";
    for (size_t k = 0; k + 1 < lines.size(); ++k)
        if (Command(lines[k]) == pressed) {
            EXPECT_EQ(lines[k + 1], "and release 180 440");
        }
}

TEST_F(Recording, UnwritableFileStopsTheProgramNamingIt) {
    for (const std::string& file : {std::string("missing/r.txt"), std::string(".")}) {
        const Outcome o = Record({"click 90 400"}, file);
        EXPECT_EQ(o.status, 2) << file;
        EXPECT_NE(o.err.find("cannot write the recording " + dir_ + "/" + file + " (BGI_RECORD)"),
                  std::string::npos)
            << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
}

}  // namespace
