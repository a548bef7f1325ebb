// grid.cpp: grids from text and the level names.
#include "sudoku/grid.h"

namespace sudoku {

// The text must hold at least 81 characters, each a digit or '.', since neither is checked; '0'
// and '.' both give an empty cell.
Grid GridFromText(const char* text) {
    Grid grid{};
    for (int k = 0; k < 81; ++k) grid[k] = text[k] == '.' ? 0 : static_cast<uint8_t>(text[k] - '0');
    return grid;
}

namespace {
constexpr const char* kLevelNames[] = {"Easy", "Medium", "Hard"};
}  // namespace

const char* LevelName(Level level) { return kLevelNames[level]; }

// Case counts: "easy" gives nullopt.
std::optional<Level> ParseLevel(const std::string& text) {
    for (Level level : kLevels) {
        if (text == kLevelNames[level]) return level;
    }
    return std::nullopt;
}

}  // namespace sudoku
