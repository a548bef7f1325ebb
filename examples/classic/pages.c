/* pages.c: two classic tricks with pages and the palette. Double buffering: each frame is
 * drawn on the page not shown, then shown whole (setactivepage, setvisualpage), so no
 * half-drawn frame is ever seen. Colour cycling: the wheel's sectors keep their colours;
 * turning the palette (setpalette) makes the wheel spin without drawing it anew.
 * 45 frames, ending on page 1, then any key ends it. */
#include <stdio.h>

#include <spritecanvas/graphics.h>

#define FRAMES 45
#define SECTORS 14 /* colours 1 to 14: the sixteen without black and white */

/* How far along a path of length span x is after step steps back and forth along it. */
static int bounce(int steps, int step, int span) {
    const int t = steps * step % (2 * span);
    return t < span ? t : 2 * span - t;
}

static void draw_frame(int frame) {
    const int cx = 170, cy = 270, radius = 140;
    char text[32];
    int i;
    cleardevice();
    setcolor(WHITE);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    outtextxy(20, 30, "Pages and palette");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    for (i = 0; i < SECTORS; ++i) {
        setcolor(i + 1);
        setfillstyle(SOLID_FILL, i + 1);
        pieslice(cx, cy, i * 360 / SECTORS, (i + 1) * 360 / SECTORS, radius);
    }
    setcolor(WHITE);
    rectangle(340, 100, 620, 440);
    setfillstyle(SOLID_FILL, WHITE);
    fillellipse(362 + bounce(frame, 23, 236), 122 + bounce(frame, 31, 296), 20, 20);
    sprintf(text, "frame %d of %d", frame + 1, FRAMES);
    outtextxy(20, 450, text);
}

/* Entry i shows the default colour of entry i + turn, counted around colours 1 to 14. */
static void turn_palette(int turn) {
    const struct palettetype* start = getdefaultpalette();
    int i;
    for (i = 0; i < SECTORS; ++i) setpalette(i + 1, start->colors[(i + turn) % SECTORS + 1]);
}

int main(void) {
    int driver = DETECT, mode = 0, frame, shown = 0;
    initgraph(&driver, &mode, "");
    if (graphresult() != grOk) return 1;
    for (frame = 0; frame < FRAMES; ++frame) {
        setactivepage(1 - shown);
        draw_frame(frame);
        shown = 1 - shown;
        setvisualpage(shown);
        turn_palette(frame + 1);
        delay(40);
    }
    getch();
    closegraph();
    return 0;
}
