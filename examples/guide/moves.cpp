// Poses and turtle moves. Every sprite has a pose: where its origin is, how it is turned
// and scaled. move/moveTo shift it, rotate turns it (radians), scale grows it; forward
// goes along its heading, left/right turn it in degrees, and with the pen down it leaves
// a trail on the background.
#include <spritecanvas/canvas.h>
#include <spritecanvas/polygon.h>
#include <spritecanvas/rectangle.h>

int main() {
    canvas::initCanvas("Moves", 300, 160);
    Rectangle plate(60, 80, 40, 20);
    plate.setColor(COLOR(40, 80, 220));
    plate.rotate(0.5);  // about its own origin, its centre
    plate.scale(1.5);
    plate.move(10, 0);

    const double arrow[3][2] = {{9, 0}, {-6, -6}, {-6, 6}};
    Polygon turtle(150, 130, arrow, 3);  // heading along +x
    turtle.setColor(COLOR(0, 140, 60));
    turtle.setFill(true);
    turtle.left(90);
    turtle.penDown(true);
    for (int side = 0; side < 5; ++side) {  // a pentagon, with the pen down
        turtle.forward(60);
        turtle.right(72);
    }
    turtle.penUp(true);
    turtle.moveTo(250, 80);  // pen up: no trail
    canvas::getClick();
}
