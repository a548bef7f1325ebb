// harness.h: what the game's end-to-end tests share. Puzzle fixtures derived from one
// solved grid, a run of the real sudokan binary in a folder of its own, and checks on the
// colours of chosen pixels of the PNG snapshots it writes.
//
// The fixture pairs all leave the same play area empty (column 0, row 0, the top-left box
// and cell [8][8]) and each pair one marker cell more, its own: the pixels tell which pair
// was loaded.
#pragma once

#include <sys/types.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace game_test {

// ---- Colours --------------------------------------------------------------------------
struct Rgb {
    int r, g, b;
    const char* name;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
inline constexpr Rgb kWhite{255, 255, 255, "white"};
inline constexpr Rgb kBlack{0, 0, 0, "black"};
inline constexpr Rgb kSlate{83, 104, 120, "slate"};
inline constexpr Rgb kYellow{255, 255, 0, "yellow"};
inline constexpr Rgb kGreen{0, 128, 0, "green"};
inline constexpr Rgb kRed{128, 0, 0, "red"};
std::string Describe(Rgb c);  // the name, or r,g,b when the colour is none of the above

// ---- Snapshots ------------------------------------------------------------------------
class Image {
public:
    // Reads an RGB(A) PNG; on failure returns false with *error saying why.
    bool Load(const std::string& path, std::string* error);
    // Takes width x height pixels as R, G, B bytes, row by row (a window read back).
    void Assign(int width, int height, std::vector<unsigned char> rgb);
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb At(int x, int y) const;  // black outside the image

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> rgb_;
};

// A check on one snapshot: empty when it holds, else what is wrong.
using Check = std::function<std::string(const Image&)>;

Check Pixel(int x, int y, Rgb want);
Check CellFill(int i, int j, Rgb want);  // inside cell [i][j], clear of outline and label
// The middle of cell [i][j]'s left edge; i not 0, 3 or 6, where a box line lies over it.
Check CellOutline(int i, int j, Rgb want);
// Cell [i][j]'s label shows digit d in ink: the same glyph as the palette's black d.
Check Digit(int i, int j, int d, Rgb ink);
Check Blank(int i, int j, Rgb fill);            // no label: the label's area is all fill
Check ButtonFill(int cx, int cy, Rgb want);     // 100 x 24 button around (cx, cy)
Check ButtonOutline(int cx, int cy, Rgb want);  // its left edge
enum class Screen { Start, Level, Number, Game };
// Pixels only that screen has, the last thing drawn on it among them: a click is taken
// only once the program waits for it, and one made sooner is dropped as stale.
std::vector<Check> Shows(Screen s);
std::vector<Check> Loaded(int level, int number);  // the pair's marker is empty, the others given
// Every label shows its solution digit: the pair's givens in slate, all else in black.
std::vector<Check> AnswerShown(int level, int number);

// ---- Fixtures -------------------------------------------------------------------------
using Grid = std::array<std::array<int, 9>, 9>;
const Grid& Solution();         // tests/game_e2e/solution.txt
bool InPlayArea(int i, int j);  // left empty by every fixture puzzle
struct CellRef {
    int i, j;
};
CellRef Marker(int level, int number);                       // level 0-2, number 1-4
std::string PuzzleFile(int level, int number, bool solved);  // "Medium2solved.txt"
// Writes the 12 pairs into dir, except the files named in skip.
void WritePuzzles(const std::string& dir, const std::vector<std::string>& skip = {});

// ---- Running the game -----------------------------------------------------------------
std::string MakeTempDir();  // a new empty folder
struct Outcome {
    int status;       // exit status as the shell sees it (255 for -1); -1 if killed
    std::string err;  // standard error
};
// Runs the sudokan binary headless in dir with the script lines; kills it as hung after
// guardSeconds of wall time.
Outcome RunScript(const std::string& dir, const std::vector<std::string>& script,
                  int guardSeconds = 60);
// The same in parts, for games run side by side: the start, returning the pid; the outcome
// from the status waitpid gave; or the kill of a game that runs too long.
pid_t StartScript(const std::string& dir, const std::vector<std::string>& script);
Outcome ScriptOutcome(const std::string& dir, int waitStatus);
Outcome KillHung(const std::string& dir, pid_t pid);

// Starts the sudokan binary in a real window on DISPLAY, in dir, its standard output and
// error in dir's stdout.txt and stderr.txt; returns its pid.
pid_t StartInWindow(const std::string& dir);

// Script lines that lead from the start screen into the game with pair (level, number).
std::vector<std::string> ToGame(int level, int number);

// ---- Layout, as the player sees it ----------------------------------------------------
inline int CellCx(int i) { return 20 + 40 * i; }
inline int CellCy(int j) { return 20 + 40 * j; }
std::string ClickCell(int i, int j);
std::string ClickDigit(int d);  // the centre of palette square d
inline const char* kClickVerify = "click 180 400";
inline const char* kClickHint = "click 180 440";
inline const char* kClickAnswer = "click 180 610";

}  // namespace game_test
