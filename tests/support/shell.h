// shell.h: runs a shell command for the tests that drive real windows (xdotool, import).
#pragma once

#include <cstdio>
#include <string>

// The command's standard output, without trailing blanks and line breaks.
inline std::string shell(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}
