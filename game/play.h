// play.h: the play loop on the game screen.
#pragma once

#include "game_screen.h"

namespace game {

// Runs passes of one click each (select and fill a cell, VERIFY, Hint) until ANSWER, then
// writes the whole solution into the grid and returns. Only a closed window ends it earlier.
void PlayLoop(GameScreen& g);

}  // namespace game
