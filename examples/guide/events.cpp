// Events: getClick waits for the next left click and returns x * 65536 + y. Each click
// leaves a dot; a click on "Done" ends the program.
#include <spritecanvas/canvas.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>

#include <memory>
#include <vector>

int main() {
    canvas::initCanvas("Events", 300, 160);
    Rectangle done(260, 140, 60, 24);
    Text label(260, 140, "Done");
    std::vector<std::unique_ptr<Rectangle>> dots;
    for (;;) {
        const int click = canvas::getClick();
        const int x = click / 65536, y = click % 65536;
        if (x >= 230 && y >= 128) break;  // inside "Done"
        dots.push_back(std::make_unique<Rectangle>(x, y, 8, 8));
        dots.back()->setColor(COLOR(220, 40, 40));
        dots.back()->setFill(true);
    }
}
