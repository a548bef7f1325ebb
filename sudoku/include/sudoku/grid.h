// grid.h: the Sudoku grid as every part of the core sees it, and the levels of difficulty.
// Depends on the standard library only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace sudoku {

// Cell k is file position k: the game's cell [k / 9][k % 9]. 0 empty, 1-9 a digit.
using Grid = std::array<uint8_t, 81>;

// Reads 81 characters, '.' or '0' for an empty cell and '1'-'9' for a digit.
Grid GridFromText(const char* text);

// The levels of difficulty, easiest first.
enum Level { Easy, Medium, Hard };
constexpr Level kLevels[] = {Easy, Medium, Hard};  // every level, easiest first

// "Easy", "Medium" or "Hard": in menus, file names and the tool's command line alike.
const char* LevelName(Level level);
// The level whose name is text exactly; none for anything else.
std::optional<Level> ParseLevel(const std::string& text);

}  // namespace sudoku
