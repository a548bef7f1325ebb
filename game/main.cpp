// main.cpp: the Sudoku game's entry. Start screen ("Newgame" or "Quit"), level screen,
// number screen, loading of the chosen puzzle pair, then the game screen and its play loop.
// Every screen is made of sprites local to main: a screen is left by hiding its sprites,
// and all of them live until main returns. Creation order is drawing order.
// Depends on the canvas and its sprites, and on the board model for the puzzle files.
//
// The pair is read from the working directory, or else from the installed catalogue.
// Exit status: -1 after "Quit" or a puzzle pair that cannot be loaded; 0 after the answer
// has been shown for 60 seconds. Closing the window ends the program with 0 at any moment.
// The program takes no arguments but --help (-h) or --version; anything else is refused with
// status 2.
#include <spritecanvas/canvas.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "board.h"
#include "clicks.h"
#include "game_screen.h"
#include "play.h"
#include "puzzle_folder.h"
#include "sudoku/grid.h"

namespace game {
namespace {

const char kUsage[] =
    "usage: sudokan [--help | --version]\n"
    "Plays Sudoku in a window of its own, with the mouse: start screen, level, puzzle\n"
    "number, then the grid. The chosen puzzle is a pair of files, Easy1.txt and\n"
    "Easy1solved.txt ... Hard4.txt and Hard4solved.txt, read first from the working\n"
    "directory, so that a player's own puzzles win, then from the catalogue installed with\n"
    "the game, share/sudokan/puzzles under the installation prefix.\n"
    "Environment: BGI_HEADLESS=1 runs without a window; BGI_SCRIPT=FILE replays the input\n"
    "in FILE (click X Y, snapshot FILE.png, ...).\n"
    "Exit status: 0 after the answer has been shown or when the window is closed; 255 after\n"
    "Quit or when the puzzle cannot be loaded; 1 without a display; 2 for a wrong argument\n"
    "or script line.\n";

// The status to end with at once for a command line other than a bare "sudokan", or -1 to
// play: 0 after printing the usage for --help or the version for --version, 2 after saying
// what is wrong.
int CheckArguments(int argc, char** argv) {
    if (argc == 1) return -1;
    const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    const bool version = std::strcmp(argv[1], "--version") == 0;
    if ((help || version) && argc == 2) {
        std::fputs(help ? kUsage : "sudokan " RELEASE_VERSION "\n", stdout);
        return 0;
    }
    // The first word that is not a lone --help or --version.
    const char* arg = help || version ? argv[2] : argv[1];
    const bool option = !help && !version && arg[0] == '-';
    std::fprintf(stderr, "sudokan: %s \"%s\"\n%s",
                 option ? "unknown option" : "unexpected argument", arg, kUsage);
    return 2;
}

constexpr Area kNewgameArea{40, 388, 140, 412};
constexpr Area kQuitArea{220, 388, 320, 412};

// The level buttons share x 130-230 and are 24 high.
struct LevelButton {
    sudoku::Level level;
    Area area;
};
constexpr LevelButton kLevelButtons[3] = {
    {sudoku::Easy, {130, 238, 230, 262}},
    {sudoku::Medium, {130, 288, 230, 312}},
    {sudoku::Hard, {130, 338, 230, 362}},
};

void HideAll(std::initializer_list<Sprite*> sprites) {
    for (Sprite* sprite : sprites) sprite->hide();
}

// True for "Newgame", false for "Quit"; other clicks are ignored.
bool WaitForNewgame() {
    for (;;) {
        const Click c = WaitClick();
        if (kQuitArea.contains(c)) return false;
        if (kNewgameArea.contains(c)) return true;
    }
}

// The index into kLevelButtons of the button clicked.
int WaitForLevel() {
    for (;;) {
        const Click c = WaitClick();
        for (int L = 0; L < 3; ++L)
            if (kLevelButtons[L].area.contains(c)) return L;
    }
}

// The puzzle number 1-4 of the box clicked.
int WaitForNumber() {
    for (;;) {
        const int number = Levelcheck(canvas::getClick());
        if (number >= 1 && number <= 4) return number;
    }
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    using namespace game;
    if (const int status = CheckArguments(argc, argv); status >= 0) return status;
    canvas::initCanvas("Game", 400, 630);

    // Start screen. The number screen's boxes and labels are made now, degenerate at the
    // origin, and placed later.
    Text Sud(180, 200, "Sudoku", nullptr);
    Sud.setColor(GREEN, true);
    Rectangle Newga(90, 400, 100, 24, nullptr);
    Text NewG(90, 400, "Newgame", nullptr);
    Rectangle Qui(270, 400, 100, 24, nullptr);
    Text Quit(270, 400, "Quit", nullptr);
    Rectangle Hardness[4];
    Text Level[4];
    Text Hardness1[3];

    if (!WaitForNewgame()) return -1;
    HideAll({&Sud, &Newga, &NewG, &Qui, &Quit});

    // Level screen.
    Rectangle Eas(180, 250, 100, 24, nullptr);
    Rectangle Med(180, 300, 100, 24, nullptr);
    Rectangle Har(180, 350, 100, 24, nullptr);
    Text SelLe(180, 100, "Select LEVEL", nullptr);
    Text Easy(180, 250, "Easy", nullptr);
    Text Medi(180, 300, "Medium", nullptr);
    Text Hard(180, 350, "Hard", nullptr);

    const int L = WaitForLevel();
    HideAll({&Eas, &Easy, &Med, &Medi, &Har, &Hard, &SelLe});

    // Number screen: four boxes numbered 1 to 4 and the chosen level's prompt.
    for (int k = 0; k < 4; ++k) {
        Hardness[k].reset(60 * k + 40, 300, 20, 20, nullptr);
        Level[k].reset(60 * k + 40, 300, static_cast<double>(k + 1));
    }
    Hardness1[L].reset(180, 150, "Please select one of the following");

    const int number = WaitForNumber();
    Hardness1[L].hide();
    for (int k = 0; k < 4; ++k) HideAll({&Hardness[k], &Level[k]});

    // Both have said on standard error what is wrong.
    std::string folder;
    if (!FindPuzzleFolder(kLevelButtons[L].level, number, &folder)) return -1;
    if (!LoadPuzzle(kLevelButtons[L].level, number, folder)) return -1;

    GameScreen game;
    PlayLoop(game);
    canvas::wait(60);
    return 0;
}
