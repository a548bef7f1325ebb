/* barchart.c: a bar chart in the classic style: 3D bars, each with its own fill pattern and
 * colour, on a hatched floor, with values and a legend. Any key ends it. */
#include <stdio.h>

#include <spritecanvas/graphics.h>

/* value is read on the axis's scale of 0 to 100; color serves the bar's outline, its fill and both
   of its labels. */
struct item {
    const char* name;
    int value, pattern, color;
};

int main(void) {
    static const struct item items[] = {
        {"Lines", 62, LINE_FILL, LIGHTRED},       {"Slashes", 85, SLASH_FILL, YELLOW},
        {"Hatch", 47, HATCH_FILL, LIGHTGREEN},    {"Cross", 96, XHATCH_FILL, LIGHTCYAN},
        {"Weave", 71, INTERLEAVE_FILL, LIGHTMAGENTA}, {"Dots", 38, CLOSE_DOT_FILL, WHITE},
    };
    /* Counted from the table, so a new row also lengthens the floor and the axis. */
    const int n = sizeof items / sizeof items[0];
    const int left = 70, base = 400, bar_w = 60;
    int driver = DETECT, mode = 0, i;
    char text[16];
    initgraph(&driver, &mode, "");
    if (graphresult() != grOk) return 1;

    setcolor(WHITE);
    outtextxy(left, 20, "Fill patterns, ranked");
    setfillstyle(WIDE_DOT_FILL, DARKGRAY);
    bar(left - 10, base + 1, left + n * (bar_w + 30) + 10, base + 30);
    line(left - 10, base, left + n * (bar_w + 30) + 10, base);
    line(left - 10, base, left - 10, 60);
    for (i = 0; i <= 100; i += 20) {
        /* Three pixels to a unit, as for the bar tops below: change both together. 100 lies at y =
           400 - 300 = 100. */
        const int y = base - i * 3;
        line(left - 15, y, left - 10, y);
        sprintf(text, "%3d", i);
        outtextxy(left - 50, y - 4, text);
    }
    for (i = 0; i < n; ++i) {
        /* Bars start 90 pixels apart: the sixth spans 520 to 580, so its depth of 15 still ends
           before the floor does, at 620. */
        const int x = left + i * (bar_w + 30);
        const int top = base - items[i].value * 3;
        setcolor(items[i].color);
        setfillstyle(items[i].pattern, items[i].color);
        bar3d(x, top, x + bar_w, base, 15, 1);
        sprintf(text, "%d", items[i].value);
        /* The 35 pixels keep the value clear of the bar's slanted top face. */
        outtextxy(x + (bar_w - textwidth(text)) / 2, top - 35, text);
        outtextxy(x + (bar_w - textwidth(items[i].name)) / 2, base + 40, items[i].name);
    }
    getch();
    closegraph();
    return 0;
}
