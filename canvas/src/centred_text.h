// centred_text.h: the canvas's text for its own sprites, which draw a string they keep:
// the published drawText takes its string by value, a copy on every repaint.
#pragma once

#include <spritecanvas/common_def.h>

namespace canvas {

// text centred on position, as drawText(XPoint, std::string, Color) draws it.
void drawCentredText(XPoint position, const char* text, Color clr);
// text from its top-left corner (x, y), on the opaque box of the background colour that
// outtextxy draws; leaves the drawing colour black.
void drawTextAt(int x, int y, const char* text, Color clr);

}  // namespace canvas
