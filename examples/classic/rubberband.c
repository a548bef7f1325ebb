/* rubberband.c: rectangles drawn with the mouse in the classic way: while the button is
 * held, an outline in XOR mode follows the mouse (drawn twice, it vanishes, leaving the
 * picture as it was); on release the rectangle is drawn for good. q or Escape ends it. */
#include <spritecanvas/graphics.h>

static void outline(int x0, int y0, int x1, int y1) {
    setwritemode(XOR_PUT);
    setcolor(WHITE);
    rectangle(x0, y0, x1, y1);
    setwritemode(COPY_PUT);
}

int main(void) {
    int driver = DETECT, mode = 0, key = 0, dragging = 0, color = LIGHTRED;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0, x, y;
    initgraph(&driver, &mode, "");
    if (graphresult() != grOk) return 1;
    setmousequeuestatus(WM_LBUTTONDOWN, true);
    setmousequeuestatus(WM_MOUSEMOVE, true);
    setmousequeuestatus(WM_LBUTTONUP, true);
    setfillstyle(CLOSE_DOT_FILL, DARKGRAY);
    bar(0, 0, getmaxx(), getmaxy());
    setcolor(YELLOW);
    outtextxy(10, 10, "Drag to draw a rectangle; q ends.");

    while (key != 'q' && key != 27) {
        if (ismouseclick(WM_LBUTTONDOWN)) {
            getmouseclick(WM_LBUTTONDOWN, &x0, &y0);
            x1 = x0;
            y1 = y0;
            dragging = 1;
            outline(x0, y0, x1, y1);
        }
        if (ismouseclick(WM_MOUSEMOVE)) {
            getmouseclick(WM_MOUSEMOVE, &x, &y);
            if (dragging) {
                outline(x0, y0, x1, y1); /* away with the old one */
                x1 = x;
                y1 = y;
                outline(x0, y0, x1, y1);
            }
        }
        if (ismouseclick(WM_LBUTTONUP)) {
            getmouseclick(WM_LBUTTONUP, &x, &y);
            if (dragging) {
                outline(x0, y0, x1, y1);
                setcolor(color);
                setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
                rectangle(x0, y0, x, y);
                setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
                color = color == LIGHTMAGENTA ? LIGHTRED : color + 1;
                dragging = 0;
            }
        }
        if (kbhit()) key = getch();
    }
    closegraph();
    return 0;
}
