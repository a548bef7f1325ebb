// puzzle_files.cpp: the strict reader of puzzle and solution files, and the writer.
//
// Sections: reading a stream; reading files; writing.
#include "sudoku/puzzle_files.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>

#include "sudoku/rules.h"

namespace sudoku {

// --- Reading a stream --------------------------------------------------------------------

namespace {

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
std::string ReadValues(FILE* in, Grid& grid, int lo, int hi) {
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
        grid[k] = static_cast<uint8_t>(value);
    }
    return "";
}

}  // namespace

std::string ReadPuzzle(FILE* in, Grid& puzzle) { return ReadValues(in, puzzle, 0, 9); }

std::string ReadSolution(FILE* in, Grid& solution) {
    const std::string error = ReadValues(in, solution, 1, 9);
    return error.empty() ? FindRepeatedDigit(solution) : error;
}

// --- Reading files -----------------------------------------------------------------------

namespace {

// Opens path, reads it into a scratch grid with read and closes it; grid takes the result
// only on success.
template <typename Read>
std::string ReadFile(const std::string& path, Grid& grid, Read read) {
    FILE* in = std::fopen(path.c_str(), "r");
    if (in == nullptr) return path + ": cannot open (" + std::strerror(errno) + ")";
    Grid scratch{};
    const std::string error = read(in, scratch);
    std::fclose(in);
    if (!error.empty()) return path + ": " + error;
    grid = scratch;
    return "";
}

}  // namespace

std::string ReadPuzzleFile(const std::string& path, Grid& puzzle) {
    return ReadFile(path, puzzle, ReadPuzzle);
}

std::string ReadSolutionFile(const std::string& path, Grid& solution) {
    return ReadFile(path, solution, ReadSolution);
}

std::string ReadPuzzlePair(const std::string& puzzlePath, const std::string& solutionPath,
                           Grid& puzzle, Grid& solution) {
    Grid givens{}, solved{};
    std::string error = ReadPuzzleFile(puzzlePath, givens);
    if (error.empty()) error = ReadSolutionFile(solutionPath, solved);
    if (!error.empty()) return error;
    error = FindDisagreeingGiven(givens, solved);
    if (!error.empty()) return puzzlePath + ": " + error + " in " + solutionPath;
    puzzle = givens;
    solution = solved;
    return "";
}

// --- Writing -----------------------------------------------------------------------------

void WriteGrid(std::ostream& out, const Grid& grid) {
    for (int k = 0; k < 81; ++k) out << int{grid[k]} << (k % 9 == 8 ? '\n' : ' ');
}

}  // namespace sudoku
