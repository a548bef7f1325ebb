// uninit_helper.cpp: uses the canvas without initCanvas, in the way named by its argument, so
// that a test can watch the process end. Prints "returned" if the call comes back.
#include <cstdio>
#include <cstring>

#include <spritecanvas/canvas.h>
#include <spritecanvas/sprite.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    if (std::strcmp(argv[1], "repaint") == 0) {
        canvas::repaint();
    } else if (std::strcmp(argv[1], "colour") == 0) {
        COLOR("red");
    } else if (std::strcmp(argv[1], "sprite") == 0) {
        Sprite s;  // constructing does not repaint; destroying does
    } else {
        return 2;
    }
    std::printf("returned\n");
    return 0;
}
