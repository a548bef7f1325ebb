// puzzle_files.cpp: the strict reader of puzzle and solution files, and the writer.
//
// Sections: reading a stream; reading files; writing.
#include "sudoku/puzzle_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "sudoku/rules.h"

namespace sudoku {

// --- Reading a stream --------------------------------------------------------------------

namespace {

// A token read byte by byte: its first bytes for messages, and whether it spells a decimal
// integer with an optional sign (as "%d" reads one, but the whole token) and which.
struct Token {
    static constexpr long long kHuge = 10'000'000'000;  // any larger magnitude reads as this

    std::string head;  // the first 17 bytes
    size_t size = 0, digits = 0;
    bool onlySignAndDigits = true, negative = false;
    long long magnitude = 0;

    void Add(char c) {
        if (head.size() < 17) head += c;
        if (size++ == 0 && (c == '+' || c == '-')) {
            negative = c == '-';
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
            magnitude = std::min(magnitude * 10 + (c - '0'), kHuge);
        } else {
            onlySignAndDigits = false;
        }
    }
    bool IsInteger() const { return onlySignAndDigits && digits > 0; }
    long long Value() const { return negative ? -magnitude : magnitude; }

    // As it stands in the file, cut short and with unprintable bytes shown as '?'.
    std::string Shown() const {
        std::string shown;
        for (char c : head.substr(0, 16))
            shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
        return size > 16 ? shown + "..." : shown;
    }
};

// Editors that save UTF-8 may begin a file with a byte-order mark; it is no part of the
// first number. Returns the bytes of a mark begun but not completed, which start that number.
std::string SkipByteOrderMark(FILE* in) {
    const std::string mark = "\xEF\xBB\xBF";
    std::string matched;
    for (int c; matched.size() < mark.size() && (c = std::getc(in)) != EOF;) {
        if (static_cast<char>(c) != mark[matched.size()]) {
            std::ungetc(c, in);
            break;
        }
        matched += static_cast<char>(c);
    }
    return matched == mark ? "" : matched;
}

// Reads the first 81 tokens, each an integer in lo..hi; "" or what is wrong and where.
std::string ReadValues(FILE* in, Grid& grid, int lo, int hi) {
    int line = 1;
    Token token;
    for (char c : SkipByteOrderMark(in)) token.Add(c);
    int c = std::getc(in);
    for (int k = 0; k < 81; ++k, token = Token()) {
        if (token.size == 0)
            for (; c != EOF && std::isspace(c); c = std::getc(in)) line += c == '\n';
        for (; c != EOF && !std::isspace(c); c = std::getc(in)) token.Add(static_cast<char>(c));
        if (std::ferror(in)) return std::string("cannot read (") + std::strerror(errno) + ")";
        if (token.size == 0) return "holds " + std::to_string(k) + " integers, 81 needed";
        const std::string place =
            "line " + std::to_string(line) + ", number " + std::to_string(k + 1);
        if (!token.IsInteger()) return place + ": \"" + token.Shown() + "\" is not an integer";
        if (token.Value() < lo || token.Value() > hi) {
            return place + ": " + token.Shown() + " is outside " + std::to_string(lo) + "-" +
                   std::to_string(hi);
        }
        grid[k] = static_cast<uint8_t>(token.Value());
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
