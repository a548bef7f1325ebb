// centred_text.cpp: text on the scene's drawing page, from its corner or centred.
#include "centred_text.h"

#include <spritecanvas/canvas.h>
#include <spritecanvas/graphics.h>
#include "scene.h"

namespace canvas {

void drawTextAt(int x, int y, const char* text, Color clr) {
    setactivepage(scene().drawingPage());
    setcolor(clr);
    outtextxy(x, y, text);
    setcolor(COLOR(0, 0, 0));
}

void drawCentredText(XPoint position, const char* text, Color clr) {
    drawTextAt(position.x - textwidth(text) / 2, position.y - textHeight() / 2 - textDescent(),
               text, clr);
}

}  // namespace canvas
