// script_fuzz.cpp: libFuzzer target for the input-script reader: any bytes as a script must parse
// or stop at one bad line with a one-line reason, never crash, hang or trip a sanitizer. What it
// accepts must be sound (coordinates in the drawing area, known keys, plain file names)
// and read back the same when written out again; a rejected script must have parsed up to
// the line it names, with the lines before it read as they read on their own.
#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "bgi_testing.h"

namespace {

using bgi::ScriptCommand;

constexpr int kWidth = 400, kHeight = 630;

void Expect(bool holds) {
    if (!holds) __builtin_trap();
}

bool Read(const std::string& text, std::vector<ScriptCommand>& commands, bgi::ScriptError& error) {
    std::istringstream in(text);
    return bgi::read_script(in, kWidth, kHeight, commands, error);
}

bool Same(const ScriptCommand& a, const ScriptCommand& b) {
    return a.kind == b.kind && a.after == b.after && a.joined == b.joined && a.x == b.x &&
           a.y == b.y && a.key == b.key && a.file == b.file;
}

bool SameList(const std::vector<ScriptCommand>& a, const std::vector<ScriptCommand>& b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (!Same(a[k], b[k])) return false;
    return true;
}

// The number of lines getline sees in text.
int LineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines + (!text.empty() && text.back() != '\n');
}

// One word that names the same file when passed on as a C string.
bool PlainFileName(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (std::isspace(c) || c == '#' || c == '\0') return false;
    return true;
}

void ExpectSound(const ScriptCommand& c) {
    switch (c.kind) {
        case ScriptCommand::Click:
        case ScriptCommand::Press:
        case ScriptCommand::Release:
        case ScriptCommand::Move:
            Expect(c.x >= 0 && c.y >= 0 && c.x < kWidth && c.y < kHeight);
            break;
        case ScriptCommand::Key:
            Expect(c.key == 8 || c.key == 9 || c.key == 13 || c.key == 27 ||
                   (c.key >= ' ' && c.key < 127));
            break;
        case ScriptCommand::Snapshot:
            Expect(PlainFileName(c.file));
            break;
        case ScriptCommand::Close:
            break;
    }
}

// The script that the commands were read from, in its plain form.
std::string Write(const std::vector<ScriptCommand>& commands) {
    static const char* const names[] = {"click", "press",    "release", "move",
                                        "key",   "snapshot", "close"};
    std::string text;
    for (const ScriptCommand& c : commands) {
        if (c.joined) text += "and ";
        if (c.after >= 0) text += "after " + std::to_string(c.after) + " ";
        text += names[c.kind];
        if (c.kind <= ScriptCommand::Move)
            text += " " + std::to_string(c.x) + " " + std::to_string(c.y);
        else if (c.kind == ScriptCommand::Key)
            text += " " + bgi::script_key_name(c.key);
        else if (c.kind == ScriptCommand::Snapshot)
            text += " " + c.file;
        text += "\n";
    }
    return text;
}

// No NUL byte outside comments: none may hide in a number, a key or a file name.
bool NoNulInCommands(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.substr(0, line.find('#')).find('\0') != std::string::npos) return false;
    return true;
}

// The first n lines of text.
std::string FirstLines(const std::string& text, int n) {
    size_t end = 0;
    for (int k = 0; k < n; ++k) end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptCommand> commands;
    bgi::ScriptError error;
    const bool ok = Read(text, commands, error);
    const int lines = LineCount(text);

    int previous = 0;
    for (const ScriptCommand& c : commands) {
        ExpectSound(c);
        Expect(c.line > previous && c.line <= lines);
        previous = c.line;
    }
    std::vector<ScriptCommand> again;
    bgi::ScriptError none;
    if (ok) {
        Expect(Read(Write(commands), again, none) && SameList(commands, again));
        Expect(NoNulInCommands(text));
        return 0;
    }
    Expect(error.line > previous && error.line <= lines);
    Expect(!error.what.empty() && error.what.find('\n') == std::string::npos);
    Expect(Read(FirstLines(text, error.line - 1), again, none) && SameList(commands, again));
    return 0;
}
