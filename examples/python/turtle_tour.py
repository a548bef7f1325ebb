#!/usr/bin/env python3
"""turtle_tour.py: the turtle example (examples/turtle) in Python, pixel for pixel: a turtle
with its pen down draws a square spiral among polygons, rectangles, lines, texts and two
composite flowers, placed, turned and scaled.

Usage: turtle_tour.py            draws, then waits for a click in the window
       turtle_tour.py --png FILE draws, writes the window to FILE and exits
"""
import math
import sys

from spritecanvas import (COLOR, Composite, Line, Polygon, Rectangle, Text, beginFrame,
                          bgi_headless, endFrame, getClick, initCanvas, wait, writepagepng)

WIDTH, HEIGHT = 520, 360

# A small arrow-head pointing along +x: the turtle's own shape, which turns with it.
TURTLE_SHAPE = [(9, 0), (-6, -6), (-6, 6)]


def draw_spiral(turtle):
    """The spiral leaves its trail on the background; the turtle stays on top of it."""
    turtle.penDown(True)
    for step in range(1, 37):
        turtle.forward(5.0 * step)
        turtle.right(90, False)
        wait(0.02)
    turtle.penUp(True)


def star_points(outer, inner):
    """A five-pointed star: ten vertices, alternately on two circles."""
    points = []
    for i in range(10):
        r = inner if i % 2 else outer
        a = -math.pi / 2 + i * math.pi / 5
        points.append((r * math.cos(a), r * math.sin(a)))
    return points


def flower(x, y, petal):
    """Six petals turned about the composite's origin, then a heart over them. The
    composite holds its parts: they need no names."""
    whole = Composite(x, y)
    for i in range(6):
        p = Rectangle(0, 0, 26, 10, whole)
        p.setColor(petal, False)
        p.setFill(True, False)
        p.rotate(i * math.pi / 3, False)
        p.forward(18)  # outwards along its own heading, in the flower's frame
    heart = Rectangle(0, 0, 12, 12, whole)
    heart.setColor(COLOR(200, 120, 0), False)
    heart.setFill(True, False)
    return whole


def main(argv):
    png = argv[2] if len(argv) == 3 and argv[1] == "--png" else None
    initCanvas("Turtle", WIDTH, HEIGHT)

    title = Text(WIDTH / 2.0, 16, "Turtle, shapes and composites")
    title.setColor(COLOR(20, 60, 140), True)

    turtle = Polygon(130, 200, TURTLE_SHAPE)
    turtle.setColor(COLOR(0, 140, 60), False)
    turtle.setFill(True, True)
    turtle.left(90, True)
    draw_spiral(turtle)

    beginFrame()
    # Rectangles of one size, each turned a little more and scaled a little larger.
    row = []
    for i in range(5):
        r = Rectangle(290 + 45 * i, 70, 24, 24)
        r.setColor(COLOR(60 * i, 80, 220 - 40 * i), False)
        r.setFill(i % 2 == 1, False)
        r.right(18.0 * i, False)
        r.scale(1 + 0.15 * i, False)
        row.append(r)
    xy = star_points(38, 15)
    star = Polygon(330, 170, xy)
    star.setColor(COLOR(230, 180, 0), False)
    star.setFill(True, False)
    outline = Polygon(330, 170, xy)
    outline.setColor(COLOR(150, 90, 0), False)

    # A fan of lines, one pixel thicker each.
    fan = []
    for i in range(5):
        a = -math.pi / 2 + (i - 2) * math.pi / 10
        line = Line(440, 230, 440 + 55 * math.cos(a), 230 + 55 * math.sin(a))
        line.setColor(COLOR(180, 40 * i, 40), False)
        line.setThickness(1 + i)
        fan.append(line)

    third = Text(330, 228, 1.0 / 3)
    million = Text(330, 246, 1234567.0)
    third.setColor(COLOR(20, 60, 140), False)
    million.setColor(COLOR(20, 60, 140), False)

    small = flower(290, 300, COLOR(220, 60, 120))
    turned = flower(420, 300, COLOR(120, 60, 220))
    turned.rotate(math.pi / 12, False)
    turned.scale(1.4, False)
    grey = COLOR(100, 100, 100)
    captions = [Text(135, 330, "forward and right, pen down"),
                Text(380, 112, "each turned 18 degrees more, 15% larger"),
                Text(440, 250, "thickness 1 to 5"),
                Text(360, 348, "composites: as built, and turned and scaled")]
    for caption in captions:
        caption.setColor(grey, False)
    endFrame()

    if png:
        if not writepagepng(0, png):
            print(f"turtle_tour: cannot write {png}", file=sys.stderr)
            return 1
    elif not bgi_headless():
        getClick()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
