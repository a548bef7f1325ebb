// The scene: every sprite is drawn in z-index order, a later one over an earlier one.
// Each change repaints the whole scene; beginFrame/endFrame make a batch one repaint.
#include <spritecanvas/canvas.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>

int main() {
    canvas::initCanvas("Scene", 300, 140);
    canvas::beginFrame();  // build the scene without a repaint per step
    Rectangle red(90, 70, 80, 80), green(130, 80, 80, 80), blue(170, 90, 80, 80);
    red.setColor(COLOR(220, 40, 40), false);
    green.setColor(COLOR(40, 170, 60), false);
    blue.setColor(COLOR(40, 80, 220), false);
    for (Rectangle* r : {&red, &green, &blue}) r->setFill(true, false);
    Rectangle hidden(250, 70, 40, 40);
    hidden.hide();       // still exists, not drawn
    canvas::endFrame();  // one repaint: blue on top, as made last

    red.setZIndex(blue.getZIndex() + 1);  // red comes to the top: one repaint
    Text note(150, 128, "red raised over the later green and blue");
    canvas::getClick();
}
