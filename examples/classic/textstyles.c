/* textstyles.c: the classic text calls on one sheet: every font, sizes, both directions,
 * the nine justifications about their marked points, a user character size, and a line
 * written in pieces with outtext. Any key ends it. */
#include <stdio.h>

#include <spritecanvas/graphics.h>

static const char* const font_names[] = {
    "DEFAULT_FONT", "TRIPLEX_FONT", "SMALL_FONT",       "SANS_SERIF_FONT",
    "GOTHIC_FONT",  "SCRIPT_FONT",  "SIMPLEX_FONT",     "TRIPLEX_SCR_FONT",
    "COMPLEX_FONT", "EUROPEAN_FONT", "BOLD_FONT"};

/* A small cross on the point text is placed about. */
static void mark(int x, int y) {
    setcolor(LIGHTRED);
    line(x - 3, y, x + 3, y);
    line(x, y - 3, x, y + 3);
}

/* Each font's name in the font itself, one line each. */
static void fonts(int x, int y) {
    int font;
    for (font = DEFAULT_FONT; font <= BOLD_FONT; ++font) {
        settextstyle(font, HORIZ_DIR, font == SMALL_FONT ? 4 : 2);
        setcolor(LIGHTBLUE + font % 7);
        outtextxy(x, y, font_names[font]);
        y += textheight("H") + 3;
    }
}

/* The 8 x 8 font at sizes 1 to 4, and a stroked font at sizes 1 to 10 on one baseline. */
static void sizes(int x, int y) {
    int size;
    setcolor(WHITE);
    for (size = 1; size <= 4; ++size) {
        char label[16];
        sprintf(label, "Size %d", size);
        settextstyle(DEFAULT_FONT, HORIZ_DIR, size);
        outtextxy(x, y, label);
        y += textheight(label) + 2;
    }
    setcolor(YELLOW);
    settextjustify(LEFT_TEXT, BOTTOM_TEXT);
    moveto(x, y + 100);
    for (size = 1; size <= 10; ++size) {
        char digit[2];
        sprintf(digit, "%d", size % 10);
        settextstyle(SANS_SERIF_FONT, HORIZ_DIR, size);
        outtext(digit); /* moves on by the digit's width */
    }
    settextjustify(LEFT_TEXT, TOP_TEXT);
}

/* Upward text in the 8 x 8 font and a stroked one, read from the bottom. */
static void vertical(int x, int y) {
    settextjustify(LEFT_TEXT, BOTTOM_TEXT);
    setcolor(LIGHTCYAN);
    settextstyle(DEFAULT_FONT, VERT_DIR, 2);
    outtextxy(x, y, "VERT_DIR");
    setcolor(LIGHTGREEN);
    settextstyle(TRIPLEX_FONT, VERT_DIR, 3);
    outtextxy(x + 20, y, "Vertical");
    settextjustify(LEFT_TEXT, TOP_TEXT);
}

/* The nine justifications, each about its own marked point. */
static void justifications(int x, int y) {
    static const char* const horiz[] = {"LEFT", "CENTER", "RIGHT"};
    static const char* const vert[] = {"BOTTOM", "CENTER", "TOP"};
    int h, v;
    settextstyle(SIMPLEX_FONT, HORIZ_DIR, 1);
    for (h = LEFT_TEXT; h <= RIGHT_TEXT; ++h)
        for (v = BOTTOM_TEXT; v <= TOP_TEXT; ++v) {
            const int px = x + h * 300, py = y + (TOP_TEXT - v) * 30;
            char label[32];
            sprintf(label, "%s %s", horiz[h], vert[v]);
            mark(px, py);
            setcolor(WHITE);
            settextjustify(h, v);
            outtextxy(px, py, label);
        }
    settextjustify(LEFT_TEXT, TOP_TEXT);
}

int main(void) {
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    if (graphresult() != grOk) return 1;

    setcolor(WHITE);
    settextstyle(registerbgifont(triplex_font), HORIZ_DIR, 4);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    outtextxy(getmaxx() / 2, 2, "Text styles");
    settextjustify(LEFT_TEXT, TOP_TEXT);
    fonts(10, 44);
    sizes(280, 44);
    vertical(585, 370);
    justifications(20, 390);
    setusercharsize(5, 2, 1, 2);
    settextstyle(COMPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    setcolor(LIGHTMAGENTA);
    outtextxy(280, 260, "Wide");
    getch();
    closegraph();
    return 0;
}
