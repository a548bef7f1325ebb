// uninit_helper.cpp: uses the canvas without initCanvas, in the way named by its argument, so
// that a test can watch the process end. Prints "returned" if the call comes back.
#include <cstdio>
#include <cstring>

#include <spritecanvas/canvas.h>
#include <spritecanvas/sprite.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    XEvent event{};
    if (std::strcmp(argv[1], "repaint") == 0) {
        canvas::repaint();
    } else if (std::strcmp(argv[1], "colour") == 0) {
        COLOR("red");
    } else if (std::strcmp(argv[1], "sprite") == 0) {
        Sprite s;  // constructing does not repaint; destroying does
    } else if (std::strcmp(argv[1], "getClick") == 0) {
        canvas::getClick();
    } else if (std::strcmp(argv[1], "nextEvent") == 0) {
        canvas::nextEvent(event);
    } else if (std::strcmp(argv[1], "checkEvent") == 0) {
        canvas::checkEvent(event);
    } else if (std::strcmp(argv[1], "charFromEvent") == 0) {
        canvas::charFromEvent(event);
    } else if (std::strcmp(argv[1], "echoKey") == 0) {
        canvas::echoKey(event);
    } else {
        return 2;
    }
    std::printf("returned\n");
    return 0;
}
