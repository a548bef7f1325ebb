// bgi_constants.cpp: the BGI's named values (colours, errors, drivers and modes, windows,
// line, fill and text styles, putimage operations, mouse kinds) as module-level ints.
// Depends on graphics.h.
#include <spritecanvas/graphics.h>

#include "bindings.h"

namespace bindings {

namespace {

struct Named {
    const char* name;
    long value;
};

// The table keeps a few names a line.
// clang-format off
#define NAMED(n) {#n, static_cast<long>(n)}
const Named kConstants[] = {
    // colours
    NAMED(BLACK), NAMED(BLUE), NAMED(GREEN), NAMED(CYAN), NAMED(RED), NAMED(MAGENTA),
    NAMED(BROWN), NAMED(LIGHTGRAY), NAMED(DARKGRAY), NAMED(LIGHTBLUE), NAMED(LIGHTGREEN),
    NAMED(LIGHTCYAN), NAMED(LIGHTRED), NAMED(LIGHTMAGENTA), NAMED(YELLOW), NAMED(WHITE),
    NAMED(MAXCOLORS),
    // errors
    NAMED(grOk), NAMED(grNoInitGraph), NAMED(grNotDetected), NAMED(grFileNotFound),
    NAMED(grInvalidDriver), NAMED(grNoLoadMem), NAMED(grNoScanMem), NAMED(grNoFloodMem),
    NAMED(grFontNotFound), NAMED(grNoFontMem), NAMED(grInvalidMode), NAMED(grError),
    NAMED(grIOerror), NAMED(grInvalidFont), NAMED(grInvalidFontNum), NAMED(grInvalidVersion),
    // drivers, modes, windows and pages
    NAMED(CURRENT_DRIVER), NAMED(DETECT), NAMED(CGA), NAMED(MCGA), NAMED(EGA), NAMED(EGA64),
    NAMED(EGAMONO), NAMED(IBM8514), NAMED(HERCMONO), NAMED(ATT400), NAMED(VGA), NAMED(PC3270),
    NAMED(VGALO), NAMED(VGAMED), NAMED(VGAHI), NAMED(ALL_WINDOWS), NAMED(CURRENT_WINDOW),
    NAMED(BGI_PAGES),
    // lines
    NAMED(SOLID_LINE), NAMED(DOTTED_LINE), NAMED(CENTER_LINE), NAMED(DASHED_LINE),
    NAMED(USERBIT_LINE), NAMED(NORM_WIDTH), NAMED(THICK_WIDTH),
    // fills
    NAMED(EMPTY_FILL), NAMED(SOLID_FILL), NAMED(LINE_FILL), NAMED(LTSLASH_FILL),
    NAMED(SLASH_FILL), NAMED(BKSLASH_FILL), NAMED(LTBKSLASH_FILL), NAMED(HATCH_FILL),
    NAMED(XHATCH_FILL), NAMED(INTERLEAVE_FILL), NAMED(WIDE_DOT_FILL), NAMED(CLOSE_DOT_FILL),
    NAMED(USER_FILL),
    // text
    NAMED(DEFAULT_FONT), NAMED(TRIPLEX_FONT), NAMED(SMALL_FONT), NAMED(SANS_SERIF_FONT),
    NAMED(GOTHIC_FONT), NAMED(SCRIPT_FONT), NAMED(SIMPLEX_FONT), NAMED(TRIPLEX_SCR_FONT),
    NAMED(COMPLEX_FONT), NAMED(EUROPEAN_FONT), NAMED(BOLD_FONT), NAMED(WINDOW_FONT),
    NAMED(HORIZ_DIR), NAMED(VERT_DIR), NAMED(USER_CHAR_SIZE), NAMED(LEFT_TEXT),
    NAMED(CENTER_TEXT), NAMED(RIGHT_TEXT), NAMED(BOTTOM_TEXT), NAMED(TOP_TEXT),
    // putimage and write modes, mouse event kinds
    NAMED(COPY_PUT), NAMED(XOR_PUT), NAMED(OR_PUT), NAMED(AND_PUT), NAMED(NOT_PUT),
    NAMED(WM_MOUSEMOVE), NAMED(WM_LBUTTONDOWN), NAMED(WM_LBUTTONUP),
};
#undef NAMED
// clang-format on

}  // namespace

void bindBgiConstants(py::module_& m) {
    for (const Named& c : kConstants) m.attr(c.name) = c.value;
}

}  // namespace bindings
