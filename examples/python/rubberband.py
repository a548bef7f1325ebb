#!/usr/bin/env python3
"""rubberband.py: the classic rubber band (examples/classic/rubberband.c) in Python, pixel
for pixel: while the button is held, an outline in XOR mode follows the mouse (drawn twice,
it vanishes); on release the rectangle is drawn for good. q or Escape ends it."""
import sys

from spritecanvas import *  # the classic way: every BGI name at hand


def outline(x0, y0, x1, y1):
    setwritemode(XOR_PUT)
    setcolor(WHITE)
    rectangle(x0, y0, x1, y1)
    setwritemode(COPY_PUT)


def main():
    key, dragging, color = 0, False, LIGHTRED
    x0 = y0 = x1 = y1 = 0
    initgraph(DETECT, 0, "")
    if graphresult() != grOk:
        return 1
    setmousequeuestatus(WM_LBUTTONDOWN, True)
    setmousequeuestatus(WM_MOUSEMOVE, True)
    setmousequeuestatus(WM_LBUTTONUP, True)
    setfillstyle(CLOSE_DOT_FILL, DARKGRAY)
    bar(0, 0, getmaxx(), getmaxy())
    setcolor(YELLOW)
    outtextxy(10, 10, "Drag to draw a rectangle; q ends.")

    while key != ord("q") and key != 27:
        if ismouseclick(WM_LBUTTONDOWN):
            x0, y0 = getmouseclick(WM_LBUTTONDOWN)
            x1, y1 = x0, y0
            dragging = True
            outline(x0, y0, x1, y1)
        if ismouseclick(WM_MOUSEMOVE):
            x, y = getmouseclick(WM_MOUSEMOVE)
            if dragging:
                outline(x0, y0, x1, y1)  # away with the old one
                x1, y1 = x, y
                outline(x0, y0, x1, y1)
        if ismouseclick(WM_LBUTTONUP):
            x, y = getmouseclick(WM_LBUTTONUP)
            if dragging:
                outline(x0, y0, x1, y1)
                setcolor(color)
                setlinestyle(SOLID_LINE, 0, THICK_WIDTH)
                rectangle(x0, y0, x, y)
                setlinestyle(SOLID_LINE, 0, NORM_WIDTH)
                color = LIGHTRED if color == LIGHTMAGENTA else color + 1
                dragging = False
        if kbhit():
            key = getch()
    closegraph()
    return 0


if __name__ == "__main__":
    sys.exit(main())
