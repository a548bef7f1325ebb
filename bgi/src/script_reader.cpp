// script_reader.cpp: parses the headless backend's input scripts, line by line.
#include "script_reader.h"

#include <cstdlib>
#include <sstream>

namespace bgi {

namespace {

// Also below the largest 32-bit long, 2147483647, so a count too long for strtol, which then
// returns the largest long, still fails the test against this limit.
constexpr long kMaxAfter = 2000000000;  // quiet points: months of an idle program

// Takes s only if strtol stops at its very end, so "12x" fails, and an empty s needs its own test
// because there the end is also the start. An overflowing number comes back as the largest or
// smallest long and fails the range test, which also keeps the cast to int exact. On failure v is
// left unchanged.
bool parse_int(const std::string& s, int& v) {
    char* end = nullptr;
    long n = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || end != s.c_str() + s.size() || n < -1000000 || n > 1000000) return false;
    v = static_cast<int>(n);
    return true;
}

// Read in both directions, by parse_key and script_key_name, so a recorded name parses back to the
// same key. Space and Hash need names because a blank splits words and the comment sign cuts the
// line.
const struct {
    const char* name;
    int key;
} kKeyNames[] = {{"Enter", 13},  {"Backspace", 8}, {"Escape", 27},
                 {"Space", ' '}, {"Tab", 9},       {"Hash", '#'}};

// A key named by itself: printable, and not the comment sign (named Hash).
bool plain_key(int key) { return key > ' ' && key < 127 && key != '#'; }

int parse_key(const std::string& s) {
    for (const auto& n : kKeyNames)
        if (s == n.name) return n.key;
    if (s.size() == 1 && plain_key(static_cast<unsigned char>(s[0])))
        return static_cast<unsigned char>(s[0]);
    return -1;
}

// Takes the "after N" or "and" in front of the command; returns an error text, empty if fine.
std::string parse_prefix(std::vector<std::string>& t, ScriptCommand& c) {
    if (t[0] == "after") {
        char* end = nullptr;
        const long n = t.size() > 1 ? std::strtol(t[1].c_str(), &end, 10) : -1;
        // The size test comes first: with no count, end is still null and t[1] does not exist. The
        // sign tests refuse "-0" and "+5", which strtol would accept.
        if (t.size() < 3 || end != t[1].c_str() + t[1].size() || t[1][0] == '-' || t[1][0] == '+' ||
            n < 0 || n > kMaxAfter)
            return "\"after\" takes a count from 0 to " + std::to_string(kMaxAfter) +
                   " and a command";
        c.after = n;
        // "after 3 click 10 20" leaves "click 10 20" for parse_command. Just one prefix is taken,
        // so in "after 3 and key a" the "and" is refused as an unknown command.
        t.erase(t.begin(), t.begin() + 2);
    } else if (t[0] == "and") {
        if (t.size() < 2) return "\"and\" needs a command";
        c.joined = true;
        t.erase(t.begin());
    }
    return "";
}

// Parses one line (comment already removed) into c; returns an error text, empty if fine.
std::string parse_command(const std::vector<std::string>& t, int width, int height,
                          ScriptCommand& c) {
    static const struct {
        const char* name;
        ScriptCommand::Kind kind;
        int args;
    } kinds[] = {{"click", ScriptCommand::Click, 2},     {"press", ScriptCommand::Press, 2},
                 {"release", ScriptCommand::Release, 2}, {"move", ScriptCommand::Move, 2},
                 {"key", ScriptCommand::Key, 1},         {"snapshot", ScriptCommand::Snapshot, 1},
                 {"close", ScriptCommand::Close, 0}};
    for (const auto& k : kinds) {
        if (t[0] != k.name) continue;
        if (static_cast<int>(t.size()) - 1 != k.args)
            return "\"" + t[0] + "\" takes " + std::to_string(k.args) + " argument(s)";
        c.kind = k.kind;
        if (k.args == 2) {
            if (!parse_int(t[1], c.x) || !parse_int(t[2], c.y))
                return "coordinates must be integers";
            // The far edges are exclusive: in a drawing area 640 wide, x may be 0 to 639.
            if (c.x < 0 || c.y < 0 || c.x >= width || c.y >= height)
                return "(" + t[1] + ", " + t[2] + ") lies outside the " + std::to_string(width) +
                       " x " + std::to_string(height) + " drawing area";
        } else if (c.kind == ScriptCommand::Key) {
            c.key = parse_key(t[1]);
            if (c.key < 0)
                return "unknown key \"" + t[1] +
                       "\" (one character, or Enter, Backspace, Escape, Space, Tab, Hash)";
        } else if (c.kind == ScriptCommand::Snapshot) {
            c.file = t[1];
            if (c.file.find('\0') != std::string::npos) return "the file name holds a NUL byte";
        }
        return "";
    }
    return "unknown command \"" + t[0] + "\"";
}

}  // namespace

// Appends to commands without clearing it; after a bad line, the commands read before it stay
// there.
bool read_script(std::istream& in, int width, int height, std::vector<ScriptCommand>& commands,
                 ScriptError& error) {
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // Without a comment sign, find gives npos and substr keeps the whole line.
        std::istringstream words(text.substr(0, text.find('#')));
        std::vector<std::string> t;
        for (std::string w; words >> w;) t.push_back(w);
        if (t.empty()) continue;
        ScriptCommand c{};
        c.line = line;
        error.what = parse_prefix(t, c);
        if (error.what.empty()) error.what = parse_command(t, width, height, c);
        // Looks at the last command stored, so blank and comment lines may stand between the two.
        if (error.what.empty() && c.joined &&
            (!c.gives_input() || commands.empty() || !commands.back().gives_input()))
            error.what = "\"and\" joins a mouse or key command to one on the line before";
        if (!error.what.empty()) {
            error.line = line;
            return false;
        }
        commands.push_back(c);
    }
    return true;
}

// The inverse of parse_key: 13 gives "Enter", 97 gives "a", 200 gives an empty string.
std::string script_key_name(int key) {
    for (const auto& n : kKeyNames)
        if (key == n.key) return n.name;
    return plain_key(key) ? std::string(1, static_cast<char>(key)) : "";
}

}  // namespace bgi
