// harness.cpp: fixtures, the game runner and the pixel checks of the game's end-to-end
// tests. Depends on libpng and POSIX process calls.
#include "harness.h"

#include <fcntl.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace game_test {

// ---- Colours and snapshots ------------------------------------------------------------

std::string Describe(Rgb c) {
    // Only an exact match gets a name; a shade one step off is printed as numbers. The lookup is
    // needed because pixels read by Image::At carry a null name.
    for (const Rgb& known : {kWhite, kBlack, kSlate, kYellow, kGreen, kRed})
        if (known == c) return known.name;
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// The members are set only after the whole read has succeeded, so a failed load leaves the
// previous image as it was.
bool Image::Load(const std::string& path, std::string* error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        *error = path + ": " + png.message;
        return false;
    }
    // Must be set between the two libpng calls: it makes the read convert to 8-bit RGB whatever
    // the file holds, and PNG_IMAGE_SIZE depends on it. At relies on the resulting three bytes per
    // pixel.
    png.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        *error = path + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    width_ = static_cast<int>(png.width);
    height_ = static_cast<int>(png.height);
    rgb_ = std::move(pixels);
    return true;
}

// Sizes are not compared: rgb must hold width * height * 3 bytes, since At checks coordinates
// against width and height only.
void Image::Assign(int width, int height, std::vector<unsigned char> rgb) {
    width_ = width;
    height_ = height;
    rgb_ = std::move(rgb);
}

Rgb Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, nullptr};
    // In an image 400 wide, pixel (2, 1) starts at byte (1 * 400 + 2) * 3 = 1206.
    const unsigned char* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
    return {p[0], p[1], p[2], nullptr};
}

// ---- Checks ---------------------------------------------------------------------------

namespace {

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Which pixels of the 16 x 16 label area around (cx, cy) are ink. With onBox, only
// columns crossing the label's white box count: a given cell's fill is slate like its ink.
std::vector<bool> InkMask(const Image& img, int cx, int cy, Rgb ink, bool onBox) {
    // Indexed dy * 16 + dx from the area's top-left corner, so two masks compare equal only when
    // the glyphs sit at the same offset from their centres.
    std::vector<bool> mask(256, false);
    for (int dx = 0; dx < 16; ++dx) {
        bool box = !onBox;
        // Without onBox, box is already true and this search is skipped. With it, one white pixel
        // qualifies the column; the others stay false in the mask, or a slate fill beside the box
        // would count as ink.
        for (int dy = 0; dy < 16 && !box; ++dy) box = img.At(cx - 8 + dx, cy - 8 + dy) == kWhite;
        if (!box) continue;
        for (int dy = 0; dy < 16; ++dy)
            mask[dy * 16 + dx] = img.At(cx - 8 + dx, cy - 8 + dy) == ink;
    }
    return mask;
}

std::string CellName(int i, int j) {
    return "cell [" + std::to_string(i) + "][" + std::to_string(j) + "]";
}

}  // namespace

// The returned check holds copies of its arguments and may outlive the call. want needs a non-null
// name for the message, so pass one of the named constants, not a result of Image::At.
Check Pixel(int x, int y, Rgb want) {
    return [=](const Image& img) -> std::string {
        const Rgb got = img.At(x, y);
        if (got == want) return "";
        return "pixel " + At(x, y) + " is " + Describe(got) + ", expected " + want.name;
    };
}

Check CellFill(int i, int j, Rgb want) {
    return [=](const Image& img) -> std::string {
        // Cells are 40 pixels square, i counting columns and j rows. The label area starts 12
        // pixels in, so 8 stays clear of it: cell [2][1] is probed at (88, 48).
        const std::string wrong = Pixel(40 * i + 8, 40 * j + 8, want)(img);
        return wrong.empty() ? "" : CellName(i, j) + " fill: " + wrong;
    };
}

Check Digit(int i, int j, int d, Rgb ink) {
    return [=](const Image& img) -> std::string {
        // The reference glyph comes from the palette of the same snapshot, so no font data is
        // needed. Digit 1 is read around (380, 60).
        const std::vector<bool> want = InkMask(img, 380, 40 * d + 20, kBlack, false);
        // An empty reference would equal the mask of a cell without ink, and the check would pass
        // on a page that shows no digit at all.
        if (std::find(want.begin(), want.end(), true) == want.end())
            return "palette digit " + std::to_string(d) + " shows no black glyph";
        if (InkMask(img, CellCx(i), CellCy(j), ink, true) == want) return "";
        return CellName(i, j) + " does not show " + std::to_string(d) + " in " + ink.name;
    };
}

Check Blank(int i, int j, Rgb fill) {
    return [=](const Image& img) -> std::string {
        // The same 16 x 16 area that InkMask reads: for column 0, x runs from 12 to 27.
        for (int y = CellCy(j) - 8; y < CellCy(j) + 8; ++y)
            for (int x = CellCx(i) - 8; x < CellCx(i) + 8; ++x)
                if (!(img.At(x, y) == fill))
                    return CellName(i, j) + " shows a label: " + At(x, y) + " is " +
                           Describe(img.At(x, y)) + ", expected " + fill.name;
        return "";
    };
}

Check CellOutline(int i, int j, Rgb want) {
    return [=](const Image& img) -> std::string {
        const std::string wrong = Pixel(40 * i, 40 * j + 20, want)(img);
        return wrong.empty() ? "" : CellName(i, j) + " outline: " + wrong;
    };
}

// Six pixels inside the left edge and six above the middle: a button at (180, 400) is probed at
// (136, 394).
Check ButtonFill(int cx, int cy, Rgb want) { return Pixel(cx - 44, cy - 6, want); }
Check ButtonOutline(int cx, int cy, Rgb want) { return Pixel(cx - 50, cy, want); }

namespace {

// Some pixel of the rectangle has the colour (present) or none has (absent).
Check Ink(int x0, int y0, int x1, int y1, Rgb c, bool present) {
    // Both corners are included. The first matching pixel settles the result either way; only a
    // scan without a match reaches the last return.
    return [=](const Image& img) -> std::string {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (img.At(x, y) == c)
                    return present ? "" : std::string(c.name) + " at " + At(x, y);
        return present ? std::string("no ") + c.name + " in " + At(x0, y0) + "-" + At(x1, y1) : "";
    };
}

}  // namespace

std::vector<Check> Shows(Screen s) {
    // Wanted on the start screen and forbidden on the others, so this check and the next tell
    // Start from the rest. The cases below then separate the remaining three.
    const Check title = Ink(140, 190, 220, 210, kGreen, s == Screen::Start);
    const Check newgame = Pixel(40, 400, s == Screen::Start ? kBlack : kWhite);
    switch (s) {
        case Screen::Start:
            return {title, newgame, Pixel(220, 400, kBlack), Pixel(130, 250, kWhite)};
        case Screen::Level:
            return {title,
                    newgame,
                    Pixel(130, 250, kBlack),
                    Pixel(130, 300, kBlack),
                    Pixel(130, 350, kBlack),
                    Ink(40, 290, 60, 310, kBlack, false),
                    Ink(165, 343, 195, 357, kBlack, true) /* "Hard", made last */};
        case Screen::Number:
            return {title,
                    newgame,
                    Pixel(130, 250, kWhite),
                    Pixel(30, 300, kBlack),
                    Pixel(210, 300, kBlack),
                    Ink(40, 142, 320, 158, kBlack, true)};
        case Screen::Game:
            // Given cells are shown last, [8][7] the last of all in every fixture pair.
            return {title, Pixel(130, 610, kBlack), Pixel(120, 60, kYellow), Pixel(370, 20, kBlack),
                    Digit(8, 7, Solution()[8][7], kSlate)};
    }
    return {};
}

std::vector<Check> Loaded(int level, int number) {
    std::vector<Check> checks{CellFill(0, 0, kWhite)};
    for (int l = 0; l < 3; ++l)
        for (int n = 1; n <= 4; ++n) {
            // One marker of the twelve must be white and eleven slate. For Loaded(1, 2) the white
            // one is cell [8][3].
            const CellRef m = Marker(l, n);
            checks.push_back(CellFill(m.i, m.j, l == level && n == number ? kWhite : kSlate));
        }
    return checks;
}

std::vector<Check> AnswerShown(int level, int number) {
    const CellRef m = Marker(level, number);
    std::vector<Check> checks;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            // Mirrors the cells WritePuzzles leaves filled; change the two together.
            const bool given = !InPlayArea(i, j) && !(i == m.i && j == m.j);
            checks.push_back(Digit(i, j, Solution()[i][j], given ? kSlate : kBlack));
        }
    return checks;
}

// ---- Fixtures -------------------------------------------------------------------------

const Grid& Solution() {
    // Read once, on the first call. If that throws, the next call tries again. A missing file or a
    // word that is no number ends in the same "too short" error.
    static const Grid grid = [] {
        Grid g{};
        std::ifstream in(GAME_E2E_DIR "/solution.txt");
        for (auto& column : g)
            for (int& v : column)
                if (!(in >> v)) throw std::runtime_error(GAME_E2E_DIR "/solution.txt: too short");
        return g;
    }();
    return grid;
}

// 22 cells in all: 17 in row 0 and column 0, 4 more in the corner box, and [8][8].
bool InPlayArea(int i, int j) { return i == 0 || j == 0 || (i < 3 && j < 3) || (i == 8 && j == 8); }

CellRef Marker(int level, int number) {
    // Numbers the pairs 0 to 11 and lays them out six to a row in columns 3 to 8, rows 3 and 4.
    // These cells are distinct and outside InPlayArea. Level 2, number 4 gives p = 11, cell
    // [8][4].
    const int p = 4 * level + number - 1;
    return {3 + p % 6, 3 + p / 6};
}

std::string PuzzleFile(int level, int number, bool solved) {
    // Indexed by level without a range check, so level must be 0 to 2.
    static const char* const names[] = {"Easy", "Medium", "Hard"};
    return names[level] + std::to_string(number) + (solved ? "solved.txt" : ".txt");
}

namespace {

void WriteGrid(const std::string& path, const Grid& g) {
    std::ofstream out(path);
    // Each line of the file is one column of the board, the layout Solution() reads.
    for (const auto& column : g) {
        for (int k = 0; k < 9; ++k) out << column[k] << (k == 8 ? '\n' : ' ');
    }
}

}  // namespace

void WritePuzzles(const std::string& dir, const std::vector<std::string>& skip) {
    // Names are compared whole, so either half of a pair can be left out alone.
    auto wanted = [&](const std::string& name) {
        return std::find(skip.begin(), skip.end(), name) == skip.end();
    };
    for (int level = 0; level < 3; ++level)
        for (int number = 1; number <= 4; ++number) {
            // A copy, as cells are cleared to 0 for empty; the shared solution must stay intact.
            Grid puzzle = Solution();
            const CellRef m = Marker(level, number);
            for (int i = 0; i < 9; ++i)
                for (int j = 0; j < 9; ++j)
                    if (InPlayArea(i, j) || (i == m.i && j == m.j)) puzzle[i][j] = 0;
            if (wanted(PuzzleFile(level, number, false)))
                WriteGrid(dir + "/" + PuzzleFile(level, number, false), puzzle);
            if (wanted(PuzzleFile(level, number, true)))
                WriteGrid(dir + "/" + PuzzleFile(level, number, true), Solution());
        }
}

// ---- Running the game -----------------------------------------------------------------

std::string MakeTempDir() {
    const char* base = std::getenv("TMPDIR");
    // mkdtemp replaces the X's in place, so the string must be writable and afterwards holds the
    // real name. An empty TMPDIR counts as unset.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/sudoku_e2e_XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed: " + pattern);
    return pattern;
}

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

pid_t StartScript(const std::string& dir, const std::vector<std::string>& script) {
    const std::string scriptPath = dir + "/script.txt";
    {
        // The enclosing block closes the stream, so the script is fully on disk before the fork.
        std::ofstream out(scriptPath);
        for (const std::string& line : script) out << line << '\n';
    }
    const std::string errPath = dir + "/stderr.txt";
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Opened before chdir, while dir still resolves from the caller's folder. The script path
        // is used only after it, so dir should be absolute.
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int out = open((dir + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // _exit skips the exit handlers and buffered output inherited from the test process, which
        // would otherwise run or be written twice.
        if (err < 0 || out < 0 || chdir(dir.c_str()) != 0) _exit(127);
        dup2(err, 2);
        dup2(out, 1);
        // Set in the child only. The rest of the environment is inherited, which is how a test
        // passes on BGI_RECORD.
        setenv("BGI_HEADLESS", "1", 1);
        setenv("BGI_SCRIPT", scriptPath.c_str(), 1);
        execl(SUDOKU_BIN, SUDOKU_BIN, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

Outcome ScriptOutcome(const std::string& dir, int waitStatus) {
    return {WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1, ReadFile(dir + "/stderr.txt")};
}

Outcome KillHung(const std::string& dir, pid_t pid) {
    kill(pid, SIGKILL);
    // Reaps the child and makes sure it has stopped writing before its standard error is read.
    waitpid(pid, nullptr, 0);
    return {-1, "killed: the game did not end\n" + ReadFile(dir + "/stderr.txt")};
}

Outcome RunScript(const std::string& dir, const std::vector<std::string>& script,
                  int guardSeconds) {
    const pid_t pid = StartScript(dir, script);
    // A hang guard only: headless runs end in well under a second.
    int status = 0;
    // Polls every 10 ms, so 60 seconds allow 6000 sleeps. The status is asked for before the limit
    // is tested, so a game that ends during the last sleep still counts as ended.
    for (int waited = 0;; ++waited) {
        if (waitpid(pid, &status, WNOHANG) == pid) return ScriptOutcome(dir, status);
        if (waited == guardSeconds * 100) return KillHung(dir, pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

pid_t StartInWindow(const std::string& dir) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        // The test's own environment may carry these; left set, they would reach the game meant
        // for a real window.
        unsetenv("BGI_HEADLESS");
        unsetenv("BGI_SCRIPT");
        // exec puts the game in the shell's place, so the returned pid is the game's own and a
        // signal sent to it reaches the game.
        const std::string cmd = "exec '" SUDOKU_BIN "' >stdout.txt 2>stderr.txt";
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

std::vector<std::string> ToGame(int level, int number) {
    // For pair (1, 3): "click 90 400", "click 180 300", "click 160 300".
    return {"click 90 400", "click 180 " + std::to_string(250 + 50 * level),
            "click " + std::to_string(60 * (number - 1) + 40) + " 300"};
}

std::string ClickCell(int i, int j) {
    return "click " + std::to_string(CellCx(i)) + " " + std::to_string(CellCy(j));
}

// The same centre Digit reads its reference glyph from.
std::string ClickDigit(int d) { return "click 380 " + std::to_string(40 * d + 20); }

}  // namespace game_test
