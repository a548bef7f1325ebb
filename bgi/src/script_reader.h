// script_reader.h: the reader of the headless backend's input scripts (BGI_SCRIPT), apart
// from the backend so that tests and the fuzz target can parse a script from memory.
// Depends on the standard library only.
//
// One command a line: click X Y | press X Y | release X Y | move X Y | key C |
// snapshot FILE | close. "#" starts a comment; blank lines are skipped. C is one printable
// character or Enter, Backspace, Escape, Space, Tab. X, Y lie in the drawing area.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace bgi {

struct ScriptCommand {
    enum Kind { Click, Press, Release, Move, Key, Snapshot, Close } kind;
    int x = 0, y = 0;  // mouse commands
    int key = 0;       // key
    std::string file;  // snapshot
    int line = 0;
};

struct ScriptError {
    int line = 0;      // 1-based
    std::string what;  // one line, without the place
};

// Reads the whole script for a drawing area of width x height into commands. Stops at the
// first bad line: returns false with error saying where and why.
bool read_script(std::istream& in, int width, int height, std::vector<ScriptCommand>& commands,
                 ScriptError& error);

}  // namespace bgi
