// puzzle_folder.h: where the game reads a catalogue pair from. The working directory comes
// first, so a player's own files there win; then the catalogue installed with the game.
#pragma once

#include <string>

#include "sudoku/grid.h"

namespace game {

// Sets *folder to the prefix of the pair of level and number (1-4): "" for the working
// directory when it holds either file of the pair (a half pair is then reported by the
// loader, naming the missing file), else the installed catalogue's folder with a trailing
// slash when it holds either. When neither does, prints one line on standard error naming
// both places and returns false.
bool FindPuzzleFolder(sudoku::Level level, int number, std::string* folder);

}  // namespace game
