// A composite is a sprite made of parts: any sprite constructed with the composite as its
// owner. Parts are placed in the composite's frame, and the composite's pose moves, turns
// and scales them as one.
#include <spritecanvas/canvas.h>
#include <spritecanvas/composite.h>
#include <spritecanvas/line.h>
#include <spritecanvas/rectangle.h>

int main() {
    canvas::initCanvas("Composite", 300, 140);
    canvas::beginFrame();
    Composite car(70, 70);  // its origin; the parts' coordinates are relative to it
    Rectangle body(0, 0, 80, 24, &car);
    Rectangle cabin(-5, -20, 40, 18, &car);
    Rectangle wheelA(-24, 14, 14, 14, &car), wheelB(24, 14, 14, 14, &car);
    Line aerial(10, -29, 25, -45, &car);
    body.setColor(COLOR(220, 40, 40), false);
    body.setFill(true, false);
    cabin.setColor(COLOR(120, 160, 220), false);
    cabin.setFill(true, false);
    for (Rectangle* w : {&wheelA, &wheelB}) w->setFill(true, false);
    canvas::endFrame();

    car.imprint();     // a copy of it as it stands, on the background
    car.move(150, 0);  // the whole car
    car.rotate(-0.3);  // turned about the composite's origin
    car.scale(1.3);
    canvas::getClick();
}
