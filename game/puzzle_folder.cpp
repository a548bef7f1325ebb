#include "puzzle_folder.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#ifdef _WIN32
#include <windows.h>
#endif

#include "sudoku/catalogue.h"

namespace game {
namespace fs = std::filesystem;

namespace {

// The running program's file, however it was started.
fs::path ProgramPath(std::error_code& error) {
#ifdef _WIN32
    std::wstring path(32768, L'\0');  // the longest path Windows has
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0 || n == path.size())
        error = std::error_code(static_cast<int>(GetLastError()), std::system_category());
    path.resize(n);
    return error ? fs::path() : fs::path(path);
#else
    return fs::read_symlink("/proc/self/exe", error);
#endif
}

// The catalogue lies at the same place relative to the program as in the install tree
// (e.g. bin/../share/sudokan/puzzles), so a tree installed under any prefix or DESTDIR, or
// moved as a whole, finds its own. Without /proc, the configured install path serves.
fs::path CatalogueFolder() {
    std::error_code error;
    const fs::path program = ProgramPath(error);
    if (error) return SUDOKU_CATALOGUE_INSTALLED;
    return (program.parent_path() / SUDOKU_CATALOGUE_FROM_PROGRAM).lexically_normal();
}

bool HoldsEither(const fs::path& folder, const std::string& puzzle, const std::string& solution) {
    std::error_code error;
    return fs::exists(folder / puzzle, error) || fs::exists(folder / solution, error);
}

}  // namespace

bool FindPuzzleFolder(sudoku::Level level, int number, std::string* folder) {
    const std::string puzzle = sudoku::PuzzleFileName(level, number, false);
    const std::string solution = sudoku::PuzzleFileName(level, number, true);
    if (HoldsEither(".", puzzle, solution)) {
        *folder = "";
        return true;
    }
    const fs::path catalogue = CatalogueFolder();
    if (HoldsEither(catalogue, puzzle, solution)) {
        *folder = (catalogue / "").string();
        return true;
    }
    std::error_code error;
    std::fprintf(stderr, "%s, %s: in neither the working directory (%s) nor %s\n", puzzle.c_str(),
                 solution.c_str(), fs::current_path(error).string().c_str(),
                 catalogue.string().c_str());
    return false;
}

}  // namespace game
