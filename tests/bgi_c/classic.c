/* classic.c: a classic BGI program in plain C, built with the C compiler (and once more as
 * C++) against graphics.h, run headless: the header must compile as C and every name must
 * link. It checks a few results and prints "classic: ok" at its end. */
#include <spritecanvas/graphics.h>

#include <stdio.h>
#include <stdlib.h>

/* Calls the BGI functions one after another in a single main() and tests some of their results
   through check(), which counts failures in this variable. The order matters: the first call is
   made before initgraph on purpose, and later checks depend on the viewport, position and page set
   just before them. The exit status is 1 if any check failed, and the closing message is printed
   only when none did. */
static int failures = 0;

/* Reports a failure and carries on, so that one run lists all failed checks. */
static void check(int ok, const char* what) {
    if (!ok) {
        printf("classic: FAILED %s\n", what);
        ++failures;
    }
}

int main(void) {
    int driver = DETECT, mode = 0, lo = 0, hi = 0, xasp = 0, yasp = 0, x = 0, y = 0;
    struct palettetype palette;
    struct linesettingstype line_settings;
    struct fillsettingstype fill_settings;
    struct viewporttype view;
    struct arccoordstype arc_coords;
    char tile[8];
    /* Three corners as x, y pairs, with the first repeated at the end to close the outline for
       drawpoly. */
    const int triangle[] = {10, 10, 60, 10, 35, 40, 10, 10};
    void* image;

    circle(10, 10, 5); /* before initgraph: fails cleanly */
    check(graphresult() == grNoInitGraph, "a call before initgraph sets grNoInitGraph");
    detectgraph(&driver, &mode);
    /* detectgraph has written the driver it found into this variable, so DETECT is put back to
       make initgraph choose for itself. */
    driver = DETECT;
    initgraph(&driver, &mode, "");
    check(graphresult() == grOk && driver == VGA && mode == VGAHI, "initgraph opens VGAHI");
    check(getmaxx() == 639 && getmaxy() == 479 && getmaxcolor() == 15, "640 x 480, 16 colours");
    getmoderange(VGA, &lo, &hi);
    check(lo == VGAHI && hi == getmaxmode() && getgraphmode() == VGAHI, "mode range");
    check(getdrivername()[0] == 'V' && getmodename(VGAHI)[0] == '6', "names");
    check(grapherrormsg(grOk) != NULL, "error messages");

    setcolor(YELLOW);
    setbkcolor(BLACK);
    setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
    getlinesettings(&line_settings);
    check(line_settings.linestyle == DASHED_LINE && line_settings.thickness == 3, "line style");
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setfillstyle(HATCH_FILL, LIGHTBLUE);
    getfillsettings(&fill_settings);
    check(fill_settings.pattern == HATCH_FILL && fill_settings.color == LIGHTBLUE, "fill style");
    getfillpattern(tile);
    setfillpattern(tile, RED);
    setwritemode(COPY_PUT);
    getaspectratio(&xasp, &yasp);
    setaspectratio(xasp, yasp);

    setviewport(100, 100, 300, 300, 1);
    getviewsettings(&view);
    check(view.left == 100 && view.bottom == 300 && view.clip, "viewport");
    moveto(10, 20);
    lineto(50, 20);
    linerel(0, 10);
    moverel(5, 5);
    /* From (10, 20), lineto goes to (50, 20), linerel to (50, 30) and moverel to (55, 35). */
    check(getx() == 55 && gety() == 35, "current position");
    line(0, 0, 5, 5);
    rectangle(0, 0, 20, 20);
    bar(30, 30, 40, 40);
    bar3d(50, 50, 70, 70, 5, 1);
    circle(100, 100, 20);
    arc(100, 100, 0, 90, 30);
    getarccoords(&arc_coords);
    /* The arc has centre (100, 100) and radius 30. It starts at 0 degrees, at x = 100 + 30 = 130,
       and ends at 90 degrees, at y = 100 - 30 = 70, because y grows downwards. */
    check(arc_coords.xstart == 130 && arc_coords.yend == 70, "arc end points");
    ellipse(100, 100, 0, 360, 30, 20);
    fillellipse(150, 150, 10, 5);
    pieslice(60, 150, 0, 45, 20);
    sector(60, 150, 90, 180, 20, 10);
    drawpoly(4, triangle);
    /* Three points are enough here, as fillpoly closes the shape itself. */
    fillpoly(3, triangle);
    floodfill(190, 190, YELLOW);
    putpixel(0, 0, WHITE);
    check(getpixel(0, 0) == WHITE, "putpixel and getpixel");

    /* The corners are inclusive, so this is room for a block of 10 by 10 pixels. */
    image = malloc(imagesize(0, 0, 9, 9));
    getimage(0, 0, 9, 9, image);
    putimage(20, 0, image, XOR_PUT);
    /* A second XOR with the same image restores the pixels the first one changed. */
    putimage(20, 0, image, XOR_PUT);
    free(image);
    clearviewport();
    /* Back to the whole screen, since the viewport also shifts the origin of later drawing. */
    setviewport(0, 0, getmaxx(), getmaxy(), 1);

    getpalette(&palette);
    check(palette.size == 16 && getpalettesize() == 16, "palette size");
    setpalette(BLUE, 9);
    setallpalette(getdefaultpalette());
    setrgbpalette(1, 0, 0, 200);
    setactivepage(1);
    setvisualpage(1);
    check(getactivepage() == 1 && getvisualpage() == 1, "pages");
    /* Both pages return to 0 so that the text and the calls after it work on the page shown. */
    setvisualpage(0);
    setactivepage(0);
    graphdefaults();
    cleardevice();
    outtextxy(0, 0, "C");
    check(textwidth("C") > 0 && textheight("C") > 0, "text size");
    setgraphmode(getgraphmode());
    restorecrtmode();
    setgraphbufsize(4096);
    check(installuserdriver("x", NULL) < 0 && registerbgidriver(NULL) < 0, "no driver files");
    delay(1);
    /* getch waits for a key, so it is called only when one is ready; otherwise a headless run
       would hang here. */
    if (kbhit()) getch();
    check(mousex() == 0 && mousey() == 0, "mouse");
    (void)x;
    (void)y;
    closegraph();
    if (failures) return 1;
    printf("classic: ok\n");
    return 0;
}
