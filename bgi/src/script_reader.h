// script_reader.h: the reader of the headless backend's input scripts (BGI_SCRIPT), apart
// from the backend so that tests and the fuzz target can parse a script from memory.
// Depends on the standard library only.
//
// One command a line: click X Y | press X Y | release X Y | move X Y | key C |
// snapshot FILE | close. "#" starts a comment; blank lines are skipped. C is one printable
// character or Enter, Backspace, Escape, Space, Tab, Hash. X, Y lie in the drawing area.
// Recordings (BGI_RECORD) add two prefixes: "after N" (N >= 0), carried out at the N-th
// quiet point since the program last took input, instead of at a wait; and "and" before a
// mouse or key command, delivered together with the input command on the line before.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace bgi {

struct ScriptCommand {
    enum Kind { Click, Press, Release, Move, Key, Snapshot, Close } kind;
    long after = -1;      // "after N": N; -1 for the next wait
    bool joined = false;  // "and": together with the command before
    int x = 0, y = 0;     // mouse commands
    int key = 0;          // key
    std::string file;     // snapshot
    int line = 0;
    // Mouse and key commands give input; snapshot and close do not.
    bool gives_input() const { return kind != Snapshot && kind != Close; }
};

struct ScriptError {
    int line = 0;      // 1-based
    std::string what;  // one line, without the place
};

// Reads the whole script for a drawing area of width x height into commands. Stops at the
// first bad line: returns false with error saying where and why.
bool read_script(std::istream& in, int width, int height, std::vector<ScriptCommand>& commands,
                 ScriptError& error);

// The name of key in a script ("Enter", "a"), or empty when a script cannot name it.
std::string script_key_name(int key);

}  // namespace bgi
