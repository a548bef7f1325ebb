// pen.cpp: what stays and what goes: a turtle's trail stays on the background (black and
// 2 pixels wide, whatever the turtle's colour), while a drawing primitive called outside a
// repaint draws on the window only and is gone at the next repaint.
#include <spritecanvas/canvas.h>
#include <spritecanvas/rectangle.h>

int main() {
    canvas::initCanvas("Pen", 240, 120);
    Rectangle turtle(30, 95, 12, 12);
    turtle.setColor(COLOR(220, 0, 0));
    turtle.setFill(true);
    turtle.penDown(true);
    turtle.forward(90);  // heading +x: to the right
    turtle.left(90);     // now up the screen
    turtle.forward(60);

    const int solid = 0;  // the BGI line style SOLID_LINE
    canvas::drawCircle(XPoint{190, 45}, 25, COLOR(0, 0, 255), false, 3, solid);
    canvas::getClick();  // the window shows the circle...
    turtle.hide();       // ...until this change repaints the scene: the trail stays
    canvas::getClick();
}
