// A first program: a window, a filled rectangle and a text. Both stay on screen while
// they exist; the program ends at a click (or when the window is closed).
#include <spritecanvas/canvas.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>

int main() {
    canvas::initCanvas("First", 240, 120);
    Rectangle box(120, 60, 160, 50);  // centre x, y, width, height
    box.setColor(COLOR(255, 220, 0));
    box.setFill(true);
    Text hello(120, 60, "Hello, canvas");  // centred on x, y
    canvas::getClick();
}
