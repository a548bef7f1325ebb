#!/usr/bin/env python3
"""barchart.py: the classic bar chart (examples/classic/barchart.c) in Python, pixel for
pixel: 3D bars, each with its own fill pattern and colour, on a hatched floor, with values
and a legend. Any key ends it."""
import sys

from spritecanvas import *  # the classic way: every BGI name at hand

ITEMS = [("Lines", 62, LINE_FILL, LIGHTRED), ("Slashes", 85, SLASH_FILL, YELLOW),
         ("Hatch", 47, HATCH_FILL, LIGHTGREEN), ("Cross", 96, XHATCH_FILL, LIGHTCYAN),
         ("Weave", 71, INTERLEAVE_FILL, LIGHTMAGENTA), ("Dots", 38, CLOSE_DOT_FILL, WHITE)]


def main():
    n = len(ITEMS)
    left, base, bar_w = 70, 400, 60
    initgraph(DETECT, 0, "")
    if graphresult() != grOk:
        return 1

    setcolor(WHITE)
    outtextxy(left, 20, "Fill patterns, ranked")
    setfillstyle(WIDE_DOT_FILL, DARKGRAY)
    bar(left - 10, base + 1, left + n * (bar_w + 30) + 10, base + 30)
    line(left - 10, base, left + n * (bar_w + 30) + 10, base)
    line(left - 10, base, left - 10, 60)
    for i in range(0, 101, 20):
        y = base - i * 3
        line(left - 15, y, left - 10, y)
        outtextxy(left - 50, y - 4, "%3d" % i)
    for i, (name, value, pattern, color) in enumerate(ITEMS):
        x = left + i * (bar_w + 30)
        top = base - value * 3
        setcolor(color)
        setfillstyle(pattern, color)
        bar3d(x, top, x + bar_w, base, 15, 1)
        text = "%d" % value
        outtextxy(x + (bar_w - textwidth(text)) // 2, top - 35, text)
        outtextxy(x + (bar_w - textwidth(name)) // 2, base + 40, name)
    getch()
    closegraph()
    return 0


if __name__ == "__main__":
    sys.exit(main())
