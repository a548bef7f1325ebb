// board.cpp: the game's grids, the rule check and the strict reader of the puzzle files.
// Depends on the standard library only, so the puzzle tool and the tests share it.
//
// Sections: grids and houses; reading a file; checking grids; loading a pair; the game's
// grid operations.
#include "board.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>

int board[9][9];
int solvedboard[9][9];
int helpboard[9][9];
FILE* fpin = nullptr;

// --- Grids and houses --------------------------------------------------------------------

namespace {

using Grid = int[9][9];

// House h (0-26): the nine cells sharing i (h < 9), j (h < 18) or a box; n picks the cell.
void HouseCell(int h, int n, int& i, int& j) {
    if (h < 9) {
        i = h, j = n;
    } else if (h < 18) {
        i = n, j = h - 9;
    } else {
        i = (h - 18) / 3 * 3 + n / 3, j = (h - 18) % 3 * 3 + n % 3;
    }
}

std::string Cell(int i, int j) {
    return "cell [" + std::to_string(i) + "][" + std::to_string(j) + "]";
}

void CopyGrid(int to[][9], const int from[][9]) { std::memcpy(to, from, sizeof(Grid)); }

// --- Reading a file ----------------------------------------------------------------------

// A token as it stands in the file, cut short and with unprintable bytes shown as '?'.
std::string Shown(const std::string& token) {
    std::string shown;
    for (char c : token.substr(0, 16))
        shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return token.size() > 16 ? shown + "..." : shown;
}

// Decimal integer with an optional sign, as "%d" reads it, but the whole token must match.
bool ParseInt(const std::string& token, int& value) {
    size_t k = (token[0] == '+' || token[0] == '-') ? 1 : 0;
    if (k == token.size()) return false;
    long long v = 0;
    for (; k < token.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(token[k]))) return false;
        v = v * 10 + (token[k] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (token[0] == '-') v = -v;
    if (v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

// Reads the first 81 tokens, each an integer in lo..hi; "" or what is wrong and where.
std::string ReadValues(FILE* in, int grid[][9], int lo, int hi) {
    int line = 1;
    int c = std::getc(in);
    for (int k = 0; k < 81; ++k) {
        for (; c != EOF && std::isspace(c); c = std::getc(in)) line += c == '\n';
        if (c == EOF && std::ferror(in))
            return std::string("cannot read (") + std::strerror(errno) + ")";
        if (c == EOF) return "holds " + std::to_string(k) + " integers, 81 needed";
        std::string token;
        for (; c != EOF && !std::isspace(c); c = std::getc(in)) {
            if (token.size() < 64) token += static_cast<char>(c);
        }
        const std::string place =
            "line " + std::to_string(line) + ", number " + std::to_string(k + 1);
        int value = 0;
        if (!ParseInt(token, value)) return place + ": \"" + Shown(token) + "\" is not an integer";
        if (value < lo || value > hi) {
            return place + ": " + std::to_string(value) + " is outside " + std::to_string(lo) +
                   "-" + std::to_string(hi);
        }
        grid[k / 9][k % 9] = value;
    }
    return "";
}

}  // namespace

std::string ReadGrid(FILE* in, int grid[][9]) { return ReadValues(in, grid, INT_MIN, INT_MAX); }

std::string Copyboard(int board[][9], FILE* fpin, int helpboard[][9]) {
    std::string error = ReadValues(fpin, board, 0, 9);
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) helpboard[i][j] = board[i][j] != 0;
    }
    return error;
}

// --- Checking grids ----------------------------------------------------------------------

std::string Copysolvedboard(int solvedboard[][9], FILE* fpin) {
    std::string error = ReadValues(fpin, solvedboard, 1, 9);
    if (!error.empty()) return error;
    for (int h = 0; h < 27; ++h) {
        int seen[10][2] = {};  // the first cell of the house that holds each digit, plus one
        for (int n = 0; n < 9; ++n) {
            int i, j;
            HouseCell(h, n, i, j);
            int* first = seen[solvedboard[i][j]];
            if (first[0] != 0) {
                return "digit " + std::to_string(solvedboard[i][j]) + " repeats in " +
                       Cell(first[0] - 1, first[1] - 1) + " and " + Cell(i, j);
            }
            first[0] = i + 1, first[1] = j + 1;
        }
    }
    return "";
}

std::string CheckGivens(const int puzzle[][9], const int solution[][9]) {
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            if (puzzle[i][j] != 0 && puzzle[i][j] != solution[i][j]) {
                return "given " + std::to_string(puzzle[i][j]) + " in " + Cell(i, j) +
                       " disagrees with the solution's " + std::to_string(solution[i][j]);
            }
        }
    }
    return "";
}

// --- Loading a pair ----------------------------------------------------------------------

std::string PuzzleFileName(Level level, int number, bool solution) {
    static const char* const names[] = {"Easy", "Medium", "Hard"};
    return names[level] + std::to_string(number) + (solution ? "solved.txt" : ".txt");
}

namespace {

// Opens file into fpin, reads it with read and closes it; "" or "<file>: <what is wrong>".
template <typename Read>
std::string ReadFile(const std::string& file, Read read) {
    fpin = std::fopen(file.c_str(), "r");
    if (fpin == nullptr) return file + ": cannot open (" + std::strerror(errno) + ")";
    std::string error = read(fpin);
    std::fclose(fpin);
    fpin = nullptr;
    return error.empty() ? error : file + ": " + error;
}

}  // namespace

std::string ReadPuzzlePair(const std::string& puzzleFile, const std::string& solutionFile,
                           int board[][9], int solvedboard[][9], int helpboard[][9]) {
    Grid puzzle, solution, fixed;
    std::string error =
        ReadFile(puzzleFile, [&](FILE* in) { return Copyboard(puzzle, in, fixed); });
    if (error.empty()) {
        error = ReadFile(solutionFile, [&](FILE* in) { return Copysolvedboard(solution, in); });
    }
    if (error.empty()) {
        error = CheckGivens(puzzle, solution);
        if (!error.empty()) error = puzzleFile + ": " + error + " in " + solutionFile;
    }
    if (!error.empty()) return error;
    CopyGrid(board, puzzle);
    CopyGrid(solvedboard, solution);
    CopyGrid(helpboard, fixed);
    return "";
}

bool LoadPuzzle(Level level, int number) {
    std::string error;
    if (level < Easy || level > Hard || number < 1 || number > 4) {
        error = "no catalogue puzzle for level " + std::to_string(level) + ", number " +
                std::to_string(number);
    } else {
        error = ReadPuzzlePair(PuzzleFileName(level, number, false),
                               PuzzleFileName(level, number, true), board, solvedboard, helpboard);
    }
    if (error.empty()) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

// --- The game's grid operations ----------------------------------------------------------

void Copysolution(int board[][9], int solvedboard[][9]) { CopyGrid(board, solvedboard); }

bool CheckingValidity(int board[][9], int i, int j) {
    const int p = board[i][j];
    for (int k = 0; k < 9; ++k) {
        if ((k != j && board[i][k] == p) || (k != i && board[k][j] == p)) return false;
    }
    const int bi = i / 3 * 3, bj = j / 3 * 3;
    for (int a = bi; a < bi + 3; ++a) {
        for (int b = bj; b < bj + 3; ++b) {
            if ((a != i || b != j) && board[a][b] == p) return false;
        }
    }
    return true;
}
