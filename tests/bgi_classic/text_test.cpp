// text_test.cpp: the classic text calls around the text itself: outtext and the current
// position, the errors of bad text settings, and the font calls that find the built-in
// fonts.
#include <string>
#include <vector>

#include "classic_fixture.h"

namespace {

using Text = Classic;

std::vector<bgi::Pixel> page() { return bgi::window().pages[0].pixels; }

// outtext draws what outtextxy draws at the current position; only horizontal text with
// LEFT_TEXT moves the position, by the text's width.
TEST_F(Text, OuttextDrawsAtTheCurrentPositionAndMovesItForHorizontalLeftText) {
    const struct {
        int font, direction, horiz, vert;
        bool moves;
    } cases[] = {
        {DEFAULT_FONT, HORIZ_DIR, LEFT_TEXT, TOP_TEXT, true},
        {TRIPLEX_FONT, HORIZ_DIR, LEFT_TEXT, BOTTOM_TEXT, true},
        {SMALL_FONT, HORIZ_DIR, LEFT_TEXT, CENTER_TEXT, true},
        {WINDOW_FONT, HORIZ_DIR, LEFT_TEXT, TOP_TEXT, true},
        {DEFAULT_FONT, HORIZ_DIR, CENTER_TEXT, TOP_TEXT, false},
        {SANS_SERIF_FONT, HORIZ_DIR, RIGHT_TEXT, TOP_TEXT, false},
        {DEFAULT_FONT, VERT_DIR, LEFT_TEXT, TOP_TEXT, false},
        {GOTHIC_FONT, VERT_DIR, CENTER_TEXT, BOTTOM_TEXT, false},
    };
    const char* kText = "Current position";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.font) + " " + std::to_string(c.direction) + " " +
                     std::to_string(c.horiz) + " " + std::to_string(c.vert));
        graphdefaults();
        cleardevice();
        settextstyle(c.font, c.direction, 2);
        settextjustify(c.horiz, c.vert);
        outtextxy(200, 240, kText);
        const std::vector<bgi::Pixel> want = page();
        cleardevice();
        moveto(200, 240);
        outtext(kText);
        EXPECT_EQ(page(), want);
        EXPECT_EQ(getx(), c.moves ? 200 + textwidth(kText) : 200);
        EXPECT_EQ(gety(), 240);
    }
}

// Bitmap text written by pieces with outtext lies where the whole would, pixel for pixel.
// (A stroked piece's width is rounded to whole pixels on its own, so pieces may drift.)
TEST_F(Text, OuttextInPiecesEqualsTheWhole) {
    for (int size : {1, 3}) {
        SCOPED_TRACE(size);
        cleardevice();
        settextstyle(DEFAULT_FONT, HORIZ_DIR, size);
        outtextxy(10, 100, "ABCDEF");
        const std::vector<bgi::Pixel> want = page();
        cleardevice();
        moveto(10, 100);
        for (const char* piece : {"AB", "C", "DEF"}) outtext(piece);
        EXPECT_EQ(page(), want);
        EXPECT_EQ(getx(), 10 + textwidth("ABCDEF"));
    }
}

// In a viewport, text lies where the same text at the point moved by the origin lies.
TEST_F(Text, ViewportOriginMovesText) {
    for (int font : {DEFAULT_FONT, TRIPLEX_FONT, WINDOW_FONT}) {
        SCOPED_TRACE(font);
        graphdefaults();
        cleardevice();
        settextstyle(font, VERT_DIR, 2);
        outtextxy(130 + 40, 90 + 200, "Moved");
        settextstyle(font, HORIZ_DIR, 1);
        moveto(130 + 15, 90 + 5);
        outtext("Along");
        const std::vector<bgi::Pixel> want = page();
        graphdefaults();
        cleardevice();
        setviewport(130, 90, 500, 400, 0);
        settextstyle(font, VERT_DIR, 2);
        outtextxy(40, 200, "Moved");
        settextstyle(font, HORIZ_DIR, 1);
        moveto(15, 5);
        outtext("Along");
        EXPECT_EQ(page(), want);
        EXPECT_EQ(getx(), 15 + textwidth("Along"));
    }
}

// A bad setting sets its error and changes none of the settings.
TEST_F(Text, BadSettingsSetTheirErrorAndChangeNothing) {
    const struct {
        const char* name;
        void (*call)();
        int error;
    } cases[] = {
        {"font 12", [] { settextstyle(12, HORIZ_DIR, 1); }, grInvalidFontNum},
        {"font -1", [] { settextstyle(-1, HORIZ_DIR, 1); }, grInvalidFontNum},
        {"direction 2", [] { settextstyle(TRIPLEX_FONT, 2, 1); }, grError},
        {"size -1", [] { settextstyle(TRIPLEX_FONT, HORIZ_DIR, -1); }, grError},
        {"horiz 3", [] { settextjustify(3, TOP_TEXT); }, grError},
        {"horiz -1", [] { settextjustify(-1, TOP_TEXT); }, grError},
        {"vert 3", [] { settextjustify(LEFT_TEXT, 3); }, grError},
        {"user size 0", [] { setusercharsize(0, 1, 1, 1); }, grError},
        {"user size -2", [] { setusercharsize(1, 1, 1, -2); }, grError},
    };
    settextstyle(SANS_SERIF_FONT, VERT_DIR, USER_CHAR_SIZE);
    settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
    setusercharsize(3, 2, 5, 4);
    outtextxy(300, 300, "Wide");
    const std::vector<bgi::Pixel> want = page();
    ASSERT_EQ(graphresult(), grOk);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        EXPECT_EQ(graphresult(), c.error);
        EXPECT_EQ(graphresult(), grOk);
        textsettingstype t{};
        gettextsettings(&t);
        EXPECT_EQ(
            std::vector<int>({t.font, t.direction, t.charsize, t.horiz, t.vert}),
            std::vector<int>({SANS_SERIF_FONT, VERT_DIR, USER_CHAR_SIZE, RIGHT_TEXT, BOTTOM_TEXT}));
        cleardevice();
        outtextxy(300, 300, "Wide");
        EXPECT_EQ(page(), want);  // the user size too
    }
}

// No font file is read: the classic files' names and the linked-in fonts find the
// built-in fonts; anything else is an error.
TEST_F(Text, FontCallsFindTheBuiltInFonts) {
    const struct {
        const char* name;
        int result;
    } files[] = {
        {"TRIP.CHR", TRIPLEX_FONT},
        {"litt.chr", SMALL_FONT},
        {"C:\\TC\\BGI\\SANS.CHR", SANS_SERIF_FONT},
        {"fonts/Goth.Chr", GOTHIC_FONT},
        {"SCRI.CHR", SCRIPT_FONT},
        {"SIMP.CHR", SIMPLEX_FONT},
        {"TSCR.CHR", TRIPLEX_SCR_FONT},
        {"LCOM.CHR", COMPLEX_FONT},
        {"EURO.CHR", EUROPEAN_FONT},
        {"BOLD.CHR", BOLD_FONT},
        {"TRIP.CH", grFontNotFound},
        {"TRIP.CHRX", grFontNotFound},
        {"MYFONT.CHR", grFontNotFound},
        {"", grFontNotFound},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(installuserfont(f.name), f.result);
        EXPECT_EQ(graphresult(), f.result < 0 ? f.result : grOk);
    }
    EXPECT_EQ(installuserfont(nullptr), grError);
    EXPECT_EQ(graphresult(), grError);

    EXPECT_EQ(registerbgifont(triplex_font), TRIPLEX_FONT);
    EXPECT_EQ(registerbgifont(small_font), SMALL_FONT);
    EXPECT_EQ(registerbgifont(sansserif_font), SANS_SERIF_FONT);
    EXPECT_EQ(registerbgifont(gothic_font), GOTHIC_FONT);
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_EQ(registerbgifont(nullptr), grInvalidFont);
    EXPECT_EQ(graphresult(), grInvalidFont);
}

}  // namespace
