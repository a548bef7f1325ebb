// consumer: a program outside the sudoku project drawing with spritecanvas as installed.
// A house of a rectangle and a polygon, a turtle's path, a turned composite and a text.
//
// Usage: consumer            draws, then waits for a click (in the window, or headless
//                            from BGI_SCRIPT)
//        consumer --png FILE draws, writes the window to FILE and exits
#include <spritecanvas/canvas.h>
#include <spritecanvas/composite.h>
#include <spritecanvas/graphics.h>
#include <spritecanvas/line.h>
#include <spritecanvas/polygon.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const char* png = argc == 3 && std::strcmp(argv[1], "--png") == 0 ? argv[2] : nullptr;
    canvas::initCanvas("Consumer", 320, 200);
    canvas::beginFrame();

    Rectangle wall(80, 130, 90, 70);
    wall.setColor(COLOR(200, 120, 60), false);
    wall.setFill(true, false);
    const double roofShape[3][2] = {{-55, 0}, {55, 0}, {0, -45}};
    Polygon roof(80, 95, roofShape, 3);
    roof.setColor(COLOR(140, 30, 30), false);
    roof.setFill(true, false);

    // A turtle walks a hexagon with its pen down: the trail stays on the background.
    const double arrow[3][2] = {{8, 0}, {-5, -5}, {-5, 5}};
    Polygon turtle(200, 150, arrow, 3);
    turtle.setColor(COLOR(0, 120, 60), false);
    turtle.setFill(true, false);
    turtle.penDown(true);
    for (int side = 0; side < 6; ++side) {
        turtle.forward(30);
        turtle.left(60, false);
    }
    turtle.penUp(true);

    // A composite cross, turned as a whole.
    Composite cross(270, 60);
    Line bar(-25, 0, 25, 0, &cross);
    Line post(0, -25, 0, 25, &cross);
    bar.setThickness(4);
    post.setThickness(4);
    cross.rotate(0.4, false);

    Text caption(160, 20, "spritecanvas, as installed");
    caption.setColor(COLOR(20, 60, 140), false);
    canvas::endFrame();

    int status = 0;
    if (png) {
        if (!writepagepng(0, png)) {
            std::fprintf(stderr, "consumer: cannot write %s\n", png);
            status = 1;
        }
    } else {
        canvas::getClick();  // headless, where an input script takes its snapshots
    }
    canvas::beginFrame();  // the sprites leave without a repaint each
    return status;
}
