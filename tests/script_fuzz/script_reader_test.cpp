// script_reader_test.cpp: the input-script reader on scripts held in memory: what it
// reads from good lines, and the line and reason it stops at on a bad one, NUL bytes
// included (a C string would cut a number or a file name short at one).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bgi_testing.h"

namespace {

using bgi::ScriptCommand;

// The commands are kept on failure too, since the tests count what was read before the bad line.
struct Read {
    bool ok;
    std::vector<ScriptCommand> commands;
    bgi::ScriptError error;
};

// The stream is built from a std::string, so NUL bytes in the text reach the reader. The 400 x 630
// area makes 399 and 629 the largest coordinates accepted.
Read ReadText(const std::string& text) {
    std::istringstream in(text);
    Read r;
    r.ok = bgi::read_script(in, 400, 630, r.commands, r.error);
    return r;
}

TEST(ScriptReader, ReadsEveryKindWithItsLine) {
    const Read r = ReadText(
        "# header\nclick 0 0\npress 399 629\r\n\n  release +5 -0  # edge\nmove 1 2\n"
        "key Enter\nkey ~\nsnapshot out.png\nclose");
    ASSERT_TRUE(r.ok) << r.error.what;
    // This has to be an ASSERT, because the loop below indexes want by the number of commands
    // read.
    ASSERT_EQ(r.commands.size(), 8u);
    // Fields that a kind does not use are expected to be 0.
    const struct {
        ScriptCommand::Kind kind;
        int x, y, key, line;
    } want[] = {{ScriptCommand::Click, 0, 0, 0, 2},    {ScriptCommand::Press, 399, 629, 0, 3},
                {ScriptCommand::Release, 5, 0, 0, 5},  {ScriptCommand::Move, 1, 2, 0, 6},
                {ScriptCommand::Key, 0, 0, 13, 7},     {ScriptCommand::Key, 0, 0, '~', 8},
                {ScriptCommand::Snapshot, 0, 0, 0, 9}, {ScriptCommand::Close, 0, 0, 0, 10}};
    for (size_t k = 0; k < r.commands.size(); ++k) {
        const ScriptCommand& c = r.commands[k];
        EXPECT_EQ(c.kind, want[k].kind) << k;
        EXPECT_EQ(c.x, want[k].x) << k;
        EXPECT_EQ(c.y, want[k].y) << k;
        EXPECT_EQ(c.key, want[k].key) << k;
        EXPECT_EQ(c.line, want[k].line) << k;
    }
    EXPECT_EQ(r.commands[6].file, "out.png");
}

// A recording's prefixes: when a command is due, and which commands go with the one before.
TEST(ScriptReader, ReadsARecordingsPrefixes) {
    // A missing "after" reads as -1, which keeps it apart from "after 0". A command with "and" has
    // joined set and no time of its own, and 2000000000 is the largest count accepted.
    const Read r = ReadText(
        "after 0 press 1 2\nand release 1 2\nand key Hash\nafter 2000000000 move 3 4\n"
        "after 7 snapshot s.png\nclose\n");
    ASSERT_TRUE(r.ok) << r.error.what;
    ASSERT_EQ(r.commands.size(), 6u);
    const struct {
        ScriptCommand::Kind kind;
        long after;
        bool joined;
    } want[] = {{ScriptCommand::Press, 0, false},    {ScriptCommand::Release, -1, true},
                {ScriptCommand::Key, -1, true},      {ScriptCommand::Move, 2000000000, false},
                {ScriptCommand::Snapshot, 7, false}, {ScriptCommand::Close, -1, false}};
    for (size_t k = 0; k < r.commands.size(); ++k) {
        EXPECT_EQ(r.commands[k].kind, want[k].kind) << k;
        EXPECT_EQ(r.commands[k].after, want[k].after) << k;
        EXPECT_EQ(r.commands[k].joined, want[k].joined) << k;
    }
    // The key is spelled Hash because a bare "#" starts a comment, which is why "key #" fails for
    // want of an argument in the next test.
    EXPECT_EQ(r.commands[2].key, '#');
    EXPECT_EQ(r.commands[4].file, "s.png");
}

TEST(ScriptReader, StopsAtTheFirstBadLine) {
    using namespace std::string_literals;
    const char* kAndAlone = "\"and\" joins a mouse or key command to one on the line before";
    const char* kBadAfter = "\"after\" takes a count from 0 to 2000000000 and a command";
    const struct {
        std::string text;
        int line;
        const char* what;
    } cases[] = {
        {"click 1 1\njump 1 1\nclick 400 0\n", 2, "unknown command \"jump\""},
        {"click 400 0\n", 1, "(400, 0) lies outside the 400 x 630 drawing area"},
        {"click 0 -1\n", 1, "(0, -1) lies outside the 400 x 630 drawing area"},
        {"move 1 2 3\n", 1, "\"move\" takes 2 argument(s)"},
        {"key #\n", 1, "\"key\" takes 1 argument(s)"},
        {"close now\n", 1, "\"close\" takes 0 argument(s)"},
        {"press 1x 2\n", 1, "coordinates must be integers"},
        {"press 99999999999999999999 2\n", 1, "coordinates must be integers"},
        {"key Ctrl\n", 1,
         "unknown key \"Ctrl\" (one character, or Enter, Backspace, Escape, "
         "Space, Tab, Hash)"},
        {"click 1 1\npress 12\0"
         "7 3\n"s,
         2, "coordinates must be integers"},
        {"snapshot a.png\0.txt\n"s, 1, "the file name holds a NUL byte"},
        {"and press 1 1\n", 1, kAndAlone},
        {"snapshot a.png\nand key a\n", 2, kAndAlone},
        {"press 1 1\nand close\n", 2, kAndAlone},
        {"key a\nand\n", 2, "\"and\" needs a command"},
        {"after -1 close\n", 1, kBadAfter},
        {"after +1 close\n", 1, kBadAfter},
        {"after 2000000001 close\n", 1, kBadAfter},
        {"after 1x close\n", 1, kBadAfter},
        {"after 5\n", 1, kBadAfter},
        {"after 1 and press 1 1\n", 1, "unknown command \"and\""},
    };
    for (const auto& c : cases) {
        const Read r = ReadText(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error.line, c.line) << c.text;
        EXPECT_EQ(r.error.what, c.what) << c.text;
        // In these cases each line before the bad one holds one command, so the count is line - 1
        // and the bad line adds nothing. A case with a comment or blank line ahead of the error
        // would break this sum.
        EXPECT_EQ(r.commands.size(), static_cast<size_t>(c.line - 1)) << c.text;
    }
}

}  // namespace
