// board_fuzz.cpp: libFuzzer target for the puzzle file reader: any bytes as a puzzle file and a
// solution file must load or fail with a message, never crash, hang or trip a sanitizer, and a load
// that succeeds must hold a sound pair. Input: puzzle text, then optionally a '|' and the solution
// text (without one, the same text serves as both).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "sudoku/puzzle_files.h"
#include "sudoku/rules.h"

namespace {

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) __builtin_trap();
    std::fwrite(data, 1, size, out);
    std::fclose(out);
}

// Every cell of a loaded pair is as the checks promise.
void ExpectSoundPair(const sudoku::Grid& puzzle, const sudoku::Grid& solution) {
    for (int k = 0; k < 81; ++k) {
        if (solution[k] < 1 || solution[k] > 9 || !sudoku::UniqueAmongPeers(solution, k) ||
            puzzle[k] > 9 || (puzzle[k] != 0 && puzzle[k] != solution[k])) {
            __builtin_trap();
        }
    }
}

// In memory where possible, since the loader opens files by name and a disk makes
// fuzzing slow; removed when the run ends.
struct ScratchFiles {
    std::string puzzle, solution;
    ScratchFiles() {
        const std::string base = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                 "/board_fuzz." + std::to_string(getpid()) + "-";
        puzzle = base + "puzzle", solution = base + "solved";
    }
    ~ScratchFiles() {
        std::remove(puzzle.c_str());
        std::remove(solution.c_str());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint8_t* bar = static_cast<const uint8_t*>(std::memchr(data, '|', size));
    const size_t puzzleSize = bar ? static_cast<size_t>(bar - data) : size;
    const uint8_t* solution = bar ? bar + 1 : data;
    const size_t solutionSize = bar ? size - puzzleSize - 1 : size;

    static const ScratchFiles files;
    const std::string& puzzleFile = files.puzzle;
    const std::string& solutionFile = files.solution;
    WriteFile(puzzleFile, data, puzzleSize);
    WriteFile(solutionFile, solution, solutionSize);

    sudoku::Grid puzzle{}, solved{};
    const std::string error = sudoku::ReadPuzzlePair(puzzleFile, solutionFile, puzzle, solved);
    const bool namesAFile = error.rfind(puzzleFile, 0) == 0 || error.rfind(solutionFile, 0) == 0;
    if (error.empty()) {
        ExpectSoundPair(puzzle, solved);
    } else if (error.find('\n') != std::string::npos || !namesAFile) {
        __builtin_trap();  // one line, naming the file
    }
    return 0;
}
