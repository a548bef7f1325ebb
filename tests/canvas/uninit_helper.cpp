// uninit_helper.cpp: uses the canvas without initCanvas (or after closeCanvas), in the way
// named by its argument, so that a test can watch the process end. Prints "returned" if the
// call comes back.
#include <cstdio>
#include <cstring>

#include <spritecanvas/canvas.h>
#include <spritecanvas/composite.h>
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
    } else if (std::strcmp(argv[1], "staticComposite") == 0) {
        // Made without a repaint; the exit destroys it, and its removal repaints.
        static Composite held(0, 0);
        canvas::repaint();
    } else if (std::strncmp(argv[1], "closed-", 7) == 0) {
        if (canvas::initCanvas("closed", 60, 40) != 0) return 3;
        canvas::closeCanvas();
        if (std::strcmp(argv[1] + 7, "getClick") == 0)
            canvas::getClick();
        else
            canvas::nextEvent(event);
    } else {
        return 2;
    }
    std::printf("returned\n");
    return 0;
}
