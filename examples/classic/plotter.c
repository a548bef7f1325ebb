/* plotter.c: a function plotter in the classic style: axes with ticks, a dotted grid, and
 * three functions, each in its own colour and line style, in a clipping viewport. Any key
 * ends it. */
#include <math.h>
#include <stdio.h>

#include <spritecanvas/graphics.h>

#define X_MIN (-6.5)
#define X_MAX 6.5
#define Y_MIN (-2.5)
#define Y_MAX 2.5

/* Zero until main has set the viewport; to_x, to_y and plot need them before their first call. */
static int width, height; /* of the plotting viewport */

/* floor(v + 0.5) rounds to the nearest pixel on both sides of zero, where a bare cast would round
   towards zero. */
static int to_x(double x) { return (int)floor((x - X_MIN) / (X_MAX - X_MIN) * width + 0.5); }
/* Subtracting from Y_MAX turns the axis over, as pixel rows count downwards: 2.5 gives row 0 and
   -2.5 gives row height. */
static int to_y(double y) { return (int)floor((Y_MAX - y) / (Y_MAX - Y_MIN) * height + 0.5); }

static double damped(double x) { return 2 * exp(-0.15 * x * x) * cos(2 * x); }
static double cubic(double x) { return x * x * x / 60 - x / 3; }

static void plot(double (*f)(double), int color, int style, int thickness) {
    int px;
    setcolor(color);
    setlinestyle(style, 0, thickness);
    moveto(0, to_y(f(X_MIN)));
    /* One sample per pixel column, both edges included; each lineto goes on from where the last
       ended, so moveto must come first. X_MAX - X_MIN is a double, so px / width loses no
       fraction. */
    for (px = 1; px <= width; ++px) lineto(px, to_y(f(X_MIN + (X_MAX - X_MIN) * px / width)));
}

int main(void) {
    int driver = DETECT, mode = 0, i;
    char label[8];
    initgraph(&driver, &mode, "");
    if (graphresult() != grOk) {
        printf("graphics: %s\n", grapherrormsg(graphresult()));
        return 1;
    }
    setbkcolor(BLUE);
    cleardevice();
    setcolor(YELLOW);
    outtextxy(20, 10, "y = sin x,  y = 2 exp(-0.15 x^2) cos 2x,  y = x^3 / 60 - x / 3");
    rectangle(19, 39, getmaxx() - 19, getmaxy() - 19);
    setviewport(20, 40, getmaxx() - 20, getmaxy() - 20, 1);
    /* The viewport's last column and row, counted from its own corner: (getmaxx() - 20) - 20 and
       (getmaxy() - 20) - 40. */
    width = getmaxx() - 40;
    height = getmaxy() - 60;

    setcolor(DARKGRAY);
    setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
    /* The grid comes first so that the solid axes and the curves lie over it. */
    for (i = -6; i <= 6; ++i) line(to_x(i), 0, to_x(i), height);
    for (i = -2; i <= 2; ++i) line(0, to_y(i), width, to_y(i));
    setcolor(WHITE);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    line(0, to_y(0), width, to_y(0));
    line(to_x(0), 0, to_x(0), height);
    for (i = -6; i <= 6; ++i) {
        line(to_x(i), to_y(0) - 3, to_x(i), to_y(0) + 3);
        /* The vertical axis would run through a label at 0. */
        if (i == 0) continue;
        sprintf(label, "%d", i);
        outtextxy(to_x(i) - textwidth(label) / 2, to_y(0) + 6, label);
    }

    plot(sin, LIGHTGREEN, SOLID_LINE, THICK_WIDTH);
    plot(damped, LIGHTRED, SOLID_LINE, NORM_WIDTH);
    plot(cubic, LIGHTCYAN, DASHED_LINE, NORM_WIDTH);
    getch();
    closegraph();
    return 0;
}
