// monkey_script.h: seeded random input scripts for the game, as an impatient player and a
// cat on the keyboard would make them. Clicks go mostly to what the screens offer (the
// buttons, level and number boxes, cells, palette), the rest anywhere, with presses and
// releases alone and in odd orders, drags, plain moves, points on the window's edge, keys,
// snapshots every few steps and, in some games, a close at a random moment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace monkey {

struct Script {
    std::vector<std::string> lines;
    std::vector<std::string> snapshots;  // the files named, in the order taken
};

// The same seed gives the same script on every machine.
Script MakeScript(uint64_t seed);

// Whether a script line presses the left button inside the inclusive rectangle.
bool PressesIn(const std::string& line, int left, int top, int right, int bottom);

}  // namespace monkey
